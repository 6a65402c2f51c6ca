#include "dproc/mfp/uni/popups/easy_set_summary.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "common/datafile/data_file.h"
#include "common/dialogs/bitmaps.h"
#include "common/dialogs/locals.h"
#include "common/model/model_context.h"
#include "common/model/model_registry.h"
#include "common/model/ui_variants.h"
#include "common/paper/orientation.h"
#include "common/paper/paper_geometry.h"
#include "common/paper/tray_media.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/constraints/sheet_papers.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/option_marks.h"
#include "dproc/mfp/uni/frame/units.h"
#include "dproc/mfp/uni/frame/value_ranges.h"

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
        case SummaryTab::Other: return IsUiVariantKey("OTHERTAB_ENABLE");
        case SummaryTab::WatermarksForms: return !IsUiVariantKey("_PRP_SYNCMP_DISABLE");
        default: return true;
    }
}

std::wstring ItemText(HWND list, int item, int column) {
    wchar_t text[kMaxLabelLength + 1] = {};
    ListView_GetItemText(list, item, column, text, static_cast<int>(std::size(text)));
    return text;
}

constexpr int kPaperFormBit = 0x1000;
constexpr int kFirstUserPaper = 512;
constexpr int kLastUserPaper = 522;

// Whether the summary shows the size with the name.
bool IsSizedPaper(int code) {
    const bool mfp = IsUiVariantKey("_PRP_QUALTY_MFP_C") || IsUiVariantKey("_PRP_QUALTY_MFP_M");
    return code == kPaperUser || (code & kPaperFormBit) ||
           (code >= kFirstUserPaper && code <= (mfp ? kLastUserPaper - 1 : kLastUserPaper));
}

struct PaperName {
    std::wstring name;
    bool inch = false;
};

// A paper of the sheet's own list by its name there, the others by the model's.
PaperName NameOf(const PageContext* context, const DocDMode& settings, int code, PaperRole role) {
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    if (IsCustomPaperCode(code)) {
        const SheetPaperLists& lists = SheetLocal<SheetPaperLists>(context);
        const PaperSizeList& papers = role == PaperRole::Input ? lists.papers : lists.outPapers;
        const PaperSizeItem* paper = FindOptionByValue(papers, code);
        return paper ? PaperName{paper->szText, paper->nUnit != kUnitMillimetre} : PaperName{};
    }
    const bool inch = (role == PaperRole::Input ? settings.byUnitInUserDefPaper : settings.byUnitOutUserDefPaper) != 0;
    if (role == PaperRole::Input) {
        const PaperSizeEntry* paper = FindOptionByValue(capabilities.pPaperSizeList, code);
        if (!paper) return {{}, inch};
        return {paper->szText2.empty() ? paper->szText : paper->szText2, inch};
    }
    const OutPaperSizeEntry* paper = FindOptionByValue(capabilities.pOutPaperSizeList, code);
    if (!paper) return {{}, inch};
    return {paper->szText2.empty() ? paper->szText : paper->szText2, inch};
}

std::wstring PaperText(const PageContext* context, const DocDMode& settings, int code, PaperRole role,
                       std::optional<SIZE> size) {
    const PaperName paper = NameOf(context, settings, code, role);
    if (!IsSizedPaper(code) || !size) return paper.name;
    if (!paper.inch) {
        return Format(L"%s (%sx%smm)", paper.name, FormatFraction((size->cx + 50) / 100, 10),
                      FormatFraction((size->cy + 50) / 100, 10));
    }
    const bool thousandths = CurrentModel().pCapabilities->bPaperFigureMFP;
    const int divisor = thousandths ? 1000 : 100;
    const auto inches = [&](int micrometres) {
        return thousandths ? (micrometres * 10 + 127) / 254 : (micrometres + 127) / 254;
    };
    Size32 shown{inches(size->cx), inches(size->cy)};
    if (code == kPaperUser)
        shown = role == PaperRole::Input ? settings.sizInUserDefPaperIN : settings.sizOutUserDefPaperIN;
    return Format(L"%s (%sx%s\")", paper.name, FormatFraction(shown.cx, divisor), FormatFraction(shown.cy, divisor));
}

