/*
 * Runs three popups that set the colour and density, and in two of them the contrast, of a copy
 * protection pattern or stamp. What differs between them is written down as a ColourPopup, which
 * Describe turns into rows and a DialogDescriptor held in a static. An Open function starts the
 * popup with a procedure that knows where to get its descriptor. The pattern and the stamp popup
 * exist in two wordings, picked by NamingOfModel. The density range is looked up by callbacks,
 * while the contrast range is fixed.
 */
#include "dproc/mfp/uni/popups/copy_protect_colours.h"

#include <commctrl.h>

#include <map>

#include "common/devmode/mono_driver.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/item_painting.h"
#include "common/model/ui_variants.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/sample_texts.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/copy_protect_colours.h"

namespace orbelis::ui {
namespace {

// The contrast has five steps, -2 to 2, whatever the model, unlike the density, whose range
// DensityRange looks up.
constexpr ValueRange kContrastRange{-2, 2};
constexpr int kColourItemHeight = 20;

// The members are all ints and are filled by position, so ids given in the wrong order would still
// compile.
struct Contrast {
    int label, trackbar, edit, spinner, minimum, maximum;
};

// All that tells one of the three popups from the others.
struct ColourPopup {
    int id;
    std::string_view texts;
    std::string_view caption;  // where it is not the section's name
    int helpTopic;
    TableName colours;
    Setting colour, densityField;
    // Describe makes the contrast row only when both this and contrastControls are set; StampPopup
    // leaves both empty.
    std::optional<Setting> contrastField;
    int colourLabel, colourCombo, colourCheckedAs;
    int densityLabel, densityTrackbar, densityEdit, densitySpinner, densityZero;
    // The density's text entries and the control under which the model's rule gives its range.
    int lightLabel, darkLabel;
    // These keys are views, and callbacks made in Describe hold on to some of them as long as the
    // static descriptor lives, so they have to point at string literals.
    std::string_view density, lightKey, darkKey, zeroKey;
    std::string_view contrast, contrastMinimumKey, contrastMaximumKey;
    std::optional<Contrast> contrastControls;
    int colourHelp, densityHelp, contrastHelp;
    bool paintsMarkAndChip = true;  // else a marked colour has its mark in place of the chip
    int colourStop = 0, densityStop = 0;
    bool isCopySecurity = false;
};

// A popup's density range stays with the model, and a model without a rule keeps the last one it had.
struct DensityRanges {
    std::map<int, ValueRange> byEdit;
};

ValueRange DensityRange(int editId) {
    // The reference leads into the model's own table, where operator[] makes an entry for an edit
    // id seen for the first time. A rule that gives just one end changes nothing, so a range is
    // not mixed from two rules.
    ValueRange& kept = CurrentModel().State<DensityRanges>().byEdit[editId];
    if (const TextLimitRule* rule = FindTextLimitRule(editId); rule && rule->minimum && rule->maximum)
        kept = {*rule->minimum, *rule->maximum};
    return kept;
}

// The chips stand in one column, behind the mark or the room of one.
void PaintMarkAndChip(Dialog&, const DRAWITEMSTRUCT& item, const OptionRecord& option) {
    // An unmarked option gets kBlankIcon, which takes up the room of a mark, so its chip starts
    // where that of a marked one does. An empty pair from StampColourChip is replaced by the black
    // chip.
    const BitmapPair chip = StampColourChip(option.nValue);
    DrawIconBitmapText(item, option.bMarked ? option.wIconId : kBlankIcon,
                       {chip == BitmapPair{} ? bitmaps::kBlackChip : chip}, option.szText, kIconItemHeight);
}

void PaintMarkOrChip(Dialog&, const DRAWITEMSTRUCT& item, const OptionRecord& option) {
    DrawIconListItem(item, option);
}

// The mark of 0 stands centred under the thumb at 0, where the template leaves it in height.
void CenterZeroMark(HWND dialog, int trackbarId, int markId, ValueRange range) {
    // The range comes before the position, because a trackbar forces its thumb into the range that
    // it has at that moment.
    SetTrackbarRange(dialog, trackbarId, range.min, range.max);
    SetTrackbarPos(dialog, trackbarId, 0);
    RECT channel{};
    SendDlgItemMessageW(dialog, trackbarId, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    // The channel comes in the trackbar's client coordinates and the mark is placed in the
    // dialog's, so both corners of the rectangle are mapped across.
    MapWindowPoints(GetDlgItem(dialog, trackbarId), dialog, reinterpret_cast<POINT*>(&channel), 2);
    const int span = range.max - range.min;
    // Carries the distance of 0 from the minimum over to the channel. For a range of -3 to 3 and a
    // channel from 20 to 140 that is 20 + 120 * 3 / 6 = 80; for -1 to 3 it is 20 + 120 * 1 / 4 =
    // 50. Multiplying before dividing loses less in whole numbers. A range without width puts the
    // mark at the channel's left end and avoids a division by zero.
    const int centre = span > 0 ? channel.left + (channel.right - channel.left) * -range.min / span : channel.left;
    RECT mark = GetDlgItemClientRect(dialog, markId);
    // Moves the mark by the gap between the centres: one from 40 to 50 has its middle at 45 and
    // moves by 35 to reach 80.
    OffsetRect(&mark, centre - (mark.left + mark.right) / 2, 0);
    MoveDlgItem(dialog, markId, mark);
}

// A data file that leaves the message empty keeps the popup open on the edit without a word.
std::function<void(Dialog&, const NumberScale&)> RangeMessageIfWorded(int message) {
    return [message](Dialog& dialog, const NumberScale& scale) {
        if (HasMessageStr(message)) ShowRangeMessage(dialog.Window(), message, scale.range);
    };
}

// Without permission the colour, the density and the contrast are locked, and Defaults; the zero mark only in copy
// security, where it belongs to the density's controls.
std::vector<int> LockedControls(const ColourPopup& popup) {
    std::vector<int> locked{popup.colourLabel, popup.colourCombo,    popup.densityLabel, popup.densityTrackbar,
                            popup.densityEdit, popup.densitySpinner, popup.lightLabel,   popup.darkLabel};
    if (popup.isCopySecurity) locked.push_back(popup.densityZero);
    if (const auto& c = popup.contrastControls) {
        locked.insert(locked.end(), {c->label, c->trackbar, c->edit, c->spinner, c->minimum, c->maximum});
    }
    locked.push_back(IDC_DEFAULTS);
    return locked;
}

// Serves Combo and Slider rows alike and returns the type it was given, so the builder calls
// before it need no common base.
template <class Kind>
Kind WithStopIcon(Kind row, int iconId) {
    if (iconId == 0) return row;
    return std::move(row).StopIcon(iconId);
}

// The callbacks outlive the ColourPopup, which is a temporary in the callers, so they copy what
// they need from it and hold no reference to it. They call DensityRange when they are asked and
// not once here, as the descriptor is static while the range belongs to the current model.
DialogDescriptor Describe(const ColourPopup& popup) {
    const int densityEdit = popup.densityEdit;
    const auto range = [densityEdit] { return DensityRange(densityEdit); };
    // Makes both end labels: light takes the lower bound and dark the upper, so with -3 to 3 the
    // two texts are formatted with -3 and 3.
    const auto endLabel = [range](std::string_view key, bool light) {
        return [range, key, light](Dialog& dialog) {
            const ValueRange bounds = range();
            return FormatValueText(dialog.Text(key), light ? bounds.min : bounds.max, light);
        };
    };
    Rows rows{
        WithStopIcon(Combo(popup.colourCombo, popup.colours.Name(), popup.colour, ModelOptions(popup.colours))
                         .Label(popup.colourLabel)
                         .PaintedItems(kColourItemHeight, popup.paintsMarkAndChip ? PaintMarkAndChip : PaintMarkOrChip)
                         .CheckedAs(popup.colourCheckedAs)
                         .ShownIf(OffersCopyProtectColour)
                         .EnabledIf([](Dialog& dialog) { return !IsMonoDriver(dialog.Printer()); })
                         .Help(popup.colourHelp),
                     popup.colourStop),
        WithStopIcon(Slider(popup.densityEdit, popup.density, popup.densityField, range)
                         .Spinner(popup.densitySpinner)
                         .Trackbar(popup.densityTrackbar)
                         .Label(popup.densityLabel)
                         .Commits(Commit::Unchecked)
                         .OnOutOfRange(RangeMessageIfWorded(kMessagePatternDensityRange))
                         .Help(popup.densityHelp),
                     popup.densityStop),
        Readout(popup.lightLabel, endLabel(popup.lightKey, true)).Help(popup.densityHelp),
        Readout(popup.darkLabel, endLabel(popup.darkKey, false)).Help(popup.densityHelp),
        Readout(popup.densityZero, [key = popup.zeroKey](Dialog& dialog) { return dialog.TextOr(key, L"0"); })
            .Help(popup.densityHelp),
    };
    if (popup.contrastControls && popup.contrastField) {
        const Contrast& c = *popup.contrastControls;
        const bool isCopySecurity = popup.isCopySecurity;
        rows.push_back(Slider(c.edit, popup.contrast, *popup.contrastField, [] { return kContrastRange; })
                           .Spinner(c.spinner)
                           .Trackbar(c.trackbar, c.minimum, c.maximum)
                           .EndTexts(popup.contrastMinimumKey, popup.contrastMaximumKey)
                           .Label(c.label)
                           .Commits(Commit::Unchecked)
                           .OnOutOfRange(RangeMessageIfWorded(kMessagePatternContrastRange))
                           .EnabledIf([isCopySecurity](Dialog& dialog) {
                               // Outside copy security the first half is true and the contrast
                               // stays enabled; in copy security it is disabled while the repeated
                               // stamp is chosen.
                               return !isCopySecurity ||
                                      dialog.Settings().nCSE_CopyProtectOp != kCopySecurityRepeatedStamp;
                           })
                           .Help(popup.contrastHelp));
    }
    const int trackbar = popup.densityTrackbar, zero = popup.densityZero;
    return {
        .id = popup.id,
        .texts = popup.texts,
        .caption = popup.caption,
        .helpTopic = popup.helpTopic,
        .rows = std::move(rows),
        .opening = {.check = popup.isCopySecurity, .hint = false},
        .extendedCombos = false,
        .checkAfterDefaults = false,
        .onOpen = [trackbar, zero, range](Dialog& dialog) { CenterZeroMark(dialog.Window(), trackbar, zero, range()); },
        .locked = LockedControls(popup),
    };
}

// Without an argument the caption stays empty, which stands for the section's name. The colour is
// checked under an id other than the list's own, whereas StampPopup gives one id for both.
ColourPopup PatternPopup(std::string_view caption = {}) {
    return {
        .id = IDD_COPY_PROTECT_COLOUR,
        .texts = "Dlg_CPE_CP_ColorSetting",
        .caption = caption,
        .helpTopic = 5800,
        .colours = "CPE_CP_Color",
        .colour = DOC_FIELD(nCPE_CP_Color),
        .densityField = DOC_FIELD(nCPE_CP_Density),
        .contrastField = DOC_FIELD(nCPE_CP_Contrast),
        .colourLabel = IDC_PATTERN_COLOUR_LABEL,
        .colourCombo = IDC_PATTERN_COLOUR,
        .colourCheckedAs = IDC_PATTERN_COLOUR_CHECK,
        .densityLabel = IDC_PATTERN_DENSITY_LABEL,
        .densityTrackbar = IDC_PATTERN_DENSITY_TRACKBAR,
        .densityEdit = IDC_PATTERN_DENSITY,
        .densitySpinner = IDC_PATTERN_DENSITY_SPINNER,
        .densityZero = IDC_PATTERN_DENSITY_ZERO,
        .lightLabel = IDC_PATTERN_DENSITY_LIGHT,
        .darkLabel = IDC_PATTERN_DENSITY_DARK,
        .density = "CPE_CP_Density",
        .lightKey = "CPE_CP_Density_Light",
        .darkKey = "CPE_CP_Density_Dark",
        .zeroKey = "CPE_CP_Density_0",
        .contrast = "CPE_CP_Contrast",
        .contrastMinimumKey = "CPE_CP_Contrast_Min",
        .contrastMaximumKey = "CPE_CP_Contrast_Max",
        .contrastControls = Contrast{IDC_PATTERN_CONTRAST_LABEL, IDC_PATTERN_CONTRAST_TRACKBAR, IDC_PATTERN_CONTRAST,
                                     IDC_PATTERN_CONTRAST_SPINNER, IDC_PATTERN_CONTRAST_MIN, IDC_PATTERN_CONTRAST_MAX},
        .colourHelp = 4932,
        .densityHelp = 5810,
        .contrastHelp = 5820,
    };
}

// Leaves the contrast's field, controls and keys unset, so Describe makes no contrast row and
// LockedControls adds no contrast ids.
ColourPopup StampPopup(std::string_view caption = {}) {
    return {
        .id = IDD_STAMP_COLOUR,
        .texts = "Dlg_CPE_SS_ColorSetting",
        .caption = caption,
        .helpTopic = 5850,
        .colours = "CPE_SS_Color",
        .colour = DOC_FIELD(nCPE_SS_Color),
        .densityField = DOC_FIELD(nCPE_SS_Density),
        .colourLabel = IDC_STAMP_COLOUR_LABEL,
        .colourCombo = IDC_STAMP_COLOUR,
        .colourCheckedAs = IDC_STAMP_COLOUR,
        .densityLabel = IDC_STAMP_DENSITY_LABEL,
        .densityTrackbar = IDC_STAMP_DENSITY_TRACKBAR,
        .densityEdit = IDC_STAMP_DENSITY,
        .densitySpinner = IDC_STAMP_DENSITY_SPINNER,
        .densityZero = IDC_STAMP_DENSITY_ZERO,
        .lightLabel = IDC_STAMP_DENSITY_LIGHT,
        .darkLabel = IDC_STAMP_DENSITY_DARK,
        .density = "CPE_SS_Density",
        .lightKey = "CPE_SS_Density_Light",
        .darkKey = "CPE_SS_Density_Dark",
        .zeroKey = "CPE_SS_Density_0",
        .colourHelp = 4972,
        .densityHelp = 5860,
        .paintsMarkAndChip = false,
    };
}

// Where copy protection prints in black alone, the pattern and the stamp popup set only a density, and their texts
// say so.
ColourNaming NamingOfModel() {
    // Both conditions are needed for the density wording: kTypeMono under another variant key
    // still gives ColourNaming::Colour.
    return IsUiVariantKey("_PRP_QUALTY_MFP_C") && CurrentModel().pCapabilities->nCopyProtectColor == kTypeMono
               ? ColourNaming::Density
               : ColourNaming::Colour;
}

// Settles the naming for RunDialogMessage, asking the model at each call, so the static
// descriptors do not tie the popup to one wording.
const DialogDescriptor& PatternPopupOfModel() {
    return CopyProtectColorPopup(NamingOfModel());
}

const DialogDescriptor& StampPopupOfModel() {
    return StampColorPopup(NamingOfModel());
}

}  // namespace

// Decides whether the colour list is shown. A monochrome variant does not have it; another variant
// has it whatever the type, except under _PRP_QUALTY_MFP_C, where kTypeMono and 0 hide it. The
// density row has no such condition, so a popup without its colour list still sets the density.
bool OffersCopyProtectColour(Dialog& dialog) {
    if (IsMonoVariant()) return false;
    const int type = dialog.Capabilities().nCopyProtectColor;
    return !IsUiVariantKey("_PRP_QUALTY_MFP_C") || (type != kTypeMono && type != 0);
}

// Two statics, since the caption is part of the descriptor. Both are built on the first call,
// whichever is asked for, and both describe the same template, so OpenCopyProtectColorDlg needs
// one id for the two wordings.
const DialogDescriptor& CopyProtectColorPopup(ColourNaming naming) {
    static const DialogDescriptor colour = Describe(PatternPopup());
    static const DialogDescriptor density = Describe(PatternPopup("Dlg_CPE_CP_DensitySetting"));
    return naming == ColourNaming::Density ? density : colour;
}

const DialogDescriptor& StampColorPopup(ColourNaming naming) {
    static const DialogDescriptor colour = Describe(StampPopup());
    static const DialogDescriptor density = Describe(StampPopup("Dlg_CPE_SS_DensitySetting"));
    return naming == ColourNaming::Density ? density : colour;
}

// Edits the same three settings as the pattern popup, nCPE_CP_Color, nCPE_CP_Density and
// nCPE_CP_Contrast, but with an option table, controls and texts of its own. isCopySecurity also
// turns on the opening check and locks the zero mark.
const DialogDescriptor& CopySecurityColorPopup() {
    static const DialogDescriptor popup = Describe({
        .id = IDD_COPY_SECURITY_COLOUR,
        .texts = "Dlg_CSE_CP_ColorSetting",
        .helpTopic = 5801,
        .colours = "CSE_CP_Color",
        .colour = DOC_FIELD(nCPE_CP_Color),
        .densityField = DOC_FIELD(nCPE_CP_Density),
        .contrastField = DOC_FIELD(nCPE_CP_Contrast),
        .colourLabel = IDC_SECURITY_COLOUR_LABEL,
        .colourCombo = IDC_SECURITY_COLOUR,
        .colourCheckedAs = IDC_SECURITY_COLOUR_CHECK,
        .densityLabel = IDC_SECURITY_DENSITY_LABEL,
        .densityTrackbar = IDC_SECURITY_DENSITY_TRACKBAR,
        .densityEdit = IDC_SECURITY_DENSITY,
        .densitySpinner = IDC_SECURITY_DENSITY_SPINNER,
        .densityZero = IDC_SECURITY_DENSITY_ZERO,
        .lightLabel = IDC_SECURITY_DENSITY_LIGHT,
        .darkLabel = IDC_SECURITY_DENSITY_DARK,
        .density = "CSE_CP_Density",
        .lightKey = "CSE_CP_Density_Light",
        .darkKey = "CSE_CP_Density_Dark",
        .zeroKey = "CSE_CP_Density_0",
        .contrast = "CSE_CP_Contrast",
        .contrastMinimumKey = "CSE_CP_Contrast_Min",
        .contrastMaximumKey = "CSE_CP_Contrast_Max",
        .contrastControls =
            Contrast{IDC_SECURITY_CONTRAST_LABEL, IDC_SECURITY_CONTRAST_TRACKBAR, IDC_SECURITY_CONTRAST,
                     IDC_SECURITY_CONTRAST_SPINNER, IDC_SECURITY_CONTRAST_MIN, IDC_SECURITY_CONTRAST_MAX},
        .colourHelp = 4933,
        .densityHelp = 5811,
        .contrastHelp = 5821,
        .colourStop = IDC_SECURITY_COLOUR_STOP,
        .densityStop = IDC_SECURITY_DENSITY_STOP,
        .isCopySecurity = true,
    });
    return popup;
}

INT_PTR CALLBACK CopyProtectColorDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(PatternPopupOfModel, window, message, wParam, lParam);
}

INT_PTR CALLBACK StampColorDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(StampPopupOfModel, window, message, wParam, lParam);
}

INT_PTR CALLBACK CopySecurityColorDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(CopySecurityColorPopup, window, message, wParam, lParam);
}

// The id has to be the one that PatternPopup gives, since the rows look for their controls in the
// window made from this template.
INT_PTR OpenCopyProtectColorDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_COPY_PROTECT_COLOUR, CopyProtectColorDlgProc, context);
}

INT_PTR OpenStampColorDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_STAMP_COLOUR, StampColorDlgProc, context);
}

INT_PTR OpenCopySecurityColorDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_COPY_SECURITY_COLOUR, CopySecurityColorDlgProc, context);
}

}  // namespace orbelis::ui
