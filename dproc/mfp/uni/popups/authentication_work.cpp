/*
 * Gives the authentication popups one way to reach the device conversation, the change mark and
 * the engine choice. JobTime() decides each time whether the sheet or the starting job is the
 * source. Callers must allow for a null conversation or mark.
 */
#include "dproc/mfp/uni/popups/authentication_work.h"

#include <algorithm>
#include <cstring>

#include "common/dialogs/locals.h"
#include "common/stores/user_switches.h"
#include "dproc/mfp/uni/popups/user_settings.h"

namespace orbelis::ui {

OAPICom* ConversationOf(Dialog& dialog) {
    return static_cast<OAPICom*>(dialog.JobTime() ? dialog.JobTime()->oapiCom : dialog.Sheet().oapiCom);
}

UserChange* UserChangeOf(Dialog& dialog) {
    if (const auto& job = dialog.JobTime()) return static_cast<UserChange*>(job->work);
    return &SheetLocal<UserChange>(dialog.Context());
}

void TakeAnotherUser(Dialog& dialog, UserChange* change) {
    if (change) change->changed = true;
    DropUserBoxes(dialog);
}

bool UsesEngine(Dialog& dialog) {
    return (dialog.JobTime() ? GetAuthUseEngine(dialog.Printer()) : dialog.Sheet().authUseEngine) != 0;
}

std::span<const DeviceAuthServer> DeviceAuthServers(Dialog& dialog) {
    const OAPICom* com = ConversationOf(dialog);
    if (!com || !com->capabilityCached || !com->capability) return {};
    // The capability's server area is a count and twenty entries; the count is the device's and is not trusted.
    const auto& capability = *reinterpret_cast<const OAPIAuthCapability*>(com->capability);
    struct ServerList {
        uint16_t count;
        DeviceAuthServer servers[20];
    };
    // The layout laid over the raw area has to fill it exactly.
    static_assert(sizeof(ServerList) == sizeof capability.servers);
    const auto* list = reinterpret_cast<const ServerList*>(capability.servers);
    uint16_t count;
    // Copied as bytes, which makes no demand on the area's alignment.
    std::memcpy(&count, &list->count, sizeof count);
    // A count of 300 still gives 20 entries. The span points into the conversation's own
    // capability and lasts no longer than that.
    return std::span(list->servers, std::min<size_t>(count, std::size(list->servers)));
}

}  // namespace orbelis::ui
