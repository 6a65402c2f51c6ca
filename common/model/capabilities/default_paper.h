// Which paper a model starts with.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/datafile/data_file.h"
#include "common/model/capabilities/model_capabilities.h"

namespace orbelis {

/// The telephone country code of the user's locale; 0 when it cannot be read.
int GetUserCountryCode();

/// Whether the user's locale measures in inches (the U.S. system).
bool IsUserLocaleInch();

/// The keyword of the paper that lists the country, else of the file's default paper, else empty.
std::string GetDefaultPaperNameForCountry(const ModelCapabilities& capabilities, const DataFileReader& file,
                                          int country);

/// The same for the country of the user's locale.
std::string GetDefaultPaperNameForLocale(const ModelCapabilities& capabilities, const DataFileReader& file);

/// The "PaperSize" item of that keyword, else the section's default item.
std::optional<qpd::PaperHead> FindPaperSizeRecord(const DataFileReader& file, std::string_view keyword);

}  // namespace orbelis
