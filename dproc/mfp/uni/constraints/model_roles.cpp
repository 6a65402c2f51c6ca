#include "dproc/mfp/uni/constraints/model_roles.h"

#include "common/model/capabilities/authentication.h"

namespace orbelis::ui {

ModelRoles RolesOf(const ModelCapabilities& model) {
    return {
        .hosting = model.bEMFSpool,
        .driverBooklet = model.bBookletPrint,
        .bookletCovers = model.bBookletPrint && model.bFCoverPrint && model.bBCoverPrint,
        .posters = model.bPoster,
        .driverInterleave = model.bOHPPrint,
        .driverSeparator = model.bSeparatePageByDriver,
        .driverCopyProtect = model.nCopyProtect == kCopyProtectByDriver,
        .printWithBlack = model.bPrintWithBlack,
        .printPreview = model.bPrintPreview,

        .edgeLengthBinding = model.bBindingEdge,
        .traySettings = model.bPaperSourceTraySetting,
        .largePaper = model.bUseLargeCustomPaper,
        .customMedia = model.bCustomMediaType,
        .perPageStaple = model.bPPS_Staple,

        .hostOverlays = model.nOverlay_DlgType == kSoftOverlay || model.nOverlay_DlgType == kSoftAndPrinter2Overlay,
        .overlaySwitch = model.nOverlay_DlgType == kSoftAndPrinter2Overlay,
        .twoForms = model.nSoftOverlay_DlgType == 2,
        .overlaySharing = model.bOverlay_Shared,
        .overlayDownloads = model.bPrinterOverlay_DLMgr,
        .copyProtect = model.nCopyProtect != 0,
        .copySecurity = model.nCopyProtect == 2 || model.nCopyProtect == 3,
        .dateAndPageStamps = model.bDateTimePage,
        .headerFooter = model.bHeaderFooterNumber_HF,

        .colorSelectable = model.nColorType == ColorType::Selectable,
        .twoColors = model.b2ColorSelectable,
        .imageCompression = model.nImageCompression != 0,
        .autoTrapping = model.bAutoTrapping,
        .blackOverPrint = model.bBlackOverPrint,
        .roundOffColor = model.bRoundOffColorValue,
        .profileDownloads = model.bColorSetting_DLMgr,

        .userAuthentication = model.bUserAuthentication,
        .authServers = model.bAuthenticationServerSetting,
        .verifiesUsers = model.bVerifyAuthentic,
        .fixedCredentials = model.bFixUserNamePassword,
        .choosesAuthenticator = OffersAuthUseEngine(model),
        .emailNotify = model.bEmailNotify,
        .securePrintBySetting = model.nFixSecurePrint == 1,
        .securePrintByOption = model.nFixSecurePrint == 2,
        .userSettingPopup = model.bPopupUserSettingDlg,
        .driverUserPassword = model.bOAPIDriverUserPassword,
    };
}

}  // namespace orbelis::ui
