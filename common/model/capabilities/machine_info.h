// What depends on which machine of a model's family a printer is: the device option "OpMachine" says, and the
// "MachineInfo" entries whose names begin as its value does override the model's own figures.
#pragma once

#include <cstdint>
#include <optional>

#include "common/model/capabilities/device_options.h"

namespace orbelis {

/// In 0.1 mm.
int GetPrintableWidth(const ModelCapabilities& capabilities, const DeviceOptionList& options, const DevOption& current);

/// The name by which the machine's key for job commands is known: its "EncryptionKey", or else its own keyword. Empty
/// on a model without the option.
std::string_view GetEngineCodeName(const ModelCapabilities& capabilities, const DeviceOptionList& options,
                                   const DevOption& current);

struct PrintSpeed {
    int rate = 0;
    int unit = 0;  ///< a PRINTRATEUNIT_ code
    int pagesPerMinute = 0;
};

/// Which figure counts when several entries fit the machine: the device library takes the first, the plug-in the last.
enum class MachineMatch { First, Last };

PrintSpeed GetPrintSpeed(const ModelCapabilities& capabilities, const DeviceOptionList& options,
                         const DevOption& current, MachineMatch match);

/// The version of the device's web interface on one machine, in one phase of its firmware.
struct OAPIVersionEntry {
    const OptionRecord* machine = nullptr;
    const OptionRecord* phase = nullptr;  ///< null when all phases have the same version
    double version = 0;                   ///< 0: it has no such interface
    bool cache = false;                   ///< whether the driver keeps what the device says ("Cache" is "Enable")
};

std::vector<OAPIVersionEntry> ListOAPIVersions(const ModelCapabilities& capabilities, const DeviceOptionList& options);

/// The entry of `machine` in `phase`, or in its first phase when no phase is given; an empty one when none fits.
OAPIVersionEntry FindOAPIVersionEntry(const ModelCapabilities& capabilities, const DeviceOptionList& options,
                                      const OptionRecord* machine, const OptionRecord* phase);

/// That of the machine and phase which the device options name.
double GetDeviceOAPIVersion(const ModelCapabilities& capabilities, const DevOption& current,
                            const DeviceOptionList& options);

/// The entry of the machine and phase which the device options name; an empty one when none fits.
OAPIVersionEntry GetDeviceOAPIVersionEntry(const ModelCapabilities& capabilities, const DevOption& current,
                                           const DeviceOptionList& options);

/// Whether the model keeps the device's answers in the per-user cache for the machine and phase selected.
bool IsDeviceInfoCacheMode(const ModelCapabilities& capabilities, const DevOption& current,
                           const DeviceOptionList& options);

bool IsOAPIVersion5Plus(double version);
bool IsOAPIVersion63(double version);
/// 1 for 4.2 up to 6 for 6.3; 0 for any other version, 5.211 among them.
int GetOAPIVersionLevel(double version);

/// Whether the driver signs on to it as a user of its own.
bool IsNewOAPIVersion(double version);

/// What a login tells the device of the password: 0 where it takes the Windows user's name alone (simple
/// authentication in force, at version 6.3), else 1, a full login.
uint32_t NeedsFullLogin(const ModelCapabilities& capabilities, const DevOption& current,
                        const DeviceOptionList& options, double version);
/// That value where a login sends it, at version 6.3 for a model that offers simple authentication; nothing
/// elsewhere.
std::optional<uint32_t> SimpleLoginValue(const ModelCapabilities& capabilities, const DevOption& current,
                                         const DeviceOptionList& options, double version);

}  // namespace orbelis
