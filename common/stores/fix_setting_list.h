// The settings that an administrator has fixed for a printer.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

#include "common/model/capabilities/device_options.h"
#include "common/records/fix_setting_record.h"

namespace orbelis {

/// Nothing when the printer has no such record, or one of another size.
std::optional<FixSettingRecord> ReadFixSettingList(HANDLE printer);
bool WriteFixSettingList(HANDLE printer, const FixSettingRecord& list);

/// Without case.
bool IsInFixSettingList(const FixSettingRecord& list, std::string_view name);

/// Whether every job must be a secure print, and no fixed output method says otherwise.
bool IsFixSecurePrintWithFreeOutput(const ModelCapabilities& capabilities, const DevOption& current,
                                    const DeviceOptionList& options, const FixSettingRecord& list);
bool IsFixSecurePrintForPrinter(const ModelCapabilities& capabilities, const DevOption& current,
                                const DeviceOptionList& options, HANDLE printer);

}  // namespace orbelis
