#include "tests/support/dialogs/test_sheet.h"

#include <commctrl.h>

#include <cstring>

#include "common/model/model_context.h"
#include "platform/own_manifest.h"
#include "tests/support/dialogs/dialog_user.h"

namespace orbelis::test {

TestSheet::TestSheet(HANDLE printer) : settings(CurrentModel().DocDModeDefault) {
    params.hPrinter = printer;
    params.pPublicDM = commonUi.pPublicDM = &devMode;
    params.pOEMDM = &settings;
    params.dwFlags = DM_USER_DEFAULT;
    block.sheetParams = &params;
    block.commonUi = &commonUi;
    block.devOption = CurrentModel().DevOptionDefault;
    context_.dwSize = sizeof context_;
    context_.lParam = PageParam(block);
}

HWND TestSheet::OpenPage(HMODULE resources, int templateId, DLGPROC procedure) {
    context_.hInstance = resources;
    context_.pszTemplate = MAKEINTRESOURCEW(templateId);
    context_.pfnDlgProc = procedure;
    PROPSHEETHEADERW header{.dwSize = sizeof header, .dwFlags = PSH_MODELESS | PSH_PROPSHEETPAGE};
    header.pszCaption = L"Test";
    header.nPages = 1;
    header.ppsp = &context_;
    const OwnManifestScope manifest;
    window_.reset(reinterpret_cast<HWND>(PropertySheetW(&header)), DestroyWindow);
    PumpMessages();
    return PropSheet_GetCurrentPageHwnd(window_.get());
}

bool TestSheet::LeavePage() const {
    PSHNOTIFY notice{{window_.get(), 0, static_cast<UINT>(PSN_KILLACTIVE)}};
    return !SendMessageW(PropSheet_GetCurrentPageHwnd(window_.get()), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
}

bool TestSheet::IsApplyEnabled() const {
    constexpr int kApplyButton = 0x3021;
    return IsWindowEnabled(GetDlgItem(window_.get(), kApplyButton));
}

bool AreSame(const DocDMode& a, const DocDMode& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace orbelis::test
