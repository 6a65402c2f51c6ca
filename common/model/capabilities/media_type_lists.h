// The six columns in which the tray and media dialogs describe what a paper source holds. Each lists
// the values that the model knows and then, when the data file has a text for it, "unknown".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/datafile/data_file.h"
#include "common/model/capabilities/model_capabilities.h"
#include "common/model/option_table.h"

namespace orbelis {

inline constexpr int kUnknownMediaValue = -1;
inline constexpr int kUnknownHoleValue = 255;

struct MediaTypeItem : OptionRecord {
    std::string szKeyword2;  ///< In the type list, the standard type on which this one is based.
};

struct MediaTypeLists {
    std::vector<MediaTypeItem> size;
    std::vector<MediaTypeItem> orient;
    std::vector<MediaTypeItem> type;
    std::vector<MediaTypeItem> weight;
    std::vector<MediaTypeItem> color;
    std::vector<MediaTypeItem> hole;
};

/// Nothing when the file lacks the section of a column.
std::optional<MediaTypeLists> BuildMediaTypeLists(const DataFileReader& file, const ModelCapabilities& capabilities);

bool IsMediaWeightColumnOn(const ModelCapabilities& capabilities);
bool IsMediaColorColumnOn(const ModelCapabilities& capabilities);
bool IsMediaHoleColumnOn(const ModelCapabilities& capabilities);

}  // namespace orbelis
