// The media types that a printer's administrator has named, kept in the device options. Each has two values in the
// model's type lists, from two first values (common/records/option_values.h).
#pragma once

#include "common/records/dev_option.h"

namespace orbelis {

/// The record that a media type value stands for, counted from `firstValue`; null for a value outside the twenty.
const CustomMedia* FindCustomMedia(const DevOption& devOption, int mediaType, int firstValue);

}  // namespace orbelis
