/*
 * Turns rules and administrator settings into new values for features, in two steps.
 * ComputeForcedChanges walks the forced-change rules and FireRule puts each resulting value into
 * PendingValues, with the reasons for the question; the features are written only when Apply
 * passes the values to Pass::Force. Settings fixed by the administrator take the same route, but
 * without a question.
 */
#include "dproc/mfp/uni/constraints/forced_changes.h"

#include <algorithm>
#include <ranges>

#include "base/owner.h"
#include "base/text.h"
#include "common/paper/tray_media.h"
#include "dproc/mfp/uni/constraints/control_ids.h"
#include "dproc/mfp/uni/constraints/rule_evaluation.h"

namespace orbelis::ui {
namespace {

/// In the popup that lists the trays, rules are asked about the paper in the tray that is being edited.
bool HoldsForEditedTray(const Pass& pass, const IndexedRule& rule) {
    if (pass.changedId == control::kPaperTray) return false;
    const ConstraintFeature& media = pass.table["MediaType"];
    // The caller must have checked that editedTray is set.
    const int tray = *pass.facts.editedTray;
    // Example: the source is tray 1 and the paper of tray 3 is changed. Rules that target
    // something other than the media type are then asked with tray 3's paper in the field.
    const bool ofAnotherTray = pass.changed == &media && tray != pass.settings.nDefaultSource && rule.target != &media;
    if (pass.IsChange() && !ofAnotherTray) return Holds(pass, rule);

    // The field's own value is read before the write below and put back after Holds has returned
    // its answer, so the borrowed paper never stays in the settings.
    const ScopeExit restore([&media, own = media.field.Read()] { media.field.Write(own); });
    media.field.Write(GetTrayMediaType(pass.capabilities, tray, pass.settings));
    return Holds(pass, rule);
}

}  // namespace

bool PendingValues::Set(const ConstraintFeature& feature, int value) {
    // Erasing comes before the comparison so that a return to the present value cancels the
    // change: with the field at 1 and 2 pending, Set(1) leaves nothing pending.
    std::erase_if(values_, [&](const auto& entry) { return entry.first == &feature; });
    if (!feature.field || feature.field.Read() == value) return false;
    values_.emplace_back(&feature, value);
    return true;
}

bool PendingValues::Has(const ConstraintFeature& feature) const {
    return std::ranges::count(values_ | std::views::keys, &feature) > 0;
}

void PendingValues::Apply(const Pass& pass) const {
    for (const auto& [feature, value] : values_) pass.Force(*feature, value);
}

void FireRule(const Pass& pass, const IndexedRule& rule, PendingValues& pending, ConstraintMessage& question) {
    const ConstraintFeature* target = pass.TargetOf(rule);
    if (target && rule.value.HasValue() && pending.Set(*target, rule.value.value)) {
        question.AddReasons(*rule.source, RuleActionCode::ChangeMessage);
    }
}

void ComputeForcedChanges(const Pass& pass, PendingValues& pending, ConstraintMessage& question) {
    // Holds does not see the pending values, so one forced change does not set off another in this
    // walk. When two rules set the same target, the later one wins.
    for (const IndexedRule& rule : pass.rules[RuleGroup::ForcedChange]) {
        if (pass.IsChange() && !rule.HasCondition(pass.changed)) continue;
        if (pass.facts.editedTray ? HoldsForEditedTray(pass, rule) : Holds(pass, rule))
            FireRule(pass, rule, pending, question);
    }
}

std::vector<std::pair<ConstraintFeature*, int>> ListFixedSettings(const Pass& pass) {
    std::vector<std::pair<ConstraintFeature*, int>> settings;
    const FixSettingRecord& fixed = pass.lists.fixed;
    // The count is capped at the size of the array, so a record that claims more entries is not
    // read past its end. Entries with an unknown key or value are dropped.
    for (const FixSetting& entry : std::span(fixed.entries, std::min<size_t>(fixed.count, std::size(fixed.entries)))) {
        ConstraintFeature* feature = pass.table.Find(TextOf(entry.key));
        const Rating option = feature ? RateRuleValue(pass.model, *feature, TextOf(entry.value)) : Rating();
        if (option.HasValue()) settings.emplace_back(feature, option.value);
    }
    return settings;
}

void ApplyFixedSettings(const Pass& pass) {
    PendingValues pending;
    for (const auto& [feature, value] : ListFixedSettings(pass)) pending.Set(*feature, value);
    pending.Apply(pass);
}

}  // namespace orbelis::ui
