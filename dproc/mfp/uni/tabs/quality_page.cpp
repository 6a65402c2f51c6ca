#include "dproc/mfp/uni/tabs/quality_page.h"

#include "common/devmode/mono_driver.h"
#include "common/devmode/public_fields.h"
#include "common/dialogs/controls.h"
#include "common/model/ui_variants.h"
#include "common/records/option_values.h"
#include "common/stores/fix_setting_list.h"
#include "dproc/mfp/uni/constraints/control_availability.h"
#include "dproc/mfp/uni/frame/core_items.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/stop_icons.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "dproc/mfp/uni/tabs/document_page.h"
#include "dproc/mfp/uni/tabs/shared_rows.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/quality.h"

namespace orbelis::ui {
namespace {

using Capabilities = ModelCapabilities;

// ColorICM.nMethod
constexpr int kIcmMethodNone = 1;
constexpr int kIcmMethodSystem = 2;
constexpr int kLastIcmMethod = 4;

// Taken when the page opens: a printer whose driver is the monochrome one prints no colour, whatever the rules allow.
struct QualityState {
    bool monoDriver = false;
};

bool ChoosesColorFromList(Dialog& page) {
    const bool listed = page.Capabilities().nSelectColorUI == kSelectColorComboBox;
    return IsUiVariantKey("_PRP_QUALTY_PRN_C") ? listed : listed || IsKind0Page(page.Context());
}

// The two colours are a choice of the list of the colour mode: where the radio buttons stand in its place, they are not
// there either, and print with black moves up into their place. My Tab places its items itself.
bool IsQualityControlAvailable(Dialog& page, int controlId) {
    const bool twoColors = controlId == IDC_TWO_COLORS_LABEL || controlId == IDC_TWO_COLORS;
    return (!twoColors || page.IsHosted() || ChoosesColorFromList(page)) && IsTabControlAvailable(page, controlId);
}

bool ChoosesColor(Dialog& page) {
    return !page.Local<QualityState>().monoDriver;
}

bool ChoosesTwoColors(Dialog& page) {
    return ChoosesColor(page) && page.Capabilities().b2ColorSelectable &&
           page.Settings().nColorMode == kColorModeTwoColors;
}

bool PrintsInColor(Dialog& page) {
    return page.Settings().nColorMode != kColorModeGrayscale;
}

bool KeepsFixedColorMode(Dialog& page) {
    return !IsInFixSettingList(LoadSheetLists(page.Context()).fixed, "SelectColor");
}

void PublishColorMode(Dialog& page) {
    if (DEVMODEW* devMode = GetPagePublicDevMode(page.Context())) {
        SyncDevModeColor(page.Capabilities(), page.Settings(), *devMode);
    }
}

// Each time the mode is chosen from the list, also when it was the mode already.
void OnColorModeChosen(Dialog& page) {
    page.Change(IDC_COLOR_MODE);
    if (page.Settings().nColorMode == kColorModeForcedFull) {
        ShowMessageStrBox(page.Window(), kMessageDriverCaption, kMessageFullColorNotice, MB_ICONWARNING);
    }
}

// On the plug-in's pages the colour setting decides whether the system matches colours: the setting for that keeps a
// system method, or makes one, and every other setting ends matching. The driver core's own item follows.
void FollowColorSetting(Dialog& page) {
    if (IsKind0Page(page.Context())) return;
    DocDMode& settings = page.Settings();
    uint8_t& method = settings.ColorICM.nMethod;
    if (settings.nColorMatch != kColorMatchIcm) {
        method = kIcmMethodNone;
    } else if (method == kIcmMethodNone) {
        method = kIcmMethodSystem;
    }
    if (method >= kIcmMethodNone && method <= kLastIcmMethod) {
        SetOptItemSelByPubId(page.Context(), DMPUB_ICMMETHOD, method - 1);
    }
}

Rows ColorRows() {
    return {
        Radios("SelectColor_RB", DOC_FIELD(nColorMode),
               {{IDC_FULL_COLOR, kColorModeFull, "FullColor"}, {IDC_GRAYSCALE, kColorModeGrayscale, "Grayscale"}})
            .Label(IDC_COLOR_MODE_GROUP)
            .StopIcon(IDC_COLOR_MODE_STOP, 6500)  // the icon's topic is the list's, which it shares
            .EnabledIf(ChoosesColor)
            .DefaultsIf(KeepsFixedColorMode)
            .OnStored(PublishColorMode)
            .Help(6010),
        Combo(IDC_COLOR_MODE, "SelectColor", DOC_FIELD(nColorMode), CapabilityList(&Capabilities::pSelectColorList))
            .IconItems()
            .Label(IDC_COLOR_MODE_LABEL)
            .StopIcon(IDC_COLOR_MODE_STOP)
            .EnabledIf(ChoosesColor)
            .DefaultsIf(KeepsFixedColorMode)
            .OnStored(PublishColorMode)
            .OnEdit(OnColorModeChosen)
            .Help(6500),
        Combo(IDC_TWO_COLORS, "TwoColors", DOC_FIELD(nSelectTwoColors), CapabilityList(&Capabilities::pTwoColorsList))
            .IconItems()
            .Label(IDC_TWO_COLORS_LABEL)
            .StopIcon(IDC_TWO_COLORS_STOP)
            .EnabledIf(ChoosesTwoColors)
            .Help(6510),
        ColorSettingRow().OnStored(FollowColorSetting),
        ColorDetailRow(),
        ColorAdjustmentRow(),
        FontsRow(),
    };
}

Rows SwitchRows() {
    return {
        Check(IDC_GLOSSY, "GlossyMode", DOC_FIELD(bGlossyMode)).StopIcon(IDC_GLOSSY_STOP).Help(6120),
        Check(IDC_SMALL_TEXT, "Point4Character", DOC_FIELD(bPoint4Char)).StopIcon(IDC_SMALL_TEXT_STOP).Help(6061),
        Check(IDC_BARCODE, "DiminBarcode", DOC_FIELD(bDiminBarcode)).StopIcon(IDC_BARCODE_STOP).Help(6062),
        Check(IDC_COLOR_SEPARATION, "ColorSeparation", DOC_FIELD(bColorSeparation))
            .StopIcon(IDC_COLOR_SEPARATION_STOP)
            .Help(6070),
        Check(IDC_EDGE, "EdgeType", DOC_FIELD(bEdgeType)).StopIcon(IDC_EDGE_STOP).Help(6086),
        Combo(IDC_EDGE_MODE, "EdgeType_op", DOC_FIELD(nEdgeType), ModelOptions("EdgeOptions"))
            .EnabledIf(IsOn(DOC_FIELD(bEdgeType)))
            .Help(6086),
        Check(IDC_TRAPPING, "AutoTrapping", DOC_FIELD(bAutoTrapping))
            .StopIcon(IDC_TRAPPING_STOP)
            .EnabledIf(PrintsInColor)
            .Help(6087),
        Check(IDC_OVERPRINT, "BlackOverPrint", DOC_FIELD(bBlackOverPrint))
            .StopIcon(IDC_OVERPRINT_STOP)
            .EnabledIf(PrintsInColor)
            .Help(6088),
        Combo(IDC_OVERPRINT_MODE, "BlackOverPrint_op", DOC_FIELD(nBlackOverPrint), ModelOptions("BlackOverPrint_op"))
            .IconItems()
            .EnabledIf([](Dialog& page) { return PrintsInColor(page) && page.Settings().bBlackOverPrint; })
            .Help(6088),
    };
}

// Moves a control by `offset` pixels, down or, where it is negative, up; a stop icon is shown where it now belongs.
void MoveVertically(Dialog& page, int controlId, LONG offset) {
    RECT place = GetDlgItemClientRect(page.Window(), controlId);
    OffsetRect(&place, 0, offset);
    MoveDlgItem(page.Window(), controlId, place);
    if (StopIconEntry* icon = FindStopIcon(page.Window(), controlId)) OffsetRect(&icon->place, 0, offset);
}

// The colour mode takes the radio buttons' place or the lists' place; print with black follows right under it, and
// the colour adjustment under that.
void CompactLayout(Dialog& page) {
    RECT gap{0, 0, 0, 3};
    MapDialogRect(page.Window(), &gap);
    const bool underLists = ChoosesColorFromList(page) && page.Capabilities().b2ColorSelectable;
    LONG next =
        GetDlgItemClientRect(page.Window(), underLists ? IDC_TWO_COLORS : IDC_COLOR_MODE_GROUP).bottom + gap.bottom;
    if (page.Capabilities().bPrintWithBlack) {
        const LONG offset = next - GetDlgItemClientRect(page.Window(), IDC_PRINT_BLACK).top;
        for (const int id : {IDC_PRINT_BLACK, IDC_PRINT_BLACK_STOP, IDC_PRINT_BLACK_MODE}) {
            MoveVertically(page, id, offset);
        }
        next = GetDlgItemClientRect(page.Window(), IDC_PRINT_BLACK_MODE).bottom + gap.bottom;
    }
    if (page.Capabilities().bColorAdjust) {
        MoveVertically(page, IDC_COLOR_ADJUST, next - GetDlgItemClientRect(page.Window(), IDC_COLOR_ADJUST).top);
    }
    // The colour setting's list reaches down into the place of the detail button, which this page never shows, so
    // that the model's settings stand in it whole; cut to whole lines, it moves down with its label to end there.
    const LONG foot = GetDlgItemClientRect(page.Window(), IDC_COLOR_DETAIL).bottom;
    RECT list = GetDlgItemClientRect(page.Window(), IDC_COLOR_SETTING);
    list.bottom = foot;
    MoveDlgItem(page.Window(), IDC_COLOR_SETTING, list);
    FitListBoxToWholeLines(page.Control(IDC_COLOR_SETTING));
    const LONG offset = foot - GetDlgItemClientRect(page.Window(), IDC_COLOR_SETTING).bottom;
    for (const int id : {IDC_COLOR_SETTING_STOP, IDC_COLOR_SETTING_LABEL, IDC_COLOR_SETTING})
        MoveVertically(page, id, offset);
}

void OnOpen(Dialog& page) {
    page.Local<QualityState>().monoDriver = IsMonoDriver(page.Printer());
    // My Tab lays out its copies itself.
    if (!page.IsHosted()) CompactLayout(page);
}

// Colour matching and the profiles are the colour popups' business: the page only puts them back, and that alone
// changes nothing that the page shows.
void ResetColorManagement(Dialog& page) {
    DocDMode& settings = page.Settings();
    const DocDMode& defaults = page.Defaults().settings;
    settings.ColorImage = defaults.ColorImage;
    settings.ColorChar = defaults.ColorChar;
    settings.ColorGraphics = defaults.ColorGraphics;
    settings.nColorGraphics = defaults.nColorGraphics;
    settings.ColorICM = defaults.ColorICM;
    settings.nCommonRGBColor = defaults.nCommonRGBColor;
    settings.nImageRGBColor = defaults.nImageRGBColor;
    settings.nCharRGBColor = defaults.nCharRGBColor;
    settings.nGraphicsRGBColor = defaults.nGraphicsRGBColor;
    settings.CharRGBSc = defaults.CharRGBSc;
    settings.ImageRGBSc = defaults.ImageRGBSc;
    settings.GraphRGBSc = defaults.GraphRGBSc;
    settings.CharDestSc = defaults.CharDestSc;
    settings.ImageDestSc = defaults.ImageDestSc;
    settings.GraphDestSc = defaults.GraphDestSc;
    settings.nCharDestColor = defaults.nCharDestColor;
    settings.nImageDestColor = defaults.nImageDestColor;
    settings.nGraphDestColor = defaults.nGraphDestColor;
    settings.nSimProfileMode = defaults.nSimProfileMode;
    settings.SimProfile = defaults.SimProfile;
    settings.nDestProfileMode = defaults.nDestProfileMode;
    settings.DestProfile = defaults.DestProfile;
    settings.bMatchPaperColor = defaults.bMatchPaperColor;
    settings.nSimCMYKGray = defaults.nSimCMYKGray;
}

// Defaults puts the colour management back before the rows take theirs, so that it alone marks nothing changed; what
// a row's default derives of it is put back once more after them.
std::optional<INT_PTR> OnMessage(Dialog& page, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND && LOWORD(wParam) == IDC_DEFAULTS && HIWORD(wParam) == BN_CLICKED && page.MayChange()) {
        ResetColorManagement(page);
    }
    return std::nullopt;
}

}  // namespace

