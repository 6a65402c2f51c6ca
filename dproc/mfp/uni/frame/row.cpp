#include "dproc/mfp/uni/frame/row.h"

#include <algorithm>

#include "dproc/mfp/uni/frame/dialog.h"

namespace orbelis::ui {

Condition IsOn(Setting setting) {
    return [setting](Dialog& dialog) { return setting.Get(dialog.Records()) != 0; };
}

Rows operator+(Rows first, const Rows& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Row::Row(int inputId, ControlType controlType, std::string_view featureName, std::string_view textKey)
    : id(inputId), type(controlType), feature(featureName) {
    if (inputId != 0) controls.push_back({inputId, RowControl::Role::Input, textKey});
}

std::string Row::Appearance(Dialog& dialog) const {
    std::string bytes;
    for (const Setting& setting : settings) {
        const auto field = setting.Bytes(dialog.Records());
        bytes.append(field.begin(), field.end());
    }
    return bytes;
}

const RowControl* Row::FindControl(int controlId) const {
    const auto found = std::ranges::find(controls, controlId, &RowControl::id);
    return found == controls.end() ? nullptr : &*found;
}

int Row::StopIconId() const {
    const auto found = std::ranges::find(controls, RowControl::Role::StopIcon, &RowControl::role);
    return found == controls.end() ? 0 : found->id;
}

int Row::Value(Dialog& dialog) const {
    return settings.front().Get(dialog.Records());
}

void Row::SetValue(Dialog& dialog, int value) const {
    settings.front().Set(dialog.Records(), value);
}

void Row::Edited(Dialog& dialog, int controlId) const {
    if (onEdit) {
        onEdit(dialog);
        dialog.Update();
    } else if (commit == Commit::AtEnd) {
        dialog.Update();
    } else {
        dialog.Change(controlId);
    }
}

}  // namespace orbelis::ui
