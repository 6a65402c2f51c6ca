#include "common/model/capabilities/feature_settings.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ranges>
#include <string_view>

#include "base/text.h"
#include "common/datafile/value_text.h"
#include "common/model/ui_variants.h"
#include "common/records/inter_sheet_list.h"

namespace orbelis {
namespace {

using F = FeatureSettings;

/// An item whose gate is closed is ignored.
using Gate = bool (*)();

bool Always() {
    return true;
}
bool HasImageShiftType2() {
    return IsUiVariantKey("_DLG_IMGSHIFT_TYPE2");
}
bool HasConfigType2() {
    return IsUiVariantKey("_PRP_CONFIG_TYPE2");
}
bool HasOtherTab() {
    return IsUiVariantKey("OTHERTAB_ENABLE");
}
bool HasOtherTabWithColor() {
    return HasOtherTab() && IsColorMfpVariant();
}

bool HasSecondPrinterOverlay() {
    if (IsUiVariantKey("_PRP_SYNCMP_TYPE1")) return IsMfpVariant();
    return IsUiVariantKey("_PRP_QUALTY_PRN_C") || IsUiVariantKey("_PRP_QUALTY_PRN_M");
}

struct FlagItem {
    std::string_view name;
    bool F::*flag;
    Gate gate = Always;
};

constexpr FlagItem kOnWhenEnable[] = {
    {"OHP_Interleave", &F::bOHP_Interleave},
    {"PerPageSetting", &F::bPerPageSetting},
    {"PICover", &F::bPICover},
    {"PaperOption1", &F::bPaperOption1},
    {"PaperOption2", &F::bPaperOption2},
    {"Poster", &F::bPoster},
    {"MediaTypeDetail", &F::bMediaTypeDetail},
    {"MediaWeight", &F::bMediaWeight},
    {"MediaColor", &F::bMediaColor},
    {"MediaPrePunched", &F::bMediaPrePunched},
    {"JobOffset", &F::bJobOffset},
    {"Engine2in1", &F::bEngine2in1},
    {"Chapter", &F::bChapter},
    {"BindingShift", &F::bBindingShift},
    {"ImageShift", &F::bImageShift},
    {"ImageShift_SwitchSetup", &F::bImageShift_SwitchSetup},
    {"Staple", &F::bStaple},
    {"HolePunch", &F::bHolePunch},
    {"CenterStaple", &F::bCenterStaple},
    {"CenterErase", &F::bCenterErase},
    {"Folding", &F::bFolding},
    {"AdhesiveBind", &F::bAdhesiveBind},
    {"Trim", &F::bTrim},
    {"DivideOutput", &F::bDivideOutput},
    {"FoldPageFinish", &F::bFoldPageFinish},
    {"OutputTray", &F::bOutputTray},
    {"OutputOrder", &F::bOutputOrder},
    {"PileMode", &F::bPileMode},
    {"Tandem", &F::bTandem},
    {"PerfectBinding", &F::bPerfectBinding},
    {"TABImageShift", &F::bTABImageShift},
    {"PaperArrangement", &F::bPaperArrangement},
    {"PPS_PaperSrc", &F::bPPS_PaperSrc},
    {"PPS_MediaType", &F::bPPS_MediaType},
    {"PPS_Staple", &F::bPPS_Staple},
    {"PPS_FinishStapling", &F::bPPS_FinishStapling},
    {"PPS_HolePunch", &F::bPPS_HolePunch},
    {"PPS_TabPaper", &F::bPPS_TabPaper},
    {"PPS_TabPosition", &F::bPPS_TabPosition},
    {"PPS_InsertPage", &F::bPPS_InsertPage},
    {"PPS_PunchSetting", &F::bPPS_PunchSetting},
    {"PPS_StapleSetting", &F::bPPS_StapleSetting},
    {"PaperSourceTraySetting", &F::bPaperSourceTraySetting},
    {"PrintPosition", &F::bPrintPosition},
    {"FirstSheetAll", &F::bFirstSheetAll},
    {"Paper_L_LargerThan_W", &F::bPaper_L_LargerThan_W},
    {"PICover_InsertPage", &F::bPICover_InsertPage},
    {"CarbonCopy", &F::bCarbonCopy},
    {"CC_CopyTray1", &F::bCC_CopyTray1},
    {"CC_CopyTray2", &F::bCC_CopyTray2},
    {"CC_CopyTray3", &F::bCC_CopyTray3},
    {"CC_CopyTray4", &F::bCC_CopyTray4},
    {"CC_CopyTray5", &F::bCC_CopyTray5},
    {"CC_CopyTrayLCT", &F::bCC_CopyTrayLCT},
    {"CC_CopyTrayManual", &F::bCC_CopyTrayManual},
    {"UseDeviceLinkProfile", &F::bUseDeviceLinkProfile},
    {"ColorSeparation", &F::bColorSeparation},
    {"TonerSave", &F::bTonerSave},
    {"Point4Character", &F::bPoint4Character},
    {"DiminBarcode", &F::bDiminBarcode},
    {"QualityOption", &F::bQualityOption},
    {"Dnst_TonerSave", &F::bDnst_TonerSave},
    {"Dnst_DraftPrint", &F::bDnst_DraftPrint},
    {"Smoothing_op", &F::bSmoothing_op},
    {"Thinning", &F::bThinning},
    {"Thinning_op", &F::bThinning_op},
    {"EdgeType", &F::bEdgeType},
    {"EdgeType_op", &F::bEdgeType_op},
    {"ColorAdjustIccProf", &F::bColorAdjustIccProf},
    {"GlossyMode", &F::bGlossyMode},
    {"AutoTrapping", &F::bAutoTrapping},
    {"BlackOverPrint", &F::bBlackOverPrint},
    {"BlackOverPrint_op", &F::bBlackOverPrint_op},
    {"ColAdj_Simu_Order", &F::bColAdj_Simu_Order},
    {"TwoColors", &F::bTwoColors},
    {"HeaderFooter", &F::bHeaderFooter},
    {"NumberDlg_Type", &F::bNumberDlg_Type},
    {"NumberDlg_Color", &F::bNumberDlg_Color},
    {"HeaderPosition", &F::bHeaderPosition},
    {"FooterPosition", &F::bFooterPosition},
    {"Overlay", &F::bOverlay},
    {"DateTimePage", &F::bDateTimePage},
    {"EMFSpool", &F::bEMFSpool},
    {"UserAuthentication", &F::bUserAuthentication},
    {"AccountTrack", &F::bAccountTrack},
    {"LumevuWebConnect", &F::bLumevuWebConnect},
    {"LumevuDataAdmin", &F::bLumevuDataAdmin},
    {"LumevuPrnComplete", &F::bLumevuPrnComplete},
    {"OutputMethodPreserve", &F::bOutputMethodPreserve},
    {"EncryptionKey", &F::bEncryptionKey},
    {"UserData", &F::bUserData},
    {"AccountTrackSetting", &F::bAccountTrackSetting},
    {"MultiDepartmentMng", &F::bMultiDepartmentMng},
    {"EmailNotify", &F::bEmailNotify},
    {"TreeDomainName", &F::bTreeDomainName},
    {"ExpenseCode", &F::bExpenseCode},
    {"ExpenseCodePassword", &F::bExpenseCodePassword},
    {"AuthenticationServerSetting", &F::bAuthenticationServerSetting},
    {"AuthenticationVerify", &F::bAuthenticationVerify},
    {"InterimAuthenticSetting", &F::bInterimAuthenticSetting},
    {"ConfirmFaxNumber", &F::bConfirmFaxNumber},
    {"AddDevInfoToRec", &F::bAddDevInfoToRec},
    {"UseDefaultLoginDisregardValue", &F::bUseDefaultLoginDisregardValue},
    {"SimpleAuthentication", &F::bSimpleAuthentication},
    {"DeviceInfoCache", &F::bDeviceInfoCache},
    {"SingleSignOn", &F::bSingleSignOn},
    {"WakeOnCall_UI", &F::bWakeOnCall_UI},
    {"WakeOnCall_MIB", &F::bWakeOnCall_MIB},
    {"DDPROC_MIBMerge", &F::bDDPROC_MIBMerge},
    {"UserAuthentication", &F::bUserAuthentication2},
    {"ImgShiftMFP_FrontO", &F::bImgShiftMFP_FrontO, HasImageShiftType2},
    {"ImgShiftMFP_BackO", &F::bImgShiftMFP_BackO, HasImageShiftType2},
    {"ImgShiftMFP_BackI", &F::bImgShiftMFP_BackI, HasImageShiftType2},
    {"Dlg_MediaType_DevStatus", &F::bDlg_MediaType_DevStatus},
    {"MediaTypeInfo", &F::bMediaTypeInfo},
    {"Pattern", &F::bPattern},
    {"2ColorGradation", &F::b2ColorGradation, HasOtherTabWithColor},
    {"ChkBlankRatio", &F::bChkBlankRatio, HasOtherTab},
    {"RoundOffColorValue", &F::bRoundOffColorValue, HasOtherTab},
    {"ColorSetting_DLMgr", &F::bColorSetting_DLMgr},
    {"ColorSetting_MngProf", &F::bColorSetting_MngProf},
    {"ColAdj_DLMgr", &F::bColAdj_DLMgr},
    {"ColAdj_MngProf", &F::bColAdj_MngProf},
    {"PrinterOverlay_DLMgr", &F::bPrinterOverlay_DLMgr},
    {"HardSecurityMode", &F::bHardSecurityMode, IsMfpVariant},
    {"ExcelJobCtrl", &F::bExcelJobCtrl, HasOtherTab},
    {"RectOutMode", &F::bRectOutMode, HasOtherTab},
    {"VerifyAuthentic", &F::bVerifyAuthentic},
    {"PrintPreview", &F::bPrintPreview, HasOtherTab},
    {"UseDefaultLoginUserName", &F::bUseDefaultLoginUserName, IsMfpVariant},
    {"Smoothing", &F::bSmoothing},
};

constexpr FlagItem kOnUnlessDisable[] = {
    {"Separator_HostName", &F::bSeparator_HostName},
    {"Separator_AccessNum", &F::bSeparator_AccessNum},
    {"BookletCentering", &F::bBookletCentering},
    {"CustomMediaType", &F::bCustomMediaType},
    {"ColAdj_Smoothing", &F::bColAdj_Smoothing},
    {"PublicUserAuthentication", &F::bPublicUserAuthentication},
    {"UserAuthentication_M", &F::bUserAuthentication_M},
    {"PopupUserSettingDlg", &F::bPopupUserSettingDlg, HasConfigType2},
    {"SecurePrintModeChoice", &F::bSecurePrintModeChoice},
    {"FixUserNamePassword", &F::bFixUserNamePassword},
    {"DefaultAuthTypeSetting", &F::bDefaultAuthTypeSetting},
    {"SeparatePagePrint", &F::bSeparatePagePrint},
};

constexpr FlagItem kOnWhenDriver[] = {
    {"BookletPrint", &F::bBookletPrint},
    {"ImageShiftPrint", &F::bImageShiftPrint},
    {"FCoverPrint", &F::bFCoverPrint},
    {"BCoverPrint", &F::bBCoverPrint},
    {"OHPPrint", &F::bOHPPrint},
    {"PrintWithBlack", &F::bPrintWithBlack},
    {"SeparatePagePrint", &F::bSeparatePageByDriver},
};

/// What a value other than the item's word does to its flag.
enum class Else { Opposite, Keep };

struct WordFlagItem {
    std::string_view name;
    bool F::*flag;
    std::string_view word;
    bool value;
    Else otherwise;
};

constexpr WordFlagItem kWordFlags[] = {
    {"BindingEdge", &F::bBindingEdge, "4Bind", true, Else::Opposite},
    {"ColorProfileSource", &F::bColorProfileSourceOpenAPI, "OpenAPI", true, Else::Opposite},
    {"HeaderFooterNumber", &F::bHeaderFooterNumber_HF, "HeaderFooter", true, Else::Opposite},
    {"HeaderFooterNumber", &F::bHeaderFooterNumber_Num, "Number", true, Else::Opposite},
    {"OverlayInfoDelButton", &F::bOverlayInfoDelButton, "TypeOpenDlg", true, Else::Opposite},
    {"Collate", &F::bCollate, "Disable", false, Else::Keep},
    {"JobRetention", &F::bJobRetention, "Disable", false, Else::Keep},
    {"UseLongLengthPaper", &F::bUseLongLengthPaper, "Enable", true, Else::Keep},
    {"UseLargeCustomPaper", &F::bUseLargeCustomPaper, "Enable", true, Else::Keep},
    {"OAPIDriverUserPassword", &F::bOAPIDriverUserPassword, "Enable", true, Else::Keep},
    {"DAPI_PrintSupport", &F::bDAPI_PrintSupport, "Enable", true, Else::Keep},
    {"DAPI_PrintSupport", &F::bDAPI_PrintSupport, "Disable", false, Else::Keep},
    {"MyTab_Management", &F::bMyTab_Management, "Enable", true, Else::Opposite},
};

struct Word {
    std::string_view text;
    int number = 0;
    Gate gate = Always;
};

enum class Types { Ignored, Counted };
constexpr std::optional<int> kKeep = std::nullopt;

/// The value is one of the words, else "TYPEn" where types count, else gives `otherwise`.
struct NumberItem {
    std::string_view name;
    int F::*number;
    Types types;
    std::optional<int> otherwise;
    std::array<Word, 3> words = {};
    Gate gate = Always;
};

constexpr Word kEnable{"Enable", 1};
constexpr Word kDisable{"Disable", 0};
constexpr Word kColor{"TypeColor", kTypeColor};
constexpr Word kMono{"TypeMono", kTypeMono};

constexpr NumberItem kNumbers[] = {
    {"Dlg_MediaType", &F::nDlg_MediaType, Types::Counted, 1},
    {"CustomPaperType", &F::nCustomPaperType, Types::Counted, 1},
    {"ColorProfile_FileName", &F::nColorProfile_FileName, Types::Counted, 1},
    {"PageNumberType", &F::nPageNumberType, Types::Counted, 1},
    {"Watermark_DrawType", &F::nWatermark_DrawType, Types::Counted, 1},
    {"PrinterOverlay_MgrType", &F::nPrinterOverlay_MgrType, Types::Counted, 1},
    {"PrinterOverlay_FileName", &F::nPrinterOverlay_FileName, Types::Counted, 1},
    {"HeaderFooter_DlgType", &F::nHeaderFooter_DlgType, Types::Counted, 1},
    {"Dlg_EasySet", &F::nDlg_EasySet, Types::Counted, 1},
    {"DateTimePage_DlgType", &F::nDateTimePage_DlgType, Types::Counted, 1},
    {"CopyProtect_DlgType", &F::nCopyProtect_DlgType, Types::Counted, 1},
    {"PPS_TabPaperSetting", &F::nPPS_TabPaperSetting, Types::Counted, 0, {kEnable}},
    {"BoxSave", &F::nBoxSave, Types::Counted, 0, {kEnable}},
    {"FixSecurePrint", &F::nFixSecurePrint, Types::Counted, 0, {kEnable}, HasConfigType2},
    {"UserAuthentic_UseEngine", &F::nUserAuthentic_UseEngine, Types::Counted, 0},
    {"UserAuthentic_NoPassWord", &F::nUserAuthentic_NoPassWord, Types::Counted, 0, {kEnable}},
    {"SnmpSetting", &F::nSnmpSetting, Types::Counted, kKeep, {kDisable}},
    {"CopyProtect", &F::nCopyProtect, Types::Counted, 0, {kEnable, {"Driver", kCopyProtectByDriver}, {"TYPE1", 0}}},
    {"ImageCompression",
     &F::nImageCompression,
     Types::Ignored,
     0,
     {kEnable, {"Reduction", kImageCompressionWithReduction}}},
    {"WakeOnCall",
     &F::nWakeOnCall,
     Types::Ignored,
     0,
     {kEnable, {"SLEEP2", kWakeFromSleep2}, {"SLEEP2&ERP", kWakeFromSleep2AndErp}}},
    {"SoftOverlay_DlgType", &F::nSoftOverlay_DlgType, Types::Ignored, 1, {Word{"TYPE2", 2}}},
    {"Overlay_DlgType",
     &F::nOverlay_DlgType,
     Types::Ignored,
     kKeep,
     {Word{"SoftOverlay", kSoftOverlay},
      {"PrinterOverlay", kPrinterOverlay},
      {"SoftAndPrinter2Overlay", kSoftAndPrinter2Overlay, HasSecondPrinterOverlay}}},
    {"SelectColorUI",
     &F::nSelectColorUI,
     Types::Ignored,
     kKeep,
     {Word{"ComboBox", kSelectColorComboBox},
      {"RadioButton", kSelectColorRadioButton},
      {"Disable", 0, IsColorMfpVariant}}},
    {"SaveBlankPaper",
     &F::nSaveBlankPaper,
     Types::Ignored,
     kKeep,
     {kDisable, {"Driver", kSaveBlankPaperByDriver}, {"Printer", kSaveBlankPaperByPrinter}}},
    {"PPS_TabTextColor", &F::nPPS_TabTextColor, Types::Ignored, kKeep, {kColor, kDisable}},
    {"WatermarkColor", &F::nWatermarkColor, Types::Ignored, kKeep, {kColor, kMono}, IsColorMfpVariant},
    {"Printer2OverlayColor", &F::nPrinter2OverlayColor, Types::Ignored, kKeep, {kColor, kDisable}, IsColorMfpVariant},
    {"DateTimePageColor", &F::nDateTimePageColor, Types::Ignored, kKeep, {kColor, kDisable}, IsColorMfpVariant},
    {"HeaderFooterColor", &F::nHeaderFooterColor, Types::Ignored, kKeep, {kColor, kDisable}, IsColorMfpVariant},
    {"CopyProtectColor", &F::nCopyProtectColor, Types::Ignored, kKeep, {kColor, kMono, kDisable}, IsColorMfpVariant},
};

struct MyTabItem {
    std::string_view name;
    MyTabMode F::*mode;
};

constexpr MyTabItem kMyTabModes[] = {
    {"MyTab_Open", &F::nMyTab_Open},
    {"MyTab_Open", &F::nMyTab_OpenDefault},
    {"MyTab_Open_User", &F::nMyTab_Open_User},
    {"MyTab_Open_User", &F::nMyTab_Open_UserDefault},
    {"MyTab_Open_Client", &F::nMyTab_Open_Client},
    {"MyTab_Open_Client", &F::nMyTab_Open_ClientDefault},
    {"MyTab_Edit", &F::nMyTab_Edit},
    {"MyTab_Edit_User", &F::nMyTab_Edit_User},
    {"MyTab_Edit_Client", &F::nMyTab_Edit_Client},
};

// Every item is held against every row; the lengths settle nearly all of that without a call.
bool Is(std::string_view value, std::string_view word) {
    return value.size() == word.size() && EqualsNoCase(value, word);
}

/// "Enable" and "Disable" decide; any other value gives `otherwise`.
bool Switch(std::string_view value, bool otherwise) {
    return Is(value, "Enable") || (otherwise && !Is(value, "Disable"));
}

void SetColorAdjustDialog(F& features, std::string_view value) {
    constexpr std::string_view kMonoSuffix = "Mono";
    const bool mono = IsColorMfpVariant() && EndsWithNoCase(value, kMonoSuffix);
    const int type = ParseTypeNumber(value.substr(0, value.size() - (mono ? kMonoSuffix.size() : 0)));
    features.bColorAdjust = type != 0 || Is(value, "Enable");
    features.nColorAdjustType = std::max(type, 1);
    features.bColorAdjustMono = type != 0 && mono;
}

void SetColorSettingDialog(F& features, std::string_view value) {
    if (const int type = ParseTypeNumber(value)) features.nColorSettingDlgType = type == 6 ? 6 : 4;
}

void SetDriverCopyProtectDialog(F& features, std::string_view value) {
    constexpr std::string_view kPrefix = "Driver";
    if (!StartsWithNoCase(value, kPrefix)) return;
    if (const int type = ParseTypeNumber(value.substr(kPrefix.size()))) {
        features.nCopyProtect_DlgType = type;
        features.bCopyProtectDlgByDriver = true;
    }
}

void LimitPageNumbers(F& features, std::string_view) {
    if (features.nDateTimePage_DlgType != 2) return;
    features.nPageNumStartPageMax = features.nPageNumStartNumMax = 9999;
}

void SetInterleaveChoice(F& features, std::string_view value) {
    features.bOHP_Interleave_op = Switch(value, features.bOHP_Interleave);
}

void SetSharedOverlay(F& features, std::string_view value) {
    features.bOverlay_Shared = Is(value, "Enable") && features.nOverlay_DlgType == kSoftAndPrinter2Overlay &&
                               features.nSoftOverlay_DlgType == 2;
}

void SetChapterCount(F& features, std::string_view value) {
    const int count = ParseDecimal(value);
    features.nChapterMaxCnt = count > 30 && count < 100 ? count : 30;
}

void SetPerPageLines(F& features, std::string_view value) {
    features.nPPS_LVEditLines = std::clamp(LeadingInt(value), kUsualPageEntries, static_cast<int>(kMaxPageEntries));
}

void SetJobLanguageVersion(F& features, std::string_view value) {
    features.nQVPJLVer = std::max(ParseDecimal(value), 0);
}

void SetEngineAuthentication(F& features, std::string_view value) {
    features.bUserAuthentic_UseEngine = Switch(value, ParseTypeNumber(value) != 0);
}

void SetNoPassword(F& features, std::string_view value) {
    bool& flag = features.bUserAuthentic_NoPassWord;
    flag = Switch(value, flag || ParseTypeNumber(value) != 0);
}

void AddTargetAuthentications(F& features, std::string_view value) {
    constexpr Word kTargets[] = {{"Engin", kTargetAuthEngine},
                                 {"GeneralSV", kTargetAuthGeneralServer},
                                 {"EngineandGSV", kTargetAuthEngineAndGeneralServer},
                                 {"EngineandISV", kTargetAuthEngineAndInterimServer}};
    while (!value.empty()) {
        const std::string_view token = value.substr(0, value.find_first_of(" ,\t\n"));
        for (const Word& target : kTargets) {
            if (Is(token, target.text)) features.wFixUserNamePasswordTargetAuth |= target.number;
        }
        value.remove_prefix(std::min(token.size() + 1, value.size()));
    }
}

bool IsControlId(std::string_view value) {
    return value.size() < qpd::kNameSize && IsPrintableText(value);
}

void SetLoginControl(F& features, std::string_view value) {
    if (!IsMfpVariant() || value.empty()) return;
    features.szUseDefaultLoginControlID = IsControlId(value) ? value : "";
}

void SetPasswordControl(F& features, std::string_view value) {
    if (IsControlId(value)) features.szUseDefaultPassWordControlID = value;
}

/// Runs after the rows that the tables above have for the same name.
struct SpecialItem {
    std::string_view name;
    void (*apply)(F& features, std::string_view value);
};

constexpr SpecialItem kSpecials[] = {
    {"Dlg_ColorAdjust", SetColorAdjustDialog},
    {"Dlg_ColorSetting", SetColorSettingDialog},
    {"CopyProtect_DlgType", SetDriverCopyProtectDialog},
    {"DateTimePage_DlgType", LimitPageNumbers},
    {"OHP_Interleave_op", SetInterleaveChoice},
    {"Overlay_Shared", SetSharedOverlay},
    {"ChapterMaxCnt", SetChapterCount},
    {"PPS_LVEditLines", SetPerPageLines},
    {"QVPJLVer", SetJobLanguageVersion},
    {"UserAuthentic_UseEngine", SetEngineAuthentication},
    {"UserAuthentic_NoPassWord", SetNoPassword},
    {"FixUserNamePasswordTargetAuth", AddTargetAuthentications},
    {"UseDefaultLoginControlID", SetLoginControl},
    {"UseDefaultPassWordControlID", SetPasswordControl},
};

std::optional<int> NumberOf(const NumberItem& item, std::string_view value) {
    for (const Word& word : item.words) {
        if (!word.text.empty() && Is(value, word.text) && word.gate()) return word.number;
    }
    const int type = item.types == Types::Counted ? ParseTypeNumber(value) : 0;
    return type != 0 ? type : item.otherwise;
}

MyTabMode MyTabModeOf(std::string_view value) {
    if (Is(value, "on")) return MyTabMode::On;
    return Is(value, "only") ? MyTabMode::Only : MyTabMode::Off;
}

void ApplyItem(F& features, std::string_view name, std::string_view value) {
    const auto rowsOf = [name](const auto& table) {
        return std::views::filter(table, [name](const auto& row) { return Is(name, row.name); });
    };
    const auto setFlags = [&](const auto& table, bool on) {
        for (const FlagItem& row : rowsOf(table)) {
            if (row.gate()) features.*row.flag = on;
        }
    };

    setFlags(kOnWhenEnable, Is(value, "Enable"));
    setFlags(kOnUnlessDisable, !Is(value, "Disable"));
    setFlags(kOnWhenDriver, Is(value, "Driver"));
    for (const WordFlagItem& row : rowsOf(kWordFlags)) {
        if (Is(value, row.word)) {
            features.*row.flag = row.value;
        } else if (row.otherwise == Else::Opposite) {
            features.*row.flag = !row.value;
        }
    }
    for (const NumberItem& row : rowsOf(kNumbers)) {
        if (row.gate()) features.*row.number = NumberOf(row, value).value_or(features.*row.number);
    }
    for (const MyTabItem& row : rowsOf(kMyTabModes)) features.*row.mode = MyTabModeOf(value);
    for (const SpecialItem& row : rowsOf(kSpecials)) row.apply(features, value);
}

}  // namespace

void ApplyFeatureSettings(FeatureSettings& features, std::span<const Setting> items, bool japaneseUser) {
    for (const auto& [name, value] : items) {
        ApplyItem(features, name, value);
        if (Is(name, "Smoothing") && Is(value, "Enable_JALocale")) features.bSmoothing = japaneseUser;
    }
    if (features.wFixUserNamePasswordTargetAuth == 0) features.bFixUserNamePassword = false;
}

}  // namespace orbelis
