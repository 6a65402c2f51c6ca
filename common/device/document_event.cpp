#include "common/device/document_event.h"

#include <cstring>
#include <string>
#include <vector>

#include "common/device/auth_options.h"
#include "common/device/device_address.h"
#include "common/device/middle_server_refresh.h"
#include "common/device/option_acquisition.h"
#include "common/device/session_operations.h"
#include "common/exports/device_exports.h"
#include "common/exports/sibling.h"
#include "common/model/capabilities/authentication.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_context.h"
#include "common/model/ui_variants.h"
#include "common/stores/device_info_cache.h"
#include "common/stores/printer_secrets.h"
#include "common/stores/user_auth_store.h"
#include "common/stores/user_switches.h"

namespace orbelis {
namespace {

constexpr uint32_t kOptionRequest = 0x27;
constexpr int kGoOn = 1, kUnreachable = 0;

struct ComDeleter {
    void operator()(OAPICom* com) const { DeleteOAPICom(com); }
};
struct SessionCloser {
    void operator()(OAPISession* session) const { CloseOAPISession(session); }
};

}  // namespace

int DocumentEventCheck(HANDLE printer, const wchar_t* printerName, DevOption& devOption) {
    const ModelContext& model = CurrentModel();
    const ModelCapabilities& capabilities = *model.pCapabilities;
    const DeviceOptionList& options = *model.pDeviceOptions;
    const auto groupCount = SIBLING_EXPORT(Sibling::Device, DDProc_BdcGroupTableCnt);
    std::vector<DWORD> slots(groupCount ? std::max(groupCount(), 0) : 0);
    MarkAllForRenewal(std::span(reinterpret_cast<uint32_t*>(slots.data()), slots.size()));
    const bool useEngine = IsUiVariantKey("OTHERTAB_ENABLE") && GetAuthUseEngine(printer) != 0;
    const PlainText<char> community = GetSnmpReadCommunity(printer);

    if (!devOption.AutoAcquisition) {
        const bool authOn = IsUserAuthOn(capabilities, devOption, options, useEngine) ||
                            IsAccountTrackOn(capabilities, devOption, options);
        if (!devOption.VerifyAuthentic || !authOn) return kGoOn;
    }
    char address[64] = {};
    if (GetPrinterIPAddressChecked(false, printerName, &devOption, nullptr, address, sizeof address) != kAddressFound)
        return kUnreachable;
    WarmUpOpenApi();
    const double version = GetDeviceOAPIVersion(capabilities, devOption, options);
    const AcquisitionRequest request{.mibFlags = kOptionRequest,
                                     .address = address,
                                     .printerName = printerName,
                                     .wantOptions = true,
                                     .wantTrays = false,
                                     .capabilities = &capabilities,
                                     .options = &options,
                                     .media = model.pMediaTypes.get(),
                                     .community = community.c_str(),
                                     .renewalStates = slots.empty() ? nullptr : slots.data(),
                                     .openApiRequest = static_cast<DWORD>(GetOAPIVersionLevel(version))};
    AcquisitionOutcome outcome;
    if (AcquireDeviceOptions(request, devOption, outcome) != kAcquired) return kUnreachable;

    const std::unique_ptr<OAPICom, ComDeleter> com(CreateOAPICom());
    if (!com) return kGoOn;
    const std::unique_ptr<OAPISession, SessionCloser> session(OpenOAPISession(version, com.get(), address));
    if (!session) return kUnreachable;
    if (IsSingleSignOnEnabled(capabilities, devOption, options) &&
        !kSSOHostName.Write(printer, std::string(session->singleSignOnHost,
                                                 strnlen(session->singleSignOnHost, sizeof session->singleSignOnHost))))
        return kGoOn;
    kUpdateFlag.Write(printer, 0);
    const bool refreshed = RefreshMiddleServerControlInfo({.session = session.get(),
                                                           .com = com.get(),
                                                           .printer = printer,
                                                           .refreshWanted = !IsNewOAPIVersion(version),
                                                           .useEngine = useEngine}) != 0;
    kUpdateFlag.Write(printer, 1);
    if (!refreshed) return kUnreachable;
    ApplyAuthCapabilityToOptions(*session, capabilities, options, devOption, nullptr);
    return kGoOn;
}

}  // namespace orbelis
