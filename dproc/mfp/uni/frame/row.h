// Row: one setting of a dialog, with all the controls that belong to it.
//
// A row is stated once, in the dialog's descriptor, and is shared by all windows of that dialog:
// it is constant and keeps no state. Texts, help, locking, Defaults, the order of validation, the
// layout diagnostic and the constraint items are all derived from it. The kinds of row are in
// rows/; RowOf lists what can be said of any of them. For a new kind, derive from RowOf<NewKind>
// and override what it needs of Row.
#pragma once

#include <windows.h>

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/dialogs/help.h"
#include "dproc/mfp/uni/frame/constraint_checker.h"
#include "dproc/mfp/uni/frame/setting.h"

namespace orbelis::ui {

class Dialog;

using Action = std::function<void(Dialog&)>;
using Condition = std::function<bool(Dialog&)>;

// Holds while the setting is not 0.
Condition IsOn(Setting setting);

struct RowControl {
    enum class Role { Label, Input, Companion, StopIcon };

    int id = 0;
    Role role = Role::Input;
    std::string_view textKey = {};
    std::optional<int> helpTopic = {};  // where it differs from the row's
    std::string_view option = {};       // that a radio button stands for
    Condition enabledIf = {};           // of this control alone, beside the row's own
};

// When what the user enters reaches the settings.
enum class Commit {
    Checked,         // at once, unless the constraints refuse it
    Unchecked,       // at once
    CheckedOnLeave,  // at once; the constraints are asked when the edit loses the focus
    AtEnd,           // when the popup is accepted or the page is left
};

enum class Reading {
    Editing,  // a bad entry is passed over in silence
    Final,    // a bad entry is reported
};

// How the layout diagnostic reports the entries of a list.
struct ListDiagnosis {
    std::wstring name;
    int addedMargin = 0;
};

class Row {
public:
    virtual ~Row() = default;

    // Once for each window, before the first Show.
    virtual void Open(Dialog&) const {}

    // Puts the settings into the controls.
    virtual void Show(Dialog&) const {}

    // Bytes that stand for all that Show depends on: the row is shown again when they change.
    // By default the row's settings.
    virtual std::string Appearance(Dialog& dialog) const;

    // Stores what the controls hold. False, with nothing stored, when that is not acceptable.
    virtual bool Read(Dialog&, Reading) const { return true; }

    // Messages of the row's controls. Each answers whether it took the message.
    virtual bool OnCommand(Dialog&, int /*controlId*/, int /*notification*/) const { return false; }
    virtual bool OnNotify(Dialog&, const NMHDR&) const { return false; }
    virtual bool OnDraw(Dialog&, const DRAWITEMSTRUCT&) const { return false; }
    virtual bool OnMeasure(MEASUREITEMSTRUCT&) const { return false; }
    // WM_ACTIVATE of the dialog, when it comes to the front.
    virtual void OnActivated(Dialog&) const {}
    // WM_HSCROLL and WM_VSCROLL of a trackbar or scroll bar of the row, with the scroll code.
    virtual bool OnScroll(Dialog&, int /*controlId*/, int /*code*/) const { return false; }

    // Whether the row paints itself from other settings too, and is repainted after any change.
    virtual bool IsOwnerDrawn() const { return false; }
    virtual std::optional<ListDiagnosis> DiagnoseAsList() const { return std::nullopt; }

    const RowControl* FindControl(int controlId) const;
    int StopIconId() const;

    int id = 0;  // the first input control
    ControlType type = ControlType::None;
    std::string_view feature;
    std::vector<RowControl> controls;
    std::vector<Setting> settings;  // the first is the one that the input shows
    int helpTopic = kNoHelp;
    int relatedId = 0;
    int checkedAs = 0;
    int hintPage = 0;
    bool keepsHint = false;
    Commit commit = Commit::Checked;
    bool locked = true;
    bool confirmsAfterCheck = false;
    bool leavesPresets = false;  // a change leaves the chosen preset chosen
    Condition shownIf, enabledIf, defaultsIf, confirm, validate;
    Action onStored, onChanged, onEdit;

protected:
    Row(int inputId, ControlType controlType, std::string_view featureName, std::string_view textKey = {});

    int Value(Dialog& dialog) const;
    void SetValue(Dialog& dialog, int value) const;

    // The user has operated `controlId`: runs OnEdit's handler, or else the change sequence.
    void Edited(Dialog& dialog, int controlId) const;

    template <class Plain>
    static void AppendBytes(std::string& bytes, const Plain& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
};

template <class Self, class Base = Row>
class RowOf : public Base {
public:
    // The key of the input's own text, where that is not the feature's name.
    Self&& Text(std::string_view key) && {
        for (RowControl& control : this->controls) {
            if (control.id == this->id) control.textKey = key;
        }
        return Moved();
    }

