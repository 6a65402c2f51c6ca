// The records of the rule file (VELDRW_C.QPD) as they lie on disk, shared by its reader and the compiler. The rows take
// their conditions, postfix words and actions from the three arrays in turn, so they hold counts and no offsets.
#pragma once

#include <cstdint>

#include "common/datafile/layout.h"

namespace orbelis::qpd {

struct RuleArray {
    std::uint32_t count;
    Offset first;
    std::uint32_t reserved;
};

/// At the very start of the model's data.
struct ConstraintRuleHeader {
    RuleArray rows;
    RuleArray conditions;
    RuleArray postfixWords;
    RuleArray actions;
    char kind[64];  ///< kWholeFileMark when there is a version.
    char version[32];
    std::uint8_t reserved[96];
};

struct RuleTerm {
    char16_t feature[32];
    char16_t option[32];
    std::uint32_t comparison;  ///< In conditions only.
};

struct RuleRow {
    std::uint32_t group;
    std::uint8_t conditionCount;
    std::uint8_t reserved1[7];
    std::uint32_t postfixCount;
    std::uint32_t reserved2;
    RuleTerm target;
    RuleTerm value;
    std::uint8_t actionCount;
    std::uint8_t reserved3[7];
};

struct RuleActionItem {
    std::uint32_t code;
    std::int32_t argument;
};

static_assert(sizeof(ConstraintRuleHeader) == 240 && offsetof(ConstraintRuleHeader, version) == 112);
static_assert(offsetof(ConstraintRuleHeader, kind) == kWholeFileMarkOffset);
static_assert(sizeof(RuleTerm) == 132);
static_assert(sizeof(RuleRow) == 292 && offsetof(RuleRow, target) == 20 && offsetof(RuleRow, actionCount) == 284);

}  // namespace orbelis::qpd
