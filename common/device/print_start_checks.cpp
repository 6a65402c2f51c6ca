#include "common/device/print_start_checks.h"

#include <cstring>
#include <ranges>
#include <string>

#include "common/cipher/text_cipher.h"
#include "common/device/auth_options.h"
#include "common/device/device_check_steps.h"
#include "common/device/key_source.h"
#include "common/device/middle_server_refresh.h"
#include "common/device/option_acquisition.h"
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

constexpr uint32_t kRefreshRunning = 2, kRefreshDone = 1;

struct Model {
    const ModelContext& context = CurrentModel();
    const ModelCapabilities& capabilities = *context.pCapabilities;
    const DeviceOptionList& options = *context.pDeviceOptions;
};

double ApiVersion(const Model& model, const DevOption& devOption) {
    return GetDeviceOAPIVersion(model.capabilities, devOption, model.options);
}

OAPISession* KeptSession(OAPICom* com) {
    return com && com->sessionKept && com->session != com->sessionArea ? static_cast<OAPISession*>(com->session)
                                                                       : nullptr;
}

void EmptySlot(OAPICom* com) {
    com->sessionKept = 0;
    com->session = com->sessionArea;
}

/// The device's authentication capability and, when asked, the middle server's control information. A refresh that
/// may fetch anew runs while "UpdateFlag" tells other readers so.
bool RefreshAuthCapability(HANDLE printer, OAPICom* com, OAPISession& session, bool refreshWanted) {
    if (refreshWanted) kUpdateFlag.Write(printer, kRefreshRunning);
    const bool refreshed = RefreshMiddleServerControlInfo({.session = &session,
                                                           .com = com,
                                                           .printer = printer,
                                                           .refreshWanted = refreshWanted,
                                                           .useEngine = StoredUseEngine(printer)}) != 0;
    if (refreshWanted) kUpdateFlag.Write(printer, kRefreshDone);
    return refreshed;
}

bool UsesDriverUser(const Model& model, const OAPISession& session) {
    return model.capabilities.bOAPIDriverUserPassword && session.configuration.driverOperations != 0;
}

/// Reads the device's encryption setting and keeps its key, enciphered, in the device options.
bool StoreDeviceKey(HANDLE printer, const Model& model, OAPISession& session, const std::string& accessText,
                    DevOption& devOption) {
    uint8_t setting[kEncryptionSettingSize] = {};
    const bool read = UsesDriverUser(model, session)
                          ? OAPISessionGetEncryptionSetting(session, accessText.c_str(), setting)
                          : SessionGetEncryptionSetting(session, setting);
    if (!read) return false;
    StoreDeviceEncryptionKey(printer, setting, devOption);
    return true;
}

}  // namespace

bool MayTakeKeptSession(const DevOption& devOption) {
    const Model model;
    return !devOption.PopupAuthenticDlg &&
           GetEffectiveDevUserAuthMode(model.capabilities, devOption, model.options) != 1;
}

void CopyToCaller(char* buffer, int size, const char* text) {
    if (!buffer || size <= 0) return;
    std::memset(buffer, 0, static_cast<size_t>(size));
    if (text) std::memcpy(buffer, text, strnlen(text, static_cast<size_t>(size) - 1));
}

std::string DriverAccessText(HANDLE printer, const CipherSettings* cipher) {
    const std::optional<DrvUserPassRecord> record = GetOpenAPIDrvUserPass(printer);
    const std::optional<ByteView> stored = record ? record->Stored() : std::nullopt;
    if (!stored) return {};
    const TextCipher decipher = cipher ? TextCipher(printer, *cipher) : TextCipher(printer);
    return std::string(decipher.DecryptUIText(*stored).View().substr(0, DrvUserPassRecord::kCapacity));
}

void KeepOrCloseSession(OAPICom* com, OAPISession* session, const DevOption& devOption, bool keep) {
    if (!session) return;
    const Model model;
    if (!keep || !com || devOption.PopupAuthenticDlg ||
        GetEffectiveDevUserAuthMode(model.capabilities, devOption, model.options) == 1) {
        CloseOAPISession(session);
        if (com && KeptSession(com) == nullptr) EmptySlot(com);
        return;
    }
    CloseOAPISession(KeptSession(com));
    com->session = session;
    com->sessionKept = 1;
}

