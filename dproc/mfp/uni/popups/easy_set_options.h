// Which groups of settings a favourite applies besides those of the record: the check boxes that the save popup shows
// below its entry, and the popup of the editor that shows them alone. They edit a working PresetSectionSwitches of
// their dialog; the eighth group, the colour profiles, is never applied and is not offered.
#pragma once

#include <windows.h>

#include <string_view>

#include "common/settings/oem_dev_section.h"
#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

// The keys of their texts: each dialog that shows them names them in its own section.
struct EasySetOptionKeys {
    std::string_view group, paper, copies, paperTypes, forms, perPage, watermarks, sharedWatermarks, all;
};

struct EasySetOptionHelp {
    int group;
    int first;  // of the first check box; the others follow by `step`
    int step;
    int all;
};

Rows EasySetOptionRows(const EasySetOptionKeys& keys, const EasySetOptionHelp& help);

// For RecordSource::defaults: none of the groups.
void ClearEasySetOptions(Dialog&, PresetSectionSwitches& options);

const DialogDescriptor& EasySetOptionsPopup();

INT_PTR CALLBACK EasySetOptDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// OK leaves the choice in `options`, Cancel leaves them as they were.
INT_PTR OpenEasySetOptDlg(HWND parent, const PageContext* context, PresetSectionSwitches& options);

}  // namespace orbelis::ui
