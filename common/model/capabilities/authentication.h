// Whether a job must say who prints it, which depends on what the model offers and on how the printer is set up.
// `useEngine` is the user's "AuthUseEngine": where the device and a server both authenticate, the device is meant.
#pragma once

#include "common/model/capabilities/device_options.h"

namespace orbelis {

bool IsUserAuthOn(const ModelCapabilities& capabilities, const DevOption& current, const DeviceOptionList& options,
                  bool useEngine);
bool IsAccountTrackOn(const ModelCapabilities& capabilities, const DevOption& current, const DeviceOptionList& options);

/// Whether the middle server authenticates.
bool IsExtServerAuthOn(const ModelCapabilities& capabilities, const DevOption& current, const DeviceOptionList& options,
                       bool useEngine);

bool IsDeviceUserAuthDisabled(const DevOption& current, const DeviceOptionList& options);

/// Whether a general server, such as a directory, authenticates: alone, or besides the device.
bool IsGeneralServerAuthOn(const DevOption& current, const DeviceOptionList& options);
bool IsEngineAndGeneralServerAuthOn(const DevOption& current, const DeviceOptionList& options);

bool IsSingleSignOnOn(const DevOption& current, const DeviceOptionList& options);

/// Whether the model may log its users in by their Windows name alone, where the device is set up for it.
bool OffersSimpleAuth(const ModelCapabilities& capabilities);
/// Whether the device takes the Windows user's name without a password.
bool IsSimpleAuthEnabled(const ModelCapabilities& capabilities, const DevOption& current,
                         const DeviceOptionList& options);

/// Whether the model lets its users choose "AuthUseEngine".
bool OffersAuthUseEngine(const ModelCapabilities& capabilities);

/// The "MessageStr" number of the text for a failed verification.
int FindAuthErrorMessage(int result, std::string_view deviceErrorName);

}  // namespace orbelis
