/*
 * Runs the shell's folder browser when the row's button is clicked and writes the chosen path into
 * the row's text setting. OnCommand looks up the two browser texts, calls BrowseForFolder, which
 * blocks until the browser has closed, and hands a non-empty path to the dialog as a change. While
 * the browser is open, OnBrowserEvent works on a Browsing record of that call: the initialising
 * event stores the status line's handle in it, and later selection events use that handle to fit
 * the path to the line.
 */
#include "dproc/mfp/uni/frame/rows/folder_choice.h"

#include <shlobj.h>

#include <string>

#include "base/owner.h"
#include "common/dialogs/controls.h"
#include "dproc/mfp/uni/frame/folders.h"

namespace orbelis::ui {
namespace {

// The browser's status line has no id; it is found by a text that nobody else shows.
constexpr wchar_t kStatusMarker[] = L"p!$.m";

// Lives on the stack of BrowseForFolder, which lasts long enough because SHBrowseForFolderW
// returns only after its window is gone. A null `status` means that the line was not found; the
// path is then sent unshortened.
struct Browsing {
    std::wstring caption;
    HWND status = nullptr;
};

// Shortened in its middle to the width of the status line.
void ShowPathInStatus(HWND browser, const Browsing& browsing, LPCITEMIDLIST folder) {
    // DrawTextW may add up to four characters to the string when DT_MODIFYSTRING is set, hence the
    // room beyond MAX_PATH.
    wchar_t path[MAX_PATH + 4] = {};
    if (!folder || !SHGetPathFromIDListW(folder, path)) return;
    if (browsing.status) {
        RECT room{0, 0, Width(WindowRectOf(browsing.status)), 0};
        const HDC dc = GetDC(browsing.status);
        const ScopeExit release([&] { ReleaseDC(browsing.status, dc); });
        const HGDIOBJ font =
            SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(browsing.status, WM_GETFONT, 0, 0)));
        // Draws nothing: DT_CALCRECT only measures, and DT_MODIFYSTRING writes the shortened text
        // back into `path`, which is then sent to the browser. It measures with the font selected
        // above, so that has to be the status line's own.
        DrawTextW(dc, path, -1, &room, DT_PATH_ELLIPSIS | DT_MODIFYSTRING | DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, font);
    }
    SendMessageW(browser, BFFM_SETSTATUSTEXTW, 0, reinterpret_cast<LPARAM>(path));
}

int CALLBACK OnBrowserEvent(HWND browser, UINT event, LPARAM parameter, LPARAM data) noexcept {
    auto& browsing = *reinterpret_cast<Browsing*>(data);
    if (event == BFFM_INITIALIZED) {
        if (!browsing.caption.empty()) SetWindowTextW(browser, browsing.caption.c_str());
        // These three steps depend on their order: the marker must stand in the line before
        // FindWindowExW can match it, and the last message takes it away again.
        SendMessageW(browser, BFFM_SETSTATUSTEXTW, 0, reinterpret_cast<LPARAM>(kStatusMarker));
        browsing.status = FindWindowExW(browser, nullptr, L"static", kStatusMarker);
        SendMessageW(browser, BFFM_SETSTATUSTEXTW, 0, reinterpret_cast<LPARAM>(L""));
    }
    if (event == BFFM_SELCHANGED) ShowPathInStatus(browser, browsing, reinterpret_cast<LPCITEMIDLIST>(parameter));
    return 0;
}

// Empty when the user cancelled or the path cannot be read.
std::wstring BrowseForFolder(HWND owner, const std::wstring& title, const std::wstring& caption) {
    Browsing browsing{caption};
    wchar_t displayName[MAX_PATH] = {};
    // BIF_STATUSTEXT creates the status line that the callback looks for; the shell does not
    // support it together with BIF_NEWDIALOGSTYLE.
    BROWSEINFOW request{.hwndOwner = owner,
                        .pszDisplayName = displayName,
                        .lpszTitle = title.c_str(),
                        .ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT,
                        .lpfn = OnBrowserEvent,
                        .lParam = reinterpret_cast<LPARAM>(&browsing)};
    LPITEMIDLIST chosen = SHBrowseForFolderW(&request);
    if (!chosen) return {};
    // The caller owns the returned item list and frees it with the COM task allocator, on failure
    // to read the path as well.
    const ScopeExit release([&] { CoTaskMemFree(chosen); });
    wchar_t path[MAX_PATH] = {};
    return SHGetPathFromIDListW(chosen, path) ? ExpandShortPath(path) : std::wstring();
}

}  // namespace

FolderChoice::FolderChoice(int buttonId, std::string_view featureName, Setting path, std::string_view titleKey)
    : RowOf(buttonId, ControlType::None, featureName, featureName), titleKey_(titleKey) {
    settings.push_back(path);
}

std::wstring FolderChoice::BrowserText(Dialog& dialog, std::string_view key) const {
    if (key.empty()) return {};
    return textsTable_.empty() ? dialog.Text(key) : dialog.Model().texts.dialogs[textsTable_][key];
}

bool FolderChoice::OnCommand(Dialog& dialog, int controlId, int notification) const {
    if (controlId != id || notification != BN_CLICKED) return false;
    const std::wstring folder =
        BrowseForFolder(dialog.Window(), BrowserText(dialog, titleKey_), BrowserText(dialog, captionKey_));
    // The click counts as handled even if no folder came back, but no change is started.
    if (folder.empty()) return true;
    dialog.Change(id, [&](Dialog&) {
        settings.front().SetText(dialog.Records(), folder);
        return true;
    });
    return true;
}

}  // namespace orbelis::ui
