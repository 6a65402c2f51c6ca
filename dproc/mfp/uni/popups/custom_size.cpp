/*
 * Builds one popup for editing a paper's width and length, described twice: once over the input
 * paper's fields and once over the output paper's. Both sides are stored in tenths of a millimetre
 * and again in inches, and a row that stores one value brings its twin into line. Ranges start in
 * 0.1 mm and are converted to the unit shown. On OK, changes outside the rows' own settings are
 * taken back first, then the shape and long paper checks may refuse or correct the size. The inch
 * fitting is also offered to callers whose rules have changed the millimetres.
 */
#include "dproc/mfp/uni/popups/custom_size.h"

#include <algorithm>

#include "common/dialogs/controls.h"
#include "common/model/capabilities/user_paper_limits.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/custom_size.h"

namespace orbelis::ui {
namespace {

// The range message in inches follows each one in millimetres.

enum class Side { Width, Length };

// Names where one paper's size is kept, not the size itself: values are read through the settings
// with the dialog's records. That lets the rows, the checks and the stored callbacks work on
// either paper without knowing which.
struct SizeFields {
    const LengthTwins& Of(Side side) const { return side == Side::Width ? width : length; }

    // Any value but zero counts as inches.
    Setting showsInches;
    LengthTwins width;
    LengthTwins length;
};

SizeFields FieldsOf(PaperRole role) {
    if (role == PaperRole::Output) {
        return {DOC_FIELD(byUnitOutUserDefPaper),
                {DOC_FIELD(sizOutUserDefPaperMM.cx), DOC_FIELD(sizOutUserDefPaperIN.cx)},
                {DOC_FIELD(sizOutUserDefPaperMM.cy), DOC_FIELD(sizOutUserDefPaperIN.cy)}};
    }
    // Roles other than Output end here, with the input paper's fields.
    return {DOC_FIELD(byUnitInUserDefPaper),
            {DOC_FIELD(sizInUserDefPaperMM.cx), DOC_FIELD(sizInUserDefPaperIN.cx)},
            {DOC_FIELD(sizInUserDefPaperMM.cy), DOC_FIELD(sizInUserDefPaperIN.cy)}};
}

// In 0.1 mm.
ValueRange RangeOf(Dialog& dialog, Side side) {
    // Asked afresh on each call, so the bounds follow the device options as they stand now.
    const UserPaperSizeRange range = GetUserPaperSizeRange(&dialog.DeviceOptions(), *dialog.Model().pDeviceOptions,
                                                           dialog.Capabilities(), LargePaper::Excluded);
    return side == Side::Width ? ValueRange{range.minWidth, range.maxWidth}
                               : ValueRange{range.minLength, range.maxLength};
}

// A stored inch number has a meaning only together with the model: 850 is 8.5 inches in hundredths
// but 0.85 inches in thousandths.
Unit InchUnit(Dialog& dialog) {
    return dialog.Capabilities().bPaperFigureMFP ? Unit::ThousandthInch : Unit::HundredthInch;
}

// With hundredths of an inch, 850 gives 2159, which is 215.9 mm.
int ToTenthMm(Dialog& dialog, int inches) {
    return ConvertRangeValue(inches, InchUnit(dialog), Unit::TenthMm, Rounding::Nearest);
}

// Should the bounds ever cross, the lower one wins; std::clamp would be undefined there.
int Limit(int value, ValueRange range) {
    return std::max(range.min, std::min(value, range.max));
}

// Inches that give the same millimetres are kept, since they may be the more exact.
void FitInches(Dialog& dialog, const LengthTwins& twins, ValueRange range) {
    // With inches in hundredths, 850 stays beside 2159, but is derived again once the millimetres
    // say 2100.
    const int metric = twins.metric.Get(dialog.Records());
    int inches = twins.inch.Get(dialog.Records());
    if (ToTenthMm(dialog, inches) != metric) inches = ToUserPaperInches(dialog.Capabilities(), metric);
    // The limit covers kept inches as well as derived ones, so neither can pass the range as it
    // reads in inches.
    twins.inch.Set(dialog.Records(), Limit(inches, ConvertRange(range, Unit::TenthMm, InchUnit(dialog))));
}

// Whole millimetres also give the exact bound, where rounding has moved it outwards.
void ShowSideRange(Dialog& dialog, Side side, const NumberScale& scale) {
    const ValueRange exact = RangeOf(dialog, side);
    // If the lower bound shows as 88 mm while the exact one is 889 tenths, 880 is less than 889,
    // so the message gives 88 with 88.9 in brackets. A bound that rounding has not moved outwards
    // stands alone.
    const auto bound = [&](int shown, int tenths, bool isOutside) {
        const std::wstring text = FormatValue(shown, scale.unit);
        return scale.unit == Unit::Millimetre && isOutside ? text + L"(" + FormatValue(tenths, Unit::TenthMm) + L")"
                                                           : text;
    };
    const auto [min, max] = scale.range;
    // The two texts are temporaries that last until this call returns, so the pointers must not be
    // kept beyond it.
    ShowLengthRangeMessage(
        dialog.Window(), (side == Side::Width ? kMessageWidthRangeMm : kMessageLengthRangeMm) + IsInch(scale.unit),
        {bound(min, exact.min, min * 10 < exact.min).c_str(), bound(max, exact.max, max * 10 > exact.max).c_str()});
}

// Unlike a Length it has the units of the model, and keeps tenths of a millimetre even where it shows whole ones.
class PaperSide : public NumberRowOf<PaperSide> {
public:
    PaperSide(int editId, std::string_view featureName, const SizeFields& fields, Side side)
        : NumberRowOf(editId, featureName), showsInches_(fields.showsInches), twins_(fields.Of(side)), side_(side) {
        // Both twins must be listed here: DropOtherChanges keeps what the rows list, and a twin
        // left out would go back to its old value on OK.
        settings = {twins_.metric, twins_.inch};
        commit = Commit::Unchecked;
        // Captures the side and not the row, because the row built in Describe is a temporary and
        // a pointer to it would outlive it.
        complain_ = [side](Dialog& dialog, const NumberScale& scale) { ShowSideRange(dialog, side, scale); };
    }

private:
    // Worked out on each call from the unit setting, so range, display and storing follow the
    // radio buttons at once.
    Unit ShownUnit(Dialog& dialog) const {
        if (showsInches_.Get(dialog.Records())) return InchUnit(dialog);
        return dialog.Capabilities().bPaperFigureMFP ? Unit::TenthMm : Unit::Millimetre;
    }

