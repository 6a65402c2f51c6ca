// What a tray's entry says before the device has told anything of it.
#pragma once

#include "common/exports/device_queries.h"

namespace orbelis {

/// Keeps the tray's name, terminated, and sets the six media texts to their "unknown" keywords and the rest to 0.
void PresetTrayMedia(TrayMediaStatus& entry);

}  // namespace orbelis
