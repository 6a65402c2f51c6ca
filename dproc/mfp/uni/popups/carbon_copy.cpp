#include "dproc/mfp/uni/popups/carbon_copy.h"

#include "common/dialogs/controls.h"
#include "dproc/mfp/uni/constraints/control_availability.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/carbon_copy.h"

namespace orbelis::ui {
namespace {

// The copy order
constexpr int kByPage = 0;
constexpr int kByTray = 1;

// The job's own tray in the words of the popup's texts; a tray that the model does not list leaves the label alone.
std::wstring OriginalTray(Dialog& dialog) {
    const auto* tray = FindOptionByValue(dialog.Capabilities().pInTrayList, dialog.Settings().nDefaultSource);
    if (!tray) return DlgItemText(dialog.Window(), IDC_CC_ORIGINAL);
    return FormatOrKeep(dialog.Text("CC_OriginalCopyTray"), {tray->szText.c_str()});
}

// What the user ticks is only stored, and checked, when the popup is accepted. The popup gives no help for a control.
Check CopyTray(int checkId, std::string_view feature, Setting setting) {
    return Check(checkId, feature, setting).StopIcon(checkId + 1).Commits(Commit::AtEnd);
}

bool HasChosenTray(Dialog& dialog) {
    if (HasCopyTray(dialog.Settings().CarbonCopyTBL)) return true;
    ShowMessageStrBox(dialog.Window(), kMessageDriverCaption, kMessageCopyTrayMissing, MB_ICONWARNING);
    return false;
}

}  // namespace

bool HasCopyTray(const CarbonCopySettings& copies) {
    return copies.bCopyTray1 || copies.bCopyTray2 || copies.bCopyTray3 || copies.bCopyTray4 || copies.bCopyTray5 ||
           copies.bCopyTrayLCT || copies.bCopyTrayManual;
}

const DialogDescriptor& CarbonCopyPopup() {
    static const DialogDescriptor popup{
        .id = IDD_CARBON_COPY,
        .texts = "Dlg_CarbonCopy",
        .helpTopic = 3430,
        .defaultsHelpTopic = kNoHelp,  // the popup has its Help button and no help for a control
        .rows =
            {
                Readout(IDC_CC_ORIGINAL, OriginalTray),
                CopyTray(IDC_CC_TRAY1, "CC_CopyTray1", DOC_FIELD(CarbonCopyTBL.bCopyTray1)),
                CopyTray(IDC_CC_TRAY2, "CC_CopyTray2", DOC_FIELD(CarbonCopyTBL.bCopyTray2)),
                CopyTray(IDC_CC_TRAY3, "CC_CopyTray3", DOC_FIELD(CarbonCopyTBL.bCopyTray3)),
                CopyTray(IDC_CC_TRAY4, "CC_CopyTray4", DOC_FIELD(CarbonCopyTBL.bCopyTray4)),
                CopyTray(IDC_CC_TRAY5, "CC_CopyTray5", DOC_FIELD(CarbonCopyTBL.bCopyTray5)),
                CopyTray(IDC_CC_TRAY_LCT, "CC_CopyTrayLCT", DOC_FIELD(CarbonCopyTBL.bCopyTrayLCT)),
                CopyTray(IDC_CC_TRAY_MANUAL, "CC_CopyTrayManual", DOC_FIELD(CarbonCopyTBL.bCopyTrayManual)),
                Radios("CC_CopyOrder", DOC_FIELD(CarbonCopyTBL.nCopyOrder),
                       {{IDC_CC_ORDER_PAGE, kByPage, "CC_CopyOrder_Page"},
                        {IDC_CC_ORDER_TRAY, kByTray, "CC_CopyOrder_Tray"}})
                    .Label(IDC_CC_ORDER_GROUP)
                    .StopIcon(IDC_CC_ORDER_STOP)
                    .Commits(Commit::AtEnd),
            },
        .defaultsOnlyShown = true,  // the trays and the order reach the settings only at OK
        .isAvailable = IsTabControlAvailable,
        .onAccept = HasChosenTray,
    };
    return popup;
}

INT_PTR CALLBACK CarbonCopyDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(CarbonCopyPopup, window, message, wParam, lParam);
}

INT_PTR OpenCarbonCopyDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_CARBON_COPY, CarbonCopyDlgProc, context);
}

}  // namespace orbelis::ui
