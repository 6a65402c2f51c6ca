/*
 * Maps settings to check marks and clicks back to settings or actions. For check boxes and radio
 * buttons, Show and Read are counterparts over the same stored value, and OnCommand hands a click
 * to Edited. The two push buttons bypass Edited: they run an action or a popup directly and then
 * update the dialog.
 */
#include "dproc/mfp/uni/frame/rows/buttons.h"

#include <algorithm>

#include "common/dialogs/controls.h"
#include "dproc/mfp/uni/frame/hints.h"

namespace orbelis::ui {

Check::Check(int checkId, std::string_view featureName, Setting setting)
    : RowOf(checkId, ControlType::CheckBox, featureName, featureName) {
    settings.push_back(setting);
}

// Inverted, a stored 0 gives false != true, so the box is checked unless checkedOnlyIf_ says no.
// Uninverted, any nonzero value such as 5 counts as checked, though Read writes back just 0 or 1.
void Check::Show(Dialog& dialog) const {
    const bool checked = (Value(dialog) != 0) != inverted_ && (!checkedOnlyIf_ || checkedOnlyIf_(dialog));
    CheckDlgButton(dialog.Window(), id, checked ? BST_CHECKED : BST_UNCHECKED);
}

bool Check::Read(Dialog& dialog, Reading) const {
    SetValue(dialog, IsDlgChecked(dialog.Window(), id) != inverted_);
    return true;
}

bool Check::OnCommand(Dialog& dialog, int controlId, int notification) const {
    if (controlId != id || notification != BN_CLICKED) return false;
    Edited(dialog, id);
    return true;
}

Radios::Radios(std::string_view featureName, Setting setting, std::vector<Radio> buttons)
    : RowOf(0, ControlType::RadioButton, featureName), buttons_(std::move(buttons)) {
    // The list must hold at least one button, as front() is undefined on an empty vector. Text and
    // InputEnabledIf look for this id, so they reach the first button alone.
    id = buttons_.front().id;
    settings.push_back(setting);
    for (const Radio& button : buttons_) {
        const std::string_view key = button.textKey.empty() ? button.option : button.textKey;
        controls.push_back(
            {button.id, RowControl::Role::Input, key, button.helpTopic, button.option, button.enabledIf});
    }
}

void Radios::Show(Dialog& dialog) const {
    const int value = Value(dialog);
    // An unset alsoShows equals no value. With buttons 1 and 2, the second also showing 3, a
    // stored 3 checks the second; a stored 7 matches neither and goes to a button that
    // showsOthers.
    const auto standsFor = [value](const Radio& button) { return button.value == value || button.alsoShows == value; };
    const bool unknown = std::ranges::none_of(buttons_, standsFor);
    for (const Radio& button : buttons_) {
        const bool current = standsFor(button) || (unknown && button.showsOthers);
        CheckDlgButton(dialog.Window(), button.id, current ? BST_CHECKED : BST_UNCHECKED);
    }
}

bool Radios::Read(Dialog& dialog, Reading reading) const {
    const auto checked =
        std::ranges::find_if(buttons_, [&](const Radio& button) { return IsDlgChecked(dialog.Window(), button.id); });
    // A click stores the button's own value; the last reading keeps a value that the button only shows.
    const bool keeps = checked != buttons_.end() && reading == Reading::Final && checked->alsoShows == Value(dialog);
    // If a button of value 2 also shows a stored 3, the final reading leaves 3 while an edit
    // stores 2. With no button checked, nothing is stored and the row still counts as read.
    if (checked != buttons_.end() && !keeps) SetValue(dialog, checked->value);
    return true;
}

// Under AtEnd the stored value lags behind the buttons: with 1 stored, clicking 2 and then 1 must
// still report the second click, though it equals the stored value.
bool Radios::OnCommand(Dialog& dialog, int controlId, int notification) const {
    const auto clicked = std::ranges::find(buttons_, controlId, &Radio::id);
    if (clicked == buttons_.end() || notification != BN_CLICKED) return false;
    // A radio button also reports a click when it merely gets the focus back, as after a refusal's message.
    if (commit == Commit::AtEnd || clicked->value != Value(dialog)) Edited(dialog, controlId);
    return true;
}

Button::Button(int buttonId, std::string_view featureName, Action action)
    : RowOf(buttonId, ControlType::PopupButton, featureName, featureName), action_(std::move(action)) {}

bool Button::OnCommand(Dialog& dialog, int controlId, int notification) const {
    if (controlId != id || notification != BN_CLICKED) return false;
    action_(dialog);
    dialog.Update();
    if (hintPage) ShowPageHint(dialog.Window(), dialog.Context(), hintPage);
    return true;
}

PopupButton::PopupButton(int buttonId, std::string_view featureName, Launcher launcher)
    : RowOf(buttonId, ControlType::PopupButton, featureName, featureName), launcher_(std::move(launcher)) {}

bool PopupButton::OnCommand(Dialog& dialog, int controlId, int notification) const {
    if (controlId != id || notification != BN_CLICKED) return false;
    if (dialog.OpenPopup(launcher_, pictures_)) {
        if (onChanged) onChanged(dialog);
        // The argument is false for a row that leaves the preset chosen. The row's confirm and
        // onStored are not run on this path.
        dialog.MarkChanged(!leavesPresets);
    }
    // Also after Cancel: the popup's passes have left their marks on the options.
    dialog.Recheck();
    dialog.Update();
    return true;
}

}  // namespace orbelis::ui
