#include "dproc/mfp/uni/constraints/rule_evaluation.h"

#include <bitset>

#include "common/paper/paper_codes.h"
#include "common/stores/fix_setting_list.h"
#include "dproc/mfp/uni/constraints/custom_media.h"
#include "dproc/mfp/uni/constraints/user_papers.h"

namespace orbelis::ui {
namespace {

constexpr size_t kMaxConditions = 256;  // the file counts them in a byte
constexpr size_t kStackDepth = 80;

using Truths = std::bitset<kMaxConditions>;

/// A rule about user papers is tried on the size in the settings and then, if need be, on that of a registered paper.
enum class PaperTrial { Only, OwnSize, RegisteredSize };

bool Compare(int current, RuleComparison comparison, int value) {
    using enum RuleComparison;
    switch (comparison) {
        case Equal: return current == value;
        case NotEqual: return current != value;
        case Less: return current < value;
        case Greater: return current > value;
        case LessOrEqual:
        case EqualOrLess: return current <= value;
        case GreaterOrEqual:
        case EqualOrGreater: return current >= value;
    }
    return false;
}

bool EvaluatePostfix(const ConstraintRule& rule, const Truths& truths) {
    bool stack[kStackDepth];
    size_t depth = 0;
    for (const uint32_t word : rule.postfix) {
        if (word == kPostfixEnd) return depth > 0 && stack[depth - 1];
        if (word == kPostfixAnd || word == kPostfixOr) {
            if (depth < 2) return false;
            const bool right = stack[--depth];
            bool& left = stack[depth - 1];
            left = word == kPostfixAnd ? left && right : left || right;
        } else {
            if (word >= rule.conditions.size() || depth == kStackDepth) return false;
            stack[depth++] = truths[word];
        }
    }
    return false;
}

/// What the administrator has fixed, no rule changes.
bool ForcesFixedSetting(const Pass& pass, const ConstraintRule& rule) {
    return pass.lists.fixed.count > 0 && rule.group == RuleGroup::ForcedChange &&
           IsInFixSettingList(pass.lists.fixed, rule.value.feature);
}

bool IsMet(const Pass& pass, const IndexedCondition& condition, Evaluation how, PaperTrial trial) {
    const ConstraintFeature& feature = *condition.feature;
    const int current = feature.field.Read();
    if (condition.option.kind == Rating::Kind::UserPaper) {
        if (trial == PaperTrial::OwnSize && IsCustomPaperCode(current)) return false;
        // A kind of paper is no number, so it is only ever equal or not.
        const bool isOfKind = IsUserPaperOfKind(pass, feature, current, condition.option.paper);
        return condition.comparison == RuleComparison::Equal      ? isOfKind
               : condition.comparison == RuleComparison::NotEqual ? !isOfKind
                                                                  : false;
    }
    if (how == Evaluation::OfRefusal && !condition.option.HasValue()) return false;
    if (trial == PaperTrial::RegisteredSize && IsUserPaperDimension(feature.feature)) {
        const std::optional<int> size = GetRegisteredDimension(pass, feature);
        return size &&
               Compare(*size, condition.comparison, how == Evaluation::OfRefusal ? current : condition.option.value);
    }
    return feature.field && Compare(ComparedValue(pass, feature, current), condition.comparison,
                                    ComparedValue(pass, feature, condition.option.value));
}

std::optional<bool> Try(const Pass& pass, const IndexedRule& rule, Evaluation how, PaperTrial trial) {
    const size_t skipped = how == Evaluation::OfControl && !rule.source->target.option.empty();
    Truths truths;
    truths.set();
    for (size_t index = 0; index + skipped < rule.conditions.size(); ++index) {
        const IndexedCondition& condition = rule.conditions[index];
        const bool known = condition.option.kind != Rating::Kind::Unknown && condition.Feature();
        if (!known && how != Evaluation::OfRefusal) return std::nullopt;
        truths[index] = known && IsMet(pass, condition, how, trial);
    }
    return EvaluatePostfix(*rule.source, truths);
}

}  // namespace

std::optional<bool> EvaluateRuleRow(const Pass& pass, const IndexedRule& rule, Evaluation how) {
    if (rule.conditions.size() > kMaxConditions || ForcesFixedSetting(pass, *rule.source)) return false;
    if (!rule.concernsUserPaper || !pass.sheet.registeredPaperMode || pass.deviceOption) {
        return Try(pass, rule, how, PaperTrial::Only);
    }
    const std::optional<bool> first = Try(pass, rule, how, PaperTrial::OwnSize);
    return first == false ? Try(pass, rule, how, PaperTrial::RegisteredSize) : first;
}

int ComparedValue(const Pass& pass, const ConstraintFeature& feature, int value) {
    const bool mayBeCustom = pass.roles.customMedia && feature.feature == "MediaType";
    return mayBeCustom ? MapCustomMedia(pass.capabilities, pass.devOption, value) : value;
}

}  // namespace orbelis::ui
