// The model's option lists as a page sees them, and the marks that no rule of the model sets.
#pragma once

#include "common/model/model_context.h"
#include "common/sheet/page_context.h"

namespace orbelis::ui {

OptionTable& GetNupOptionList(const PageContext* context, bool withoutPosters = false);

// Whether the constraints leave the option, or all three posters, unmarked.
bool HasNoBookletOption(const ModelContext& model);
bool HasNoBookletNoReductionOption(const ModelContext& model);
bool HasNoPosterNupOption(const ModelContext& model);

// Marks the staple and punch positions that lie on another edge than the binding. Call it after every constraint pass;
// it takes no mark away, so clear them before a pass without a change.
void UpdateFinisherOptionFlags(ModelCapabilities& capabilities, const DocDMode& settings);
void ClearFinisherOptionFlags(ModelCapabilities& capabilities);

// The same for the staple positions of the per-page entries, for the binding position (kBindingLeft to kBindingTop).
void MarkPerPageStapleConflicts(OptionList staples, int binding);

}  // namespace orbelis::ui