    NumberScale Scale(Dialog& dialog) const override {
        return {ConvertRange(RangeOf(dialog, side_), Unit::TenthMm, ShownUnit(dialog)), ShownUnit(dialog)};
    }

    // Inches show as stored. Millimetres may lose their tenth on the way: 2159 shows as 216 where
    // whole ones are shown.
    int Load(Dialog& dialog) const override {
        if (IsInch(ShownUnit(dialog))) return twins_.inch.Get(dialog.Records());
        return ConvertRangeValue(twins_.metric.Get(dialog.Records()), Unit::TenthMm, ShownUnit(dialog),
                                 Rounding::Nearest);
    }

    void Store(Dialog& dialog, int value) const override {
        const ValueRange range = RangeOf(dialog, side_);
        const Unit unit = ShownUnit(dialog);
        // An untouched field must not cost precision: 2159 shows as 216, and storing that 216 back
        // would make it 2160. Comparing with what Load shows leaves the record as it was.
        if (value != Load(dialog)) {
            // The shown range can be wider than the exact one after rounding, so the converted
            // value is limited again: 88 mm typed against a minimum of 889 is stored as 889.
            twins_.metric.Set(dialog.Records(),
                              Limit(ConvertRangeValue(value, unit, Unit::TenthMm, Rounding::Nearest), range));
            // Typed inches are kept as they are. After typed millimetres the zero matches no real
            // size, which makes FitInches derive the inches anew.
            twins_.inch.Set(dialog.Records(), IsInch(unit) ? value : 0);
        }
        // Runs for an unchanged value too, so twins that disagreed before the popup opened are
        // brought together.
        FitInches(dialog, twins_, range);
    }

