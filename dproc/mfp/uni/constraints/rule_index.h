// A model's rules with their names looked up, which is done once: a pass compares no text.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "common/model/capabilities/user_paper_limits.h"
#include "common/model/constraint_rules.h"
#include "dproc/mfp/uni/constraints/constraint_table.h"

namespace orbelis::ui {

/// What the option text of a rule stands for.
struct Rating {
    enum class Kind {
        Unknown,       ///< nothing that the model has
        Empty,         ///< its value is one that no setting holds
        Value,         ///< an option's, or a number
        DefaultPaper,  ///< a value as well
        UserPaper,     ///< any user-defined paper of one kind
    };

    bool HasValue() const { return kind == Kind::Value || kind == Kind::DefaultPaper; }
    bool operator==(const Rating&) const = default;

    Kind kind = Kind::Unknown;
    int value = 0;
    UserPaperKind paper = UserPaperKind::Unsupported;
};

Rating RateRuleValue(const ModelContext& model, const ConstraintFeature& feature, std::string_view text);

struct IndexedCondition {
    /// Null while it names nothing that the model has.
    ConstraintFeature* Feature() const { return feature && feature->GoesBy(name) ? feature : nullptr; }

    ConstraintFeature* feature = nullptr;  ///< null when the model has none of that name
    Rating option;
    RuleComparison comparison{};
    std::string_view name = {};  ///< as the rule has it
};

struct IndexedRule {
    bool HasCondition(const ConstraintFeature* feature) const;
    bool HasAction(RuleActionCode code) const;

    /// A rule that names one of a feature's radio buttons acts on that one alone.
    bool ActsOn(const ConstraintControl& control) const;

    /// Null while it names nothing that the model has.
    ConstraintFeature* Target() const { return target && target->GoesBy(source->target.feature) ? target : nullptr; }

    const ConstraintRule* source = nullptr;
    std::vector<IndexedCondition> conditions;
    ConstraintFeature* target = nullptr;  ///< by its name, whatever the sheet
    Rating value;
    bool concernsUserPaper = false;
};

/// Borrows the model's rules and the table's features.
class RuleIndex {
public:
    RuleIndex(const ModelContext& model, ConstraintTable& table);

    std::span<const IndexedRule> operator[](RuleGroup group) const;

private:
    std::map<RuleGroup, std::vector<IndexedRule>> groups_;
};

}  // namespace orbelis::ui
