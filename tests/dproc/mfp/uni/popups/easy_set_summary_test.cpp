/*
 * Checks the summary that lists a favourite's settings in a three-column list view, one tab at a
 * time. The first tests cover the helpers for labels, titles and fractions and the row builder;
 * the rest fill a SettingsBundle from the model's defaults, change a few settings or capabilities,
 * call the tab's Show function and compare the rows read back as text. SummaryList owns the window
 * and turns its rows into those strings. The capabilities belong to the attached model, which the
 * Show functions read for themselves, so a test has to change them before it calls one.
 */
#include "dproc/mfp/uni/popups/easy_set_summary.h"

#include <commctrl.h>

#include "base/form_file_header.h"
#include "base/text.h"
#include "common/model/ui_variants.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/rows/list_view.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/files.h"
#include "tests/support/printer/test_printer.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

using namespace ui;
using testing::ElementsAre;

// A report list view of the summary's three columns, as the editor has one.
class SummaryList {
public:
    // The window has no parent and is never shown. Its columns are set up once here, and the tests
    // fill and refill the rows. The size of 400 by 200 matters to the test of the last column,
    // which needs more rows than fit the height.
    SummaryList()
        : window_(CreateWindowExW(0, WC_LISTVIEWW, L"", WS_POPUP | LVS_REPORT, 0, 0, 400, 200, nullptr, nullptr,
                                  nullptr, nullptr)) {
        InitPresetSummaryColumns(window_);
    }
    ~SummaryList() { DestroyWindow(window_); }
    // A copy would destroy the same window a second time.
    SummaryList(const SummaryList&) = delete;
    SummaryList& operator=(const SummaryList&) = delete;

    HWND Window() const { return window_; }

    // Each row as "image|indent|control|value 1|value 2".
    std::vector<std::wstring> Rows() const {
        std::vector<std::wstring> rows;
        for (int row = 0; row < ListView_GetItemCount(window_); ++row) {
            // Image and indent belong to the row as a whole, so they are read once, while the text
            // is read for each of the three columns. A checked row labelled Alpha without values
            // gives "2|0|Alpha||", since empty columns keep their bars.
            LVITEMW item{.mask = LVIF_IMAGE | LVIF_INDENT, .iItem = row};
            ListView_GetItem(window_, &item);
            std::wstring line = std::to_wstring(item.iImage) + L"|" + std::to_wstring(item.iIndent);
            for (int column = 0; column < 3; ++column) line += L"|" + ListViewText(window_, row, column);
            rows.push_back(line);
        }
        return rows;
    }

private:
    HWND window_;
};

TEST(SummaryLabels, TheFirstRowOfAKeyLabelsItWhateverItsCase) {
    // The first and third keys differ only in case, so they are one key, and the label Later is
    // never given. A key without a row, or a set of labels without rows, gives an empty label
    // rather than a failure.
    const SummaryLabels labels({{"ES_Zoom", "", L"Zoom"}, {"es_staple", "", L"Staple"}, {"ES_ZOOM", "", L"Later"}});
    EXPECT_EQ(labels.Of("es_zoom"), L"Zoom");
    EXPECT_EQ(labels.Of("ES_Staple"), L"Staple");
    EXPECT_EQ(labels.Of("ES_Punch"), L"");
    EXPECT_EQ(SummaryLabels().Of("ES_Zoom"), L"");
}

TEST(SummaryTabTitles, LoseTheirMnemonicsOnly) {
    // A single ampersand goes, a doubled one becomes one, and one at the very end has no letter to
    // mark and stays.
    const std::pair<std::wstring_view, std::wstring_view> cases[] = {
        {L"&Basic", L"Basic"}, {L"Paper && Trays", L"Paper & Trays"}, {L"Cover&", L"Cover&"}, {L"", L""}};
    for (const auto& [title, shown] : cases) EXPECT_EQ(WithoutMnemonics(title), shown) << std::wstring(title);
}

TEST(SummaryFractions, DropTrailingZerosAndABarePoint) {
    // Zeros are dropped from the end of the fraction alone: 2100 / 10 is 210 and keeps its last
    // zero, and 50 / 1000 is 0.05 and keeps the one after the point. In -5 / 10 the whole part is
    // 0, which has no sign of its own, yet the minus must show.
    const std::tuple<int, int, std::wstring_view> cases[] = {
        {2159, 10, L"215.9"},   {2100, 10, L"210"},  {850, 100, L"8.5"}, {1100, 100, L"11"},
        {8505, 1000, L"8.505"}, {50, 1000, L"0.05"}, {7, 1, L"7"},       {-5, 10, L"-0.5"}};
    for (const auto& [value, divisor, text] : cases) EXPECT_EQ(FormatFraction(value, divisor), text) << value;
}

// Each test runs on a fixture of its own, so its list starts empty. The model is attached before
// the printer and the list are made, and the tests reach it through model_ or CurrentModel().
class Summary : public testing::Test {
protected:
    AttachedModel model_{kDriverModel, kUiLibrary};
    TestPrinter printer_;
    SummaryList list_;
};

TEST_F(Summary, RowsTakeTheirLabelsChecksIndentsAndValues) {
    const SummaryLabels labels({{"ES_A", "", L"Alpha"}, {"ES_B", "", L"Beta"}});
    // Check gives image 2 for on and 1 for off, while Row gives 0, no box. The number after the
    // key or the state is the indent, and the one after a value is its column, which is 1 when
    // left out. Values go to the row added last. ES_Missing has no label, yet its row is still
    // added, with an empty first column.
    SummaryRows(list_.Window(), labels)
        .Check("ES_A", true)
        .Row("ES_B", 1)
        .Value(L"one")
        .Check("ES_Missing", false, 2)
        .Value(L"two", 2)
        .Finish(false);
    EXPECT_THAT(list_.Rows(), ElementsAre(L"2|0|Alpha||", L"0|1|Beta|one|", L"1|2|||two"));
}

