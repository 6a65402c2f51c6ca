// Which entries each group of "PJL_StartCommand" writes for a job. The command file says what the entries contain and
// in which order the groups come; a group that has no rule here writes nothing.
#pragma once

#include <string_view>
#include <vector>

#include "cps/umode/job/choice.h"

namespace orbelis::render {

struct GroupRule {
    std::string_view group;
    Choice entries;
};

using GroupRules = std::vector<GroupRule>;

/// Null for a group without a rule.
const Choice* FindGroupRule(std::string_view group);

GroupRules JobRules();
GroupRules AuthenticationRules();
GroupRules ColorRules();
GroupRules PaperRules();
GroupRules FinishingRules();
GroupRules CoverRules();
GroupRules StampRules();
GroupRules CopyProtectionRules();

/// A group that is written again when the job starts.
struct DocumentEventRule {
    std::string_view group;
    DWORD writeFlag;  ///< one of DocEventFlags; 0 for a group that is always written
    Choice entries;
};

const std::vector<DocumentEventRule>& DocumentEventRules();

// What several of the tables need.

/// Whether the device speaks the first version of the job language.
Condition IsPjl1();

/// Whether the administrator has ruled that no password travels with a job.
bool IsHardSecurityOn(const Job& job);

}  // namespace orbelis::render
