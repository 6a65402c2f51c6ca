// The colour settings popup of the models whose colour controls the device library fills, reads, checks and draws.
// Its procedure hands the device library every message first, and keeps the download manager and the profile manager.
#pragma once

#include <windows.h>

#include <vector>

#include "common/sheet/page_context.h"
#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

// The template, which is also the device library's hook id, by the model's dialog type and the page's kind.
int DeviceColorSettingTemplate(int dialogType, bool ownPage);

// One for each template, for the constraint engine.
std::vector<const DialogDescriptor*> DeviceColorSettingPopups();

INT_PTR OpenDeviceColorSettingDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
