// What the pages and popups ask of the printer's device for their sheet: each call goes through the dispatcher of its
// kind, with the sheet's conversation record, so that the device is asked over its web interface or, for a model that
// keeps the device's answers, through its cache. Each shows the wait window over the dialog while it asks. With no
// device library, or no sheet, nothing is asked and nothing changes.
//
// The printer's model must be bound to the calling thread.
#pragma once

#include <cstdint>
#include <span>

#include "common/device/oapi_session.h"
#include "dproc/mfp/uni/frame/dialog.h"

namespace orbelis::ui {

/// Before the popups that ask for the user's settings or login: how the device authenticates its users now, and the
/// user's stored authentication values brought in line with it.
void FetchDeviceUserInfo(Dialog& dialog);

/// After a preset has been chosen, while the device options acquire automatically: what the device has installed and
/// how it authenticates, into the sheet's device options, as when the printer was set up.
void RefreshDeviceOptionsForPreset(Dialog& dialog);

// The device's header and footer settings, and its overlay list, into the sheet's records; true when fetched, and the
// record's flag is then set. A reporting call also tells the user when the device could not be asked.
bool GetDeviceHeaderFooterList(Dialog& dialog, bool reporting = false);
bool GetDeviceOverlayList(Dialog& dialog, bool reporting = false);

/// Both records, as far as the settings ask for them, without messages; true also when they ask for neither.
bool GetDeviceHeaderFooterAndOverlay(Dialog& dialog);

/// The device's tint blocks, for the stamp lists.
bool GetDeviceTintBlockList(Dialog& dialog, bool reporting, std::span<uint8_t, kTintBlockListSize> list);

/// The device's colour-profile files, for the profile manager.
bool GetDeviceFileInfo(Dialog& dialog, std::span<uint8_t, kIccProfileListSize> list);

}  // namespace orbelis::ui
