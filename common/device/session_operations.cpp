#include "common/device/session_operations.h"

#include <cstring>
#include <cwchar>
#include <string>

#include "base/text.h"

namespace orbelis {

UniqueSession OpenOAPISession(double apiVersion, OAPICom* com, const char* address) {
    UniqueSession session(CreateOAPISession());
    if (!session) return {};
    session->apiVersion = apiVersion;
    if (!ConfigureOAPISession(com, *session, address)) return {};
    return session;
}

int ConfigureOAPISession(OAPICom* com, OAPISession& session, const char* address) {
    if (com && com->configurationCached) {
        CopyText(session.address, address ? address : "");
        std::memcpy(&session.configuration, com->configuration, sizeof session.configuration);
        TakeConfiguration(session);
        return 1;
    }
    if (!RunOAPIConfigurationCheck(session, address, kDefaultOpenApiPort, 0)) return 0;
    if (com) {
        std::memcpy(com->configuration, &session.configuration, sizeof session.configuration);
        com->configurationCached = 1;
    }
    return 1;
}

int OAPISessionAccessInit(OAPISession* session) {
    return session && SessionAccessInit(*session);
}

int OAPISessionGetAuthCapability(OAPICom* com, OAPISession& session) {
    if (com && com->capabilityCached) {
        std::memcpy(&session.capability, com->capability, sizeof session.capability);
        return 1;
    }
    if (!SessionAccessInit(session) || !SessionGetAuthCapability(session)) return 0;
    if (com) {
        std::memcpy(com->capability, &session.capability, sizeof session.capability);
        com->capabilityCached = 1;
    }
    return 1;
}

int OAPISessionGetUserBoxList(OAPISession& session, const void* request, void* out) {
    return OAPISessionAccessInit(&session) && SessionGetUserBoxList(session, request, out);
}

int OAPISessionGetSingleSignOnInfo(OAPISession& session, const void* token, void* out) {
    return OAPISessionAccessInit(&session) && SessionGetSingleSignOnInfo(session, session.realm, token, out);
}

HRESULT GetHostProcessPath(size_t size, wchar_t* buffer, bool directoryOnly) {
    if (!buffer || size == 0) return E_INVALIDARG;
    wchar_t path[520] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, std::size(path));
    if (length == 0 || length >= std::size(path)) return E_FAIL;
    if (!directoryOnly) {
        if (length >= size) return E_FAIL;
        wcscpy_s(buffer, size, path);
        return S_OK;
    }
    wchar_t drive[_MAX_DRIVE] = {}, directory[520] = {};
    if (_wsplitpath_s(path, drive, std::size(drive), directory, std::size(directory), nullptr, 0, nullptr, 0) != 0)
        return E_FAIL;
    if (!drive[0] || !directory[0]) return S_OK;
    const std::wstring joined = std::wstring(drive) + directory;
    if (joined.size() >= size) return E_FAIL;
    wcscpy_s(buffer, size, joined.c_str());
    return S_OK;
}

}  // namespace orbelis
