// Whether the document sheet shows My Tab, which the model and the administrator decide for each kind of user.
#pragma once

#include <windows.h>

#include "common/model/capabilities/model_capabilities.h"
#include "common/records/dev_option.h"

namespace orbelis::plugin {

MyTabAccessKind GetMyTabAccessKind(HANDLE printer);

MyTabMode GetMyTabMode(const ModelCapabilities& capabilities, const DevOption& devOption, MyTabAccessKind access);

}  // namespace orbelis::plugin
