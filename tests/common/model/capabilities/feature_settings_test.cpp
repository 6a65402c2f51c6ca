/*
 * Applies lists of name and value settings to a fresh FeatureSettings and checks the fields that
 * result. Items take effect in the order given, so many cases hold two items for one name, or one
 * item that depends on an earlier one. Variant switches and the user's language decide whether
 * some items count, and those tests run the same items under both conditions. A change to a rule
 * should be checked for the first item, a repeated item and an unknown word, since the fields
 * differ in how they treat these.
 */
#include "common/model/capabilities/feature_settings.h"

#include <gmock/gmock.h>

#include <variant>

#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

using F = FeatureSettings;

// Starts from default values at every call, so a field that no item touches shows its default and
// cases cannot affect one another.
F Apply(const std::vector<Setting>& items, bool japaneseUser = false) {
    F features;
    ApplyFeatureSettings(features, items, japaneseUser);
    return features;
}

// Names and words match without regard to case. For a plain switch the last item decides, so
// Staple with "Enable" and then "Enabled" ends at 0. Others keep what they have: SnmpSetting stays
// 4 after an empty value, and DAPI_PrintSupport stays 1 after an unknown word. Collate and
// JobRetention stay off once "Disable" has been seen, even if "Enable" follows.
TEST(FeatureSettings, EachKindOfRule) {
    // Shared by two cases that differ in order alone. Overlay_Shared takes effect after these two
    // items and is lost when it comes before them.
    const Setting secondOverlay{"Overlay_DlgType", "SoftAndPrinter2Overlay"};
    const Setting softOverlay2{"SoftOverlay_DlgType", "TYPE2"};
    // Numbers out of range are handled in two ways. ChapterMaxCnt accepts 99 but returns to 30 for
    // "100" or an empty value, while PPS_LVEditLines moves to the nearest limit, so "5" gives 20.
    // A word can also carry two facts: "TYPE3Mono" sets the color adjust type to 3 and the mono
    // flag to 1, and a later "Enable" clears the flag. OHP_Interleave_op needs OHP_Interleave
    // before it.
    const struct {
        // Applied from first to last; the order is part of the case.
        std::vector<Setting> items;
        // Points to the one field that the case looks at. Three member types are needed because
        // the settings mix switches, numbers and a 16-bit mask.
        std::variant<bool F::*, int F::*, std::uint16_t F::*> field;
        // A switch is compared as 0 or 1 so that one column serves the three field types.
        int expected;
    } cases[] = {
        {{{"staple", "enable"}}, &F::bStaple, 1},
        {{{"Staple", "Enable"}, {"Staple", "Enabled"}}, &F::bStaple, 0},
        {{{"Pattern", ""}}, &F::bPattern, 0},
        {{{"UserAuthentication", "Enable"}}, &F::bUserAuthentication2, 1},
        {{{"BookletCentering", ""}}, &F::bBookletCentering, 1},
        {{{"BookletPrint", "Enable"}}, &F::bBookletPrint, 0},
        {{{"SeparatePagePrint", "Driver"}}, &F::bSeparatePageByDriver, 1},
        {{{"SeparatePagePrint", "other"}}, &F::bSeparatePagePrint, 1},
        {{{"SeparatePagePrint", "other"}}, &F::bSeparatePageByDriver, 0},
        {{{"SeparatePagePrint", "Disable"}}, &F::bSeparatePagePrint, 0},
        {{{"Collate", "Enable"}}, &F::bCollate, 1},
        {{{"Collate", "Disable"}, {"Collate", "Enable"}}, &F::bCollate, 0},
        {{{"PPS_TabPaperSetting", "TYPE3"}}, &F::nPPS_TabPaperSetting, 3},
        {{{"PPS_TabPaperSetting", "Enable"}}, &F::nPPS_TabPaperSetting, 1},
        {{{"PPS_TabPaperSetting", "TYPE3"}, {"PPS_TabPaperSetting", "other"}}, &F::nPPS_TabPaperSetting, 0},
        {{{"SaveBlankPaper", "Printer"}}, &F::nSaveBlankPaper, 2},
        {{{"SaveBlankPaper", "Disable"}, {"SaveBlankPaper", "other"}}, &F::nSaveBlankPaper, 0},
        {{{"HeaderFooterNumber", "number"}}, &F::bHeaderFooterNumber_Num, 1},
        {{{"HeaderFooterNumber", "HeaderFooter"}, {"HeaderFooterNumber", "Number"}}, &F::bHeaderFooterNumber_HF, 0},
        {{{"HeaderFooterNumber", "Number"}, {"HeaderFooterNumber", "other"}}, &F::bHeaderFooterNumber_Num, 0},
        {{{"BindingEdge", "4Bind"}, {"BindingEdge", "Enable"}}, &F::bBindingEdge, 0},
        {{{"JobRetention", "Disable"}, {"JobRetention", "Enable"}}, &F::bJobRetention, 0},
        {{{"DAPI_PrintSupport", "Enable"}, {"DAPI_PrintSupport", "other"}}, &F::bDAPI_PrintSupport, 1},
        {{{"PageNumberType", "TYPE3"}, {"PageNumberType", "TYPE07"}}, &F::nPageNumberType, 1},
        {{{"SnmpSetting", "TYPE4"}, {"SnmpSetting", ""}}, &F::nSnmpSetting, 4},
        {{{"CopyProtect", "driver"}}, &F::nCopyProtect, 256},
        {{{"CopyProtect", "TYPE3"}}, &F::nCopyProtect, 3},
        {{{"CopyProtect", "TYPE1"}}, &F::nCopyProtect, 0},
        {{{"CopyProtect_DlgType", "DriverTYPE2"}}, &F::nCopyProtect_DlgType, 2},
        {{{"CopyProtect_DlgType", "DriverTYPE2"}, {"CopyProtect_DlgType", "TYPE3"}}, &F::bCopyProtectDlgByDriver, 1},
        {{{"CopyProtect_DlgType", "TYPE2"}}, &F::bCopyProtectDlgByDriver, 0},
        {{{"CopyProtect_DlgType", "TYPE2"}, {"CopyProtect_DlgType", "DriverTYPE0"}}, &F::nCopyProtect_DlgType, 1},
        {{{"DateTimePage_DlgType", "TYPE2"}}, &F::nPageNumThirdMax, 100},
        {{{"DateTimePage_DlgType", "TYPE1"}}, &F::nPageNumStartPageMax, 99999},
        {{{"DateTimePage_DlgType", "TYPE2"}, {"DateTimePage_DlgType", "TYPE1"}}, &F::nPageNumStartNumMax, 9999},
        {{{"SoftOverlay_DlgType", "TYPE3"}}, &F::nSoftOverlay_DlgType, 1},
        {{secondOverlay, softOverlay2, {"Overlay_Shared", "Enable"}}, &F::bOverlay_Shared, 1},
        {{{"Overlay_Shared", "Enable"}, secondOverlay, softOverlay2}, &F::bOverlay_Shared, 0},
        {{{"OHP_Interleave", "Enable"}, {"OHP_Interleave_op", "other"}}, &F::bOHP_Interleave_op, 1},
        {{{"OHP_Interleave_op", "other"}, {"OHP_Interleave", "Enable"}}, &F::bOHP_Interleave_op, 0},
        {{{"Dlg_ColorAdjust", "TYPE3Mono"}}, &F::nColorAdjustType, 3},
        {{{"Dlg_ColorAdjust", "TYPE3Mono"}}, &F::bColorAdjustMono, 1},
        {{{"Dlg_ColorAdjust", "TYPE2"}, {"Dlg_ColorAdjust", "Mono"}}, &F::bColorAdjust, 0},
        {{{"Dlg_ColorAdjust", "TYPE2"}, {"Dlg_ColorAdjust", "Disable"}}, &F::nColorAdjustType, 1},
        {{{"Dlg_ColorAdjust", "TYPE3Mono"}, {"Dlg_ColorAdjust", "Enable"}}, &F::bColorAdjustMono, 0},
        {{{"Dlg_ColorAdjust", "Enable"}}, &F::bColorAdjust, 1},
        {{{"Dlg_ColorSetting", "TYPE6"}, {"Dlg_ColorSetting", "Enable"}}, &F::nColorSettingDlgType, 6},
        {{{"Dlg_ColorSetting", "TYPE5"}}, &F::nColorSettingDlgType, 4},
        {{{"ChapterMaxCnt", " 45"}}, &F::nChapterMaxCnt, 45},
        {{{"ChapterMaxCnt", "100"}}, &F::nChapterMaxCnt, 30},
        {{{"ChapterMaxCnt", "50"}, {"ChapterMaxCnt", ""}}, &F::nChapterMaxCnt, 30},
        {{{"ChapterMaxCnt", "99"}}, &F::nChapterMaxCnt, 99},
        // The stated count held to 20 to 256, the most that the job can take.
        {{{"PPS_LVEditLines", "1000"}}, &F::nPPS_LVEditLines, 256},
        {{{"PPS_LVEditLines", "257"}}, &F::nPPS_LVEditLines, 256},
        {{{"PPS_LVEditLines", "256"}}, &F::nPPS_LVEditLines, 256},
        {{{"PPS_LVEditLines", "5"}}, &F::nPPS_LVEditLines, 20},
        {{{"PPS_LVEditLines", "lines"}}, &F::nPPS_LVEditLines, 20},
        {{{"PPS_LVEditLines", "21"}}, &F::nPPS_LVEditLines, 21},
        {{{"QVPJLVer", "-3"}}, &F::nQVPJLVer, 0},
        {{{"WakeOnCall", "sleep2&erp"}}, &F::nWakeOnCall, 3},
        {{{"UserAuthentic_UseEngine", "Enable"}}, &F::nUserAuthentic_UseEngine, 0},
        {{{"UserAuthentic_UseEngine", "TYPE2"}}, &F::bUserAuthentic_UseEngine, 1},
        {{{"UserAuthentic_NoPassWord", "Enable"}, {"UserAuthentic_NoPassWord", "?"}}, &F::bUserAuthentic_NoPassWord, 1},
        {{{"FixUserNamePassword", "Enable"}}, &F::bFixUserNamePassword, 0},
        {{{"FixUserNamePassword", "Enable"}, {"FixUserNamePasswordTargetAuth", "Engin"}}, &F::bFixUserNamePassword, 1},
        {{{"FixUserNamePasswordTargetAuth", "Engine, generalsv"}, {"FixUserNamePasswordTargetAuth", "\tEngineandISV,"}},
         &F::wFixUserNamePasswordTargetAuth,
         0x12},
    };
    for (const auto& test : cases) {
        const F features = Apply(test.items);
        // Brings the three field types to int, which loses nothing for a bool or a 16-bit mask
        // such as 0x12.
        EXPECT_EQ(std::visit([&](auto field) -> int { return features.*field; }, test.field), test.expected)
            << test.items.back().name << " = " << test.items.back().value;
    }
}

