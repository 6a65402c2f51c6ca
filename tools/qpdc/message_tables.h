// The numbered messages of one model: those that the driver asks for by number, and those that
// rules and input checks spell out in place and that get a free number here.
#pragma once

#include <map>

#include "tools/qpdc/device_sections.h"
#include "tools/qpdc/text_ids.h"

namespace orbelis::qpdc {

class MessageTables {
public:
    /// `model` and the nodes given to Number must outlive this object. The names of the messages go to `ids`.
    MessageTables(const Node& model, TextIds& ids);

    /// Equal texts of one table share their number.
    std::uint32_t Number(const std::string& table, const Node& text);

    void WriteTo(DeviceSections& sections) const;

private:
    std::map<std::string, std::map<int, const Node*>> tables_;
};

}  // namespace orbelis::qpdc
