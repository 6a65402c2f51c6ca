// Loads filters as the system does: the pipeline configuration file gives each library's name and class id, and the
// library itself hands out the filter. Failures throw std::runtime_error with the line that the user will see.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/com.h"
#include "platform/filter_pipeline.h"

namespace orbelis::host {

struct Filter {
    std::string name;
    UniqueModule library;  ///< none for a filter that lives in this program
    ComPtr<IPrintPipelineFilter> object;
};

/// `folder` holds the configuration and the libraries. `letters` chooses filters by the end of their libraries' names
/// and gives their order, as "B,A", or is "none"; without it the whole configuration is loaded.
/// The thread must be in a COM apartment.
std::vector<Filter> LoadFilters(const std::wstring& folder, std::optional<std::wstring_view> letters = std::nullopt);

}  // namespace orbelis::host
