#include "tests/support/dialogs/dialog_user.h"

#include <commctrl.h>
#include <windowsx.h>

#include <exception>
#include <stdexcept>

#include "base/owner.h"
#include "common/dialogs/controls.h"
#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/frame/rows/combo.h"
#include "dproc/mfp/uni/frame/rows/list_view.h"

namespace orbelis::test {
namespace {

constexpr int kMessageBoxText = 0xFFFF;
constexpr WORD kRunScript = WM_APP + 0x3FF;

MessageBoxes* watcher = nullptr;

// The innermost InPopup.
struct ModalScript {
    const std::function<void(DialogUser)>& script;
    HWND dialog = nullptr;
    std::exception_ptr failure = nullptr;
    bool ran = false;
};
ModalScript* waiting = nullptr;

bool IsMessageBox(HWND window) {
    return GetDlgItem(window, kMessageBoxText) != nullptr;
}

// A page that a popup of the frame shows in its tab control; the script is for the popup. The page of a system
// dialog, such as the file dialog's own part, is what the script operates. A popup of the built library is no dialog
// of this program's frame, so there the tab control tells.
bool IsChildPage(HWND window) {
    const HWND parent = GetParent(window);
    return (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) &&
           (ui::Dialog::Of(parent) || FindWindowExW(parent, nullptr, WC_TABCONTROLW, nullptr));
}

LRESULT CALLBACK RunScript(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    if (message != kRunScript) return DefSubclassProc(dialog, message, wParam, lParam);
    auto& modal = *reinterpret_cast<ModalScript*>(data);
    modal.ran = true;
    try {
        modal.script(DialogUser(dialog));
    } catch (...) {
        modal.failure = std::current_exception();
    }
    // Ending a dialog hides it.
    if (IsWindowVisible(dialog)) SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    return 0;
}

LRESULT CALLBACK AwaitDialog(int code, WPARAM wParam, LPARAM lParam) {
    const auto& sent = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && sent.message == WM_SHOWWINDOW && sent.wParam && !waiting->dialog &&
        ui::IsWindowOfClass(sent.hwnd, L"#32770") && !IsMessageBox(sent.hwnd) && !IsChildPage(sent.hwnd)) {
        waiting->dialog = sent.hwnd;
        SetWindowSubclass(sent.hwnd, RunScript, 0, reinterpret_cast<DWORD_PTR>(waiting));
        PostMessageW(sent.hwnd, kRunScript, 0, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

HWND DialogUser::Usable(int controlId) const {
    if (!IsShown(controlId) || !IsEnabled(controlId)) {
        throw std::runtime_error("Control " + std::to_string(controlId) + " cannot be used");
    }
    return GetDlgItem(dialog_, controlId);
}

void DialogUser::Notify(HWND control, int notification) const {
    FORWARD_WM_COMMAND(dialog_, GetDlgCtrlID(control), control, notification, SendMessageW);
}

void DialogUser::Click(int buttonId) const {
    // Not BM_CLICK, which needs the mouse capture that a test running beside this one may take.
    const HWND button = Usable(buttonId);
    const LONG type = GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK;
    if (type == BS_AUTOCHECKBOX) Button_SetCheck(button, !IsChecked(buttonId));
    if (type == BS_AUTORADIOBUTTON) {
        Button_SetCheck(button, TRUE);
        for (HWND other = button; (other = GetNextDlgGroupItem(dialog_, other, FALSE)) != button;)
            Button_SetCheck(other, FALSE);
    }
    Notify(button, BN_CLICKED);
}

void DialogUser::Type(int editId, const std::wstring& text) const {
    SetWindowTextW(Usable(editId), text.c_str());
}

void DialogUser::Spin(int spinnerId, int steps) const {
    const HWND spinner = Usable(spinnerId);
    const auto position = static_cast<int>(SendMessageW(spinner, UDM_GETPOS32, 0, 0));
    NMUPDOWN notice{{spinner, static_cast<UINT_PTR>(spinnerId), static_cast<UINT>(UDN_DELTAPOS)}, position, steps};
    if (!SendMessageW(dialog_, WM_NOTIFY, spinnerId, reinterpret_cast<LPARAM>(&notice))) {
        SendMessageW(spinner, UDM_SETPOS32, 0, SendMessageW(spinner, UDM_GETPOS32, 0, 0) + steps);
    }
}

void DialogUser::Choose(int comboId, int value) const {
    const HWND combo = Usable(comboId);
    for (int index = 0; index < ComboBox_GetCount(combo); ++index) {
        ComboBox_SetCurSel(combo, index);
        if (Chosen(comboId) == value) return Notify(combo, CBN_SELENDOK);
    }
    throw std::runtime_error("List " + std::to_string(comboId) + " does not offer " + std::to_string(value));
}

void DialogUser::Pick(int listId, int line) const {
    const HWND list = Usable(listId);
    if (ListBox_SetCurSel(list, line) == LB_ERR && line != -1) {
        throw std::runtime_error("List " + std::to_string(listId) + " has no line " + std::to_string(line));
    }
    Notify(list, LBN_SELCHANGE);
}

std::vector<std::wstring> DialogUser::Lines(int listId) const {
    const HWND list = GetDlgItem(dialog_, listId);
    std::vector<std::wstring> lines;
    for (int index = 0; index < ListBox_GetCount(list); ++index) lines.push_back(ui::ListEntryText(list, index));
    return lines;
}

int DialogUser::PickedLine(int listId) const {
    return ListBox_GetCurSel(GetDlgItem(dialog_, listId));
}

bool DialogUser::PickItem(int listViewId, int item) const {
    const HWND list = Usable(listViewId);
    if (item < 0 || item >= ListView_GetItemCount(list)) {
        throw std::runtime_error("List " + std::to_string(listViewId) + " has no item " + std::to_string(item));
    }
    ListView_SetItemState(list, item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    return PickedItem(listViewId) == item;
}

std::vector<std::wstring> DialogUser::ItemTexts(int listViewId, int column) const {
    const HWND list = GetDlgItem(dialog_, listViewId);
    std::vector<std::wstring> texts;
    for (int item = 0; item < ListView_GetItemCount(list); ++item)
        texts.push_back(ui::ListViewText(list, item, column));
    return texts;
}

int DialogUser::PickedItem(int listViewId) const {
    return ListView_GetNextItem(GetDlgItem(dialog_, listViewId), -1, LVNI_SELECTED);
}

bool DialogUser::SwitchTab(int tabId, int tab) const {
    const HWND tabs = Usable(tabId);
    NMHDR notice{tabs, static_cast<UINT_PTR>(tabId), static_cast<UINT>(TCN_SELCHANGING)};
    if (SendMessageW(dialog_, WM_NOTIFY, tabId, reinterpret_cast<LPARAM>(&notice))) return false;
    TabCtrl_SetCurSel(tabs, tab);
    notice.code = TCN_SELCHANGE;
    SendMessageW(dialog_, WM_NOTIFY, tabId, reinterpret_cast<LPARAM>(&notice));
    return true;
}

int DialogUser::ShownTab(int tabId) const {
    return TabCtrl_GetCurSel(GetDlgItem(dialog_, tabId));
}

DialogUser DialogUser::ShownPage() const {
    for (HWND child = GetWindow(dialog_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (ui::IsWindowOfClass(child, L"#32770") && IsWindowVisible(child)) return DialogUser(child);
    }
    throw std::runtime_error("No page is shown");
}

void DialogUser::Slide(int trackbarId, int position) const {
    const HWND trackbar = Usable(trackbarId);
    const UINT message = (GetWindowLongW(trackbar, GWL_STYLE) & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
    SendMessageW(trackbar, TBM_SETPOS, TRUE, position);
    const auto at = static_cast<WORD>(SendMessageW(trackbar, TBM_GETPOS, 0, 0));
    SendMessageW(dialog_, message, MAKEWPARAM(TB_THUMBTRACK, at), reinterpret_cast<LPARAM>(trackbar));
    SendMessageW(dialog_, message, MAKEWPARAM(TB_THUMBPOSITION, at), reinterpret_cast<LPARAM>(trackbar));
    SendMessageW(dialog_, message, MAKEWPARAM(TB_ENDTRACK, 0), reinterpret_cast<LPARAM>(trackbar));
}

int DialogUser::SliderPosition(int trackbarId) const {
    return static_cast<int>(SendDlgItemMessageW(dialog_, trackbarId, TBM_GETPOS, 0, 0));
}

void DialogUser::Leave(int editId) const {
    Notify(Usable(editId), EN_KILLFOCUS);
}

std::wstring DialogUser::Text(int controlId) const {
    return ui::DlgItemText(dialog_, controlId);
}

std::vector<std::wstring> DialogUser::Entries(int comboId) const {
    const HWND combo = GetDlgItem(dialog_, comboId);
    std::vector<std::wstring> entries;
    for (int index = 0; index < ComboBox_GetCount(combo); ++index) entries.push_back(ui::ListEntryText(combo, index));
    return entries;
}

int DialogUser::Chosen(int comboId) const {
    const OptionRecord* option = ui::GetSelectedOption(dialog_, comboId);
    return option ? option->nValue : -1;
}

bool DialogUser::IsChecked(int buttonId) const {
    return ui::IsDlgChecked(dialog_, buttonId);
}

bool DialogUser::IsEnabled(int controlId) const {
    return IsWindowEnabled(GetDlgItem(dialog_, controlId));
}

bool DialogUser::IsShown(int controlId) const {
    const HWND control = GetDlgItem(dialog_, controlId);
    return ui::IsControlShown(control) && ui::Width(ui::WindowRectOf(control)) > 0;
}

void PumpMessages() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool IsTipShown() {
    bool shown = false;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) WINAPI {
            wchar_t name[32]{};
            GetClassNameW(window, name, 32);
            if (std::wstring_view(name) == TOOLTIPS_CLASSW && IsWindowVisible(window))
                *reinterpret_cast<bool*>(found) = true;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&shown));
    return shown;
}

INT_PTR InPopup(const std::function<INT_PTR()>& open, const std::function<void(DialogUser)>& script) {
    ModalScript modal{script};
    const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROCRET, AwaitDialog, nullptr, GetCurrentThreadId());
    const ScopeExit end([hook, outer = std::exchange(waiting, &modal)] {
        UnhookWindowsHookEx(hook);
        waiting = outer;
    });
    const INT_PTR result = open();
    if (modal.failure) std::rethrow_exception(modal.failure);
    if (!modal.ran) throw std::runtime_error("No dialog was shown");
    return result;
}

MessageBoxes::MessageBoxes(int button)
    : answer(button), hook_(SetWindowsHookExW(WH_CALLWNDPROCRET, Watch, nullptr, GetCurrentThreadId())) {
    watcher = this;
}

MessageBoxes::~MessageBoxes() {
    UnhookWindowsHookEx(hook_);
    watcher = nullptr;
}

LRESULT CALLBACK MessageBoxes::Watch(int code, WPARAM wParam, LPARAM lParam) {
    const auto& sent = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && sent.message == WM_INITDIALOG && IsMessageBox(sent.hwnd)) {
        watcher->texts_.push_back(ui::DlgItemText(sent.hwnd, kMessageBoxText));
        watcher->lastCaption = ui::WindowText(sent.hwnd);
        int button = watcher->answer;
        if (!watcher->nextAnswers.empty()) {
            button = watcher->nextAnswers.front();
            watcher->nextAnswers.erase(watcher->nextAnswers.begin());
        }
        // A box with one button takes no other answer.
        PostMessageW(sent.hwnd, WM_COMMAND, GetDlgItem(sent.hwnd, button) ? button : IDOK, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace orbelis::test