TEST_F(Summary, SeparatorsAreDashesInTheColumnsThatHaveText) {
    const SummaryLabels labels({{"ES_A", "", L"Alpha"}});
    // No row has text in the third column, so the separator leaves it empty there. The row after
    // the separator starts afresh, without the value of the first.
    SummaryRows(list_.Window(), labels).Row("ES_A").Value(L"on").Separator().Row("ES_A").Finish(true);
    const std::wstring dashes(60, L'-');
    EXPECT_THAT(list_.Rows(), ElementsAre(L"0|0|Alpha|on|", L"0|0|" + dashes + L"|" + dashes + L"|", L"0|0|Alpha||"));
}

// Rows enough for a vertical bar: the last column fills what is left beside it, or is as wide as its longest text.
TEST_F(Summary, TheLastColumnEndsAtTheListsEdgeUnlessItsTextIsWider) {
    const SummaryLabels labels({{"ES_A", "", L"Alpha"}});
    const HWND list = list_.Window();
    const auto fill = [&](std::wstring_view last) {
        // The lambda runs twice on the same list, so the rows of the first run must go before the
        // second is measured.
        ListView_DeleteAllItems(list);
        SummaryRows rows(list, labels);
        // Thirty rows are more than a height of 200 holds, which brings up the vertical bar.
        for (int row = 0; row < 30; ++row) rows.Row("ES_A").Value(L"on").Value(std::wstring(last), 2);
        rows.Finish(false);
        RECT client{};
        // The client area leaves out the scroll bar, so it is read after the rows are in. A result
        // of 0 or less means that the columns fit; above 0 they run past the edge.
        GetClientRect(list, &client);
        int total = 0;
        for (int column = 0; column < 3; ++column) total += ListView_GetColumnWidth(list, column);
        return total - client.right;
    };
    EXPECT_LE(fill(L"short"), 0);
    // Columns that fit must not bring up a horizontal bar either.
    EXPECT_FALSE(GetWindowLongW(list, GWL_STYLE) & WS_HSCROLL);
    EXPECT_GT(fill(std::wstring(120, L'w')), 0);
}

// A value is never cut: its column is at least as wide as its longest text.
TEST_F(Summary, AValueColumnHoldsItsLongestText) {
    const SummaryLabels labels({{"ES_A", "", L"Alpha"}});
    const HWND list = list_.Window();
    const std::wstring value = L"Same as Original Size, Rotated";
    SummaryRows rows(list, labels);
    rows.Row("ES_A").Value(L"on");
    // The longer value comes second, so a width taken from the first row alone would be too small.
    rows.Row("ES_A").Value(value);
    rows.Finish(false);
    // ListView_GetStringWidth measures the bare text without the padding of a cell, so a column
    // exactly that wide would still cut the value. It has to be wider.
    EXPECT_GT(ListView_GetColumnWidth(list, 1), ListView_GetStringWidth(list, value.c_str()));
}

TEST_F(Summary, TheOtherTabShowsWhatTheModelHas) {
    SettingsBundle summary;
    summary.settings = CurrentModel().DocDModeDefault;
    summary.settings.bPPTRmvWhiteBkg = 1;
    ShowOtherTabSummary(list_.Window(), SummaryLabels::Load(), summary);
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    // One row is there on every model, the white background of slides. The rest are added by
    // capability, and rounding off colour values brings two rows: with all three capabilities the
    // count is 1 + 1 + 2 + 1 = 5.
    const size_t expected =
        1 + capabilities.bChkBlankRatio + 2 * capabilities.bRoundOffColorValue + capabilities.bPrintPreview;
    const auto rows = list_.Rows();
    ASSERT_EQ(rows.size(), expected);
    EXPECT_EQ(rows.front(), L"2|0|Remove the white background of slides||");
}

// A zoom of the user's own is the word of the data file, as it stands, with the percentage beside it.
TEST_F(Summary, TheZoomIsTheDataFilesWordAsItStandsWithThePercentageBesideIt) {
    // The labels hold %s and %n on purpose: they must reach the list unchanged and never be taken
    // as a format string.
    const SummaryLabels labels(
        {{"ES_Zoom", "", L"Zoom %s %n"}, {"ES_ZoomManual", "", L"%s"}, {"ES_ZoomAuto", "", L"Fit"}});
    SettingsBundle summary;
    summary.settings = CurrentModel().DocDModeDefault;
    summary.settings.bScaleAuto = 0;
    summary.settings.nScale = 150;
    const TestSheet sheet;
    ShowBasicTabSummary(sheet.Context(), list_.Window(), labels, summary);
    EXPECT_THAT(list_.Rows(), testing::Contains(L"0|0|Zoom %s %n|%s|150%"));
    // With the automatic scale, the 150 still in nScale must not show, so the third column is
    // empty.
    summary.settings.bScaleAuto = 1;
    ShowBasicTabSummary(sheet.Context(), list_.Window(), labels, summary);
    EXPECT_THAT(list_.Rows(), testing::Contains(L"0|0|Zoom %s %n|Fit|"));
}

