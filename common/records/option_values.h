// The values that the option fields of DocDMode take. They are stored and exchanged with the data files, so the fields
// stay plain integers and may hold other values too. Flags are 0 or 1.
#pragma once

namespace orbelis {

// nOrientation; the codes of the public DEVMODE
inline constexpr int kOrientationPortrait = 1;
inline constexpr int kOrientationLandscape = 2;

// nPaperSize and nOutPaperSize: DEVMODE paper codes, and these of our own
inline constexpr int kPaperLetter = 1;
inline constexpr int kPaperLegal = 5;
inline constexpr int kPaperA3 = 8;
inline constexpr int kPaperA4 = 9;
inline constexpr int kPaperA5 = 11;
inline constexpr int kPaperB4 = 12;
inline constexpr int kPaperB5 = 13;
inline constexpr int kPaperUser = 256;
inline constexpr int kPaperFirstCustom = 512;
inline constexpr int kPaperFormFlag = 0x1000;  // with the 1-based position of a spooler form

// nOutPaperSize only
inline constexpr int kOutPaperAuto = 356;
inline constexpr int kOutPaperSameAsOriginal = 357;
inline constexpr int kOutPaperTwice = 358;  // twice the original size

// The byUnit... and by...Unit fields
inline constexpr int kUnitMillimetre = 0;
inline constexpr int kUnitInch = 1;

// nDefaultSource and the other tray fields
inline constexpr int kTrayManual = 4;
inline constexpr int kTrayAuto = 7;
inline constexpr int kTray1 = 257;
inline constexpr int kTray2 = 258;
inline constexpr int kTray3 = 259;
inline constexpr int kTray4 = 260;
inline constexpr int kTray5 = 261;
inline constexpr int kTrayLct = 1000;
inline constexpr int kTrayInserter1 = 1001;
inline constexpr int kTrayInserter2 = 1002;
inline constexpr int kTraySameAsBody = 32767;

// nMediaType and the paper in a tray
inline constexpr int kMediaTypePlain = 256;
inline constexpr int kMediaWeightDefault = 257;
inline constexpr int kMediaColorDefault = 257;
inline constexpr int kMediaTypeFirstCustomTwin = 1001;  // the model's twenty twins of the custom types
inline constexpr int kMediaTypeFirstCustom = 1021;      // DevOption::CustomMediaList[0]

// nPrintPosition
inline constexpr int kPositionTopEdge = 0;
inline constexpr int kPositionCenter = 1;
inline constexpr int kPositionBackEdge = 2;

// nOutputMethod
inline constexpr int kOutputPrint = 0;
inline constexpr int kOutputSecurePrint = 3;
inline constexpr int kOutputSaveInBox = 7;
inline constexpr int kOutputSaveInBoxAndPrint = 8;
inline constexpr int kOutputWait = 9;
inline constexpr int kOutputProofAndPrint = 10;
inline constexpr int kOutputTouchAndPrint = 11;

// nJobNameMode
inline constexpr int kJobNameAuto = 0;
inline constexpr int kJobNameCustom = 1;

// nUserType and nMiddleServerUserType
inline constexpr int kUserPublic = 0;
inline constexpr int kUserRegistered = 1;

// nAuthServer
inline constexpr int kAuthServerFirst = 1;
inline constexpr int kAuthServerLast = 20;
inline constexpr int kAuthServerDevice = 21;

// nNup
inline constexpr int kNup2 = 1;
inline constexpr int kNup4 = 2;
inline constexpr int kNup6 = 3;
inline constexpr int kNup9 = 4;
inline constexpr int kNup16 = 5;
inline constexpr int kNupPoster2x2 = 7;
inline constexpr int kNupPoster3x3 = 8;
inline constexpr int kNupPoster4x4 = 9;

// nPageLayout
inline constexpr int kNupOrderLeftToRight = 0;
inline constexpr int kNupOrderRightToLeft = 1;
inline constexpr int kNupOrderTopToBottom = 2;
inline constexpr int kNupOrderBottomToTop = 3;
inline constexpr int kNupOrderUpperLeftRows = 4;
inline constexpr int kNupOrderUpperLeftColumns = 5;
inline constexpr int kNupOrderUpperRightRows = 6;
inline constexpr int kNupOrderUpperRightColumns = 7;

// bPageBorder
inline constexpr int kBorderFrame = 1;
inline constexpr int kBorderLine = 2;

// nDuplex
inline constexpr int kDuplexOneSided = 1;
inline constexpr int kDuplexTwoSided = 2;
inline constexpr int kDuplexBooklet = 3;
inline constexpr int kDuplexBookletNoReduction = 4;

// nBookletOrder
inline constexpr int kBookletLeft = 1;
inline constexpr int kBookletRight = 2;
inline constexpr int kBookletTop = 3;
inline constexpr int kBookletBottom = 4;

// nBinding
inline constexpr int kBindingLongEdgeLeft = 0;
inline constexpr int kBindingLongEdgeRight = 1;
inline constexpr int kBindingLongEdgeTop = 2;
inline constexpr int kBindingLongEdgeBottom = 3;
inline constexpr int kBindingShortEdgeLeft = 4;
inline constexpr int kBindingShortEdgeRight = 5;
inline constexpr int kBindingShortEdgeTop = 6;
inline constexpr int kBindingShortEdgeBottom = 7;
inline constexpr int kBindingLongEdge = 10;
inline constexpr int kBindingShortEdge = 11;
inline constexpr int kBindingAuto = 14;
inline constexpr int kBindingLeft = 15;
inline constexpr int kBindingRight = 16;
inline constexpr int kBindingTop = 17;

// nBindingMode
inline constexpr int kBindShiftParallel = 0;
inline constexpr int kBindShiftAuto = 1;

// nImgShiftSetting, byHShift and byVShift
inline constexpr int kImageShiftByDriver = 0;
inline constexpr int kImageShiftByPrinter = 1;
inline constexpr int kImageShiftLeft = 0;
inline constexpr int kImageShiftRight = 1;
inline constexpr int kImageShiftUp = 0;
inline constexpr int kImageShiftDown = 1;

// nLayoutMode
inline constexpr int kCombinationTwoInOne = 0;
inline constexpr int kCombinationRepeat = 1;
inline constexpr int kCombinationRepeatReversedLeft = 2;
inline constexpr int kCombinationRepeatReversedRight = 3;
inline constexpr int kCombinationRepeatReversedUp = 4;
inline constexpr int kCombinationRepeatReversedDown = 5;

// nFrontCoverMode and nBackCoverMode
inline constexpr int kCoverBlank = 1;
inline constexpr int kCoverPrintOneSided = 2;
inline constexpr int kCoverPrintTwoSided = 3;
inline constexpr int kCoverBlankByDevice = 4;
inline constexpr int kCoverPrintByDevice = 5;

// nSeparatorMode
inline constexpr int kSeparatorBeforeJob = 1;
inline constexpr int kSeparatorBeforeCopy = 2;
inline constexpr int kSeparatorAfterCopy = 3;

// WatermarkRecord::nStyle and wFrame
inline constexpr int kWatermarkRegular = 1;
inline constexpr int kWatermarkItalic = 2;
inline constexpr int kWatermarkBold = 3;
inline constexpr int kWatermarkBoldItalic = 4;
inline constexpr int kWatermarkNoFrame = 1;
inline constexpr int kWatermarkCircle = 2;
inline constexpr int kWatermarkSquare = 3;

// The colour of header, footer, date, page number and copy protection
inline constexpr int kStampColorBlack = 1;
inline constexpr int kStampColorRed = 2;
inline constexpr int kStampColorGreen = 3;
inline constexpr int kStampColorBlue = 4;
inline constexpr int kStampColorYellow = 5;
inline constexpr int kStampColorMagenta = 6;
inline constexpr int kStampColorCyan = 7;

// nCSE_CopyProtectOp
inline constexpr int kCopySecurityCopyGuard = 1;
inline constexpr int kCopySecurityPasswordCopy = 2;
inline constexpr int kCopySecurityCopyProtect = 3;
inline constexpr int kCopySecurityRepeatedStamp = 4;

// nStampType: whether nFixedStamp or nRecordStamp names the text
inline constexpr int kStampFixed = 0;
inline constexpr int kStampFromMachine = 1;

// nFormListPos and nFormListPos2p
inline constexpr int kNoForm = -1;

// nOverlay
inline constexpr int kOverlayOnFirstPageOnly = 0;
inline constexpr int kOverlayOnAllPages = 2;
inline constexpr int kOverlayOnFirstPage = 3;
inline constexpr int kOverlayOnEvenPages = 4;
inline constexpr int kOverlayOnOddPages = 5;

// nFormLaying
inline constexpr int kOverlayBehind = 0;
inline constexpr int kOverlayInFront = 1;

// nOverlay_Switch_op
inline constexpr int kOverlayModeNone = 0;
inline constexpr int kOverlayModeCreate = 1;
inline constexpr int kOverlayModePrint = 2;
inline constexpr int kOverlayModeDevice = 3;
inline constexpr int kOverlayModeCreateShared = 4;

// DeviceOverlaySide::nDevOvlColor and nDevOvlPlacement
inline constexpr int kDeviceOverlayAsRegistered = 0;
inline constexpr int kDeviceOverlayFullColor = 1;
inline constexpr int kDeviceOverlayBlended = 0;
inline constexpr int kDeviceOverlayInFront = 2;

// ColorAdjustSettings::nMatchSettings and nMatchType
inline constexpr int kAdjustEachObject = 1;
inline constexpr int kObjectText = 0;
inline constexpr int kObjectPhoto = 1;
inline constexpr int kObjectFigure = 2;

// nColorMode
inline constexpr int kColorModeFull = 0;
inline constexpr int kColorModeGrayscale = 1;
inline constexpr int kColorModeTwoColors = 2;
inline constexpr int kColorModeForcedFull = 3;

// nColorMatch
inline constexpr int kColorMatchAuto = 0;
inline constexpr int kColorMatchDocument = 1;
inline constexpr int kColorMatchPhoto = 2;
inline constexpr int kColorMatchPresentation = 3;
inline constexpr int kColorMatchDtp = 4;
inline constexpr int kColorMatchWeb = 5;
inline constexpr int kColorMatchCad = 6;
inline constexpr int kColorMatchIcm = 7;
inline constexpr int kColorMatchCustom = 8;
inline constexpr int kColorMatchNone = 9;

// ColorICM; the codes of the public DEVMODE
inline constexpr int kIcmMethodNone = 1;
inline constexpr int kIcmMethodHost = 2;
inline constexpr int kIcmMethodPrinter = 3;
inline constexpr int kIcmMethodPrinterCalibration = 4;
inline constexpr int kIcmIntentGraphics = 1;
inline constexpr int kIcmIntentPictures = 2;
inline constexpr int kIcmIntentProof = 3;
inline constexpr int kIcmIntentMatch = 4;

// nColorPattern
inline constexpr int kPatternFine = 0;
inline constexpr int kPatternCoarse = 1;

// nCompressMode
inline constexpr int kCompressionDeltaRow = 3;
inline constexpr int kCompressionJpeg = 4;
inline constexpr int kCompressionReduction = 5;

// nPrintBlack
inline constexpr int kPrintBlackTextAndGraphics = 0;
inline constexpr int kPrintBlackAll = 1;
inline constexpr int kPrintBlackText = 2;

// nFavoriteKind: where the chosen favourite setting is kept
inline constexpr int kFavoriteOfModel = 0;
inline constexpr int kFavoriteOfPrinter = 1;
inline constexpr int kFavoriteOfUser = 2;
inline constexpr int kFavoriteNone = 3;

constexpr bool IsOutPaperSameAsOriginal(int outPaperSize) {
    return outPaperSize == kOutPaperAuto || outPaperSize == kOutPaperSameAsOriginal;
}

constexpr bool IsBoxOutput(int outputMethod) {
    return outputMethod == kOutputSaveInBox || outputMethod == kOutputSaveInBoxAndPrint;
}

constexpr bool IsFormCreation(int overlayMode) {
    return overlayMode == kOverlayModeCreate || overlayMode == kOverlayModeCreateShared;
}

constexpr bool IsPosterNup(int nup) {
    return nup >= kNupPoster2x2 && nup <= kNupPoster4x4;
}

constexpr bool IsBookletDuplex(int duplex) {
    return duplex == kDuplexBooklet || duplex == kDuplexBookletNoReduction;
}

}  // namespace orbelis
