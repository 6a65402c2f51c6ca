// The static tables behind the MIB requests: what is asked, and what each answer means in the driver's words.
#pragma once

#include "common/exports/device_queries.h"

namespace orbelis::mib {

/// Match kinds of the model-check and option tables.
enum CompareType : int32_t { kExists = 0, kNumber = 1, kText = 2, kObjectId = 3 };

/// Supply kinds: the first two are reported without asking.
enum SupplyKind : int32_t { kNoLevelFirst = 0, kPercentage = 1, kState = 2, kNoLevel = 3 };

extern const MibModelCheckTable kModelCheckTable;
extern const MibOptionTable kOptionTable;
extern const MibSupplyTable kSupplyTable;
extern const MibOverlayTable kOverlayTable;
extern const MibProfileTable kProfileTable;

}  // namespace orbelis::mib
