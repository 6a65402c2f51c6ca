#include "dproc/mfp/uni/frame/blocking_query.h"

#include "base/guard.h"
#include "base/owner.h"
#include "dproc/mfp/uni/frame/wait_window.h"

namespace orbelis::ui {
namespace {

struct Query {
    std::function<void()> ask;
    UniqueModule library;  // the one that holds this code, which must stay loaded while the thread runs
};

DWORD WINAPI RunQuery(void* pointer) {
    std::unique_ptr<Query> query(static_cast<Query*>(pointer));
    Guard([&] { query->ask(); });
    const HMODULE library = query->library.Detach();
    query.reset();
    if (library) FreeLibraryAndExitThread(library, 0);
    return 0;
}

// The library that holds this code, counted once more.
UniqueModule PinOwnLibrary() {
    UniqueModule library;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<const wchar_t*>(&RunQuery),
                       library.Put());
    return library;
}

// Keeps the calling thread's windows painted until the thread ends or the limit passes.
bool WaitForThread(HANDLE thread, DWORD limit) {
    const ULONGLONG deadline = GetTickCount64() + limit;
    for (;;) {
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) return false;
        const DWORD woken =
            MsgWaitForMultipleObjects(1, &thread, FALSE, static_cast<DWORD>(deadline - now), QS_ALLINPUT);
        if (woken == WAIT_OBJECT_0) return true;
        if (woken != WAIT_OBJECT_0 + 1) return false;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(message.wParam));
                return false;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

}  // namespace

bool RunBlockingQuery(HANDLE printer, HWND owner, std::function<void()> query, DWORD limit) {
    CWaitAnimation wait(printer);
    wait.Show(owner);
    const HWND root = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    const bool disabled = root && !EnableWindow(root, FALSE);
    const ScopeExit restore([&] {
        if (disabled) EnableWindow(root, TRUE);
        wait.Hide();
    });

    auto task = std::make_unique<Query>(Query{std::move(query), PinOwnLibrary()});
    const UniqueHandle thread(CreateThread(nullptr, 0, RunQuery, task.get(), 0, nullptr));
    if (!thread) {
        task->ask();
        return true;
    }
    task.release();
    return WaitForThread(thread.Get(), limit);
}

}  // namespace orbelis::ui