const DialogDescriptor& QualityPage() {
    static const DialogDescriptor page{
        .kind = DialogKind::DocumentPage,
        .id = IDD_QUALITY,
        .texts = "Property_6",
        .caption = "Prop_Quality",
        .helpTopic = 6000,
        .diagnosticName = L"Quality Tab",
        .logo = 6,
        .rows = ColorRows() + QualityRows() + SwitchRows(),
        .panes = DocumentPanes(),
        .opening = {.fits = {ResetUnsupportedLayouts}, .checkAfterFits = true},
        // Every row is read when the page is left, and the page is left whatever they hold: a list whose setting it
        // lacks keeps the setting.
        .page = {.validatesOnLeave = false, .readsOnLeave = true},
        .isAvailable = IsQualityControlAvailable,
        .onOpen = OnOpen,
        .onDefaults = ResetColorManagement,
        .onMessage = OnMessage,
        // The colour buttons open popups, which lock their own controls, so that the settings can be looked at.
        .locked = LockedWithPanes({IDC_COLOR_MODE_GROUP,  IDC_FULL_COLOR,
                                   IDC_GRAYSCALE,         IDC_COLOR_MODE_LABEL,
                                   IDC_COLOR_MODE,        IDC_TWO_COLORS_LABEL,
                                   IDC_TWO_COLORS,        IDC_PRINT_BLACK,
                                   IDC_PRINT_BLACK_MODE,  IDC_COLOR_SETTING_LABEL,
                                   IDC_COLOR_SETTING,     IDC_RESOLUTION_LABEL,
                                   IDC_RESOLUTION,        IDC_PATTERN_LABEL,
                                   IDC_PATTERN,           IDC_GLOSSY,
                                   IDC_COLOR_SEPARATION,  IDC_TONER_SAVE,
                                   IDC_SMALL_TEXT,        IDC_BARCODE,
                                   IDC_COMPRESSION_LABEL, IDC_TRAPPING,
                                   IDC_OVERPRINT,         IDC_OVERPRINT_MODE,
                                   IDC_COMPRESSION,       IDC_DEFAULTS}),
    };
    return page;
}

}  // namespace orbelis::ui

// A monochrome model has a Quality page of its own.
extern "C" INT_PTR CALLBACK Prc_DocQualityProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (orbelis::IsUiVariantKey("_PRP_QUALTY_MFP_M")) return 0;
    return RunDialogMessage(orbelis::ui::QualityPage, window, message, wParam, lParam);
}
