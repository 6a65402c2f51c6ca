// One model's block of VELDRW_M.QPD.
#pragma once

#include "tools/qpdc/block.h"
#include "tools/qpdc/source_node.h"

namespace orbelis::qpdc {

Bytes CompileCommandBlock(const Node& model);

}  // namespace orbelis::qpdc
