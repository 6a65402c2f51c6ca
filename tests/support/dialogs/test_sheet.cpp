#include "tests/support/dialogs/test_sheet.h"

#include <commctrl.h>

#include <cstring>

#include "common/model/model_context.h"
#include "dproc/mfp/uni/constraints/constraint_engine.h"
#include "dproc/mfp/uni/dialog_catalog.h"
#include "platform/own_manifest.h"
#include "platform/spooler.h"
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

namespace {

constexpr int kApplyButton = 0x3021;

std::shared_ptr<HWND__> OpenSheet(PageContext& context, HMODULE resources, int templateId, DLGPROC procedure) {
    context.hInstance = resources;
    context.pszTemplate = MAKEINTRESOURCEW(templateId);
    context.pfnDlgProc = procedure;
    PROPSHEETHEADERW header{.dwSize = sizeof header, .dwFlags = PSH_MODELESS | PSH_PROPSHEETPAGE};
    header.pszCaption = L"Test";
    header.nPages = 1;
    header.ppsp = &context;
    const OwnManifestScope manifest;
    std::shared_ptr<HWND__> sheet(reinterpret_cast<HWND>(PropertySheetW(&header)), DestroyWindow);
    PumpMessages();
    return sheet;
}

bool LeaveCurrentPage(HWND sheet) {
    PSHNOTIFY notice{{sheet, 0, static_cast<UINT>(PSN_KILLACTIVE)}};
    return !SendMessageW(PropSheet_GetCurrentPageHwnd(sheet), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
}

// What the plug-in does when a page of the printer sheet is applied.
LONG APIENTRY ApplyPrinterSheet(CPSUICBPARAM* call, OEMCUIPPARAM* commonUi) {
    const auto* data = reinterpret_cast<const CommonUiCallbackData*>(call->UserData);
    if (call->Reason == CPSUICB_REASON_APPLYNOW && data->devOption) {
        WritePrinterData(commonUi->hPrinter, L"DevOption", StoredValue::Binary(BytesOfRecord(*data->devOption)));
    }
    return CPSUICB_ACTION_NONE;
}

}  // namespace

HWND TestSheet::OpenPage(HMODULE resources, int templateId, DLGPROC procedure) {
    window_ = OpenSheet(context_, resources, templateId, procedure);
    return PropSheet_GetCurrentPageHwnd(window_.get());
}

bool TestSheet::LeavePage() const {
    return LeaveCurrentPage(window_.get());
}

bool TestSheet::IsApplyEnabled() const {
    return IsWindowEnabled(GetDlgItem(window_.get(), kApplyButton));
}

PrinterTestSheet::PrinterTestSheet(HANDLE printer) : document(printer), block(document.block) {
    document.params.dwFlags = 0;
    document.commonUi.hPrinter = printer;
    document.commonUi.OEMCUIPCallback = ApplyPrinterSheet;
    block.printer = printer;
    block.devOption = block.devOptionAsRead = CurrentModel().DevOptionDefault;
    block.settings = CurrentModel().DocDModeDefault;
    context_.dwSize = sizeof context_;
    context_.lParam = PageParam(block);
}

HWND PrinterTestSheet::OpenPage(HMODULE resources, int templateId, DLGPROC procedure) {
    window_ = OpenSheet(context_, resources, templateId, procedure);
    return PropSheet_GetCurrentPageHwnd(window_.get());
}

bool PrinterTestSheet::LeavePage() const {
    return LeaveCurrentPage(window_.get());
}

bool PrinterTestSheet::IsApplyEnabled() const {
    return IsWindowEnabled(GetDlgItem(window_.get(), kApplyButton));
}

void PrinterTestSheet::Apply() const {
    SendMessageW(window_.get(), WM_COMMAND, kApplyButton, 0);
    PumpMessages();
}

bool AreSame(const DocDMode& a, const DocDMode& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void RebuildConstraintEngine() {
    ui::InstallConstraintEngine(CurrentModel(), ui::AllDialogs());
}

}  // namespace orbelis::test
