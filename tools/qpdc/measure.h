// Lengths as the sources write them: "4.23" and "210 x 297" in millimetres, "8.5 x 11 in" in inches.
#pragma once

#include <cstdint>

#include "tools/qpdc/source_node.h"

namespace orbelis::qpdc {

struct Length {
    std::int64_t micrometres = 0;

    std::int32_t TenthsOfMm() const { return static_cast<std::int32_t>((micrometres + 50) / 100); }
    /// The dots that fit wholly.
    std::int32_t WholeDots(int dpi) const { return static_cast<std::int32_t>(micrometres * dpi / kInch); }
    std::int32_t NearestDots(int dpi) const {
        return static_cast<std::int32_t>((micrometres * dpi + kInch / 2) / kInch);
    }

    static constexpr std::int64_t kInch = 25400;
};

struct Size {
    Length width;
    Length length;
};

Length ParseLength(const Node& node);
Size ParseSize(const Node& node);

}  // namespace orbelis::qpdc
