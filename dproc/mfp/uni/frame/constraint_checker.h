// What the dialog frame and the constraint engine know of each other.
//
// The engine learns the dialogs' controls from CollectConstraintItems and installs itself as the
// model's checker. The frame then runs a pass after every change and asks what is restricted. A
// model without a checker accepts everything.
//
// After a pass a dialog of the frame shows forced values, enables its controls and refreshes its
// hint by itself; meanwhile it ignores the notifications of its controls. The item data of a
// drop-down list's entry is its OptionRecord*. The engine fills in the stop icons (stop_icons.h)
// and the hint lines (hints.h).
#pragma once

#include <windows.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/model/model_context.h"

namespace orbelis::ui {

struct DialogDescriptor;

// The values are those of the DoConstraints export.
enum class CheckResult {
    NotRun = 0,
    Declined = 100,   // the user did not want the dependent changes
    Forbidden = 101,  // the user has been told why
    PerPageApplied = 103,
    PerPageDeclined = 104,
    Completed = 199,
};

constexpr bool IsRefusal(CheckResult result) {
    return result == CheckResult::Declined || result == CheckResult::Forbidden;
}

class ConstraintChecker {
public:
    virtual ~ConstraintChecker() = default;

    // One pass over the dialog. `changedControl` is 0 for a refresh, which asks nothing;
    // `relatedControl` is the spinner of a changed edit, or 0.
    virtual CheckResult Run(HWND dialog, int changedControl, int relatedControl) = 0;

    // As of the last pass.
    virtual bool IsRestricted(int dialogId, int controlId) const = 0;

    // Why an entry of a drop-down list is marked; empty when there is nothing to say.
    virtual std::wstring FindOptionTipText(int controlId, int optionValue) const = 0;
};

void SetConstraintChecker(ModelContext& model, std::unique_ptr<ConstraintChecker> checker);
ConstraintChecker& GetConstraintChecker(ModelContext& model);

enum class ControlType {
    None,  // nothing that a rule can name
    DropDownList,
    ListBox,
    RadioButton,
    NumericEdit,
    CheckBox,
    PopupButton,
    PerPageColumn,
    TrayMediaList,
};

struct ConstraintItemTemplate {
    std::vector<int> dialogIds;
    int controlId = 0;
    ControlType type = ControlType::None;
    std::string_view feature;
    std::string_view option = {};  // that a radio button stands for
    int stopIconId = 0;
    std::vector<int> extraControlIds = {};  // labels and spinners
};

// In the order of the dialogs and their rows. A control that several dialogs share is one item.
std::vector<ConstraintItemTemplate> CollectConstraintItems(std::span<const DialogDescriptor* const> dialogs);

// The template id of a dialog of the frame; 0, which stands for any dialog, for other windows.
int GetDialogId(HWND dialog);

}  // namespace orbelis::ui
