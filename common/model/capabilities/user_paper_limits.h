// The sizes, in 0.1 mm, that custom paper may have on a model.
#pragma once

#include "common/model/capabilities/device_options.h"
#include "common/model/capabilities/model_capabilities.h"
#include "common/records/dev_option.h"

namespace orbelis {

struct UserPaperSizeRange {
    int minWidth = 0;
    int minLength = 0;
    int maxWidth = 0;
    int maxLength = 0;
};

/// The plug-in and the device library count the range of large custom paper in; the UI procedure library does not.
enum class LargePaper { Excluded, Included };

enum class UserPaperKind { Unsupported, Ordinary, LongLength, Large };

/// The longest ordinary custom paper. `current` may be null.
int GetUserPaperMaxLength(const DevOption* current, const DeviceOptionList& options,
                          const ModelCapabilities& capabilities);

/// The hull of the model's ranges within its overall limits. `current` may be null.
UserPaperSizeRange GetUserPaperSizeRange(const DevOption* current, const DeviceOptionList& options,
                                         const ModelCapabilities& capabilities, LargePaper large);

UserPaperKind ClassifyUserPaperSize(const ModelCapabilities& capabilities, int width, int length);

}  // namespace orbelis
