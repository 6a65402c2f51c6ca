#include "dproc/mfp/uni/constraints/rule_index.h"

#include <algorithm>

#include "base/text.h"
#include "common/datafile/value_text.h"
#include "dproc/mfp/uni/constraints/user_papers.h"

namespace orbelis::ui {
namespace {

constexpr int kNoValue = 0xfffc;

constexpr std::pair<std::string_view, UserPaperKind> kUserPaperNames[] = {
    {"UserPaper", UserPaperKind::Ordinary},
    {"UserLongLengthPaper", UserPaperKind::LongLength},
    {"UserLargePaper", UserPaperKind::Large},
};

bool IsNumberText(std::string_view text) {
    return text.find_first_not_of("+-.0123456789") == std::string_view::npos;
}

/// A feature that a number field edits holds the number that a rule spells. One that no dialog shows can only be told
/// by what it has: a number, when it has no options.
bool IsNumeric(const ConstraintFeature& feature, std::string_view text) {
    if (feature.controls.empty()) return feature.lists.empty() && IsNumberText(text);
    return std::ranges::any_of(
        feature.controls, [](const ConstraintControl* control) { return control->type == ControlType::NumericEdit; });
}

bool NamesUserPaper(std::string_view feature, std::string_view option) {
    return (feature == "PaperSize" && option == "UserPaper") || (feature == "OutPaperSize" && option == "OutUserPaper");
}

bool ConcernsUserPaper(const ConstraintRule& rule) {
    const RuleTarget& checked = rule.group == RuleGroup::Prohibition ? rule.value : rule.target;
    return NamesUserPaper(rule.target.feature, checked.option) ||
           std::ranges::any_of(rule.conditions, [](const RuleCondition& condition) {
               return NamesUserPaper(condition.feature, condition.option) || IsUserPaperDimension(condition.feature);
           });
}

IndexedRule IndexRule(const ModelContext& model, ConstraintTable& table, const ConstraintRule& rule) {
    const auto rate = [&](const ConstraintFeature* feature, std::string_view option) {
        return feature ? RateRuleValue(model, *feature, option) : Rating();
    };
    IndexedRule indexed{.source = &rule,
                        .conditions = {},
                        .target = table.Find(rule.target.feature),
                        .value = {},
                        .concernsUserPaper = ConcernsUserPaper(rule)};
    indexed.value = rate(indexed.target, rule.value.option);
    for (const RuleCondition& condition : rule.conditions) {
        ConstraintFeature* feature = table.Find(condition.feature);
        indexed.conditions.push_back(
            {feature, rate(feature, condition.option), condition.comparison, condition.feature});
    }
    return indexed;
}

}  // namespace

Rating RateRuleValue(const ModelContext& model, const ConstraintFeature& feature, std::string_view text) {
    using enum Rating::Kind;
    if (text.empty()) return {Empty, kNoValue};
    if (IsNumeric(feature, text)) return {Value, ParseSignedValueText(text)};
    if (text == "DefaultPaper") return {DefaultPaper, model.DocDModeDefault.nPaperSize};
    for (const auto& [name, kind] : kUserPaperNames) {
        if (text == name) return {UserPaper, kNoValue, kind};
    }
    const OptionRecord* option = feature.FindOption(text);
    return option ? Rating{Value, option->nValue} : Rating();
}

bool IndexedRule::HasCondition(const ConstraintFeature* feature) const {
    return feature && std::ranges::count(conditions, feature, &IndexedCondition::Feature) > 0;
}

bool IndexedRule::HasAction(RuleActionCode code) const {
    return std::ranges::count(source->actions, code, &RuleAction::code) > 0;
}

bool IndexedRule::ActsOn(const ConstraintControl& control) const {
    const std::string& button = source->target.option;
    return control.owner == target &&
           (button.empty() || control.option.empty() || EqualsNoCase(control.option, button));
}

RuleIndex::RuleIndex(const ModelContext& model, ConstraintTable& table) {
    std::optional<RuleGroup> previous;
    for (const ConstraintRule& rule : model.constraints.rules) {
        if (rule.group < RuleGroup::ForcedChange || rule.group > RuleGroup::PerPage) break;
        // A group is one run of rules: a later run takes the place of an earlier one.
        if (std::exchange(previous, rule.group) != rule.group) groups_[rule.group].clear();
        groups_[rule.group].push_back(IndexRule(model, table, rule));
    }
}

std::span<const IndexedRule> RuleIndex::operator[](RuleGroup group) const {
    const auto found = groups_.find(group);
    return found == groups_.end() ? std::span<const IndexedRule>() : found->second;
}

}  // namespace orbelis::ui
