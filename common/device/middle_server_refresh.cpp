#include "common/device/middle_server_refresh.h"

#include "common/device/control_info.h"
#include "common/device/interim_ui_record.h"
#include "common/device/language_tag.h"
#include "common/device/middle_server_list.h"
#include "common/device/session_operations.h"
#include "common/exports/device_link.h"
#include "common/model/model_context.h"
#include "common/stores/user_auth_store.h"

namespace orbelis {
namespace {

constexpr uint32_t kDeleteOnFailure = 2;

bool IsMiddleServerMethod(const OAPISession& session, bool useEngine) {
    const uint16_t method = GetSessionAuthMethod(session);
    return method == AuthCode(AuthMethod::MiddleServer) ||
           (method == AuthCode(AuthMethod::DeviceAndExtServer) && !useEngine);
}

// True once the copy is current, whether it was or has been made so.
bool Renew(const MiddleServerRefresh& refresh) {
    const HANDLE printer = refresh.printer;
    const uint32_t counter = refresh.session->capability.changeCounter;
    if (ReadControlInfo(printer) && kRenewalFlag.Read(printer) == counter) return true;

    Bytes list(kMiddleServerSettingSize);
    if (!OAPISessionAccessInit(refresh.session) ||
        !OAPISessionGetMiddleServerSetting(*refresh.session, GetModelLanguageTag(), list.data()))
        return false;
    const uint32_t oldRenewal = kRenewalFlag.Read(printer).value_or(0);
    const uint32_t reset = kResetFlag.Read(printer).value_or(0);
    const std::optional<uint32_t> updateCount = kUpdateCount.Read(printer);
    const MiddleServerSettings settings = ReadMiddleServerSettingList(list);
    WriteControlInfo(printer, counter, settings);
    kRenewalFlag.Write(printer, counter);

    const bool changed = !updateCount || oldRenewal != counter;
    if (changed) kUpdateCount.Write(printer, NextUpdateCount(updateCount.value_or(0)));
    if (changed || reset == 0) {
        kInterimUI.Delete(printer);
        kInterimUITmp.Delete(printer);
        StoreInterimUIInfo(printer, settings);
        kResetFlag.Write(printer, 1);
    }
    return true;
}

}  // namespace

uint32_t NextUpdateCount(uint32_t count) {
    return count >= 0x7FFFFFFE ? 1 : count + 1;
}

int RefreshMiddleServerControlInfo(const MiddleServerRefresh& refresh) {
    if (!refresh.session) return 0;
    const uint32_t updateFlag = kUpdateFlag.Read(refresh.printer).value_or(1);
    const int answer = refresh.record ? GetSessionAuthCapabilityFromRecord(refresh.session, refresh.com, refresh.record)
                                      : OAPISessionGetAuthCapability(refresh.com, *refresh.session);
    bool current = false;
    if (answer && CurrentModel().pCapabilities->bInterimAuthenticSetting && refresh.refreshWanted && updateFlag != 0 &&
        IsMiddleServerMethod(*refresh.session, refresh.useEngine))
        current = Renew(refresh);
    if (updateFlag == kDeleteOnFailure && !current) DeleteControlInfo(refresh.printer);
    return answer;
}

}  // namespace orbelis
