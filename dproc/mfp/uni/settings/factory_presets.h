// The favourite settings that ship with a model: settings files beside the library, which its data file lists. A new
// printer gets those that fit its driver and language, once. For the thread's current model.
#pragma once

#include <windows.h>

#include <string_view>

#include "common/datafile/data_file.h"
#include "common/stores/first_preset.h"

namespace orbelis::ui {

/// Whether the printer has its presets, from now or from before. A preset that cannot be used is skipped. Needs an
/// administrator's handle.
bool InstallFactoryPresets(HANDLE printer, const DataFileReader& file, std::wstring_view directory);

}  // namespace orbelis::ui
