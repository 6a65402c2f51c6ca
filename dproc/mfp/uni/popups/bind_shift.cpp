/*
 * Describes the binding margin popup: shift mode, picture, front and back margin, and unit. Each
 * margin is kept twice, in millimetres and in hundredths of an inch, and ToInch and ToMillimetres
 * convert between the two. While one margin serves both sides, MirrorFrontMargin copies front to
 * back when a front value is stored and when the popup updates. For a one-sided job that state is
 * forced as the popup opens; after a reset to defaults the inches are derived from the
 * millimetres.
 */
#include "dproc/mfp/uni/popups/bind_shift.h"

#include "common/paper/binding.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/value_ranges.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/bind_shift.h"

namespace orbelis::ui {
namespace {

// Millimetres to hundredths of an inch, rounded to the nearest by adding half the divisor: 20
// gives 20127 / 254 = 79.
int ToInch(int millimetres) {
    return (millimetres * 1000 + 127) / 254;
}

// Rounds twice, first to tenths and then to whole millimetres: 79 gives 201 tenths and then 20,
// the value that ToInch started from. This is not the same as one rounding: 53, or 13.462 mm,
// becomes 135 tenths and then 14.
int ToMillimetres(int hundredths) {
    return ((hundredths * 254 + 50) / 100 + 5) / 10;
}

void ShowMarginRange(Dialog& dialog, const NumberScale& scale) {
    const auto [min, max] = scale.range;
    // An inch limit is in hundredths and goes to the message as whole inches and remainder: 118
    // becomes 1 and 18.
    if (IsInch(scale.unit)) {
        ShowLengthRangeMessage(dialog.Window(), kMessageMarginRangeInches,
                               {min / 100, min % 100, max / 100, max % 100});
    } else {
        ShowLengthRangeMessage(dialog.Window(), kMessageMarginRangeMm, {min, max});
    }
}

bool IsTwoSided(Dialog& dialog) {
    return dialog.Settings().nDuplex != kDuplexOneSided;
}

bool HasOwnBackMargin(Dialog& dialog) {
    return IsTwoSided(dialog) && !dialog.Settings().bBindingSame;
}

// std::exchange sets the flag and yields its old value, so true means that the settings were
// changed; a two-sided job is left alone.
bool UseOneMarginForOneSide(Dialog& dialog) {
    return !IsTwoSided(dialog) && std::exchange(dialog.Settings().bBindingSame, 1) == 0;
}

void MirrorFrontMargin(Dialog& dialog) {
    DocDMode& settings = dialog.Settings();
    if (!settings.bBindingSame) return;
    // Both units are copied, or the back margin would show an old value after a change of unit.
    settings.nBindingDown = settings.nBindingUp;
    settings.nBindingDown_Inch = settings.nBindingUp_Inch;
}

void DeriveInches(Dialog& dialog) {
    DocDMode& settings = dialog.Settings();
    settings.nBindingUp_Inch = static_cast<int16_t>(ToInch(settings.nBindingUp));
    settings.nBindingDown_Inch = static_cast<int16_t>(ToInch(settings.nBindingDown));
}

BitmapPair MarginPicture(const DocDMode& settings) {
    enum Edge { kLeft, kRight, kTop, kBottom };
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    const bool portrait = GetOutputOrientation(capabilities, settings.nOrientation, settings) == kOrientationPortrait;
    const int position = GetBindingPosition(capabilities, settings.nOrientation, settings);
    // The left edge stands for every position that no test below matches. The long edges are at
    // the sides in portrait and at top and bottom in landscape, so kBindingLongEdgeTop gives kTop
    // only in landscape.
    Edge edge = kLeft;
    if (position == kBindingRight || position == (portrait ? kBindingLongEdgeRight : kBindingShortEdgeRight))
        edge = kRight;
    if (position == kBindingTop || position == (portrait ? kBindingShortEdgeTop : kBindingLongEdgeTop)) edge = kTop;
    if (position == (portrait ? kBindingShortEdgeBottom : kBindingLongEdgeBottom)) edge = kBottom;
    // The indices are mode, orientation and edge, so the Edge values must keep the order of the
    // table's pictures.
    return bitmaps::kBindingMargin[settings.nBindingMode == kBindShiftAuto][!portrait][edge];
}

}  // namespace

const DialogDescriptor& BindShiftPopup() {
    // Shared by both margin rows, so that they follow one unit field and the same rounding.
    static const LengthScheme scheme{DOC_FIELD(byBindingUnit), Unit::Millimetre, Unit::HundredthInch, ToInch,
                                     ToMillimetres};
    static const DialogDescriptor popup{
        .id = IDD_BIND_SHIFT,
        .texts = "Dlg_SetBindShift",
        .helpTopic = 2290,
        .diagnosticName = L"Binding Margin Settings Dialog",
        .rows =
            {
                Radios("BindShift_Mode", DOC_FIELD(nBindingMode),
                       {{IDC_SHIFT_PARALLEL, kBindShiftParallel, "BindShift_Parallel"},
                        {IDC_SHIFT_AUTO, kBindShiftAuto, "BindShift_Auto"}})
                    .Label(IDC_SHIFT_MODE_GROUP)
                    .Help(2340),
                Picture(IDC_SHIFT_PICTURE, MarginPicture).Help(2340),
                Length(IDC_FRONT_MARGIN, "BindShift_Front", {DOC_FIELD(nBindingUp), DOC_FIELD(nBindingUp_Inch)},
                       ModelRange<&ModelRanges::BindShift_Front>, scheme)
                    .Label(IDC_FRONT_MARGIN_LABEL)
                    .Spinner(IDC_FRONT_MARGIN_SPINNER)
                    .RangeLabel(IDC_FRONT_MARGIN_RANGE)
                    .OnOutOfRange(ShowMarginRange)
                    .OnStored(MirrorFrontMargin)
                    .Help(2300),
                Length(IDC_BACK_MARGIN, "BindShift_Back", {DOC_FIELD(nBindingDown), DOC_FIELD(nBindingDown_Inch)},
                       ModelRange<&ModelRanges::BindShift_Back>, scheme)
                    .Label(IDC_BACK_MARGIN_LABEL)
                    .Spinner(IDC_BACK_MARGIN_SPINNER)
                    .RangeLabel(IDC_BACK_MARGIN_RANGE)
                    .StopIcon(IDC_BACK_MARGIN_STOP)
                    .OnOutOfRange(ShowMarginRange)
                    .EnabledIf(HasOwnBackMargin)
                    .Help(2310),
                Check(IDC_SAME_MARGIN, "BindShift_Same", DOC_FIELD(bBindingSame)).EnabledIf(IsTwoSided).Help(2320),
                Radios("BindShift_Unit", DOC_FIELD(byBindingUnit),
                       {{IDC_UNIT_MM, kUnitMillimetre, "BindShift_MM"}, {IDC_UNIT_INCH, kUnitInch, "BindShift_Inch"}})
                    .Label(IDC_UNIT_GROUP)
                    .OnEdit(SwitchUnit(IDC_UNIT_MM, IDC_UNIT_INCH))
                    .Help(2330),
            },
        .opening = {.fits = {UseOneMarginForOneSide}},
        .extendedCombos = false,
        .onUpdate = MirrorFrontMargin,
        .onDefaults = DeriveInches,
    };
    return popup;
}

INT_PTR CALLBACK SetBindShiftDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(BindShiftPopup, window, message, wParam, lParam);
}

INT_PTR OpenBindShiftDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_BIND_SHIFT, SetBindShiftDlgProc, context);
}

}  // namespace orbelis::ui
