// What one acquisition of a device's installed options and tray media carries between asking and applying: the
// questions (one entry for each device option, one for each paper source) with the keywords that the device put into
// them, and what the web interface said of the job key. The device options tab asks through the workers of
// dproc/mfp/uni/device/ and applies the answers with the routines here, one group at a time.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/exports/device_queries.h"
#include "common/exports/open_api.h"
#include "common/model/capabilities/device_options.h"
#include "common/model/capabilities/media_type_lists.h"
#include "common/records/dev_option.h"

namespace orbelis {

struct DeviceAcquisitionRecord {
    std::vector<OptionQuery> options;    ///< one for each entry of the model's option list, in its order
    std::vector<TrayMediaStatus> trays;  ///< one for each paper source but the automatic one, at most ten
    /// What mirroring the device's authentication capability into the device options answered.
    bool authCapabilityApplied = false;
    bool encryptionSettingRead = false;
    /// The device's encryption setting: its kind ("FactoryDefault", "UserDefined", "Unidentified") and, from byte 32,
    /// the passphrase.
    std::array<char, kEncryptionSettingSize> encryptionSetting{};
};

/// The questions of a new acquisition. The paper sources' keywords and values go into the heads of the device options'
/// tray records, which the answers then fill.
void PrepareAcquisitionRecord(DeviceAcquisitionRecord& record, const ModelCapabilities& capabilities,
                              const DeviceOptionList& options, DevOption& devOption);
/// Drops the questions and the setting; the two flags stay.
void FreeAcquisitionRecord(DeviceAcquisitionRecord& record);

/// Each option whose reported keyword names one of its values, letter case ignored, takes that value; an unknown or
/// empty keyword keeps the stored one. Whether any index changed.
bool ApplyAcquiredOptionValues(std::span<const OptionQuery> answers, const DeviceOptionList& options,
                               DevOption& devOption);

/// The media of each reported tray: size, direction and type, the weight, colour and punching where the model shows
/// those columns. A keyword that the device left empty takes the model's default for that tray; one that the lists do
/// not know keeps what was stored. Whether any field changed.
bool ApplyAcquiredTrayMedia(std::span<const TrayMediaStatus> answers, const ModelCapabilities& capabilities,
                            const MediaTypeLists& media, const DevOption& defaults, DevOption& devOption);

/// Whether the acquired options name the machine that the device options had selected: true when the answers name
/// none or no machine is selected.
bool IsOpMachineUnchanged(std::span<const OptionQuery> answers, const DeviceOptionList& options,
                          const DevOption& devOption);

/// The web interface's version that the acquired "OpMachine" and "OpMachinePhase" name, whatever the device options
/// select: 0 when the answers name no machine of the model, the machine's first phase when they name no phase of it.
double GetOAPIVersionFromOptionList(std::span<const OptionQuery> answers, const ModelCapabilities& capabilities,
                                    const DeviceOptionList& options);

/// Puts back the model's defaults of all that an acquisition may change: the trays, the passphrase, and the installed
/// options with their values. The web tool and where the device's address comes from stay.
void ResetDeviceOptionsToDefaults(const DevOption& defaults, DevOption& devOption);

}  // namespace orbelis
