#include "common/model/dialog_text_loader.h"

#include <span>

#include "base/text.h"
#include "common/datafile/sections.h"
#include "common/datafile/value_text.h"
#include "common/model/ui_variants.h"

namespace orbelis {
namespace {

// The variants of a dialog share a section and take the keys that they need.
// clang-format off
constexpr std::string_view kDialogSections[] = {
    "Property_0", "Dlg_SaveEasySet", "Dlg_SaveEasySet2", "Dlg_EditEasySet", "Dlg_EasySetOpt",
    "Dlg_ImportEasySet", "Dlg_ExportEasySet", "Property_MT1", "Dlg_MyTab_Setting",
    "PgBar_MyTab_Waiting", "MyTab_Right_Menu", "Dlg_MyTab_Management", "Property_1",
    "Dlg_UserPaper", "Dlg_MediaTypeAuto", "Dlg_MediaType", "Dlg_UserSetting",
    "Dlg_AuthenticationSetting", "Dlg_AuthenticationSVSetting", "Dlg_InterimAuthenticSetting",
    "Property_2", "Dlg_SetNupStyle", "Dlg_SetBookletStyle", "Dlg_SetBindShift",
    "Dlg_SetImgShiftPrn", "Dlg_SetImgShiftMFP", "Dlg_PrintPosition", "Property_12",
    "Dlg_PerfectBinding", "Dlg_TABImageShift", "Property_3", "Dlg_CarbonCopy", "Dlg_PerPageSetting",
    "Dlg_PerPageEditListName", "Dlg_PerPagePunch", "Dlg_PerPageStaple", "Dlg_TabPaperSettings",
    "Dlg_TabTextDetails", "Property_4", "Dlg_HeaderFooter", "Dlg_HeaderFooterEdit",
    "Dlg_NumberingEdit", "Dlg_CopyProtect", "Dlg_CopyProtectEdit", "Dlg_CopyProtect2Edit",
    "Dlg_CopyProtectDrvEdit", "Dlg_CreateOvlForm", "Dlg_ImportOvlForm", "Dlg_ManageOvlForm",
    "Dlg_OverlayInfo", "Dlg_OverlayDelete", "Dlg_DevOverlayInfo", "Dlg_DevOvlDevFile",
    "Dlg_Watermark", "Dlg_DateTimeFormat", "Dlg_DateTimePageEdit", "Dlg_PageNumStartNum",
    "Dlg_CPE_CP_ColorSetting", "Dlg_CPE_SS_ColorSetting", "Dlg_CSE_CP_ColorSetting",
    "Dlg_DistributionNumEdit", "Property_6", "Dlg_ColorAdjust", "Dlg_ColorAdjust_T1", "Dlg_ICM",
    "Dlg_ColorSetting", "Dlg_ManageProfile", "Dlg_FontSetting", "Property_Other", "Dlg_VersionInfo",
    "Dlg_Overlay_SharedFolder", "Dlg_Overlay_SharedFolderEdit", "Property_7", "Property_13",
    "Dlg_UserAuthenticationSetting", "Dlg_AccountTrackSetting", "Dlg_EmailAddressSetting",
    "Property_10", "Dlg_PaperSourceTraySetting", "Dlg_CustomMediaTypeSetting",
    "Dlg_AcquisitionSetting", "Property_11", "Dlg_SecurePrintSetting", "Dlg_AuthenticSetting",
    // The consumables popup is filled too: left empty, it would show no label and no state at all.
    "Dlg_WakeOnLANSetting", "Dlg_CustomPaper", "Dlg_Consumables", "ColAdj_ColMatching", "ColAdj_IccProf",
    "ColAdj_ColBalance", "ColAdj_ColOther", "Dummy",
};
// clang-format on

constexpr std::string_view kColorAdjustPages[] = {"ColAdj_ColMatching", "ColAdj_IccProf", "ColAdj_ColBalance",
                                                  "ColAdj_ColOther", "Dummy"};

constexpr std::string_view kDeviceDialogSections[] = {"Property_0", "Dlg_ColorSetting", "Dlg_PaperSourceTraySetting"};

constexpr std::string_view kOverlayInfoKeys[] = {"OvlInfo_FormName",   "OvlInfo_FileName",    "OvlInfo_Folder",
                                                 "OvlInfo_Paper",      "OvlInfo_Orientation", "OvlInfo_Color",
                                                 "OvlInfo_Resolution", "OvlInfo_FirstPage",   "OvlInfo_OtherPages"};
constexpr std::string_view kOverlayPageKeys[] = {"OvlDel_Page",   "OvlDel_FormName",  "OvlDel_FileName",
                                                 "OvlDel_Folder", "OvlDel_Paper",     "OvlDel_Orientation",
                                                 "OvlDel_Color",  "OvlDel_Resolution"};
constexpr std::string_view kNoticeKeys[] = {"Copyright1", "Copyright2", "Copyright3"};

constexpr size_t kMaxNameLength = 31;
constexpr size_t kMaxTitleLength = 47;
constexpr size_t kMaxNoticeLength = 90;
constexpr size_t kMaxSuffixLength = 127;
// A message item's key field holds this much; its number is looked for no further.
constexpr size_t kMaxMessageKeyLength = 31;

void TakeText(std::wstring& target, std::wstring_view text, size_t maxLength = DialogTexts::kMaxLength) {
    if (!text.empty()) {
        target = text.substr(0, maxLength);
    }
}

// An item that the section has gives its text even when that is empty: the model then shows none.
void TakeItemText(std::wstring& target, const DataFileReader& file, std::string_view section, std::string_view key,
                  size_t maxLength) {
    if (const auto text = FindItemText(file, section, key)) target = text->substr(0, maxLength);
}

template <size_t Count>
void TakeTexts(std::array<std::wstring, Count>& targets, const DialogTexts& dialog,
               const std::string_view (&keys)[Count]) {
    for (size_t index = 0; index < Count; ++index) {
        TakeText(targets[index], dialog[keys[index]]);
    }
}

void TakeTitles(ListColumns& columns, const DialogTexts& dialog) {
    for (ListColumnEntry& column : columns) {
        TakeText(column.szTitle, dialog[column.szKey], kMaxTitleLength);
    }
}

// A later item of a key replaces the text of an earlier one, with an empty text too; one without any text does not.
void FillDialogTextTable(const DataFileReader& file, std::string_view section, DialogTexts& table) {
    for (const SectionText& item : ReadTextChain(file, section)) {
        if (item.hasText) table.Set(item.key, item.text);
    }
}

void FillDialogTextTables(const DataFileReader& file, std::span<const std::string_view> sections,
                          DialogTextTables& dialogs) {
    for (const std::string_view section : sections) {
        FillDialogTextTable(file, section, dialogs.Add(section));
    }
}

void TakePerPageTexts(ModelContext& model) {
    ModelTexts& texts = model.texts;
    const DialogTexts& perPage = texts.dialogs["Dlg_PerPageSetting"];
    const DialogTexts& tabPaper = texts.dialogs["Dlg_TabPaperSettings"];
    TakeTitles(texts.PerPageListColumns, perPage);
    TakeTitles(texts.TabPaperViewLabels, tabPaper);
    for (OptionRecord& item : model.PerPageListItems) {
        TakeText(item.szText, perPage[item.szKeyword], kMaxOptionTextLength);
    }
    texts.aszPerPageViewTexts = {perPage["PPList_PrintTypeStart"], perPage["PPList_PrintTypeEnd"],
                                 perPage["PPView_PrintType"],      tabPaper["PPView_TabPositionNUM"],
                                 perPage["PPView_TabPosition"],    perPage["PPView_PageNumber"]};
}

void LoadOverlayTexts(const DataFileReader& file, ModelTexts& texts) {
    const DialogTextTables& dialogs = texts.dialogs;
    TakeText(texts.szCreateFormTitle, dialogs["Dlg_CreateOvlForm"]["Dlg_CreateOvlForm"], kMaxTitleLength);
    TakeText(texts.szImportFormTitle, dialogs["Dlg_ImportOvlForm"]["Dlg_ImportOvlForm"], kMaxTitleLength);
    TakeTitles(texts.OverlayFormColumns, dialogs["Dlg_ManageOvlForm"]);
    TakeTexts(texts.aszOverlayInfoLabels, dialogs["Dlg_OverlayInfo"], kOverlayInfoKeys);
    TakeTexts(texts.aszOverlayPageLabels, dialogs["Dlg_OverlayDelete"], kOverlayPageKeys);
    for (const SectionText& item : ReadTextChain(file, "Overlay")) {
        TakeText(texts.szNoneText, item.text, kMaxNameLength);
    }
}

// Read apart from the dialog's other texts, since they may be longer.
void LoadNoticeTexts(const DataFileReader& file, std::string_view section, ModelTexts& texts) {
    for (const SectionText& item : ReadTextChain(file, section)) {
        for (size_t index = 0; index < std::size(kNoticeKeys); ++index) {
            if (StartsWithNoCase(item.key, kNoticeKeys[index])) {
                texts.aszNoticeTexts[index] = item.text.substr(0, kMaxNoticeLength);
            }
        }
    }
}

void LoadVersionTexts(const DataFileReader& file, ModelTexts& texts) {
    const bool inPopup = IsUiVariantKey("OTHERTAB_ENABLE");
    const std::string_view section = inPopup ? "Dlg_VersionInfo" : "Property_7";
    TakeText(texts.szVersionTitle, texts.dialogs[section][inPopup ? "Version_Driver" : "Version"], kMaxTitleLength);
    LoadNoticeTexts(file, section, texts);
}

void LoadMediaTexts(const DataFileReader& file, ModelTexts& texts) {
    TakeTitles(texts.MediaTypeListColumns, texts.dialogs["Dlg_PaperSourceTraySetting"]);
    TakeTitles(texts.CustomMediaListColumns, texts.dialogs["Dlg_CustomMediaTypeSetting"]);
    TakeItemText(texts.szSide2Suffix, file, "connectionStr", "CustomMedia_2nd", kMaxSuffixLength);
}

void LoadUiMessageTables(const DataFileReader& file, ModelTexts& texts) {
    FillMessageTable(file, "ChgMessageStr", texts.ChgMessageStr);
    FillMessageTable(file, "CstMessageStr", texts.CstMessageStr);
    FillMessageTable(file, "ToolChipStr", texts.ToolChipStr);
    FillMessageTable(file, "ViewTipsStr", texts.ViewTipsStr);
    FillMessageTable(file, "HintStr", texts.HintStr);
}

}  // namespace

void FillMessageTable(const DataFileReader& file, std::string_view section, MessageStrTable& table) {
    for (const SectionText& item : ReadTextChain(file, section)) {
        const std::string_view key = std::string_view(item.key).substr(0, kMaxMessageKeyLength);
        if (item.hasText) table.Set(ParseFirstNumber(key), item.text);
    }
}

void LoadUiTexts(const DataFileReader& file, ModelContext& model) {
    ModelTexts& texts = model.texts;
    DialogTextTables& dialogs = texts.dialogs;
    // The colour adjustment popup gives its pages their texts; a section of a page's own name comes after it.
    for (const std::string_view page : kColorAdjustPages) {
        FillDialogTextTable(file, "Dlg_ColorAdjust", dialogs.Add(page));
    }
    FillDialogTextTables(file, kDialogSections, dialogs);
    // The popup repeats controls of the Layout page, under the page's wording.
    FillDialogTextTable(file, "Property_2", dialogs.Add("Dlg_SetNupStyle"));

    TakeText(texts.szUntitled, dialogs["Property_0"]["EasySetUntitled"], kMaxNameLength);
    TakeText(texts.szDefaultName, dialogs["Property_0"]["EasySetDefaults"], kMaxNameLength);
    TakeText(texts.szNotUsedText, dialogs["Dlg_FontSetting"]["PrinterFontNotUse"], kMaxTitleLength);
    TakeItemText(texts.szPageNumPreview, file, "DPE_PN_Preview", "DPE_PN_Preview_PageNum", kMaxTitleLength);
    TakeTitles(texts.ProfileKindColumns, dialogs["Dlg_ManageProfile"]);
    TakeTitles(texts.ProfileListColumns, dialogs["Dlg_ManageProfile"]);
    TakePerPageTexts(model);
    LoadOverlayTexts(file, texts);
    LoadVersionTexts(file, texts);
    if (!IsUiVariantKey("_PRP_CONFIG_TYPE1")) {
        LoadMediaTexts(file, texts);
    }
    LoadUiMessageTables(file, texts);
}

void LoadDeviceDialogTexts(const DataFileReader& file, ModelTexts& texts) {
    FillDialogTextTables(file, kDeviceDialogSections, texts.dialogs);
    TakeTitles(texts.MediaTypeListColumns, texts.dialogs["Dlg_PaperSourceTraySetting"]);
}

}  // namespace orbelis
