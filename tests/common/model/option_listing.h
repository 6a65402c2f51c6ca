// Option lists as text, so that a failing test shows the whole list.
#pragma once

#include <string>

#include "common/model/option_table.h"

namespace orbelis::test {

/// "Portrait=1 Landscape=2"
std::string Listing(const auto& options) {
    std::string text;
    for (const OptionRecord& option : options) {
        text += (text.empty() ? "" : " ") + option.szKeyword + "=" + std::to_string(option.nValue);
    }
    return text;
}

}  // namespace orbelis::test
