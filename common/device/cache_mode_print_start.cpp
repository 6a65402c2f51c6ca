#include "common/device/cache_mode_print_start.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "common/device/auth_options.h"
#include "common/device/cache_mode_checks.h"
#include "common/device/cache_mode_session.h"
#include "common/device/device_check_steps.h"
#include "common/device/device_records.h"
#include "common/device/key_source.h"
#include "common/device/option_acquisition.h"
#include "common/device/print_start_checks.h"
#include "common/device/session_operations.h"
#include "common/device/wake_device.h"
#include "common/device/wake_on_call.h"
#include "common/model/capabilities/authentication.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_context.h"
#include "common/stores/device_address.h"
#include "common/stores/device_info_cache.h"
#include "common/stores/user_auth_store.h"
#include "common/stores/user_key.h"
#include "platform/spooler.h"

namespace orbelis {
namespace {

constexpr uint32_t kRefreshRunning = 2, kRefreshDone = 1;
/// The whole device options as the capability check with automatic acquisition last found them, for the user.
constexpr wchar_t kUserDevOptionValue[] = L"QA521149_HKCU";

struct Model {
    const ModelContext& context = CurrentModel();
    const ModelCapabilities& capabilities = *context.pCapabilities;
    const DeviceOptionList& options = *context.pDeviceOptions;
};

double ApiVersion(const Model& model, const DevOption& devOption) {
    return GetDeviceOAPIVersion(model.capabilities, devOption, model.options);
}

const RenewalStates* StatesOf(std::span<const DWORD> slots) {
    static_assert(sizeof(DWORD) == sizeof(uint32_t));
    return slots.size() < kRenewalGroupCount ? nullptr : reinterpret_cast<const RenewalStates*>(slots.data());
}

/// The records that the device library last stored, each while current, for a check that does not ask it.
struct CachedRecords {
    DeviceLibraryRecords records;
    bool configuration = false;
    bool capability = false;
    bool encryptionSetting = false;

