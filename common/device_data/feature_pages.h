// On which page or dialog a feature is shown.
#pragma once

#include <string_view>

namespace orbelis {

/// The name of the page's section in the device data file; empty for a feature that no page shows.
std::string_view FindFeaturePage(std::string_view feature);

}  // namespace orbelis