TEST_F(Summary, APaperOfTheUsersOwnSizeShowsItsSize) {
    DocDMode settings = CurrentModel().DocDModeDefault;
    settings.nPaperSize = kPaperUser;
    settings.byUnitInUserDefPaper = 0;
    // Millimetres are kept in tenths and inches in hundredths: 2159 is 215.9 mm and 850 is 8.5
    // inches. The trailing zero goes, so 2970 shows as 297.
    settings.sizInUserDefPaperMM = {2159, 2970};
    settings.sizInUserDefPaperIN = {850, 1100};
    settings.nOutPaperSize = kOutPaperSameAsOriginal;
    const TestSheet sheet;
    const auto [paper, output] = FormatSummaryPaperSizes(sheet.Context(), settings);
    EXPECT_THAT(paper, testing::EndsWith(L" (215.9x297mm)"));
    const auto* sameAsOriginal =
        FindOptionByValue(CurrentModel().pCapabilities->pOutPaperSizeList, kOutPaperSameAsOriginal);
    // Where the model's output sizes have no entry for the original size, the output takes the
    // text of the paper itself.
    if (!sameAsOriginal) {
        EXPECT_EQ(output, paper);
    }
    settings.byUnitInUserDefPaper = 1;
    const auto inches = FormatSummaryPaperSizes(sheet.Context(), settings).first;
    // With bPaperFigureMFP the same numbers are divided by 1000 instead of 100, so 850 and 1100
    // show as 0.85 and 1.1.
    EXPECT_THAT(inches,
                testing::EndsWith(CurrentModel().pCapabilities->bPaperFigureMFP ? L" (0.85x1.1\")" : L" (8.5x11\")"));
    // A size of the model's own shows its name alone.
    settings.nPaperSize = static_cast<int16_t>(CurrentModel().pCapabilities->pPaperSizeList.front().nValue);
    EXPECT_THAT(FormatSummaryPaperSizes(sheet.Context(), settings).first, testing::Not(testing::HasSubstr(L"(")));
}

TEST_F(Summary, TheLayoutTabSplitsALongChapterTextAndShowsPostersTheirOwnRow) {
    SettingsBundle summary;
    summary.settings = CurrentModel().DocDModeDefault;
    DocDMode& settings = summary.settings;
    // The text is 260 characters long, one more than a row takes. The first row shows the 259
    // ones, and the final 9 goes to a second row with an empty label, which is why the last digit
    // differs from the rest.
    std::wstring chapters(259, L'1');
    chapters += L'9';
    std::ranges::copy(chapters, settings.szChapterPage);
    settings.bNup = 1;
    // A poster spreads one page over several sheets, so it gets a row for overlap lines, unchecked
    // here, and no row for the page order.
    settings.nNup = kNupPoster3x3;
    const TestSheet sheet;
    ShowLayoutTabSummary(sheet.Context(), list_.Window(), SummaryLabels::Load(), summary);
    const auto rows = list_.Rows();
    EXPECT_THAT(rows, testing::Contains(testing::StartsWith(L"1|1|Overlap lines")));
    EXPECT_THAT(rows, testing::Not(testing::Contains(testing::StartsWith(L"0|1|Page order"))));
    if (CurrentModel().pCapabilities->bChapter) {
        EXPECT_THAT(rows, testing::Contains(L"0|1|Chapter pages|" + chapters.substr(0, 259) + L"|"));
        EXPECT_THAT(rows, testing::Contains(L"0|1||9|"));
    }
}

// Without the four binding edges, the row stands for the model's binding positions, named by its list of them.
TEST_F(Summary, TheBindingRowGoesWithThePositionsAndNotWithTheirNames) {
    ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    if (capabilities.bBindingEdge) GTEST_SKIP() << "the sample model binds on four edges";
    const SummaryLabels labels = SummaryLabels::Load();
    // The prefix ends with the bar after the label, so what follows it is the value. The label
    // comes from the loaded labels and isn't spelt out here.
    const std::wstring row = L"0|0|" + std::wstring(labels.Of("ES_BindingEdge")) + L"|";
    SettingsBundle summary;
    summary.settings = CurrentModel().DocDModeDefault;
    const TestSheet sheet;
    ShowLayoutTabSummary(sheet.Context(), list_.Window(), labels, summary);
    EXPECT_THAT(list_.Rows(), testing::Contains(testing::StartsWith(row)));
    // Only the names are taken away. The row must stay, with both value columns empty, which is
    // what the extra bar in the last check stands for.
    capabilities.pBindingEdge_MFPList.clear();
    ShowLayoutTabSummary(sheet.Context(), list_.Window(), labels, summary);
    EXPECT_THAT(list_.Rows(), testing::Contains(row + L"|"));
}

TEST_F(Summary, TheCoverTabNamesThePerPageListsAndLeavesAnUnknownCopyOrderEmpty) {
    SettingsBundle summary;
    summary.settings = CurrentModel().DocDModeDefault;
    summary.settings.CarbonCopyTBL.bCarbonCopy = 1;
    // No copy order of the model goes by this number, so the Order row is expected with an empty
    // value instead of a wrong name.
    summary.settings.CarbonCopyTBL.nCopyOrder = 2;
    InterSheetList named;
    std::ranges::copy(std::wstring_view(L"Chapters"), named.InterSheetListName);
    // The lists are told apart by their place. This one has a name but no pages, so its row ends
    // with "No pages".
    summary.lists.interSheetLists[2] = named;
    ShowCoverTabSummary(list_.Window(), SummaryLabels::Load(), summary);
    const auto rows = list_.Rows();
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    // The rows exist only where the model has the capability, so both checks depend on it.
    if (capabilities.bPerPageSetting && !IsUiVariantKey("_PRP_COVER_TYPE1")) {
        EXPECT_THAT(rows, testing::Contains(testing::EndsWith(L"|1|Chapters|No pages|")));
    }
    if (capabilities.bCarbonCopy) {
        EXPECT_THAT(rows, testing::Contains(L"0|1|Order||"));
    }
}

