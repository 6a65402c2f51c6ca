#include "common/device/oapi_session.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <span>
#include <string>

#include "base/encoding.h"
#include "base/text.h"
#include "common/device/open_api_library.h"

namespace orbelis {
namespace {

/// From 1 by the name's place in the list; 0 for a name that it lacks.
uint16_t NumberOfName(std::string_view name, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? 0 : static_cast<uint16_t>(found - names.begin() + 1);
}

/// The error text of a failed call whose result is already in the session.
void TakeErrorText(OAPISession& session) {
    const char* detail = session.lastResult == 4 ? CallOAPIGetErrorDetail(session.access) : nullptr;
    session.errorText = detail ? detail : "";
}

/// Keeps the result; 1 for 0, else 0 with the error text.
int Judge(OAPISession& session, int result) {
    session.lastResult = result;
    if (result == 0) return 1;
    TakeErrorText(session);
    return 0;
}

OAPIFileInfoSelector Selector(uint32_t maxEntries) {
    return {.zero = 0, .one = 1, .maxEntries = maxEntries, .reserved = {}};
}

constexpr int kTintBlocks = 6, kIccProfiles = 8, kOverlays = 9, kHeaderFooter = 5;

/// The device's language codes, in the order in which they are compared.
constexpr std::array<std::string_view, 141> kLanguageCodes = {
    "Ja", "En", "De", "Fr", "It", "Nl", "Es", "Da", "Cs", "Pt", "Sv", "No", "Fi", "Hu", "El",   "Tr", "Zh_Tw", "Zh_Cn",
    "Ko", "Ru", "Hr", "Uk", "Ro", "Sl", "Ar", "Th", "Ms", "Pl", "aa", "ab", "af", "am", "as",   "ay", "az",    "ba",
    "be", "bg", "bh", "bi", "bn", "bo", "br", "ca", "co", "cy", "dz", "eo", "et", "eu", "fa",   "fj", "fo",    "fy",
    "ga", "gd", "gl", "gn", "gu", "ha", "he", "hi", "hy", "ia", "id", "ie", "ik", "is", "iu",   "jw", "ka",    "kk",
    "kl", "km", "kn", "ks", "ku", "ky", "la", "ln", "lo", "lt", "lv", "mg", "mi", "mk", "ml",   "mn", "mo",    "mr",
    "mt", "my", "na", "ne", "oc", "om", "or", "pa", "ps", "qu", "rm", "rn", "rw", "sa", "sd",   "sg", "sh",    "si",
    "sk", "sm", "sn", "so", "sq", "sr", "ss", "st", "su", "sw", "ta", "te", "tg", "ti", "tk",   "tl", "tn",    "to",
    "ts", "tt", "tw", "ug", "ur", "uz", "vi", "vo", "wo", "xh", "yi", "yo", "za", "zu", "Other"};

}  // namespace

OAPISession* CreateOAPISession() {
    const HMODULE module = OpenApiLibraryHandle();
    if (!module) return nullptr;
    auto* session = new (std::nothrow) OAPISession{};
    if (session) session->module = module;
    return session;
}

void CloseOAPISession(OAPISession* session) {
    if (!session) return;
    SessionLogout(*session);
    if (session->access) CallOAPIAccessEnd(session->access);
    delete session;
}

bool AskOAPIConfiguration(double apiVersion, const char* address, OAPIConfiguration& configuration) {
    return CallOAPIConfigurationCheck(apiVersion, address, &configuration) == 0;
}

int SessionAccessInit(OAPISession& session) {
    if (session.access) return 1;
    session.access = CallOAPIAccessInit(session.apiVersion, 0, 0, session.address, session.port, session.ssl);
    if (session.access) return 1;
    TakeErrorText(session);
    return 0;
}

int SessionGetAuthCapability(OAPISession& session) {
    return Judge(session, CallOAPIGetAuthCapability(session.access, &session.capability));
}

int RunOAPIConfigurationCheck(OAPISession& session, const char* address, WORD defaultPort, BYTE defaultSsl) {
    CopyText(session.address, address ? address : "");
    const int result = CallOAPIConfigurationCheck(session.apiVersion, session.address, &session.configuration);
    if (!Judge(session, result)) {
        session.port = defaultPort;
        session.ssl = defaultSsl;
        return 0;
    }
    TakeConfiguration(session);
    return session.configuration.state == 0 ? 1 : 0;
}

void TakeConfiguration(OAPISession& session) {
    session.port = session.configuration.port;
    session.ssl = session.configuration.ssl;
    // The device fills its fields to the last byte; the session's go to the library as texts.
    CopyText(session.realm, TextOf(session.configuration.realm));
    CopyText(session.singleSignOnHost, TextOf(session.configuration.singleSignOnHost));
}

int SessionLogin(OAPISession& session, bool publicUser, uint32_t mode, const LoginTexts& texts, uint16_t value,
                 const void* interimUI, const OAPIParamList* parameters, void* flag, const void* singleSignOn) {
    static const char kEnd[] = "";
    const bool withoutRecord = publicUser && session.capability.publicUser != 0 && !flag;
    const OAPILoginRecord record{.kind = (mode & 0xFF) == 1 ? 0u : 2u,
                                 .user = texts.user,
                                 .password = texts.password,
                                 .department = texts.department,
                                 .departmentPassword = texts.departmentPassword,
                                 .value = value,
                                 .end = kEnd};
    int result;
    if (parameters && !publicUser) {
        result = CallOAPILogin(session.access, nullptr, interimUI, parameters, flag, singleSignOn);
    } else {
        result = CallOAPILogin(session.access, withoutRecord ? nullptr : &record, nullptr, nullptr, flag, singleSignOn);
    }
    if (result == 0) session.loggedIn = 1;
    return Judge(session, result);
}

int SessionLoginPublic(OAPISession& session, const char* department, const char* departmentPassword, uint16_t value,
                       void* flag, const void* singleSignOn) {
    return SessionLogin(session, true, 0, {.department = department, .departmentPassword = departmentPassword}, value,
                        nullptr, nullptr, flag, singleSignOn);
}

void SessionLogout(OAPISession& session) {
    if (!session.loggedIn) return;
    CallOAPILogout(session.access);
    session.loggedIn = 0;
}

bool IsPasswordMismatch(const OAPISession& session) {
    return session.errorText && EqualsNoCase(session.errorText, "GeneralPasswordMismatch");
}

uint16_t GetSessionAuthMethod(const OAPISession& session) {
    return NumberOfName(TextOf(session.capability.method), kAuthMethodNames);
}

uint16_t GetSessionAccountTrackMode(const OAPISession& session) {
    return NumberOfName(TextOf(session.capability.accountTrack), kAccountTrackNames);
}

int SessionGetTintBlockList(OAPISession& session, void* out) {
    const OAPIFileInfoSelector selector = Selector(8);
    return Judge(session, CallOAPIGetFileInfo(session.access, kTintBlocks, &selector, out));
}

int SessionGetIccProfileList(OAPISession& session, void* out) {
    const OAPIFileInfoSelector selector = Selector(20);
    return Judge(session, CallOAPIGetFileInfo(session.access, kIccProfiles, &selector, out));
}

int SessionGetOverlayList(OAPISession& session, void* out) {
    const OAPIFileInfoSelector selector = Selector(100);
    return Judge(session, CallOAPIGetFileInfo(session.access, kOverlays, &selector, out));
}

int SessionGetHeaderFooter(OAPISession& session, void* out) {
    return Judge(session, CallOAPIGetDevicePermanentSetting(session.access, kHeaderFooter, out));
}

int SessionGetEncryptionSetting(OAPISession& session, void* out) {
    return Judge(session, CallOAPIGetPrinterEncryptionSetting(session.access, out));
}

int SessionGetTintBlockListForDriver(OAPISession& session, const char* user, void* out) {
    const OAPIFileInfoSelector selector = Selector(8);
    return Judge(session, CallOAPIGetFileInfoForDriver(session.access, user, kTintBlocks, &selector, out));
}

int SessionGetIccProfileListForDriver(OAPISession& session, const char* user, void* out) {
    const OAPIFileInfoSelector selector = Selector(20);
    return Judge(session, CallOAPIGetFileInfoForDriver(session.access, user, kIccProfiles, &selector, out));
}

int SessionGetOverlayListForDriver(OAPISession& session, const char* user, void* out) {
    const OAPIFileInfoSelector selector = Selector(100);
    return Judge(session, CallOAPIGetFileInfoForDriver(session.access, user, kOverlays, &selector, out));
}

int SessionGetHeaderFooterForDriver(OAPISession& session, const char* user, void* out) {
    return Judge(session, CallOAPIGetDevicePermanentSettingForDriver(session.access, user, kHeaderFooter, out));
}

int SessionGetEncryptionSettingForDriver(OAPISession& session, const char* user, void* out) {
    return Judge(session, CallOAPIGetPrinterEncryptionSettingForDriver(session.access, user, out));
}

int SessionGetSingleSignOnInfo(OAPISession& session, const char* realm, const void* token, void* out) {
    return Judge(session, CallOAPIGetSingleSignOnInfo(session.access, realm, token, out));
}

int SessionGetUserBoxList(OAPISession& session, const void* request, void* out) {
    return Judge(session, CallOAPIGetUserBoxList(session.access, request, out));
}

int OAPISessionGetMiddleServerSetting(OAPISession& session, std::wstring_view languageTag, void* out) {
    char language[32];
    GetOAPILanguageCode(languageTag, language, sizeof language);
    return Judge(session, CallOAPIGetMiddleServerSetting(session.access, language, out));
}

int WarmUpOpenApi() {
    return CallOAPIAccessWarmUp();
}

int WakeUpDeviceOpenApi(const char* address) {
    return CallOAPIWakeUpDevice(address);
}

void GetOAPILanguageCode(std::wstring_view languageTag, char* buffer, size_t size) {
    if (!buffer || size == 0) return;
    std::memset(buffer, 0, size);
    const std::string tag = ToAnsi(languageTag);
    std::string_view code = tag;
    if (EqualsNoCase(tag, "ZH-TW")) {
        code = "Zh_Tw";
    } else if (EqualsNoCase(tag, "ZH-CN")) {
        code = "Zh_Cn";
    } else {
        for (const std::string_view entry : kLanguageCodes) {
            if (EqualsNoCase(tag, entry)) {
                code = entry;
                break;
            }
        }
    }
    std::memcpy(buffer, code.data(), std::min(size - 1, code.size()));
}

}  // namespace orbelis
