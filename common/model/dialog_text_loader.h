// Fills a model's texts from the device data file. A missing section or item changes nothing.
#pragma once

#include <string_view>

#include "common/datafile/data_file.h"
#include "common/model/model_context.h"

namespace orbelis {

/// An item's number is the first one in its key.
void FillMessageTable(const DataFileReader& file, std::string_view section, MessageStrTable& table);

/// The texts of every page and popup, the message tables other than MessageStr, the column titles and the single texts.
void LoadUiTexts(const DataFileReader& file, ModelContext& model);

/// The texts of the three dialogs that the device library shows itself.
void LoadDeviceDialogTexts(const DataFileReader& file, ModelTexts& texts);

}  // namespace orbelis
