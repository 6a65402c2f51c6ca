// The device web-interface library, VELDRW_O, bound by name from the folder of the library that binds it, and under
// that library's manifest. Every call into it goes through one process-wide lock, so that the dialog threads and the
// print-start entry points of one process never speak to it at the same time; two threads' conversations interleave
// call by call.
//
// The library is bound when the first model context is built, once, and released when the library that bound it
// lets its models go; sessions therefore live no longer than the models. While nothing is bound, every entry point
// is null.
#pragma once

#include <windows.h>

#include "common/exports/open_api.h"

namespace orbelis {

/// The module handle, also of a library bound before; null when the library is missing or lacks one of its 25 names
/// (it is then freed again, and the next call tries anew).
HMODULE BindOpenApiLibrary();
/// Frees the library and clears every entry point.
void UnbindOpenApiLibrary();
/// Null while nothing is bound.
HMODULE OpenApiLibraryHandle();

// Each of these calls the bound entry point under the lock, with exactly the arguments given, and answers its result.
// They are reached only through a session, which cannot exist without the library; only the warm-up and the wake-up
// test for a missing entry point.
int CallOAPIConfigurationCheck(double apiVersion, const char* address, OAPIConfiguration* configuration);
DWORD CallOAPIAccessInit(double apiVersion, int reserved1, int reserved2, const char* address, WORD port, BYTE ssl);
int CallOAPIAccessEnd(DWORD access);
int CallOAPIGetAuthCapability(DWORD access, OAPIAuthCapability* capability);
int CallOAPILogin(DWORD access, const OAPILoginRecord* login, const void* interimUI, const OAPIParamList* parameters,
                  void* flag, const void* singleSignOn);
int CallOAPILogout(DWORD access);
const char* CallOAPIGetErrorDetail(DWORD access);
int CallOAPIGetPrinterEncryptionSetting(DWORD access, void* setting);
int CallOAPIGetDevicePermanentSetting(DWORD access, int kind, void* setting);
int CallOAPIGetFileInfo(DWORD access, int kind, const OAPIFileInfoSelector* selector, void* list);
int CallOAPIGetPrinterEncryptionSettingForDriver(DWORD access, const char* user, void* setting);
int CallOAPIGetDevicePermanentSettingForDriver(DWORD access, const char* user, int kind, void* setting);
int CallOAPIGetFileInfoForDriver(DWORD access, const char* user, int kind, const OAPIFileInfoSelector* selector,
                                 void* list);
int CallOAPIAccessWarmUp();
int CallOAPIGetMiddleServerSetting(DWORD access, const char* language, void* setting);
int CallOAPIGetSingleSignOnInfo(DWORD access, const char* realm, const void* token, void* info);
int CallOAPIGetUserBoxList(DWORD access, const void* request, void* list);
int CallOAPIWakeUpDevice(const char* address);

}  // namespace orbelis
