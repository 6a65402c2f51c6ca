#include "dproc/mfp/uni/popups/icm.h"

#include "dproc/mfp/uni/frame/core_items.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "platform/os_version.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/icm.h"

namespace orbelis::ui {
namespace {

// The values of the public DEVMODE's dmICMMethod and dmICMIntent.
constexpr int kMethodNone = DMICMMETHOD_NONE;
constexpr int kMethodSystem = DMICMMETHOD_SYSTEM;
constexpr int kMethodDriver = DMICMMETHOD_DRIVER;
constexpr int kMethodDevice = DMICMMETHOD_DEVICE;
constexpr int kFirstValue = 1;
constexpr int kLastValue = 4;

// Since Windows Vista the system matches colours itself or not at all.
bool OffersOwnMatching(Dialog&) {
    return !QueryOsVersion().IsVistaOrLater();
}

// The driver core's own items, which take the value less one; a value that they have no choice for leaves them.
void PublishChoice(Dialog& popup, BYTE publicId, int value) {
    if (value >= kFirstValue && value <= kLastValue) SetOptItemSelByPubId(popup.Context(), publicId, value - 1);
}

bool TellCore(Dialog& popup) {
    PublishChoice(popup, DMPUB_ICMMETHOD, popup.Settings().ColorICM.nMethod);
    PublishChoice(popup, DMPUB_ICMINTENT, popup.Settings().ColorICM.nIntent);
    return true;
}

}  // namespace

const DialogDescriptor& IcmPopup() {
    static const DialogDescriptor popup{
        .id = IDD_ICM,
        .texts = "Dlg_ICM",
        .helpTopic = 6520,
        .rows =
            {
                // No matching shows as the system's, and stays what it is until another button is clicked.
                Radios("ICM_Method", DOC_FIELD(ColorICM.nMethod),
                       {{.id = IDC_ICM_SYSTEM,
                         .value = kMethodSystem,
                         .option = "ICM_Host",
                         .helpTopic = 6530,
                         .alsoShows = kMethodNone},
                        {.id = IDC_ICM_DRIVER,
                         .value = kMethodDriver,
                         .option = "ICM_Printer",
                         .helpTopic = 6535,
                         .enabledIf = OffersOwnMatching},
                        {.id = IDC_ICM_DEVICE,
                         .value = kMethodDevice,
                         .option = "ICM_PrinterCalib",
                         .helpTopic = 6540,
                         .enabledIf = OffersOwnMatching}})
                    .Label(IDC_ICM_METHOD_GROUP)
                    .StopIcon(IDC_ICM_METHOD_STOP)
                    .Help(6525),
                Radios("ICM_Intent", DOC_FIELD(ColorICM.nIntent),
                       {{IDC_ICM_CONTRAST, DMICM_CONTRAST, "ICM_Pictures", 6550},
                        {IDC_ICM_SATURATION, DMICM_SATURATE, "ICM_Graphics", 6555},
                        {IDC_ICM_COLORIMETRIC, DMICM_COLORIMETRIC, "ICM_Proof", 6560},
                        {IDC_ICM_ABSOLUTE, DMICM_ABS_COLORIMETRIC, "ICM_Match", 6565}})
                    .Label(IDC_ICM_INTENT_GROUP)
                    .Help(6545),
            },
        .extendedCombos = false,
        .onAccept = TellCore,
    };
    return popup;
}

INT_PTR CALLBACK IcmDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(IcmPopup, window, message, wParam, lParam);
}

INT_PTR OpenIcmDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_ICM, IcmDlgProc, context);
}

}  // namespace orbelis::ui
