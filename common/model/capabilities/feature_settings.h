// What the "FeatureSetting" section says of a model: which functions it offers, which variant of a
// dialog it shows, and whether the driver or the device does the work. A field is named after its
// item and starts with the value that holds when the item is absent. Most numbers are the n of a
// "TYPEn" value; the other values have names here.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "common/datafile/sections.h"

namespace orbelis {

/// nCopyProtect: 0 is none, 1 to 255 a kind done by the device.
inline constexpr int kCopyProtectByDriver = 256;

/// nOverlay_DlgType
inline constexpr int kPrinterOverlay = 0;
inline constexpr int kSoftOverlay = 1;
inline constexpr int kSoftAndPrinter2Overlay = 2;

/// The n...Color fields: 0 offers no choice.
inline constexpr int kTypeColor = 1;
inline constexpr int kTypeMono = 2;

/// nSelectColorUI
inline constexpr int kSelectColorComboBox = 1;
inline constexpr int kSelectColorRadioButton = 2;

/// nSaveBlankPaper
inline constexpr int kSaveBlankPaperByDriver = 1;
inline constexpr int kSaveBlankPaperByPrinter = 2;

/// nDlg_EasySet: a favourite of the second kind chooses which groups of settings it applies.
inline constexpr int kEasySetTypeWithOptions = 2;

/// nImageCompression: 1 offers compression without reduction.
inline constexpr int kImageCompressionWithReduction = 2;

/// nWakeOnCall: 1 is the plain wake-up.
inline constexpr int kWakeFromSleep2 = 2;
inline constexpr int kWakeFromSleep2AndErp = 3;

/// The bits of wFixUserNamePasswordTargetAuth.
inline constexpr std::uint16_t kTargetAuthEngine = 0x01;
inline constexpr std::uint16_t kTargetAuthGeneralServer = 0x02;
inline constexpr std::uint16_t kTargetAuthEngineAndGeneralServer = 0x08;
inline constexpr std::uint16_t kTargetAuthEngineAndInterimServer = 0x10;

enum class MyTabMode : std::uint8_t { Off, On, Only };

struct FeatureSettings {
    // Paper, finishing and output
    bool bSeparatePagePrint = false;
    bool bSeparatePageByDriver = false;
    bool bSeparator_HostName = true;
    bool bSeparator_AccessNum = true;
    bool bOHP_Interleave = false;
    bool bOHP_Interleave_op = false;
    bool bCarbonCopy = false;
    bool bCC_CopyTray1 = false;
    bool bCC_CopyTray2 = false;
    bool bCC_CopyTray3 = false;
    bool bCC_CopyTray4 = false;
    bool bCC_CopyTray5 = false;
    bool bCC_CopyTrayLCT = false;
    bool bCC_CopyTrayManual = false;
    bool bPaperOption1 = false;
    bool bPaperOption2 = false;
    bool bPoster = false;
    bool bPerPageSetting = false;
    bool bPICover = false;
    bool bPICover_InsertPage = false;
    bool bMediaTypeDetail = false;
    bool bMediaWeight = false;
    bool bMediaColor = false;
    bool bMediaPrePunched = false;
    bool bJobOffset = false;
    bool bEngine2in1 = false;
    bool bChapter = false;
    int nChapterMaxCnt = 30;
    bool bBookletPrint = false;
    bool bBindingEdge = false;
    bool bBindingShift = false;
    bool bImageShift = false;
    bool bImageShift_SwitchSetup = false;
    bool bImgShiftMFP_FrontO = false;
    bool bImgShiftMFP_BackO = false;
    bool bImgShiftMFP_BackI = false;
    bool bStaple = false;
    bool bHolePunch = false;
    bool bCenterStaple = false;
    bool bCenterErase = false;
    bool bFolding = false;
    bool bAdhesiveBind = false;
    bool bTrim = false;
    bool bDivideOutput = false;
    bool bOutputTray = false;
    bool bOutputOrder = false;
    bool bPileMode = false;
    bool bTandem = false;
    bool bFoldPageFinish = false;
    bool bPerfectBinding = false;
    bool bTABImageShift = false;
    bool bPaperArrangement = false;
    bool bBookletCentering = false;
    bool bPPS_PaperSrc = false;
    bool bPPS_MediaType = false;
    bool bPPS_Staple = false;
    bool bPPS_FinishStapling = false;
    bool bPPS_HolePunch = false;
    bool bPPS_TabPaper = false;
    bool bPPS_TabPosition = false;
    int nPPS_TabPaperSetting = 0;
    bool bDlg_MediaType_DevStatus = true;
    bool bPPS_InsertPage = false;
    bool bPPS_PunchSetting = false;
    bool bPPS_StapleSetting = false;
    int nPPS_TabTextColor = kTypeColor;
    bool bPaperSourceTraySetting = false;
    bool bPrintPosition = false;
    bool bFirstSheetAll = false;
    bool bMediaTypeInfo = true;
    bool bCustomMediaType = false;
    bool bPaper_L_LargerThan_W = false;
    int nCustomPaperType = 0;
    bool bImageShiftPrint = false;
    bool bFCoverPrint = false;
    bool bBCoverPrint = false;
    bool bOHPPrint = false;
    int nDlg_MediaType = 0;
    int nPPS_LVEditLines = 20;
    bool bCollate = true;
    bool bUseLongLengthPaper = false;
    bool bUseLargeCustomPaper = false;

