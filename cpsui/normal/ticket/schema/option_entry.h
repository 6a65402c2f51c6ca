// One option of a private feature, with all that a document says about it.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace orbelis::plugin {

using SchemaValue = std::variant<int, std::wstring>;

struct ScoredProperty {
    std::string_view name;  ///< follows the feature's name
    SchemaValue value;
    bool isParameter = false;  ///< the option only refers to the value, which the user may choose freely
};

struct OptionEntry {
    std::string name;
    int value = 0;                ///< what the feature's field holds
    std::string keyword = {};     ///< in the device data
    std::string schemaName = {};  ///< what the option is called outside the Devmode namespace, with a namespace macro
    std::wstring displayText = {};
    std::vector<ScoredProperty> properties = {};
};

}  // namespace orbelis::plugin