    Setting showsInches_;
    LengthTwins twins_;
    Side side_;
};

// Of all that has changed while the popup was open, only the size is kept.
void DropOtherChanges(Dialog& dialog) {
    // Works backwards: the backup is the base, the rows' present values are copied into it, and
    // the result replaces the live settings.
    RecordCopy kept = dialog.Backup();
    for (const Row* row : dialog.Descriptor().AllRows()) {
        for (const Setting& setting : row->settings) setting.Set(kept.View(), setting.Get(dialog.Records()));
    }
    dialog.Settings() = kept.settings;
}

// True lets OK go on. Equal sides pass, and the message comes last in the chain, so it appears
// only when the model has the rule and the width is the greater.
bool IsNoWiderThanLong(Dialog& dialog, const SizeFields& fields) {
    // Compares the twins of the chosen unit, so rounding between the units cannot decide the
    // result.
    const auto twin = fields.showsInches.Get(dialog.Records()) ? &LengthTwins::inch : &LengthTwins::metric;
    return !dialog.Capabilities().bPaper_L_LargerThan_W ||
           (fields.width.*twin).Get(dialog.Records()) <= (fields.length.*twin).Get(dialog.Records()) ||
           !ShowMessageStrBox(dialog.Window(), kMessageInputErrorCaption, kMessageWiderThanLong, MB_ICONWARNING);
}

// True when the width needs no change or the user agrees to the change, false when the user
// declines. The limits and the metric twins are both in 0.1 mm and compare directly.
bool FitWidthOfLongPaper(Dialog& dialog, const SizeFields& fields) {
    const ModelCapabilities& model = dialog.Capabilities();
    const ValueRange widths{model.nUserLongLengthPaper_WidthMin, model.nUserLongLengthPaper_WidthMax};
    const int width = fields.width.metric.Get(dialog.Records());
    const int length = fields.length.metric.Get(dialog.Records());
    const bool isLong = model.bUseLongLengthPaper && length >= model.nUserLongLengthPaper_LengthMin &&
                        length <= model.nUserLongLengthPaper_LengthMax;
    // Only a length within the long paper range brings the width limits into play. With limits of
    // 2100 and 2970, a width of 2000 is too narrow and becomes 2100 if the user agrees.
    if (!isLong || Limit(width, widths) == width) return true;
    const bool narrow = width < widths.min;
    if (!ConfirmChange(dialog.Window(), narrow ? kChangeMessageTooNarrow : kChangeMessageTooWide)) return false;
    const ValueRange inches = ConvertRange(widths, Unit::TenthMm, InchUnit(dialog));
    // Both twins are written, since correcting one alone would leave the old width in the other
    // unit.
    fields.width.metric.Set(dialog.Records(), narrow ? widths.min : widths.max);
    fields.width.inch.Set(dialog.Records(), narrow ? inches.min : inches.max);
    return true;
}

bool AcceptSize(Dialog& dialog, const SizeFields& fields) {
    DropOtherChanges(dialog);
    // The long paper question is asked only once the shape has passed. After either refusal the
    // popup stays open with the focus in the width.
    if (IsNoWiderThanLong(dialog, fields) && FitWidthOfLongPaper(dialog, fields)) return true;
    SetDlgItemFocus(dialog.Window(), IDC_WIDTH);
    return false;
}

void DeriveInches(Dialog& dialog, const SizeFields& fields) {
    for (const LengthTwins& twins : {fields.width, fields.length}) {
        // Replaces the inches without comparing them first, unlike FitInches, so that inches from
        // before the defaults cannot linger.
        twins.inch.Set(dialog.Records(), ToUserPaperInches(dialog.Capabilities(), twins.metric.Get(dialog.Records())));
    }
}

// The callbacks hold copies of the fields, because the descriptor lives on long after the argument
// is gone.
DialogDescriptor Describe(const SizeFields& fields) {
    return {
        .id = IDD_CUSTOM_SIZE,
        .texts = "Dlg_UserPaper",
        .helpTopic = 1190,
        .diagnosticName = L"Custom Size Settings Dialog",
        .rows =
            {
                PaperSide(IDC_WIDTH, "UserPaper_Width", fields, Side::Width)
                    .Label(IDC_WIDTH_LABEL)
                    .Spinner(IDC_WIDTH_SPINNER)
                    .RangeLabel(IDC_WIDTH_RANGE)
                    .Help(1200),
                PaperSide(IDC_LENGTH, "UserPaper_Length", fields, Side::Length)
                    .Label(IDC_LENGTH_LABEL)
                    .Spinner(IDC_LENGTH_SPINNER)
                    .RangeLabel(IDC_LENGTH_RANGE)
                    .Help(1210),
                Radios("UserPaper_Unit", fields.showsInches,
                       {{IDC_UNIT_MM, kUnitMillimetre, "UserPaper_MM"}, {IDC_UNIT_INCH, kUnitInch, "UserPaper_Inch"}})
                    .Label(IDC_UNIT_GROUP)
                    .OnEdit(SwitchUnit(IDC_UNIT_MM, IDC_UNIT_INCH))
                    .Help(1220),
            },
        .opening = {.check = false},
        .extendedCombos = false,
        .onDefaults = [fields](Dialog& dialog) { DeriveInches(dialog, fields); },
        .onAccept = [fields](Dialog& dialog) { return AcceptSize(dialog, fields); },
        .locked = std::vector<int>{},  // a user without permission may set the size too
    };
}

const DialogDescriptor& CustomOutSizePopup() {
    static const DialogDescriptor popup = Describe(FieldsOf(PaperRole::Output));
    return popup;
}

// A dialog procedure takes no extra argument, so the output paper needs one of its own to reach
// its descriptor.
INT_PTR CALLBACK CustomOutSizeDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(CustomOutSizePopup, window, message, wParam, lParam);
}

}  // namespace

const DialogDescriptor& CustomSizePopup() {
    static const DialogDescriptor popup = Describe(FieldsOf(PaperRole::Input));
    return popup;
}

INT_PTR CALLBACK CustomSizeDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(CustomSizePopup, window, message, wParam, lParam);
}

INT_PTR OpenCustomSizeDlg(HWND parent, const PageContext* context) {
    // The sheet state decides which paper is edited, so the opener must set it before this call.
    const bool output = GetSheetState(context)->editsOutPaper;
    return RunPopup(parent, IDD_CUSTOM_SIZE, output ? CustomOutSizeDlgProc : CustomSizeDlgProc, context);
}

// Needs no custom size popup to be open: it works on the records of whatever dialog the caller
// passes.
void FitCustomSizeInches(Dialog& dialog, PaperRole role) {
    for (const Side side : {Side::Width, Side::Length})
        FitInches(dialog, FieldsOf(role).Of(side), RangeOf(dialog, side));
}

}  // namespace orbelis::ui
