// JobTimeHost: what a popup works on when the plug-in opens it at the start of a job, through an export such as
// Popup_MiddleServerAuthenticDlg. No property sheet stands behind it: it edits the caller's records, with the caller's
// printer and conversation with the device.
//
// The popup's parameter is then a PopupParam of kind kJobTimePopup whose items are those of UserSettingPopupArgs, in
// their order, and whose data is the popup's own work. The window is marked as a popup window.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

#include "common/exports/ui_exports.h"
#include "dproc/mfp/uni/frame/popup_param.h"

namespace orbelis::ui {

inline constexpr std::uint32_t kJobTimePopup = 1;
inline constexpr std::uint32_t kJobTimeWork = 1;

struct JobTimeHost {
    DocDMode* settings;
    DevOption* devOption;
    HANDLE printer;
    void* oapiCom;  // may be null
    void* work;     // the popup's own, for the length of the run

    // Nothing for a parameter that is no such block, or one that lacks a record or the printer.
    static std::optional<JobTimeHost> Of(LPARAM parameter);
};

// Fills the block from the caller's arguments, and runs the popup with it as its parameter. -1 when the arguments
// lack a record or the printer.
INT_PTR RunJobTimePopup(const UserSettingPopupArgs& arguments, void* work,
                        const std::function<INT_PTR(LPARAM parameter)>& run);

}  // namespace orbelis::ui
