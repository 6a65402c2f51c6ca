// The message pipeline that every page and popup runs.
#include <windows.h>
#include <commctrl.h>
#include <windowsx.h>

#include "base/guard.h"
#include "base/owner.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/help.h"
#include "common/exports/device_exports.h"
#include "common/exports/sibling.h"
#include "common/model/model_registry.h"
#include "dproc/mfp/uni/frame/child_pages.h"
#include "dproc/mfp/uni/frame/combo_hooks.h"
#include "dproc/mfp/uni/frame/control_menu.h"
#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/frame/hints.h"
#include "dproc/mfp/uni/frame/layout_diagnostic.h"
#include "dproc/mfp/uni/frame/page_model.h"
#include "dproc/mfp/uni/frame/page_startup.h"
#include "dproc/mfp/uni/frame/popup_param.h"
#include "dproc/mfp/uni/frame/stop_icons.h"
#include "dproc/mfp/uni/frame/tab_tooltips.h"
#include "resources/dialog_ids.h"

namespace orbelis::ui {
namespace {

// Bound once for each model, since a library that is missing would be searched for at every message.
struct DeviceHooks {
    decltype(&DDProc_DlgProc) dialogProc = SIBLING_EXPORT(Sibling::Device, DDProc_DlgProc);
    decltype(&DrawLogoImage) drawLogo = SIBLING_EXPORT(Sibling::Device, DrawLogoImage);
};

std::optional<INT_PTR> AskDeviceLibrary(int dialogId, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto hook = CurrentModel().State<DeviceHooks>().dialogProc;
    if (!hook || dialogId == kNotHooked) return std::nullopt;
    BOOL handled = FALSE;
    const INT_PTR result = hook(dialogId, window, message, wParam, lParam, &handled);
    return handled ? std::optional(result) : std::nullopt;
}

void OnHelpButton(Dialog& dialog) {
    const DialogDescriptor& descriptor = dialog.Descriptor();
    const int reportKind = descriptor.diagnosticName.empty() ? 0 : IsClipTestEnabled(dialog.Printer());
    if (reportKind != 0) {
        for (const std::wstring& line : DiagnoseLayout(dialog, reportKind)) OutputDebugStringW(line.c_str());
    } else if (descriptor.helpTopic != kNoHelp) {
        ShowHelp(dialog.Window(), descriptor.helpTopic);
    }
}

// The row whose handlers may see a notification of this control.
const Row* ListeningRow(Dialog& dialog, int controlId) {
    const Row* row = dialog.FindRow(controlId);
    return row && !dialog.IsBusy() && !dialog.IsLocked(controlId) ? row : nullptr;
}

bool OnPopupButton(Dialog& dialog, WPARAM command) {
    switch (command) {
        case IDOK: dialog.Accept(); return true;
        case IDCANCEL: dialog.Cancel(); return true;
        case IDHELP: OnHelpButton(dialog); return true;
        default: return false;
    }
}

bool OnCommand(Dialog& dialog, WPARAM command) {
    if (command == IDC_DEFAULTS) {
        if (!dialog.IsLocked(IDC_DEFAULTS)) dialog.RestoreDefaults();
        return true;
    }
    const bool hasPopupButtons = !dialog.IsPage() && dialog.Descriptor().kind != DialogKind::ChildPage;
    if (hasPopupButtons && OnPopupButton(dialog, command)) return true;
    const Row* row = ListeningRow(dialog, LOWORD(command));
    return row && row->OnCommand(dialog, LOWORD(command), HIWORD(command));
}

bool OnSheetNotice(Dialog& page, UINT code) {
    const HWND sheet = page.SheetWindow();
    switch (code) {
        case PSN_SETACTIVE:
            if (!page.IsHosted()) {
                PostMessageW(sheet, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(PropSheet_GetTabControl(sheet)), TRUE);
            }
            page.Load();
            return false;
        case PSN_KILLACTIVE: return !page.Leave() && SetMessageResult(page.Window(), TRUE);
        case PSN_APPLY:
            if (page.Descriptor().onApply) page.Descriptor().onApply(page);
            if (!page.IsHosted()) CallCommonUiCallback(page.Context(), CPSUICB_REASON_APPLYNOW);
            if (page.Descriptor().onApplied) page.Descriptor().onApplied(page);
            return false;
        case PSN_HELP: OnHelpButton(page); return false;
        default: return false;
    }
}

bool OnNotify(Dialog& dialog, const NMHDR& header) {
    if (header.code >= PSN_LAST && header.code <= PSN_FIRST)
        return dialog.IsPage() && OnSheetNotice(dialog, header.code);
    const Row* row = ListeningRow(dialog, static_cast<int>(header.idFrom));
    return row && row->OnNotify(dialog, header);
}

bool OnScroll(Dialog& dialog, WPARAM wParam, LPARAM lParam) {
    const int controlId = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
    const Row* row = lParam ? ListeningRow(dialog, controlId) : nullptr;
    return row && row->OnScroll(dialog, controlId, LOWORD(wParam));
}

bool OnDrawItem(Dialog& dialog, const DRAWITEMSTRUCT& item) {
    if (item.CtlID == IDC_HINT_ICON) {
        DrawHintIcon(item);
        return true;
    }
    const Row* row = dialog.FindRow(item.CtlID);
    if (row && row->id == static_cast<int>(item.CtlID)) return row->OnDraw(dialog, item);
    return DrawStopIcon(dialog.Window(), item.CtlID, &item);
}

bool OnMeasureItem(const DialogDescriptor& descriptor, MEASUREITEMSTRUCT& item) {
    return std::ranges::any_of(descriptor.RowsWithHosted(), [&](const Row* row) {
        return row->id == static_cast<int>(item.CtlID) && row->OnMeasure(item);
    });
}

void PaintLogo(Dialog& page) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(page.Window(), &paint);
    const ScopeExit end([&] { EndPaint(page.Window(), &paint); });
    const RECT area = ClientRectOf(page.Window());
    if (const auto draw = page.Model().State<DeviceHooks>().drawLogo) {
        draw(dc, page.Window(), &area, page.Descriptor().logo);
    }
}

// The questions of a container; the answer is the message result.
bool AnswerContainer(Dialog& page, UINT message) {
    const PageAnswers& answers = page.Descriptor().pageAnswers;
    switch (message) {
        case kPageMayLeave: return SetMessageResult(page.Window(), answers.mayLeave && !answers.mayLeave(page));
        case kPageTabChanged:
            if (answers.onTabChanged) answers.onTabChanged(page);
            page.Update();
            return SetMessageResult(page.Window(), 0);
        case kPageAccept: return SetMessageResult(page.Window(), page.Validate());
        case kPageActivated:
            if (answers.onActivated) answers.onActivated(page);
            return SetMessageResult(page.Window(), 0);
        default: return false;
    }
}

bool Dispatch(Dialog& dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (dialog.Descriptor().kind == DialogKind::ChildPage && message >= kPageMayLeave && message <= kPageActivated)
        return AnswerContainer(dialog, message);
    switch (message) {
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE) {
                for (const Row* row : dialog.Descriptor().RowsWithHosted()) row->OnActivated(dialog);
            }
            return false;
        case WM_INITDIALOG: dialog.Open(); return false;
        case WM_COMMAND: return OnCommand(dialog, wParam);
        case WM_NOTIFY: return OnNotify(dialog, *reinterpret_cast<const NMHDR*>(lParam));
        case WM_HSCROLL:
        case WM_VSCROLL: return OnScroll(dialog, wParam, lParam);
        case WM_DRAWITEM: return OnDrawItem(dialog, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        case WM_MEASUREITEM: return OnMeasureItem(dialog.Descriptor(), *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        case WM_DESTROY: return dialog.IsPage() && dialog.Descriptor().page.destroyAnswer != 0;
        case WM_PAINT:
            if (dialog.IsPage()) PaintLogo(dialog);
            return dialog.IsPage();
        case WM_HELP:
            ShowControlHelp(static_cast<HWND>(reinterpret_cast<const HELPINFO*>(lParam)->hItemHandle), HELP_WM_HELP,
                            HelpTableOf(dialog.Descriptor()));
            return false;
        case WM_CONTEXTMENU: {
            const HWND control = FindControlAtContextPoint(dialog.Window(), reinterpret_cast<HWND>(wParam), lParam);
            if (dialog.IsPage() && OfferControlMenu(dialog, control, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}))
                return true;
            ShowControlHelp(control, HELP_CONTEXTMENU, HelpTableOf(dialog.Descriptor()));
            return false;
        }
        default: return false;
    }
}

// One process may show the sheets of several models on one thread.
void BindModel(const ModelContext& model) {
    if (&CurrentModel() != &model) AttachModelByName(model.wszModelName);
}

Dialog* Initialise(const DialogDescriptor& descriptor, HWND window, LPARAM parameter) {
    // At the start of a job the opener has bound the model, and the own block stands in for the sheet.
    if (auto jobTime = JobTimeHost::Of(parameter)) {
        MarkPopupWindow(window);
        const PageContext* own = GetPageContext(window);
        SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(own));
        return &Dialog::Attach(descriptor, window, *own, std::move(jobTime));
    }
    const auto* context = reinterpret_cast<const PageContext*>(parameter);
    AttachPageModel(context);
    if (!GetHostBlock(context)) context = GetPageContext(window);
    SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(context));
    return &Dialog::Attach(descriptor, window, *context);
}

