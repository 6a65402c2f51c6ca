// The colour-profile manager: per user and printer, the lists of the colour profiles that the device holds and that
// the colour settings may name. A popup with a tab control that holds one page: the device page, which also shows what
// the device reports, or the local page.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "common/exports/device_profiles.h"
#include "common/stores/profile_store.h"
#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& ProfileManagerPopup();
const DialogDescriptor& ProfileManagerLocalPopup();
const DialogDescriptor& ProfileDevicePage();
const DialogDescriptor& ProfileLocalPage();

INT_PTR CALLBACK ProfileManagerDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ProfileManagerLocalDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ProfileDevicePageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ProfileLocalPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The profiles that a printer's device holds, by kind; empty when it does not answer. Asked on a thread of its own
// while the page waits, so it takes what it needs by value.
class DeviceProfileSource {
public:
    virtual ~DeviceProfileSource() = default;
    virtual std::vector<std::pair<ProfileKind, MibProfileItem>> Ask(const std::string& address,
                                                                    const std::string& community) = 0;
};

// Through the device library's requests; a library without them answers nothing.
DeviceProfileSource& DeviceLibraryProfiles();

// After OK the sheet takes the lists from where they were written.
INT_PTR OpenColorProfileDlg(HWND parent, const PageContext* context,
                            DeviceProfileSource& device = DeviceLibraryProfiles());

}  // namespace orbelis::ui