// The same four items are applied twice, first with the variant as it stands and then with two
// switches changed. An item or a word whose gate is closed must act as if it were not understood,
// not as an error.
TEST(FeatureSettings, AClosedGateIgnoresItsItemOrWord) {
    const std::vector<Setting> items = {{"ImgShiftMFP_BackO", "Enable"},
                                        {"WatermarkColor", "TypeMono"},
                                        {"SelectColorUI", "Disable"},
                                        {"Dlg_ColorAdjust", "TYPE3Mono"}};
    // Computed before the switches below exist, since these hold for the rest of the scope.
    const F shipped = Apply(items);
    EXPECT_FALSE(shipped.bImgShiftMFP_BackO);
    // "TypeMono" gives 2 here and 1 under the changed switches, so the meaning of a word may
    // depend on the variant.
    EXPECT_EQ(shipped.nWatermarkColor, 2);
    EXPECT_EQ(shipped.nSelectColorUI, 0);

    const VariantSwitch variants({{"_DLG_IMGSHIFT_TYPE2", true}, {"_PRP_QUALTY_MFP_C", false}});
    const F other = Apply(items);
    EXPECT_TRUE(other.bImgShiftMFP_BackO);
    EXPECT_EQ(other.nWatermarkColor, 1);
    // "Disable" has no effect under these switches: the field is 2, where the first run gave 0.
    EXPECT_EQ(other.nSelectColorUI, 2);
    // With its word ignored the dialog stays off, although TYPE3Mono turns on the mono adjustment
    // in the table of rules above.
    EXPECT_FALSE(other.bColorAdjust);
}