    // Image quality and colour
    bool bColorAdjust = false;
    int nColorAdjustType = 1;
    bool bColorAdjustMono = false;
    bool bColorSeparation = false;
    bool bTonerSave = false;
    bool bPoint4Character = false;
    bool bDiminBarcode = false;
    int nImageCompression = 0;
    bool bQualityOption = false;
    bool bDnst_TonerSave = false;
    bool bDnst_DraftPrint = false;
    bool bSmoothing = false;
    bool bSmoothing_op = false;
    bool bThinning = false;
    bool bThinning_op = false;
    bool bEdgeType = false;
    bool bEdgeType_op = false;
    bool bPattern = true;
    bool bColorProfileSourceOpenAPI = false;
    bool bColorAdjustIccProf = false;
    int nColorSettingDlgType = 4;
    bool bColorSetting_DLMgr = true;
    bool bColorSetting_MngProf = true;
    bool bColAdj_DLMgr = true;
    bool bColAdj_MngProf = true;
    int nColorProfileType = 3;
    int nColorProfile_FileName = 1;
    bool bPrintWithBlack = false;
    bool bAutoTrapping = false;
    bool bBlackOverPrint = false;
    bool bBlackOverPrint_op = false;
    bool bGlossyMode = false;
    bool b2ColorGradation = false;
    bool bChkBlankRatio = false;
    bool bRoundOffColorValue = false;
    bool bColAdj_Smoothing = true;
    int nSaveBlankPaper = kSaveBlankPaperByDriver;
    bool bUseDeviceLinkProfile = false;
    int nSelectColorUI = kSelectColorRadioButton;
    bool bColAdj_Simu_Order = false;
    bool bTwoColors = false;

    // Stamps, overlays and watermarks
    int nOverlay_DlgType = kSoftOverlay;
    int nSoftOverlay_DlgType = 1;
    bool bOverlay_Shared = false;
    bool bPrinterOverlay_DLMgr = true;
    bool bHeaderFooter = false;
    bool bNumberDlg_Type = false;
    bool bNumberDlg_Color = false;
    int nCopyProtect = 0;
    bool bCopyProtectDlgByDriver = false;
    bool bOverlay = false;
    int nPrinterOverlay_MgrType = 0;
    int nPrinterOverlay_FileName = 1;
    bool bDateTimePage = false;
    bool bHeaderFooterNumber_HF = false;
    bool bHeaderFooterNumber_Num = false;
    int nCopyProtect_DlgType = 0;
    int nDateTimePage_DlgType = 0;
    int nHeaderFooter_DlgType = 0;
    int nPageNumberType = 1;
    bool bHeaderPosition = false;
    bool bFooterPosition = false;
    int nWatermark_DrawType = 0;
    int nWatermarkColor = kTypeColor;
    int nPrinter2OverlayColor = kTypeColor;
    int nDateTimePageColor = kTypeColor;
    int nHeaderFooterColor = kTypeColor;
    int nCopyProtectColor = kTypeColor;
    bool bOverlayInfoDelButton = false;
    int nPageNumStartPageMax = 99999;
    int nPageNumStartPageMin = 1;
    int nPageNumStartNumMax = 99999;
    int nPageNumStartNumMin = 1;
    int nPageNumThirdMax = 100;
    int nPageNumThirdMin = 1;

