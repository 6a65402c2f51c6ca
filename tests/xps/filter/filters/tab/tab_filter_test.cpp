#include <gmock/gmock.h>

#include "base/text.h"
#include "tests/support/road/workplace.h"

namespace orbelis::test {
namespace {

using namespace testing;

// The A4 tab paper of the sample model: 222.7 mm wide with its tabs, from 210 mm on.
constexpr double kTabPaperWidth = 840.8;
constexpr double kStripLeft = 793.7;
// Its column of five tabs, 34 mm free above and below and 10 mm between them.
constexpr double kFirstTabCentre = 199.9;
constexpr double kTabPitch = 180.6;
// Between the ink of a text and the room that it takes.
constexpr double kInkSlack = 4;

struct TabEntry {
    std::wstring_view page;
    int type = kPageBlank;
    std::wstring_view text;
    int orientation = 0;  // normal, flipped, vertical
};

class TabSheets : public Test {
protected:
    Assignments Settings(std::initializer_list<TabEntry> entries) {
        return workplace_.UseTabSheets([&](InterSheetList& list) {
            const ISPerPage model = list.pages[0];
            list.pages.clear();
            for (const TabEntry& entry : entries) {
                ISPerPage& page = list.pages.emplace_back(model);
                CopyText(page.szPageNumber, entry.page);
                CopyText(page.TabText.szText, entry.text);
                page.nPrintType = entry.type;
                page.TabText.nOrient = entry.orientation;
                page.nIndex = static_cast<int>(list.pages.size());
            }
        });
    }

    PrintRun Print(const TestJob& job, std::initializer_list<TabEntry> entries) {
        return PrintRun(job, L"H", workplace_.Request(Settings(entries)));
    }