    /// What a cache-mode session can be made of: null without a capability or without any configuration.
    const DeviceLibraryRecords* ForSession(const OAPICom* com) const {
        return capability && (configuration || (com && com->configurationCached)) ? &records : nullptr;
    }
};

CachedRecords ReadCachedRecords(const DeviceInfoKeyNames& names) {
    CachedRecords found;
    if (!names.cacheMode) return found;
    const DeviceInfoCache cache(names.driverName, names.printerName);
    const auto read = [&](const CachedItem& item, void* record, size_t size) {
        const std::optional<Bytes> value = cache.Read(item);
        if (!value || value->size() < size) return false;
        std::memcpy(record, value->data(), size);
        return true;
    };
    found.capability = read(kCachedAuthCapability, &found.records.capability, sizeof found.records.capability);
    found.configuration = read(kCachedOpenApiConf, &found.records.configuration, sizeof found.records.configuration);
    found.encryptionSetting =
        read(kCachedEncryptionSetting, found.records.encryptionSetting, sizeof found.records.encryptionSetting);
    return found;
}

/// The slots of a check that takes the cache as it stands: every group current.
std::vector<DWORD> CurrentSlots() {
    std::vector<DWORD> slots = RenewalSlots();
    MarkAllCurrent(std::span(reinterpret_cast<uint32_t*>(slots.data()), slots.size()));
    return slots;
}

/// The capability from the device library's record, while "UpdateFlag" tells other readers that it is refreshed.
bool RefreshFromRecord(HANDLE printer, OAPICom* com, OAPISession& session, const DeviceAuthCapabilityRecord* record,
                       bool refreshWanted) {
    if (refreshWanted) kUpdateFlag.Write(printer, kRefreshRunning);
    const bool refreshed =
        RefreshAuthCapability(&session, printer, record, com, refreshWanted, StoredUseEngine(printer)) != 0;
    if (refreshWanted) kUpdateFlag.Write(printer, kRefreshDone);
    return refreshed;
}

/// The device's key information (64 bytes) as the driver's own user, from the cache while current, into `devOption`.
bool StoreKeyInformation(HANDLE printer, OAPISession& session, const DeviceInfoKeyNames& names,
                         std::span<const DWORD> slots, const std::string& accessText, DevOption& devOption) {
    uint8_t information[kEncryptionSettingSize] = {};
    const bool found = ReadThroughDeviceInfoCache(printer, names, slots, kCachedEncryptionInfo, information, [&] {
        return OAPISessionGetEncryptionSetting(session, accessText.c_str(), information) != 0;
    });
    if (found) StoreDeviceEncryptionKey(printer, information, devOption);
    SecureZeroMemory(information, sizeof information);
    return found;
}

/// A session of a key check: the one that the job's record keeps, else one from the cached records.
CheckSession KeyCheckSession(HANDLE printer, const DevOption& devOption, OAPICom* com, const char* address,
                             const DeviceInfoKeyNames& names, std::span<const DWORD> slots, const CachedRecords& cached,
                             bool singleSignOn) {
    const Model model;
    return CheckSession(devOption, com, [&] {
        return OpenCacheModeSession(printer, com, names, ApiVersion(model, devOption), address, singleSignOn, slots,
                                    cached.ForSession(com))
            .release();
    });
}

}  // namespace

int GetAuthCapabilityCacheMode(HANDLE printer, DevOption& devOption, const wchar_t* printerName, OAPICom* jobCom,
                               char* address, int addressSize) {
    const OAPIComOrOwn held(jobCom);
    OAPICom* const com = held.Get();
    const Model model;
    const int code = GetEffectiveDevUserAuthMode(model.capabilities, devOption, model.options);
    const bool useEngine = StoredUseEngine(printer);
    CopyToCaller(address, addressSize, "");

    // Without automatic acquisition the findings are not the printer's to keep.
    DevOption copy = devOption;
    DevOption& inUse = devOption.AutoAcquisition ? devOption : copy;
    const bool authOn = IsUserAuthOn(model.capabilities, inUse, model.options, useEngine) ||
                        IsAccountTrackOn(model.capabilities, inUse, model.options);
    const bool full = devOption.AutoAcquisition || (inUse.VerifyAuthentic && authOn);

    const std::string found = GetDeviceAddressText(printer, inUse);
    if (found.empty()) return 0;
    CopyToCaller(address, addressSize, found.c_str());
    if (TakeWakeOnCallTurn(printerName)) WakeDeviceForCall(printer, &inUse);

    if (!full) {
        if (inUse.PopupAuthenticDlg || code <= 1 || code == 4) return 1;
        OAPISession* session = OpenOAPISession(ApiVersion(model, inUse), com, found.c_str());
        if (!session) return 0;
        if (IsSingleSignOnEnabled(model.capabilities, inUse, model.options)) StoreSingleSignOnHost(printer, *session);
        KeepOrCloseSession(com, session, inUse, true);
        return 1;
    }

    constexpr uint32_t kAcquisitionRequest = 0x4C27, kCapabilityRequest = 0xC03;
    constexpr uint32_t kAuthenticationRequest = 0x3000, kCapabilityOnlyAuthentication = 0x1000;
    uint32_t request = inUse.AutoAcquisition ? kAcquisitionRequest : kCapabilityRequest;
    if (code != 0) request |= inUse.AutoAcquisition == 1 ? kAuthenticationRequest : kCapabilityOnlyAuthentication;
    std::vector<DWORD> slots = RenewalSlots();
    char deviceAddress[64] = {};
    strncpy_s(deviceAddress, found.c_str(), _TRUNCATE);
    WarmUpOpenApi();
    DeviceLibraryRecords records;
    if (QueryDeviceByDeviceLibrary(PrinterRequestBits(inUse, request), deviceAddress, printerName, inUse, slots, true,
                                   records) != kAcquired)
        return 0;

    const DeviceInfoKeyNames names = GetDeviceInfoKeyNames(inUse, printer);
    const bool wanted = (inUse.VerifyAuthentic || inUse.PopupAuthenticDlg || inUse.AutoAcquisition) && code != 0;
    const bool cachedActive =
        names.cacheMode && DeviceInfoCache(names.driverName, names.printerName).IsAuthCapabilityActive(StatesOf(slots));
    int answer = 1;
    OAPISession* session = nullptr;
    if (wanted || cachedActive) {
        session =
            OpenCacheModeSession(printer, com, names, ApiVersion(model, inUse), deviceAddress, true, slots, &records)
                .release();
        if (!session) return 0;
        if (RefreshFromRecord(printer, com, *session, &records.capability, true)) {
            ApplyAuthCapabilityToOptions(*session, model.capabilities, model.options, inUse, nullptr);
        } else {
            answer = 0;
        }
    }
    if (devOption.AutoAcquisition)
        OpenPrinterUserKey(printer, KeyMode::Create)
            .Write(kUserDevOptionValue, StoredValue::Binary(BytesOfRecord(devOption)));
    KeepOrCloseSession(com, session, inUse, answer != 0);
    return answer;
}

int GetAuthCapabilityCacheModePreview(HANDLE printer, DevOption& devOption, const wchar_t* printerName, char* address,
                                      int addressSize) {
    constexpr uint32_t kPreviewRequest = 0x14627;
    return CheckForPreview(printer, devOption, printerName, address, addressSize, [&](const std::string& found) {
        std::vector<DWORD> slots = RenewalSlots();
        char deviceAddress[64] = {};
        strncpy_s(deviceAddress, found.c_str(), _TRUNCATE);
        DeviceLibraryRecords records;
        return QueryDeviceByDeviceLibrary(PrinterRequestBits(devOption, kPreviewRequest), deviceAddress, printerName,
                                          devOption, slots, false, records);
    });
}

int VerifyAndEncryptKeyCacheMode(HANDLE printer, DevOption& devOption, const char* address, OAPICom* jobCom,
                                 const DocDMode& settings, char* errorName, int errorNameSize, bool interim,
                                 const CipherSettings& cipher) {
    const OAPIComOrOwn held(jobCom);
    OAPICom* const com = held.Get();
    const Model model;
    const std::string accessText = DriverAccessText(printer, &cipher);
    const DeviceInfoKeyNames names = GetDeviceInfoKeyNames(devOption, printer);
    const bool useEngine = StoredUseEngine(printer);
    const std::vector<DWORD> slots = CurrentSlots();
    const CachedRecords cached = ReadCachedRecords(names);
    const CheckSession session = KeyCheckSession(printer, devOption, com, address, names, slots, cached, false);
    // Only a login that the device accepted lets the job go on.
    if (!session.Get()) return 1;
    OAPISession& conversation = *session.Get();
    if (devOption.PopupAuthenticDlg &&
        !RefreshFromRecord(printer, com, conversation, cached.capability ? &cached.records.capability : nullptr, false))
        return conversation.lastResult != 0 ? conversation.lastResult : 1;

    const SettingsLogin login{.printer = printer,
                              .capabilities = &model.capabilities,
                              .options = &model.options,
                              .current = &devOption,
                              .settings = &settings,
                              .cipher = &cipher,
                              .interim = interim,
                              .useEngine = useEngine};
    const std::optional<int> result = OAPISessionLoginFromSettings(1, conversation, login);
    CopyToCaller(errorName, errorNameSize, conversation.errorText);
    const int answer = result ? *result : 1;
    SessionLogout(conversation);
    if (model.capabilities.bEncryptionKey && devOption.AutoAcquisition == 1 &&
        IsJobKeyNeeded(model.capabilities, devOption, model.options, settings, useEngine) && cached.encryptionSetting &&
        cached.records.encryptionSetting[1] == 1)
        StoreKeyInformation(printer, conversation, names, slots, accessText, devOption);
    return answer;
}

int GetEncryptionKeyCacheMode(DevOption& devOption, HANDLE printer, const char* address, OAPICom* jobCom,
                              const DocDMode& settings) {
    const OAPIComOrOwn held(jobCom);
    OAPICom* const com = held.Get();
    const Model model;
    const bool useEngine = StoredUseEngine(printer);
    if (!model.capabilities.bEncryptionKey || !devOption.AutoAcquisition ||
        !IsJobKeyNeeded(model.capabilities, devOption, model.options, settings, useEngine)) {
        CloseKeptSession(com);
        return 0;
    }
    const std::string accessText = DriverAccessText(printer, nullptr);
    const DeviceInfoKeyNames names = GetDeviceInfoKeyNames(devOption, printer);
    const std::vector<DWORD> slots = CurrentSlots();
    const CachedRecords cached = ReadCachedRecords(names);
    const CheckSession session = KeyCheckSession(printer, devOption, com, address, names, slots, cached, false);
    // A kept session that this check could not take over is not left open either.
    CloseKeptSession(com);
    if (!session.Get()) return 0;
    OAPISession& conversation = *session.Get();
    if (devOption.PopupAuthenticDlg &&
        !RefreshFromRecord(printer, com, conversation, cached.capability ? &cached.records.capability : nullptr, false))
        return 0;
    const bool keyUsed = !cached.encryptionSetting || cached.records.encryptionSetting[1] == 1;
    if (!keyUsed || devOption.EncryptionKey == 0) return 0;
    return StoreKeyInformation(printer, conversation, names, slots, accessText, devOption) ? 1 : 0;
}

int IsCommunicateCacheMode(DevOption& devOption, HANDLE printer, OAPICom* jobCom, const char* address,
                           AuthMethod* method) {
    const OAPIComOrOwn held(jobCom);
    OAPICom* const com = held.Get();
    const Model model;
    std::vector<DWORD> slots = RenewalSlots();
    if (slots.empty()) return 0;
    WarmUpOpenApi();
    constexpr uint32_t kCapabilityRequest = 0x1C03, kVerifyingRequest = 0x3C03;
    const int code = GetEffectiveDevUserAuthMode(model.capabilities, devOption, model.options);
    const uint32_t request = code == 1                                                     ? 0
                             : devOption.VerifyAuthentic && devOption.AutoAcquisition == 1 ? kVerifyingRequest
                                                                                           : kCapabilityRequest;
    char deviceAddress[64] = {};
    if (address) strncpy_s(deviceAddress, address, _TRUNCATE);
    DeviceLibraryRecords records;
    const std::wstring printerName = PrinterNameOf(printer);
    if (QueryDeviceByDeviceLibrary(request, deviceAddress, printerName.c_str(), devOption, slots, true, records) !=
            kAcquired &&
        request != 0)
        return 0;
    const UniqueSession session =
        OpenCacheModeSession(printer, com, GetDeviceInfoKeyNames(devOption, printer), ApiVersion(model, devOption),
                             deviceAddress, true, slots, &records);
    if (!session || !RefreshFromRecord(printer, com, *session, &records.capability, true)) return 0;
    if (method) *method = static_cast<AuthMethod>(GetSessionAuthMethod(*session));
    return 1;
}

int SingleSignOnCacheMode(DevOption& devOption, HANDLE printer, OAPICom* jobCom, const char* address,
                          AuthMethod* method, int* status, const SecurityProvider& provider) {
    const OAPIComOrOwn held(jobCom);
    OAPICom* const com = held.Get();
    const DeviceInfoKeyNames names = GetDeviceInfoKeyNames(devOption, printer);
    const std::vector<DWORD> slots = CurrentSlots();
    const CachedRecords cached = ReadCachedRecords(names);
    const CheckSession session = KeyCheckSession(printer, devOption, com, address, names, slots, cached, true);
    if (!session.Get()) return 0;
    const DeviceAuthCapabilityRecord* record = cached.capability ? &cached.records.capability : nullptr;
    return SignOnInSession(printer, devOption, *session.Get(), method, status, provider, [&] {
        return RefreshAuthCapability(session.Get(), printer, record, com, true, StoredUseEngine(printer)) != 0;
    });
}

}  // namespace orbelis