    // Authentication, job handling and the device link
    int nBoxSave = 0;
    bool bEMFSpool = false;
    bool bUserAuthentication = false;
    bool bAccountTrack = false;
    bool bLumevuWebConnect = false;
    bool bLumevuDataAdmin = false;
    bool bLumevuPrnComplete = false;
    bool bHardSecurityMode = false;
    bool bUserData = false;
    bool bOutputMethodPreserve = false;
    bool bExcelJobCtrl = false;
    bool bRectOutMode = false;
    bool bPrintPreview = false;
    bool bEncryptionKey = false;
    int nFixSecurePrint = 0;
    bool bPopupUserSettingDlg = false;
    bool bSecurePrintModeChoice = false;
    bool bFixUserNamePassword = false;
    std::uint16_t wFixUserNamePasswordTargetAuth = 0;
    bool bDefaultAuthTypeSetting = false;
    bool bVerifyAuthentic = true;
    bool bUserAuthentication_M = true;
    bool bConfirmFaxNumber = false;
    bool bUseDefaultLoginUserName = false;
    std::string szUseDefaultLoginControlID = "UsrName";
    bool bUseDefaultLoginDisregardValue = false;
    bool bUserAuthentic_NoPassWord = false;
    int nUserAuthentic_NoPassWord = 0;
    std::string szUseDefaultPassWordControlID = "UsrPass";
    bool bSimpleAuthentication = false;
    bool bAuthenticationServerSetting = false;
    bool bAuthenticationVerify = false;
    bool bPublicUserAuthentication = true;
    bool bUserAuthentic_UseEngine = false;
    int nUserAuthentic_UseEngine = 0;
    bool bUserAuthentication2 = false;
    bool bAccountTrackSetting = false;
    bool bMultiDepartmentMng = false;
    bool bEmailNotify = false;
    bool bTreeDomainName = false;
    bool bExpenseCode = false;
    bool bExpenseCodePassword = false;
    bool bInterimAuthenticSetting = false;
    int nQVPJLVer = 0;
    bool bJobRetention = true;
    bool bAddDevInfoToRec = false;
    int nDlg_EasySet = 1;
    int nSnmpSetting = 1;
    bool bOAPIDriverUserPassword = false;
    bool bDAPI_PrintSupport = false;
    int nWakeOnCall = 0;
    bool bWakeOnCall_UI = false;
    bool bWakeOnCall_MIB = false;
    bool bDeviceInfoCache = false;
    bool bSingleSignOn = false;
    bool bDDPROC_MIBMerge = false;

    // My Tab
    MyTabMode nMyTab_Open = MyTabMode::Off;
    MyTabMode nMyTab_Open_User = MyTabMode::Off;
    MyTabMode nMyTab_Open_Client = MyTabMode::Off;
    MyTabMode nMyTab_Edit = MyTabMode::Off;
    MyTabMode nMyTab_Edit_User = MyTabMode::Off;
    MyTabMode nMyTab_Edit_Client = MyTabMode::Off;
    MyTabMode nMyTab_OpenDefault = MyTabMode::Off;
    MyTabMode nMyTab_Open_UserDefault = MyTabMode::Off;
    MyTabMode nMyTab_Open_ClientDefault = MyTabMode::Off;
    bool bMyTab_Management = false;
};

/// Applies the items in their order; unknown names are ignored. `japaneseUser` decides the value
/// "Enable_JALocale".
void ApplyFeatureSettings(FeatureSettings& features, std::span<const Setting> items, bool japaneseUser);

}  // namespace orbelis
