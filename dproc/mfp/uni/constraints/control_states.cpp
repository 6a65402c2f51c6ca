#include "dproc/mfp/uni/constraints/control_states.h"

#include <set>

#include "dproc/mfp/uni/constraints/foreign_controls.h"
#include "dproc/mfp/uni/constraints/icon_text.h"
#include "dproc/mfp/uni/constraints/per_page_rules.h"
#include "dproc/mfp/uni/frame/hints.h"

namespace orbelis::ui {
namespace {

class StateCollector {
public:
    explicit StateCollector(const Pass& pass) : pass_(pass) {
        for (StopIconEntry& icon : GetStopIcons(pass.window)) {
            icon.shown = false;
            icon.headers = 0;
            icon.text.clear();
        }
        for (ConstraintControl& control : pass.table.Controls()) {
            if (control.restricted && pass.IsOnPage(control)) Restrict(control, false);
        }
    }

    void Apply(const IndexedRule& rule) {
        const ConstraintFeature* target = pass_.TargetOf(rule);
        if (!target || (pass_.deviceOption && pass_.deviceOption != target)) return;
        for (ConstraintControl* control : target->controls) {
            if (!rule.ActsOn(*control) || !pass_.IsOnPage(*control)) continue;
            const bool holds = rule.source->group == RuleGroup::PerPage ? HoldsForPerPageEntries(pass_, rule)
                                                                        : Holds(pass_, rule, Evaluation::OfControl);
            for (const RuleAction& action : rule.source->actions) {
                if (action.code == RuleActionCode::SetControlState) Restrict(*control, control->restricted || holds);
                if (action.code == RuleActionCode::StopIcon && holds) Explain(control->stopIconId, action.argument);
            }
        }
    }

    void Restrict(ConstraintControl& control, bool restricted) {
        control.restricted = restricted;
        governed_.insert(&control);
    }

    void ShowInForeignWindow() const {
        for (const ConstraintControl* control : governed_) {
            if (pass_.IsOnPage(*control)) ShowRestriction(pass_.window, pass_.controls, *control, pass_.changedId);
        }
    }

private:
    /// An icon that stands by several controls stays on while a rule holds for any of them, so that a later control
    /// for which none holds cannot hide why an earlier one is restricted.
    void Explain(int iconId, int reason) {
        StopIconEntry* icon = FindStopIcon(pass_.window, iconId);
        if (!icon || !explained_.emplace(iconId, reason).second) return;
        icon->shown = true;
        AddIconText(*icon, pass_.model.texts.ToolChipStr, reason, kNotAvailable);
    }

    const Pass& pass_;
    std::set<const ConstraintControl*> governed_;
    std::set<std::pair<int, int>> explained_;
};

}  // namespace

void ComputeControlStates(const Pass& pass) {
    StateCollector states(pass);
    for (const IndexedRule& rule : pass.rules[RuleGroup::ForcedChange]) states.Apply(rule);
    if (pass.perPageRules) {
        for (const IndexedRule& rule : pass.rules[RuleGroup::PerPage]) states.Apply(rule);
    }
    for (const auto& [feature, value] : ListFixedSettings(pass)) {
        for (ConstraintControl* control : feature->controls) states.Restrict(*control, true);
    }
    if (pass.dialogId == 0) states.ShowInForeignWindow();
}

void CollectPageHints(const Pass& pass) {
    ClearPageHints();
    for (const IndexedRule& rule : pass.rules[RuleGroup::PageHint]) {
        if (rule.conditions.empty() || !rule.conditions.front().feature) continue;
        if (!rule.HasAction(RuleActionCode::Evaluate) || !Holds(pass, rule)) continue;
        for (const ConstraintControl* control : rule.conditions.front().feature->controls) {
            for (const int dialogId : control->dialogIds) {
                for (const RuleAction& action : rule.source->actions) AddPageHint(dialogId, action.argument);
            }
        }
    }
}

}  // namespace orbelis::ui
