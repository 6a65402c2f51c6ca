/*
 * Shows a small animated dialog from a second thread while the calling thread is busy. Show starts
 * the thread and waits for its ready event; RunWindow makes the dialog, sets that event and pumps
 * messages until the quit event that Close sets. Procedure and Initialize run on the window thread
 * and read members that the calling thread filled in before. Both waits of the calling thread go
 * on answering sent messages, since creating, showing or destroying a window can send some across
 * threads.
 */
#include "dproc/mfp/uni/frame/wait_window.h"

#include <commctrl.h>

#include <span>

#include "base/guard.h"
#include "common/model/model_texts.h"
#include "common/model/resource_libraries.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "platform/own_manifest.h"
#include "platform/spooler.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/wait_window.h"

namespace orbelis::ui {
namespace {

constexpr int kAnimationId = 12345;

// Long enough for any system to make a small window; a thread that takes longer has failed.
constexpr DWORD kStartLimit = 10'000;

RECT WindowRectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// An owner from 100 to 500 and a window 200 wide give x = 100 + (400 - 200) / 2 = 200. Without an
// owner the desktop's rectangle is used.
void CentreOver(HWND window, HWND owner) {
    const RECT outer = WindowRectOf(owner ? owner : GetDesktopWindow());
    const RECT own = WindowRectOf(window);
    const int x = outer.left + (outer.right - outer.left - (own.right - own.left)) / 2;
    const int y = outer.top + (outer.bottom - outer.top - (own.bottom - own.top)) / 2;
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The place of the animation, in the window's client coordinates.
RECT AnimationArea(HWND window) {
    RECT area = WindowRectOf(GetDlgItem(window, IDC_WAIT_ANIMATION_AREA));
    // GetWindowRect gives screen coordinates, but a child is placed in its parent's client
    // coordinates. The rectangle is mapped as two points.
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&area), 2);
    return area;
}

// Waits for one of the handles, and meanwhile answers what other threads send to this one's windows, so that neither
// thread can hold the other up.
void WaitAnsweringSentMessages(std::span<const HANDLE> handles, DWORD limit) {
    const ULONGLONG deadline = GetTickCount64() + limit;
    for (;;) {
        const ULONGLONG now = GetTickCount64();
        if (limit != INFINITE && now >= deadline) return;
        // The time left is worked out anew on each turn, so that a stream of sent messages cannot
        // stretch the limit: with a limit of 10000, a wake after 4000 ms leaves 6000.
        const DWORD left = limit == INFINITE ? INFINITE : static_cast<DWORD>(deadline - now);
        const DWORD woken = MsgWaitForMultipleObjects(handles.size(), handles.data(), FALSE, left, QS_SENDMESSAGE);
        // One past the last handle means that a message was sent. A handle, a timeout or an error
        // ends the wait, and the caller is not told which.
        if (woken != WAIT_OBJECT_0 + handles.size()) return;
        MSG message;
        // The peek is what delivers the pending sent messages; it takes nothing out of the queue.
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

}  // namespace

// Texts and modules are looked up here, on the calling thread, and the window thread only reads
// the results. A message id of 0 leaves the text empty.
CWaitAnimation::CWaitAnimation(HANDLE printer, int messageId, int animationId)
    : title_(PrinterNameOf(printer)),
      message_(messageId != 0 ? GetMessageStr(messageId).substr(0, MessageStrTable::kMaxLength) : L""),
      animationId_(animationId),
      templates_(GetDialogResourceModule()),
      animations_(GetImageResourceModule()) {}

CWaitAnimation::~CWaitAnimation() {
    // Nested shows collapse into one, so that a single Hide ends the thread before the members it
    // uses are destroyed.
    if (shown_ > 0) shown_ = 1;
    Hide();
    tag_ = 0;
}

void CWaitAnimation::Show(HWND owner) {
    // Counted before anything can fail, so that the matching Hide still finds a show to end.
    if (shown_++ > 0) return;
    owner_ = owner;
    ready_ = UniqueHandle(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    // Both events are manual-reset: once set, they stay set however late the other thread looks.
    quit_ = UniqueHandle(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!ready_ || !quit_) return;
    // Suspended at first, so that the thread has the caller's priority before it runs any code.
    thread_ = UniqueHandle(CreateThread(nullptr, 0, RunWindow, this, CREATE_SUSPENDED, nullptr));
    if (!thread_) return;
    SetThreadPriority(thread_.Get(), GetThreadPriority(GetCurrentThread()));
    ResumeThread(thread_.Get());
    // The thread's own handle ends the wait too, should the thread stop before it sets the ready
    // event.
    const HANDLE started[] = {ready_.Get(), thread_.Get()};
    WaitAnsweringSentMessages(started, kStartLimit);
}

bool CWaitAnimation::Hide() {
    if (shown_ == 0) return false;
    if (--shown_ == 0) Close();
    return true;
}

void CWaitAnimation::Close() {
    if (thread_) {
        SetEvent(quit_.Get());
        const HANDLE ended[] = {thread_.Get()};
        // No time limit here: the thread uses this object and both events, so they must outlive
        // it.
        WaitAnsweringSentMessages(ended, INFINITE);
        thread_.Reset();
        if (owner_) SetForegroundWindow(owner_);
    }
    ready_.Reset();
    quit_.Reset();
    owner_ = nullptr;
}

DWORD WINAPI CWaitAnimation::RunWindow(void* pointer) {
    auto& self = *static_cast<CWaitAnimation*>(pointer);
    Guard([&] {
        const OwnManifestScope manifest;
        const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_ANIMATE_CLASS};
        InitCommonControlsEx(&classes);
        UniqueWindow window(CreateDialogParamW(self.templates_, MAKEINTRESOURCEW(IDD_WAIT_WINDOW), nullptr, Procedure,
                                               reinterpret_cast<LPARAM>(&self)));
        if (window) {
            const LONG_PTR style = GetWindowLongPtrW(window.Get(), GWL_EXSTYLE);
            // The style is changed while the window is still hidden, because the taskbar goes by
            // the style at the time of showing. A tool window gets no button there.
            SetWindowLongPtrW(window.Get(), GWL_EXSTYLE, (style & ~WS_EX_APPWINDOW) | WS_EX_TOOLWINDOW);
            ShowWindow(window.Get(), SW_SHOWNOACTIVATE);
            SetWindowPos(window.Get(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            self.window_ = window.Get();
        }
        // Set even when no window could be made, so that Show need not wait out its limit.
        SetEvent(self.ready_.Get());

        // Blocks until a message or the call to quit arrives, which polling would only make slower.
        const HANDLE quit = self.quit_.Get();
        while (self.tag_ == kTag) {
            const DWORD woken = MsgWaitForMultipleObjects(1, &quit, FALSE, INFINITE, QS_ALLINPUT);
            if (woken != WAIT_OBJECT_0 + 1) break;
            MSG message;
            // The queue is emptied on each wake, because the wait above does not report again
            // input that a peek has already seen.
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        // Cleared while the window still exists, so that Window() does not hand out a destroyed
        // one. The window has to be destroyed on this thread, which made it.
        self.window_ = nullptr;
    });
    return 1;
}

// Runs inside CreateDialogParamW, before the window is shown. If the animation control cannot be
// made, the texts are still set.
void CWaitAnimation::Initialize(HWND window) const {
    CentreOver(window, owner_);
    const RECT area = AnimationArea(window);
    const HWND animation =
        CreateWindowExW(0, ANIMATE_CLASSW, L"", WS_CHILD | ACS_TRANSPARENT, area.left, area.top, area.right - area.left,
                        area.bottom - area.top, window, reinterpret_cast<HMENU>(kAnimationId), nullptr, nullptr);
    if (animation) {
        SendMessageW(animation, ACM_OPENW, reinterpret_cast<WPARAM>(animations_),
                     reinterpret_cast<LPARAM>(MAKEINTRESOURCEW(animationId_)));
        ShowWindow(animation, SW_SHOW);
    }
    SetWindowTextW(window, title_.c_str());
    SetDlgItemTextW(window, IDC_WAIT_MESSAGE, message_.c_str());
}

INT_PTR CALLBACK CWaitAnimation::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Guard(INT_PTR{FALSE}, [&]() -> INT_PTR {
        switch (message) {
            case WM_INITDIALOG:
                SetWindowLongPtrW(window, DWLP_USER, lParam);
                reinterpret_cast<const CWaitAnimation*>(lParam)->Initialize(window);
                return FALSE;
            case WM_SHOWWINDOW:
                if (wParam)
                    SendDlgItemMessageW(window, kAnimationId, ACM_PLAY, static_cast<WPARAM>(-1), MAKELPARAM(0, -1));
                return FALSE;
            default: return FALSE;
        }
    });
}

}  // namespace orbelis::ui
