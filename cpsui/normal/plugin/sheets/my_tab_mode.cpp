#include "cpsui/normal/plugin/sheets/my_tab_mode.h"

#include "platform/spooler.h"

namespace orbelis::plugin {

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

}  // namespace orbelis::plugin
