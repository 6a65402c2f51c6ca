// What the device checks of the pages show: the wait window over the window that asked, and the failure's message
// box, with texts of the current model.
#pragma once

#include <windows.h>

#include <optional>

#include "common/device/device_check_view.h"
#include "dproc/mfp/uni/frame/wait_window.h"

namespace orbelis::ui {

class DeviceCheckWindow final : public DeviceCheckView {
public:
    /// `owner` may be null: the desktop's middle, and messages without an owner.
    DeviceCheckWindow(HANDLE printer, HWND owner) : printer_(printer), owner_(owner) {}

    void ShowWait() override;
    void HideWait() override;
    void ShowMessage(const DeviceCheckMessage& message) override;

private:
    HANDLE printer_;
    HWND owner_;
    std::optional<CWaitAnimation> wait_;
};

}  // namespace orbelis::ui
