#include "dproc/mfp/uni/device/device_check_window.h"

#include "dproc/mfp/uni/frame/messages.h"

namespace orbelis::ui {

void DeviceCheckWindow::ShowWait() {
    if (!wait_) wait_.emplace(printer_);
    wait_->Show(owner_);
}

void DeviceCheckWindow::HideWait() {
    if (wait_) wait_->Hide();
}

void DeviceCheckWindow::ShowMessage(const DeviceCheckMessage& message) {
    ShowMessageBoxById(owner_, message.captionId, message.textId, 0, MB_OK | message.icon);
}

}  // namespace orbelis::ui
