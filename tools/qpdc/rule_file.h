// One model's rule base for VELDRW_C.QPD.
#pragma once

#include "tools/qpdc/message_tables.h"

namespace orbelis::qpdc {

/// The rules' texts go to `messages`, and the rules keep their numbers.
Bytes CompileRuleBlock(const Node& model, MessageTables& messages);

}  // namespace orbelis::qpdc
