#include "dproc/mfp/uni/popups/tray_media.h"

#include "dproc/mfp/uni/frame/rows.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/tray_media.h"

namespace orbelis::ui {
namespace {

constexpr int kHelpTopic = 7300;

// By the kind of media list: which labels its template has.
DialogDescriptor PopupOf(int templateId, bool weight, bool colourAndHole) {
    Rows rows = {Caption(IDC_TM_LIST_LABEL, "MediaType_Info"), Caption(IDC_TM_SIZE_LABEL, "MediaType_Size"),
                 Caption(IDC_TM_ORIENT_LABEL, "MediaType_Orientation"), Caption(IDC_TM_TYPE_LABEL, "MediaType_Paper")};
    if (weight) rows.push_back(Caption(IDC_TM_WEIGHT_LABEL, "MediaType_Weight"));
    if (colourAndHole)
        rows =
            rows + Rows{Caption(IDC_TM_COLOR_LABEL, "MediaType_Color"), Caption(IDC_TM_HOLE_LABEL, "MediaType_Hole")};
    return {.kind = DialogKind::DevicePopup,
            .id = templateId,
            .texts = "Dlg_PaperSourceTraySetting",
            .helpTopic = kHelpTopic,
            .rows = std::move(rows)};
}

}  // namespace

std::vector<const DialogDescriptor*> TrayMediaPopups() {
    static const DialogDescriptor popups[] = {PopupOf(IDD_TRAY_MEDIA, true, true),
                                              PopupOf(IDD_TRAY_MEDIA_T2, false, true),
                                              PopupOf(IDD_TRAY_MEDIA_T3, false, false)};
    return {&popups[0], &popups[1], &popups[2]};
}

}  // namespace orbelis::ui
