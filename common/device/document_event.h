// The device check of the document event that creates a printing device context: the device options and the
// authentication capability are refreshed once more before the job goes on.
#pragma once

#include <windows.h>

#include "common/records/dev_option.h"

namespace orbelis {

/// 1 when the job may go on (refreshed, or nothing to check), 0 when the device could not be reached or asked.
/// `devOption` takes what the device reported.
int DocumentEventCheck(HANDLE printer, const wchar_t* printerName, DevOption& devOption);

}  // namespace orbelis
