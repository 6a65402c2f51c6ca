#include "common/device/print_start_checks.h"

#include <cstring>
#include <ranges>
#include <string>

#include "base/text.h"
#include "common/cipher/text_cipher.h"
#include "common/device/auth_options.h"
#include "common/device/device_check_steps.h"
#include "common/device/key_source.h"
#include "common/device/middle_server_refresh.h"
#include "common/device/option_acquisition.h"
#include "common/device/road.h"
#include "common/device/session_operations.h"
#include "common/device/single_sign_on.h"
#include "common/device/wake_device.h"
#include "common/device/wake_on_call.h"
#include "common/model/capabilities/authentication.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_registry.h"
#include "common/model/ui_variants.h"
#include "common/stores/device_address.h"
#include "common/stores/printer_secrets.h"
#include "common/stores/user_auth_store.h"
#include "common/stores/user_switches.h"

namespace orbelis {
namespace {

double ApiVersion(const CheckModel& model, const DevOption& devOption) {
    return GetDeviceOAPIVersion(model.capabilities, devOption, model.options);
}

/// Takes the session that the job's record keeps over, and empties its slot.
UniqueSession TakeKeptSession(OAPICom* com) {
    if (!com || !com->sessionKept || com->session == com->sessionArea) return {};
    UniqueSession kept(static_cast<OAPISession*>(com->session));
    com->sessionKept = 0;
    com->session = com->sessionArea;
    return kept;
}

/// The device's authentication capability by the road and, when asked, the middle server's control information. A
/// refresh that may fetch anew runs while "UpdateFlag" tells other readers so.
bool RefreshWithFlag(DeviceRoad& road, HANDLE printer, OAPISession& session, bool refreshWanted) {
    if (refreshWanted) kUpdateFlag.Write(printer, kRefreshRunning);
    const bool refreshed = road.RefreshCapability(session, refreshWanted, StoredUseEngine(printer));
    if (refreshWanted) kUpdateFlag.Write(printer, kRefreshDone);
    return refreshed;
}

/// The login of a job's user in `session`, which tells the device whether a password is needed where it may take the
/// user without one.
SettingsLogin JobLogin(HANDLE printer, const DevOption& devOption, const DocDMode& settings, const OAPISession& session,
                       bool interim, bool useEngine, const CipherSettings* cipher = nullptr) {
    const CheckModel model;
    return {.printer = printer,
            .capabilities = &model.capabilities,
            .options = &model.options,
            .current = &devOption,
            .settings = &settings,
            .cipher = cipher,
            .interim = interim,
            .useEngine = useEngine,
            .simpleLogin = SimpleLoginValue(model.capabilities, devOption, model.options, session.apiVersion)};
}

/// Reads the device's encryption setting by the road and keeps its key, enciphered, in the device options.
bool StoreJobKey(DeviceRoad& road, HANDLE printer, OAPISession& session, const std::string& accessText,
                 DevOption& devOption) {
    uint8_t setting[kEncryptionSettingSize] = {};
    const bool read = road.ReadJobKey(session, accessText, setting);
    if (read) StoreDeviceEncryptionKey(printer, setting, devOption);
    SecureZeroMemory(setting, sizeof setting);
    return read;
}

}  // namespace

bool MayTakeKeptSession(const DevOption& devOption) {
    const CheckModel model;
    return !devOption.PopupAuthenticDlg &&
           GetEffectiveDevUserAuthMode(model.capabilities, devOption, model.options) != AuthCode(AuthMethod::None);
}

void CopyToCaller(char* buffer, int size, const char* text) {
    if (buffer && size > 0) CopyText(std::span(buffer, static_cast<size_t>(size)), text ? text : "");
}

std::string DriverAccessText(HANDLE printer, const CipherSettings* cipher) {
    // A model without a driver user of its own has no access text, whatever a settings file left in the printer.
    if (!CheckModel().capabilities.bOAPIDriverUserPassword) return {};
    const std::optional<DrvUserPassRecord> record = GetOpenAPIDrvUserPass(printer);
    const std::optional<ByteView> stored = record ? record->Stored() : std::nullopt;
    if (!stored) return {};
    const TextCipher decipher = cipher ? TextCipher(printer, *cipher) : TextCipher(printer);
    return std::string(decipher.DecryptUIText(*stored).View().substr(0, DrvUserPassRecord::kCapacity));
}

void KeepOrCloseSession(OAPICom* com, UniqueSession session, const DevOption& devOption, bool keep) {
    if (!session) return;
    if (!keep || !com || !MayTakeKeptSession(devOption)) return;
    // One kept at a time: the one before goes.
    const UniqueSession before = TakeKeptSession(com);
    com->session = session.Detach();
    com->sessionKept = 1;
}

CheckSession::CheckSession(const DevOption& devOption, OAPICom* com, const std::function<UniqueSession()>& open) {
    if (MayTakeKeptSession(devOption)) session_ = TakeKeptSession(com);
    if (!session_) session_ = open();
}

CheckSession::CheckSession(HANDLE printer, const DevOption& devOption, OAPICom* com, const char* address)
    : CheckSession(devOption, com, [&] {
          const CheckModel model;
          UniqueSession session = OpenOAPISession(ApiVersion(model, devOption), com, address);
          hostStored_ = !session || !IsSingleSignOnEnabled(model.capabilities, devOption, model.options) ||
                        StoreSingleSignOnHost(printer, *session);
          return session;
      }) {}

void CloseKeptSession(OAPICom* com) {
    TakeKeptSession(com);
}

namespace {

/// The capability check of a job's start, on either road.
int GetAuthCapability(DeviceRoad& road, HANDLE printer, DevOption& devOption, const wchar_t* printerName, char* address,
                      int addressSize, uint8_t outputMethod) {
    const CheckModel model;
    OAPICom* const com = road.Com();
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
    WakeDeviceForJob(printer, printerName, inUse, found.c_str(), outputMethod, JobCheck::Ordinary);

    if (!full) {
        // A session for the key checks only where they may take it over and the device authenticates.
        if (inUse.PopupAuthenticDlg ||
            !(code < 0 || (code > AuthCode(AuthMethod::None) && code != AuthCode(AuthMethod::MiddleServer))))
            return 1;
        UniqueSession session = OpenOAPISession(ApiVersion(model, inUse), com, found.c_str());
        if (!session) return 0;
        if (IsSingleSignOnEnabled(model.capabilities, inUse, model.options)) StoreSingleSignOnHost(printer, *session);
        KeepOrCloseSession(com, std::move(session), inUse, true);
        return 1;
    }

    if (!road.AcquireForJob(found, printerName, inUse, code)) return 0;
    int answer = 1;
    UniqueSession session;
    if (road.WantsCapabilitySession(inUse, code)) {
        WarmUpOpenApi();
        RoadSession opened = road.Open(RoadPurpose::Capability, found.c_str(), inUse);
        if (!opened.session) return 0;
        if (!opened.hostStored) return 1;
        session = std::move(opened.session);
        if (RefreshWithFlag(road, printer, *session, true)) {
            ApplyAuthCapabilityToOptions(*session, model.capabilities, model.options, inUse, nullptr);
        } else {
            answer = 0;
        }
    }
    road.KeepAcquiredOptions(devOption);
    KeepOrCloseSession(com, std::move(session), inUse, answer != 0);
    return answer;
}

/// The preview job's capability check: the address, the wake-up and, with automatic acquisition, the options.
int GetAuthCapabilityPreview(DeviceRoad& road, HANDLE printer, DevOption& devOption, const wchar_t* printerName,
                             char* address, int addressSize, uint8_t outputMethod) {
    CopyToCaller(address, addressSize, "");
    const std::string found = GetDeviceAddressText(printer, devOption);
    if (found.empty()) return 0;
    CopyToCaller(address, addressSize, found.c_str());
    WakeDeviceForJob(printer, printerName, devOption, found.c_str(), outputMethod, JobCheck::Preview);
    if (!devOption.AutoAcquisition) return 1;
    WarmUpOpenApi();
    return road.AcquireForPreview(found, printerName, devOption) == kAcquired ? 1 : 0;
}

int IsCommunicate(DeviceRoad& road, HANDLE printer, DevOption& devOption, const char* address, AuthMethod* method) {
    const RoadSession opened = road.Open(RoadPurpose::Communication, address, devOption);
    if (!opened.session || !opened.hostStored) return 0;
    if (!RefreshWithFlag(road, printer, *opened.session, true)) return 0;
    if (method) *method = static_cast<AuthMethod>(GetSessionAuthMethod(*opened.session));
    return 1;
}

int VerifyAndEncryptKey(DeviceRoad& road, HANDLE printer, DevOption& devOption, const char* address,
                        const DocDMode& settings, char* errorName, int errorNameSize, bool interim,
                        const CipherSettings& cipher) {
    const CheckModel model;
    const std::string accessText = DriverAccessText(printer, &cipher);
    const bool useEngine = StoredUseEngine(printer);
    const std::unique_ptr<CheckSession> session = road.KeySession(address, devOption, false);
    // Only a login that the device accepted lets the job go on.
    if (!session->Get() || !session->HostStored()) return 1;
    OAPISession& conversation = *session->Get();
    if (devOption.PopupAuthenticDlg && !road.RefreshCapability(conversation, false, useEngine))
        return conversation.lastResult != 0 ? conversation.lastResult : 1;

    const std::optional<int> result = OAPISessionLoginFromSettings(
        1, conversation, JobLogin(printer, devOption, settings, conversation, interim, useEngine, &cipher));
    CopyToCaller(errorName, errorNameSize, conversation.errorText);
    const int answer = result ? *result : 1;
    const bool asDriver = road.ReadsAsDriver(conversation);
    if (asDriver) SessionLogout(conversation);
    if (model.capabilities.bEncryptionKey && devOption.AutoAcquisition &&
        IsJobKeyNeeded(model.capabilities, devOption, model.options, settings, useEngine) &&
        (asDriver || answer == 0) && road.WantsVerifiedJobKey())
        StoreJobKey(road, printer, conversation, accessText, devOption);
    return answer;
}

int GetEncryptionKey(DeviceRoad& road, HANDLE printer, DevOption& devOption, const char* address,
                     const DocDMode& settings) {
    const CheckModel model;
    OAPICom* const com = road.Com();
    const bool useEngine = StoredUseEngine(printer);
    if (!model.capabilities.bEncryptionKey || !devOption.AutoAcquisition ||
        !IsJobKeyNeeded(model.capabilities, devOption, model.options, settings, useEngine)) {
        CloseKeptSession(com);
        return 0;
    }
    const std::string accessText = DriverAccessText(printer, nullptr);
    const std::unique_ptr<CheckSession> session = road.KeySession(address, devOption, false);
    // A kept session that this check could not take over is not left open either.
    CloseKeptSession(com);
    if (!session->Get()) return 0;
    OAPISession& conversation = *session->Get();
    if (devOption.PopupAuthenticDlg && !road.RefreshCapability(conversation, false, useEngine)) return 0;
    if (!road.WantsJobKey(devOption)) return 0;
    if (!road.ReadsAsDriver(conversation)) {
        const bool interim = IsExtServerAuthOn(model.capabilities, devOption, model.options, useEngine);
        // The key goes only to a user whom the device let in.
        if (OAPISessionLoginFromSettings(0, conversation,
                                         JobLogin(printer, devOption, settings, conversation, interim, useEngine)) != 0)
            return 0;
    }
    return StoreJobKey(road, printer, conversation, accessText, devOption) ? 1 : 0;
}

int SingleSignOn(DeviceRoad& road, HANDLE printer, DevOption& devOption, const char* address, AuthMethod* method,
                 int* status, const SecurityProvider& provider) {
    const std::unique_ptr<CheckSession> session = road.KeySession(address, devOption, true);
    if (!session->Get() || !session->HostStored()) return 0;
    return SignOnInSession(printer, devOption, *session->Get(), method, status, provider,
                           [&] { return RefreshWithFlag(road, printer, *session->Get(), true); });
}

}  // namespace

int GetAuthCapabilityOpenAPI(HANDLE printer, DevOption& devOption, const wchar_t* printerName, OAPICom* com,
                             char* address, int addressSize, uint8_t outputMethod) {
    return GetAuthCapability(*MakeWebRoad(printer, com), printer, devOption, printerName, address, addressSize,
                             outputMethod);
}

int GetAuthCapabilityCacheMode(HANDLE printer, DevOption& devOption, const wchar_t* printerName, OAPICom* com,
                               char* address, int addressSize, uint8_t outputMethod) {
    return GetAuthCapability(*MakeCacheRoad(printer, com, devOption), printer, devOption, printerName, address,
                             addressSize, outputMethod);
}

int GetAuthCapabilityOpenAPIPreview(HANDLE printer, DevOption& devOption, const wchar_t* printerName, char* address,
                                    int addressSize, uint8_t outputMethod) {
    return GetAuthCapabilityPreview(*MakeWebRoad(printer, nullptr), printer, devOption, printerName, address,
                                    addressSize, outputMethod);
}

int GetAuthCapabilityCacheModePreview(HANDLE printer, DevOption& devOption, const wchar_t* printerName, char* address,
                                      int addressSize, uint8_t outputMethod) {
    return GetAuthCapabilityPreview(*MakeCacheRoad(printer, nullptr, devOption), printer, devOption, printerName,
                                    address, addressSize, outputMethod);
}

int IsCommunicateOpenAPI(HANDLE printer, DevOption& devOption, OAPICom* com, const char* address, AuthMethod* method) {
    return IsCommunicate(*MakeWebRoad(printer, com), printer, devOption, address, method);
}

int IsCommunicateCacheMode(DevOption& devOption, HANDLE printer, OAPICom* com, const char* address,
                           AuthMethod* method) {
    return IsCommunicate(*MakeCacheRoad(printer, com, devOption), printer, devOption, address, method);
}

int VerifyAndEncryptKeyOpenAPI(HANDLE printer, DevOption& devOption, const char* address, OAPICom* com,
                               const DocDMode& settings, char* errorName, int errorNameSize, bool interim,
                               const CipherSettings& cipher) {
    return VerifyAndEncryptKey(*MakeWebRoad(printer, com), printer, devOption, address, settings, errorName,
                               errorNameSize, interim, cipher);
}

int VerifyAndEncryptKeyCacheMode(HANDLE printer, DevOption& devOption, const char* address, OAPICom* com,
                                 const DocDMode& settings, char* errorName, int errorNameSize, bool interim,
                                 const CipherSettings& cipher) {
    return VerifyAndEncryptKey(*MakeCacheRoad(printer, com, devOption), printer, devOption, address, settings,
                               errorName, errorNameSize, interim, cipher);
}

int GetEncryptionKeyOpenAPI(const DocDMode& settings, HANDLE printer, const char* address, OAPICom* com,
                            DevOption& devOption) {
    return GetEncryptionKey(*MakeWebRoad(printer, com), printer, devOption, address, settings);
}

int GetEncryptionKeyCacheMode(DevOption& devOption, HANDLE printer, const char* address, OAPICom* com,
                              const DocDMode& settings) {
    return GetEncryptionKey(*MakeCacheRoad(printer, com, devOption), printer, devOption, address, settings);
}

int SingleSignOnOpenAPI(HANDLE printer, DevOption& devOption, OAPICom* com, const char* address, AuthMethod* method,
                        int* status, const SecurityProvider& provider) {
    return SingleSignOn(*MakeWebRoad(printer, com), printer, devOption, address, method, status, provider);
}

int SingleSignOnCacheMode(DevOption& devOption, HANDLE printer, OAPICom* com, const char* address, AuthMethod* method,
                          int* status, const SecurityProvider& provider) {
    return SingleSignOn(*MakeCacheRoad(printer, com, devOption), printer, devOption, address, method, status, provider);
}

int SignOnInSession(HANDLE printer, const DevOption& devOption, OAPISession& conversation, AuthMethod* method,
                    int* status, const SecurityProvider& provider, const std::function<bool()>& refresh) {
    constexpr int kNoToken = 1, kExchangeFailed = 2, kOnlyAskToken = 3;
    const auto fail = [&](int code) {
        if (status) *status = code;
        return 0;
    };
    std::string host;
    if (devOption.AutoAcquisition) {
        host.assign(conversation.singleSignOnHost,
                    strnlen(conversation.singleSignOnHost, sizeof conversation.singleSignOnHost));
        if (!StoreSingleSignOnHost(printer, conversation)) return 0;
    } else {
        const std::optional<std::string> stored = kSSOHostName.Read(printer);
        if (!stored) return 0;
        host = *stored;
    }
    const std::string realm(conversation.realm, strnlen(conversation.realm, sizeof conversation.realm));
    if (host.empty() || realm.empty()) return fail(kNoToken);

    KerberosExchange exchange(provider);
    if (!exchange.BuildToken(realm, host)) return fail(kNoToken);
    if (status && *status == kOnlyAskToken) return 1;

    // The token goes as its length and its base64 text; the answer holds the context id and two base64 texts.
    // A token whose text does not fit the record is not sent cut short: the device could only refuse it.
    const std::optional<std::string> text = EncodeBase64(exchange.ClientToken(), kMaxSingleSignOnToken - 1);
    if (!text) return fail(kNoToken);
    Bytes record(kSingleSignOnTokenSize), answer(kSingleSignOnInfoSize);
    const auto length = static_cast<uint16_t>(text->size());
    std::memcpy(record.data(), &length, sizeof length);
    std::memcpy(record.data() + 2, text->data(), text->size());
    if (!OAPISessionGetSingleSignOnInfo(conversation, record.data(), answer.data())) return fail(kExchangeFailed);
    const auto field = [&](size_t at) {
        const char* start = reinterpret_cast<const char*>(answer.data() + at);
        return std::string_view(start, strnlen(start, kMaxSingleSignOnToken));
    };
    uint32_t contextId = 0;
    std::memcpy(&contextId, answer.data(), sizeof contextId);
    if (!exchange.Complete(realm, host, field(4), field(4 + kMaxSingleSignOnToken))) return fail(kExchangeFailed);
    kSecurityContexId.Write(printer, static_cast<uint16_t>(contextId & 0xFFFF));
    MicToken mic{};
    std::ranges::copy(exchange.MicToken() | std::views::take(mic.size()), mic.begin());
    kMICToken.Write(printer, mic);
    SecureZeroMemory(mic.data(), mic.size());

    if (!refresh()) return 0;
    if (method) *method = static_cast<AuthMethod>(GetSessionAuthMethod(conversation));
    return 1;
}

}  // namespace orbelis
