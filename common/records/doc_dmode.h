// DocDMode: the driver's private print settings, stored behind the public DEVMODE.
//
// Applications save the record and the spooler copies it between machines, so every offset is part of the format.
// Reserved bytes are zero in the default and are carried unchanged. A record from outside may hold anything: texts
// need not be terminated, counts and lengths need not be in range. Lengths are in 0.1 mm unless a name says otherwise.
// The values that the option fields take are in option_values.h; the settings-file keys in doc_keys.h.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/records/doc_dmode_groups.h"
#include "common/records/field_ref.h"

namespace orbelis {

inline constexpr uint32_t kDocDModeSignature = 0x584C5053;  // "SPLX"
inline constexpr uint32_t kDocDModeVersion = 1;
inline constexpr size_t kSubstituteFontCount = 27;

#pragma pack(push, 1)
struct DocDMode {
    uint32_t dwSize;
    uint32_t dwSignature;
    uint32_t dwVersion;
    uint32_t dwRecordSize;  // dwSize again
    char szSeries[16];
    char szLanguage[12];       // page-description language
    uint32_t dwApplyRequest1;  // either word asks an open sheet to apply and close
    uint32_t dwApplyRequest2;
    int32_t bPassthruOff;
    uint8_t reserved56[8];
    uint32_t dwPrinterSlot;  // travels between processes: never use it as a handle
    uint8_t reserved68[4];

    // Paper
    uint8_t nOrientation;
    uint8_t reserved73;
    int16_t nPaperSize;
    Size16 sizPaper;
    Rect16 rcMargin;
    uint8_t byUnitInUserDefPaper;
    Size16 sizInUserDefPaperMM;
    uint8_t reserved93[3];
    Size32 sizInUserDefPaperIN;  // 1/100 or 1/1000 inch, as the model says
    int16_t nOutPaperSize;
    Size16 sizOutPaper;
    uint8_t byUnitOutUserDefPaper;
    Size16 sizOutUserDefPaperMM;
    uint8_t reserved115;
    Size32 sizOutUserDefPaperIN;
    uint8_t bScaleAuto;
    uint8_t reserved125;
    int16_t nScale;
    int16_t nDefaultSource;
    int16_t nMediaType;
    uint8_t reserved132[2];
    uint8_t nMediaWeightUnit;
    PaperTypeInfo PTInfoAuto;
    PaperTypeInfo PTInfoEach[kTrayCount];

    // The job and how it is released
    uint16_t nCopies;
    uint8_t bCollate;
    uint8_t bJobOffset;
    uint8_t nPrintPosition;
    uint8_t nOutputMethod;
    uint8_t nJobNameMode;
    uint8_t reserved637;
    wchar_t szJobName[65];
    uint8_t bHidePassword;
    uint8_t reserved769;
    wchar_t SecurePrintId[17];
    SecretText<162> SecPassword;
    wchar_t BoxFileName[31];
    wchar_t BoxNum[17];

    // Paper options, authentication and account tracking
    uint8_t bPaperOption1;
    uint8_t bPaperOption2;
    uint8_t bUserAuth;
    uint8_t nBoxHoldType;
    char szQVUserName[193];
    char szQVUserKey[73];
    uint8_t bAccountTrack;
    char szQVSectionName[9];
    char szQVSectionKey[17];
    uint8_t reserved1361;
    int16_t nAuthServer;
    wchar_t szTreeDomainName[81];
    wchar_t szExpenseCode[9];
    SecretText<146> ExpenseCodePassword;

    // Layout
    uint8_t bFullBleed;
    uint8_t reserved1693[2];
    uint8_t bNup;
    uint8_t nNup;
    uint8_t nPageLayout;  // order of the pages on an N-up sheet
    uint8_t bNupBorder_ui;
    uint8_t bPageBorder;  // kind of border, not a flag
    uint8_t nPosterMarginLine;
    uint8_t bRotate180;
    uint8_t bStopBlankPaper;
    uint8_t bChapterMode;
    wchar_t szChapterPage[512];

