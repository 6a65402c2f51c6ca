#include "dproc/mfp/uni/popups/easy_set_summary.h"

#include <commctrl.h>

#include "common/model/ui_variants.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/rows/list_view.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

using namespace ui;
using testing::ElementsAre;

// A report list view of the summary's three columns, as the editor has one.
class SummaryList {
public:
    SummaryList()
        : window_(CreateWindowExW(0, WC_LISTVIEWW, L"", WS_POPUP | LVS_REPORT, 0, 0, 400, 200, nullptr, nullptr,
                                  nullptr, nullptr)) {
        InitPresetSummaryColumns(window_);
    }
    ~SummaryList() { DestroyWindow(window_); }
    SummaryList(const SummaryList&) = delete;
    SummaryList& operator=(const SummaryList&) = delete;

    HWND Window() const { return window_; }

    // Each row as "image|indent|control|value 1|value 2".
    std::vector<std::wstring> Rows() const {
        std::vector<std::wstring> rows;
        for (int row = 0; row < ListView_GetItemCount(window_); ++row) {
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
    const SummaryLabels labels({{"ES_Zoom", "", L"Zoom"}, {"es_staple", "", L"Staple"}, {"ES_ZOOM", "", L"Later"}});
    EXPECT_EQ(labels.Of("es_zoom"), L"Zoom");
    EXPECT_EQ(labels.Of("ES_Staple"), L"Staple");
    EXPECT_EQ(labels.Of("ES_Punch"), L"");
    EXPECT_EQ(SummaryLabels().Of("ES_Zoom"), L"");
}

TEST(SummaryTabTitles, LoseTheirMnemonicsOnly) {
    const std::pair<std::wstring_view, std::wstring_view> cases[] = {
        {L"&Basic", L"Basic"}, {L"Paper && Trays", L"Paper & Trays"}, {L"Cover&", L"Cover&"}, {L"", L""}};
    for (const auto& [title, shown] : cases) EXPECT_EQ(WithoutMnemonics(title), shown) << std::wstring(title);
}

TEST(SummaryFractions, DropTrailingZerosAndABarePoint) {
    const std::tuple<int, int, std::wstring_view> cases[] = {
        {2159, 10, L"215.9"},   {2100, 10, L"210"},  {850, 100, L"8.5"}, {1100, 100, L"11"},
        {8505, 1000, L"8.505"}, {50, 1000, L"0.05"}, {7, 1, L"7"},       {-5, 10, L"-0.5"}};
    for (const auto& [value, divisor, text] : cases) EXPECT_EQ(FormatFraction(value, divisor), text) << value;
}

class Summary : public testing::Test {
protected:
    AttachedModel model_{kDriverModel, kUiLibrary};
    TestPrinter printer_;
    SummaryList list_;
};

TEST_F(Summary, RowsTakeTheirLabelsChecksIndentsAndValues) {
    const SummaryLabels labels({{"ES_A", "", L"Alpha"}, {"ES_B", "", L"Beta"}});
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
    SummaryRows(list_.Window(), labels).Row("ES_A").Value(L"on").Separator().Row("ES_A").Finish(true);
    const std::wstring dashes(60, L'-');
    EXPECT_THAT(list_.Rows(), ElementsAre(L"0|0|Alpha|on|", L"0|0|" + dashes + L"|" + dashes + L"|", L"0|0|Alpha||"));
}

TEST_F(Summary, TheOtherTabShowsWhatTheModelHas) {
    SettingsBundle summary;
    summary.settings = CurrentModel().DocDModeDefault;
    summary.settings.bPPTRmvWhiteBkg = 1;
    ShowOtherTabSummary(list_.Window(), SummaryLabels::Load(), summary);
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    const size_t expected =
        1 + capabilities.bChkBlankRatio + 2 * capabilities.bRoundOffColorValue + capabilities.bPrintPreview;
    const auto rows = list_.Rows();
    ASSERT_EQ(rows.size(), expected);
    EXPECT_EQ(rows.front(), L"2|0|Remove the white background of slides||");
}

TEST_F(Summary, AFormatInADataFileTextIsShownAsItStands) {
    const SummaryLabels labels({{"ES_Zoom", "", L"Zoom %s %n"}, {"ES_ZoomManual", "", L"%s"}});
    SettingsBundle summary;
    summary.settings = CurrentModel().DocDModeDefault;
    summary.settings.bScaleAuto = 0;
    ShowBasicTabSummary(TestSheet().Context(), list_.Window(), labels, summary);
    const auto rows = list_.Rows();
    EXPECT_THAT(rows, testing::Contains(L"0|0|Zoom %s %n|%s|"));
}

TEST_F(Summary, APaperOfTheUsersOwnSizeShowsItsSize) {
    DocDMode settings = CurrentModel().DocDModeDefault;
    settings.nPaperSize = kPaperUser;
    settings.byUnitInUserDefPaper = 0;
    settings.sizInUserDefPaperMM = {2159, 2970};
    settings.sizInUserDefPaperIN = {850, 1100};
    settings.nOutPaperSize = kOutPaperSameAsOriginal;
    const TestSheet sheet;
    const auto [paper, output] = FormatSummaryPaperSizes(sheet.Context(), settings);
    EXPECT_THAT(paper, testing::EndsWith(L" (215.9x297mm)"));
    const auto* sameAsOriginal =
        FindOptionByValue(CurrentModel().pCapabilities->pOutPaperSizeList, kOutPaperSameAsOriginal);
    if (!sameAsOriginal) {
        EXPECT_EQ(output, paper);
    }
    settings.byUnitInUserDefPaper = 1;
    const auto inches = FormatSummaryPaperSizes(sheet.Context(), settings).first;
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
    std::wstring chapters(259, L'1');
    chapters += L'9';
    std::ranges::copy(chapters, settings.szChapterPage);
    settings.bNup = 1;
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

TEST_F(Summary, TheCoverTabNamesThePerPageListsAndLeavesAnUnknownCopyOrderEmpty) {
    SettingsBundle summary;
    summary.settings = CurrentModel().DocDModeDefault;
    summary.settings.CarbonCopyTBL.bCarbonCopy = 1;
    summary.settings.CarbonCopyTBL.nCopyOrder = 2;
    InterSheetList named;
    std::ranges::copy(std::wstring_view(L"Chapters"), named.InterSheetListName);
    summary.lists.interSheetLists[2] = named;
    ShowCoverTabSummary(list_.Window(), SummaryLabels::Load(), summary);
    const auto rows = list_.Rows();
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    if (capabilities.bPerPageSetting && !IsUiVariantKey("_PRP_COVER_TYPE1")) {
        EXPECT_THAT(rows, testing::Contains(testing::EndsWith(L"|1|Chapters|No pages|")));
    }
    if (capabilities.bCarbonCopy) {
        EXPECT_THAT(rows, testing::Contains(L"0|1|Order||"));
    }
}

// The summary takes every group of the favourite, on a copy: the favourite keeps its own switches.
TEST_F(Summary, IsBuiltWithoutChangingTheFavourite) {
    const DocDMode& defaults = CurrentModel().DocDModeDefault;
    DocDMode settings = defaults;
    settings.nCopies = 5;
    SettingsFileHeader header = MakeSettingsHeader(printer_.Handle(), L"Five");
    header.switches = {};
    const EasySetPreset preset = BuildEasySetFromSettings(header, settings, PrinterLists::ModelDefaults());
    const EasySetPreset before = preset;

    const auto summary = BuildPresetSummaryRecord(printer_.Handle(), preset, defaults, {});
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->settings.nCopies, 5);
    EXPECT_EQ(std::memcmp(&preset.header, &before.header, sizeof before.header), 0);
    EXPECT_EQ(preset.text, before.text);
    const auto applied = LoadSettingsBundleFromPreset(printer_.Handle(), preset, defaults, {});
    ASSERT_TRUE(applied);
    EXPECT_EQ(applied->settings.nCopies, defaults.nCopies);
}

TEST_F(Summary, TheTabsFollowTheVariant) {
    std::vector<SummaryTab> tabs = SummaryTabs();
    EXPECT_EQ(tabs.front(), SummaryTab::Basic);
    EXPECT_EQ(std::ranges::count(tabs, SummaryTab::Other), IsUiVariantKey("OTHERTAB_ENABLE"));
    const HWND strip =
        CreateWindowExW(0, WC_TABCONTROLW, L"", WS_POPUP, 0, 0, 300, 30, nullptr, nullptr, nullptr, nullptr);
    InitPresetSummaryTabs(strip);
    ASSERT_EQ(TabCtrl_GetItemCount(strip), static_cast<int>(tabs.size()));
    wchar_t title[64] = {};
    TCITEMW item{.mask = TCIF_TEXT | TCIF_PARAM, .pszText = title, .cchTextMax = 64};
    TabCtrl_GetItem(strip, 1, &item);
    EXPECT_EQ(std::wstring(title), L"Layout");
    EXPECT_EQ(item.lParam, static_cast<LPARAM>(SummaryTab::Layout));
    DestroyWindow(strip);
}

}  // namespace
}  // namespace orbelis::test
