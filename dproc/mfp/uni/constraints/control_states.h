// What the rules say about a dialog once its settings are final: which controls are restricted, which stop icons are on
// and why, and which hints apply.
#pragma once

#include "dproc/mfp/uni/constraints/pass.h"

namespace orbelis::ui {

/// Controls of other dialogs keep their state, but for those of a setting that the administrator has fixed.
void ComputeControlStates(const Pass& pass);

/// For all dialogs. A rule's hints go to those that show the feature of its first condition.
void CollectPageHints(const Pass& pass);

}  // namespace orbelis::ui
