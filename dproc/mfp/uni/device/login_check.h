// The check behind the Verify buttons of the authentication popups: a login to the device with what the user entered,
// in a session of its own. Only the wait window is shown here, while the device is asked; the popup turns the answer
// and the device's error name into its message.
#pragma once

#include <windows.h>

#include "common/device/device_check_view.h"
#include "common/device/oapi_com.h"
#include "common/records/dev_option.h"
#include "common/records/doc_dmode.h"

namespace orbelis {

struct LoginCheckRequest {
    HANDLE printer = nullptr;
    DevOption* devOption = nullptr;
    OAPICom* com = nullptr;
    const DocDMode* settings = nullptr;
    char* errorText = nullptr;  ///< the device's name of its answer, at most errorTextSize - 1 characters
    int errorTextSize = 0;
    bool interim = false;  ///< the middle server's user, with the values of "InterimUITmp"
    bool useEngine = false;
    DeviceCheckView* view = nullptr;  ///< shows the wait window while the device is asked; may be null
};

/// 0 only when the device accepted the login; else its result, or 1 when no login could be made (no address, no
/// session, the sign-on host not stored, the device library absent).
int LoginCheck(const LoginCheckRequest& request);
/// The same over the web interface, whether or not the device library is there.
int LoginCheckOpenAPI(const LoginCheckRequest& request);

}  // namespace orbelis
