// The constraint engine: checks each change that a user makes against the model's rules and the built-in checks.
//
// One pass refuses a forbidden value, asks about the changes that follow from a permitted one and makes them, and then
// settles what the dialog shows: restricted controls, marked options, stop icons and hints. docs/constraints.md tells
// more. UI thread only; the model must be the thread's current one.
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string_view>

#include "dproc/mfp/uni/frame/constraint_checker.h"

namespace orbelis::ui {

/// Makes the engine the model's checker, for the controls of these dialogs.
void InstallConstraintEngine(ModelContext& model, std::span<const DialogDescriptor* const> dialogs);

/// One pass over any window that has a page context. `deviceOption` is the position of the one that is being edited.
CheckResult RunConstraints(HWND window, int changedControl, std::optional<size_t> deviceOption = {});

/// Marks an option for a reason that only a dialog knows. A mark that a rule looks after is not cleared.
void MarkConstraintValue(ModelContext& model, std::string_view feature, std::string_view option, bool mark);

}  // namespace orbelis::ui
