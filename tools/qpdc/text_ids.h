// The names that the model sources give to numbered texts, which the driver's code uses in place of the numbers.
//
// A message's key is its number, or its number, a blank and a name: "5 DeleteCaption". The names of a family form one
// header, so each name stands for one number in every model, and a number has at most one name.
#pragma once

#include <map>
#include <string>

#include "tools/qpdc/source_node.h"

namespace orbelis::qpdc {

class TextIds {
public:
    /// The number of a message's key, after noting its name if it has one.
    int Add(const std::string& table, const Node& message);

    /// The C++ header: `kMessage<Name>` for MessageStr, `kChangeMessage`, `kRefusalMessage`, `kTip`, `kViewTip` and
    /// `kHint` for the other tables.
    std::string Header() const;

private:
    struct Named {
        std::string name;
        std::string place;
    };
    std::map<std::string, std::map<int, Named>> tables_;
};

}  // namespace orbelis::qpdc
