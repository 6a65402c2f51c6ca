// VELDRW_O: the maker's library that speaks to the device's web interface. It lies outside the package; VELDRW_U loads
// it from its own folder and binds all 25 exports by name, and a library that lacks one counts as absent. The stand-in
// of host/ compiles the same declarations.
//
// The exports are stdcall. A result of 0 is success and 4 a failure whose text OAPIGetErrorDetail gives; any other
// value is a failure without text. `access` is the handle of OAPIAccessInit, which answers 0 when it fails. A double
// takes 8 bytes of the stack.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orbelis {

/// The client version that every configuration check passes.
inline constexpr double kOpenApiClientVersion = 60.09;

#pragma pack(push, 1)
/// The answer of OAPIConfigurationCheck.
struct OAPIConfiguration {
    uint16_t port;
    uint8_t ssl;
    uint8_t state;  // 0 when the device can be used
    uint8_t reserved4[12];
    uint32_t driverOperations;
    char realm[64];
    char singleSignOnHost[256];
    uint8_t reserved340[4];
};

/// The answer of OAPIGetAuthCapability.
struct OAPIAuthCapability {
    uint8_t reserved0[16];
    char method[32];  // one of kAuthMethodNames
    uint8_t servers[722];
    char accountTrack[32];  // one of kAccountTrackNames
    uint8_t publicUser;
    uint8_t reserved803;
    uint32_t changeCounter;
};

/// The texts of OAPIAuthCapability::method, by their numbers from 1 ("None"); any other text is 0.
inline constexpr std::string_view kAuthMethodNames[] = {"None",         "Server",          "Device",
                                                        "MiddleServer", "DeviceAndServer", "DeviceAndExtServer"};
/// The texts of OAPIAuthCapability::accountTrack, numbered in the same way.
inline constexpr std::string_view kAccountTrackNames[] = {"None", "AccountPassword", "Password",
                                                          "OnWithUserAuthentication", "UserSelection"};

/// Which entries OAPIGetFileInfo lists.
struct OAPIFileInfoSelector {
    uint32_t zero;
    uint32_t one;
    uint32_t maxEntries;  // 8, 20 or 100
    uint32_t reserved[5];
};
#pragma pack(pop)

/// What OAPILogin sends for a user, in natural alignment; the texts are ANSI.
struct OAPILoginRecord {
    uint32_t kind;  // 0 or 2
    const char* user;
    const char* password;
    const char* department;
    const char* departmentPassword;
    uint16_t value;
    const char* end;  // an empty text
};

static_assert(sizeof(OAPIConfiguration) == 344 && offsetof(OAPIConfiguration, driverOperations) == 16 &&
              offsetof(OAPIConfiguration, realm) == 20 && offsetof(OAPIConfiguration, singleSignOnHost) == 84);
static_assert(sizeof(OAPIAuthCapability) == 0x328 && offsetof(OAPIAuthCapability, method) == 16 &&
              offsetof(OAPIAuthCapability, servers) == 48 && offsetof(OAPIAuthCapability, accountTrack) == 770 &&
              offsetof(OAPIAuthCapability, publicUser) == 802 && offsetof(OAPIAuthCapability, changeCounter) == 804);
static_assert(sizeof(OAPILoginRecord) == 28 && offsetof(OAPILoginRecord, end) == 24);
static_assert(sizeof(OAPIFileInfoSelector) == 32);

/// The sizes of the answers that the callers provide.
inline constexpr size_t kEncryptionSettingSize = 64;
inline constexpr size_t kHeaderFooterSize = 20004;
inline constexpr size_t kMiddleServerSettingSize = 904172;
inline constexpr size_t kSingleSignOnTokenSize = 24002;
inline constexpr size_t kSingleSignOnInfoSize = 48004;
inline constexpr size_t kUserBoxListSize = 42804;

/// One parameter of a middle server's login: its name and at most one value, in natural alignment.
struct OAPIParamItem {
    const char* name;
    uint16_t valueCount;  // 0 or 1
    uint8_t reserved6[2];
    const char* values[20];
};

