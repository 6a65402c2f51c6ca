// Which field holds the value of each feature that a rule can name.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "common/model/model_context.h"
#include "dproc/mfp/uni/constraints/dialog_facts.h"
#include "dproc/mfp/uni/constraints/value_field.h"

namespace orbelis::ui {

/// The records of one pass.
struct BindingSource {
    const ModelCapabilities& capabilities;
    DocDMode& settings;
    DevOption& devOption;
    const DialogFacts& facts;
    bool ownBlock = false;
    bool change = false;
};

/// Some features have their field by another setting, such as the unit, and some have none at times.
using FieldBinder = std::function<ValueField(const BindingSource&)>;

struct FeatureBinding {
    std::string_view feature;
    FieldBinder bind = {};  ///< empty for a feature that never has a value of its own
    bool deviceSetting = false;
    FieldRef<ISPerPage> column = {};  ///< for a feature of the per-page entries
};

/// The features of this model and build, device options included.
std::vector<FeatureBinding> ListFeatureBindings(const ModelContext& model);

}  // namespace orbelis::ui
