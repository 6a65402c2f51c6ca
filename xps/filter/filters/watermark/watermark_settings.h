// What a page's ticket says of its watermark.
#pragma once

#include <optional>
#include <string>

#include "xps/filter/framework/text/font_style.h"
#include "xps/filter/framework/ticket/filter_ticket.h"

namespace orbelis::xps {

inline constexpr std::wstring_view kWatermarkFeature = L"PageQVdmWatermark";

enum class WatermarkBox { None, Circle, Square };

struct WatermarkSettings {
    std::wstring text;
    std::wstring face;
    int size = 12;  ///< points
    FontStyle style = FontStyle::Regular;
    std::wstring color;    ///< "#RRGGBB"
    int density = 0;       ///< percent, as read, for a grey text; 0 for a text in colour
    int transparency = 0;  ///< percent
    int positionX = 0;     ///< percent of half the printable area, from its centre to the right
    int positionY = 0;     ///< likewise, upwards
    int angle = 0;         ///< degrees, counter-clockwise
    WatermarkBox box = WatermarkBox::None;
    bool repeat = false;
    bool firstPageOnly = false;
    PaperSizeInfo paper;
    Orientation orientation = Orientation::Portrait;

    /// Pages whose settings are equal share one look of the watermark. Unlike a key of the paper's size alone, this
    /// keeps pages with different printable areas from sharing a dictionary that is placed for another.
    bool operator==(const WatermarkSettings&) const = default;
};

/// Nothing when the watermark is off or has nothing to show. Throws CXDException: kNotFound when a setting is missing,
/// E_FAIL for a box that is neither a circle nor a square.
std::optional<WatermarkSettings> ReadWatermarkSettings(const CFilterTicket& ticket);

}  // namespace orbelis::xps
