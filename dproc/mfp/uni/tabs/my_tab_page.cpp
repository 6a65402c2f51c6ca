/*
 * Runs the My Tab page as a frame around a child window that holds the copies: it creates, scrolls
 * and destroys the child and passes sheet notices on to it. What must outlive the windows is in
 * MyTabSheet, which MyTabOf fills once for each sheet. A changed layout reaches the child through
 * RebuildMyTab, called after the customise dialog, on the kMyTabRebuild that the menu posts, or on
 * activation while rebuildPending is set. The child has to be created before scrolling is set up,
 * because the content height is read from scrollMaximum after its creation.
 */
#include "dproc/mfp/uni/tabs/my_tab_page.h"

#include <commctrl.h>
#include <windowsx.h>

#include "base/owner.h"
#include "common/dialogs/controls.h"
#include "common/model/resource_libraries.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/wait_cursor.h"
#include "dproc/mfp/uni/settings/my_tab_store.h"
#include "dproc/mfp/uni/tabs/document_page.h"
#include "dproc/mfp/uni/tabs/my_tab_clones.h"
#include "platform/os_version.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/my_tab.h"
#include "resources/icon_ids.h"

extern "C" INT_PTR CALLBACK Prc_DocMyTabWaitingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace orbelis::ui {

HWND CreateMyTabChild(Dialog& page, MyTabSheet& state);

namespace {

constexpr int kHelpTopic = 200;
constexpr int kScrollFromUnits = 196;  // the content needs a scroll bar from this height on
constexpr int kScrollPageUnits = 195;
constexpr int kLinePixels = 20;
// One wheel notch, 120, scrolls by 30 pixels.
constexpr int kWheelDivisor = 4;
constexpr int kProgressSteps = 100;

Dialog* ChildOf(const MyTabSheet& state) {
    return state.child ? Dialog::Of(state.child) : nullptr;
}

// MapDialogRect goes by the font of the page: with a base height of 16 pixels, 196 units become
// 196 * 16 / 8 = 392 pixels.
int UnitsToPixels(HWND page, int units) {
    RECT rect{0, 0, 0, units};
    MapDialogRect(page, &rect);
    return rect.bottom;
}

}  // namespace

void ScrollMyTabTo(MyTabSheet& state, int position) {
    // The last position is the maximum less one page: 396 and 390 give 6. The inner max keeps the
    // upper bound from falling below 0, as std::clamp needs bounds in order.
    position = std::clamp(position, 0, std::max(0, state.scrollMaximum - state.scrollPage));
    if (position == state.scrollPosition || !state.child) return;
    // The content moves against the position: going from 0 to 20 shifts it by -20, which is
    // upwards, and its controls move with it.
    ScrollWindowEx(state.child, 0, state.scrollPosition - position, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    // Stored before UpdateWindow, which paints at once, so that painting finds the new offset.
    state.scrollPosition = position;
    SetScrollPos(GetDlgItem(state.page, IDC_MY_TAB_SCROLL), SB_CTL, position, TRUE);
    UpdateWindow(state.child);
}

namespace {

// The scroll bar shows from the given height on, in steps of a page less a fifth.
void SetUpScrolling(Dialog& page, MyTabSheet& state, int contentPixels) {
    const HWND bar = page.Control(IDC_MY_TAB_SCROLL);
    state.scrollPosition = 0;
    const bool scrolls = contentPixels >= UnitsToPixels(page.Window(), kScrollFromUnits);
    // Two units of room are added below the content. At a base height of 16 pixels, content of 392
    // gives a maximum of 396.
    state.scrollMaximum = scrolls ? contentPixels + UnitsToPixels(page.Window(), 2) : 0;
    state.scrollPage = scrolls ? UnitsToPixels(page.Window(), kScrollPageUnits) : 0;
    // Four fifths of a page, but no more than there is to scroll. A page of 390 pixels gives 312;
    // with a maximum of 396 only 6 are left, and the step is 6.
    state.scrollStep = std::min(state.scrollMaximum - state.scrollPage, state.scrollPage - state.scrollPage / 5);
    const SCROLLINFO info{.cbSize = sizeof(SCROLLINFO),
                          .fMask = SIF_RANGE | SIF_PAGE | SIF_POS,
                          .nMin = 0,
                          .nMax = state.scrollMaximum,
                          .nPage = static_cast<UINT>(state.scrollPage),
                          .nPos = 0};
    SetScrollInfo(bar, SB_CTL, &info, FALSE);
    ShowWindow(bar, scrolls ? SW_SHOWNA : SW_HIDE);
}

void BuildChild(Dialog& page, MyTabSheet& state) {
    state.child = CreateMyTabChild(page, state);
    // scrollMaximum changes its meaning here: it goes in as the height of the content and
    // SetUpScrolling replaces it with the scroll range. Without a child the height counts as 0,
    // which hides the bar.
    SetUpScrolling(page, state, state.child ? state.scrollMaximum : 0);
}

void OnScroll(Dialog& page, MyTabSheet& state, WPARAM wParam) {
    const HWND bar = page.Control(IDC_MY_TAB_SCROLL);
    // The thumb position in wParam has only 16 bits; the scroll bar itself gives all 32.
    SCROLLINFO info{.cbSize = sizeof(SCROLLINFO), .fMask = SIF_TRACKPOS};
    GetScrollInfo(bar, SB_CTL, &info);
    switch (LOWORD(wParam)) {
        case SB_LINEUP: return ScrollMyTabTo(state, state.scrollPosition - kLinePixels);
        case SB_LINEDOWN: return ScrollMyTabTo(state, state.scrollPosition + kLinePixels);
        case SB_PAGEUP: return ScrollMyTabTo(state, state.scrollPosition - state.scrollStep);
        case SB_PAGEDOWN: return ScrollMyTabTo(state, state.scrollPosition + state.scrollStep);
        case SB_THUMBTRACK: return ScrollMyTabTo(state, info.nTrackPos);
        case SB_TOP: return ScrollMyTabTo(state, 0);
        // ScrollMyTabTo cuts this down to the last position.
        case SB_BOTTOM: return ScrollMyTabTo(state, state.scrollMaximum);
        default: return;
    }
}

// The sheet's notices reach the child, which stands for the page: a refusal there keeps the page in front. Help and
// Apply are the page's own.
std::optional<INT_PTR> ForwardSheetNotice(Dialog& page, MyTabSheet& state, WPARAM wParam, LPARAM lParam) {
    const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
    switch (header.code) {
        case PSN_SETACTIVE:
            // Set before the rebuild, because RebuildMyTab tells the new child of the activation
            // only while the page is active. The return after it skips the forwarding, which would
            // tell the child twice.
            state.active = true;
            // A child made anew hears of it then.
            if (!state.rebuildPending) break;
            RebuildMyTab(page);
            return std::nullopt;
        case PSN_HELP:
        case PSN_APPLY: return std::nullopt;
        default: break;
    }
    if (!state.child) return std::nullopt;
    // A result left from an earlier notice would otherwise be read as a refusal below.
    SetMessageResult(state.child, 0);
    SendMessageW(state.child, WM_NOTIFY, wParam, lParam);
    if (header.code == PSN_KILLACTIVE) {
        // On a refusal the page is not left, so active stays set.
        if (GetWindowLongPtrW(state.child, DWLP_MSGRESULT)) return SetMessageResult(page.Window(), TRUE);
        state.active = false;
    }
    return std::nullopt;
}

std::optional<INT_PTR> OnPageMessage(Dialog& page, UINT message, WPARAM wParam, LPARAM lParam) {
    MyTabSheet& state = MyTabOf(page);
    switch (message) {
        case WM_NOTIFY:
            // Notices from anything but the property sheet itself, such as controls on the page,
            // are not passed to the child.
            if (reinterpret_cast<const NMHDR*>(lParam)->hwndFrom != GetParent(page.Window())) return std::nullopt;
            return ForwardSheetNotice(page, state, wParam, lParam);
        case WM_VSCROLL:
            if (reinterpret_cast<HWND>(lParam) != page.Control(IDC_MY_TAB_SCROLL)) return std::nullopt;
            OnScroll(page, state, wParam);
            return TRUE;
        case WM_MOUSEWHEEL:
            if (GetFocus() != page.Control(IDC_MY_TAB_SCROLL)) return std::nullopt;
            ScrollMyTabTo(state, state.scrollPosition - GET_WHEEL_DELTA_WPARAM(wParam) / kWheelDivisor);
            return TRUE;
        case kMyTabRebuild:
            // An activation may have rebuilt the child since the message was posted; then nothing
            // is left to do.
            if (state.rebuildPending) RebuildMyTab(page, true);
            return TRUE;
        case WM_CONTEXTMENU: {
            // The child has answered what comes from its own controls already.
            const auto clicked = reinterpret_cast<HWND>(wParam);
            if (!state.child || (clicked != state.child && !IsChild(state.child, clicked))) return std::nullopt;
            return TRUE;
        }
        default: return std::nullopt;
    }
}

void OpenPage(Dialog& page) {
    constexpr std::pair<int, int> kCustomiseIcon[] = {{IDC_MY_TAB_CUSTOMISE, resource_icons::kCustomise}};
    SetButtonIcons(page.Window(), kCustomiseIcon);
    MyTabSheet& state = MyTabOf(page);
    // The control menu posts its rebuild to this window, and ScrollMyTabTo finds the scroll bar
    // through it.
    state.page = page.Window();
    BuildChild(page, state);
}

void ClosePage(Dialog& page) {
    MyTabSheet& state = MyTabOf(page);
    // std::exchange clears the handle before DestroyWindow runs, so messages handled during the
    // destruction find no child in the state.
    if (state.child) DestroyWindow(std::exchange(state.child, nullptr));
    state.page = nullptr;
    state.active = false;
}

bool MayCustomise(Dialog& page) {
    const MyTabSheet& state = MyTabOf(page);
    return state.mayCustomise;
}

Rows PageRows() {
    return {
        Button(IDC_MY_TAB_CUSTOMISE, "MT_Setting",
               [](Dialog& page) {
                   // Anything but OK leaves the child and its scroll position as they are.
                   if (OpenMyTabSetting(page)) RebuildMyTab(page);
               })
            .ShownIf(MayCustomise)
            .Help(201),
    };
}

// While the child is made anew, a window shows that something happens.
class WaitingWindow {
public:
    explicit WaitingWindow(Dialog& page)
        : window_(CreateDialogParamW(GetDialogResourceModule(), MAKEINTRESOURCEW(IDD_MY_TAB_WAITING), page.Window(),
                                     Prc_DocMyTabWaitingProc, reinterpret_cast<LPARAM>(page.Context()))) {
        if (window_) ShowWindow(window_.Get(), SW_SHOW);
    }

    // Shows the bar full, while the sleeps keep the window up for roughly a tenth of a second or
    // longer; without them a quick rebuild would only flash it. If the window could not be
    // created, bar is null and the loop does not run.
    void Advance() const {
        const HWND bar = GetDlgItem(window_.Get(), IDC_MY_TAB_PROGRESS);
        for (int step = 0; bar && step < kProgressSteps; ++step) {
            SendMessageW(bar, PBM_SETPOS, kProgressSteps, 0);
            Sleep(1);
        }
    }

private:
    UniqueWindow window_;
};

INT_PTR OpenWaitingWindow(HWND window, LPARAM parameter) {
    const auto* context = reinterpret_cast<const PageContext*>(parameter);
    const HWND bar = GetDlgItem(window, IDC_MY_TAB_PROGRESS);
    SendMessageW(bar, PBM_SETRANGE32, 0, kProgressSteps);
    SendMessageW(bar, PBM_SETSTEP, 10, 0);
    // Without a context the texts of the template stay.
    if (!context) return TRUE;
    const auto& texts = CurrentModel().texts.dialogs["PgBar_MyTab_Waiting"];
    SetWindowTextW(window, texts["Dlg_MyTab_Waiting"].c_str());
    SetDlgItemTextW(window, IDC_MY_TAB_WAITING_TEXT, texts["MT_WaitingMessage"].c_str());
    return TRUE;
}

}  // namespace

MyTabSheet& MyTabOf(Dialog& dialog) {
    MyTabSheet& state = SheetLocal<MyTabSheet>(dialog.Context());
    if (state.prepared) return state;
    state.prepared = true;
    // The items come before the layout, whose loading needs their capacity. A home tab whose
    // template cannot be read counts as having no controls, so its items are left out.
    state.items.emplace(dialog.Context(), [](int pageId, int controlId) {
        const auto* home = HomeTemplate(pageId);
        return home && std::ranges::count(*home, controlId, &TemplateControl::id) > 0;
    });
    state.layout = LoadMyTabLayout(dialog.Printer(), dialog.DeviceOptions(), state.items->LayoutCapacity());
    state.mode = GetCustomTabMode(dialog.Capabilities(), dialog.DeviceOptions(), dialog.Printer());
    // The administrator's override allows customising even where the mode alone does not.
    state.mayCustomise = orbelis::MayCustomise(state.mode) ||
                         IsCustomTabAdminOverride(dialog.Capabilities(), dialog.DeviceOptions(), dialog.Printer());
    return state;
}

void RebuildMyTab(Dialog& page, bool showsWaiting) {
    MyTabSheet& state = MyTabOf(page);
    state.rebuildPending = true;
    CWaitCursor wait;
    wait.Add(1);
    ScrollMyTabTo(state, 0);
    const std::optional<WaitingWindow> waiting =
        showsWaiting ? std::optional<WaitingWindow>(std::in_place, page) : std::nullopt;
    // The old child goes before the new one is made, since the state has room for one handle and
    // BuildChild overwrites it.
    if (state.child) DestroyWindow(std::exchange(state.child, nullptr));
    BuildChild(page, state);
    if (waiting) waiting->Advance();
    // Cleared only once the new child has been built; a kMyTabRebuild still in the queue then does
    // nothing.
    state.rebuildPending = false;
    if (state.active && state.child) {
        // The new child was not there for the sheet's own notice, so it gets one of the same form,
        // with the sheet as its sender.
        NMHDR notice{.hwndFrom = GetParent(page.Window()), .idFrom = 0, .code = static_cast<UINT>(PSN_SETACTIVE)};
        SendMessageW(state.child, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
    }
}

const DialogDescriptor& MyTabPage() {
    static const DialogDescriptor page{
        .kind = DialogKind::DocumentPage,
        .id = IDD_MY_TAB,
        .texts = "Property_MT1",
        .caption = "Prop_MyTab1",
        .helpTopic = kHelpTopic,
        .logo = 1,
        .rows = PageRows(),
        .panes = DocumentPanes(),
        .onOpen = OpenPage,
        .onDefaults =
            [](Dialog& page) {
                // The child sets its own defaults, as if its defaults button had been pressed.
                if (const HWND child = MyTabOf(page).child) SendMessageW(child, WM_COMMAND, IDC_DEFAULTS, 0);
            },
        .onApply =
            [](Dialog& page) {
                // ForwardSheetNotice holds PSN_APPLY back from the child, so the copies are
                // applied by this direct call.
                if (Dialog* child = ChildOf(MyTabOf(page)); child && child->Descriptor().onApply) {
                    child->Descriptor().onApply(*child);
                }
            },
        .onDestroy = ClosePage,
        .onMessage = OnPageMessage,
        .locked = LockedWithPanes({IDC_MY_TAB_CUSTOMISE, IDC_DEFAULTS}),
    };
    return page;
}

}  // namespace orbelis::ui

extern "C" INT_PTR CALLBACK Prc_DocMyTabProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return orbelis::ui::RunDialogMessage(orbelis::ui::MyTabPage, window, message, wParam, lParam);
}

extern "C" INT_PTR CALLBACK Prc_DocMyTabWaitingProc(HWND window, UINT message, WPARAM, LPARAM lParam) {
    // Handles the opening alone; the window has no other work and stays until its WaitingWindow
    // goes.
    return message == WM_INITDIALOG ? orbelis::ui::OpenWaitingWindow(window, lParam) : FALSE;
}
