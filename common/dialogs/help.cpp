/*
 * Finds the help file for the running system and opens it at a topic. Both entry points ask
 * GetHelpFilePath first, and its compiled flag picks the route: ShowHelp goes to WinHelp or to
 * HtmlHelpW, while ShowControlHelp serves WinHelp only.
 */
#include "common/dialogs/help.h"

#include <htmlhelp.h>

#include "base/file.h"
#include "common/model/model_registry.h"
#include "platform/module.h"
#include "platform/os_version.h"

namespace orbelis::ui {
namespace {

void ShowWinHelp(HWND window, const HelpFile& file, UINT command, ULONG_PTR data) {
    // A right click on the caption is for the system menu.
    if (SendMessageW(window, WM_NCHITTEST, 0, GetMessagePos()) == HTCAPTION) return;
    WinHelpW(window, file.path.c_str(), command, data);
}

}  // namespace

HelpFile GetHelpFilePath() {
    const std::wstring old = DriverFilePath(L"VELDRW__.HLP");
    if (!QueryOsVersion().IsVistaOrLater() && FileExists(old)) return {old, false};
    return {DriverFilePath(L"VELDRW__.CHM"), true};
}

void ShowHelp(HWND dialog, int topic) {
    const HelpFile file = GetHelpFilePath();
    if (!file.compiled) return ShowWinHelp(dialog, file, HELP_CONTEXT, topic);
    // Never unloaded: the help window outlives this call.
    static const HMODULE viewer = LoadSystemLibrary(L"hhctrl.ocx").Detach();
    if (const auto show = FindExport<decltype(HtmlHelpW)>(viewer, "HtmlHelpW")) {
        show(dialog, file.path.c_str(), HH_HELP_CONTEXT, topic);
    }
}

void ShowControlHelp(HWND control, UINT command, HelpTable table) {
    const HelpFile file = GetHelpFilePath();
    if (file.compiled) return;
    // WinHelp reads pairs until it meets one of zeros, so the table needs this end mark. It is a
    // by-value copy, so the caller's table stays as it was.
    table.push_back({0, 0});
    ShowWinHelp(control, file, command, reinterpret_cast<ULONG_PTR>(table.data()));
}

}  // namespace orbelis::ui
