// The page numbers that per-page settings and chapters send to the device.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/records/inter_sheet_list.h"

namespace orbelis::render {

/// An entry of the per-page list as the device gets it.
struct PageSetting {
    ISPerPage entry;
    std::string pages;           ///< counted with the sheets that other entries insert; "F" is the front of the job
    int printType = kPageBlank;  ///< the entry's, except that an inserted sheet with a text on it is one-sided
};

/// Entries that start at the front of the job come first. `tabPaperType` is the model's nPPS_TabPaperSetting. An entry
/// whose list of pages is not valid has no pages.
std::vector<PageSetting> BuildPerPageRangeTexts(const std::vector<ISPerPage>& entries, int tabPaperType);

/// Every page by itself and in ascending order, as far as they fit. Empty for a list that is not valid.
std::string BuildChapterPageText(std::wstring_view chapters, std::size_t maxLength);

}  // namespace orbelis::render