    // Duplex, booklet, binding margin and image shift
    uint8_t nDuplex;
    uint8_t bMusenToji;  // adhesive binding
    uint8_t nBookletOrder;
    uint8_t bBookletBorder;
    uint8_t bPrintOrder;
    uint8_t byNupPages;
    uint8_t byNupOrder;
    uint8_t bNupBorder;
    uint8_t byPosterPages;
    uint8_t bPosterBorder;
    uint8_t byBookletOrder;
    uint8_t reserved2739;
    uint16_t wBookletSheets;
    uint16_t wBookletMargin;
    uint8_t bBinding;
    uint8_t nBinding;
    uint8_t bBindingSame;
    uint8_t byBindingUnit;
    int16_t nBindingUp;
    int16_t nBindingDown;
    int16_t nBindingUp_Inch;
    int16_t nBindingDown_Inch;
    uint8_t nBindingMode;
    uint8_t bImgShift;
    uint8_t byImageShiftUnit;
    uint8_t reserved2759;
    int16_t nFrontImgShiftX;
    int16_t nFrontImgShiftY;
    int16_t nBackImgShiftX;
    int16_t nBackImgShiftY;
    int16_t nFrontImgShiftX_Inch;
    int16_t nFrontImgShiftY_Inch;
    int16_t nBackImgShiftX_Inch;
    int16_t nBackImgShiftY_Inch;
    uint8_t nImgShiftSetting;
    ImageShiftSide ImgShiftFronSide;
    ImageShiftSide ImgShiftBackSide;
    uint8_t bImgShiftBackAuto;
    int16_t nFrontImgShiftGap;
    int16_t nFrontImgShiftOutOfs;
    int16_t nBackImgShiftGap;
    int16_t nBackImgShiftOutOfs;
    uint8_t reserved2822[2];

    // Finishing
    int16_t nBookletSplitUnit;
    uint8_t reserved2826;
    uint8_t bStaple;
    uint8_t nStapleMode;
    uint8_t bPunch;
    uint8_t nPunchNum;
    uint8_t reserved2831;
    int16_t nOutBin;
    uint8_t nOutputMode;
    uint8_t bCenterStapleFold;
    uint8_t bCenterErase;
    uint8_t bFolding;
    uint8_t nFoldingMode;
    uint8_t bTrim;
    uint8_t bLayout;  // combination (two-in-one, repeat)
    uint8_t nLayoutMode;
    uint8_t bPageLoop;  // divided output
    uint8_t reserved2843;
    int16_t nPageLoopNum;
    int16_t nFoldPageNum;
    uint8_t bPileMode;
    uint8_t bTandem;
    uint8_t bPerfectBinding;
    uint8_t bTABImageShift;
    uint8_t bPaperArrangement;
    uint8_t nCoverMode;
    uint8_t nCoverTray;
    uint8_t bCoverDuplex;
    uint8_t bCoverTrim;
    uint8_t reserved2857;
    int16_t nSpinWidth_mm;
    int16_t nTABWidth_mm;

    // Covers and inserted sheets
    uint8_t bFrontCover;
    uint8_t nFrontCoverMode;
    int16_t nFrontCoverTray;
    uint8_t bBackCover;
    uint8_t nBackCoverMode;
    int16_t nBackCoverTray;
    uint8_t bOHP;
    uint8_t nOHPMode;
    int16_t nOHPTray;
    SeparatorSettings CoverPrinter;
    InsertSettings CoverMFP;
    CarbonCopySettings CarbonCopyTBL;

    // Watermark
    uint8_t bWmk;
    uint8_t reserved2903;
    uint16_t wWmkListPos;
    WatermarkRecord WmkInfo;

    // Header, footer and stamps
    uint8_t bHeadFooter;
    uint8_t bNumbering;
    uint8_t nNumberingType;
    uint8_t nNumberingDensity;
    uint8_t nNumberingColor;
    uint8_t nNumberingMode;
    uint8_t reserved3361;
    int16_t nNumberingStartNum;
    uint8_t bDateStamp;
    uint8_t nDateStampType;
    uint8_t nDateStampMode;
    uint8_t bPageStamp;
    uint8_t nPageStampMode;
    uint8_t reserved3369;
    int16_t nPageStampStartPage;
    int16_t nPageStampStartNum;
    int16_t nHFE_DevSetting;
    uint8_t bHFE_PrintHeader;
    uint8_t bHFE_PrintFooter;
    uint8_t reserved3378[2];
    int32_t dwHFE_StartNumber;
    uint8_t bHFE_Digit;
    uint8_t nHFE_PagetoPrint;
    int16_t nHFE_TextColor;
    uint8_t nHFE_HeaderPos;
    uint8_t nHFE_FooterPos;

