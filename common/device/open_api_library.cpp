#include "common/device/open_api_library.h"

#include <mutex>

#include "platform/module.h"
#include "platform/own_manifest.h"

namespace orbelis {
namespace {

constexpr wchar_t kLibraryFile[] = L"VELDRW_O.DLL";

struct OpenApiFunctionTable {
    HMODULE module = nullptr;
#define ORBELIS_ENTRY(name) decltype(&::name) name = nullptr;
    ORBELIS_OPEN_API_EXPORTS(ORBELIS_ENTRY)
#undef ORBELIS_ENTRY
};

/// Recursive: binding unbinds while it holds the lock.
std::recursive_mutex& OpenApiLock() {
    static std::recursive_mutex lock;
    return lock;
}

OpenApiFunctionTable& Table() {
    static OpenApiFunctionTable table;
    return table;
}

template <class Entry, class... Arguments>
auto Locked(Entry OpenApiFunctionTable::*entry, Arguments... arguments) {
    const std::lock_guard hold(OpenApiLock());
    return (Table().*entry)(arguments...);
}

}  // namespace

HMODULE BindOpenApiLibrary() {
    const std::lock_guard hold(OpenApiLock());
    OpenApiFunctionTable& table = Table();
    if (table.module) return table.module;
    table.module = LoadLibraryBesideThisModule(kLibraryFile);
    if (!table.module) return nullptr;
    bool complete = true;
#define ORBELIS_BIND(name)                                                                     \
    table.name = FindExport<std::remove_pointer_t<decltype(table.name)>>(table.module, #name); \
    complete = complete && table.name;
    ORBELIS_OPEN_API_EXPORTS(ORBELIS_BIND)
#undef ORBELIS_BIND
    if (complete) return table.module;
    UnbindOpenApiLibrary();
    return nullptr;
}

void UnbindOpenApiLibrary() {
    const std::lock_guard hold(OpenApiLock());
    if (Table().module) FreeLibrary(Table().module);
    Table() = {};
}

HMODULE OpenApiLibraryHandle() {
    const std::lock_guard hold(OpenApiLock());
    return Table().module;
}

int CallOAPIConfigurationCheck(double apiVersion, const char* address, OAPIConfiguration* configuration) {
    return Locked(&OpenApiFunctionTable::OAPIConfigurationCheck, apiVersion, kOpenApiClientVersion, address,
                  configuration);
}

DWORD CallOAPIAccessInit(double apiVersion, int reserved1, int reserved2, const char* address, WORD port, BYTE ssl) {
    return Locked(&OpenApiFunctionTable::OAPIAccessInit, apiVersion, reserved1, reserved2, address, port, ssl);
}

int CallOAPIAccessEnd(DWORD access) {
    return Locked(&OpenApiFunctionTable::OAPIAccessEnd, access);
}

int CallOAPIGetAuthCapability(DWORD access, OAPIAuthCapability* capability) {
    return Locked(&OpenApiFunctionTable::OAPIGetAuthCapability, access, capability);
}

int CallOAPILogin(DWORD access, const OAPILoginRecord* login, const void* interimUI, const OAPIParamList* parameters,
                  void* flag, const void* singleSignOn) {
    return Locked(&OpenApiFunctionTable::OAPILogin, access, login, interimUI, parameters, flag, singleSignOn);
}

int CallOAPILogout(DWORD access) {
    return Locked(&OpenApiFunctionTable::OAPILogout, access);
}

const char* CallOAPIGetErrorDetail(DWORD access) {
    return Locked(&OpenApiFunctionTable::OAPIGetErrorDetail, access);
}

int CallOAPIGetPrinterEncryptionSetting(DWORD access, void* setting) {
    return Locked(&OpenApiFunctionTable::OAPIGetPrinterEncryptionSetting, access, setting);
}

int CallOAPIGetDevicePermanentSetting(DWORD access, int kind, void* setting) {
    return Locked(&OpenApiFunctionTable::OAPIGetDevicePermanentSetting, access, kind, setting);
}

int CallOAPIGetFileInfo(DWORD access, int kind, const OAPIFileInfoSelector* selector, void* list) {
    return Locked(&OpenApiFunctionTable::OAPIGetFileInfo, access, kind, selector, list);
}

int CallOAPIGetPrinterEncryptionSettingForDriver(DWORD access, const char* user, void* setting) {
    return Locked(&OpenApiFunctionTable::OAPIGetPrinterEncryptionSettingForDriver, access, user, setting);
}

int CallOAPIGetDevicePermanentSettingForDriver(DWORD access, const char* user, int kind, void* setting) {
    return Locked(&OpenApiFunctionTable::OAPIGetDevicePermanentSettingForDriver, access, user, kind, setting);
}

int CallOAPIGetFileInfoForDriver(DWORD access, const char* user, int kind, const OAPIFileInfoSelector* selector,
                                 void* list) {
    return Locked(&OpenApiFunctionTable::OAPIGetFileInfoForDriver, access, user, kind, selector, list);
}

int CallOAPIAccessWarmUp() {
    const std::lock_guard hold(OpenApiLock());
    return Table().OAPIAccessWarmUp ? Table().OAPIAccessWarmUp() : 0;
}

int CallOAPIGetMiddleServerSetting(DWORD access, const char* language, void* setting) {
    return Locked(&OpenApiFunctionTable::OAPIGetMiddleServerSetting, access, language, setting);
}

int CallOAPIGetSingleSignOnInfo(DWORD access, const char* realm, const void* token, void* info) {
    return Locked(&OpenApiFunctionTable::OAPIGetSingleSignOnInfo, access, realm, token, info);
}

int CallOAPIGetUserBoxList(DWORD access, const void* request, void* list) {
    return Locked(&OpenApiFunctionTable::OAPIGetUserBoxList, access, request, list);
}

int CallOAPIWakeUpDevice(const char* address) {
    const std::lock_guard hold(OpenApiLock());
    return Table().OAPIWakeUpDevice ? Table().OAPIWakeUpDevice(address) : 0;
}

}  // namespace orbelis
