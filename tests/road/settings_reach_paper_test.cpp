// Settings, the plug-in's ticket, all eleven filters, and what an outside reader sees on the sheets.
#include <windows.h>
#include <gmock/gmock.h>
#include <prsht.h>

#include <algorithm>
#include <map>
#include <regex>

#include "resources/dialog_ids.h"
#include "resources/dialogs/basic.h"
#include "resources/dialogs/bind_shift.h"
#include "resources/dialogs/carbon_copy.h"
#include "resources/dialogs/color_adjust.h"
#include "resources/dialogs/cover.h"
#include "resources/dialogs/finishing.h"
#include "resources/dialogs/image_shift.h"
#include "resources/dialogs/layout.h"
#include "resources/dialogs/other.h"
#include "resources/dialogs/overlay_forms.h"
#include "resources/dialogs/per_page.h"
#include "resources/dialogs/quality.h"
#include "resources/dialogs/watermark_edit.h"
#include "resources/dialogs/watermarks.h"
#include "tests/road/sheet_rows.h"
#include "tests/support/road/preview_application.h"

namespace orbelis::test {
namespace {

using namespace testing;

// The sheets are measured in units of 96 to the inch, and settings are turned into these units by
// hand in the rows below. The scales of the settings differ: `nBindingUp_Inch=100` is expected to
// move the text by a whole inch (96 units), while `nY_Inch=500` moves it by half an inch (48).
constexpr double kPerInch = 96;

// Looks on the first sheet alone, so it suits only layouts that leave page 1 there, and it needs
// the whole text PAGE-1 on one line. A poster cuts that text in two and is therefore checked
// through `SheetsAre` instead.
Box FirstNumber(const PrintRun& run) {
    return run.Text().at(0).Line("PAGE-1").box;
}

// Samples a single pixel, at the centre of the box around all the ink. That pixel must itself be
// inked, which is why the jobs checked with this hold nothing but one large letter I: the centre
// of an O would be paper.
unsigned InkColour(const PrintRun& run) {
    const Picture sheet = run.Render(1);
    const Box ink = sheet.Ink().value();
    return sheet.At(ink.CentreX(), ink.CentreY());
}

// Across the middle of all that is drawn on the first sheet, from dark to light and back.
int ColourChanges(const PrintRun& run) {
    const Picture sheet = run.Render(1);
    const Box ink = sheet.Ink().value();
    // Compares the low byte of the pixel alone, which will do as long as the dark and the light
    // squares differ in that byte.
    const auto isDark = [&](double x) { return (sheet.At(x, ink.CentreY()) & 0xFF) < 0x80; };
    int changes = 0;
    // Starts one pixel in from the left edge, because each step compares a pixel with the one
    // before it. Three bars, dark, light and dark, count as 2 changes, so a finer pattern gives a
    // higher count over the same width.
    for (double x = ink.left + 1; x < ink.right; ++x) changes += isDark(x) != isDark(x - 1);
    return changes;
}

// Each text must be somewhere on the sheet, but their order is not checked. `Shows("PAGE-4",
// "PAGE-1")` accepts a booklet sheet with either page on the left.
auto Shows(auto... texts) {
    return AllOf(HasSubstr(texts)...);
}

// Takes the box out of the run when it is matched, so a row can hold the condition before anything
// has been printed. The label is what a failure prints beside the box.
Matcher<const PrintRun&> FirstNumberIs(Matcher<const Box&> box) {
    return ResultOf("where PAGE-1 stands", FirstNumber, box);
}

// One unit is about a quarter of a millimetre. This leaves room for rounding, such as a width of
// 559.37 stored as 559.4, yet is far less than the smallest shift tested, 48 units.
Matcher<double> Near(double value) {
    return DoubleNear(value, 1);
}

// The four bytes of the number, lowest first: 16 becomes 10 00 00 00 and 0x10000019 becomes 19 00
// 00 10, in hexadecimal. The braces build the string from a list of characters, so the zero bytes
// stay in it; built from a C string it would end at the first of them.
std::string Stream(std::uint32_t code) {
    return {char(code), char(code >> 8), char(code >> 16), char(code >> 24)};
}

// With the model's defaults, page 1 is printed as this.
Box PlainFirstNumber() {
    // Measured in a print of its own rather than written down as a number, so the zoom and shift
    // rows compare one print with another and do not depend on where the test page happens to put
    // its text.
    Workplace workplace;
    return FirstNumber(workplace.Print(NumberedJob(1), {}));
}

// Each row is printed by itself, with its settings given directly as assignments and not through
// the dialogs. The later tests reach many of the same functions through the tabs, so a function
// that fails there but passes here points to the dialogs.
TEST(SettingsReachPaper, EachFunctionShowsOnTheSheets) {
    const Box plain = PlainFirstNumber();
    constexpr std::string_view kChecker = "/D/Resources/checker.png";
    TestPage pattern = Page(PatternRectangle(96, 96, 192, 192, kChecker, 48));
    // The markup names the image by its part name, so the page must bring a part of exactly that
    // name. Without it the package would hold a reference that dangles, for which a run throws.
    pattern.resources = {CheckerImage(std::string(kChecker))};
    // Gives constant settings the same shape as the rows that must first prepare something in the
    // workplace. The settings are captured by copy, since the parameter is gone by the time the
    // row is run.
    const auto fixed = [](Assignments settings) { return [=](Workplace&) { return settings; }; };
    TestJob wide = NumberedJob(4);
    // Only the encoding of the markup changes, not its text, so the row that uses this job expects
    // the same page numbers as a job in UTF-8 would give.
    for (TestPage& page : wide.documents[0].pages) page.markup = AsUtf16(page.markup);

    // `settings` is a function because a form, a tab sheet or a preview needs the row's own
    // workplace, which does not exist until the loop reaches the row. `previewed` is left out in
    // the rows that show no preview, and then demands that nothing was streamed.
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
    // The checks in the loop are expectations and not assertions, so a row that fails one of them
    // does not keep the rows after it from being tried. The trace names the row in each failure.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new workplace for each row keeps a captured form, a tab sheet or a request for a
        // preview from reaching the next one.
        Workplace workplace;
        // Must come before the question whether the workplace previews, since it is this call that
        // asks for the preview in the last row.
        const Assignments settings = c.settings(workplace);
        std::optional<PreviewApplication> application;
        // The application has to be there before the print begins, because it reads the pipe while
        // the filters write to it. Rows without a preview leave it empty.
        if (workplace.Previews()) application.emplace(workplace.PreviewPipe());
        const PrintRun run = workplace.Print(c.job, settings);
        // Read only after the print has returned, so that the stream can be checked to its last
        // code. Without an application an empty text stands in, which the default of `previewed`
        // accepts.
        EXPECT_THAT(application ? application->Stream() : "", c.previewed);
        EXPECT_THAT(run, c.paper);
        // The preview row ends with `EndedByFilter` and has no printed sheets whose tickets could
        // be looked at. In the other rows the private settings must have been taken out of the
        // tickets by the time the job is printed.
        if (run.Outcome() == JobOutcome::Printed) {
            EXPECT_THAT(TicketsOf(run), Each(HasNoPrivateSetting()));
        }
    }
}

// Staples, a cover, a tab sheet and interleaves, each set as a user would, on the tabs and in the per-page popup.
// Transparencies cannot be stapled, so the interleaves are a job of their own.
TEST(SettingsReachPaper, WhatTheFinishingAndCoverPagesSetIsPrinted) {
    Workplace workplace;
    // Lives to the end of the test, and so covers both visits to the preferences.
    const MessageBoxes agree(IDYES);
    // The settings come back as the DEVMODE that the sheet leaves behind, and go into the print as
    // they are. The test thus covers the whole way from a click to the paper, with no assignments
    // in between.
    const host::DevMode settings = workplace.SetInPreferences([](HWND sheet) {
        ShowPage(sheet, IDD_FINISHING).Click(IDC_STAPLE);
        const DialogUser cover = ShowPage(sheet, IDD_COVER);
        cover.Click(IDC_FRONT_COVER);
        // The per-page list is switched on before its edit button is pressed below.
        cover.Click(IDC_PER_PAGE);
        // The first function presses the button that opens the popup; the second works in the
        // popup and must close it, here with OK, before the steps on the sheet can go on.
        InPopup(
            [&] {
                cover.Click(IDC_PER_PAGE_EDIT);
                return 0;
            },
            [](DialogUser perPage) {
                // Adding comes first, since the fields that follow fill in the new entry. The kind
                // is picked before the option for the same reason: the option belongs to the line
                // that is picked in the list of kinds.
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
    // Feature and option are matched as one piece of text, so the option is known to belong to
    // that feature. The check therefore also relies on the ticket having no white space between
    // the two elements.
    EXPECT_THAT(
        run.Output().JobTicket(),
        Optional(HasSubstr(R"(<psf:Feature name="psk:JobStapleAllDocuments"><psf:Option name="psk:StapleTopLeft")")));
    // Sheets are counted from 1: the blank cover is 1, PAGE-1 is 2, PAGE-2 is 3 and the tab sheet
    // is 4. Its own page ticket must ask for tab stock.
    EXPECT_THAT(run.Output().Page(4).ticket, Optional(HasSubstr("LetterTab")));

    // The medium is chosen first, on the Basic page, and the interleaves after it on the Cover
    // page. Both must be found in the ticket of the one job below.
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
    // What this model sends with nothing set. The settings below must each change the ticket
    // against it; a job without a ticket throws here and ends the test.
    const std::string plainTicket = workplace.Print(NumberedJob(1), {}).Output().JobTicket().value();
    // On the first model these settings rearrange the pages, add a cover or move the print. Only
    // the first element names its type, and the loop takes the type of the others from it.
    for (const Assignments& settings : {Assignments{L"nDuplex=3"}, {L"bFrontCover=1"}, {L"bImgShift=1"}}) {
        SCOPED_TRACE(PrintToString(settings));
        // The blank page in the middle makes the list telling: pages put in another order, a cover
        // sheet added in front or a blank page dropped would each change it.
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
    // The letter is red, so that black ink at the end can come only from the settings and not from
    // the page.
    const PrintRun run = workplace.Print(
        JobOf({Page(Text("I", 100, 500, 600, "#FF0000"))}),
        {L"nColorMode=1", L"bPrintBlack=1", L"bTonerSave=1", L"byResolution=1", L"ColorAdjustMFP.nMatchSettings=1",
         L"ColorAdjustMFP.EachPhoto.Match.nType=1", L"nImageRGBColor=1"});
    // The angle brackets in `>VIVID<` and `>sRGB<` make sure that the whole value of an element is
    // meant and not a part of a longer one. The pattern for toner saving leaves the prefix of the
    // option open.
    EXPECT_THAT(run.Output().JobTicket(),
                Optional(AllOf(Shows("psk:Grayscale", "Dpi1200", "EachObject", "JobPhotoColorMatching", ">VIVID<",
                                     "JobPhotoSourceProfile", ">sRGB<"),
                               ContainsRegex(R"(JobTonerSave"><psf:Option name="\w+:On")"))));
    EXPECT_EQ(InkColour(run), kBlack);
}

// The size of each sheet, in pixels of 96 to the inch.
Matcher<const PrintRun&> SheetSizesAre(double width, double height) {
    // The list is required to have something in it, because `Each` accepts an empty one, and a job
    // that printed no sheets would pass for one of the right size.
    return ResultOf(
        "the sizes of the sheets",
        [](const PrintRun& run) {
            std::vector<std::pair<double, double>> sizes;
            // Pages are numbered from 1, so the last number is the count itself.
            for (int number = 1; number <= run.Output().PageCount(); ++number) {
                const StoredPage sheet = run.Output().Page(number);
                sizes.emplace_back(sheet.width, sheet.height);
            }
            return sizes;
        },
        AllOf(Not(IsEmpty()), Each(Pair(Near(width), Near(height)))));
}

// In pixels of 96 to the inch.
constexpr double kLetterWidth = 816, kLetterHeight = 1056;
// From millimetres, at 25.4 to the inch: 297 / 25.4 * 96 is about 1122.5, and 420 / 25.4 * 96
// about 1587.4. `Near` takes up what the rounding leaves.
constexpr double kA3Width = 1122.5, kA3Height = 1587.4;
// Likewise 148 by 210 mm. A5 is smaller than Letter in both directions, so a page fitted to it
// must come out with narrower text.
constexpr double kA5Width = 559.4, kA5Height = 793.7;

// Where page 1 is printed with the settings of a sheet that is closed with OK as it opened.
Box FirstNumberLeftAlone() {
    // The steps do nothing, but the sheet is still opened and closed. Whatever that alone does to
    // the settings is thus in the baseline too, and a row's difference from it comes from the
    // row's own steps.
    Workplace workplace;
    return FirstNumber(workplace.Print(NumberedJob(1), workplace.SetInPreferences([](HWND) {})));
}

TEST(SettingsReachPaper, WhatTheBasicPageSetsIsPrinted) {
    const Box plain = FirstNumberLeftAlone();
    // A row holds a name, the steps on one tab, the job and what the print must show, and may end
    // with a function that prepares the workplace. In the steps, `Pick` takes the position of a
    // line, counted from 0, while `Choose` takes the value behind an entry, such as DMPAPER_A3.
    const Row rows[] = {
        {"paper size", On(IDD_BASIC, [](auto& page) { page.Choose(IDC_PAPER, DMPAPER_A3); }), NumberedJob(2),
         AllOf(SheetSizesAre(kA3Width, kA3Height), Sends("psk:PageMediaSize", "psk:ISOA3"))},
        {"output paper size", On(IDD_BASIC, [](auto& page) { page.Choose(IDC_OUT_PAPER, DMPAPER_A5); }), NumberedJob(1),
         AllOf(SheetSizesAre(kA5Width, kA5Height), Sends("psk:PageMediaSize", "psk:ISOA5"),
               FirstNumberIs(Property("width", &Box::Width, Lt(plain.Width()))))},
        {"orientation", On(IDD_BASIC, [](auto& page) { page.Click(IDC_LANDSCAPE); }), NumberedJob(2),
         AllOf(SheetSizesAre(kLetterHeight, kLetterWidth), Sends("psk:PageOrientation", "psk:Landscape"))},
        {"zoom",
         On(IDD_BASIC,
            [](auto& page) {
                // Manual zoom is switched on before the number is typed; the same pair appears
                // above as `bScaleAuto=0` with `nScale=50`. At 50 percent the text must be half as
                // wide as in the baseline.
                page.Click(IDC_ZOOM_MANUAL);
                TypeNumber(page, IDC_ZOOM, L"50");
            }),
         NumberedJob(1), FirstNumberIs(Property("width", &Box::Width, Near(plain.Width() / 2)))},
        {"copies", On(IDD_BASIC, [](auto& page) { TypeNumber(page, IDC_COPIES, L"3"); }), NumberedJob(2),
         AllOf(Sends("psk:JobCopiesAllDocuments", "3"), Sends("psk:DocumentCollate", "psk:Collated"),
               SheetsAre(ElementsAre("PAGE-1", "PAGE-2")))},
        {"uncollated",
         On(IDD_BASIC,
            [](auto& page) {
                TypeNumber(page, IDC_COPIES, L"2");
                // One click clears the box, as collating is on to begin with: the row before
                // prints three copies without touching it and finds them collated.
                page.Click(IDC_COLLATE);
            }),
         NumberedJob(2),
         AllOf(Sends("psk:JobCopiesAllDocuments", "2"), Sends("psk:DocumentCollate", "psk:Uncollated"))},
        {"offset", On(IDD_BASIC, [](auto& page) { page.Click(IDC_OFFSET); }), NumberedJob(1),
         Sends("qv:JobOffset", "qv:On")},
        {"media type", On(IDD_BASIC, [](auto& page) { page.Choose(IDC_MEDIA, 258); }), NumberedJob(1),
         AllOf(Sends("psk:PageMediaType", "qv:Thick1"), Sends("psk:Weight", "120"))},
        {"input tray", On(IDD_BASIC, [](auto& page) { page.Choose(IDC_TRAY, 257); }), NumberedJob(1),
         Sends("psk:PageInputBin", "qv:Tray1")},
        {"output method", On(IDD_BASIC, [](auto& page) { page.Choose(IDC_OUTPUT_METHOD, 10); }), NumberedJob(1),
         Sends("qv:JobOutputMethod", "qv:ProofAndPrint")},
    };
    ExpectPrinted(host::kTarvosC450, rows);
}

TEST(SettingsReachPaper, WhatTheLayoutPageSetsIsPrinted) {
    const Box plain = FirstNumberLeftAlone();
    const Row rows[] = {
        {"4-up",
         On(IDD_LAYOUT,
            [](auto& page) {
                page.Click(IDC_NUP_ON);
                // The value is the same as in `nNup=2` of the first test, and stands for four
                // pages on a sheet, not two.
                page.Choose(IDC_NUP, 2);
            }),
         NumberedJob(4), SheetsAre(ElementsAre("PAGE-1 PAGE-2 PAGE-3 PAGE-4"))},
        {"poster",
         On(IDD_LAYOUT,
            [](auto& page) {
                page.Click(IDC_NUP_ON);
                page.Choose(IDC_NUP, 7);
            }),
         // Each sheet holds a quarter of the page, and the number straddles the middle.
         NumberedJob(1),
         SheetsAre(AllOf(SizeIs(4), Contains(StartsWith("PAG")), Contains(EndsWith("E-1")), Not(Contains("PAGE-1"))))},
        {"2-sided", On(IDD_LAYOUT, [](auto& page) { page.Choose(IDC_DUPLEX, 2); }), NumberedJob(2),
         Sends("psk:JobDuplexAllDocumentsContiguously", "psk:TwoSidedLongEdge")},
        {"booklet", On(IDD_LAYOUT, [](auto& page) { page.Choose(IDC_DUPLEX, 3); }), NumberedJob(4),
         SheetsAre(ElementsAre(Shows("PAGE-4", "PAGE-1"), Shows("PAGE-2", "PAGE-3")))},
        {"binding edge",
         On(IDD_LAYOUT,
            [](auto& page) {
                page.Choose(IDC_DUPLEX, 2);
                // The edge is chosen after 2-sided printing, and changes what that sends: the row
                // for 2-sided alone gets the long edge, while binding at the top turns it into the
                // short edge.
                page.Choose(IDC_BINDING, 17);
            }),
         NumberedJob(2),
         AllOf(Sends("qv:JobBindingEdge", "qv:Top"),
               Sends("psk:JobDuplexAllDocumentsContiguously", "psk:TwoSidedShortEdge"))},
        {"binding margin",
         On(IDD_LAYOUT,
            [](auto& page) {
                page.Click(IDC_BIND_SHIFT);
                // `Through` presses the button that opens the popup and hands the popup to the
                // steps, which must close it themselves. The margin typed is in inches, so 1.00
                // moves the text right by 96 units.
                Through(page, IDC_BIND_SHIFT_DETAILS, [](DialogUser popup) {
                    TypeNumber(popup, IDC_FRONT_MARGIN, L"1.00");
                    popup.Click(IDOK);
                });
            }),
         NumberedJob(1), FirstNumberIs(Field("left", &Box::left, Near(plain.left + kPerInch)))},
        {"image shift",
         On(IDD_LAYOUT,
            [](auto& page) {
                page.Click(IDC_IMAGE_SHIFT);
                Through(page, IDC_IMAGE_SHIFT_DETAILS, [](DialogUser popup) {
                    // The direction is set here, so the row can demand a move down by 48 units.
                    // The first test sets no direction and accepts a move either way.
                    popup.Click(IDC_FRONT_DOWN);
                    TypeNumber(popup, IDC_FRONT_Y, L"0.50");
                    popup.Click(IDOK);
                });
            }),
         NumberedJob(1), FirstNumberIs(Field("top", &Box::top, Near(plain.top + kPerInch / 2)))},
        {"skip blank pages", On(IDD_LAYOUT, [](auto& page) { page.Click(IDC_SKIP_BLANK); }),
         JobOf({NumberedPage(1), Page(""), NumberedPage(3)}), SheetsAre(ElementsAre("PAGE-1", "PAGE-3"))},
        {"combination on the printer",
         On(IDD_LAYOUT,
            [](auto& page) {
                page.Click(IDC_COMBINATION_ON);
                // Only a change from the normal layout is demanded. The pages are not looked at,
                // since the printer does the combining.
                page.Choose(IDC_COMBINATION, 1);
            }),
         NumberedJob(1), Sends("qv:JobLayout", Ne("qv:Normal"))},
        {"chapters",
         On(IDD_LAYOUT,
            [](auto& page) {
                page.Choose(IDC_DUPLEX, 2);
                page.Click(IDC_CHAPTERS);
                page.Type(IDC_CHAPTER_PAGES, L"2");
                // The field is left after typing, as a user would do by moving on, so that the
                // page has seen the end of the input before the sheet is closed.
                page.Leave(IDC_CHAPTER_PAGES);
            }),
         NumberedJob(3), Sends("qv:JobChapters", Ne("qv:Off"))},
    };
    ExpectPrinted(host::kTarvosC450, rows);
}

TEST(SettingsReachPaper, WhatTheFinishingPageSetsIsPrinted) {
    const Row rows[] = {
        {"staple",
         On(IDD_FINISHING,
            [](auto& page) {
                page.Click(IDC_STAPLE);
                // Chosen after stapling is switched on. Without this choice the staple goes to the
                // top left corner, as the test of finishing and covers above shows, so the
                // expected double staple proves that the mode got through.
                page.Choose(IDC_STAPLE_MODE, 5);
            }),
         NumberedJob(2), Sends("psk:JobStapleAllDocuments", "psk:StapleDualLeft")},
        // The punch unit of the model's default equipment punches two holes only.
        {"hole punch", On(IDD_FINISHING, [](auto& page) { page.Click(IDC_PUNCH); }), NumberedJob(2),
         Sends("qv:JobHolePunch", "qv:TwoHoles")},
        {"fold",
         On(IDD_FINISHING,
            [](auto& page) {
                page.Click(IDC_FOLDING);
                // The switch for folding comes first and the kind of fold second, as with the
                // staple.
                page.Choose(IDC_FOLDING_MODE, 5);
            }),
         NumberedJob(1), Sends("qv:JobFolding", "qv:LetterFoldIn")},
        {"centre staple and fold", On(IDD_FINISHING, [](auto& page) { page.Click(IDC_CENTER_STAPLE); }),
         // Unless the Layout page makes a booklet of them, the pages keep their order.
         NumberedJob(2), AllOf(Sends("qv:JobSaddleStitch", "qv:On"), SheetsAre(ElementsAre("PAGE-1", "PAGE-2")))},
        {"output tray", On(IDD_FINISHING, [](auto& page) { page.Choose(IDC_OUTPUT_TRAY, 271); }), NumberedJob(1),
         Sends("psk:JobOutputBin", "qv:SubTray")},
        {"paper arrangement", On(IDD_FINISHING, [](auto& page) { page.Choose(IDC_ARRANGEMENT, 1); }), NumberedJob(1),
         Sends("qv:JobPaperArrangement", "PRODUCTIVITY")},
    };
    ExpectPrinted(host::kTarvosC450, rows);
}

// The lines of the per-page popup's list of what an entry sets.
constexpr int kPrintKind = 0, kSourceKind = 2, kStapleKind = 3, kPunchKind = 5;

// The kind has to be picked before the option, because the one option box serves whichever line of
// the list is picked. In the other order the value would go to the line picked before.
void PickOption(const DialogUser& entry, int kind, int option) {
    entry.Pick(IDC_PP_KINDS, kind);
    entry.Choose(IDC_PP_OPTION, option);
}

// An entry of the first per-page list for `pages`, which `set` fills in.
Steps OnPage(std::wstring pages, std::function<void(DialogUser)> set) {
    // The steps run long after this function has returned, so the outer function keeps copies of
    // `pages` and `set`. The inner one may refer to those copies, as it is used while the outer
    // one is still running.
    return On(IDD_COVER, [=](const DialogUser& page) {
        page.Click(IDC_PER_PAGE);
        Through(page, IDC_PER_PAGE_EDIT, [&](DialogUser perPage) {
            // The entry must exist before its pages and options can be filled in. `set` runs
            // between the pages and the OK, and so must leave the popup open.
            perPage.Click(IDC_PP_ADD);
            perPage.Type(IDC_PP_PAGES, pages);
            set(perPage);
            perPage.Click(IDOK);
        });
    });
}

TEST(SettingsReachPaper, WhatTheCoverPageSetsIsPrinted) {
    const Row rows[] = {
        {"printed front cover",
         On(IDD_COVER,
            [](auto& page) {
                // The cover, its mode and its tray are set in this order. Only sheet 1 may then
                // come from Tray1: sheet 2 is checked to be on automatic selection, so that a tray
                // applied to the whole job would be noticed.
                page.Click(IDC_FRONT_COVER);
                page.Choose(IDC_FRONT_COVER_MODE, 2);
                page.Choose(IDC_FRONT_COVER_TRAY, 257);
            }),
         // Page 1 is printed on the cover.
         NumberedJob(3),
         AllOf(SheetsAre(ElementsAre("PAGE-1", "PAGE-2", "PAGE-3")), SheetSends(1, "psk:PageInputBin", "qv:Tray1"),
               SheetSends(2, "psk:PageInputBin", "psk:AutoSelect"))},
        {"blank back cover",
         On(IDD_COVER,
            [](auto& page) {
                page.Click(IDC_BACK_COVER);
                // This mode adds an empty sheet after the last page, whereas mode 2 of the front
                // cover above prints a page of the job on it and leaves the number of sheets as it
                // was.
                page.Choose(IDC_BACK_COVER_MODE, 1);
            }),
         NumberedJob(2), SheetsAre(ElementsAre("PAGE-1", "PAGE-2", ""))},
        {"carbon copy",
         On(IDD_COVER,
            [](auto& page) {
                Through(page, IDC_CARBON_COPY, [](DialogUser popup) {
                    popup.Click(IDC_CC_TRAY1);
                    popup.Click(IDOK);
                });
            }),
         NumberedJob(1), AllOf(Sends("qv:JobCarbonCopy", "qv:ByPage"), Sends("qv:JobCarbonCopyTrays", "Tray1"))},
        // The device puts in the blank sheet: the page list is as it was.
        {"per-page blank sheet", OnPage(L"2", [](DialogUser entry) { PickOption(entry, kPrintKind, 0); }),
         NumberedJob(3),
         AllOf(Sends("qv:Parameters", AllOf(StartsWith("BLANK,"), EndsWith(",2"))),
               SheetsAre(ElementsAre("PAGE-1", "PAGE-2", "PAGE-3")))},
        {"per-page paper source",
         OnPage(L"2",
                [](DialogUser entry) {
                    // The entry is first made one that prints, and only then given its paper
                    // source. Both end up in one parameter line, which begins with PRINT and has
                    // the tray as its fourth field.
                    PickOption(entry, kPrintKind, 1);
                    PickOption(entry, kSourceKind, 257);
                }),
         NumberedJob(3), Sends("qv:Parameters", StartsWith("PRINT,LEFT,OFF,Tray1,"))},
        // The fields of staple and hole punch come last but two.
        {"per-page staple", OnPage(L"1-2", [](DialogUser entry) { PickOption(entry, kStapleKind, 261); }),
         NumberedJob(3), Sends("qv:Parameters", EndsWith(",LEFT1POINT,OFF,CONT,1-2"))},
        {"per-page hole punch", OnPage(L"1-2", [](DialogUser entry) { PickOption(entry, kPunchKind, 1); }),
         NumberedJob(3), Sends("qv:Parameters", EndsWith(",OFF,2,CONT,1-2"))},
    };
    ExpectPrinted(host::kTarvosC450, rows);
}

TEST(SettingsReachPaper, WhatTheWatermarksPageSetsIsPrinted) {
    const Row rows[] = {
        // The last of the model's watermarks is printed on the first page alone.
        {"watermark of the list",
         On(IDD_WATERMARKS,
            [](auto& page) {
                page.Click(IDC_WATERMARK);
                // Lines are counted from 0, so this is the eighth watermark.
                page.Pick(IDC_WATERMARK_LIST, 7);
            }),
         NumberedJob(2), SheetsAre(ElementsAre(Shows("PAGE-1", "URGENT"), "PAGE-2"))},
        {"watermark made in the popup",
         On(IDD_WATERMARKS,
            [](auto& page) {
                page.Click(IDC_WATERMARK);
                Through(page, IDC_WATERMARK_EDIT, [](DialogUser popup) {
                    popup.Click(IDC_WM_ADD);
                    // A click turns the box over, so it is clicked only when it is set. Clicking
                    // without looking would set a box that was already clear.
                    if (popup.IsChecked(IDC_WM_PUBLIC)) popup.Click(IDC_WM_PUBLIC);
                    popup.Type(IDC_WM_NAME, L"Proof");
                    popup.Type(IDC_WM_TEXT, L"PROOF");
                    popup.Type(IDC_WM_ANGLE, L"0");
                    // Nothing is picked in the page's list after the popup closes, so the row also
                    // shows that the watermark just added is the one that is printed. Unlike the
                    // last of the model's own, it must be on both pages.
                    popup.Click(IDOK);
                });
            }),
         NumberedJob(2), SheetsAre(ElementsAre(Shows("PAGE-1", "PROOF"), Shows("PAGE-2", "PROOF")))},
        {"overlay form on the first page",
         On(IDD_WATERMARKS,
            [](auto& page) {
                page.Click(IDC_OVERLAY);
                Through(page, IDC_OVERLAY_FORM_LIST, [](DialogUser popup) {
                    popup.Pick(IDC_FORM_LIST, 0);
                    popup.Click(IDOK);
                });
                // Limits the form to the first page, hence the bare PAGE-2 on the second sheet.
                // The first test sets no such limit and finds the form on both.
                page.Choose(IDC_OVERLAY_PAGES, 3);
            }),
         NumberedJob(2), SheetsAre(ElementsAre(Shows("LETTERHEAD", "PAGE-1"), "PAGE-2")),
         [](Workplace& workplace) { workplace.CaptureForm(Page(Text("LETTERHEAD", 100, 100))); }},
    };
    ExpectPrinted(host::kTarvosC450, rows);
}

TEST(SettingsReachPaper, WhatTheQualityPageSetsIsPrinted) {
    // Red, so that the row for printing with black can tell converted text from text that was
    // black already.
    const TestJob red = JobOf({Page(Text("I", 100, 500, 600, "#FF0000"))});
    constexpr std::string_view kChecker = "/D/Resources/checker.png";
    TestPage pattern = Page(PatternRectangle(96, 96, 192, 192, kChecker, 48));
    pattern.resources = {CheckerImage(std::string(kChecker))};
    const Row rows[] = {
        {"grayscale", On(IDD_QUALITY, [](auto& page) { page.Choose(IDC_COLOR_MODE, 1); }), red,
         Sends("psk:PageOutputColor", "psk:Grayscale")},
        {"print with black",
         On(IDD_QUALITY,
            [](auto& page) {
                // Grayscale is chosen before printing with black is switched on; the first test
                // sets the same two together, as `nColorMode=1` and `bPrintBlack=1`.
                page.Choose(IDC_COLOR_MODE, 1);
                page.Click(IDC_PRINT_BLACK);
                page.Choose(IDC_PRINT_BLACK_MODE, 2);
            }),
         red, ResultOf("the colour of the ink", InkColour, kBlack)},
        {"two colours",
         On(IDD_QUALITY,
            [](auto& page) {
                page.Choose(IDC_COLOR_MODE, 2);
                page.Choose(IDC_TWO_COLORS, 2);
            }),
         red, Sends("qv:JobSecondColor", "qv:Blue")},
        {"resolution", On(IDD_QUALITY, [](auto& page) { page.Choose(IDC_RESOLUTION, 1); }), NumberedJob(1),
         Sends("psk:PageResolution", "qv:Dpi1200")},
        {"coarse pattern", On(IDD_QUALITY, [](auto& page) { page.Choose(IDC_PATTERN, 1); }), JobOf({pattern}),
         ResultOf("changes of colour", ColourChanges, AllOf(Ge(4), Le(10)))},
        {"glossy", On(IDD_QUALITY, [](auto& page) { page.Click(IDC_GLOSSY); }), NumberedJob(1),
         Sends("qv:JobGlossy", "qv:On")},
        {"toner save", On(IDD_QUALITY, [](auto& page) { page.Click(IDC_TONER_SAVE); }), NumberedJob(1),
         Sends("qv:JobTonerSave", "qv:On")},
        {"colour adjustment",
         On(IDD_QUALITY,
            [](auto& page) {
                Through(page, IDC_COLOR_ADJUST, [](DialogUser popup) {
                    // This popup has pages of its own. The matching type is on the page that is
                    // shown, while the OK button belongs to the popup around it.
                    popup.ShownPage().Choose(IDC_MATCH_TYPE, 1);
                    popup.Click(IDOK);
                });
            }),
         NumberedJob(1), Sends("qv:JobColorMatching", "VIVID")},
    };
    ExpectPrinted(host::kTarvosC450, rows);
}

// The second model makes booklets, covers and shifts itself: the sheets hold the pages as they come, and the job
// commands tell the device what to do with them.
TEST(SettingsReachPaper, WhatTheSecondModelsTabsSetReachesTheDevice) {
    // Shared by the rows in which the device does the work. A booklet made by the filters would
    // put both numbers on one sheet, and a blank cover would add an empty one.
    const auto asTheyCome = SheetsAre(ElementsAre("PAGE-1", "PAGE-2"));
    const Row rows[] = {
        {"booklet", On(IDD_LAYOUT, [](auto& page) { page.Choose(IDC_DUPLEX, 3); }), NumberedJob(2),
         AllOf(asTheyCome, Sends("qv:JobLayout", "qv:Booklet"))},
        {"image shift",
         On(IDD_LAYOUT,
            [](auto& page) {
                page.Click(IDC_IMAGE_SHIFT);
                Through(page, IDC_IMAGE_SHIFT_DETAILS, [](DialogUser popup) {
                    // The row for the first model has no such click. Here the pages must stay as
                    // they are, and the shift must be found in the job ticket instead.
                    popup.Click(IDC_SHIFT_BY_DRIVER);
                    popup.Click(IDC_FRONT_DOWN);
                    // The ticket's unit is left open: any amount but 0 will do, which is enough to
                    // see that the number typed has arrived.
                    TypeNumber(popup, IDC_FRONT_Y, L"0.50");
                    popup.Click(IDOK);
                });
            }),
         NumberedJob(2),
         AllOf(asTheyCome, Sends("qv:JobImageShift", "qv:On"), Sends("qv:JobImageShiftFrontY", Ne("0")))},
        {"front cover",
         On(IDD_COVER,
            [](auto& page) {
                page.Click(IDC_FRONT_COVER);
                // No mode is chosen, and the ticket must then ask for a blank cover. The sheets
                // stay two, because the device and not the filters adds it.
                page.Choose(IDC_FRONT_COVER_TRAY, 257);
            }),
         NumberedJob(2),
         AllOf(asTheyCome, Sends("qv:JobFrontCover", "qv:Blank"), Sends("qv:JobFrontCoverTray", "qv:Tray1"))},
        {"inserted front cover", On(IDD_COVER, [](auto& page) { page.Click(IDC_INSERT_FRONT); }), NumberedJob(2),
         AllOf(asTheyCome, Sends("qv:JobInsertedFrontCover", "qv:InserterTray1"))},
        {"face up", On(IDD_FINISHING, [](auto& page) { page.Choose(IDC_OUTPUT_ORDER, 2); }), NumberedJob(2),
         Sends("qv:JobOutputOrder", "qv:FaceUp")},
        {"e-mail when printed",
         On(IDD_OTHER,
            [](auto& page) {
                page.Click(IDC_EMAIL_NOTIFY);
                page.Type(IDC_EMAIL_ADDRESS, L"user@example.com");
                // As with the chapters, the field is left before the sheet is closed, and the
                // address must arrive in the ticket exactly as typed.
                page.Leave(IDC_EMAIL_ADDRESS);
            }),
         NumberedJob(1), AllOf(Sends("qv:JobEmailNotice", "qv:On"), Sends("qv:JobEmailAddress", "user@example.com"))},
    };
    ExpectPrinted(host::kTarvosC650, rows);
}

}  // namespace
}  // namespace orbelis::test
