// A range of numbers and the input check of the field with the same name share one section.
#pragma once

#include "tools/qpdc/device_sections.h"
#include "tools/qpdc/message_tables.h"

namespace orbelis::qpdc {

void AddRange(DeviceSections& sections, MessageTables& messages, const Node& range);

}  // namespace orbelis::qpdc