// The entry of the tray that decides the paper's media, or null when the settings' media type alone does.
const PaperTypeInfo* MediaEntryOf(const DocDMode& settings) {
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    if (settings.nDefaultSource == kTrayAuto && capabilities.bMediaTypeDetail) return &settings.PTInfoAuto;
    if (!capabilities.bPaperSourceTraySetting) return nullptr;
    const size_t slot = FindCustomPaperSlot(capabilities, settings.nDefaultSource, settings);
    return slot < kTrayCount ? &settings.PTInfoEach[slot] : nullptr;
}

constexpr size_t kChapterLineLength = 259;
constexpr size_t kChapterRestLength = 252;

// A length in 0.1 mm, or in the inch unit of its twin.
std::wstring Length(bool inch, int tenths, int inches, Unit inchUnit) {
    return inch ? FormatValue(inches, inchUnit) : FormatValue(tenths, Unit::TenthMm);
}

// One side of the image shift of the device's kind; `front` chooses the keys and the model's features.
void AddImageShiftSide(SummaryRows& rows, const ImageShiftSide& side, bool front, bool inch) {
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    const auto key = [&](std::string_view part) {
        return std::string(front ? "ES_ImgShiftMFP_Front" : "ES_ImgShiftMFP_Back") + std::string(part);
    };
    const auto value = [&](int16_t tenths, int16_t inches) {
        return Length(inch, tenths, inches, Unit::ThousandthInch);
    };
    rows.Row(key(side.byHShift == 1 ? "R" : "L"), 2).Value(value(side.nX, side.nX_Inch));
    rows.Row(key(side.byVShift == 1 ? "B" : "T"), 2).Value(value(side.nY, side.nY_Inch));
    if (!IsUiVariantKey("_DLG_IMGSHIFT_TYPE2")) return;
    if (front || capabilities.bImgShiftMFP_BackI)
        rows.Row(key("I"), 2).Value(value(side.nInterval, side.nInterval_Inch));
    if (front ? capabilities.bImgShiftMFP_FrontO : capabilities.bImgShiftMFP_BackO)
        rows.Row(key("O"), 2).Value(value(side.nOffset, side.nOffset_Inch));
}

void AddImageShiftRows(SummaryRows& rows, const SummaryLabels& labels, const DocDMode& settings) {
    const auto text = [&](std::string_view key) { return std::wstring(labels.Of(key)); };
    const bool inch = settings.byImageShiftUnit != 0;
    if (IsUiVariantKey("_DLG_IMGSHIFT_TYPE1")) {
        const auto value = [&](int16_t tenths, int16_t inches) {
            return Length(inch, tenths, inches, Unit::HundredthInch);
        };
        rows.Row("ES_ImgShiftPrn_Unit", 1).Value(text(inch ? "ES_ImgShiftPrn_Inch" : "ES_ImgShiftPrn_MM"));
        rows.Row("ES_ImgShiftPrn_Front", 1);
        rows.Row("ES_ImgShiftPrn_FrontH", 2).Value(value(settings.nFrontImgShiftX, settings.nFrontImgShiftX_Inch));
        rows.Row("ES_ImgShiftPrn_FrontV", 2).Value(value(settings.nFrontImgShiftY, settings.nFrontImgShiftY_Inch));
        rows.Row("ES_ImgShiftPrn_Back", 1);
        rows.Row("ES_ImgShiftPrn_BackH", 2).Value(value(settings.nBackImgShiftX, settings.nBackImgShiftX_Inch));
        rows.Row("ES_ImgShiftPrn_BackV", 2).Value(value(settings.nBackImgShiftY, settings.nBackImgShiftY_Inch));
    }
    if (!IsUiVariantKey("_DLG_IMGSHIFT_TYPE2") && !IsUiVariantKey("_DLG_IMGSHIFT_TYPE3")) return;
    if (CurrentModel().pCapabilities->bImageShift_SwitchSetup) {
        rows.Row("ES_ImgShiftMFP_Setup", 1)
            .Value(text(settings.nImgShiftSetting ? "ES_ImgShiftMFP_Printer" : "ES_ImgShiftMFP_Driver"));
    }
    if (settings.nImgShiftSetting) return;
    rows.Row("ES_ImgShiftMFP_Unit", 1).Value(text(inch ? "ES_ImgShiftMFP_Inch" : "ES_ImgShiftMFP_MM"));
    rows.Row("ES_ImgShiftMFP_Front", 1);
    AddImageShiftSide(rows, settings.ImgShiftFronSide, true, inch);
    if (!settings.bImgShiftBackAuto) {
        rows.Row("ES_ImgShiftMFP_Back", 1);
        AddImageShiftSide(rows, settings.ImgShiftBackSide, false, inch);
    }
    rows.Check("ES_ImgShiftMFP_Auto", settings.bImgShiftBackAuto, 1);
}

