// The changes that follow from the user's. They are collected first, so that the user can still say no.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "dproc/mfp/uni/constraints/constraint_message.h"
#include "dproc/mfp/uni/constraints/pass.h"

namespace orbelis::ui {

class PendingValues {
public:
    /// Takes the place of an earlier value for the feature. False, with nothing pending, when it has that value
    /// already.
    bool Set(const ConstraintFeature& feature, int value);
    bool Has(const ConstraintFeature& feature) const;
    void Apply(const Pass& pass) const;

private:
    std::vector<std::pair<const ConstraintFeature*, int>> values_;
};

/// Makes the rule's value pending, and gives its reasons when that is a change.
void FireRule(const Pass& pass, const IndexedRule& rule, PendingValues& pending, ConstraintMessage& question);

/// After a change only the rules that ask about the changed feature fire; in a refresh, all that hold.
void ComputeForcedChanges(const Pass& pass, PendingValues& pending, ConstraintMessage& question);

/// The features that the administrator has fixed, with their values.
std::vector<std::pair<ConstraintFeature*, int>> ListFixedSettings(const Pass& pass);
void ApplyFixedSettings(const Pass& pass);

}  // namespace orbelis::ui
