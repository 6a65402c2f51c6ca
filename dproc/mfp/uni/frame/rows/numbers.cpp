#include "dproc/mfp/uni/frame/rows/numbers.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <map>

#include "common/dialogs/controls.h"
#include "dproc/mfp/uni/frame/input_checks.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "generated/text_ids.h"

namespace orbelis::ui {
namespace {

// For each edit that is checked on leaving, the value that the constraints last saw.
struct UncheckedEdits {
    std::map<int, int> checkedValues;
};

// A data file may give a minimum above its maximum, which std::clamp does not allow.
int Clamp(int64_t value, ValueRange range) {
    return static_cast<int>(std::max<int64_t>(range.min, std::min<int64_t>(value, range.max)));
}

void CorrectNumbers(Dialog& dialog) {
    for (const Row* row : dialog.Descriptor().AllRows()) {
        if (const auto* number = dynamic_cast<const NumberEdit*>(row)) number->Correct(dialog);
    }
}

}  // namespace

NumberEdit::NumberEdit(int editId, std::string_view featureName) : Row(editId, ControlType::NumericEdit, featureName) {}

void NumberEdit::Open(Dialog& dialog) const {
    // A spinner whose template aligns it has its buddy already, and would narrow the edit a second time.
    const HWND spinner = dialog.Control(relatedId);
    if (spinner && !SendMessageW(spinner, UDM_GETBUDDY, 0, 0)) {
        SendMessageW(spinner, UDM_SETBUDDY, reinterpret_cast<WPARAM>(dialog.Control(id)), 0);
    }
}

void NumberEdit::Show(Dialog& dialog) const {
    const auto [range, unit] = Scale(dialog);
    Edit_LimitText(dialog.Control(id), GetMaxDigitCount(range, unit));
    SetDlgText(dialog.Window(), id, blankIf_ && blankIf_(dialog) ? L"" : FormatValue(Load(dialog), unit));
    if (relatedId != 0) {
        SetUpDownRange32(dialog.Window(), relatedId, range);
        SendDlgItemMessageW(dialog.Window(), relatedId, UDM_SETPOS32, 0, Load(dialog));
    }
    if (rangeText_) {
        SetDlgText(dialog.Window(), rangeLabelId_, rangeText_({range, unit}));
    } else if (rangeLabelId_ != 0) {
        const std::wstring& format = dialog.Text(rangeKey_);
        SetDlgText(dialog.Window(), rangeLabelId_,
                   format.empty() ? FormatRange(range, unit) : FormatOrKeep(format, {range.min, range.max}));
    }
}

std::string NumberEdit::Appearance(Dialog& dialog) const {
    std::string bytes;
    AppendBytes(bytes, Load(dialog));
    AppendBytes(bytes, Scale(dialog));
    return bytes;
}

std::optional<int> NumberEdit::Typed(Dialog& dialog) const {
    const std::wstring text = DlgItemText(dialog.Window(), id);
    if (text.find_first_of(L"0123456789") == std::wstring::npos) return std::nullopt;
    return ParseValueByUnit(Scale(dialog).unit, text);
}

bool NumberEdit::Read(Dialog& dialog, Reading reading) const {
    const NumberScale scale = Scale(dialog);
    const std::optional<int> value = Typed(dialog);
    if (!value || *value < scale.range.min || *value > scale.range.max) {
        if (reading == Reading::Final && complain_) complain_(dialog, scale);
        return false;
    }
    if (commit == Commit::CheckedOnLeave && *value != Load(dialog)) {
        dialog.Local<UncheckedEdits>().checkedValues.try_emplace(id, Load(dialog));
    }
    Store(dialog, *value);
    // Enter ends a dialog without taking the focus from the edit.
    return reading == Reading::Editing || CheckLeftEdit(dialog);
}

void NumberEdit::Correct(Dialog& dialog) const {
    const ValueRange range = Scale(dialog).range;
    const int value = Typed(dialog).value_or(Load(dialog));
    const int corrected = Clamp(value, range);
    if (corrected == value) return Store(dialog, value);
    StoreBound(dialog, corrected, value < range.min);
}

void NumberEdit::StoreBound(Dialog& dialog, int bound, bool) const {
    Store(dialog, bound);
}

bool NumberEdit::CheckLeftEdit(Dialog& dialog) const {
    const auto checked = dialog.Local<UncheckedEdits>().checkedValues.extract(id);
    if (!checked) return true;
    const int typed = Load(dialog);
    Store(dialog, checked.mapped());
    return dialog.Change(id, [&](Dialog&) {
        Store(dialog, typed);
        return true;
    });
}

void NumberEdit::OnTyping(Dialog& dialog) const {
    const auto [range, unit] = Scale(dialog);
    // Cutting the text sends this notification again.
    const bool allowsMinus = range.min < 0 || keepsMinus_;
    if (FilterNumericEdit(dialog.Window(), id, allowsMinus, DecimalsOf(unit) > 0)) return;
    if (const auto value = Typed(dialog); value && relatedId != 0) {
        SendDlgItemMessageW(dialog.Window(), relatedId, UDM_SETPOS32, 0, Clamp(*value, range));
    }
    Edited(dialog, id);
}

bool NumberEdit::OnCommand(Dialog& dialog, int controlId, int notification) const {
    if (controlId != id) return false;
    if (notification == EN_CHANGE) OnTyping(dialog);
    // A number that the rules forbade has been put back and the user told why; only one whose dependent changes the
    // user declined keeps the focus.
    if (notification == EN_KILLFOCUS && !CheckLeftEdit(dialog) && dialog.LastCheck() != CheckResult::Forbidden) {
        // Posted, because the focus is still on its way elsewhere.
        PostMessageW(dialog.Window(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(dialog.Control(id)), TRUE);
    }
    return notification == EN_CHANGE || notification == EN_KILLFOCUS;
}

bool NumberEdit::OnNotify(Dialog& dialog, const NMHDR& header) const {
    if (header.code != UDN_DELTAPOS) return false;
    const auto [range, unit] = Scale(dialog);
    const int64_t stepped =
        int64_t{Typed(dialog).value_or(Load(dialog))} + reinterpret_cast<const NMUPDOWN&>(header).iDelta;
    SetDlgText(dialog.Window(), id, FormatValue(Clamp(stepped, range), unit));
    // The new text has moved the spinner, which must not take the step again.
    return SetMessageResult(dialog.Window(), TRUE);
}

void ShowRangeMessage(HWND dialog, int message, ValueRange range) {
    ShowMessageBoxById(dialog, kMessageInputErrorCaption, kMessageOutOfRange, message, MB_ICONWARNING,
                       {range.min, range.max});
}

void ShowLengthRangeMessage(HWND dialog, int message, std::initializer_list<FormatArgument> bounds) {
    const std::wstring text =
        FormatOrKeep(GetMessageStr(kMessageOutOfRange) + L"\n\n" + GetMessageStr(message), bounds);
    MessageBoxW(dialog, text.c_str(), GetMessageStr(kMessageInputErrorCaption).c_str(), MB_ICONWARNING);
}

Number::Number(int editId, std::string_view featureName, Setting setting, RangeSource range, Unit unit)
    : NumberRowOf(editId, featureName), range_(std::move(range)), unit_(unit) {
    settings.push_back(setting);
}

Length::Length(int editId, std::string_view featureName, LengthTwins twins, RangeSource range,
               const LengthScheme& scheme)
    : NumberRowOf(editId, featureName), twins_(twins), range_(std::move(range)), scheme_(scheme) {
    settings = {twins.metric, twins.inch};
    commit = Commit::Unchecked;
}

bool Length::ShowsInches(Dialog& dialog) const {
    return scheme_.showsInches.Get(dialog.Records()) != 0;
}

NumberScale Length::Scale(Dialog& dialog) const {
    const Unit unit = ShowsInches(dialog) ? scheme_.inch : scheme_.metric;
    if (ShowsInches(dialog) && scheme_.inchRange) return {scheme_.inchRange(range_()), unit};
    return {ConvertRange(range_(), scheme_.metric, unit), unit};
}

int Length::InchTwinOf(int metric) const {
    const ValueRange limits = scheme_.inchRange ? scheme_.inchRange(range_()) : ValueRange{};
    return limits.min < limits.max ? Clamp(scheme_.toInch(metric), limits) : scheme_.toInch(metric);
}

int Length::Load(Dialog& dialog) const {
    return (ShowsInches(dialog) ? twins_.inch : twins_.metric).Get(dialog.Records());
}

void Length::Store(Dialog& dialog, int value) const {
    const RecordView records = dialog.Records();
    const int metric = twins_.metric.Get(records);
    const int inch = twins_.inch.Get(records);
    const bool twinsAgree = InchTwinOf(metric) == inch || scheme_.toMetric(inch) == metric;
    if (twinsAgree && value == Load(dialog)) return;
    twins_.metric.Set(records, ShowsInches(dialog) ? scheme_.toMetric(value) : value);
    twins_.inch.Set(records, ShowsInches(dialog) ? value : InchTwinOf(value));
}

void Length::StoreBound(Dialog& dialog, int bound, bool below) const {
    if (!scheme_.correctsToBothBounds || !scheme_.inchRange) return Store(dialog, bound);
    const ValueRange metric = range_();
    const ValueRange inch = scheme_.inchRange(metric);
    twins_.metric.Set(dialog.Records(), below ? metric.min : metric.max);
    twins_.inch.Set(dialog.Records(), below ? inch.min : inch.max);
}

Action SwitchUnit(int millimetreRadio, int inchRadio) {
    return [=](Dialog& dialog) {
        const int clicked = IsDlgChecked(dialog.Window(), millimetreRadio) ? millimetreRadio : inchRadio;
        CorrectNumbers(dialog);
        dialog.Change(clicked);
        CorrectNumbers(dialog);
    };
}

}  // namespace orbelis::ui
