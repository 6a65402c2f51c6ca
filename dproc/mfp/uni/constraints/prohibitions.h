// The rules that forbid an option. While one holds the option is marked, and a user who picks it is refused.
#pragma once

#include "dproc/mfp/uni/constraints/constraint_message.h"
#include "dproc/mfp/uni/constraints/pass.h"

namespace orbelis::ui {

/// Whether the changed control has been given an option that was marked and is still forbidden. Adds the reasons.
bool IsChangeProhibited(const Pass& pass, ConstraintMessage& refusal);

/// Renews the marks of all options that such rules name, and answers why the marked ones are.
OptionTips MarkProhibitedOptions(const Pass& pass);

}  // namespace orbelis::ui
