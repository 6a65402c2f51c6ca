// A page of the job, with what was read from its tickets when it arrived.
#pragma once

#include <memory>
#include <optional>

#include "base/com.h"
#include "platform/filter_pipeline.h"
#include "xps/filter/filters/layout/settings/layout_settings.h"

namespace orbelis::xps {

/// Pages with the same ticket share their settings. Null when the ticket gives none.
using SharedSettings = std::shared_ptr<const LayoutSettings>;

struct SourcePage {
    ComPtr<IFixedPage> part;
    SharedSettings settings;
    std::optional<CFilterTicket> ownTicket;
};

}  // namespace orbelis::xps