// The rows of `list` that have a label.
std::vector<std::wstring> LabelledRows(const SummaryList& list) {
    std::vector<std::wstring> rows;
    for (const std::wstring& row : list.Rows()) {
        // "image|indent|control|..."
        const size_t control = row.find(L'|', row.find(L'|') + 1) + 1;
        if (row[control] != L'|') rows.push_back(row);
    }
    return rows;
}

// On the automatic tray the media come from the tray's own block only where the model keeps media for it; without
// one, the media type is the settings' own and the weight, colour and pre-punched rows are left out.
TEST_F(Summary, TheMediaRowsFollowTheBlockOfTheTray) {
    ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    ASSERT_GE(capabilities.pMediaTypeList.size(), 2u);
    capabilities.bMediaWeight = capabilities.bMediaColor = capabilities.bMediaPrePunched = true;
    // Two different media types show where the value came from: the first is set in the settings
    // themselves, the second in the block of the automatic tray.
    const NamedOption& own = capabilities.pMediaTypeList[0];
    const NamedOption& trays = capabilities.pMediaTypeList[1];
    const SummaryLabels labels({{"ES_MediaType", "", L"Type"},
                                {"ES_MediaWeight", "", L"Weight"},
                                {"ES_MediaColor", "", L"Colour"},
                                {"ES_MediaPrePunched", "", L"Punched"}});
    SettingsBundle summary;
    summary.settings = CurrentModel().DocDModeDefault;
    summary.settings.nDefaultSource = kTrayAuto;
    summary.settings.nMediaType = static_cast<int16_t>(own.nValue);
    summary.settings.PTInfoAuto.nPaperType2 = static_cast<int16_t>(trays.nValue);
    const TestSheet sheet;

    capabilities.bMediaTypeDetail = false;
    ShowBasicTabSummary(sheet.Context(), list_.Window(), labels, summary);
    EXPECT_THAT(LabelledRows(list_), ElementsAre(L"0|0|Type|" + own.szText + L"|"));

    // The same settings are shown again with the capability turned on, so the change of media type
    // and the three added rows come from it alone. The exact match also shows that the second call
    // empties the list before it fills it.
    capabilities.bMediaTypeDetail = true;
    ShowBasicTabSummary(sheet.Context(), list_.Window(), labels, summary);
    EXPECT_THAT(LabelledRows(list_),
                ElementsAre(L"0|0|Type|" + trays.szText + L"|", testing::StartsWith(L"0|0|Weight|"),
                            testing::StartsWith(L"0|0|Colour|"), testing::StartsWith(L"0|0|Punched|")));
}

// With the larger finisher, dividing the output takes the place of the folded pages, and the spine width shows in
// millimetres with its tenth.
TEST_F(Summary, TheFinisherTabShowsTheDivisionRatherThanTheFoldedPages) {
    const VariantSwitch finisher({{"_PRP_FINISHER_TYPE2", true}});
    ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    // Both dividing and folding are turned on, so that the missing row for folded pages in the
    // first check is due to the division and not to the model.
    capabilities.bDivideOutput = capabilities.bFoldPageFinish = capabilities.bPerfectBinding = true;
    const SummaryLabels labels({{"ES_DivideOutput", "", L"Divide"},
                                {"ES_DivideFinish", "", L"Sets"},
                                {"ES_FoldPageFinish", "", L"Folded pages"},
                                {"ES_PBSpinWidth", "", L"Spine"}});
    SettingsBundle summary;
    summary.settings = CurrentModel().DocDModeDefault;
    summary.settings.bPageLoop = 1;
    summary.settings.nPageLoopNum = 4;
    // The width is in tenths of a millimetre: 125 / 10 gives 12.5.
    summary.settings.nSpinWidth_mm = 125;
    ShowFinisherTabSummary(list_.Window(), labels, summary);
    EXPECT_THAT(LabelledRows(list_), ElementsAre(L"2|0|Divide||", L"0|1|Sets|4|", L"0|1|Spine|12.5|"));

    // Without the division the folded pages get their row back, with the number set here.
    capabilities.bDivideOutput = false;
    summary.settings.nFoldPageNum = 3;
    ShowFinisherTabSummary(list_.Window(), labels, summary);
    EXPECT_THAT(LabelledRows(list_), testing::Contains(L"0|0|Folded pages|3|"));
}

// The summary takes every group of the favourite, on a copy: the favourite keeps its own switches.
TEST_F(Summary, IsBuiltWithoutChangingTheFavourite) {
    const DocDMode& defaults = CurrentModel().DocDModeDefault;
    DocDMode settings = defaults;
    settings.nCopies = 5;
    SettingsFileHeader header = MakeSettingsHeader(printer_.Handle(), L"Five");
    // With every switch off, applying the favourite takes none of its groups. The summary must
    // still show 5 copies, and the plain load at the end must still give the default number.
    header.switches = {};
    const EasySetPreset preset = BuildEasySetFromSettings(header, settings, PrinterLists::ModelDefaults());
    const EasySetPreset before = preset;

    const auto summary = BuildPresetSummaryRecord(printer_.Handle(), preset, defaults, {});
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->settings.nCopies, 5);
    // The header is compared byte by byte with the copy made before the call, so a single switch
    // turned on in the favourite would show.
    EXPECT_EQ(std::memcmp(&preset.header, &before.header, sizeof before.header), 0);
    EXPECT_EQ(preset.text, before.text);
    // Loading the favourite itself again shows the difference: its switches are still off, so the
    // 5 copies aren't applied.
    const auto applied = LoadSettingsBundleFromPreset(printer_.Handle(), preset, defaults, {});
    ASSERT_TRUE(applied);
    EXPECT_EQ(applied->settings.nCopies, defaults.nCopies);
}

