// The settings that an administrator has fixed for a printer.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

#include "common/model/capabilities/device_options.h"
#include "common/records/doc_dmode.h"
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

/// Whether a job that is printed as a secure print lacks its ID, or the password that the printer asks for as well.
/// Never while the printer asks the user for them at every job, nor on a model without secure print.
bool IsSecurePrintDataMissing(const ModelCapabilities& capabilities, const DevOption& current,
                              const DeviceOptionList& options, HANDLE printer, const DocDMode& settings);

}  // namespace orbelis
