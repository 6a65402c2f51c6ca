#include "dproc/mfp/uni/frame/child_pages.h"

#include <commctrl.h>

#include "common/dialogs/controls.h"
#include "common/model/resource_libraries.h"
#include "platform/own_manifest.h"

namespace orbelis::ui {
namespace {

constexpr DWORD kDisableTexture = 1;    // ETDT_DISABLE
constexpr DWORD kEnableTabTexture = 6;  // ETDT_ENABLETAB

using EnableThemeDialogTextureFunction = HRESULT(WINAPI*)(HWND, DWORD);

// Bound by name: the library is not there before Windows XP.
EnableThemeDialogTextureFunction ThemeTexture() {
    static const auto function = [] {
        const HMODULE themes = LoadLibraryW(L"uxtheme.dll");
        return themes ? reinterpret_cast<EnableThemeDialogTextureFunction>(
                            reinterpret_cast<void*>(GetProcAddress(themes, "EnableThemeDialogTexture")))
                      : nullptr;
    }();
    return function;
}

}  // namespace

HWND CreateChildPageDialog(HWND owner, int templateId, DLGPROC procedure, const PageContext* context) {
    const OwnManifestScope manifest;
    return CreateDialogParamW(GetDialogResourceModule(), MAKEINTRESOURCEW(templateId), owner, procedure,
                              reinterpret_cast<LPARAM>(context));
}

void UseTabTexture(HWND page) {
    if (const auto enable = ThemeTexture()) enable(page, kEnableTabTexture);
}

void UseDialogFace(HWND page) {
    if (const auto enable = ThemeTexture()) enable(page, kDisableTexture);
}

HWND ContainerTabs(HWND page) {
    const HWND container = GetParent(page);
    for (HWND child = GetWindow(container, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsWindowOfClass(child, WC_TABCONTROLW)) return child;
    }
    return nullptr;
}

int ContainerTab(HWND page) {
    const HWND tabs = ContainerTabs(page);
    return tabs ? TabCtrl_GetCurSel(tabs) : -1;
}

}  // namespace orbelis::ui