    Workplace workplace_;
};

TEST_F(TabSheets, TheTextStandsOnTheFirstTabOfASheetFromItsTray) {
    Workplace& workplace = workplace_;
    Assignments settings = workplace.PutTabSheetAt(L"1", L"Annex");
    const PrintRun run(NumberedJob(2), L"H", workplace.Request(settings));
    ASSERT_EQ(run.Output().PageCount(), 3);
    const StoredPage sheet = run.Output().Page(2);
    EXPECT_NEAR(sheet.width, kTabPaperWidth, 0.5);
    EXPECT_THAT(sheet.ticket, Optional(AllOf(HasSubstr("PageInputBin"), HasSubstr("PageMediaSize"))));
    const Box text = run.Render(2).Ink().value();
    EXPECT_GT(text.left, kStripLeft);
    EXPECT_NEAR(text.CentreX(), (kStripLeft + kTabPaperWidth) / 2, 2);
    EXPECT_NEAR(text.CentreY(), kFirstTabCentre, kInkSlack);
    EXPECT_EQ(run.Text()[1].Line("Annex").angle, 90);

    settings.push_back(L"nOrientation=2");
    const Box turned = PrintRun(NumberedJob(2), L"H", workplace.Request(settings)).Render(2).Ink().value();
    EXPECT_NEAR(turned.top, text.left, 2);
    EXPECT_NEAR(turned.right, sheet.height - text.top, 2);

    settings.push_back(L"nDuplex=3");
    EXPECT_EQ(PrintRun(NumberedJob(2), L"H", workplace.Request(settings)).Output().PageCount(), 2);
}

// The plug-in offers neither a sheet in front of a page nor a page printed on the tab paper that its duplex setting
// chose, so the ticket is changed for those.
TEST_F(TabSheets, GoInFrontOfThePageBehindItOrAreThePage) {
    std::string ticket = workplace_.Ticket(Settings({
        {L"1", kPageOneSided, L"Front"},
        {L"2", kPageOneSided, L"Two"},
        {L"3", kPageOneSided, L"Ignored"},
        {L"3", kPageBlank, L"Behind"},
        {L"4", kPageOneSided, L"Pruned"},
        {L"4", kPageOneSided, L"Four"},
    }));
    for (const auto& [element, mode] :
         {std::pair(1, "BlankFront"), std::pair(3, "Print"), std::pair(5, "BlankFront")}) {
        ticket = WithTicketOption(ticket, "JobQVdmPerPageSettingListElement" + std::to_string(element) + "Mode", mode);
    }
    const PrintRun run(NumberedJob(4), L"H", {.ticket = ticket});
    const std::vector<PageText> text = run.Text();
    ASSERT_EQ(text.size(), 6U);
    const std::vector<std::vector<std::string>> expected = {
        {"Front"}, {"PAGE-1"}, {"PAGE-2", "Two"}, {"PAGE-3"}, {"Behind"}, {"PAGE-4", "Four"},
    };
    const std::vector<bool> onTabPaper = {true, false, true, false, true, true};
    for (size_t i = 0; i < text.size(); ++i) {
        EXPECT_EQ(text[i].Texts(), expected[i]) << i;
        EXPECT_EQ(run.Output().Page(static_cast<int>(i) + 1).width > kA4Width + 1, onTabPaper[i]) << i;
    }
    // Each tab that follows on steps down the column; the entry that had no effect took its tab all the same.
    EXPECT_NEAR(run.Render(1).Ink().value().CentreY(), kFirstTabCentre, kInkSlack);
    const Box two = run.Render(3).Ink(Box{kStripLeft, 0, kTabPaperWidth, kA4Height}).value();
    EXPECT_NEAR(two.CentreY(), kFirstTabCentre + kTabPitch, kInkSlack);
    EXPECT_NEAR(run.Render(5).Ink().value().CentreY(), kFirstTabCentre + 2 * kTabPitch, kInkSlack);
    const Box four = run.Render(6).Ink(Box{kStripLeft, 0, kTabPaperWidth, kA4Height}).value();
    EXPECT_NEAR(four.CentreY(), kFirstTabCentre + 4 * kTabPitch, kInkSlack);
    // The page's own content stays clear of the tabs.
    EXPECT_LT(run.Render(3).Ink(Box{0, 0, kStripLeft, kA4Height}).value().right, kStripLeft);
}

TEST_F(TabSheets, TurnTheirTextAsAskedOnUpToThreeLines) {
    const PrintRun run = Print(NumberedJob(3), {
                                                   {L"1", kPageBlank, L"First\r\n\r\nSecond\r\nThird\r\nFourth"},
                                                   {L"2", kPageBlank, L"iiii", 1},
                                                   {L"3", kPageBlank, L"iiii", 2},
                                               });
    const std::vector<PageText> text = run.Text();
    ASSERT_EQ(text.size(), 6U);
    EXPECT_THAT(text[1].Texts(), ElementsAre("First", "Second", "Third"));
    const TextLine& first = text[1].Line("First");
    const TextLine& second = text[1].Line("Second");
    EXPECT_EQ(first.angle, 90);
    EXPECT_GT(first.originX, second.originX + 10);
    EXPECT_GT(text[1].Line("Second").originX, text[1].Line("Third").originX + 10);
    const Box lines = run.Render(2).Ink().value();
    EXPECT_GT(lines.left, kStripLeft);
    EXPECT_LT(lines.right, kTabPaperWidth);
    EXPECT_NEAR(lines.CentreX(), (kStripLeft + kTabPaperWidth) / 2, 2);

    EXPECT_EQ(text[3].Line("iiii").angle, 270);
    const Box flipped = run.Render(4).Ink().value();
    EXPECT_LT(flipped.Height(), 20);
    // Upright letters, one below the other.
    const Box vertical = run.Render(6).Ink().value();
    EXPECT_GT(vertical.Height(), 45);
    EXPECT_NEAR(vertical.CentreY(), kFirstTabCentre + 2 * kTabPitch, kInkSlack);
}

TEST_F(TabSheets, KeepAPageThatCameAsUtf16WithItsResources) {
    TestPage page = Page(R"(<Path Data="M 700,100 L 840,100 L 840,200 L 700,200 Z" Fill="{StaticResource red}"/>)");
    const std::string resources = R"(<FixedPage.Resources><ResourceDictionary>)"
                                  R"(<SolidColorBrush x:Key="red" Color="#FF0000"/>)"
                                  R"(</ResourceDictionary></FixedPage.Resources>)";
    page.markup.insert(page.markup.find('>', page.markup.find("<FixedPage")) + 1, resources);
    page.markup = AsUtf16(page.markup);
    const PrintRun run = Print(JobOf({page}), {{L"1", kPageOneSided, L"Red"}});
    const StoredPage stored = run.Output().Page(1);
    EXPECT_THAT(stored.markup, AllOf(HasSubstr("<Canvas.Resources>"), Not(HasSubstr("FixedPage.Resources"))));
    const Picture picture = run.Render(1);
    EXPECT_EQ(picture.At(750, 150), 0xFF0000U);
    EXPECT_EQ(picture.At(800, 150), kWhite);
    EXPECT_THAT(run.Text()[0].Texts(), ElementsAre("Red"));
}

// Tickets that the plug-in would never write.
TEST_F(TabSheets, AreLeftOutOrFailTheJobForValuesThatCannotBeDrawn) {
    const std::string ticket = workplace_.Ticket(Settings({{L"1", kPageBlank, L"One"}, {L"2", kPageBlank, L"Two"}}));
    const auto pages = [](const std::string& changed) {
        return PrintRun(NumberedJob(2), L"H", {.ticket = changed}).Output().PageCount();
    };
    ASSERT_EQ(pages(ticket), 4);
    // A tab paper that cannot be, and the list is left out.
    for (const auto& [name, value] : {
             std::pair("JobQVdmPerPageSettingTabAdjustSpaceAboveIndex1Ref", "51"),
             std::pair("JobQVdmPerPageSettingTabAdjustGapIndex1Ref", "-1"),
             std::pair("JobQVdmPerPageSettingTabPaperSizeIndex1WidthDot", "0"),
             std::pair("JobQVdmPerPageSettingTabPaperSizeIndex1HeightDot", "-5"),
         }) {
        EXPECT_EQ(pages(WithTicketValue(ticket, name, value)), 2) << name << " " << value;
    }
    // A tray of the device that is none of ours, and only its entry is.
    EXPECT_EQ(pages(WithTicketOption(ticket, "JobQVdmPerPageSettingListElement1Tray", "LargeCapacity")), 3);
    for (const std::string_view size : {"0", "2000000000"}) {
        const std::string changed =
            WithTicketValue(ticket, "JobQVdmPerPageSettingListElement1TabTextFontSizeRef", size);
        EXPECT_EQ(PrintRun(NumberedJob(2), L"H", {.ticket = changed}).Outcome(), JobOutcome::Failed) << size;
    }
}

}  // namespace
}  // namespace orbelis::test
