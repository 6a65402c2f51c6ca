#include "common/sheet/my_tab_mode.h"

#include "platform/spooler.h"

namespace orbelis {
namespace {

bool IsManaged(const ModelCapabilities& capabilities, const DevOption& devOption) {
    return capabilities.bMyTab_Management && devOption.MT_MngOpen == 1;
}

}  // namespace

MyTabAccessKind GetMyTabAccessKind(HANDLE printer) {
    if (IsPrinterConnection(printer)) return MyTabAccessKind::Client;
    return OpenPrinterByName(PrinterNameOf(printer), PRINTER_ACCESS_ADMINISTER) ? MyTabAccessKind::Administrator
                                                                                : MyTabAccessKind::User;
}

MyTabMode GetMyTabMode(const ModelCapabilities& capabilities, const DevOption& devOption, MyTabAccessKind access) {
    // The administrator's choice replaces a mode that is simply on, or any when it is shared.
    const auto managed = [&](MyTabMode own, MyTabMode deciding, bool shared) {
        const bool replaced = capabilities.bMyTab_Management && (deciding == MyTabMode::On || shared);
        return replaced ? static_cast<MyTabMode>(devOption.MT_MngOpen) : own;
    };
    // Users go by the clients' default and clients by the users'.
    switch (access) {
        case MyTabAccessKind::User:
            return managed(capabilities.nMyTab_Open_User, capabilities.nMyTab_Open_ClientDefault,
                           devOption.MT_MngShare);
        case MyTabAccessKind::Client:
            return managed(capabilities.nMyTab_Open_Client, capabilities.nMyTab_Open_UserDefault,
                           devOption.MT_MngShare);
        default: return managed(capabilities.nMyTab_Open, capabilities.nMyTab_OpenDefault, false);
    }
}

MyTabMode GetMyTabEditMode(const ModelCapabilities& capabilities, const DevOption& devOption, MyTabAccessKind access) {
    const MyTabMode own = access == MyTabAccessKind::User     ? capabilities.nMyTab_Edit_User
                          : access == MyTabAccessKind::Client ? capabilities.nMyTab_Edit_Client
                                                              : capabilities.nMyTab_Edit;
    if (!IsManaged(capabilities, devOption)) return own;
    // A shared layout is the administrator's to edit; an own one each user's, as the administrator allows.
    const bool administrator = access == MyTabAccessKind::Administrator;
    if (devOption.MT_MngShare && !administrator) return MyTabMode::Off;
    return static_cast<MyTabMode>(devOption.MT_MngEdit);
}

CustomTabMode GetCustomTabMode(const ModelCapabilities& capabilities, const DevOption& devOption, HANDLE printer) {
    const MyTabAccessKind who = GetMyTabAccessKind(printer);
    return {GetMyTabMode(capabilities, devOption, who), GetMyTabEditMode(capabilities, devOption, who), who};
}

bool MayCustomise(const CustomTabMode& mode) {
    return (mode.open == MyTabMode::On && mode.edit != MyTabMode::Off) ||
           (mode.open == MyTabMode::Only && mode.edit == MyTabMode::Only);
}

bool IsCustomTabAdminOverride(const ModelCapabilities& capabilities, const DevOption& devOption, HANDLE printer) {
    return capabilities.bMyTab_Management && devOption.MT_MngShare && devOption.MT_MngEdit &&
           IsPrinterConnection(printer) &&
           static_cast<bool>(OpenPrinterByName(PrinterNameOf(printer), PRINTER_ACCESS_ADMINISTER));
}

}  // namespace orbelis