    // Copy protection
    uint8_t bCopyProtect;
    uint8_t nCSE_CopyProtectOp;
    SecretText<146> CopyPassword;
    uint8_t bStamp;
    uint8_t nStampType;
    uint8_t nFixedStamp;
    uint8_t nRecordStamp;
    uint8_t bTimeDate;
    uint8_t nDateFormat;
    uint8_t nTimeFormat;
    uint8_t nPattern;
    uint8_t nPatternSize;
    uint8_t reserved3549;
    int16_t nAngle;
    uint8_t bSerialNo;
    uint8_t bDistributionNumber;
    uint8_t bJobNumber;
    uint8_t bCompositeMethod;
    uint8_t nCPE_CP_Placement;
    uint8_t nCPE_SS_Placement;
    uint8_t nBackPattern;
    uint8_t reserved3559;
    int16_t nCPE_CP_Color;
    int16_t nCPE_CP_Density;
    int16_t nCPE_CP_Contrast;
    int16_t nCPE_SS_Color;
    int16_t nCPE_SS_Density;
    DateAndPageStamps DateTimePageNo;
    uint8_t reserved3601[15];
    DateTimeFormat CP_DateTime;
    DateTimeFormat DPE_DateTime;
    int32_t dwStartNumber;
    int32_t bDigit;
    wchar_t szCPText[32];
    wchar_t szCPFontName[32];

    // Overlay forms
    uint8_t bOverlay;
    uint8_t reserved3769;
    int16_t nFormListPos;
    uint8_t bCreateForm;
    uint8_t reserved3773;
    wchar_t szOvlFname_PS[41];
    int32_t dwOvlSrcType;
    uint8_t nOverlay;
    uint8_t nFormLaying;
    uint8_t nOverlay_Switch_op;
    DeviceOverlaySettings DevOvlInfo;
    uint8_t reserved3875;
    int16_t nFormListPos2p;
    uint8_t bEnable2p;
    uint8_t reserved3879[14];

    // Colour and quality
    uint8_t nColorMode;
    uint8_t nColorMatch;
    ColorMatchSettings ColorAdjustPRT;
    ColorAdjustSettings ColorAdjustMFP;
    int8_t nMonoDensity;
    int8_t nMonoBrightness;
    int8_t nMonoContrast;
    uint8_t nSelectTwoColors;
    IcmSettings ColorICM;
    uint8_t byResolution;
    int16_t nResoH;
    int16_t nResoV;
    int16_t nResoHV;
    int16_t nBitsPixel;
    uint8_t nColorPattern;
    uint8_t nCompressMode;
    uint8_t bGlossyMode;
    uint8_t bTonerSave;
    uint8_t bPoint4Char;
    uint8_t bDiminBarcode;
    uint8_t bColorSeparation;
    uint8_t bSmoothing;
    uint8_t nSmoothing;
    uint8_t bDraftPrint;
    uint8_t bThinning;
    uint8_t nThinning;
    uint8_t bPrintBlack;
    uint8_t nPrintBlack;
    uint8_t bEdgeType;
    uint8_t nEdgeType;
    uint8_t bAutoTrapping;
    uint8_t bBlackOverPrint;
    uint8_t nBlackOverPrint;
    ObjectColorSettings ColorImage;
    ObjectColorSettings ColorChar;
    ObjectColorSettings ColorGraphics;
    uint8_t nColorGraphics;