/// The middle server's parameters: `count` items follow the head, each a separate text.
struct OAPIParamList {
    const char* tail;
    uint16_t count;  // at most 10
    uint8_t reserved6[2];
    OAPIParamItem items[1];
};
static_assert(sizeof(OAPIParamItem) == 88 && offsetof(OAPIParamList, items) == 8);

}  // namespace orbelis

extern "C" {

int WINAPI OAPIAccessWarmUp();
int WINAPI OAPIConfigurationCheck(double apiVersion, double clientVersion, const char* address,
                                  orbelis::OAPIConfiguration* configuration);
DWORD WINAPI OAPIAccessInit(double apiVersion, int reserved1, int reserved2, const char* address, WORD port, BYTE ssl);
int WINAPI OAPIAccessEnd(DWORD access);
/// Kept by the library until the access ends. 0 stands for no access yet.
const char* WINAPI OAPIGetErrorDetail(DWORD access);
int WINAPI OAPIGetAuthCapability(DWORD access, orbelis::OAPIAuthCapability* capability);
/// Every pointer may be null.
int WINAPI OAPILogin(DWORD access, const orbelis::OAPILoginRecord* login, const void* interimUI,
                     const orbelis::OAPIParamList* parameters, void* flag, const void* singleSignOn);
int WINAPI OAPILogout(DWORD access);

int WINAPI OAPIGetPrinterEncryptionSetting(DWORD access, void* setting);
int WINAPI OAPIGetPrinterEncryptionSettingForDriver(DWORD access, const char* user, void* setting);
int WINAPI OAPIGetDevicePermanentSetting(DWORD access, int kind, void* setting);
int WINAPI OAPIGetDevicePermanentSettingForDriver(DWORD access, const char* user, int kind, void* setting);
int WINAPI OAPIGetFileInfo(DWORD access, int kind, const orbelis::OAPIFileInfoSelector* selector, void* list);
int WINAPI OAPIGetFileInfoForDriver(DWORD access, const char* user, int kind,
                                    const orbelis::OAPIFileInfoSelector* selector, void* list);
int WINAPI OAPIGetMiddleServerSetting(DWORD access, const char* language, void* setting);
int WINAPI OAPIGetSingleSignOnInfo(DWORD access, const char* realm, const void* token, void* info);
/// The request holds the index of the first box at byte 24.
int WINAPI OAPIGetUserBoxList(DWORD access, const void* request, void* list);
/// Wakes the device at `address`; no access is needed.
int WINAPI OAPIWakeUpDevice(const char* address);

// Bound, and never called: they take nothing and answer 1.
int WINAPI OAPIGetDeviceInfo();
int WINAPI OAPIGetDeviceInfoDetail();
int WINAPI OAPIGetAbbrConfiguration();
int WINAPI OAPIGetAbbr();
int WINAPI OAPIGetJobList();
int WINAPI OAPIGetJobJournalList();
int WINAPI OAPIGetGammaCorrectionTableForDriver();
}

/// The 25 exports, in the order in which they are bound, for a table of entry points: X(name) for each.
// clang-format off
#define ORBELIS_OPEN_API_EXPORTS(X) \
    X(OAPIConfigurationCheck) \
    X(OAPIAccessWarmUp) \
    X(OAPIAccessInit) \
    X(OAPIAccessEnd) \
    X(OAPIGetErrorDetail) \
    X(OAPIGetAuthCapability) \
    X(OAPILogin) \
    X(OAPILogout) \
    X(OAPIGetDeviceInfo) \
    X(OAPIGetDeviceInfoDetail) \
    X(OAPIGetPrinterEncryptionSetting) \
    X(OAPIGetDevicePermanentSetting) \
    X(OAPIGetFileInfo) \
    X(OAPIGetMiddleServerSetting) \
    X(OAPIGetAbbrConfiguration) \
    X(OAPIGetAbbr) \
    X(OAPIGetPrinterEncryptionSettingForDriver) \
    X(OAPIGetDevicePermanentSettingForDriver) \
    X(OAPIGetFileInfoForDriver) \
    X(OAPIGetSingleSignOnInfo) \
    X(OAPIGetJobList) \
    X(OAPIGetJobJournalList) \
    X(OAPIGetGammaCorrectionTableForDriver) \
    X(OAPIGetUserBoxList) \
    X(OAPIWakeUpDevice)
// clang-format on