// The list that names the settings' binding position; none when the model or the sheet's way has no positions.
std::optional<OptionList> BindingPositionsOf(const DocDMode& settings) {
    ModelContext& model = CurrentModel();
    const auto table = [&](TableName name) -> std::optional<OptionList> {
        OptionTable& options = model.options[name];
        return options.empty() ? std::nullopt : std::optional(OptionList(options));
    };
    if (!model.pCapabilities->bBindingEdge) {
        if (!table("BindingPositionOptions")) return std::nullopt;
        return OptionList(model.pCapabilities->pBindingEdge_MFPList);
    }
    switch (GetSheetOrientationClassCore(settings)) {
        case SheetOrientation::Portrait: return table("BindingEdgePortraitOptions");
        case SheetOrientation::Landscape: return table("BindingEdgeLandscapeOptions");
        default: return std::nullopt;
    }
}

}  // namespace

std::wstring FormatFraction(int value, int divisor) {
    if (divisor < 2) return std::to_wstring(value);
    int digits = 0;
    for (int rest = divisor; rest > 1; rest /= 10) ++digits;
    std::wstring text = std::to_wstring(value / divisor);
    std::wstring fraction = std::to_wstring(std::abs(value % divisor));
    fraction.insert(0, digits - std::min<int>(digits, fraction.size()), L'0');
    while (!fraction.empty() && fraction.back() == L'0') fraction.pop_back();
    if (value < 0 && value / divisor == 0) text.insert(0, 1, L'-');
    return fraction.empty() ? text : text + L"." + fraction;
}