TEST_F(Summary, TheTabsFollowTheVariant) {
    std::vector<SummaryTab> tabs = SummaryTabs();
    EXPECT_EQ(tabs.front(), SummaryTab::Basic);
    // The count is compared with a bool, so the tab must be there exactly once when the variant
    // has it and not at all otherwise.
    EXPECT_EQ(std::ranges::count(tabs, SummaryTab::Other), IsUiVariantKey("OTHERTAB_ENABLE"));
    const HWND strip =
        CreateWindowExW(0, WC_TABCONTROLW, L"", WS_POPUP, 0, 0, 300, 30, nullptr, nullptr, nullptr, nullptr);
    InitPresetSummaryTabs(strip);
    ASSERT_EQ(TabCtrl_GetItemCount(strip), static_cast<int>(tabs.size()));
    wchar_t title[64] = {};
    TCITEMW item{.mask = TCIF_TEXT | TCIF_PARAM, .pszText = title, .cchTextMax = 64};
    TabCtrl_GetItem(strip, 1, &item);
    EXPECT_EQ(std::wstring(title), L"Layout");
    // The tab carries its SummaryTab value in lParam. Since the variant decides which tabs exist,
    // a tab's position alone doesn't tell which one it is.
    EXPECT_EQ(item.lParam, static_cast<LPARAM>(SummaryTab::Layout));
    DestroyWindow(strip);
}

TEST_F(Summary, TheWatermarksTabGoesWithItsPage) {
    for (const bool disabled : {false, true}) {
        // The key disables the page, so the tab is expected once when it is false and not at all
        // when it is true.
        const VariantSwitch stamps({{"_PRP_SYNCMP_DISABLE", disabled}});
        EXPECT_EQ(std::ranges::count(SummaryTabs(), SummaryTab::WatermarksForms), disabled ? 0 : 1);
    }
}

WatermarkOrderRecord OrderEntry(std::wstring_view name, bool shared = false) {
    // The record starts out zeroed, so a name shorter than the field stays terminated after the
    // copy.
    WatermarkOrderRecord entry{};
    std::ranges::copy(name, entry.szName);
    entry.bPublic = shared;
    return entry;
}

// The rows after the one that starts with `label`, as many as asked; fewer at the end of the list.
std::vector<std::wstring> RowsAfter(const std::vector<std::wstring>& rows, std::wstring_view label, size_t count) {
    // The label may stand anywhere in a row, and the first row that has it counts. Callers put
    // bars and the indent into it, as in "|1|Graphics|", so that it can't match part of a longer
    // label. The row found isn't among those returned, and without a match the result is empty.
    const auto found = std::ranges::find_if(rows, [&](const std::wstring& row) { return row.find(label) != row.npos; });
    if (found == rows.end()) return {};
    const auto end = std::min(rows.end(), found + 1 + static_cast<std::ptrdiff_t>(count));
    return {found + 1, end};
}

// A watermark that is not on names the entry of the favourite's order at its position, and shows nothing more.
TEST_F(Summary, AWatermarkThatIsOffNamesItsPlaceInTheOrder) {
    // The position is 2, counted from 0. With three entries it names Three; with two it is past
    // the end, and the row shows no name.
    const std::tuple<size_t, std::wstring_view> cases[] = {{3, L"1|0|Watermark|Three|"}, {2, L"1|0|Watermark||"}};
    for (const auto& [count, shown] : cases) {
        SettingsBundle summary;
        summary.settings = CurrentModel().DocDModeDefault;
        summary.settings.bWmk = 0;
        summary.settings.wWmkListPos = 2;
        const WatermarkOrderRecord order[] = {OrderEntry(L"One"), OrderEntry(L"Two", true), OrderEntry(L"Three")};
        // Only the first entries, as many as the case asks, go into the order. Two is among them
        // in both cases, so the check of its mark holds for both.
        summary.lists.watermarkOrder.emplace(order, order + count);
        ShowWatermarkFormsTabSummary(list_.Window(), SummaryLabels::Load(), summary);
        const auto rows = list_.Rows();
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front(), shown);
        EXPECT_THAT(rows, testing::Not(testing::Contains(testing::StartsWith(L"0|1|Font|"))));
        // The order is listed at the end, the shared entry with its mark.
        EXPECT_THAT(rows, testing::Contains(L"0|1|Two||Shared"));
    }
}

// The date and time of a stamp show whole up to 63 characters, without the brackets of their options.
TEST_F(Summary, TheDateAndTimeOfAStampShowUpTo63Characters) {
    model_->options["DateFormatOptions"] = {{.nValue = 0, .szText = L"[" + std::wstring(40, L'D') + L"]"}};
    model_->options["TimeFormatOptions"] = {{.nValue = 0, .szText = L"[" + std::wstring(30, L'T') + L"]"}};
    const VariantSwitch stamps({{"_PRP_SYNCMP_TYPE1", true}});
    model_->pCapabilities->bDateTimePage = true;
    model_->pCapabilities->nDateTimePage_DlgType = 1;
    SettingsBundle summary;
    summary.settings = CurrentModel().DocDModeDefault;
    summary.settings.DPE_DateTime = {.wDateFormat = 0, .bTimeFormat = 1, .wTimeFormat = 0};
    ShowWatermarkFormsTabSummary(list_.Window(), SummaryLabels::Load(), summary);
    // The two parts and the space between them make 40 + 1 + 30 = 71 characters. Cut to 63, they
    // leave the 40 of the date, the space and 22 of the time.
    const std::wstring expected = (std::wstring(40, L'D') + L" " + std::wstring(30, L'T')).substr(0, 63);
    EXPECT_THAT(list_.Rows(), testing::Contains(testing::EndsWith(L"|" + expected + L"|")));
}

