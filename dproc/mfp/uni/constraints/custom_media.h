// The media types that a printer's administrator has named. Each is based on one of the model's, and rules treat it as
// that one. A custom type has two values: one for its first side, and one for its second.
#pragma once

#include "common/model/model_context.h"

namespace orbelis::ui {

/// Writes the names into the model's lists of media types.
void ApplyCustomMediaNames(ModelContext& model, const DevOption& devOption);

/// The model's own type that a value stands for; any other value as it is.
int MapCustomMedia(const ModelCapabilities& capabilities, const DevOption& devOption, int mediaType);

/// Gives the custom types that stand for `mediaType` its mark: a type under which printed sheets are fed again marks
/// the second sides of the custom types whose base is fed again as it; any other type the first sides of those based
/// on it.
void PropagateCustomMediaMark(ModelCapabilities& capabilities, const DevOption& devOption, int mediaType, bool mark);

}  // namespace orbelis::ui
