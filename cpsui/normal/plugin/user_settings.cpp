#include "cpsui/normal/plugin/user_settings.h"

#include "common/exports/sibling.h"
#include "common/exports/ui_exports.h"
#include "common/model/capabilities/authentication.h"
#include "common/model/ui_variants.h"
#include "common/stores/user_auth_store.h"
#include "common/stores/user_switches.h"

namespace orbelis::plugin {

bool UsesMiddleServer(const BoundPrinter& printer) {
    return IsExtServerAuthOn(printer.capabilities, printer.devOption, printer.options,
                             GetAuthUseEngine(printer.handle));
}

void LoadCheckedUserSettings(const BoundPrinter& printer, DocDMode& settings) {
    const UserSettingsLoad load =
        LoadUserSettingInfo(printer.handle, settings, printer.devOption, UsesMiddleServer(printer));
    if (!load.userNameDefaulted || !IsMfpVariant()) return;
    const auto check = SIBLING_EXPORT(Sibling::Ui, Prc_TBLimit_CheckString);
    if (check && !check("RecipientUserName", settings.szUserName, std::size(settings.szUserName) - 1, printer.handle)) {
        CopyText(settings.szUserName, L"");
    }
}

}  // namespace orbelis::plugin
