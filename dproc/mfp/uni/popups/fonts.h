// The fonts popup: how TrueType fonts are sent to the printer and, on the library's own pages, which printer font
// stands in for each installed TrueType font.
//
// The printer's fonts come from the printer-font library beside this one, when it is there; the table of the model
// keeps what it last said.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& FontsPopup();

INT_PTR CALLBACK FontSettingDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR OpenFontsDlg(HWND parent, const PageContext* context);

// The file name of the printer-font library.
inline constexpr wchar_t kPrinterFontLibrary[] = L"VELDRW_F.DLL";

// A font name as a 32-byte field of the settings holds it: at most 31 bytes of ANSI, no character split. Names are
// compared in this form, so a name that the field cuts still finds its entry.
std::string FontField(std::wstring_view name);
std::string FontField(const char (&field)[32]);

}  // namespace orbelis::ui