TEST_F(Summary, AWatermarkOnAMonoModelShowsItsDensity) {
    const VariantSwitch mono({{"_PRP_QUALTY_MFP_M", true}, {"_PRP_QUALTY_MFP_C", false}});
    SettingsBundle summary;
    summary.settings = CurrentModel().DocDModeDefault;
    summary.settings.bWmk = 1;
    // The density is the grey value turned round: 255 - 64 = 191. The Color row doesn't show on
    // such a model.
    summary.settings.WmkInfo.crColor = 64;
    ShowWatermarkFormsTabSummary(list_.Window(), SummaryLabels::Load(), summary);
    const auto rows = list_.Rows();
    EXPECT_THAT(rows, testing::Contains(L"0|1|Density|191|"));
    EXPECT_THAT(rows, testing::Not(testing::Contains(testing::StartsWith(L"0|1|Color|"))));
}

// A device slot that has told its name shows it behind an asterisk; one without a name hands over to the next.
TEST_F(Summary, TheDriversCopyProtectionRowsFollowOneAnotherWithTheDevicesPatterns) {
    CurrentModel().pCapabilities->nCopyProtect = kCopyProtectByDriver;
    OptionTable& patterns = CurrentModel().options["CPEPatternOptions"];
    ASSERT_GE(patterns.size(), 4u);
    // Both entries become device slots that have reported, but the first has an empty name. The
    // settings choose that one, so the row has to show the next slot's name, as "*Dots".
    for (const int index : {2, 3}) {
        patterns[index].bDeviceSlot = patterns[index].bReported = true;
        patterns[index].szText = index == 2 ? L"" : L"Dots";
    }
    SettingsBundle summary;
    summary.settings = CurrentModel().DocDModeDefault;
    summary.settings.bCopyProtect = 1;
    summary.settings.nBackPattern = static_cast<uint8_t>(patterns[2].nValue);
    std::ranges::copy(std::wstring_view(L"Arial"), summary.settings.szCPFontName);
    ShowWatermarkFormsTabSummary(list_.Window(), SummaryLabels::Load(), summary);
    // The indent in front of the label makes sure that the row found is the one at the top level.
    // The seven rows after it must come in the order of the labels below, with none in between.
    const auto rows = RowsAfter(list_.Rows(), L"|0|Copy protection|", 7);
    ASSERT_EQ(rows.size(), 7u);
    const std::wstring_view labels[] = {L"|Effect|", L"|Placement|",  L"|Pattern|*Dots|", L"|Color|",
                                        L"|Stamp|",  L"|Font|Arial|", L"|Text size|"};
    for (size_t row = 0; row < rows.size(); ++row)
        EXPECT_THAT(rows[row], testing::HasSubstr(std::wstring(labels[row]))) << row;
}

// The device's stamps and its copy security give the word for the start of the distribution number, and the number
// beside it, alone or with eight digits.
TEST_F(Summary, TheDistributionNumberStandsBesideTheWordForItsStart) {
    const VariantSwitch stamps({{"_PRP_SYNCMP_TYPE1", true}});
    ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    capabilities.nCopyProtect_DlgType = 1;
    SettingsBundle summary;
    summary.settings = CurrentModel().DocDModeDefault;
    summary.settings.bDistributionNumber = 1;
    summary.settings.dwStartNumber = 42;
    // Each case gives nCopyProtect, bDigit and the number expected. With bDigit at 0 the 42 is
    // filled up to eight digits; at 1 it stands alone. The three kinds of copy protection must all
    // give the same row.
    const std::tuple<int, uint8_t, std::wstring_view> cases[] = {
        {1, 0, L"00000042"}, {1, 1, L"42"}, {2, 0, L"00000042"}, {3, 1, L"42"}};
    for (const auto& [copyProtect, plain, number] : cases) {
        capabilities.nCopyProtect = copyProtect;
        summary.settings.bDigit = plain;
        ShowWatermarkFormsTabSummary(list_.Window(), SummaryLabels::Load(), summary);
        EXPECT_THAT(list_.Rows(), testing::Contains(L"2|3|Distribution number|Start number:|" + std::wstring(number)))
            << copyProtect << " " << int{plain};
    }
}

TEST_F(Summary, TheWatermarksAndFormsTabEndsWithItsListsUnderDashes) {
    SettingsBundle summary;
    summary.settings = CurrentModel().DocDModeDefault;
    ShowWatermarkFormsTabSummary(list_.Window(), SummaryLabels::Load(), summary);
    const auto rows = list_.Rows();
    ASSERT_GE(rows.size(), 4u);
    const std::wstring dashes(60, L'-');
    // Counted from the end, the rows are dashes, the heading of the watermarks, dashes and the
    // heading of the forms. The favourite has neither list, so nothing stands below either
    // heading.
    EXPECT_THAT(rows[rows.size() - 4], testing::StartsWith(L"0|0|" + dashes + L"|"));
    EXPECT_EQ(rows[rows.size() - 3], L"0|0|Watermarks||");
    EXPECT_THAT(rows[rows.size() - 2], testing::StartsWith(L"0|0|" + dashes + L"|"));
    EXPECT_EQ(rows.back(), L"0|0|Overlay forms||");
}

