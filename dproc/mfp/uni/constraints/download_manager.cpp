#include "dproc/mfp/uni/constraints/download_manager.h"

#include <windows.h>

#include "base/encoding.h"
#include "base/file.h"
#include "base/owner.h"
#include "common/model/model_context.h"
#include "common/model/ui_variants.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "generated/text_ids.h"
#include "platform/registry.h"

namespace orbelis::ui {
namespace {

constexpr wchar_t kDefaultProgram[] = L"VLPROFDL.EXE";

// Of MessageStr
constexpr wchar_t kAppPathsKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";

}  // namespace

std::wstring GetDLManagerPath() {
    const std::string& named = CurrentModel().szDLManagerFileName;
    const std::wstring program = named.empty() ? kDefaultProgram : FromAnsi(named);
    std::wstring path =
        RegistryKey::Open(HKEY_LOCAL_MACHINE, kAppPathsKey + program).Read(L"Path").AsText().value_or(L"");
    if (path.empty()) return path;
    if (!path.ends_with(L'\\')) path += L'\\';
    return path + program;
}

bool IsDLManagerInstalled() {
    return FileExists(GetDLManagerPath());
}

bool StartDLManager() {
    if (IsUiVariantKey("_PRP_QUALTY_PRN_C") && !CurrentModel().pCapabilities->bColorSetting_DLMgr) return true;
    const std::wstring path = GetDLManagerPath();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // As a command line, a path with blanks in it could start another program.
    if (!FileExists(path) ||
        !CreateProcessW(path.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
        return false;
    }
    const UniqueHandle process(started.hProcess), thread(started.hThread);
    return true;
}

bool StartDLManagerOrWarn(HWND owner) {
    return StartDLManagerOrWarn(owner, kMessageDownloadManagerCaption, kMessageDownloadManagerFailed);
}

bool StartDLManagerOrWarn(HWND owner, int caption, int message) {
    if (StartDLManager()) return true;
    ShowMessageStrBox(owner, caption, message, MB_ICONWARNING);
    return false;
}

}  // namespace orbelis::ui
