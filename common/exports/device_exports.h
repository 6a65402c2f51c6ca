// What its siblings call in VELDRW_D; bind it through common/exports/sibling.h. The records that they lend it stay
// theirs.
#pragma once

#include <windows.h>

#include "common/exports/device_link.h"
#include "common/exports/driver_name.h"
#include "common/model/capabilities/device_options.h"
#include "common/records/dev_dmode.h"

namespace orbelis {

struct PrinterViewInfo;

}  // namespace orbelis

extern "C" {

/// Whether it answered `capability`, one of the DC_ codes; `output` may be null.
BOOL WINAPI DDProc_DeviceCapabilities(const orbelis::ModelCapabilities* capabilities,
                                      const orbelis::DeviceOptionList* options, const orbelis::DocDMode* settings,
                                      const orbelis::DevOption* devOption, DWORD capability, void* output,
                                      DWORD* result);

/// Answers any DC_ code as DeviceCapabilities does, or GDI_ERROR.
DWORD WINAPI Prc_DeviceCapabilities(const DEVMODEW* devMode, const orbelis::DocDMode* settings,
                                    const orbelis::DevDMode* device, void* reserved, DWORD capability, void* output,
                                    HANDLE printer);

// The defaults of a printer's records. Either record of the second may be null.
BOOL WINAPI Prc_ResetDevDMode(orbelis::DevDMode* device, void* reserved, const wchar_t* printerName);
BOOL WINAPI Prc_ResetDocDMode(DEVMODEW* devMode, orbelis::DocDMode* settings, void* reserved,
                              const wchar_t* printerName);

/// Writes the public fields from the private settings. `device` may be null.
BOOL WINAPI Prc_UpdateCmnDModeArea(DEVMODEW* devMode, const orbelis::DocDMode* settings,
                                   const orbelis::DevDMode* device, void* reserved, const wchar_t* printerName);

/// Takes the fields that `input` announces into the settings, and writes `output` from those.
BOOL WINAPI Prc_MergeDMode(DEVMODEW* output, orbelis::DocDMode* settings, void* reserved, const DEVMODEW* input,
                           const wchar_t* printerName, const orbelis::DevOption* devOption);

/// The device's network address. `needed` is set only when the buffer is too small.
BOOL WINAPI DDProc_GetPrinterIPAddress(const wchar_t* printerName, const orbelis::DevOption* devOption, char* address,
                                       DWORD size, DWORD* needed);

/// Copies the keyword of the default paper for the user's country, and answers the size that it needs.
int WINAPI Prc_GetDefaultInPaperKey(char* keyword, int size, const orbelis::DataFileReader* file, HANDLE printer);

/// Sees every message of a page or popup first. Its result counts only when it sets `handled`.
INT_PTR WINAPI DDProc_DlgProc(DWORD dialogId, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled);

/// How many groups of requests the device-communication library knows.
int WINAPI DDProc_BdcGroupTableCnt();

// Whether the finisher can staple or punch in this position, and whether the user is told when the position moves.
BOOL WINAPI DDProc_Chk_AvailableStaple(int position, HWND page, int changedControl, const orbelis::DocDMode* settings);
BOOL WINAPI DDProc_Chk_AvailablePunch(int position, HWND page, int changedControl, const orbelis::DocDMode* settings,
                                      const orbelis::DevOption* devOption,
                                      const orbelis::ModelCapabilities* capabilities);
BOOL WINAPI DDProc_Chk_ChangeMessage_Staple(HWND page, int changedControl, const orbelis::DocDMode* settings,
                                            const orbelis::DevOption* devOption, int newPosition);
BOOL WINAPI DDProc_Chk_ChangeMessage_Punch(HWND page, int changedControl, const orbelis::DocDMode* settings,
                                           const orbelis::DevOption* devOption);

BOOL WINAPI DrawPrinterView(HDC dc, const RECT* area, const orbelis::PrinterViewInfo* info);
BOOL WINAPI DrawLogoImage(HDC dc, HWND dialog, const RECT* unused, int pageKind);
BOOL WINAPI DrawLogoVersionTab(HDC dc, HWND unused, int x, int y);
}