// The printer sheet of the other kind has no secure print settings to fix.
TEST(FeatureSettings, TheSecurePrintItemsNeedTheirPrinterSheet) {
    const std::vector<Setting> items = {{"FixSecurePrint", "TYPE2"}, {"PopupUserSettingDlg", "Enable"}};
    // The sheet is on unless a switch says otherwise, so both items count here.
    const F shipped = Apply(items);
    EXPECT_EQ(shipped.nFixSecurePrint, 2);
    EXPECT_TRUE(shipped.bPopupUserSettingDlg);

    const VariantSwitch variants({{"_PRP_CONFIG_TYPE2", false}});
    const F other = Apply(items);
    // Both fields stay at their defaults, so code that reads them later needs no check of the
    // sheet.
    EXPECT_EQ(other.nFixSecurePrint, 0);
    EXPECT_FALSE(other.bPopupUserSettingDlg);
}

// The word Enable_JALocale turns smoothing on just for a Japanese user; for others it reads as
// off. The language comes in as an argument, so the result does not depend on the machine that
// runs the test.
TEST(FeatureSettings, SmoothingMayBeForJapanOnly) {
    EXPECT_TRUE(Apply({{"Smoothing", "Enable_JALocale"}}, true).bSmoothing);
    EXPECT_FALSE(Apply({{"Smoothing", "Enable_JALocale"}}, false).bSmoothing);
}

TEST(FeatureSettings, TheTwoControlIdsDifferAtBadValues) {
    // 32 characters are already too many for a control id.
    const std::string tooLong(32, 'x');
    // Columns are the value given to both items, the login id and the password id that result. A
    // usable value goes to both, and an empty one gives the defaults UsrName and UsrPass. A value
    // with a byte outside ASCII or one that is too long empties the login id, while the password
    // id keeps UsrPass.
    const std::array<std::string, 3> cases[] = {
        {"Field", "Field", "Field"}, {"", "UsrName", "UsrPass"}, {"caf\xE9", "", "UsrPass"}, {tooLong, "", "UsrPass"}};
    for (const auto& [value, login, password] : cases) {
        // Sets both ids from one value, so a difference between them can come from their rules
        // alone.
        const F features = Apply({{"UseDefaultLoginControlID", value}, {"UseDefaultPassWordControlID", value}});
        EXPECT_EQ(features.szUseDefaultLoginControlID, login);
        EXPECT_EQ(features.szUseDefaultPassWordControlID, password);
    }
}

}  // namespace
}  // namespace orbelis::test
