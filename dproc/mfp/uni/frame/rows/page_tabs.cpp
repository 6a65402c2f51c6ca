#include "dproc/mfp/uni/frame/rows/page_tabs.h"

#include <commctrl.h>

#include "common/dialogs/controls.h"
#include "dproc/mfp/uni/frame/child_pages.h"

namespace orbelis::ui {
namespace {

// Child windows, destroyed with the popup.
struct HostedPages {
    std::vector<HWND> pages;
};

HWND PageOfTab(const HostedPages& hosted, int tab) {
    if (hosted.pages.size() == 1) return hosted.pages.front();
    return tab >= 0 && tab < static_cast<int>(hosted.pages.size()) ? hosted.pages[tab] : nullptr;
}

LRESULT Ask(HWND page, UINT message) {
    if (!page) return 0;
    SetWindowLongPtrW(page, DWLP_MSGRESULT, 0);
    SendMessageW(page, message, 0, 0);
    return GetWindowLongPtrW(page, DWLP_MSGRESULT);
}

void ShowTabPage(Dialog& dialog, const HostedPages& hosted, int tabId) {
    const HWND shown = PageOfTab(hosted, TabCtrl_GetCurSel(dialog.Control(tabId)));
    for (const HWND page : hosted.pages) ShowWindow(page, page == shown ? SW_SHOWNA : SW_HIDE);
}

}  // namespace

PageTabs::PageTabs(int tabId, std::function<std::vector<ChildPage>(Dialog&)> pages)
    : RowOf(tabId, ControlType::None, {}), pages_(std::move(pages)) {
    locked = false;
    commit = Commit::AtEnd;
}

void PageTabs::Open(Dialog& dialog) const {
    HostedPages& hosted = dialog.Local<HostedPages>();
    const HWND tabs = dialog.Control(id);
    for (const ChildPage& child : pages_(dialog)) {
        const HWND page = CreateChildPageDialog(dialog.Window(), child.templateId, child.procedure, dialog.Context());
        if (page) hosted.pages.push_back(page);
    }
    // The display area of the tab control, in the popup's client coordinates, once the pages have named the tabs.
    RECT area = GetDlgItemClientRect(dialog.Window(), id);
    TabCtrl_AdjustRect(tabs, FALSE, &area);
    for (const HWND page : hosted.pages) {
        UseTabTexture(page);
        SetWindowPos(page, HWND_TOP, area.left, area.top, Width(area), Height(area), SWP_NOACTIVATE);
        EnableWindow(page, TRUE);
    }
    ShowTabPage(dialog, hosted, id);
    PostMessageW(dialog.Window(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(tabs), TRUE);
}

bool PageTabs::Read(Dialog& dialog, Reading reading) const {
    const HostedPages& hosted = dialog.Local<HostedPages>();
    if (reading == Reading::Editing || hosted.pages.empty()) return reading == Reading::Editing;
    for (const HWND page : hosted.pages) {
        if (!Ask(page, kPageAccept)) return false;
    }
    return true;
}

bool PageTabs::OnNotify(Dialog& dialog, const NMHDR& header) const {
    const HostedPages& hosted = dialog.Local<HostedPages>();
    const int tab = TabCtrl_GetCurSel(dialog.Control(id));
    switch (header.code) {
        case TCN_SELCHANGING: return SetMessageResult(dialog.Window(), Ask(PageOfTab(hosted, tab), kPageMayLeave));
        case TCN_SELCHANGE:
            ShowTabPage(dialog, hosted, id);
            Ask(PageOfTab(hosted, tab), kPageTabChanged);
            return true;
        default: return false;
    }
}

void PageTabs::OnActivated(Dialog& dialog) const {
    for (const HWND page : dialog.Local<HostedPages>().pages) PostMessageW(page, kPageActivated, 0, 0);
}

HWND ShownChildPage(HWND container) {
    if (!Dialog::Of(container)) return nullptr;
    for (const HWND page : WindowLocal<HostedPages>(container).pages) {
        if (IsWindowVisible(page)) return page;
    }
    return nullptr;
}

}  // namespace orbelis::ui