// Forms of files are named by their files; on a model of printer forms, or of a kind of overlay that the summary does
// not know, by the entry's names.
TEST_F(Summary, TheFormListNamesFilesOnlyWhereTheModelKeepsFiles) {
    SettingsBundle summary;
    summary.settings = CurrentModel().DocDModeDefault;
    OverlayFormRecord form;
    std::wcscpy(form.szPath, L"C:\\forms\\letter.qfo");
    std::strcpy(form.entry.szFname, "LETTER");
    std::strcpy(form.entry.szFormName, "Head");
    summary.lists.forms = std::vector{form};
    // The first two kinds show the file name cut from the path, the printer's kind the two names
    // of the entry in two columns. 7 stands for a kind unknown to the summary and must be treated
    // like the printer's.
    for (const auto& [overlay, expected] : {std::pair{kSoftOverlay, L"letter.qfo"},
                                            {kSoftAndPrinter2Overlay, L"letter.qfo"},
                                            {kPrinterOverlay, L"LETTER|Head"},
                                            {7, L"LETTER|Head"}}) {
        SCOPED_TRACE(overlay);
        CurrentModel().pCapabilities->nOverlay_DlgType = overlay;
        ShowWatermarkFormsTabSummary(list_.Window(), SummaryLabels::Load(), summary);
        EXPECT_THAT(list_.Rows().back(), testing::StartsWith(std::wstring(L"0|1|") + expected)) << list_.Rows().back();
    }
}

// The overlay row gives the chosen form's own name whole; the form list below has room for 63 of its characters.
TEST_F(Summary, TheOverlayRowNamesTheChosenFormWholeAndTheListCutsItsName) {
    const TemporaryFolder folder;
    // The name fills its field to the last character, which leaves no room for a terminator.
    // Reading it must stop at the end of the field.
    const std::string name(std::size(FormFileHeader{}.ansiName), 'N');
    FormFileHeader header = NewFormFileHeader();
    std::ranges::copy(name, header.ansiName);
    const std::wstring path = folder / L"letter.qfo";
    // The file consists of the header alone. The name can only come from there, since the entry in
    // the form record is all zeros.
    WriteFileText(path, std::string_view(reinterpret_cast<const char*>(&header), sizeof header));
    OverlayFormRecord form{};
    CopyText(form.szPath, path);
    SettingsBundle summary;
    summary.settings = CurrentModel().DocDModeDefault;
    summary.settings.bOverlay = 1;
    summary.settings.nFormListPos = 0;
    summary.lists.forms = std::vector{form};
    CurrentModel().pCapabilities->bOverlay = true;
    CurrentModel().pCapabilities->nOverlay_DlgType = kSoftOverlay;
    ShowWatermarkFormsTabSummary(list_.Window(), SummaryLabels::Load(), summary);
    const auto rows = list_.Rows();
    const std::wstring whole(name.begin(), name.end());
    // Position 0 chooses the first form. Its row gives the file name and, in brackets, the name
    // without any cut.
    EXPECT_THAT(rows, testing::Contains(testing::EndsWith(L"|letter.qfo (" + whole + L")|")));
    EXPECT_EQ(rows.back(), L"0|1|letter.qfo|" + whole.substr(0, 63) + L"|");
}

class QualitySummary : public Summary {
protected:
    std::vector<std::wstring> Show(const PageContext* context) {
        ShowQualityTabSummary(context, list_.Window(), SummaryLabels::Load(), summary_);
        return list_.Rows();
    }

    // Both references give short names to shared data. This one points into the attached model,
    // which the base class has already set up, so a change through it is what the Show function
    // sees.
    ModelCapabilities& capabilities_ = *CurrentModel().pCapabilities;
    SettingsBundle summary_{.settings = CurrentModel().DocDModeDefault};
    // Declared after summary_, since it refers to a part of it. A change made here is in the
    // bundle that Show passes on.
    DocDMode& settings_ = summary_.settings;
};

// On a page of our own, all objects show their signed matching values, and the third type trades smoothing for the
// second screen, without saturation or balance.
TEST_F(QualitySummary, AllObjectsShowSignedValuesAndTheThirdTypeTakesTheSecondScreen) {
    const VariantSwitch colour(
        {{"_PRP_QUALTY_MFP_C", true}, {"_PRP_QUALTY_MFP_M", false}, {"_PRP_QUALTY_PRN_M", false}});
    capabilities_.bColorAdjust = true;
    capabilities_.bColorAdjustMono = false;
    settings_.ColorAdjustMFP.nMatchSettings = 0;
    // The byte 0xFE is -2 as a signed value. Read as unsigned it would show as 254.
    settings_.ColorAdjustMFP.MatchAll.nBrightness = static_cast<int8_t>(0xFE);
    TestSheet sheet;
    sheet.block.marker = 0;
    const std::tuple<int, bool> cases[] = {{1, true}, {3, false}};
    for (const auto& [type, full] : cases) {
        capabilities_.nColorAdjustType = type;
        const auto rows = Show(sheet.Context());
        EXPECT_THAT(rows, testing::Contains(L"0|2|Brightness|-2|")) << type;
        // The counts are compared with a bool: type 1 must have the row exactly once, type 3 not
        // at all.
        EXPECT_EQ(std::ranges::count(rows, L"0|1|Color balance||"), full) << type;
        EXPECT_EQ(
            std::ranges::count_if(rows, [](const std::wstring& row) { return row.starts_with(L"0|2|Saturation|"); }),
            full);
        EXPECT_EQ(
            std::ranges::count_if(rows, [](const std::wstring& row) { return row.starts_with(L"0|2|Smoothing|"); }),
            full);
        // Type 3 has two Screen rows where type 1 has one Screen and one Smoothing row.
        EXPECT_EQ(std::ranges::count_if(rows, [](const std::wstring& row) { return row.starts_with(L"0|2|Screen|"); }),
                  full ? 1 : 2);
    }
}

