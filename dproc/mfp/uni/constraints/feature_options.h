// What a model has of each feature that a rule can name: whether it has the feature at all, and its options.
#pragma once

#include <string_view>
#include <vector>

#include "common/model/model_context.h"

namespace orbelis::ui {

/// Every list from which a dialog may show the feature's options; none for a number or a text.
std::vector<OptionList> FindOptionLists(ModelContext& model, std::string_view feature);

/// A rule that names such a feature never acts.
bool IsFeatureLeftOut(const ModelCapabilities& capabilities, std::string_view feature);

/// Rules may set such a feature, but its stop icon never shows.
bool LacksStopIcon(const ModelCapabilities& capabilities, std::string_view feature);

}  // namespace orbelis::ui
