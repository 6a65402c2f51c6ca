// What its siblings call in VELDRW_U; bind it through common/exports/sibling.h. The dialog procedures of the pages are
// plain DLGPROCs and need no declaration.
#pragma once

#include <windows.h>

#include "common/exports/device_link.h"
#include "common/exports/driver_name.h"

namespace orbelis {

/// The room that SetDispStringSingle needs, terminator included.
inline constexpr int kDispStringCapacity = 291;

/// What the plug-in passes as SetDispStringSingle's reserved argument, which the library does not read.
inline constexpr int kDispStringReserved = 4;

/// The argument of the popups that the plug-in opens when a job starts. They answer IDOK or IDCANCEL.
struct UserSettingPopupArgs {
    DocDMode* settings;
    DevOption* devOption;
    HANDLE* printer;
    void* oapiCom;
};

enum class FormFileMode { Save, Open };

/// The argument of GetFormFileName.
struct FormFileRequest {
    FormFileMode mode;
    const wchar_t* vendorName;
    const wchar_t* printerName;
    const wchar_t* driverName;
    HWND owner;
    wchar_t path[MAX_PATH];  ///< in: the file to start from, or empty; out: the chosen one
    wchar_t formName[64];    ///< out, when saving
    BOOL fixedFolder;        ///< the file should go into `folder`
    wchar_t folder[MAX_PATH];
};

}  // namespace orbelis

extern "C" {

/// Copies a text of the data file beside `module`, and answers whether it was found.
BOOL WINAPI SetDispStringSingle(HMODULE module, const char* section, const char* key, wchar_t* text, int reserved,
                                HANDLE printer);

// Whether a text passes the named rule.
BOOL WINAPI Prc_TBLimit_CheckString(const char* rule, const wchar_t* text, int maxLength, HANDLE printer);
BOOL WINAPI Prc_TBLimit_CheckMinMaxFromString(const char* rule, const wchar_t* text, int sourceUnit, int displayUnit,
                                              int reserved, HANDLE printer);

orbelis::DocDMode* WINAPI FindOEMDevPtr(DEVMODEW* devMode);

// The set-up of a new printer.
int WINAPI Prc_RegDefWMarkA(const char* printerName);
int WINAPI Prc_RegDefWMarkW(const wchar_t* printerName);
int WINAPI SetEasySetPreset(const wchar_t* printerName);
int WINAPI SetEasySetPresetByHandle(HANDLE printer);
void WINAPI SetUIAesKeyInfo(HANDLE printer);

/// Attaches the printer's model and copies its default device options into `options`, when given.
BOOL WINAPI Prc_ResetDevOption(orbelis::DevOption* options, HANDLE printer);

/// Whether the job may go on with its overlay forms; asks the user when one is missing.
BOOL WINAPI CheckFormFile(HANDLE printer, orbelis::DocDMode* settings, orbelis::DevOption* devOption);

/// Whether the user chose a file.
BOOL WINAPI GetFormFileName(orbelis::FormFileRequest* request);

int WINAPI Popup_UserAuthenticDlg(orbelis::UserSettingPopupArgs* arguments);
/// Attaches the model of the printer whose handle the record's fifth word points to, and answers 2: this line sends no
/// faxes.
int WINAPI Popup_FaxSendToDlg(const uint32_t* record);
/// The notice of the blank-page check: the button that ended it, IDOK or IDCANCEL. The record's second word points to
/// the printer handle.
int WINAPI Popup_ChkBlankRatioDlg(const uint32_t* record);
int WINAPI Popup_MiddleServerAuthenticDlg(orbelis::UserSettingPopupArgs* arguments);
/// Reads only the first three pointers of the record, which is all that its callers need to hand over.
int WINAPI Popup_UserSettingSecurityDlg(orbelis::UserSettingPopupArgs* arguments);
int WINAPI Popup_UserSettingDlgT2(orbelis::UserSettingPopupArgs* arguments);

// The settings file, for the rendering library's escapes.
int WINAPI SPRINST_SettingExport(const char* printerName, const char* path);
int WINAPI SPRINST_SettingImport(const char* printerName, const char* path);
int WINAPI SPRINST_PersonalInfoImport(const char* printerName, const char* path);
int WINAPI SPRINST_DefaultSetting(const char* printerName, const char* path);
int WINAPI SPRINST_FixSetting(const char* printerName, const char* path);
const char* WINAPI SPRINST_GetErrorMsg(int number);
}