    // A static or group box that names the row; by default its text key is the feature's name.
    Self&& Label(int labelId, std::string_view key = {}, std::optional<int> topic = {}) && {
        this->controls.insert(this->controls.begin(),
                              {labelId, RowControl::Role::Label, key.empty() ? this->feature : key, topic});
        return Moved();
    }

    // A further control that is shown and enabled with the row.
    Self&& With(int controlId, std::string_view key = {}, std::optional<int> topic = {}) && {
        this->controls.push_back({controlId, RowControl::Role::Companion, key, topic});
        return Moved();
    }

    Self&& StopIcon(int iconId, std::optional<int> topic = {}) && {
        this->controls.push_back({iconId, RowControl::Role::StopIcon, {}, topic});
        return Moved();
    }

    Self&& Help(int topic) && { return Set(this->helpTopic, topic); }

    // A hidden or disabled row is not read. Without permission, and when a rule restricts it, a
    // row is disabled whatever EnabledIf says.
    Self&& ShownIf(Condition condition) && { return Set(this->shownIf, std::move(condition)); }
    Self&& EnabledIf(Condition condition) && { return Set(this->enabledIf, std::move(condition)); }
    // Enables the input alone on a condition: its label stays as the row is, and the row is still read at the end.
    Self&& InputEnabledIf(Condition condition) && {
        for (RowControl& control : this->controls) {
            if (control.id == this->id) control.enabledIf = condition;
        }
        return Moved();
    }

    // Stays usable without permission, because it changes no setting. A dialog with a list of locked controls of
    // its own (DialogDescriptor::locked) follows that list instead.
    Self&& NeverLocked() && { return Set(this->locked, false); }

    // A further field that goes with the row: Defaults resets it, and a change of it counts.
    Self&& Also(Setting setting) && {
        this->settings.push_back(setting);
        return Moved();
    }
    Self&& DefaultsIf(Condition condition) && { return Set(this->defaultsIf, std::move(condition)); }

    Self&& Commits(Commit when) && { return Set(this->commit, when); }

    // The control id under which the rules know the row, where that is not its own.
    Self&& CheckedAs(int controlId) && { return Set(this->checkedAs, controlId); }

    // After a change the hint of this page is shown in place of the dialog's own.
    Self&& HintPage(int pageId) && { return Set(this->hintPage, pageId); }

    // A change leaves the hint as it was.
    Self&& KeepsHint() && { return Set(this->keepsHint, true); }

    // Asked when the user has changed the value, before the constraints are; false undoes it.
    Self&& Confirm(Condition question) && { return Set(this->confirm, std::move(question)); }

    // The same, asked only once the constraints have let the change stand: for a question that may open a popup,
    // which a refusal would otherwise undo behind the user's back.
    Self&& ConfirmAfterCheck(Condition question) && {
        this->confirmsAfterCheck = true;
        return Set(this->confirm, std::move(question));
    }

    // Asked at the end, after the row is read. It reports what is wrong; false keeps the dialog.
    Self&& Validate(Condition check) && { return Set(this->validate, std::move(check)); }

    // Derives what follows from the value: other fields, the public DEVMODE, the driver core's
    // items. Runs after every read, after a refusal and when Defaults changes the row.
    Self&& OnStored(Action action) && { return Set(this->onStored, std::move(action)); }

    // Runs when a change stands, and when Defaults changes the row.
    Self&& OnChanged(Action action) && { return Set(this->onChanged, std::move(action)); }

    // For what no preset holds: a change marks the sheet changed, and the settings still are the preset's.
    Self&& LeavesPresets() && {
        this->leavesPresets = true;
        return Moved();
    }

    // Replaces the change sequence; see Dialog::Change for building one's own.
    Self&& OnEdit(Action action) && { return Set(this->onEdit, std::move(action)); }

protected:
    using Base::Base;

    Self&& Moved() { return static_cast<Self&&>(*this); }

    template <class Member, class Value>
    Self&& Set(Member& member, Value&& value) {
        member = std::forward<Value>(value);
        return Moved();
    }
};

// Any kind of row, so that a descriptor can list them between braces.
class AnyRow {
public:
    template <std::derived_from<Row> Kind>
    AnyRow(Kind row) : row_(std::make_shared<Kind>(std::move(row))) {}

    const Row& operator*() const { return *row_; }
    const Row* operator->() const { return row_.get(); }

private:
    std::shared_ptr<const Row> row_;
};

using Rows = std::vector<AnyRow>;

// For a dialog that has some of its rows in common with others.
Rows operator+(Rows first, const Rows& second);

}  // namespace orbelis::ui
