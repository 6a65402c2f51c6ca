#include "cpsui/normal/plugin/user_settings.h"

#include "common/device/device_check_steps.h"
#include "common/model/capabilities/authentication.h"
#include "common/stores/user_auth_store.h"
#include "common/stores/user_switches.h"

namespace orbelis::plugin {

bool UsesMiddleServer(const BoundPrinter& printer) {
    return IsExtServerAuthOn(printer.capabilities, printer.devOption, printer.options,
                             GetAuthUseEngine(printer.handle));
}

void LoadCheckedUserSettings(const BoundPrinter& printer, DocDMode& settings) {
    LoadCheckedUserSettingInfo(printer.handle, settings, printer.devOption, UsesMiddleServer(printer));
}

}  // namespace orbelis::plugin
