// Settings, the plug-in's ticket, all eleven filters, and what an outside reader sees on the sheets.
#include <gmock/gmock.h>

#include <algorithm>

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

auto Shows(auto... texts) {
    return AllOf(HasSubstr(texts)...);
}

auto HasNoPrivateSetting() {
    return Not(AnyOf(HasSubstr(":PageQVdm"), HasSubstr(":JobQVdm"), HasSubstr(":QVdm")));
}

class SettingsReachPaper : public Test {
protected:
    Workplace workplace_;
};

TEST_F(SettingsReachPaper, PagesLandOnTheirSheets) {
    const struct {
        Assignments settings;
        Matcher<Sheets> sheets;
    } cases[] = {
        {{}, ElementsAre("PAGE-1", "PAGE-2", "PAGE-3", "PAGE-4")},
        {{L"bNup=1", L"nNup=1"}, ElementsAre("PAGE-1 PAGE-2", "PAGE-3 PAGE-4")},
        {{L"bNup=1", L"nNup=2"}, ElementsAre("PAGE-1 PAGE-2 PAGE-3 PAGE-4")},
        {{L"bNup=1", L"nNup=7"}, SizeIs(16)},
        {{L"nDuplex=3"}, ElementsAre(Shows("PAGE-4", "PAGE-1"), Shows("PAGE-2", "PAGE-3"))},
        {{L"bFrontCover=1", L"nFrontCoverMode=1", L"bBackCover=1", L"nBackCoverMode=1"},
         ElementsAre("", "PAGE-1", "PAGE-2", "PAGE-3", "PAGE-4", "")},
        {{L"bWmk=1"}, AllOf(SizeIs(4), Each(Shows("PAGE-", "CONFIDENTIAL")))},
        {{L"bWmk=1", L"bNup=1", L"nNup=2"}, ElementsAre(Shows("PAGE-1", "PAGE-4", "CONFIDENTIAL"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(PrintToString(c.settings));
        const PrintRun run = workplace_.Print(NumberedJob(4), c.settings);
        EXPECT_THAT(SheetsOf(run), c.sheets);
        EXPECT_THAT(run.Output().JobTicket(), Optional(HasNoPrivateSetting()));
        EXPECT_THAT(run.Output().Page(1).ticket, Optional(HasNoPrivateSetting()));
    }
}

TEST_F(SettingsReachPaper, ZoomAndShiftsMoveThePage) {
    const Box plain = FirstNumber(workplace_.Print(NumberedJob(1), {}));

    const Box zoomed = FirstNumber(workplace_.Print(NumberedJob(1), {L"bScaleAuto=0", L"nScale=50"}));
    EXPECT_NEAR(zoomed.Width(), plain.Width() / 2, 1);

    const Box bound = FirstNumber(
        workplace_.Print(NumberedJob(1), {L"bBinding=1", L"nBinding=15", L"nBindingMode=0", L"nBindingUp_Inch=100"}));
    EXPECT_NEAR(bound.left - plain.left, kPerInch, 1);

    const Box shifted =
        FirstNumber(workplace_.Print(NumberedJob(1), {L"bImgShift=1", L"ImgShiftFronSide.nY_Inch=500"}));
    EXPECT_NEAR(std::abs(shifted.top - plain.top), kPerInch / 2, 1);
}

TEST_F(SettingsReachPaper, ACapturedFormIsPrintedOnLaterJobs) {
    const Assignments overlay = workplace_.CaptureForm(Page(Text("LETTERHEAD", 100, 100)));
    EXPECT_THAT(SheetsOf(workplace_.Print(NumberedJob(2), overlay)),
                ElementsAre(Shows("LETTERHEAD", "PAGE-1"), Shows("LETTERHEAD", "PAGE-2")));
}

TEST_F(SettingsReachPaper, ATabSheetCarriesItsText) {
    const Sheets sheets = SheetsOf(workplace_.Print(NumberedJob(2), workplace_.PutTabSheetAt(L"1", L"Annex")));
    EXPECT_THAT(sheets, UnorderedElementsAre("PAGE-1", "Annex", "PAGE-2"));
}

TEST_F(SettingsReachPaper, ColouredTextPrintsBlackAndBlankPagesGo) {
    const TestJob job = JobOf({Page(""), Page(Text("I", 100, 500, 600, "#FF0000")), Page("")});
    const PrintRun run = workplace_.Print(job, {L"bPrintBlack=1", L"nColorMode=1", L"bStopBlankPaper=1"});
    ASSERT_EQ(run.Output().PageCount(), 1);
    const Picture sheet = run.Render(1);
    const Box stem = sheet.Ink().value();
    EXPECT_EQ(sheet.At(stem.CentreX(), stem.CentreY()), kBlack);
}

TEST_F(SettingsReachPaper, TheSecondModelKeepsThePagesAsTheyComeAndCommandsTheDevice) {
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

}  // namespace
}  // namespace orbelis::test
