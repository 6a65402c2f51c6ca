// The stop icons and notices that are built in. They explain a control, whatever the rules say of it.
#pragma once

#include "dproc/mfp/uni/constraints/pass.h"

namespace orbelis::ui {

/// Adds to what the rules have written into the dialog's icons.
void ComposeFixedHints(const Pass& pass);

/// On a model whose driver interleaves transparencies: whether the last pass over the Cover page allows that.
bool IsInterleavePermitted(ModelContext& model);

}  // namespace orbelis::ui
