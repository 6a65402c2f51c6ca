// Settings, the plug-in's ticket, all eleven filters, and what an outside reader sees on the sheets.
#include <windows.h>
#include <gmock/gmock.h>
#include <prsht.h>

#include <algorithm>

#include "resources/dialog_ids.h"
#include "resources/dialogs/basic.h"
#include "resources/dialogs/cover.h"
#include "resources/dialogs/finishing.h"
#include "resources/dialogs/per_page.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/road/preview_application.h"
#include "tests/support/road/workplace.h"

namespace orbelis::test {
namespace {

using namespace testing;
using Sheets = std::vector<std::string>;

constexpr double kPerInch = 96;

// The texts of each sheet in the order of the markup, such as "PAGE-1 PAGE-2".
Sheets SheetsOf(const PrintRun& run) {
    Sheets sheets;
    for (const PageText& sheet : run.Text()) {
        std::string& joined = sheets.emplace_back();
        for (const std::string& text : sheet.Texts()) joined += (joined.empty() ? "" : " ") + text;
    }
    return sheets;
}

Box FirstNumber(const PrintRun& run) {
    return run.Text().at(0).Line("PAGE-1").box;
}

unsigned InkColour(const PrintRun& run) {
    const Picture sheet = run.Render(1);
    const Box ink = sheet.Ink().value();
    return sheet.At(ink.CentreX(), ink.CentreY());
}

// Across the middle of all that is drawn on the first sheet, from dark to light and back.
int ColourChanges(const PrintRun& run) {
    const Picture sheet = run.Render(1);
    const Box ink = sheet.Ink().value();
    const auto isDark = [&](double x) { return (sheet.At(x, ink.CentreY()) & 0xFF) < 0x80; };
    int changes = 0;
    for (double x = ink.left + 1; x < ink.right; ++x) changes += isDark(x) != isDark(x - 1);
    return changes;
}

std::vector<std::string> TicketsOf(const PrintRun& run) {
    const XpsFile& output = run.Output();
    std::vector<std::optional<std::string>> tickets{output.JobTicket()};
    for (int number = 1; number <= output.DocumentCount(); ++number) tickets.push_back(output.DocumentTicket(number));
    for (int number = 1; number <= output.PageCount(); ++number) tickets.push_back(output.Page(number).ticket);
    std::vector<std::string> present;
    for (auto& ticket : tickets) {
        if (ticket) present.push_back(std::move(*ticket));
    }
    return present;
}

auto Shows(auto... texts) {
    return AllOf(HasSubstr(texts)...);
}

auto HasNoPrivateSetting() {
    return Not(AnyOf(HasSubstr(":PageQVdm"), HasSubstr(":JobQVdm"), HasSubstr(":QVdm")));
}

Matcher<const PrintRun&> SheetsAre(Matcher<const Sheets&> sheets) {
    return ResultOf("the texts of the sheets", SheetsOf, sheets);
}

Matcher<const PrintRun&> FirstNumberIs(Matcher<const Box&> box) {
    return ResultOf("where PAGE-1 stands", FirstNumber, box);
}

Matcher<double> Near(double value) {
    return DoubleNear(value, 1);
}

std::string Stream(std::uint32_t code) {
    return {char(code), char(code >> 8), char(code >> 16), char(code >> 24)};
}

// With the model's defaults, page 1 is printed as this.
Box PlainFirstNumber() {
    Workplace workplace;
    return FirstNumber(workplace.Print(NumberedJob(1), {}));
}

TEST(SettingsReachPaper, EachFunctionShowsOnTheSheets) {
    const Box plain = PlainFirstNumber();
    constexpr std::string_view kChecker = "/D/Resources/checker.png";
    TestPage pattern = Page(PatternRectangle(96, 96, 192, 192, kChecker, 48));
    pattern.resources = {CheckerImage(std::string(kChecker))};
    const auto fixed = [](Assignments settings) { return [=](Workplace&) { return settings; }; };
    TestJob wide = NumberedJob(4);
    for (TestPage& page : wide.documents[0].pages) page.markup = AsUtf16(page.markup);

    const struct {
        const char* what;
        std::function<Assignments(Workplace&)> settings;
        TestJob job;
        Matcher<const PrintRun&> paper;
        Matcher<const std::string&> previewed = IsEmpty();
    } cases[] = {
        {"defaults", fixed({}), NumberedJob(4), SheetsAre(ElementsAre("PAGE-1", "PAGE-2", "PAGE-3", "PAGE-4"))},
        {"2-up", fixed({L"bNup=1", L"nNup=1"}), NumberedJob(4),
         SheetsAre(ElementsAre("PAGE-1 PAGE-2", "PAGE-3 PAGE-4"))},
        {"4-up", fixed({L"bNup=1", L"nNup=2"}), NumberedJob(4), SheetsAre(ElementsAre("PAGE-1 PAGE-2 PAGE-3 PAGE-4"))},
        {"poster", fixed({L"bNup=1", L"nNup=7"}), NumberedJob(2),
         // The number straddles the middle of the page, so each sheet of four shows a half of it.
         SheetsAre(ElementsAre("PAG", "GE-1", "PAG", "GE-1", "PAG", "GE-2", "PAG", "GE-2"))},
        {"booklet", fixed({L"nDuplex=3"}), NumberedJob(4),
         SheetsAre(ElementsAre(Shows("PAGE-4", "PAGE-1"), Shows("PAGE-2", "PAGE-3")))},
        {"blank covers", fixed({L"bFrontCover=1", L"nFrontCoverMode=1", L"bBackCover=1", L"nBackCoverMode=1"}),
         NumberedJob(4), SheetsAre(ElementsAre("", "PAGE-1", "PAGE-2", "PAGE-3", "PAGE-4", ""))},
        {"watermark", fixed({L"bWmk=1"}), NumberedJob(4),
         SheetsAre(AllOf(SizeIs(4), Each(Shows("PAGE-", "CONFIDENTIAL"))))},
        {"watermark on 4-up", fixed({L"bWmk=1", L"bNup=1", L"nNup=2"}), NumberedJob(4),
         SheetsAre(ElementsAre(Shows("PAGE-1", "PAGE-4", "CONFIDENTIAL")))},
        {"UTF-16 pages, 2-up with a watermark", fixed({L"bWmk=1", L"bNup=1", L"nNup=1"}), wide,
         SheetsAre(ElementsAre(Shows("PAGE-1", "PAGE-2", "CONFIDENTIAL"), Shows("PAGE-3", "PAGE-4", "CONFIDENTIAL")))},
        {"zoom", fixed({L"bScaleAuto=0", L"nScale=50"}), NumberedJob(1),
         FirstNumberIs(Property("width", &Box::Width, Near(plain.Width() / 2)))},
        {"binding shift", fixed({L"bBinding=1", L"nBinding=15", L"nBindingMode=0", L"nBindingUp_Inch=100"}),
         NumberedJob(1), FirstNumberIs(Field("left", &Box::left, Near(plain.left + kPerInch)))},
        {"image shift", fixed({L"bImgShift=1", L"ImgShiftFronSide.nY_Inch=500"}), NumberedJob(1),
         FirstNumberIs(Field("top", &Box::top, AnyOf(Near(plain.top + kPerInch / 2), Near(plain.top - kPerInch / 2))))},
        {"form", [](Workplace& workplace) { return workplace.CaptureForm(Page(Text("LETTERHEAD", 100, 100))); },
         NumberedJob(2), SheetsAre(ElementsAre(Shows("LETTERHEAD", "PAGE-1"), Shows("LETTERHEAD", "PAGE-2")))},
        {"tab sheet", [](Workplace& workplace) { return workplace.PutTabSheetAt(L"1", L"Annex"); }, NumberedJob(2),
         // A tab sheet follows its page.
         SheetsAre(ElementsAre("PAGE-1", "Annex", "PAGE-2"))},
        {"black, blank pages left out", fixed({L"bPrintBlack=1", L"nColorMode=1", L"bStopBlankPaper=1"}),
         JobOf({Page(""), Page(Text("I", 100, 500, 600, "#FF0000")), Page("")}),
         AllOf(ResultOf(
                   "the number of sheets", [](const PrintRun& run) { return run.Output().PageCount(); }, 1),
               ResultOf("the colour of the ink", InkColour, kBlack))},
        {"fine pattern", fixed({L"nColorPattern=0"}), JobOf({pattern}),
         ResultOf("changes of colour", ColourChanges, Ge(40))},
        {"coarse pattern", fixed({L"nColorPattern=1"}), JobOf({pattern}),
         ResultOf("changes of colour", ColourChanges, AllOf(Ge(4), Le(10)))},
        {"preview", [](Workplace& workplace) { return workplace.AskForPreview(); }, NumberedJob(2),
         Property("outcome", &PrintRun::Outcome, JobOutcome::EndedByFilter),
         AllOf(StartsWith(Stream(16)), HasSubstr("PAGE-1"), HasSubstr("PAGE-2"), EndsWith(Stream(0x10000019)),
               Not(HasSubstr("PrintPreviewForFilter")))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Workplace workplace;
        const Assignments settings = c.settings(workplace);
        std::optional<PreviewApplication> application;
        if (workplace.Previews()) application.emplace(workplace.PreviewPipe());
        const PrintRun run = workplace.Print(c.job, settings);
        EXPECT_THAT(application ? application->Stream() : "", c.previewed);
        EXPECT_THAT(run, c.paper);
        if (run.Outcome() == JobOutcome::Printed) {
            EXPECT_THAT(TicketsOf(run), Each(HasNoPrivateSetting()));
        }
    }
}

DialogUser ShowPage(HWND sheet, int templateId) {
    PropSheet_SetCurSelByID(sheet, templateId);
    return DialogUser(PropSheet_GetCurrentPageHwnd(sheet));
}

// Staples, a cover, a tab sheet and interleaves, each set as a user would, on the tabs and in the per-page popup.
// Transparencies cannot be stapled, so the interleaves are a job of their own.
TEST(SettingsReachPaper, WhatTheFinishingAndCoverPagesSetIsPrinted) {
    Workplace workplace;
    const MessageBoxes agree(IDYES);
    const host::DevMode settings = workplace.SetInPreferences([](HWND sheet) {
        ShowPage(sheet, IDD_FINISHING).Click(IDC_STAPLE);
        const DialogUser cover = ShowPage(sheet, IDD_COVER);
        cover.Click(IDC_FRONT_COVER);
        cover.Click(IDC_PER_PAGE);
        InPopup(
            [&] {
                cover.Click(IDC_PER_PAGE_EDIT);
                return 0;
            },
            [](DialogUser perPage) {
                perPage.Click(IDC_PP_ADD);
                perPage.Type(IDC_PP_PAGES, L"2");
                perPage.Pick(IDC_PP_KINDS, 1);
                perPage.Choose(IDC_PP_OPTION, 1);
                perPage.Type(IDC_PP_CAPTION, L"Annex");
                perPage.Click(IDOK);
            });
    });
    const PrintRun run = workplace.Print(NumberedJob(3), settings);
    // The blank cover goes first and is none of the pages that the list names.
    EXPECT_THAT(SheetsOf(run), ElementsAre("", "PAGE-1", "PAGE-2", "Annex", "PAGE-3"));
    EXPECT_THAT(
        run.Output().JobTicket(),
        Optional(HasSubstr(R"(<psf:Feature name="psk:JobStapleAllDocuments"><psf:Option name="psk:StapleTopLeft")")));
    EXPECT_THAT(run.Output().Page(4).ticket, Optional(HasSubstr("LetterTab")));

    const host::DevMode transparencies = workplace.SetInPreferences([](HWND sheet) {
        ShowPage(sheet, IDD_BASIC).Choose(IDC_MEDIA, 265);
        ShowPage(sheet, IDD_COVER).Click(IDC_OHP);
    });
    const PrintRun interleaved = workplace.Print(NumberedJob(2), transparencies);
    // The device puts the sheets between the transparencies.
    EXPECT_THAT(SheetsOf(interleaved), ElementsAre("PAGE-1", "PAGE-2"));
    EXPECT_THAT(interleaved.Output().JobTicket(),
                Optional(AllOf(HasSubstr(R"(<psf:Feature name="qv:JobInterleave"><psf:Option name="qv:Blank")"),
                               HasSubstr(R"(<psf:Option name="psk:Transparency")"))));
}

TEST(SettingsReachPaper, TheSecondModelKeepsThePagesAsTheyComeAndCommandsTheDevice) {
    Workplace workplace(host::kTarvosC650);
    const std::string plainTicket = workplace.Print(NumberedJob(1), {}).Output().JobTicket().value();
    for (const Assignments& settings : {Assignments{L"nDuplex=3"}, {L"bFrontCover=1"}, {L"bImgShift=1"}}) {
        SCOPED_TRACE(PrintToString(settings));
        const PrintRun run = workplace.Print(JobOf({NumberedPage(1), Page(""), NumberedPage(3)}), settings);
        EXPECT_THAT(SheetsOf(run), ElementsAre("PAGE-1", "", "PAGE-3"));
        // The private settings have been cleaned out, so what differs is the job commands.
        EXPECT_THAT(run.Output().JobTicket(), Optional(AllOf(HasNoPrivateSetting(), Ne(plainTicket))));
    }
}

// What the Quality page and the colour adjustment set goes to the device as job commands, and printing with black in
// grayscale makes coloured text black on the sheet.
TEST(SettingsReachPaper, QualityAndColourAdjustmentReachTheDevice) {
    Workplace workplace;
    const PrintRun run = workplace.Print(
        JobOf({Page(Text("I", 100, 500, 600, "#FF0000"))}),
        {L"nColorMode=1", L"bPrintBlack=1", L"bTonerSave=1", L"byResolution=1", L"ColorAdjustMFP.nMatchSettings=1",
         L"ColorAdjustMFP.EachPhoto.Match.nType=1", L"nImageRGBColor=1"});
    EXPECT_THAT(run.Output().JobTicket(),
                Optional(AllOf(Shows("psk:Grayscale", "Dpi1200", "EachObject", "JobPhotoColorMatching", ">VIVID<",
                                     "JobPhotoSourceProfile", ">sRGB<"),
                               ContainsRegex(R"(JobTonerSave"><psf:Option name="\w+:On")"))));
    EXPECT_EQ(InkColour(run), kBlack);
}

}  // namespace
}  // namespace orbelis::test