std::pair<std::wstring, std::wstring> FormatSummaryPaperSizes(const PageContext* context, const DocDMode& settings) {
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    const SheetPaperLists& lists = SheetLocal<SheetPaperLists>(context);
    const int paper = settings.nPaperSize, output = settings.nOutPaperSize;
    const auto paperSize = GetPaperDimensions(capabilities, lists.papers, settings, paper, PaperRole::Input);
    std::wstring paperText = PaperText(context, settings, paper, PaperRole::Input, paperSize);
    std::wstring outputText;
    if (output == kOutPaperAuto || output == kOutPaperSameAsOriginal) {
        const OutPaperSizeEntry* entry = FindOptionByValue(capabilities.pOutPaperSizeList, output);
        outputText = entry ? NameOf(context, settings, output, PaperRole::Output).name : paperText;
    } else {
        const auto outputSize = output == kOutPaperTwice ? std::nullopt
                                                         : GetPaperDimensions(capabilities, lists.outPapers, settings,
                                                                              output, PaperRole::Output);
        outputText = PaperText(context, settings, output, PaperRole::Output, outputSize);
    }
    paperText.resize(std::min<size_t>(paperText.size(), kMaxLabelLength));
    outputText.resize(std::min<size_t>(outputText.size(), kMaxLabelLength));
    return {paperText, outputText};
}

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
    // The list view may size a column of values short of its longest text, which it then cuts without an ellipsis.
    for (int column = 1; column < kColumnCount; ++column) {
        int widest = 0;
        for (int row = 0; row < count_; ++row) {
            const std::wstring text = ItemText(list_, row, column);
            if (!text.empty()) widest = std::max(widest, ListView_GetStringWidth(list_, text.c_str()));
        }
        constexpr int kCellMargins = 14;
        if (widest > 0 && ListView_GetColumnWidth(list_, column) < widest + kCellMargins)
            ListView_SetColumnWidth(list_, column, widest + kCellMargins);
    }
    // The last column reaches the edge of the list beside its vertical bar, or as far as its texts need.
    const int last = kColumnCount - 1;
    int others = 0;
    for (int column = 0; column < last; ++column) others += ListView_GetColumnWidth(list_, column);
    ListView_SetColumnWidth(list_, last, LVSCW_AUTOSIZE);
    RECT client{};
    GetClientRect(list_, &client);
    // The bar may not be there yet while the popup opens.
    const bool barToCome = ListView_GetItemCount(list_) > ListView_GetCountPerPage(list_) &&
                           !(GetWindowLongW(list_, GWL_STYLE) & WS_VSCROLL);
    const int room = client.right - (barToCome ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    ListView_SetColumnWidth(list_, last, std::max<int>(ListView_GetColumnWidth(list_, last), room - others));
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

SummaryRedraw::SummaryRedraw(HWND list) : list_(list) {
    SetWindowRedraw(list_, FALSE);
    ListView_DeleteAllItems(list_);
}

SummaryRedraw::~SummaryRedraw() {
    SetWindowRedraw(list_, TRUE);
    InvalidateRect(list_, nullptr, TRUE);
}

std::wstring OptionText(OptionList options, int value) {
    const OptionRecord* option = FindOptionByValue(options, value);
    return option ? option->szText : std::wstring();
}

void ShowBasicTabSummary(const PageContext* context, HWND list, const SummaryLabels& labels,
                         const SettingsBundle& summary) {
    const SummaryRedraw redrawing(list);
    const DocDMode& settings = summary.settings;
    ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    const auto text = [&](std::string_view key) { return std::wstring(labels.Of(key)); };
    const auto [paper, output] = FormatSummaryPaperSizes(context, settings);
    const ValueRange zoom = GetZoomRange();
    SummaryRows rows(list, labels);
    rows.Row("ES_Orientation")
        .Value(text(settings.nOrientation == kOrientationPortrait ? "ES_Portrait" : "ES_Landscape"));
    rows.Row("ES_PaperSize").Value(paper);
    rows.Row("ES_OutPaperSize").Value(output);
    // The label is the model's format of the range; a text from the data file is never trusted as one. A zoom of
    // the user's own gives its percentage beside the word.
    rows.Row("ES_Zoom").Label(FormatOrKeep(text("ES_Zoom"), {zoom.min, zoom.max}));
    if (settings.bScaleAuto) {
        rows.Value(text("ES_ZoomAuto"));
    } else {
        rows.Value(text("ES_ZoomManual")).Value(Format(L"%d%%", settings.nScale), 2);
    }
    rows.Row("ES_InTray").Value(OptionText(OptionList(capabilities.pInTrayList), settings.nDefaultSource));
    const PaperTypeInfo* media = MediaEntryOf(settings);
    rows.Row("ES_MediaType")
        .Value(OptionText(OptionList(capabilities.pMediaTypeList), media ? media->nPaperType2 : settings.nMediaType));
    if (media) {
        if (capabilities.bMediaWeight)
            rows.Row("ES_MediaWeight")
                .Value(OptionText(OptionList(capabilities.pMediaWeightList), media->nPaperWeight));
        if (capabilities.bMediaColor)
            rows.Row("ES_MediaColor").Value(OptionText(OptionList(capabilities.pMediaColorList), media->nPaperColor));
        if (capabilities.bMediaPrePunched) {
            rows.Row("ES_MediaPrePunched")
                .Value(OptionText(OptionList(capabilities.pMediaPrePunchedList), media->nPaperPrePunched));
        }
    }
    rows.Row("ES_Copies").Value(std::to_wstring(settings.nCopies));
    if (capabilities.bCollate) rows.Check("ES_Collate", settings.bCollate);
    if (capabilities.bJobOffset) rows.Check("ES_JobOffset", settings.bJobOffset);
    if (capabilities.bPaperOption1) rows.Check("ES_PaperOption1", settings.bPaperOption1);
    if (capabilities.bPaperOption2) rows.Check("ES_PaperOption2", settings.bPaperOption2);
    rows.Finish(false);
}

void ShowLayoutTabSummary(const PageContext* context, HWND list, const SummaryLabels& labels,
                          const SettingsBundle& summary) {
    const SummaryRedraw redrawing(list);
    const DocDMode& settings = summary.settings;
    ModelContext& model = CurrentModel();
    ModelCapabilities& capabilities = *model.pCapabilities;
    const auto text = [&](std::string_view key) { return std::wstring(labels.Of(key)); };
    SummaryRows rows(list, labels);

    const bool poster = IsPosterNup(settings.nNup);
    const bool nupListed = !poster || capabilities.bPoster;
    rows.Check("ES_Nup", settings.bNup)
        .Value(nupListed ? OptionText(GetNupOptionList(context), settings.nNup) : std::wstring());
    if (poster) {
        rows.Check("ES_PosterMarginLine", settings.nPosterMarginLine, 1);
    } else {
        rows.Row("ES_NupStyle", 1).Value(OptionText(model.options["NupStyle"], settings.nPageLayout));
        rows.Check("ES_BorderLine", settings.bNupBorder_ui, 1)
            .Value(OptionText(model.options["BorderLine_op"], settings.bPageBorder));
    }
    if (capabilities.bEngine2in1) {
        rows.Check("ES_Combination", settings.bLayout)
            .Value(OptionText(capabilities.pCombinationList, settings.nLayoutMode));
    }
    rows.Check("ES_Rotate180", settings.bRotate180);
    if (capabilities.nSaveBlankPaper) rows.Check("ES_SaveBlankPaper", settings.bStopBlankPaper);
    if (capabilities.bChapter) {
        const std::wstring_view chapters = TextOf(settings.szChapterPage);
        rows.Check("ES_Chapter", settings.bChapterMode);
        rows.Row("ES_ChapterText", 1).Value(chapters.substr(0, kChapterLineLength));
        if (chapters.size() > kChapterLineLength)
            rows.Row({}, 1).Value(chapters.substr(kChapterLineLength, kChapterRestLength));
    }
    rows.Row("ES_DoubleSides").Value(OptionText(capabilities.pDoubleSidesList, settings.nDuplex));
    if (capabilities.bAdhesiveBind) rows.Check("ES_AdhesiveBind", settings.bMusenToji);
    const bool booklet = capabilities.bBookletPrint && IsBookletDuplex(settings.nDuplex);
    if (booklet) {
        const OptionList orders = settings.nOrientation == kOrientationPortrait
                                      ? model.options["BookletSideOptions"]
                                      : model.options["BookletTopBottomOptions"];
        rows.Row("ES_BookletBinding", 1).Value(OptionText(orders, settings.nBookletOrder));
        rows.Check("ES_BookletBorder", settings.bBookletBorder, 1);
    }
    if (const std::optional<OptionList> positions = BindingPositionsOf(settings))
        rows.Row("ES_BindingEdge").Value(OptionText(*positions, settings.nBinding));
    if (capabilities.bBindingShift) {
        const bool inch = settings.byBindingUnit != 0;
        rows.Check("ES_BindingShift", settings.bBinding);
        rows.Row("ES_BindShift_Mode", 1)
            .Value(text(settings.nBindingMode ? "ES_BindShift_Auto" : "ES_BindShift_Parallel"));
        rows.Row("ES_BindShift_Unit", 1).Value(text(inch ? "ES_BindShift_Inch" : "ES_BindShift_MM"));
        rows.Row("ES_BindShift_Front", 1)
            .Value(inch ? FormatValue(settings.nBindingUp_Inch, Unit::HundredthInch)
                        : std::to_wstring(settings.nBindingUp));
        rows.Row("ES_BindShift_Back", 1)
            .Value(inch ? FormatValue(settings.nBindingDown_Inch, Unit::HundredthInch)
                        : std::to_wstring(settings.nBindingDown));
        rows.Check("ES_BindShift_Same", settings.bBindingSame, 1);
    }
    if (capabilities.bImageShift) {
        rows.Check("ES_ImageShift", settings.bImgShift);
        AddImageShiftRows(rows, labels, settings);
    }
    if (capabilities.bTABImageShift) {
        rows.Check("ES_TABImageShift", settings.bTABImageShift);
        rows.Row("ES_TABImageShiftValue", 1).Value(FormatValue(settings.nTABWidth_mm, Unit::TenthMm));
    }
    if (capabilities.bPrintPosition) {
        constexpr std::string_view kPositions[] = {"ES_PrnPos_TopEdge", "ES_PrnPos_Center", "ES_PrnPos_BackEdge"};
        const bool known = settings.nPrintPosition < std::size(kPositions);
        rows.Row("ES_PrintPositionSetting").Value(known ? text(kPositions[settings.nPrintPosition]) : std::wstring());
    }
    rows.Finish(false);
}

void ShowFinisherTabSummary(HWND list, const SummaryLabels& labels, const SettingsBundle& summary) {
    const SummaryRedraw redrawing(list);
    const DocDMode& settings = summary.settings;
    ModelContext& model = CurrentModel();
    ModelCapabilities& capabilities = *model.pCapabilities;
    const bool type2 = IsUiVariantKey("_PRP_FINISHER_TYPE2");
    SummaryRows rows(list, labels);
    if (capabilities.bStaple)
        rows.Check("ES_Staple", settings.bStaple).Value(OptionText(capabilities.pStapleList, settings.nStapleMode));
    if (capabilities.bHolePunch)
        rows.Check("ES_HolePunch", settings.bPunch).Value(OptionText(capabilities.pHolePunchList, settings.nPunchNum));
    if (type2 && capabilities.bFolding) {
        rows.Check("ES_Folding", settings.bFolding).Value(OptionText(capabilities.pFoldingList, settings.nFoldingMode));
    }
    if (capabilities.bCenterStaple) rows.Check("ES_CenterStaple", settings.bCenterStapleFold);
    if (capabilities.bCenterErase) rows.Check("ES_CenterErase", settings.bCenterErase);
    if (type2 && capabilities.bTrim) rows.Check("ES_Trim", settings.bTrim);
    if (type2 && capabilities.bDivideOutput) {
        rows.Check("ES_DivideOutput", settings.bPageLoop);
        rows.Row("ES_DivideFinish", 1).Value(std::to_wstring(settings.nPageLoopNum));
    } else if (type2 && capabilities.bFoldPageFinish) {
        rows.Row("ES_FoldPageFinish").Value(std::to_wstring(settings.nFoldPageNum));
    }
    if (capabilities.bOutputTray)
        rows.Row("ES_OutputTray").Value(OptionText(capabilities.pOutputTrayList, settings.nOutBin));
    if (capabilities.bOutputOrder)
        rows.Row("ES_OutputOrder").Value(OptionText(capabilities.pOutputOrderList, settings.nOutputMode));
    if (type2 && capabilities.bPaperArrangement) {
        rows.Row("ES_PaperArrangement")
            .Value(OptionText(capabilities.pPaperArrangementList, settings.bPaperArrangement));
    }
    if (type2 && capabilities.bPileMode) rows.Check("ES_PileMode", settings.bPileMode);
    if (type2 && capabilities.bTandem) rows.Check("ES_Tandem", settings.bTandem);
    if (type2 && capabilities.bPerfectBinding) {
        rows.Check("ES_PerfectBinding", settings.bPerfectBinding);
        rows.Row("ES_PBCoverMode", 1).Value(OptionText(model.options["PBCoverMode"], settings.nCoverMode));
        rows.Row("ES_PBCoverTray", 1).Value(OptionText(model.options["PBCoverTray"], settings.nCoverTray));
        rows.Check("ES_PBCoverDuplex", settings.bCoverDuplex, 1);
        rows.Check("ES_PBCoverTriming", settings.bCoverTrim, 1);
        rows.Row("ES_PBSpinWidth", 1).Value(FormatValue(settings.nSpinWidth_mm, Unit::TenthMm));
    }
    rows.Finish(false);
}

void ShowCoverTabSummary(HWND list, const SummaryLabels& labels, const SettingsBundle& summary) {
    const SummaryRedraw redrawing(list);
    const DocDMode& settings = summary.settings;
    ModelContext& model = CurrentModel();
    ModelCapabilities& capabilities = *model.pCapabilities;
    const auto text = [&](std::string_view key) { return std::wstring(labels.Of(key)); };
    const bool type1 = IsUiVariantKey("_PRP_COVER_TYPE1"), type3 = IsUiVariantKey("_PRP_COVER_TYPE3");
    SummaryRows rows(list, labels);
    const OptionList frontModes =
        capabilities.bFCoverPrint ? model.options["FrontCover_op"] : model.options["FrontCoverOptionsPJL"];
    const OptionList backModes =
        capabilities.bBCoverPrint ? model.options["BackCover_op"] : model.options["BackCoverOptionsPJL"];
    rows.Check("ES_FrontCover", settings.bFrontCover).Value(OptionText(frontModes, settings.nFrontCoverMode));
    rows.Row("ES_FCoverTray", 1).Value(OptionText(capabilities.pFCoverTrayList, settings.nFrontCoverTray));
    rows.Check("ES_BackCover", settings.bBackCover).Value(OptionText(backModes, settings.nBackCoverMode));
    rows.Row("ES_BCoverTray", 1).Value(OptionText(capabilities.pBCoverTrayList, settings.nBackCoverTray));
    const InsertSettings& inserts = settings.CoverMFP;
    if (!type1 && capabilities.bPICover) {
        const bool pages = type3 && capabilities.bPICover_InsertPage;
        rows.Check("ES_PIFrontCover", inserts.bPIFCover)
            .Value(OptionText(capabilities.pPIFrontCoverList, inserts.nPIFCoverTray));
        if (pages) rows.Row("ES_PIFInsertPage", 1).Value(std::to_wstring(inserts.nPIFCoverNum));
        rows.Check("ES_PIBackCover", inserts.bPIBCover)
            .Value(OptionText(capabilities.pPIBackCoverList, inserts.nPIBCoverTray));
        if (pages) rows.Row("ES_PIBInsertPage", 1).Value(std::to_wstring(inserts.nPIBCoverNum));
    }
    if (type1) {
        const auto& separator = settings.CoverPrinter;
        rows.Check("ES_SeparatePage", separator.bSeparator)
            .Value(OptionText(model.options["SeparatePage_op"], separator.nSeparatorMode));
        rows.Row("ES_SeparatePageTray", 1)
            .Value(OptionText(capabilities.pSeparatePageTrayList, separator.nSeparatorTray));
    }
    if (!type1 && capabilities.bPerPageSetting) {
        const OptionList slots = model.options["PerPageListSlots"];
        const auto nameOf = [&](const OptionRecord& slot) {
            const size_t index = static_cast<size_t>(slot.nValue - 1);
            const auto& stored =
                index < summary.lists.interSheetLists.size() ? summary.lists.interSheetLists[index] : std::nullopt;
            const std::wstring_view name = stored ? TextOf(stored->InterSheetListName) : std::wstring_view();
            return name.empty() ? slot.szText : std::wstring(name);
        };
        const OptionRecord* chosen = FindOptionByValue(slots, inserts.nPerPageList);
        rows.Check("ES_PerPageSetting", inserts.bUsePerPageSet).Value(chosen ? nameOf(*chosen) : std::wstring());
        for (const OptionRecord& slot : slots) {
            const size_t index = static_cast<size_t>(slot.nValue - 1);
            const auto& stored =
                index < summary.lists.interSheetLists.size() ? summary.lists.interSheetLists[index] : std::nullopt;
            const std::wstring state =
                !stored ? std::wstring() : text(stored->pages.empty() ? "ES_PerPage_NoData" : "ES_PerPage_WidthData");
            rows.Row({}, 1).Label(nameOf(slot)).Value(state);
        }
    }
    if (capabilities.bOHP_Interleave) {
        rows.Check("ES_OHP_Interleave", settings.bOHP)
            .Value(OptionText(capabilities.pOHP_InterleaveList, settings.nOHPMode));
        rows.Row("ES_OHPIntTray", 1).Value(OptionText(capabilities.pOHPIntTrayList, settings.nOHPTray));
    }
    if (capabilities.bCarbonCopy) {
        const CarbonCopySettings& copies = settings.CarbonCopyTBL;
        constexpr std::string_view kOrders[] = {"ES_CC_CopyOrder_Page", "ES_CC_CopyOrder_Tray"};
        const bool on = copies.bCarbonCopy != 0;
        rows.Check("ES_CarbonCopy", on);
        rows.Row("ES_CC_OriginalCopyTray", 1)
            .Value(on ? OptionText(capabilities.pInTrayList, settings.nDefaultSource) : std::wstring());
        rows.Row("ES_CC_CopyOrder", 1)
            .Value(on && copies.nCopyOrder >= 0 && copies.nCopyOrder < static_cast<int>(std::size(kOrders))
                       ? text(kOrders[copies.nCopyOrder])
                       : std::wstring());
        rows.Row("ES_CC_CopyTray", 1);
        const std::tuple<bool, std::string_view, uint8_t> trays[] = {
            {capabilities.bCC_CopyTray1, "ES_CC_CopyTray1", copies.bCopyTray1},
            {capabilities.bCC_CopyTray2, "ES_CC_CopyTray2", copies.bCopyTray2},
            {capabilities.bCC_CopyTray3, "ES_CC_CopyTray3", copies.bCopyTray3},
            {capabilities.bCC_CopyTray4, "ES_CC_CopyTray4", copies.bCopyTray4},
            {capabilities.bCC_CopyTray5, "ES_CC_CopyTray5", copies.bCopyTray5},
            {capabilities.bCC_CopyTrayLCT, "ES_CC_CopyTrayLCT", copies.bCopyTrayLCT},
            {capabilities.bCC_CopyTrayManual, "ES_CC_CopyTrayManual", copies.bCopyTrayManual},
        };
        for (const auto& [offered, key, checked] : trays) {
            if (offered) rows.Check(key, checked, 2);
        }
    }
    rows.Finish(false);
}

void ShowOtherTabSummary(HWND list, const SummaryLabels& labels, const SettingsBundle& summary) {
    const SummaryRedraw redrawing(list);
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
