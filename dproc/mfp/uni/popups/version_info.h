// The version information: the driver's name, its versions and those of its data files, the model's notices and
// its logo. The Other page opens it as a popup; a build without that page shows the same as the Version page.
#pragma once

#include <windows.h>

#include <string>

#include "common/model/model_texts.h"
#include "dproc/mfp/uni/frame/dialog_descriptor.h"
#include "dproc/mfp/uni/frame/versions.h"

namespace orbelis::ui {

// One line for each of "Version_Core", "Version_Sub" and "Version_QPD" that the table has, in that order: its text, a
// tab, ": " and the version.
std::wstring VersionList(const DialogTexts& table, const DataFileVersions& versions);

// The text before the driver's version.
using DriverLabel = std::wstring (*)(Dialog&);

// The rows that both show.
Rows VersionRows(DriverLabel driverLabel);

// For DialogDescriptor::onOpen: reads the versions and sets the list's tab stop.
void OpenVersionInfo(Dialog& dialog);

// For DialogDescriptor::onMessage: paints the logo and centres the texts beneath it.
std::optional<INT_PTR> PaintVersionInfo(Dialog& dialog, UINT message, WPARAM, LPARAM);

const DialogDescriptor& VersionInfoPopup();

INT_PTR CALLBACK VersionInfoDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR OpenVersionInfoDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
