#include "dproc/mfp/uni/frame/rows/slider.h"

#include <commctrl.h>

#include <algorithm>

#include "common/dialogs/controls.h"

namespace orbelis::ui {

Slider::Slider(int editId, std::string_view featureName, Setting setting, RangeSource range)
    : NumberRowOf(editId, featureName), range_(std::move(range)) {
    settings.push_back(setting);
}

Slider&& Slider::Trackbar(int trackbarId, int minimumLabelId, int maximumLabelId, std::optional<int> topic) && {
    trackbarId_ = trackbarId;
    minimumLabelId_ = minimumLabelId;
    maximumLabelId_ = maximumLabelId;
    for (const int companion : {trackbarId, minimumLabelId, maximumLabelId}) {
        if (companion != 0) controls.push_back({companion, RowControl::Role::Companion, {}, topic});
    }
    return std::move(*this);
}

void Slider::Open(Dialog& dialog) const {
    NumberEdit::Open(dialog);
    // One step for each click, however long the arrow is held.
    UDACCEL accel{0, 1};
    SendDlgItemMessageW(dialog.Window(), relatedId, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
}

void Slider::Show(Dialog& dialog) const {
    NumberEdit::Show(dialog);
    const ValueRange range = range_();
    const HWND window = dialog.Window();
    if (trackbarId_ != 0) {
        SetTrackbarRange(window, trackbarId_, inverted_ ? -range.max : range.min, inverted_ ? -range.min : range.max);
        SendDlgItemMessageW(window, trackbarId_, TBM_SETTICFREQ, 1, 0);
        SetTrackbarPageSize(window, trackbarId_, pageSize_);
        SetTrackbarLineSize(window, trackbarId_, 1);
    }
    ShowPosition(dialog);
    const std::wstring lowest = std::to_wstring(range.min), highest = L"+" + std::to_wstring(range.max);
    if (minimumLabelId_ != 0)
        SetDlgText(window, minimumLabelId_, dialog.TextOr(minimumKey_, inverted_ ? highest : lowest));
    if (maximumLabelId_ != 0)
        SetDlgText(window, maximumLabelId_, dialog.TextOr(maximumKey_, inverted_ ? lowest : highest));
}

// What is typed moves the thumb as soon as it is stored.
bool Slider::Read(Dialog& dialog, Reading reading) const {
    if (!NumberEdit::Read(dialog, reading)) return false;
    ShowPosition(dialog);
    return true;
}

void Slider::ShowPosition(Dialog& dialog) const {
    const ValueRange range = range_();
    if (trackbarId_ != 0) {
        const int value = std::clamp(Value(dialog), std::min(range.min, range.max), range.max);
        SetTrackbarPos(dialog.Window(), trackbarId_, inverted_ ? -value : value);
    }
}

bool Slider::OnScroll(Dialog& dialog, int controlId, int code) const {
    if (controlId != trackbarId_ || trackbarId_ == 0) return false;
    if (code == TB_ENDTRACK) return true;
    const int position = GetTrackbarPos(dialog.Window(), trackbarId_);
    const int value = inverted_ ? -position : position;
    if (relatedId != 0) SendDlgItemMessageW(dialog.Window(), relatedId, UDM_SETPOS32, 0, value);
    // The edit reports the new text as typed, which stores it.
    SetDlgText(dialog.Window(), id, FormatValue(value, Unit::Plain));
    return true;
}

Slider LevelSlider(const LevelControls& controls, std::string_view featureName, Setting setting, RangeSource range,
                   int message) {
    return Slider(controls.edit, featureName, setting, std::move(range))
        .Spinner(controls.spinner)
        .Trackbar(controls.trackbar, controls.minimum, controls.maximum)
        .Label(controls.label)
        .With(controls.line)
        .Commits(Commit::Unchecked)
        .RangeMessage(message);
}

}  // namespace orbelis::ui