CheckSession::CheckSession(const DevOption& devOption, OAPICom* com, const std::function<OAPISession*()>& open) {
    if (MayTakeKeptSession(devOption)) {
        session_ = KeptSession(com);
        if (session_) EmptySlot(com);
    }
    if (!session_) session_ = open();
}

CheckSession::CheckSession(HANDLE printer, const DevOption& devOption, OAPICom* com, const char* address)
    : CheckSession(devOption, com, [&]() -> OAPISession* {
          const Model model;
          OAPISession* session = OpenOAPISession(ApiVersion(model, devOption), com, address);
          hostStored_ = !session || !IsSingleSignOnEnabled(model.capabilities, devOption, model.options) ||
                        StoreSingleSignOnHost(printer, *session);
          return session;
      }) {}

CheckSession::~CheckSession() {
    CloseOAPISession(session_);
}

void CloseKeptSession(OAPICom* com) {
    if (!KeptSession(com)) return;
    CloseOAPISession(KeptSession(com));
    EmptySlot(com);
}

int GetAuthCapabilityOpenAPI(HANDLE printer, DevOption& devOption, const wchar_t* printerName, OAPICom* com,
                             char* address, int addressSize, uint8_t outputMethod) {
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
    WakeDeviceForJob(printer, printerName, inUse, found.c_str(), outputMethod);

    OAPISession* session = nullptr;
    int answer = 1;
    if (!full) {
        if (!inUse.PopupAuthenticDlg && code > 1 && code != 4) {
            session = OpenOAPISession(ApiVersion(model, inUse), com, found.c_str());
            if (!session) return 0;
            if (IsSingleSignOnEnabled(model.capabilities, inUse, model.options))
                StoreSingleSignOnHost(printer, *session);
        }
    } else if (inUse.VerifyAuthentic || inUse.PopupAuthenticDlg || inUse.AutoAcquisition) {
        WarmUpOpenApi();
        session = OpenOAPISession(ApiVersion(model, inUse), com, found.c_str());
        if (!session) return 0;
        if (IsSingleSignOnEnabled(model.capabilities, inUse, model.options) &&
            !StoreSingleSignOnHost(printer, *session)) {
            CloseOAPISession(session);
            return 1;
        }
        if (RefreshAuthCapability(printer, com, *session, true)) {
            ApplyAuthCapabilityToOptions(*session, model.capabilities, model.options, inUse, nullptr);
        } else {
            answer = 0;
        }
    }
    KeepOrCloseSession(com, session, inUse, answer != 0);
    return answer;
}

int CheckForPreview(HANDLE printer, DevOption& devOption, const wchar_t* printerName, char* address, int addressSize,
                    const std::function<int(const std::string& address)>& acquire) {
    CopyToCaller(address, addressSize, "");
    const std::string found = GetDeviceAddressText(printer, devOption);
    if (found.empty()) return 0;
    CopyToCaller(address, addressSize, found.c_str());
    if (TakeWakeOnCallTurn(printerName)) WakeDeviceForCall(printer, &devOption);
    if (!devOption.AutoAcquisition) return 1;
    WarmUpOpenApi();
    return acquire(found) == kAcquired ? 1 : 0;
}

int GetAuthCapabilityOpenAPIPreview(HANDLE printer, DevOption& devOption, const wchar_t* printerName, char* address,
                                    int addressSize) {
    constexpr uint32_t kPreviewRequest = 0x14227;
    return CheckForPreview(printer, devOption, printerName, address, addressSize, [&](const std::string& found) {
        std::vector<DWORD> noSlots;
        return AcquireFromDevice(printer, printerName, found.c_str(), false, kPreviewRequest, false, noSlots,
                                 devOption);
    });
}

