#include "dproc/mfp/uni/constraints/prohibitions.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "dproc/mfp/uni/constraints/control_ids.h"
#include "dproc/mfp/uni/constraints/custom_media.h"
#include "dproc/mfp/uni/constraints/rule_evaluation.h"
#include "dproc/mfp/uni/constraints/user_papers.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/stop_icons.h"

namespace orbelis::ui {
namespace {

bool TargetsChangedControl(const Pass& pass, const IndexedRule& rule) {
    if (!pass.changed || pass.TargetOf(rule) != pass.changed) return false;
    return !pass.changedControl || rule.ActsOn(*pass.changedControl);
}

bool HasForbiddenValue(const Pass& pass, const IndexedRule& rule) {
    const ConstraintFeature& target = *rule.target;
    const int current = target.field.Read();
    if (rule.value.kind == Rating::Kind::UserPaper) return IsUserPaperOfKind(pass, target, current, rule.value.paper);
    return rule.value.HasValue() &&
           (ComparedValue(pass, target, current) == ComparedValue(pass, target, rule.value.value) ||
            AreBothCustomPapers(target, current, rule.value.value));
}

/// Whether the rule names the value that the target has now, and an earlier pass found it forbidden.
bool ForbidsMarkedValue(const Pass& pass, const IndexedRule& rule) {
    const ConstraintFeature& target = *rule.target;
    if (rule.value.kind == Rating::Kind::UserPaper) return target.IsMarked(target.field.Read());
    return rule.value.kind == Rating::Kind::Value && target.IsMarked(rule.value.value) && HasForbiddenValue(pass, rule);
}

/// What all the rules that name one option say of it.
struct Verdict {
    ConstraintFeature* feature;
    Rating option;
    bool prohibited;
};

/// In the order in which the rules first name them, and found without a search through the others.
class Verdicts {
public:
    void Record(const IndexedRule& rule, bool holds) {
        const Key key{rule.target, rule.value.kind, rule.value.value, rule.value.paper};
        const auto [known, added] = positions_.try_emplace(key, verdicts_.size());
        if (added) {
            verdicts_.push_back({rule.target, rule.value, holds});
        } else {
            verdicts_[known->second].prohibited |= holds;
        }
    }

    const std::vector<Verdict>& All() const { return verdicts_; }

private:
    using Key = std::tuple<const ConstraintFeature*, Rating::Kind, int, UserPaperKind>;

    std::vector<Verdict> verdicts_;
    std::map<Key, size_t> positions_;
};

void Mark(const Pass& pass, const Verdict& verdict) {
    ConstraintFeature& feature = *verdict.feature;
    if (verdict.option.kind == Rating::Kind::UserPaper) {
        return MarkUserPaperOptions(pass, feature, verdict.option.paper, verdict.prohibited);
    }
    feature.SetMark(verdict.option.value, verdict.prohibited);
    feature.ruleMarked.insert(verdict.option.value);
    if (pass.roles.customMedia && feature.feature == "MediaType") {
        PropagateCustomMediaMark(pass.capabilities, pass.devOption, verdict.option.value, verdict.prohibited);
    }
}

void AddOptionTips(const Pass& pass, const IndexedRule& rule, OptionTips& tips) {
    const OptionRecord* option = rule.target->FindOption(rule.source->target.option);
    if (!option) return;
    for (const RuleAction& action : rule.source->actions) {
        if (action.code != RuleActionCode::StopIcon) continue;
        for (const ConstraintControl* control : rule.target->controls) {
            AppendTextLine(tips[{control->controlId, option->nValue}], pass.model.texts.ToolChipStr[action.argument],
                           kStopIconTextCapacity);
        }
    }
}

}  // namespace

bool IsChangeProhibited(const Pass& pass, ConstraintMessage& refusal) {
    // The per-page list judges its entries by itself.
    if (pass.changedId == control::kPerPageList) return false;
    bool anyHolds = false;
    for (const IndexedRule& rule : pass.rules[RuleGroup::Prohibition]) {
        if (!rule.HasAction(RuleActionCode::RefuseMessage) || !TargetsChangedControl(pass, rule)) continue;
        if (!Holds(pass, rule, Evaluation::OfRefusal)) continue;
        anyHolds = true;
        if (HasForbiddenValue(pass, rule)) refusal.AddReasons(*rule.source, RuleActionCode::RefuseMessage);
    }
    // While the control is ruled at all, a value that is marked is refused, by whichever rule marked it.
    return anyHolds && std::ranges::any_of(pass.rules[RuleGroup::Prohibition], [&](const IndexedRule& rule) {
               return TargetsChangedControl(pass, rule) && ForbidsMarkedValue(pass, rule);
           });
}

OptionTips MarkProhibitedOptions(const Pass& pass) {
    Verdicts verdicts;
    OptionTips tips;
    for (const IndexedRule& rule : pass.rules[RuleGroup::Prohibition]) {
        if (!pass.TargetOf(rule) || (!rule.value.HasValue() && rule.value.kind != Rating::Kind::UserPaper)) continue;
        const std::optional<bool> holds = EvaluateRuleRow(pass, rule);
        if (!holds) continue;
        verdicts.Record(rule, *holds);
        if (*holds) AddOptionTips(pass, rule, tips);
    }
    for (const Verdict& verdict : verdicts.All()) Mark(pass, verdict);
    return tips;
}

}  // namespace orbelis::ui
