// Gives the built-in option tables their display texts from the device data file, and for some of
// them the model's choice and order of options. A missing section leaves its table as built in.
#pragma once

#include <string_view>

#include "common/datafile/data_file.h"
#include "common/model/model_context.h"

namespace orbelis {

inline constexpr size_t kMaxProfileTextLength = 95;

/// Each item of the section gives its text to the option with its key; other items are ignored.
void SetOptionListTexts(const DataFileReader& file, std::string_view section, OptionList options,
                        size_t maxLength = kMaxOptionTextLength);

/// Call after LoadWatermarks, which chooses the font of the driver's own copy protection.
void LoadOptionTexts(const DataFileReader& file, ModelContext& model);

}  // namespace orbelis
