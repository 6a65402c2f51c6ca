// The small animated window that tells the user to wait while a query of the printer blocks the dialog that asked it.
//
// It runs on a thread of its own, so that it keeps moving while the calling thread waits. The calling thread owns the
// object and calls Show and Hide in pairs; shows nest, and only the first makes a window. Show returns once the window
// is up; Hide, at the last of the nested hides, only once the window and its thread are gone, and then gives the
// foreground back to the owner. The model must be bound to the calling thread when the object is made.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <string>

#include "base/owner.h"
#include "generated/text_ids.h"
#include "resources/bitmap_ids.h"

namespace orbelis::ui {

// What every query of the printer shows: its MessageStr and its animation in VELDRW_R.
inline constexpr int kWaitAnimation = animations::kWaitAnimation;

class CWaitAnimation {
public:
    // The caption is the printer's name.
    explicit CWaitAnimation(HANDLE printer, int messageId = kMessageGettingInformation,
                            int animationId = kWaitAnimation);
    CWaitAnimation(const CWaitAnimation&) = delete;
    CWaitAnimation& operator=(const CWaitAnimation&) = delete;
    ~CWaitAnimation();

    // Centred over `owner`, or over the desktop without one. When no thread can be made there is no window, and the
    // show is counted all the same.
    void Show(HWND owner);

    // False, and nothing changes, when it is not shown.
    bool Hide();

    // The window while it is shown, else null.
    HWND Window() const { return window_; }

private:
    static DWORD WINAPI RunWindow(void* self);
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Initialize(HWND window) const;
    void Close();

    // The window thread runs only while the object is alive.
    static constexpr uint32_t kTag = 'Q' | 'V' << 8 | 'W' << 16 | 'D' << 24;
    std::atomic<uint32_t> tag_ = kTag;

    std::wstring title_;
    std::wstring message_;
    int animationId_;
    HMODULE templates_;
    HMODULE animations_;
    HWND owner_ = nullptr;
    UniqueHandle thread_;
    UniqueHandle ready_;
    UniqueHandle quit_;
    int shown_ = 0;
    std::atomic<HWND> window_ = nullptr;
};

}  // namespace orbelis::ui
