// Turns a group of "PJL_StartCommand", written as plain XML, into the entries that the rendering
// library walks. In file order these are:
//   FeatureName  the templates that open an element which must be removed before it is written
//   MAX          the highest number of a numbered element, if the group has any
//   PC_01 ...    the capabilities, one template for each line
//   PT_01 ...    the templates of the commands, cut at each outermost element
//   the commands themselves, each a list of its templates
#pragma once

#include <string>
#include <vector>

#include "tools/qpdc/source_node.h"

namespace orbelis::qpdc {

inline constexpr std::size_t kMaxCommandText = 1023;

struct CommandText {
    std::string name;
    std::string text;
    const Node* origin;
};

std::vector<CommandText> StartCommandEntries(const Node& group);

}  // namespace orbelis::qpdc