    // Colour profiles
    int16_t nSimProfileMode;
    ResidentProfileRecord SimProfile;
    int16_t nDestProfileMode;
    ResidentProfileRecord DestProfile;
    uint8_t reserved4346[2];
    int32_t dwProfSrcType;
    int16_t nCommonRGBColor;
    int16_t nImageRGBColor;
    int16_t nCharRGBColor;
    int16_t nGraphicsRGBColor;
    ResidentProfileRecord CharRGBSc;
    ResidentProfileRecord ImageRGBSc;
    ResidentProfileRecord GraphRGBSc;
    int16_t nCharDestColor;
    int16_t nImageDestColor;
    int16_t nGraphDestColor;
    ResidentProfileRecord CharDestSc;
    ResidentProfileRecord ImageDestSc;
    ResidentProfileRecord GraphDestSc;
    uint8_t bImageEdgeEnhance;
    uint8_t bCharEdgeEnhance;
    uint8_t bGraphEdgeEnhance;
    uint8_t bMatchPaperColor;
    int16_t nSimCMYKGray;

    // Compression and fonts
    uint8_t nJpegCompressRatio;
    uint8_t nJpegSamplingRate;
    uint8_t nTTFont;
    uint8_t nFontDownLoad;
    char SubTTFontName[kSubstituteFontCount][32];
    uint8_t bySubPrnFontIndex[kSubstituteFontCount];
    char SubPrnFontName[kSubstituteFontCount][32];
    uint8_t reserved7163;
    uint16_t SubFontEntryNum;
    uint8_t reserved7166[2];
    int32_t SubTTFontNameNumber[kSubstituteFontCount];
    uint8_t reserved7276[4];

    // Other print options
    int32_t bPPTRmvWhiteBkg;
    uint8_t bRectOutMode;
    uint8_t b2ColorGradation;
    uint8_t bChkBlankRatio;
    uint8_t nChkBlankRatio;
    uint8_t bRoundOffColorValue;
    uint8_t nRoundOffCol_ThresholdVal;
    uint8_t bPrintPreview;

    // Who prints
    uint8_t bUserAuthSet;      // the user's name and password are filled in
    uint8_t bAccountTrackSet;  // the department's are
    uint8_t bEmailNotify;
    wchar_t szEmailAddress[129];
    uint8_t nUserType;
    uint8_t reserved7553;
    wchar_t szUserName[81];
    SecretText<162> UserPassword;
    wchar_t szDepartmentName[13];
    SecretText<162> DepartmentPassword;
    char szAccessNumber[5];
    uint8_t nSingleSignOn;
    uint8_t nMiddleServerUserType;
    uint8_t reserved8077[3];
    uint32_t dwSecurityContextId;
    uint8_t MICToken[37];

    // Bookkeeping
    uint8_t nLowDensity;
    Size16 sizServerPaper;
    uint8_t bRotateLandscape270;  // else by 90 degrees
    uint8_t reserved8127;
    uint8_t nFavoriteKind;
    uint8_t reserved8129;
    wchar_t szFavoriteName[32];
    wchar_t szProcessName[16];  // the program that last handled the record
    uint8_t reserved8226[7];
    uint8_t bPrinterConnection;
    uint8_t reserved8234[2];
    uint32_t dwOsMajorVersion;
    uint32_t dwOsMinorVersion;
    uint32_t dwOsPlatformId;
    uint32_t dwChecksum;  // of everything before it
    uint8_t reserved8252[4];
};
#pragma pack(pop)
static_assert(sizeof(DocDMode) == 8256);

using DocField = FieldRef<DocDMode>;
/// A DocField from a member path, such as DOC_FIELD(WmkInfo.wSize) or DOC_FIELD(PTInfoEach[3].nValue).
#define DOC_FIELD(member) RECORD_FIELD(::orbelis::DocDMode, member)

/// What a model's default record starts from: A4, portrait, one copy, 100 %, everything off.
const DocDMode& BuiltInDocDMode();

/// Writes size, signature and version; not the second size word.
void SetDocDModeHeader(DocDMode& record);
/// Tests all four words of the header.
bool HasDocDModeHeader(const DocDMode& record);

void SetDocDModeChecksum(DocDMode& record);
bool VerifyDocDModeChecksum(const DocDMode& record);

}  // namespace orbelis
