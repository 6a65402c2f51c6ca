#include "dproc/mfp/uni/frame/popup_runner.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/guard.h"
#include "common/dialogs/help.h"
#include "common/exports/ui_dialog_exports.h"
#include "common/model/resource_libraries.h"
#include "dproc/mfp/uni/frame/page_model.h"
#include "platform/own_manifest.h"
#include "resources/dialog_ids.h"

namespace orbelis::ui {
namespace {

// These also open when a job starts, with a parameter that is no page context; their opener has bound the model.
constexpr int kPopupsWithOwnParameter[] = {IDD_USER_SETTING,   IDD_USER_SETTING_BOX,      IDD_USER_SECURITY,
                                           IDD_AUTHENTICATION, IDD_AUTHENTICATION_SERVER, IDD_BLANK_RATIO};

const PageContext* ContextOf(int templateId, LPARAM parameter) {
    if (parameter == 0 || std::ranges::count(kPopupsWithOwnParameter, templateId) > 0) return nullptr;
    if (templateId == IDD_EASY_SET_OPTIONS) return *reinterpret_cast<const PageContext* const*>(parameter);
    return reinterpret_cast<const PageContext*>(parameter);
}

// The template without its "?" button, which only WinHelp can answer. Empty when the stored one will do.
std::vector<DWORD> TemplateWithoutContextHelp(HINSTANCE module, int templateId) {
    constexpr WORD kExtendedSignature = 0xFFFF;
    const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(templateId), RT_DIALOG);
    const void* stored = resource ? LockResource(LoadResource(module, resource)) : nullptr;
    const DWORD size = stored ? SizeofResource(module, resource) : 0;
    if (size < sizeof(DLGTEMPLATE) || !GetHelpFilePath().compiled) return {};
    std::vector<DWORD> copy(size / sizeof(DWORD) + 1);
    std::memcpy(copy.data(), stored, size);
    DWORD& style = copy.front();
    if (HIWORD(style) != kExtendedSignature) style &= ~DS_CONTEXTHELP;
    return copy;
}

}  // namespace

INT_PTR RunPopup(HWND parent, int templateId, DLGPROC procedure, const PageContext* context) {
    return MyDialogBox(GetDialogResourceModule(), parent, templateId, procedure, reinterpret_cast<LPARAM>(context));
}

}  // namespace orbelis::ui

using namespace orbelis;

INT_PTR WINAPI MyDialogBox(HINSTANCE module, HWND parent, int templateId, DLGPROC procedure, LPARAM parameter) {
    return Guard(INT_PTR{-1}, [&] {
        if (const PageContext* context = ui::ContextOf(templateId, parameter)) {
            AttachPageModel(context);
        }
        const std::vector<DWORD> copy = ui::TemplateWithoutContextHelp(module, templateId);
        INT_PTR result = -1;
        DWORD error = ERROR_SUCCESS;
        {
            const OwnManifestScope manifest;
            InitCommonControls();
            result = copy.empty() ? DialogBoxParamW(module, MAKEINTRESOURCEW(templateId), parent, procedure, parameter)
                                  : DialogBoxIndirectParamW(module, reinterpret_cast<const DLGTEMPLATE*>(copy.data()),
                                                            parent, procedure, parameter);
            error = GetLastError();
        }
        // A dialog that could not be made says why, whatever the clean-up does.
        SetLastError(error);
        return result;
    });
}
