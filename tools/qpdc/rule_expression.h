// The condition of a rule, from its readable form to the postfix form of the rule file:
//   Staple == StapleON and (MediaType in (OHP, Envelope) or Copies > 99)
#pragma once

#include <string>
#include <vector>

#include "common/model/constraint_rules.h"
#include "tools/qpdc/source_node.h"

namespace orbelis::qpdc {

struct RuleExpression {
    std::vector<RuleCondition> conditions;
    std::vector<std::uint32_t> postfix;  ///< Without its end word.

    /// Pushes a condition.
    void Add(RuleCondition condition);
};

RuleExpression ParseCondition(const Node& source);

/// "Feature = Option" or "Feature in (Option, ...)".
std::vector<RuleTarget> ParseAssignments(const Node& source);

}  // namespace orbelis::qpdc
