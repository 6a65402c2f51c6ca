#include "common/device/cache_mode_session.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "base/text.h"
#include "common/device/device_records.h"
#include "common/device/option_acquisition.h"
#include "common/device/session_operations.h"
#include "common/exports/device_link.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_context.h"
#include "common/stores/device_info_cache.h"
#include "common/stores/printer_secrets.h"
#include "common/stores/user_auth_store.h"
#include "platform/spooler.h"

namespace orbelis {
namespace {

/// The realm and sign-on host of the device: the cached configuration while it is current, else the device's answer,
/// which is then cached. Nothing when the device gave none.
std::optional<OAPIConfiguration> SignOnConfiguration(const DeviceInfoKeyNames& names, std::span<const DWORD> slots,
                                                     double apiVersion, const char* address) {
    const bool useCache = names.cacheMode && !IsRenewalRequired(kCachedOpenApiConf.itemKey, slots);
    std::optional<DeviceInfoCache> cache;
    if (useCache) {
        cache.emplace(names.driverName, names.printerName);
        if (const std::optional<Bytes> cached = cache->Read(kCachedConfiguration)) {
            OAPIConfiguration configuration{};
            std::memcpy(&configuration, cached->data(), sizeof configuration);
            return configuration;
        }
    }
    OAPIConfiguration configuration{};
    if (!AskOAPIConfiguration(apiVersion, address, configuration)) return std::nullopt;
    if (cache)
        cache->Write(kCachedConfiguration,
                     ByteView(reinterpret_cast<const uint8_t*>(&configuration), sizeof configuration));
    return configuration;
}

}  // namespace

DeviceInfoKeyNames GetDeviceInfoKeyNames(const DevOption& devOption, HANDLE printer) {
    const ModelContext& model = CurrentModel();
    DeviceInfoKeyNames names;
    if (!IsDeviceInfoCacheMode(*model.pCapabilities, devOption, *model.pDeviceOptions)) return names;
    names.printerName = PrinterNameOf(printer);
    names.driverName = DriverNameOf(printer);
    names.cacheMode = !names.printerName.empty() && !names.driverName.empty();
    return names;
}

int QueryDeviceByDeviceLibrary(uint32_t requestBits, char (&address)[64], const wchar_t* printerName,
                               DevOption& devOption, std::span<DWORD> slots, bool withResults,
                               DeviceLibraryRecords& records) {
    if (!printerName) return kAcquisitionMissingArgument;
    PlainText<char> community;
    {
        const UniquePrinter printer = OpenPrinterByName(printerName);
        if (!printer) return kAcquisitionPrinterNotOpened;
        community = GetSnmpReadCommunity(printer.Get());
    }
    const ModelContext& model = CurrentModel();
    const double version = GetDeviceOAPIVersion(*model.pCapabilities, devOption, *model.pDeviceOptions);
    address[std::size(address) - 1] = '\0';
    // The device library writes the states of all of its groups, however few slots the check counted.
    std::vector<DWORD> states(slots.begin(), slots.end());
    if (!states.empty() && states.size() < kRenewalGroupCount) states.resize(kRenewalGroupCount, kAskDevice);
    // Only what the bits ask for is taken from the answer: options that were not asked are not the device's word, and
    // without its identity there is no model to check the device against.
    const AcquisitionRequest request{
        .mibFlags = requestBits,
        .mibMode = (requestBits & kRequestDeviceName) ? 0u : 1u,
        .address = address,
        .printerName = printerName,
        .wantOptions = (requestBits & kRequestOptions) != 0,
        .wantTrays = (requestBits & kRequestInputTrays) != 0,
        .capabilities = model.pCapabilities.get(),
        .options = model.pDeviceOptions.get(),
        .media = model.pMediaTypes.get(),
        .community = community.c_str(),
        .library = {.renewalStates = states.empty() ? nullptr : states.data(),
                    .openApiRequest = static_cast<DWORD>(GetOAPIVersionLevel(version)),
                    .withResults = withResults ? 1 : 0,
                    .openApiConf = withResults ? &records.configuration : nullptr,
                    .authCapability = withResults ? &records.capability : nullptr,
                    .encryptionSetting = withResults ? &records.encryptionSetting : nullptr}};
    AcquisitionOutcome outcome;
    const int code = AcquireDeviceOptions(request, devOption, outcome);
    std::copy_n(states.begin(), slots.size(), slots.begin());
    return code;
}

UniqueSession OpenCacheModeSession(HANDLE printer, OAPICom* com, const DeviceInfoKeyNames& names, double apiVersion,
                                   const char* address, bool singleSignOn, std::span<const DWORD> slots,
                                   const DeviceLibraryRecords* records) {
    // What the conversation already holds of the device wins over the device library's record, which is there only
    // when the query asked for it: a record without a port would be cached for the rest of the conversation.
    const bool cached = com && com->configurationCached;
    if (!cached && !(records && records->configuration.port != 0)) return {};
    UniqueSession session = OpenOAPISessionCached(apiVersion, com, address, cached ? nullptr : &records->configuration);
    if (!session) return {};
    bool serverAuthentication = false;
    if (records && ApplyAuthCapabilityRecord(session.Get(), com, &records->capability)) {
        const uint16_t method = GetSessionAuthMethod(*session);
        serverAuthentication =
            method == AuthCode(AuthMethod::Server) || method == AuthCode(AuthMethod::DeviceAndServer);
    }
    if (!singleSignOn || !IsOAPIVersion5Plus(apiVersion) || !serverAuthentication) return session;

    if (const std::optional<OAPIConfiguration> found = SignOnConfiguration(names, slots, apiVersion, address)) {
        CopyText(session->realm, TextOf(found->realm));
        CopyText(session->singleSignOnHost, TextOf(found->singleSignOnHost));
    } else {
        std::memset(session->realm, 0, sizeof session->realm);
        std::memset(session->singleSignOnHost, 0, sizeof session->singleSignOnHost);
    }
    CopyText(session->configuration.realm, TextOf(session->realm));
    CopyText(session->configuration.singleSignOnHost, TextOf(session->singleSignOnHost));
    kSSOHostName.Write(printer, std::string(session->singleSignOnHost));
    if (com) {
        std::memcpy(com->configuration, &session->configuration, sizeof session->configuration);
        com->configurationCached = 1;
        // The session that the conversation keeps speaks to the same device.
        if (com->session && com->session != com->sessionArea) {
            OAPISession& kept = *static_cast<OAPISession*>(com->session);
            kept.port = session->configuration.port;
            kept.ssl = session->configuration.ssl;
            CopyText(kept.realm, TextOf(session->realm));
            CopyText(kept.singleSignOnHost, TextOf(session->singleSignOnHost));
        }
    }
    return session;
}

}  // namespace orbelis