int IsCommunicateOpenAPI(HANDLE printer, DevOption& devOption, OAPICom* com, const char* address, AuthMethod* method) {
    const Model model;
    OAPISession* session = OpenOAPISession(ApiVersion(model, devOption), com, address);
    if (!session) return 0;
    int answer = 0;
    if (!IsSingleSignOnEnabled(model.capabilities, devOption, model.options) ||
        StoreSingleSignOnHost(printer, *session)) {
        if (RefreshAuthCapability(printer, com, *session, true)) {
            if (method) *method = static_cast<AuthMethod>(GetSessionAuthMethod(*session));
            answer = 1;
        }
    }
    CloseOAPISession(session);
    return answer;
}

int VerifyAndEncryptKeyOpenAPI(HANDLE printer, DevOption& devOption, const char* address, OAPICom* com,
                               const DocDMode& settings, char* errorName, int errorNameSize, bool interim,
                               const CipherSettings& cipher) {
    const Model model;
    const std::string accessText = DriverAccessText(printer, &cipher);
    const bool useEngine = StoredUseEngine(printer);
    const CheckSession session(printer, devOption, com, address);
    if (!session.Get()) return 1;
    // Only a login that the device accepted lets the job go on.
    if (!session.HostStored()) return 1;
    OAPISession& conversation = *session.Get();
    if (devOption.PopupAuthenticDlg && !RefreshAuthCapability(printer, com, conversation, false))
        return conversation.lastResult != 0 ? conversation.lastResult : 1;

    const SettingsLogin login{
        .printer = printer,
        .capabilities = &model.capabilities,
        .options = &model.options,
        .current = &devOption,
        .settings = &settings,
        .cipher = &cipher,
        .interim = interim,
        .useEngine = useEngine,
        .simpleLogin = SimpleLoginValue(model.capabilities, devOption, model.options, conversation.apiVersion)};
    const std::optional<int> result = OAPISessionLoginFromSettings(1, conversation, login);
    CopyToCaller(errorName, errorNameSize, conversation.errorText);
    const int answer = result ? *result : 1;
    const bool driverUser = UsesDriverUser(model, conversation);
    if (driverUser) SessionLogout(conversation);
    if (model.capabilities.bEncryptionKey && devOption.AutoAcquisition &&
        IsJobKeyNeeded(model.capabilities, devOption, model.options, settings, useEngine) &&
        (driverUser || answer == 0)) {
        StoreDeviceKey(printer, model, conversation, accessText, devOption);
    }
    return answer;
}

int GetEncryptionKeyOpenAPI(const DocDMode& settings, HANDLE printer, const char* address, OAPICom* com,
                            DevOption& devOption) {
    const Model model;
    const bool useEngine = StoredUseEngine(printer);
    const bool needed = model.capabilities.bEncryptionKey && devOption.AutoAcquisition &&
                        IsJobKeyNeeded(model.capabilities, devOption, model.options, settings, useEngine);
    if (!needed) {
        if (com && MayTakeKeptSession(devOption)) CloseKeptSession(com);
        return 0;
    }
    const std::string accessText = DriverAccessText(printer, nullptr);
    const CheckSession session(printer, devOption, com, address);
    if (!session.Get()) return 0;
    OAPISession& conversation = *session.Get();
    if (devOption.PopupAuthenticDlg && !RefreshAuthCapability(printer, com, conversation, false)) return 0;
    if (!UsesDriverUser(model, conversation)) {
        const SettingsLogin login{.printer = printer,
                                  .capabilities = &model.capabilities,
                                  .options = &model.options,
                                  .current = &devOption,
                                  .settings = &settings,
                                  .interim = IsExtServerAuthOn(model.capabilities, devOption, model.options, useEngine),
                                  .useEngine = useEngine};
        OAPISessionLoginFromSettings(0, conversation, login);
    }
    return StoreDeviceKey(printer, model, conversation, accessText, devOption) ? 1 : 0;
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

int SingleSignOnOpenAPI(HANDLE printer, DevOption& devOption, OAPICom* com, const char* address, AuthMethod* method,
                        int* status, const SecurityProvider& provider) {
    const CheckSession session(printer, devOption, com, address);
    if (!session.Get() || !session.HostStored()) return 0;
    return SignOnInSession(printer, devOption, *session.Get(), method, status, provider,
                           [&] { return RefreshAuthCapability(printer, com, *session.Get(), true); });
}

}  // namespace orbelis
