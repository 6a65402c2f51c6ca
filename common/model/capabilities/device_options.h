// A model's installable options and device-side settings, each with the values it can take. Which
// value is current is kept apart, in a DevOption: one slot for each of the first 64 options. That
// record comes from printer data, so a slot that names no value counts as no value at all.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "common/datafile/data_file.h"
#include "common/model/capabilities/model_capabilities.h"
#include "common/model/option_table.h"
#include "common/records/dev_option.h"

namespace orbelis {

/// The value of an option, and that of each of its values, is its position.
struct DeviceOptionEntry : OptionRecord {
    OptionTable pValues;
};

using DeviceOptionList = std::vector<DeviceOptionEntry>;

/// Also sets the option count and the current values of `defaults`. Nothing, with those cleared,
/// when "DeviceOption" or the section of an option is missing. Call it after LoadDefaultDocSettings.
std::optional<DeviceOptionList> LoadDeviceOptions(const DataFileReader& file, const ModelCapabilities& capabilities,
                                                  DevOption& defaults);

/// The current value of the first option of that name, whatever its case, that the record counts.
const OptionRecord* CurrentDeviceOptionValue(const DevOption& current, const DeviceOptionList& options,
                                             std::string_view option);

bool IsHddInstalled(const DeviceOptionList& options, const DevOption& current);
bool IsMemoryCardInstalled(const DeviceOptionList& options, const DevOption& current);

/// Whether the printer can make collated copies itself: always, or with a disk or a memory card, as "Collate" says.
bool IsStorageFeatureAvailable(const ModelCapabilities& capabilities, const DeviceOptionList& options,
                               const DevOption& current);

// The queries below compare names exactly and do not look at the record's option count.

bool IsDeviceOptionValue(const DevOption& current, const DeviceOptionList& options, std::string_view option,
                         std::string_view value);

/// The position of the option.
std::optional<int> FindDeviceOption(const DeviceOptionList& options, std::string_view option);

/// The position of the option's current value.
std::optional<int> GetDeviceOptionValueIndex(const DevOption& current, const DeviceOptionList& options,
                                             std::string_view option);

bool IsPublicUserAccessAllowed(const DevOption& current, const DeviceOptionList& options);

/// Whether "DevUserAuthentication" offers the value, current or not.
bool HasDeviceAuthValue(const DeviceOptionList& options, std::string_view value);

/// Whether every job must be a secure print.
bool IsFixSecurePrint(const ModelCapabilities& capabilities, const DevOption& current, const DeviceOptionList& options);

}  // namespace orbelis
