#include "dproc/mfp/uni/frame/folders.h"

#include <shellapi.h>

#include "base/file.h"
#include "base/owner.h"
#include "common/model/model_context.h"
#include "dproc/mfp/uni/frame/blocking_query.h"

namespace orbelis::ui {
namespace {

// Values of DevOption::OverlayFolderState
constexpr uint32_t kFolderReadable = 0x01;
constexpr uint32_t kFolderWritable = 0x11;

// A server, and a share of it, are no entries of a folder, and have no long names to find.
bool IsServerOrShare(std::wstring_view path) {
    constexpr std::wstring_view kUncPrefix = L"\\\\";
    if (!path.starts_with(kUncPrefix)) return false;
    const std::wstring_view server = path.substr(kUncPrefix.size());
    const size_t share = server.find_first_of(L"\\/");
    return share == server.npos || server.find_first_of(L"\\/", share + 1) == server.npos;
}

}  // namespace

bool ShellOpenFile(HWND owner, const std::wstring& file) {
    constexpr INT_PTR kLastErrorCode = 32;
    return reinterpret_cast<INT_PTR>(ShellExecuteW(owner, L"open", file.c_str(), nullptr, nullptr, SW_SHOW)) >
           kLastErrorCode;
}

std::wstring ExpandShortPath(const std::wstring& path) {
    const std::wstring folder(DirectoryOf(path));
    if (path.find(L'~') == std::wstring::npos || folder.empty() || IsServerOrShare(path)) return path;
    WIN32_FIND_DATAW found{};
    const bool exists = static_cast<bool>(UniqueFind(FindFirstFileW(path.c_str(), &found)));
    const std::wstring name(exists ? found.cFileName : FileNameOf(path));
    return JoinPath(ExpandShortPath(folder), name);
}

bool IsFolderReachable(const std::wstring& folder) {
    WIN32_FIND_DATAW found{};
    return UniqueFind(FindFirstFileW(JoinPath(folder, L"*.*").c_str(), &found)) ||
           GetLastError() == ERROR_ACCESS_DENIED;
}

// A hidden test file that goes when it is closed. A file of that name that is there already, a user's or another
// computer's test of the same share, is left alone, and a file of a name of its own proves it instead.
bool IsFolderWritable(const std::wstring& folder) {
    const UniqueHandle test(CreateFileW(JoinPath(folder, L"~wr@tst~.tmp").c_str(), GENERIC_READ | GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    if (test) return true;
    if (GetLastError() != ERROR_FILE_EXISTS) return false;
    wchar_t unique[MAX_PATH];
    if (!GetTempFileNameW(folder.c_str(), L"~wr", 0, unique)) return false;
    DeleteFileW(unique);
    return true;
}

bool IsOverlayShareOn(const DevOption& options) {
    return CurrentModel().pCapabilities->bOverlay_Shared && options.Overlay_Shared != 0;
}

void CheckOverlayShareFolder(HWND owner, HANDLE printer, DevOption& options) {
    const std::wstring folder(DEV_OPTION_FIELD(OverlaySharedFolder).WideText(options));
    options.OverlayFolderState = 0;
    if (!IsOverlayShareOn(options) || folder.empty()) return;
    const ScopeExit waitEnds([previous = SetCursor(LoadCursorW(nullptr, IDC_WAIT))] { SetCursor(previous); });
    options.OverlayFolderState =
        AskWhileWaiting<uint32_t>(printer, owner, [folder] {
            return IsFolderWritable(folder) ? kFolderWritable : IsFolderReachable(folder) ? kFolderReadable : 0;
        }).value_or(0);
}

bool IsOverlayShareFolderAccessible(const DevOption& options) {
    return options.OverlayFolderState & kFolderReadable;
}

bool IsOverlayShareFolderWritable(const DevOption& options) {
    return options.OverlayFolderState == kFolderWritable;
}

}  // namespace orbelis::ui
