#include "dproc/mfp/uni/popups/image_shift.h"

#include <cstdlib>

#include "common/dialogs/controls.h"
#include "common/model/ui_variants.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/stop_icons.h"
#include "dproc/mfp/uni/frame/value_ranges.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/image_shift.h"

#define TWINS(field)                              \
    LengthTwins {                                 \
        DOC_FIELD(field), DOC_FIELD(field##_Inch) \
    }

namespace orbelis::ui {
namespace {

// The range message in inches follows each one in millimetres.

template <int kStepsPerInch>
ValueRange InchRange(ValueRange tenthMm) {
    const int upper = tenthMm.max * kStepsPerInch / 254;
    if (tenthMm.min == -tenthMm.max) return {-upper, upper};
    return {(tenthMm.min * kStepsPerInch + 253) / 254, upper};
}

template <Unit kFrom, Unit kTo>
int RoundMagnitude(int value) {
    return ConvertRangeValue(value, kFrom, kTo, Rounding::Nearest);
}

// The device's amounts round a negative value towards zero; its intervals and the signed amounts of type 1 do not.
// A signed amount out of range that a unit switch brings to its range takes the bound of each unit.
const LengthScheme kAmountScheme{DOC_FIELD(byImageShiftUnit), Unit::TenthMm,     Unit::ThousandthInch,
                                 ConvertMetricToInch,         MilToTenthMmRound, InchRange<1000>};
const LengthScheme kIntervalScheme{DOC_FIELD(byImageShiftUnit),
                                   Unit::TenthMm,
                                   Unit::ThousandthInch,
                                   RoundMagnitude<Unit::TenthMm, Unit::ThousandthInch>,
                                   RoundMagnitude<Unit::ThousandthInch, Unit::TenthMm>,
                                   InchRange<1000>};
const LengthScheme kSignedScheme{DOC_FIELD(byImageShiftUnit),
                                 Unit::TenthMm,
                                 Unit::HundredthInch,
                                 RoundMagnitude<Unit::TenthMm, Unit::HundredthInch>,
                                 RoundMagnitude<Unit::HundredthInch, Unit::TenthMm>,
                                 InchRange<100>,
                                 /*correctsToBothBounds=*/true};

auto RangeComplaint(int message) {
    return [message](Dialog& dialog, const NumberScale& scale) {
        const auto [min, max] = scale.range;
        if (!IsInch(scale.unit)) return ShowLengthRangeMessage(dialog.Window(), message, {min / 10, max / 10});
        const int steps = scale.unit == Unit::ThousandthInch ? 1000 : 100;
        ShowLengthRangeMessage(dialog.Window(), message + 1,
                               {min / steps, std::abs(min % steps), max / steps, max % steps});
    };
}

std::wstring UnitName(const NumberScale& scale) {
    return IsInch(scale.unit) ? L"inch" : L"mm";
}

bool IsTwoSided(Dialog& dialog) {
    return dialog.Settings().nDuplex != kDuplexOneSided;
}

Radios UnitRow(std::string_view feature, std::string_view millimetres, std::string_view inches) {
    return Radios(feature, DOC_FIELD(byImageShiftUnit),
                  {{IDC_UNIT_MM, kUnitMillimetre, millimetres}, {IDC_UNIT_INCH, kUnitInch, inches}})
        .Label(IDC_UNIT_GROUP)
        .OnEdit(SwitchUnit(IDC_UNIT_MM, IDC_UNIT_INCH))
        .Help(2460);
}

// Defaults takes the millimetres, and derives the inches from them.
void DeriveInches(Dialog& dialog, int (*toInch)(int)) {
    for (const Row* row : dialog.Descriptor().AllRows()) {
        if (!dynamic_cast<const Length*>(row)) continue;
        row->settings.back().Set(dialog.Records(), toInch(row->settings.front().Get(dialog.Records())));
    }
}

// A title that has a "[" goes on with the range.
Readout SideTitle(int groupId, std::string_view key, RangeSource range) {
    return Readout(groupId, [=](Dialog& dialog) {
        const std::wstring& title = dialog.Text(key);
        const size_t bracket = title.find(L'[');
        if (bracket == title.npos) return title;
        const NumberScale scale = dialog.Settings().byImageShiftUnit
                                      ? NumberScale{kSignedScheme.inchRange(range()), kSignedScheme.inch}
                                      : NumberScale{range(), kSignedScheme.metric};
        const auto bound = [&](int value) { return (value < 0 ? L"" : L"+") + FormatValue(value, scale.unit); };
        return title.substr(0, bracket + 1) + bound(scale.range.min) + L"..." + bound(scale.range.max) +
               UnitName(scale) + L"]";
    });
}

// The controls of an amount are named after its edit.
#define SIGNED_AMOUNT(id, feature, field)                                                \
    Length(id, #feature, TWINS(field), ModelRange<&ModelRanges::feature>, kSignedScheme) \
        .Label(id##_LABEL)                                                               \
        .Spinner(id##_SPINNER)                                                           \
        .RangeLabel(id##_UNIT, UnitName)                                                 \
        .OnOutOfRange(RangeComplaint(kMessageShiftRangeMm))

#define DEVICE_AMOUNT(id, spinner, rangeLabel, feature, field, scheme, message)   \
    Length(id, #feature, TWINS(field), ModelRange<&ModelRanges::feature>, scheme) \
        .Spinner(spinner)                                                         \
        .RangeLabel(rangeLabel, RangeText)                                        \
        .OnOutOfRange(RangeComplaint(message))

#define SHIFT(id, feature, field) \
    DEVICE_AMOUNT(id, id##_SPINNER, id##_LABEL, feature, field, kAmountScheme, kMessageShiftRangeMm)
#define INTERVAL(id, feature, field) \
    DEVICE_AMOUNT(id, id##_SPINNER, id##_RANGE, feature, field, kIntervalScheme, kMessageGapRangeMm).Label(id##_LABEL)
#define OFFSET(id, feature, field) \
    DEVICE_AMOUNT(id, id##_SPINNER, id##_RANGE, feature, field, kAmountScheme, kMessageOffsetRangeMm).Label(id##_LABEL)

Condition ModelHas(bool FeatureSettings::*feature) {
    return [feature](Dialog& dialog) { return dialog.Capabilities().*feature; };
}

bool EditsFront(Dialog& dialog) {
    return dialog.Settings().nImgShiftSetting != kImageShiftByPrinter;
}

bool HasBack(Dialog& dialog) {
    return EditsFront(dialog) && IsTwoSided(dialog);
}

bool EditsBack(Dialog& dialog) {
    return HasBack(dialog) && !dialog.Settings().bImgShiftBackAuto;
}

// The back of a sheet is seen mirrored, so left becomes right.
void MirrorFront(Dialog& dialog) {
    if (!dialog.Settings().bImgShiftBackAuto) return;
    const ModelCapabilities& model = dialog.Capabilities();
    const ImageShiftSide front = dialog.Settings().ImgShiftFronSide;
    ImageShiftSide back = front;
    const ImageShiftSide before = dialog.Settings().ImgShiftBackSide;
    back.byHShift = front.byHShift == kImageShiftLeft ? kImageShiftRight : kImageShiftLeft;
    if (!model.bImgShiftMFP_BackI) {
        back.nInterval = before.nInterval;
        back.nInterval_Inch = before.nInterval_Inch;
    }
    if (!model.bImgShiftMFP_FrontO || !model.bImgShiftMFP_BackO) {
        back.nOffset = before.nOffset;
        back.nOffset_Inch = before.nOffset_Inch;
    }
    dialog.Settings().ImgShiftBackSide = back;

    if (dialog.Descriptor().id != IDD_IMAGE_SHIFT_T3) return;
    if (back.nX != before.nX) dialog.Check(IDC_BACK_X);
    if (back.nY != before.nY) dialog.Check(IDC_BACK_Y);
    if (back.byHShift != before.byHShift)
        dialog.Check(back.byHShift == kImageShiftLeft ? IDC_BACK_LEFT : IDC_BACK_RIGHT);
    if (back.byVShift != before.byVShift) dialog.Check(back.byVShift == kImageShiftUp ? IDC_BACK_UP : IDC_BACK_DOWN);
}

Rows FrontRows() {
    return {
        Caption(IDC_FRONT_GROUP, "ImgShiftMFP_Front").EnabledIf(EditsFront).Help(2590),
        Radios("ImgShiftMFP_FrontH_op", DOC_FIELD(ImgShiftFronSide.byHShift),
               {{IDC_FRONT_LEFT, kImageShiftLeft, "ImgShiftMFP_FrontL", 2600},
                {IDC_FRONT_RIGHT, kImageShiftRight, "ImgShiftMFP_FrontR", 2610}})
            .EnabledIf(EditsFront)
            .OnChanged(MirrorFront),
        SHIFT(IDC_FRONT_X, ImgShiftMFP_FrontH, ImgShiftFronSide.nX)
            .EnabledIf(EditsFront)
            .OnChanged(MirrorFront)
            .Help(2620),
        Radios("ImgShiftMFP_FrontV_op", DOC_FIELD(ImgShiftFronSide.byVShift),
               {{IDC_FRONT_UP, kImageShiftUp, "ImgShiftMFP_FrontT", 2630},
                {IDC_FRONT_DOWN, kImageShiftDown, "ImgShiftMFP_FrontB", 2640}})
            .EnabledIf(EditsFront)
            .OnChanged(MirrorFront),
        SHIFT(IDC_FRONT_Y, ImgShiftMFP_FrontV, ImgShiftFronSide.nY)
            .EnabledIf(EditsFront)
            .OnChanged(MirrorFront)
            .Help(2650),
    };
}

Rows FrontGapRows() {
    const Condition hasOffset = ModelHas(&FeatureSettings::bImgShiftMFP_FrontO);
    return {
        INTERVAL(IDC_FRONT_INTERVAL, ImgShiftMFP_FrontI, ImgShiftFronSide.nInterval)
            .EnabledIf(EditsFront)
            .OnChanged(MirrorFront)
            .Help(2660),
        OFFSET(IDC_FRONT_OFFSET, ImgShiftMFP_FrontO, ImgShiftFronSide.nOffset)
            .StopIcon(IDC_FRONT_OFFSET_STOP)
            .ShownIf(hasOffset)
            .DefaultsIf(hasOffset)
            .EnabledIf(EditsFront)
            .OnChanged(MirrorFront)
            .Help(2670),
    };
}

Rows BackRows() {
    return {
        Caption(IDC_BACK_GROUP, "ImgShiftMFP_Back").EnabledIf(EditsBack).Help(2680),
        Radios("ImgShiftMFP_BackH_op", DOC_FIELD(ImgShiftBackSide.byHShift),
               {{IDC_BACK_LEFT, kImageShiftLeft, "ImgShiftMFP_BackL", 2600},
                {IDC_BACK_RIGHT, kImageShiftRight, "ImgShiftMFP_BackR", 2610}})
            .EnabledIf(EditsBack),
        SHIFT(IDC_BACK_X, ImgShiftMFP_BackH, ImgShiftBackSide.nX)
            .StopIcon(IDC_BACK_STOP)
            .EnabledIf(EditsBack)
            .Help(2690),
        Radios("ImgShiftMFP_BackV_op", DOC_FIELD(ImgShiftBackSide.byVShift),
               {{IDC_BACK_UP, kImageShiftUp, "ImgShiftMFP_BackT", 2630},
                {IDC_BACK_DOWN, kImageShiftDown, "ImgShiftMFP_BackB", 2640}})
            .EnabledIf(EditsBack),
        SHIFT(IDC_BACK_Y, ImgShiftMFP_BackV, ImgShiftBackSide.nY).EnabledIf(EditsBack).Help(2450),
    };
}

Rows BackGapRows() {
    const Condition hasInterval = ModelHas(&FeatureSettings::bImgShiftMFP_BackI);
    const Condition hasOffset = ModelHas(&FeatureSettings::bImgShiftMFP_BackO);
    return {
        INTERVAL(IDC_BACK_INTERVAL, ImgShiftMFP_BackI, ImgShiftBackSide.nInterval)
            .StopIcon(IDC_BACK_INTERVAL_STOP)
            .ShownIf(hasInterval)
            .DefaultsIf(hasInterval)
            .EnabledIf(EditsBack)
            .Help(2710),
        OFFSET(IDC_BACK_OFFSET, ImgShiftMFP_BackO, ImgShiftBackSide.nOffset)
            .StopIcon(IDC_BACK_OFFSET_STOP)
            .ShownIf(hasOffset)
            .DefaultsIf(hasOffset)
            .EnabledIf(EditsBack)
            .Help(2720),
    };
}

// The gaps and offsets of a popup that does not show them.
Rows UnshownGapRows() {
    Rows rows;
    for (const LengthTwins& twins : {TWINS(ImgShiftFronSide.nInterval), TWINS(ImgShiftFronSide.nOffset),
                                     TWINS(ImgShiftBackSide.nInterval), TWINS(ImgShiftBackSide.nOffset)}) {
        rows.push_back(Unshown(twins.metric).Also(twins.inch));
    }
    return rows;
}

bool OffersShiftSource(Dialog& dialog) {
    return ModelHas(&FeatureSettings::bImageShift_SwitchSetup)(dialog);
}

// Without the choice of who shifts, its band goes, so that no empty room stays over the buttons; the gaps and offsets
// that the model lacks leave none in their sides.
void FoldMissingChoices(Dialog& dialog) {
    if (!OffersShiftSource(dialog)) RemoveDialogBand(dialog.Window(), IDC_SHIFT_SOURCE_GROUP, IDC_SEPARATOR);
    std::vector<int> missing;
    for (const auto& [edit, feature] : {std::pair{IDC_FRONT_OFFSET, &FeatureSettings::bImgShiftMFP_FrontO},
                                        std::pair{IDC_BACK_INTERVAL, &FeatureSettings::bImgShiftMFP_BackI},
                                        std::pair{IDC_BACK_OFFSET, &FeatureSettings::bImgShiftMFP_BackO}}) {
        if (!ModelHas(feature)(dialog)) missing.push_back(edit);
    }
    FoldRowsWithStopIcons(dialog.Window(), missing);
}

DialogDescriptor DescribeMfpPopup(int templateId, const Rows& sides) {
    const Rows choices{
        Radios("ImgShiftMFP_Setup", DOC_FIELD(nImgShiftSetting),
               {{IDC_SHIFT_BY_DRIVER, kImageShiftByDriver, "ImgShiftMFP_Driver", 2570},
                {IDC_SHIFT_BY_PRINTER, kImageShiftByPrinter, "ImgShiftMFP_Printer", 2580}})
            .Label(IDC_SHIFT_SOURCE_GROUP)
            .ShownIf(OffersShiftSource)
            .Help(2560),
        Check(IDC_BACK_FOLLOWS_FRONT, "ImgShiftMFP_Auto", DOC_FIELD(bImgShiftBackAuto))
            .StopIcon(IDC_BACK_FOLLOWS_FRONT_STOP)
            .EnabledIf(HasBack)
            .OnChanged(MirrorFront)
            .Help(2700),
        UnitRow("ImgShiftMFP_Unit", "ImgShiftMFP_MM", "ImgShiftMFP_Inch").EnabledIf(EditsFront).OnChanged(MirrorFront),
    };
    return {
        .id = templateId,
        .texts = "Dlg_SetImgShiftMFP",
        .helpTopic = 2391,
        .diagnosticName = L"Image Shift Settings Dialog",
        .rows = choices + sides,
        .opening = {.hint = false},
        .extendedCombos = false,
        .onOpen = FoldMissingChoices,
        .onDefaults =
            [](Dialog& dialog) {
                DeriveInches(dialog, ConvertMetricToInch);
                MirrorFront(dialog);
            },
    };
}

}  // namespace

std::wstring RangeText(const NumberScale& scale) {
    if (scale.range == ValueRange{}) return {};
    return UnitName(scale) + L"[" + FormatValue(scale.range.min, scale.unit) + L"..." +
           FormatValue(scale.range.max, scale.unit) + L"]";
}

const DialogDescriptor& ImageShiftPrnPopup() {
    const auto isOneSided = std::not_fn(IsTwoSided);
    static const DialogDescriptor popup{
        .id = IDD_IMAGE_SHIFT_T1,
        .texts = "Dlg_SetImgShiftPrn",
        .helpTopic = 2390,
        .rows =
            {
                SideTitle(IDC_FRONT_GROUP, "ImgShiftPrn_Front", ModelRange<&ModelRanges::ImgShiftPrn_FrontH>)
                    .Help(2400),
                SIGNED_AMOUNT(IDC_FRONT_X, ImgShiftPrn_FrontH, nFrontImgShiftX).Help(2410),
                SIGNED_AMOUNT(IDC_FRONT_Y, ImgShiftPrn_FrontV, nFrontImgShiftY).Help(2420),
                // The stop icon of the back side tells of the side as a whole, as its help does.
                SideTitle(IDC_BACK_GROUP, "ImgShiftPrn_Back", ModelRange<&ModelRanges::ImgShiftPrn_BackH>)
                    .StopIcon(IDC_BACK_STOP)
                    .EnabledIf(IsTwoSided)
                    .Help(2430),
                SIGNED_AMOUNT(IDC_BACK_X, ImgShiftPrn_BackH, nBackImgShiftX)
                    .EnabledIf(IsTwoSided)
                    .BlankIf(isOneSided)
                    .Help(2440),
                SIGNED_AMOUNT(IDC_BACK_Y, ImgShiftPrn_BackV, nBackImgShiftY)
                    .EnabledIf(IsTwoSided)
                    .BlankIf(isOneSided)
                    .Help(2450),
                UnitRow("ImgShiftPrn_Unit", "ImgShiftPrn_MM", "ImgShiftPrn_Inch"),
            },
        .extendedCombos = false,
        .onDefaults =
            [](Dialog& dialog) { DeriveInches(dialog, [](int tenthMm) { return (tenthMm * 100 + 127) / 254; }); },
    };
    return popup;
}

const DialogDescriptor& ImageShiftMfpPopup() {
    static const DialogDescriptor popup =
        DescribeMfpPopup(IDD_IMAGE_SHIFT_T2, FrontRows() + FrontGapRows() + BackRows() + BackGapRows());
    return popup;
}

const DialogDescriptor& ImageShiftMfpBasicPopup() {
    static const DialogDescriptor popup =
        DescribeMfpPopup(IDD_IMAGE_SHIFT_T3, FrontRows() + BackRows() + UnshownGapRows());
    return popup;
}

INT_PTR CALLBACK SetImgShiftPrnDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(ImageShiftPrnPopup, window, message, wParam, lParam);
}

INT_PTR CALLBACK SetImgShiftMfpDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(ImageShiftMfpPopup, window, message, wParam, lParam);
}

INT_PTR CALLBACK SetImgShiftMfpBasicDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(ImageShiftMfpBasicPopup, window, message, wParam, lParam);
}

INT_PTR OpenImageShiftDlg(HWND parent, const PageContext* context) {
    if (IsUiVariantKey("_DLG_IMGSHIFT_DISABLE")) return 0;
    if (IsUiVariantKey("_DLG_IMGSHIFT_TYPE1"))
        return RunPopup(parent, IDD_IMAGE_SHIFT_T1, SetImgShiftPrnDlgProc, context);
    if (IsUiVariantKey("_DLG_IMGSHIFT_TYPE3"))
        return RunPopup(parent, IDD_IMAGE_SHIFT_T3, SetImgShiftMfpBasicDlgProc, context);
    return RunPopup(parent, IDD_IMAGE_SHIFT_T2, SetImgShiftMfpDlgProc, context);
}

}  // namespace orbelis::ui
