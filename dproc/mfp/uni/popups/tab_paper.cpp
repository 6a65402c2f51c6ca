#include "dproc/mfp/uni/popups/tab_paper.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "common/dialogs/item_painting.h"
#include "dproc/mfp/uni/frame/font_faces.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/value_ranges.h"
#include "dproc/mfp/uni/popups/per_page_entries.h"
#include "dproc/mfp/uni/popups/per_page_previews.h"
#include "dproc/mfp/uni/popups/stamp_choices.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/per_page.h"

namespace orbelis::ui {
namespace {

constexpr ValueRange kSpaceRange{0, 50};
constexpr ValueRange kTextSizeRange{8, 32};
constexpr int kLetterTab = 1;
constexpr int kVerticalText = 2;
constexpr int kSwatchHeight = 20;

// The edited list's tab stock, in place: Cancel puts it back, and the per-page popup takes it only at its own OK.
TabPaperSettings& Stock(Dialog& dialog) {
    return PerPageSessionOf(dialog.Context()).List().TabPaper;
}

TabPaperSettings& LocateStock(Dialog& dialog) {
    FacePerPageSession(dialog);
    return Stock(dialog);
}

void DefaultStock(Dialog& dialog, TabPaperSettings& stock) {
    const TabPaperSettings& defaults = dialog.Model().tabPaperDefaults;
    if (FindOptionByValue(dialog.Capabilities().pTabPaperPaperSizeList, defaults.nPaperSize)) stock = defaults;
}

int CurrentGapMax(Dialog& dialog) {
    return GapMax(Stock(dialog).nPaperSize, Stock(dialog).nNumberOfTab);
}

// A gap that the new size or count no longer allows is cut to the widest.
void FitGap(Dialog& dialog) {
    TabPaperSettings& stock = Stock(dialog);
    stock.nGap = std::clamp(stock.nGap, 0, CurrentGapMax(dialog));
}

void StoreSize(Dialog& dialog, const OptionRecord& option) {
    const auto& size = static_cast<const TabPaperSizeEntry&>(option);
    TabPaperSettings& stock = Stock(dialog);
    stock.nPaperSize = size.nValue;
    stock.sizPaper = {size.sizes[0], size.sizes[1]};
    stock.ofsHorzTab = size.sizes[2];
}

// A size that the model does not know takes the model's own stock.
void FitUnknownSize(Dialog& dialog) {
    const TabPaperSettings& defaults = dialog.Model().tabPaperDefaults;
    TabPaperSettings& stock = Stock(dialog);
    stock.nPaperSize = defaults.nPaperSize;
    stock.sizPaper = defaults.sizPaper;
    stock.ofsHorzTab = defaults.ofsHorzTab;
}

std::wstring MillimetreRange(const NumberScale& scale) {
    return Format(L"mm [%d...%d]", scale.range.min, scale.range.max);
}

std::wstring ListNameLine(Dialog& dialog) {
    const int setting = dialog.Capabilities().nPPS_TabPaperSetting;
    if (setting != 0 && setting != 1) return {};
    return dialog.Text("TabPaperListName") + L"  " +
           std::wstring(TextOf(PerPageSessionOf(dialog.Context()).List().InterSheetListName));
}

// The gap's range follows the size and count.
class GapNumber : public NumberRowOf<GapNumber> {
public:
    GapNumber() : NumberRowOf(IDC_TP_GAP, "TabPaperGap") {
        settings = {Setting(RECORD_FIELD(TabPaperSettings, nGap))};
        commit = Commit::Unchecked;
    }

private:
    NumberScale Scale(Dialog& dialog) const override { return {{0, CurrentGapMax(dialog)}}; }
    int Load(Dialog& dialog) const override { return Value(dialog); }
    void Store(Dialog& dialog, int value) const override { SetValue(dialog, value); }
};

Number StockNumber(int editId, int spinnerId, int labelId, std::string_view feature, Setting setting, RangeSource range,
                   int message) {
    return std::move(Number(editId, feature, setting, std::move(range))
                         .Spinner(spinnerId)
                         .Label(labelId)
                         .RangeMessage(message)
                         .Commits(Commit::Unchecked));
}

// The text details edit the tab text of the selected entry of the per-page popup, in place.
TabTextSettings& LocateText(Dialog& dialog) {
    FacePerPageSession(dialog);
    PerPageSession& session = PerPageSessionOf(dialog.Context());
    if (ISPerPage* entry = session.CurrentEntry()) return entry->TabText;
    std::vector<ISPerPage>& pages = session.List().pages;
    return pages.empty() ? dialog.Local<TabTextSettings>() : pages.front().TabText;
}

TabTextSettings& Text(Dialog& dialog) {
    return dialog.Working<TabTextSettings>();
}

// The look of the text comes from the model; its words and its tab stay.
void DefaultText(Dialog& dialog, TabTextSettings& text) {
    const TabTextSettings& defaults = dialog.Model().DefaultTabText.TabText;
    text.nOrient = defaults.nOrient;
    text.nPositionV = defaults.nPositionV;
    text.nPositionH = defaults.nPositionH;
    std::ranges::copy(defaults.szFontName, text.szFontName);
    text.nStyle = defaults.nStyle;
    text.dwSize = defaults.dwSize;
    text.nRealTabPos = defaults.nRealTabPos;
    text.TextColor = defaults.TextColor;
}

// Vertical text only for the languages that write that way.
bool IsOrientationOffered(Dialog& dialog, const OptionRecord& option) {
    constexpr int kVerticalLanguages[] = {17, 18, 1028, 2052};
    return option.nValue != kVerticalText || std::ranges::count(kVerticalLanguages, dialog.Capabilities().nCountry);
}

struct TabTextFaces {
    CFontList faces;
    OptionTable options;
};

void AddFaceOption(TabTextFaces& faces, std::wstring_view name) {
    faces.options.push_back(
        {.nValue = static_cast<int>(faces.options.size()), .szText = std::wstring(name), .wIconId = kNoIcon});
}

// Found anew at every opening. A face that the screen does not list leaves the list without a selection, and the
// entry keeps it until another one is picked.
OptionList FaceOptions(Dialog& dialog) {
    TabTextFaces& faces = dialog.Local<TabTextFaces>();
    if (faces.options.empty()) {
        AddScreenFaces(dialog.Window(), faces.faces);
        for (const CFontList::Face& face : faces.faces.Faces()) AddFaceOption(faces, TextOf(face.font.lfFaceName));
    }
    return faces.options;
}

bool IsCurrentFace(Dialog& dialog, const OptionRecord& face) {
    return EqualsNoCase(face.szText, TextOf(Text(dialog).szFontName));
}

void StoreFace(Dialog& dialog, const OptionRecord& face) {
    std::ranges::fill(Text(dialog).szFontName, L'\0');
    CopyText(Text(dialog).szFontName, face.szText);
}

// The colour's own chip, then its name.
void PaintColour(Dialog&, const DRAWITEMSTRUCT& item, const OptionRecord& option) {
    RECT chip{item.rcItem.left + 2, item.rcItem.top + 2, item.rcItem.left + 18, item.rcItem.bottom - 2};
    const HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(option.nValue));
    FillRect(item.hDC, &chip, brush);
    DeleteObject(brush);
    FrameRect(item.hDC, &chip, GetSysColorBrush(COLOR_WINDOWTEXT));
    RECT text = item.rcItem;
    text.left = chip.right + 4;
    DrawTextW(item.hDC, option.szText.c_str(), -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

bool HasTextColour(Dialog& dialog) {
    return dialog.Capabilities().nPPS_TabTextColor != 0;
}

// A chosen tab beyond the count of the stock follows on instead.
bool FitTabNumber(Dialog& dialog) {
    TabTextSettings& text = Text(dialog);
    if (text.nTabPos <= PerPageSessionOf(dialog.Context()).List().TabPaper.nNumberOfTab) return false;
    text.nTabPos = 0;
    return true;
}

}  // namespace

int GapMax(int paperSize, int tabCount) {
    // From ten tabs on, each tab more takes a millimetre of the widest gap, and the narrower letter stock one more.
    constexpr int kWidest = 20;
    if (tabCount < 10 || tabCount > 15) return kWidest;
    return kWidest + 10 - tabCount - (paperSize == kLetterTab ? 1 : 0);
}

const DialogDescriptor& TabPaperSettingsPopup() {
    static const DialogDescriptor popup{
        .id = IDD_TAB_PAPER,
        .texts = "Dlg_TabPaperSettings",
        .helpTopic = 3795,
        .diagnosticName = L"Tab Paper Settings Dialog",
        .rows =
            {
                Readout(IDC_TP_LIST_NAME, ListNameLine).Help(3800),
                Caption(IDC_TP_PAPER_GROUP, "TabPaperPaper").Help(3820),
                KeptWithoutSelection(
                    Combo(IDC_TP_SIZE, "TabPaperPaperSize", RECORD_FIELD(TabPaperSettings, nPaperSize),
                          CapabilityList(&ModelCapabilities::pTabPaperPaperSizeList))
                        .Choice([](Dialog& dialog,
                                   const OptionRecord& size) { return size.nValue == Stock(dialog).nPaperSize; },
                                StoreSize)
                        .IfAbsent(FitUnknownSize)
                        // The stock's measures go with its size: Defaults gives them back with it.
                        .Also(RECORD_FIELD(TabPaperSettings, sizPaper.cx))
                        .Also(RECORD_FIELD(TabPaperSettings, sizPaper.cy))
                        .Also(RECORD_FIELD(TabPaperSettings, ofsHorzTab))
                        .IconItems()
                        .Label(IDC_TP_SIZE_LABEL)
                        .OnStored(FitGap)
                        .Help(3830)),
                KeptWithoutSelection(Combo(IDC_TP_COUNT, "TabPaperNumofTab",
                                           RECORD_FIELD(TabPaperSettings, nNumberOfTab),
                                           ModelOptions("TabNumberOptions"))
                                         .IconItems()
                                         .Label(IDC_TP_COUNT_LABEL)
                                         .OnStored(FitGap)
                                         .Help(3840)),
                Caption(IDC_TP_POSITION_GROUP, "TabPaperPositionAdj").Help(3850),
                StockNumber(
                    IDC_TP_ABOVE, IDC_TP_ABOVE_SPINNER, IDC_TP_ABOVE_LABEL, "TabPaperSpaceAbove",
                    RECORD_FIELD(TabPaperSettings, nSpaceAbove), [] { return kSpaceRange; }, kMessageSpaceAboveRange)
                    .RangeLabel(IDC_TP_ABOVE_RANGE, MillimetreRange)
                    .Help(3860),
                StockNumber(
                    IDC_TP_BELOW, IDC_TP_BELOW_SPINNER, IDC_TP_BELOW_LABEL, "TabPaperSpaceBelow",
                    RECORD_FIELD(TabPaperSettings, nSpaceBelow), [] { return kSpaceRange; }, kMessageSpaceBelowRange)
                    .RangeLabel(IDC_TP_BELOW_RANGE, MillimetreRange)
                    .Help(3870),
                GapNumber()
                    .Spinner(IDC_TP_GAP_SPINNER)
                    .Label(IDC_TP_GAP_LABEL)
                    .RangeLabel(IDC_TP_GAP_RANGE, MillimetreRange)
                    .RangeMessage(kMessageTabGapRange)
                    .Help(3880),
                StockNumber(IDC_TP_TEXT, IDC_TP_TEXT_SPINNER, IDC_TP_TEXT_LABEL, "TabPaperTextPosition",
                            RECORD_FIELD(TabPaperSettings, nTextPosition),
                            CapabilityRange<&ModelCapabilities::nTabPaperTextPosRangeMin,
                                            &ModelCapabilities::nTabPaperTextPosRangeMax>,
                            kMessageTabTextPositionRange)
                    .RangeLabel(IDC_TP_TEXT_RANGE, "TabPaperTextPosRange")
                    .Help(3890),
                Picture(IDC_TP_PREVIEW, DrawTabStockPreview).Help(3810),
            },
        .records = {Working(LocateStock, DefaultStock)},
        .opening = {.check = false,
                    .hint = false,
                    .fits = {[](Dialog& dialog) {
                        FitGap(dialog);
                        return false;
                    }},
                    .cancelKeepsFits = false},
    };
    return popup;
}

const DialogDescriptor& TabTextDetailsPopup() {
    static const DialogDescriptor popup{
        .id = IDD_TAB_TEXT,
        .texts = "Dlg_TabTextDetails",
        .helpTopic = 3600,
        .diagnosticName = L"Tab Text Details Dialog",
        .rows =
            {
                Caption(IDC_TT_TEXT_GROUP, "TabText").Help(3610),
                KeptWithoutSelection(Combo(IDC_TT_ORIENT, "TabTextOrientation", RECORD_FIELD(TabTextSettings, nOrient),
                                           ModelOptions("TabTextOrientationOptions"))
                                         .Only(IsOrientationOffered)
                                         .IconItems()
                                         .Label(IDC_TT_ORIENT_LABEL)
                                         .Help(3620)),
                KeptWithoutSelection(Combo(IDC_TT_VERTICAL, "TabTextPositionV",
                                           RECORD_FIELD(TabTextSettings, nPositionV),
                                           ModelOptions("TabTextVerticalOptions"))
                                         .IconItems()
                                         .Label(IDC_TT_VERTICAL_LABEL)
                                         .Help(3630)),
                KeptWithoutSelection(Combo(IDC_TT_HORIZONTAL, "TabTextPositionH",
                                           RECORD_FIELD(TabTextSettings, nPositionH),
                                           ModelOptions("TabTextHorizontalOptions"))
                                         .IconItems()
                                         .Label(IDC_TT_HORIZONTAL_LABEL)
                                         .Help(3640)),
                Caption(IDC_TT_FONT_GROUP, "TabTextFontSetting").Help(3650),
                KeptWithoutSelection(
                    Combo(IDC_TT_FACE, "TabTextFontName", RECORD_FIELD(TabTextSettings, szFontName), FaceOptions)
                        .Choice(IsCurrentFace, StoreFace)
                        .Label(IDC_TT_FACE_LABEL)
                        .Help(3660)),
                KeptWithoutSelection(Combo(IDC_TT_STYLE, "TabTextFontStyle", RECORD_FIELD(TabTextSettings, nStyle),
                                           ModelOptions("TabTextStyleOptions"))
                                         .IconItems()
                                         .Label(IDC_TT_STYLE_LABEL)
                                         .Help(3670)),
                KeptWithoutSelection(Combo(IDC_TT_COLOR, "TabTextColor", RECORD_FIELD(TabTextSettings, TextColor),
                                           ModelOptions("TabTextColorOptions"))
                                         .PaintedItems(kSwatchHeight, PaintColour)
                                         .Label(IDC_TT_COLOR_LABEL)
                                         .ShownIf(HasTextColour)
                                         .Help(3670)),
                Number(IDC_TT_SIZE, "TabTextFontSize", RECORD_FIELD(TabTextSettings, dwSize),
                       [] { return kTextSizeRange; })
                    .Spinner(IDC_TT_SIZE_SPINNER)
                    .Label(IDC_TT_SIZE_LABEL)
                    .RangeMessage(kMessageTabTextSizeRange)
                    .Commits(Commit::Unchecked)
                    .Help(3680),
                Picture(IDC_TT_PREVIEW, DrawTabTextPreview),
                // Where the text really stands on its tab: Defaults gives it back with the rest of the look.
                Unshown(RECORD_FIELD(TabTextSettings, nRealTabPos)),
            },
        .records = {Working(LocateText, DefaultText)},
        .opening = {.check = false,
                    .hint = false,
                    .fits = {FitTabNumber,
                             [](Dialog& dialog) {
                                 TabTextSettings& text = Text(dialog);
                                 text.dwSize = std::clamp(text.dwSize, kTextSizeRange.min, kTextSizeRange.max);
                                 return false;
                             }},
                    .cancelKeepsFits = false},
    };
    return popup;
}

INT_PTR CALLBACK TabPaperSettingsDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(TabPaperSettingsPopup, window, message, wParam, lParam);
}

INT_PTR CALLBACK TabTextDetailsDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(TabTextDetailsPopup, window, message, wParam, lParam);
}

INT_PTR OpenTabPaperSettingsDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_TAB_PAPER, TabPaperSettingsDlgProc, context);
}

INT_PTR OpenTabTextDetailsDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_TAB_TEXT, TabTextDetailsDlgProc, context);
}

}  // namespace orbelis::ui
