/*
 * Collects the rules of all the tables into one map from group name to choice, built on the first
 * lookup and kept unchanged afterwards, so the pointers handed out stay valid.
 */
#include "cps/umode/rules/group_rules.h"

#include <unordered_map>

namespace orbelis::render {

const Choice* FindGroupRule(std::string_view group) {
    // A table function must not call FindGroupRule, since that would re-enter this initialisation.
    static const auto kRules = [] {
        std::unordered_map<std::string_view, Choice> rules;
        for (const auto table : {JobRules, AuthenticationRules, ColorRules, PaperRules, FinishingRules, CoverRules,
                                 StampRules, CopyProtectionRules}) {
            // When two tables name the same group, emplace keeps the first, so the order of the
            // tables decides.
            for (GroupRule& rule : table()) rules.emplace(rule.group, std::move(rule.entries));
        }
        return rules;
    }();
    const auto found = kRules.find(group);
    return found == kRules.end() ? nullptr : &found->second;
}

Condition IsPjl1() {
    return Is(&FeatureSettings::nQVPJLVer, 1);
}

bool IsHardSecurityOn(const Job& job) {
    return job.capabilities.bHardSecurityMode && job.devOption.HardSecurityMode;
}

}  // namespace orbelis::render
