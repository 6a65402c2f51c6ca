// A model's rules about settings that exclude or force each other, read from VELDRW_C.QPD.
//
// The loader guarantees the shape of the rules, not their sense: codes may be unknown, keywords
// may name nothing and a postfix word may name no condition.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orbelis {

class DataFileReader;

/// The rules of a group stand together, and the groups in this order.
enum class RuleGroup : uint32_t {
    ForcedChange = 1022,
    Prohibition = 1023,
    PageHint = 1024,
    PerPage = 1025,
};

/// The feature's current value against the value that the option names. Any other code is false.
enum class RuleComparison : uint32_t {
    Equal = 1005,
    NotEqual = 1006,
    Less = 1009,
    Greater = 1010,
    LessOrEqual = 1011,
    EqualOrLess = 1012,
    GreaterOrEqual = 1013,
    EqualOrGreater = 1014,
};

/// Any other postfix word is the index of one of the rule's conditions.
inline constexpr uint32_t kPostfixAnd = 1003;
inline constexpr uint32_t kPostfixOr = 1004;
inline constexpr uint32_t kPostfixEnd = 1017;

enum class RuleActionCode : uint32_t {
    SetControlState = 1028,
    ChangeMessage = 1029,  ///< argument: a number in ChgMessageStr
    RefuseMessage = 1030,  ///< argument: a number in CstMessageStr
    StopIcon = 1031,       ///< argument: a number in ToolChipStr
    Evaluate = 1032,
};

struct RuleTarget {
    std::string feature;  ///< empty: no feature
    std::string option;   ///< a keyword, a number as text, or empty
};

struct RuleCondition : RuleTarget {
    RuleComparison comparison{};
};

struct RuleAction {
    RuleActionCode code{};
    int32_t argument = 0;
};

struct ConstraintRule {
    RuleGroup group{};
    std::vector<RuleCondition> conditions;
    std::vector<uint32_t> postfix;
    RuleTarget target;  ///< the control that the rule acts on
    RuleTarget value;   ///< the option that it forces, forbids or marks
    std::vector<RuleAction> actions;
};

struct ConstraintRuleBase {
    std::vector<ConstraintRule> rules;
    std::string version;  ///< empty when the file does not state one
};

/// What a file that was cut short does not hold reads as zeros. Rows that claim more conditions, postfix words or
/// actions than the header's arrays hold, or counts too large to be held, give the empty rule base.
ConstraintRuleBase LoadConstraintRules(const DataFileReader& ruleFile);

}  // namespace orbelis
