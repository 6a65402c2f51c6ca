#include "dproc/mfp/uni/device/login_check.h"

#include <cstring>
#include <string>

#include "common/device/auth_options.h"
#include "common/device/device_check_steps.h"
#include "common/device/middle_server_refresh.h"
#include "common/device/session_operations.h"
#include "common/exports/sibling.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_context.h"
#include "common/stores/device_address.h"
#include "common/stores/user_auth_store.h"

namespace orbelis {
namespace {

// Also where no login could be made at all (no device library, no address, the sign-on host not stored): 0 would tell
// the user that the device accepted a login that it never saw.
constexpr int kNotLoggedIn = 1;

}  // namespace

int LoginCheck(const LoginCheckRequest& request) {
    return LoadSibling(Sibling::Device) ? LoginCheckOpenAPI(request) : kNotLoggedIn;
}

int LoginCheckOpenAPI(const LoginCheckRequest& request) {
    if (!request.printer || !request.devOption || !request.settings) return kNotLoggedIn;
    const ModelContext& model = CurrentModel();
    const ModelCapabilities& capabilities = *model.pCapabilities;
    DevOption& devOption = *request.devOption;
    DeviceWaitScope wait(request.view);
    const std::string address = GetDeviceAddressText(request.printer, devOption);
    if (address.empty()) return kNotLoggedIn;

    kUpdateFlag.Write(request.printer, 0);
    const double version = GetDeviceOAPIVersion(capabilities, devOption, *model.pDeviceOptions);
    if (version != 0) wait.Show();
    if (request.com) request.com->configurationCached = 0;
    const UniqueSession session = OpenOAPISession(version, request.com, address.c_str());
    if (!session) return kNotLoggedIn;
    if (IsSingleSignOnEnabled(capabilities, devOption, *model.pDeviceOptions) &&
        !StoreSingleSignOnHost(request.printer, *session))
        return kNotLoggedIn;
    if (!IsDriverUserInForce(*session) && !RefreshMiddleServerControlInfo({.session = session.Get(),
                                                                           .com = request.com,
                                                                           .printer = request.printer,
                                                                           .refreshWanted = false,
                                                                           .useEngine = request.useEngine}))
        return session->lastResult != 0 ? session->lastResult : kNotLoggedIn;

    const SettingsLogin login{.printer = request.printer,
                              .capabilities = &capabilities,
                              .options = model.pDeviceOptions.get(),
                              .current = &devOption,
                              .settings = request.settings,
                              .interim = request.interim,
                              .useEngine = request.useEngine,
                              .simpleLogin = SimpleLoginValue(capabilities, devOption, *model.pDeviceOptions, version)};
    const std::optional<int> result = OAPISessionLoginFromSettings(1, *session, login);
    if (!result) return kNotLoggedIn;
    if (request.errorText && request.errorTextSize > 0) {
        std::memset(request.errorText, 0, request.errorTextSize);
        std::strncpy(request.errorText, session->errorText ? session->errorText : "", request.errorTextSize - 1);
    }
    kUpdateFlag.Write(request.printer, 1);
    return *result;
}

}  // namespace orbelis
