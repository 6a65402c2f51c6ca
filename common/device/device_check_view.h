// What a device check shows of itself: a wait window while the device is asked, and at most one message when it
// fails. The UI library shows them over the window that asked; a check without a view shows nothing, as in the device
// library, which has no windows of its own.
#pragma once

#include <windows.h>

#include "generated/text_ids.h"

namespace orbelis {

/// A failure's message: numbers of the model's message table, and the icon of the box.
struct DeviceCheckMessage {
    int captionId = 0;
    int textId = 0;
    UINT icon = 0;
};

inline constexpr UINT kMessageWarning = MB_ICONEXCLAMATION;
inline constexpr UINT kMessageInformation = MB_ICONINFORMATION;

/// The device refused the driver's own access text ("GeneralPasswordMismatch").
inline constexpr DeviceCheckMessage kDriverUserRefused{
    .captionId = kMessageJobCaption, .textId = kMessageDriverPasswordRefused, .icon = kMessageInformation};

class DeviceCheckView {
public:
    virtual ~DeviceCheckView() = default;
    /// Shows and hides come in pairs and may nest.
    virtual void ShowWait() = 0;
    virtual void HideWait() = 0;
    virtual void ShowMessage(const DeviceCheckMessage& message) = 0;
};

/// Shows the wait window of `view` (which may be null) until it goes out of scope.
class DeviceWaitScope {
public:
    explicit DeviceWaitScope(DeviceCheckView* view) : view_(view) {}
    DeviceWaitScope(const DeviceWaitScope&) = delete;
    DeviceWaitScope& operator=(const DeviceWaitScope&) = delete;
    ~DeviceWaitScope() { Hide(); }

    void Show() {
        if (view_ && !shown_) view_->ShowWait();
        shown_ = view_ != nullptr;
    }
    void Hide() {
        if (shown_) view_->HideWait();
        shown_ = false;
    }

private:
    DeviceCheckView* view_;
    bool shown_ = false;
};

}  // namespace orbelis