// A custom colour setting: a code past the model's profiles names the favourite's own, and the fourth layout labels
// the graphics edge as the text's.
TEST_F(QualitySummary, CustomColoursNameTheFavouritesProfilesAndTheGraphicsEdge) {
    const VariantSwitch colour({{"_PRP_QUALTY_MFP_M", false}, {"_PRP_QUALTY_PRN_M", false}});
    capabilities_.nColorSettingDlgType = 4;
    settings_.nColorMatch = kColorMatchCustom;
    // This code is past the model's own profiles, so the text is made from the names set in
    // ImageRGBSc below: download name, profile name in brackets, then the location.
    settings_.nImageRGBColor = 258;
    std::ranges::copy(std::wstring_view(L"office.icc"), settings_.ImageRGBSc.szDownloadName);
    std::ranges::copy(std::wstring_view(L"Office"), settings_.ImageRGBSc.szProfileName);
    settings_.ImageRGBSc.dwSrcType =
        capabilities_.pProf_LocationList.empty() ? 0 : capabilities_.pProf_LocationList.front().nValue;
    // Without any locations the text ends with the space after the bracket, and the expected row
    // is put together in the same way.
    const std::wstring location =
        capabilities_.pProf_LocationList.empty() ? L"" : capabilities_.pProf_LocationList.front().szText;
    // The two edge settings are given opposite values because their rows have the same label.
    // Image 2 below Graphics and image 1 in the other row show that each takes its own setting.
    settings_.bGraphEdgeEnhance = 1;
    settings_.bCharEdgeEnhance = 0;
    const TestSheet sheet;
    const auto rows = Show(sheet.Context());
    EXPECT_THAT(rows, testing::Contains(L"0|2|RGB source|office.icc (Office) " + location + L"|"));
    // Counted from the Graphics heading, the edge row is the sixth.
    EXPECT_EQ(RowsAfter(rows, L"|1|Graphics|", 6).back(), L"2|2|Edge enhancement||");
    EXPECT_THAT(rows, testing::Contains(L"1|2|Edge enhancement||"));
}

TEST_F(QualitySummary, AMonoModelShowsSmoothingWithoutAValueWhenItHasNoChoices) {
    const VariantSwitch mono({{"_PRP_QUALTY_MFP_M", true}, {"_PRP_QUALTY_MFP_C", false}});
    capabilities_.bSmoothing = true;
    // The row still shows whether smoothing is on, but without choices there is no value to put
    // beside it.
    capabilities_.bSmoothing_op = false;
    capabilities_.bDnst_TonerSave = true;
    settings_.bSmoothing = 1;
    settings_.bTonerSave = 0;
    const TestSheet sheet;
    const auto rows = Show(sheet.Context());
    ASSERT_GE(rows.size(), 2u);
    // Smoothing is on and toner saving off, so the images are 2 and 1. The two rows also have to
    // open the list, in this order.
    EXPECT_EQ(rows[0], L"2|0|Smoothing||");
    EXPECT_EQ(rows[1], L"1|0|Save toner||");
    EXPECT_THAT(rows, testing::Not(testing::Contains(testing::StartsWith(L"0|0|Color setting|"))));
}

// What the model lacks leaves nothing behind: a black overprint that it lacks puts no value on the row before, a
// single resolution gives no row, and the seventh layout shows its custom colour rows whatever the colour setting.
TEST_F(QualitySummary, RowsThatTheModelLacksLeaveNothingBehind) {
    const VariantSwitch colour({{"_PRP_QUALTY_MFP_C", true},
                                {"_PRP_QUALTY_MFP_M", false},
                                {"_PRP_QUALTY_PRN_C", false},
                                {"_PRP_QUALTY_PRN_M", false}});
    const SummaryLabels labels({{"ES_AutoTrapping", "", L"Trapping"},
                                {"ES_BlackOverPrint", "", L"Overprint"},
                                {"ES_Resolution", "", L"Resolution"},
                                {"ES_Image", "", L"Image"}});
    capabilities_.bAutoTrapping = true;
    capabilities_.bBlackOverPrint = false;
    // The overprint has choices although the model lacks the overprint itself. A value goes to the
    // row added last, so one written without its row would land on Trapping, and the check of the
    // last row would fail.
    capabilities_.bBlackOverPrint_op = true;
    // These capabilities are off so that no labelled row can follow Trapping, which has to be the
    // last.
    capabilities_.bPattern = capabilities_.bGlossyMode = capabilities_.bTonerSave = false;
    capabilities_.bPoint4Character = capabilities_.bDiminBarcode = false;
    capabilities_.bColorSetting_MngProf = false;
    capabilities_.nColorSettingDlgType = 7;
    // The automatic setting is chosen on purpose: the Image row has to show all the same.
    settings_.nColorMatch = kColorMatchAuto;
    settings_.bAutoTrapping = 1;
    const TestSheet sheet;
    // The larger number comes first because resize cuts the model's own list: once it is down to
    // one entry, the check for two would fail.
    for (const size_t resolutions : {2u, 1u}) {
        ASSERT_GE(capabilities_.pResolutionList.size(), resolutions);
        capabilities_.pResolutionList.resize(resolutions);
        ShowQualityTabSummary(sheet.Context(), list_.Window(), labels, summary_);
        const auto rows = LabelledRows(list_);
        EXPECT_THAT(rows, testing::Contains(L"0|1|Image||"));
        EXPECT_EQ(rows.back(), L"2|0|Trapping||");
        // With two resolutions there is one row, and with a single one none, since there is
        // nothing to choose.
        EXPECT_EQ(
            std::ranges::count_if(rows, [](const std::wstring& row) { return row.starts_with(L"0|0|Resolution|"); }),
            resolutions > 1)
            << resolutions;
    }
}

}  // namespace
}  // namespace orbelis::test
