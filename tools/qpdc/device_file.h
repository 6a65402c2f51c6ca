// One model's block of VELDRW_D.QPD.
#pragma once

#include "tools/qpdc/message_tables.h"

namespace orbelis::qpdc {

/// Writes `messages` too, so whatever else numbers its texts there must be compiled before.
Bytes CompileDeviceBlock(const Node& model, MessageTables& messages);

}  // namespace orbelis::qpdc
