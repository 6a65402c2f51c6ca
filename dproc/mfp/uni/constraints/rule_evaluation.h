// Whether a rule holds for the settings of a pass. Nothing here changes them.
#pragma once

#include <optional>

#include "dproc/mfp/uni/constraints/pass.h"

namespace orbelis::ui {

enum class Evaluation {
    Whole,

    /// For the state of a radio button: a rule that names one ends with the condition that the button is chosen, which
    /// is taken as met.
    OfControl,

    /// For the reason of a refusal: a condition that names something unknown is merely false.
    OfRefusal,
};

/// Nothing when the rule names a feature or an option that the model lacks. A malformed rule is false.
std::optional<bool> EvaluateRuleRow(const Pass& pass, const IndexedRule& rule, Evaluation how = Evaluation::Whole);

inline bool Holds(const Pass& pass, const IndexedRule& rule, Evaluation how = Evaluation::Whole) {
    return EvaluateRuleRow(pass, rule, how).value_or(false);
}

/// A value of the feature as rules compare it.
int ComparedValue(const Pass& pass, const ConstraintFeature& feature, int value);

}  // namespace orbelis::ui
