/*
 * Builds the record that a model's settings start from, once per process, and hands the same
 * object to each caller. MakeDefault zeroes the record, writes the header, lets one function for
 * each group of options fill in the non-zero values, and ends with the checksum. The group
 * functions write separate fields, so their order among themselves is free, but all must run
 * between the zeroing and the checksum.
 */
#include <algorithm>

#include "common/records/doc_dmode.h"
#include "common/records/option_values.h"

namespace orbelis {
namespace {

// Options whose codes count from 1 (a stamp text, a pattern, a list) start at the first.
constexpr int kFirstOption = 1;

void SetPaperDefaults(DocDMode& record) {
    constexpr Size16 kA4{2100, 2970};
    // The same sheet for the inch fields: 210 mm / 25.4 is 8.27 inches, hence 827, and 297 mm
    // gives 1169.
    constexpr Size32 kA4InHundredthsOfAnInch{827, 1169};
    record.nOrientation = kOrientationPortrait;
    record.nPaperSize = kPaperA4;
    record.nOutPaperSize = kOutPaperSameAsOriginal;
    record.sizPaper = record.sizOutPaper = record.sizServerPaper = kA4;
    record.sizInUserDefPaperMM = record.sizOutUserDefPaperMM = kA4;
    record.sizInUserDefPaperIN = record.sizOutUserDefPaperIN = kA4InHundredthsOfAnInch;
    record.bScaleAuto = 1;  // which booklets and posters need
    record.nScale = 100;
    record.nCopies = 1;
    record.nDefaultSource = kTrayAuto;
    record.nMediaType = kMediaTypePlain;

    record.PTInfoAuto.nPaperType2 = kMediaTypePlain;
    record.PTInfoAuto.nPaperWeight = kMediaWeightDefault;
    record.PTInfoAuto.nPaperColor = kMediaColorDefault;
    // Copied before the tray code and key are set below, so the entries for the single trays get
    // the paper only and keep nValue 0 and an empty szKey.
    std::ranges::fill(record.PTInfoEach, record.PTInfoAuto);
    record.PTInfoAuto.nValue = kTrayAuto;
    DOC_FIELD(PTInfoAuto.szKey).SetText(record, "InTrayAuto");
}

void SetLayoutDefaults(DocDMode& record) {
    // Only the detail is chosen here; bNup, like bBinding and bImgShift, stays 0 from the zeroed
    // record.
    record.nNup = kNup2;
    record.bPageBorder = kBorderFrame;
    record.nDuplex = kDuplexOneSided;
    record.nBookletOrder = kBookletLeft;
    record.nBinding = kBindingAuto;
    record.bBindingSame = 1;
    record.bImgShiftBackAuto = 1;
}

void SetFinishingDefaults(DocDMode& record) {
    record.nPageLoopNum = record.nFoldPageNum = record.nBookletSplitUnit = 1;
    record.nCoverMode = record.nCoverTray = kFirstOption;
    record.nFrontCoverMode = record.nBackCoverMode = kCoverBlank;
    record.nFrontCoverTray = record.nBackCoverTray = record.nOHPTray = kTray1;
    record.CoverPrinter.nSeparatorMode = kSeparatorBeforeJob;
    record.CoverPrinter.nSeparatorTray = kTray1;
    record.CoverMFP.nPIFCoverTray = record.CoverMFP.nPIBCoverTray = kTrayInserter1;
    record.CoverMFP.nPIFCoverNum = record.CoverMFP.nPIBCoverNum = 1;
    record.CoverMFP.nPerPageList = kFirstOption;
}

void SetStampDefaults(DocDMode& record) {
    constexpr int kPositionTopRight = 3;
    constexpr int kPositionBottom = 8;

    // The literal must be as wide as the field's characters: SetText silently does nothing when
    // they differ.
    DOC_FIELD(WmkInfo.szFontName).SetText(record, L"Arial");
    record.WmkInfo.nStyle = kWatermarkRegular;
    record.WmkInfo.wSize = 48;
    record.WmkInfo.wFrame = kWatermarkNoFrame;
    record.WmkInfo.bBkGrnd = 1;

    record.nNumberingDensity = kFirstOption;
    record.nNumberingStartNum = record.nPageStampStartPage = record.nPageStampStartNum = 1;
    // A chain assigns from the right, so the value passes through two uint8_t fields before it
    // reaches the int16_t one; 256 would arrive as 0.
    record.nHFE_DevSetting = record.nHFE_HeaderPos = record.nHFE_FooterPos = kFirstOption;
    record.dwHFE_StartNumber = 1;
    record.nHFE_TextColor = kStampColorBlack;

    DateAndPageStamps& stamps = record.DateTimePageNo;
    stamps.nDT_PagetoPrint = stamps.nPN_PrintCover = kFirstOption;
    stamps.nDT_Color = stamps.nPN_PrintNumColor = kStampColorBlack;
    stamps.nDT_Position = kPositionTopRight;
    stamps.nPN_PrintNumPos = kPositionBottom;
    stamps.nPN_StartPage = stamps.nPN_StartNum = stamps.nPN_ChapterNum = 1;
    record.DPE_DateTime.wTimeFormat = kFirstOption;
}

void SetCopyProtectDefaults(DocDMode& record) {
    constexpr int kTextSizeNormal = 1;
    record.nCSE_CopyProtectOp = kCopySecurityCopyProtect;
    record.nFixedStamp = record.nRecordStamp = record.nBackPattern = kFirstOption;
    record.nPatternSize = kTextSizeNormal;
    record.bCompositeMethod = 1;
    record.nCPE_CP_Color = record.nCPE_SS_Color = kStampColorBlack;
    record.CP_DateTime.wTimeFormat = kFirstOption;
    record.dwStartNumber = 1;
}

void SetOverlayDefaults(DocDMode& record) {
    record.nFormListPos = record.nFormListPos2p = kNoForm;
    record.nOverlay = kOverlayOnAllPages;
    record.DevOvlInfo.DevOvlSurface.nDevOvlNo = record.DevOvlInfo.DevOvlBack.nDevOvlNo = kFirstOption;
}

void SetQualityDefaults(DocDMode& record) {
    // Braces fill by position, here nMatchBalance and then nScreenSmooth, and the compiler rejects
    // a constant that does not fit int8_t.
    record.ColorAdjustMFP.EachEtc = {kFirstOption, kFirstOption};
    record.ColorICM = {kIcmMethodHost, kIcmIntentPictures};
    record.nResoH = record.nResoV = record.nResoHV = 600;
    record.nBitsPixel = 8;
    record.nCompressMode = kCompressionDeltaRow;
    record.nChkBlankRatio = 75;
}

DocDMode MakeDefault() {
    DocDMode record{};
    SetDocDModeHeader(record);
    // SetDocDModeHeader leaves this word alone, yet HasDocDModeHeader tests it too.
    record.dwRecordSize = sizeof record;
    DOC_FIELD(szSeries).SetText(record, "T41");
    DOC_FIELD(szLanguage).SetText(record, "PS");
    record.nAuthServer = kAuthServerFirst;
    SetPaperDefaults(record);
    SetLayoutDefaults(record);
    SetFinishingDefaults(record);
    SetStampDefaults(record);
    SetCopyProtectDefaults(record);
    SetOverlayDefaults(record);
    SetQualityDefaults(record);
    // Must stay last: the sum covers the fields before it, so a later change to one of them would
    // make it stale.
    SetDocDModeChecksum(record);
    return record;
}

}  // namespace

const DocDMode& BuiltInDocDMode() {
    // Built on the first call, even if several threads arrive together; callers copy it to make
    // changes.
    static const DocDMode record = MakeDefault();
    return record;
}

}  // namespace orbelis
