// The values that a ticket gives its parameters, against the ranges that the printer's PrintCapabilities define for
// them: the least and greatest number, or the length of a text. The thread must be in a COM apartment.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbelis::host {

struct RangeFault {
    std::wstring parameter;  ///< its local name
    std::wstring value;
    std::wstring allowed;  ///< as the user reads it, such as "from 25 to 400"

    bool operator==(const RangeFault&) const = default;
};

/// Both documents as text. The faults come in the order of the ticket.
std::vector<RangeFault> ParametersOutOfRange(std::string_view ticket, std::string_view capabilities);

/// The same for one value of a parameter, named by its local name.
std::optional<RangeFault> ValueOutOfRange(std::string_view capabilities, const std::wstring& parameter,
                                          const std::wstring& value);

/// The ticket's parameters and their values, by their local names.
std::map<std::wstring, std::wstring> ParameterValues(std::string_view ticket);

}  // namespace orbelis::host
