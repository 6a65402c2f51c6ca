// The short forms of a start command, which stand for the usual XML: the option of the group's "$feature", and a map of
// string properties.
#pragma once

#include <string>
#include <vector>

#include "tools/qpdc/source_node.h"

namespace orbelis::qpdc {

class FeatureShorthand {
public:
    explicit FeatureShorthand(const Node& group) : group_(group) {}

    /// The entry's XML, or its text when it is no short form.
    std::string Expand(const Node& entry);

    /// The feature with all options that were expanded; empty for a group without a feature.
    std::string Capabilities() const;

private:
    std::string Select(const std::string& option);

    const Node& group_;
    std::vector<std::string> options_;
};

}  // namespace orbelis::qpdc
