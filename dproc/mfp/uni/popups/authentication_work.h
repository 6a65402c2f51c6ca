// What the user authentication popup and the authentication server popup read beside their records: the
// conversation with the device and the user's "AuthUseEngine". In a sheet both come from the sheet state; at a job's
// start from the job's conversation and the user's store.
#pragma once

#include <cstdint>
#include <span>

#include "common/device/device_records.h"
#include "common/device/oapi_com.h"
#include "dproc/mfp/uni/frame/dialog.h"

namespace orbelis::ui {

// Null when there is none.
OAPICom* ConversationOf(Dialog& dialog);

// Marked when OK of an authentication popup took another user or other credentials. The boxes that the user settings
// popup lists are then another user's: its list stays unusable until the device is asked again, which clears the
// mark. The sheet's, or at a job's start the run's own.
struct UserChange {
    bool changed = false;
};

// Null for a popup of a job's start whose run keeps none: its work is a UserChange, or there is none.
UserChange* UserChangeOf(Dialog& dialog);

// OK of an authentication popup that took another user or other credentials than it opened with: the mark, when
// there is one, is set, and the boxes that the model keeps are dropped, since they were listed for the previous user.
// A mark lasts as long as its sheet or run; the model's boxes outlive both, into the next job's popups.
void TakeAnotherUser(Dialog& dialog, UserChange* change);

// Where the device and a server both authenticate, the user means the device.
bool UsesEngine(Dialog& dialog);

// The authentication servers that the device named when it was last asked, at most as many as its answer holds
// room for. Empty when the conversation has not asked it.
std::span<const DeviceAuthServer> DeviceAuthServers(Dialog& dialog);

}  // namespace orbelis::ui
