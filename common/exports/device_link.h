// The exports through which the plug-in talks to the device. VELDRW_U and VELDRW_D may both have them, with the same
// arguments; bind them through common/exports/sibling.h.
//
// `oapiCom` is a record of OAPICom_Create, which only the library that made it understands. `address` is the device's
// network address as ANSI text.
#pragma once

#include <windows.h>

namespace orbelis {

struct DevOption;
struct DocDMode;
struct SheetState;

/// How a device authenticates its users; also the per-user value "AuthType".
enum class AuthMethod { Unknown, None, Server, Device, MiddleServer, DeviceAndServer, DeviceAndExtServer };

/// The number by which the web interface and the device option "DevUserAuthentication" give the method.
constexpr int AuthCode(AuthMethod method) {
    return static_cast<int>(method);
}

}  // namespace orbelis

extern "C" {

void* WINAPI OAPICom_Create();
int WINAPI OAPICom_Delete(void* oapiCom);

/// From VELDRW_U only: the sizes of the device's header/footer and overlay-list records.
int WINAPI OAPI_Sizeof_HeaderFooter();
int WINAPI OAPI_Sizeof_OverlayList();

// These answer 0 when `devOption` may be taken as current.
int WINAPI Bidi_PrnterEvent_Initialize(HANDLE printer, const wchar_t* printerName, void* oapiCom,
                                       orbelis::DocDMode* defaults, orbelis::DevOption* devOption);
/// Also fills the sheet's address and the device's records that its settings ask for.
int WINAPI Bidi_DocumentPropertySheets_Init(HANDLE printer, const wchar_t* printerName, void* oapiCom,
                                            orbelis::DevOption* devOption, orbelis::SheetState* state,
                                            orbelis::DocDMode* settings);
/// Reads only the printer, and leaves the three flags as they were.
int WINAPI Bidi_DevicePropertySheets_Init(HANDLE printer, const wchar_t* printerName, void* oapiCom,
                                          orbelis::DevOption* devOption, orbelis::SheetState* state,
                                          orbelis::DocDMode* settings, BOOL* changed1, BOOL* changed2, BOOL* changed3);

/// Both libraries' exports of this name take the printer's device options third.
int WINAPI Bidi_WakeOnCall(HANDLE printer, const wchar_t* printerName, orbelis::DevOption* devOption);

int WINAPI Bidi_DocumentEvent_CreateDC(HANDLE printer, const wchar_t* printerName, orbelis::DevOption* devOption);

/// 1 when the device was asked and its answers are in `devOption`: the `deviceChecked` of the calls below.
int WINAPI Bidi_PrintStart_GetAuthCapability(HANDLE printer, const wchar_t* printerName, void* oapiCom,
                                             orbelis::DevOption* devOption, char* address, int addressSize,
                                             orbelis::DocDMode* settings);

/// 1 when the device answers.
int WINAPI Bidi_PrintStart_IsCommunicate(HANDLE printer, orbelis::DevOption* devOption, void* oapiCom,
                                         const char* address, orbelis::AuthMethod* method);

/// 1 when the user is signed on. `error` is set only when the sign-on itself failed.
int WINAPI Bidi_PrintStart_SSO(HANDLE printer, orbelis::DevOption* devOption, void* oapiCom, const char* address,
                               orbelis::AuthMethod* method, int* error);

/// 0 when the device knows the user; else a failure code, with the device's name for it in `errorName`.
int WINAPI Bidi_PrintStart_VerifyAndEncryptKey(HANDLE printer, const char* address, void* oapiCom,
                                               orbelis::DocDMode* settings, orbelis::DevOption* devOption,
                                               char* errorName, int errorNameSize, BOOL externalServer, int reserved,
                                               DWORD cipherMethod, DWORD keyId, DWORD modelId, int deviceChecked);

/// 1 when the device's key has been stored in `devOption`.
int WINAPI Bidi_PrintStart_GetEncryptionKey(HANDLE printer, const char* address, void* oapiCom,
                                            orbelis::DocDMode* settings, orbelis::DevOption* devOption,
                                            int deviceChecked);
}