INT_PTR HandleMessage(const DialogDescriptor& descriptor, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const int hookId = descriptor.DeviceHookId();
    // A popup offers every message to the device library first; a page after its own hooks and those of its panes.
    const bool deviceFirst = !IsPageKind(descriptor.kind);
    if (deviceFirst) {
        if (const auto result = AskDeviceLibrary(hookId, window, message, wParam, lParam)) return *result;
    }
    Dialog* dialog = message == WM_INITDIALOG ? Initialise(descriptor, window, lParam) : Dialog::Of(window);
    if (!dialog) {
        // Comes while the controls are being created.
        return message == WM_MEASUREITEM && OnMeasureItem(descriptor, *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    }
    BindModel(dialog->Model());

    bool appliesUnseen = false;
    if (dialog->IsPage() && !dialog->IsHosted() && message == WM_INITDIALOG) {
        appliesUnseen = AutoApplyOnInit(*dialog);
        InitSheetTabTooltips(window);
    }
    const ScopeExit pressOk([&] {
        if (appliesUnseen) PressSheetOk(*dialog);
    });
    for (const Pane* pane : descriptor.panes) {
        if (pane->hook) pane->hook(*dialog, message, wParam, lParam);
    }
    if (!deviceFirst) {
        if (const auto result = AskDeviceLibrary(hookId, window, message, wParam, lParam)) return *result;
    }
    if (descriptor.extendedCombos) ComboExtendedUiHook(window, message, wParam, lParam);
    if (dialog->IsPage() && descriptor.page.commonHook) CommonPageHook(*dialog, message);
    if (message == WM_DESTROY && descriptor.onDestroy) descriptor.onDestroy(*dialog);
    if (descriptor.onMessage) {
        if (const auto result = descriptor.onMessage(*dialog, message, wParam, lParam)) return *result;
    }
    return Dispatch(*dialog, message, wParam, lParam);
}

}  // namespace

HelpTable HelpTableOf(const DialogDescriptor& descriptor) {
    HelpTable table{{IDC_DEFAULTS, descriptor.defaultsHelpTopic},
                    {IDC_HINT_ICON, kNoHelp},
                    {IDC_HINT_TEXT, kNoHelp},
                    {IDC_SEPARATOR, kNoHelp}};
    table.insert(table.end(), descriptor.otherHelp.begin(), descriptor.otherHelp.end());
    for (const Pane* pane : descriptor.panes) table.insert(table.end(), pane->otherHelp.begin(), pane->otherHelp.end());
    for (const Row* row : descriptor.RowsWithHosted()) {
        for (const RowControl& control : row->controls) {
            table.push_back({control.id, control.helpTopic.value_or(row->helpTopic)});
        }
    }
    return table;
}

INT_PTR RunDialogMessage(const DialogDescriptor& (*descriptor)(), HWND window, UINT message, WPARAM wParam,
                         LPARAM lParam) noexcept {
    return Guard(INT_PTR{FALSE}, [&] { return HandleMessage(descriptor(), window, message, wParam, lParam); });
}

}  // namespace orbelis::ui
