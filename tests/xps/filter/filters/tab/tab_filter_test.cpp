#include <gmock/gmock.h>

#include <regex>

#include "base/text.h"
#include "tests/support/road/workplace.h"

namespace orbelis::test {
namespace {

using namespace testing;

// The A4 tab paper of the sample model: 222.7 mm wide with its tabs, from 210 mm on.
constexpr double kTabPaperWidth = 840.8;
constexpr double kStripLeft = 793.7;
constexpr double kTabPaperHeight = 1122.4;
constexpr double kPerMm = 96 / 25.4;

// A column of `tabs` tabs, with 34 mm free above and below and 10 mm between them.
double TabHeight(int tabs) {
    return (kTabPaperHeight - (68 + 10 * (tabs - 1)) * kPerMm) / tabs;
}
double TabTop(int position, int tabs = 5) {
    return 34 * kPerMm + (position - 1) * (TabHeight(tabs) + 10 * kPerMm);
}
double TabCentre(int position, int tabs = 5) {
    return TabTop(position, tabs) + TabHeight(tabs) / 2;
}
// Between the ink of a text and the room that it takes.
constexpr double kInkSlack = 4;

struct TabEntry {
    std::wstring_view page;
    int type = kPageBlank;
    std::wstring_view text;
    int orientation = 0;  // normal, flipped, vertical
    int alongTab = 1;     // top, centre, bottom
    int acrossTab = 1;    // left, centre, right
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
                page.TabText.nPositionV = entry.alongTab;
                page.TabText.nPositionH = entry.acrossTab;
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
    // The tab paper, 222.5 mm wide, from the manual tray.
    EXPECT_THAT(sheet.ticket, Optional(AllOf(HasSubstr(R"(<psf:Option name="psk:Manual"/>)"),
                                             HasSubstr(R"(<psf:Option name="qv:A4Tab">)"), HasSubstr(">222500<"))));
    const Box text = run.Render(2).Ink().value();
    EXPECT_GT(text.left, kStripLeft);
    EXPECT_NEAR(text.CentreX(), (kStripLeft + kTabPaperWidth) / 2, 2);
    EXPECT_NEAR(text.CentreY(), TabCentre(1), kInkSlack);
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
    const auto tabCentre = [](const PrintRun& printed, int page) {
        return printed.Render(page).Ink(Box{kStripLeft, 0, kTabPaperWidth, kTabPaperHeight}).value().CentreY();
    };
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
    for (const auto& [page, tab] : {std::pair(1, 1), std::pair(3, 2), std::pair(5, 3), std::pair(6, 5)}) {
        EXPECT_NEAR(tabCentre(run, page), TabCentre(tab), kInkSlack) << page;
    }
    // Unless the page is printed on both sides: then the Print entry is not even looked at.
    const PrintRun duplex(NumberedJob(4), L"H", {.ticket = WithTicketOption(ticket, "PageQVdmDuplexType", "Duplex")});
    EXPECT_EQ(duplex.Output().PageCount(), 6);
    EXPECT_NEAR(tabCentre(duplex, 6), TabCentre(4), kInkSlack);
    // The column starts again at the top after its last tab.
    const PrintRun two(NumberedJob(4), L"H",
                       {.ticket = WithTicketOption(ticket, "JobQVdmPerPageSettingTabCountIndex1", "2")});
    for (const auto& [page, tab] : {std::pair(1, 1), std::pair(3, 2), std::pair(5, 1), std::pair(6, 1)}) {
        EXPECT_NEAR(tabCentre(two, page), TabCentre(tab, 2), kInkSlack) << page;
    }
    // The page's own content stays clear of the tabs.
    EXPECT_LT(run.Render(3).Ink(Box{0, 0, kStripLeft, kA4Height}).value().right, kStripLeft);
}

// The page goes out before the tab sheet behind it: had it gone missing, the sheet would be printed in its place.
TEST_F(TabSheets, FailTheJobWhenThePageBeforeASheetCannotBeSent) {
    host::JobRequest request = workplace_.Request(Settings({{L"1", kPageBlank, L"Behind"}}));
    ASSERT_EQ(PrintRun(NumberedJob(2), L"H", request).Output().PageCount(), 3);
    request.observer = [](PipelineCall call, std::string_view part) {
        return call == PipelineCall::SendPart && part == "/D/Pages/1.fpage" ? STG_E_MEDIUMFULL : S_OK;
    };
    EXPECT_EQ(PrintRun(NumberedJob(2), L"H", request).Outcome(), JobOutcome::Failed);
}

// Lines typed with CR LF ends come out without the CR, and the empty line between them counts for none.
TEST_F(TabSheets, TurnTheirTextAsAskedOnUpToThreeLinesEndedByCrLfOrLf) {
    const PrintRun run = Print(NumberedJob(5), {
                                                   {L"1", kPageBlank, L"First\r\n\r\nSecond\r\nThird\r\nFourth"},
                                                   {L"2", kPageBlank, L"iiii", 1},
                                                   {L"3", kPageBlank, L"iiii", 2},
                                                   {L"4", kPageOneSided, L""},
                                                   {L"5", kPageBlank, L"Flipped long line", 1, 0, 2},
                                               });
    const std::vector<PageText> text = run.Text();
    ASSERT_EQ(text.size(), 9U);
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
    EXPECT_NEAR(vertical.CentreY(), TabCentre(3), kInkSlack);

    // A tab without text still makes the page one of tab paper.
    EXPECT_THAT(text[6].Texts(), ElementsAre("PAGE-4"));
    EXPECT_NEAR(run.Output().Page(7).width, kTabPaperWidth, 0.5);

    // Its text is where a flipped tab has its top and its right, on the tab that follows.
    const Box corner = run.Render(9).Ink().value();
    EXPECT_NEAR(corner.top, TabTop(5), 2);
    EXPECT_NEAR(corner.right, kTabPaperWidth, 3);
}

TEST_F(TabSheets, CutALongLineToTheGlyphsOfItsStartWhicheverWayItRuns) {
    std::wstring hebrew;
    for (int i = 0; i < 75; ++i) hebrew += i < 50 ? L"\u05D0\u05D1" : L"\u05D2\u05D3";
    const auto tabSheet = [&](std::wstring_view text) {
        return Print(NumberedJob(1), {{L"1", kPageOneSided, text, 1}}).Render(1);
    };
    const Picture cut = tabSheet(hebrew);
    EXPECT_TRUE(cut.Ink(Box{kStripLeft, 0, kTabPaperWidth, kTabPaperHeight}));
    EXPECT_EQ(cut, tabSheet(std::wstring_view(hebrew).substr(0, 100)));
}

TEST_F(TabSheets, KeepAPageThatCameAsUtf16WithItsResources) {
    TestPage page = Page(R"(<Path Data="M 700,100 L 840,100 L 840,200 L 700,200 Z" Fill="{StaticResource red}"/>)");
    const std::string resources = R"(<FixedPage.Resources><ResourceDictionary>)"
                                  R"(<SolidColorBrush x:Key="red" Color="#FF0000"/>)"
                                  R"(</ResourceDictionary></FixedPage.Resources>)";
    const size_t startTagEnd = page.markup.find('>', page.markup.find("<FixedPage"));
    page.markup.insert(startTagEnd + 1, resources);
    page.markup.insert(startTagEnd, R"( ContentBox="10,10,700,1000")");
    page.markup = AsUtf16(page.markup);
    const PrintRun run = Print(JobOf({page}), {{L"1", kPageOneSided, L"Red"}});
    const StoredPage stored = run.Output().Page(1);
    EXPECT_THAT(stored.markup, AllOf(HasSubstr("<Canvas.Resources>"), Not(HasSubstr("FixedPage.Resources"))));
    // The tab paper prints to its edges.
    EXPECT_THAT(stored.markup, HasSubstr(R"(ContentBox="0.000000,0.000000,840.800000,1122.400000")"));
    const Picture picture = run.Render(1);
    EXPECT_EQ(picture.At(750, 150), 0xFF0000U);
    EXPECT_EQ(picture.At(800, 150), kWhite);
    EXPECT_THAT(run.Text()[0].Texts(), ElementsAre("Red"));
}

TEST_F(TabSheets, CountTheDotsOfTheirPaperAtTheResolutionOfTheJob) {
    std::string ticket = workplace_.Ticket(Settings({{L"1", kPageBlank, L"Fine"}}));
    ticket = WithTicketOption(ticket, "JobQVdmPrintQualityResolutionForFilter", "1200dpi");
    for (const auto& [measure, dots] :
         {std::pair("WidthDot", "10510"), std::pair("HeightDot", "14030"), std::pair("PrintableWidthDot", "10510"),
          std::pair("PrintableHeightDot", "14030")}) {
        ticket = WithTicketValue(ticket, std::string("JobQVdmPerPageSettingTabPaperSizeIndex1") + measure, dots);
    }
    const PrintRun run(NumberedJob(1), L"H", {.ticket = ticket});
    EXPECT_NEAR(run.Output().Page(2).width, kTabPaperWidth, 0.5);
    EXPECT_NEAR(run.Render(2).Ink().value().CentreY(), TabCentre(1), kInkSlack);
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
    const PrintRun noFont(NumberedJob(2), L"H",
                          {.ticket = WithTicketValue(ticket, "JobQVdmPerPageSettingListElement1TabTextFontNameText",
                                                     std::string(100'000, 'x'))});
    EXPECT_THAT(noFont.Result().message,
                HasSubstr(": the font \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" is not found; "));
    for (const std::string_view size : {"0", "2000000000"}) {
        const std::string changed =
            WithTicketValue(ticket, "JobQVdmPerPageSettingListElement1TabTextFontSizeRef", size);
        EXPECT_EQ(PrintRun(NumberedJob(2), L"H", {.ticket = changed}).Outcome(), JobOutcome::Failed) << size;
    }
}

// The ticket with every feature of that name renamed, so that it seems to be missing.
std::string WithoutFeature(std::string ticket, const std::string& name) {
    return std::regex_replace(ticket, std::regex(":" + name + "\""), ":" + name + "Gone\"");
}

// Counts and positions are the options "1" to "15" as they are spelt, and page numbers are whole numbers.
TEST_F(TabSheets, TakeNoNumberThatTheListDoesNotSpell) {
    const std::string ticket = workplace_.Ticket(Settings({{L"1", kPageBlank, L"One"}, {L"2", kPageBlank, L"Two"}}));
    const auto pages = [](const std::string& changed) {
        const PrintRun run(NumberedJob(2), L"H", {.ticket = changed});
        return run.Outcome() == JobOutcome::Printed ? run.Output().PageCount() : -1;
    };
    ASSERT_EQ(pages(ticket), 4);
    const std::string badMode = WithTicketOption(ticket, "JobQVdmPerPageSettingListElement1Mode", "Sideways");
    const struct {
        std::string ticket;
        int pages;
    } cases[] = {
        // A column of "01" tabs, and the list is left out.
        {WithTicketOption(ticket, "JobQVdmPerPageSettingTabCountIndex1", "01"), 2},
        // The tray is read before the mode: the entry lacks a setting, which leaves the list out.
        {WithoutFeature(badMode, "JobQVdmPerPageSettingListElement1Tray"), 2},
        {badMode, 3},
        // Page "2 " is no page of the job.
        {WithTicketValue(ticket, "JobQVdmPerPageSettingListElement2PageNumberTextRef", "2 "), 3},
        {WithTicketValue(ticket, "JobQVdmPerPageSettingListElement2PageNumberTextRef", " 2"), 4},
    };
    for (const auto& [changed, expected] : cases) EXPECT_EQ(pages(changed), expected);

    // "+2" and "01" are no positions, so the tabs follow on from the top; and no tab goes below the last one.
    const auto tabCentre = [](const std::string& changed) {
        const PrintRun run(NumberedJob(2), L"H", {.ticket = changed});
        return run.Render(2).Ink(Box{kStripLeft, 0, kTabPaperWidth, kTabPaperHeight}).value().CentreY();
    };
    for (const std::string_view position : {"+2", "01"}) {
        const std::string changed = WithTicketOption(ticket, "JobQVdmPerPageSettingListElement1TabPosition", position);
        EXPECT_NEAR(tabCentre(changed), TabCentre(1), kInkSlack) << position;
    }
    const std::string past = WithTicketOption(ticket, "JobQVdmPerPageSettingListElement1TabPosition", "6");
    EXPECT_EQ(pages(past), 3);
    EXPECT_EQ(pages(WithTicketOption(ticket, "JobQVdmPerPageSettingListElement1TabPosition", "5")), 4);
}

// The list is read in the order of its elements up to the first number that is missing; an element that is off or
// only warned of is passed over.
TEST_F(TabSheets, ComeFromTheListUpToItsFirstMissingElement) {
    const std::string ticket = workplace_.Ticket(Settings({
        {L"1", kPageBlank, L"One"},
        {L"2", kPageBlank, L"Two"},
        {L"3", kPageBlank, L"Three"},
        {L"4", kPageBlank, L"Four"},
    }));
    const auto element = [](int number) { return "JobQVdmPerPageSettingListElement" + std::to_string(number); };
    const auto sheets = [](const std::string& changed) {
        const PrintRun run(NumberedJob(4), L"H", {.ticket = changed});
        std::vector<std::string> texts;
        for (const PageText& page : run.Text()) {
            if (!page.Texts().front().starts_with("PAGE-")) texts.push_back(page.Texts().front());
        }
        return texts;
    };
    const struct {
        std::string ticket;
        std::vector<std::string> sheets;
    } cases[] = {
        {ticket, {"One", "Two", "Three", "Four"}},
        {WithTicketOption(ticket, element(2), "Warn"), {"One", "Three", "Four"}},
        {WithTicketOption(ticket, element(2), "OFF"), {"One", "Three", "Four"}},
        {WithoutFeature(ticket, element(3)), {"One", "Two"}},
        {WithoutFeature(WithTicketOption(ticket, element(1), "Warn"), element(2)), {}},
    };
    for (const auto& [changed, expected] : cases) EXPECT_EQ(sheets(changed), expected);
    // An element that is neither on nor off is a list that cannot be read.
    const PrintRun unknown(NumberedJob(4), L"H", {.ticket = WithTicketOption(ticket, element(2), "Maybe")});
    EXPECT_EQ(unknown.Outcome(), JobOutcome::Failed);
}

// A colour that lacks a channel has that channel and those after it at none.
TEST_F(TabSheets, FillTheirTextWithTheColourOfItsChannelsUpToTheFirstMissing) {
    std::string ticket = workplace_.Ticket(Settings({{L"1", kPageBlank, L"Orange"}}));
    const std::string channel = "JobQVdmPerPageSettingListElement1TabTextFontColor";
    ticket = WithTicketValue(ticket, channel + "R", "255");
    ticket = WithTicketValue(ticket, channel + "G", "128");
    ticket = WithTicketValue(ticket, channel + "B", "64");
    for (const auto& [changed, fill] :
         {std::pair(ticket, "#FF8040"), std::pair(WithoutFeature(ticket, channel + "G"), "#FF0000")}) {
        const PrintRun run(NumberedJob(1), L"H", {.ticket = changed});
        EXPECT_THAT(run.Output().Page(2).markup, HasSubstr(std::string(R"(Fill=")") + fill + R"(")")) << fill;
    }
}

// The pages are counted through the whole job, and a tab that follows on goes below the one that was named.
TEST_F(TabSheets, CountThePagesOfEveryDocumentAndFollowOnFromANamedTab) {
    std::string ticket = workplace_.Ticket(Settings({
        {L"1", kPageBlank, L"Named"},
        {L"3", kPageBlank, L"Follows"},
        {L"4", kPageBlank, L"Lettered"},
    }));
    ticket = WithTicketOption(ticket, "JobQVdmPerPageSettingListElement1TabPosition", "2");
    ticket = WithTicketValue(ticket, "JobQVdmPerPageSettingListElement3PageNumberTextRef", "4a");
    TestJob job = NumberedJob(2);
    job.documents.push_back(job.documents[0]);
    const PrintRun run(job, L"H", {.ticket = ticket});
    const std::vector<PageText> text = run.Text();
    ASSERT_EQ(text.size(), 6U) << run.Result().message;
    const std::vector<std::vector<std::string>> expected = {
        {"PAGE-1"}, {"Named"}, {"PAGE-2"}, {"PAGE-1"}, {"Follows"}, {"PAGE-2"},
    };
    for (size_t i = 0; i < text.size(); ++i) EXPECT_EQ(text[i].Texts(), expected[i]) << i;
    for (const auto& [page, tab] : {std::pair(2, 2), std::pair(5, 3)}) {
        const Box ink = run.Render(page).Ink(Box{kStripLeft, 0, kTabPaperWidth, kTabPaperHeight}).value();
        EXPECT_NEAR(ink.CentreY(), TabCentre(tab), kInkSlack) << page;
    }
}

// Without the list, with it off, or in a booklet, the filter is not there: every page goes on as it came.
TEST_F(TabSheets, AreNoneWhenTheListIsOffOrMissingOrTheJobIsABooklet) {
    const std::string ticket = workplace_.Ticket(Settings({{L"1", kPageBlank, L"One"}, {L"2", kPageOneSided, L"Two"}}));
    ASSERT_EQ(PrintRun(NumberedJob(2), L"H", {.ticket = ticket}).Output().PageCount(), 3);
    for (const std::string& changed : {
             WithTicketOption(ticket, "JobQVdmPerPageSetting", "OFF"),
             WithoutFeature(ticket, "JobQVdmPerPageSetting"),
             WithTicketOption(ticket, "PageQVdmDuplexType", "Booklet"),
             WithTicketOption(ticket, "PageQVdmDuplexType", "BookletNoreduction"),
         }) {
        const PrintRun run(NumberedJob(2), L"H", {.ticket = changed});
        ASSERT_EQ(run.Outcome(), JobOutcome::Printed) << run.Result().message;
        ASSERT_EQ(run.Output().PageCount(), 2);
        for (int page = 1; page <= 2; ++page) EXPECT_EQ(run.Output().Page(page).markup, NumberedPage(page).markup);
    }
}

TEST_F(TabSheets, KeepATabSizeOfAnyWidth) {
    const std::string ticket = workplace_.Ticket(Settings({{L"1", kPageBlank, L"Wide"}}));
    // The strip from the paper's left edge on, with the text in its middle.
    const std::string wide = WithTicketValue(ticket, "JobQVdmPerPageTabSizeA4PaperInfoForFilterHorzTab", "-1");
    const PrintRun run(NumberedJob(1), L"H", {.ticket = wide});
    EXPECT_NEAR(run.Render(2).Ink().value().CentreX(), kTabPaperWidth / 2, 4);
}

TEST_F(TabSheets, TurnTheWholeContentClipOfALandscapePageAndDrawTheStripDownItsEdge) {
    Assignments settings = Settings({{L"1", kPageOneSided, L"Side"}});
    std::string ticket = workplace_.Ticket(settings);
    // The last clip is the strip's.
    const std::string page = PrintRun(NumberedJob(1), L"H", {.ticket = ticket}).Output().Page(1).markup;
    const std::regex clip(R"re(Clip="M ([-\d.]+),([-\d.]+) L ([-\d.]+),([-\d.]+) L )re");
    std::vector<std::string> strip;
    std::smatch found;
    for (auto at = page.cbegin(); std::regex_search(at, page.cend(), found, clip); at = found[0].second)
        strip.assign(found.begin(), found.end());
    ASSERT_FALSE(strip.empty());
    EXPECT_EQ(strip[1], strip[3]);
    EXPECT_EQ(std::stod(strip[2]), 0);
    EXPECT_NEAR(std::stod(strip[4]), kTabPaperHeight, 0.5);

    settings.push_back(L"nOrientation=2");
    ticket = workplace_.Ticket(settings);
    ticket = WithTicketValue(ticket, "JobQVdmPerPageSettingTabPaperSizeIndex1MarginDotX", "100");
    ticket = WithTicketValue(ticket, "JobQVdmPerPageSettingTabPaperSizeIndex1MarginDotY", "300");
    const PrintRun turned(NumberedJob(1), L"H", {.ticket = ticket});
    const std::string markup = turned.Output().Page(1).markup;
    // 300 dots at 600 dpi are 48 units across the landscape sheet, and 100 dots 16 units down it.
    EXPECT_THAT(markup, HasSubstr(R"(<Canvas Clip="M 48.000000,16.000000 L )"));
    // The content stays above the strip, which runs along the bottom edge.
    const Box content = turned.Render(1).Ink(Box{0, 0, kTabPaperHeight, kStripLeft - 1}).value();
    EXPECT_LT(content.bottom, kStripLeft);
}

}  // namespace
}  // namespace orbelis::test
