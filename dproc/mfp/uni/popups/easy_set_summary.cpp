#include "dproc/mfp/uni/popups/easy_set_summary.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "common/datafile/data_file.h"
#include "common/model/model_context.h"
#include "common/model/model_registry.h"
#include "common/model/ui_variants.h"
#include "dproc/mfp/uni/frame/bitmaps.h"

namespace orbelis::ui {
namespace {

constexpr size_t kMaxLabelLength = 259;
constexpr int kControlWidth = 150;
constexpr int kValueWidth = 100;
constexpr LPARAM kSeparatorRow = 1;
constexpr int kColumnCount = 3;
constexpr std::wstring_view kDashes = L"------------------------------------------------------------";

struct TabEntry {
    SummaryTab tab;
    std::string_view section;
    std::string_view key;
};

constexpr TabEntry kTabs[] = {
    {SummaryTab::Basic, "Property_1", "Prop_Basic"},
    {SummaryTab::Layout, "Property_2", "Prop_Layout"},
    {SummaryTab::Finisher, "Property_12", "Prop_Finisher"},
    {SummaryTab::Cover, "Property_3", "Prop_CoverPage"},
    {SummaryTab::WatermarksForms, "Property_4", "Prop_WatermarksForms"},
    {SummaryTab::Quality, "Property_6", "Prop_Quality"},
    {SummaryTab::Other, "Property_Other", "Prop_Other"},
};

bool IsTabShown(SummaryTab tab) {
    switch (tab) {
        case SummaryTab::Finisher: return IsUiVariantKey("_PRP_FINISHER_TYPE2");
        case SummaryTab::WatermarksForms: return !IsUiVariantKey("_PRP_SYNCMP_DISABLE");
        case SummaryTab::Other: return IsUiVariantKey("OTHERTAB_ENABLE");
        default: return true;
    }
}

std::wstring ItemText(HWND list, int item, int column) {
    wchar_t text[kMaxLabelLength + 1] = {};
    ListView_GetItemText(list, item, column, text, static_cast<int>(std::size(text)));
    return text;
}

// The list begins empty, and the columns fit what it shows at the end.
class Redrawing {
public:
    explicit Redrawing(HWND list) : list_(list) {
        SetWindowRedraw(list_, FALSE);
        ListView_DeleteAllItems(list_);
    }
    ~Redrawing() {
        SetWindowRedraw(list_, TRUE);
        InvalidateRect(list_, nullptr, TRUE);
    }
    Redrawing(const Redrawing&) = delete;
    Redrawing& operator=(const Redrawing&) = delete;

private:
    HWND list_;
};

}  // namespace

SummaryLabels SummaryLabels::Load() {
    const auto file = OpenDataFile(DriverFilePath(kDeviceDataFileName), CurrentModel().wszModelName);
    if (!file) return SummaryLabels();
    std::vector<SectionText> rows = ReadTextChain(*file, "Easy_ShowSetting");
    for (SectionText& row : rows) {
        if (row.key.size() > kMaxLabelLength) row.key.resize(kMaxLabelLength);
        if (row.text.size() > kMaxLabelLength) row.text.resize(kMaxLabelLength);
    }
    return SummaryLabels(std::move(rows));
}

std::wstring_view SummaryLabels::Of(std::string_view key) const {
    const auto found = std::ranges::find_if(rows_, [&](const SectionText& row) { return EqualsNoCase(row.key, key); });
    return found == rows_.end() ? std::wstring_view() : std::wstring_view(found->text);
}

std::optional<SettingsBundle> BuildPresetSummaryRecord(HANDLE printer, const EasySetPreset& preset,
                                                       const DocDMode& settings, const FixSettingRecord& fixed) {
    EasySetPreset everything = preset;
    everything.header.switches = kAllSections;
    return LoadSettingsBundleFromPreset(printer, everything, settings, fixed);
}

std::wstring WithoutMnemonics(std::wstring_view text) {
    std::wstring plain;
    for (size_t index = 0; index < text.size(); ++index) {
        if (text[index] == L'&' && index + 1 < text.size()) ++index;
        plain.push_back(text[index]);
    }
    return plain;
}

std::vector<SummaryTab> SummaryTabs() {
    std::vector<SummaryTab> tabs;
    for (const TabEntry& entry : kTabs) {
        if (IsTabShown(entry.tab)) tabs.push_back(entry.tab);
    }
    return tabs;
}

void InitPresetSummaryTabs(HWND tabs) {
    ModelTexts& texts = CurrentModel().texts;
    for (const SummaryTab tab : SummaryTabs()) {
        const TabEntry& entry = *std::ranges::find(kTabs, tab, &TabEntry::tab);
        std::wstring title = WithoutMnemonics(texts.dialogs[entry.section][entry.key]);
        TCITEMW item{.mask = TCIF_TEXT | TCIF_PARAM, .pszText = title.data(), .lParam = static_cast<LPARAM>(tab)};
        TabCtrl_InsertItem(tabs, TabCtrl_GetItemCount(tabs), &item);
    }
}

void InitPresetSummaryColumns(HWND list) {
    ModelTexts& texts = CurrentModel().texts;
    RECT client{};
    GetClientRect(list, &client);
    const std::string_view keys[kColumnCount] = {"EditEasy_Control", "EditEasy_Value1", "EditEasy_Value2"};
    const int widths[kColumnCount] = {kControlWidth, kValueWidth,
                                      std::max<int>(client.right - kControlWidth - kValueWidth, 0)};
    for (int column = 0; column < kColumnCount; ++column) {
        std::wstring title = texts.dialogs["Dlg_EditEasySet"][keys[column]];
        LVCOLUMNW entry{.mask = LVCF_WIDTH | LVCF_TEXT | LVCF_FMT,
                        .fmt = LVCFMT_LEFT,
                        .cx = widths[column],
                        .pszText = title.data()};
        ListView_InsertColumn(list, column, &entry);
    }
    // The list view owns the pictures and destroys them with itself.
    ListView_SetImageList(list, CreateTriStateImageList().Detach(), LVSIL_SMALL);
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
}

SummaryRows& SummaryRows::Row(std::string_view key, int indent, std::optional<bool> checked) {
    std::wstring label = key.empty() ? std::wstring() : std::wstring(labels_.Of(key));
    LVITEMW item{.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_INDENT,
                 .iItem = count_,
                 .pszText = label.data(),
                 .iImage = checked ? 1 + *checked : 0,
                 .lParam = 0,
                 .iIndent = indent};
    ListView_InsertItem(list_, &item);
    ++count_;
    return *this;
}

SummaryRows& SummaryRows::Value(std::wstring_view text, int column) {
    std::wstring value(text);
    ListView_SetItemText(list_, count_ - 1, column, value.data());
    return *this;
}

SummaryRows& SummaryRows::Separator() {
    std::wstring empty;
    LVITEMW item{.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_INDENT,
                 .iItem = count_,
                 .pszText = empty.data(),
                 .lParam = kSeparatorRow};
    ListView_InsertItem(list_, &item);
    ++count_;
    return *this;
}

void SummaryRows::Finish(bool dashes) {
    for (int column = 0; column < kColumnCount; ++column)
        ListView_SetColumnWidth(list_, column, LVSCW_AUTOSIZE_USEHEADER);
    if (!dashes) return;
    std::vector<int> separators;
    for (int row = 0; row < count_; ++row) {
        LVITEMW item{.mask = LVIF_PARAM, .iItem = row};
        if (ListView_GetItem(list_, &item) && item.lParam == kSeparatorRow) separators.push_back(row);
    }
    for (int column = 0; column < kColumnCount && !separators.empty(); ++column) {
        bool hasText = false;
        for (int row = 0; row < count_ && !hasText; ++row) hasText = !ItemText(list_, row, column).empty();
        if (!hasText) continue;
        std::wstring line(kDashes);
        for (const int row : separators) ListView_SetItemText(list_, row, column, line.data());
    }
}

std::wstring OptionText(OptionList options, int value) {
    const OptionRecord* option = FindOptionByValue(options, value);
    return option ? option->szText : std::wstring();
}

void ShowOtherTabSummary(HWND list, const SummaryLabels& labels, const SettingsBundle& summary) {
    const Redrawing redrawing(list);
    const DocDMode& settings = summary.settings;
    ModelContext& model = CurrentModel();
    const ModelCapabilities& capabilities = *model.pCapabilities;
    SummaryRows rows(list, labels);
    rows.Check("ES_OverlayForPPT", settings.bPPTRmvWhiteBkg != 0);
    if (capabilities.bChkBlankRatio) {
        rows.Check("ES_ChkBlankRatio", settings.bChkBlankRatio)
            .Value(OptionText(model.options["ChkBlankRatio_op"], settings.nChkBlankRatio));
    }
    if (capabilities.bRoundOffColorValue) {
        rows.Check("ES_RoundOffColorValue", settings.bRoundOffColorValue);
        rows.Row("ES_RoundOffCol_ThresholdVal", 1).Value(Format(L"%d", settings.nRoundOffCol_ThresholdVal));
    }
    if (capabilities.bPrintPreview) rows.Check("ES_PrintPreview", settings.bPrintPreview);
    rows.Finish(false);
}

}  // namespace orbelis::ui
