#include "dproc/mfp/uni/tabs/version_page.h"

#include "common/model/ui_variants.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/popups/version_info.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/version_info.h"

namespace orbelis::ui {

// No pane, no preset and nothing that changes a setting, so nothing for a request to apply the sheet at once either:
// the tabs with settings answer that.
const DialogDescriptor& VersionPage() {
    static const DialogDescriptor page{
        .kind = DialogKind::DocumentPage,
        .id = IDD_VERSION,
        .texts = "Property_7",
        .caption = "Prop_Version",
        .helpTopic = 9000,
        // The model's title of the version, which a data file without one leaves at its own.
        .rows = VersionRows([](Dialog& page) { return page.Model().texts.szVersionTitle; }) +
                Rows{Caption(IDC_VERSION_DRIVER_INFO, "DriverInfo").NeverLocked()},
        .opening = {.check = false, .hint = false},
        .page = {.appliesAtInit = false},
        .extendedCombos = false,
        .onOpen = OpenVersionInfo,
        .onMessage = PaintVersionInfo,
    };
    return page;
}

}  // namespace orbelis::ui

// The page that the Other page replaces; in such a build it answers nothing.
extern "C" INT_PTR CALLBACK Prc_DocVersionProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (orbelis::IsUiVariantKey("OTHERTAB_ENABLE")) return 0;
    return RunDialogMessage(orbelis::ui::VersionPage, window, message, wParam, lParam);
}
