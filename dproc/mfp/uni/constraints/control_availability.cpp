/*
 * Decides whether a dialog control exists for the current model and UI variant. Tables of rows
 * pair control ids with a condition, and kNeeds says in which variants each table applies. A
 * lookup walks the tables in order, takes the first row that lists the id in a table that applies,
 * and evaluates its condition. A control that no such row lists is available, so the tables name
 * only controls that can be absent.
 */
#include "dproc/mfp/uni/constraints/control_availability.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <variant>

#include "common/devmode/mono_driver.h"
#include "common/model/model_context.h"
#include "common/model/ui_variants.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/dialog.h"
#include "platform/os_version.h"

namespace orbelis::ui {
namespace {

using Caps = ModelCapabilities;

// Gathers what a condition may ask about: the model's capabilities and the page. The printer is
// queried only when a condition needs it.
struct Host {
    bool IsOwnBlock() const { return IsKind0Page(context); }
    bool HasMonoDriver() const { return IsMonoDriver(GetPagePrinterHandle(context)); }

    const Caps& model;
    const PageContext* context;
};

using H = const Host&;

/// No control stands in two rows that apply together.
struct Need {
    std::initializer_list<int> controlIds;
    // Either a plain capability flag, given as a member pointer, or a function for anything that
    // takes more than one flag. Lambdas fit because they capture nothing.
    std::variant<bool FeatureSettings::*, bool (*)(H)> condition;
};

// For controls that must stay hidden. Deleting their row would have the opposite effect, since an
// unlisted control is available.
bool Never(H) {
    return false;
}
bool HasStampPage() {
    return IsUiVariantKey("_PRP_SYNCMP_TYPE1");
}
bool HasOverlaySwitch(H h) {
    return HasStampPage() && h.model.nOverlay_DlgType == kSoftAndPrinter2Overlay;
}
// Outside the colour MFP variant this is true whatever the model says; within it, nSelectColorUI
// must not be 0.
bool HasColorChoice(H h) {
    return !IsColorMfpVariant() || h.model.nSelectColorUI != 0;
}

// Tells which of two sets of colour controls a page uses. The model can ask for the list, and the
// driver's own block uses it too, except in the _PRP_QUALTY_PRN_C variant.
bool ChoosesColorFromList(H h) {
    return h.model.nSelectColorUI == kSelectColorComboBox || (h.IsOwnBlock() && !IsUiVariantKey("_PRP_QUALTY_PRN_C"));
}

bool HasTrayNotice(H h) {
    // Without a tray setting the notice depends on the media type detail alone. With one, it
    // appears only while a particular tray is chosen, and not at all when the page has no settings
    // record.
    if (!h.model.bPaperSourceTraySetting) return h.model.bMediaTypeDetail;
    const DocDMode* settings = GetSettingsRecord(h.context);
    return settings && settings->nDefaultSource != kTrayAuto;
}

// The variant decides how the page and the flag combine. For the driver's own block with bPattern
// false, _PRP_QUALTY_MFP_M gives false, _PRP_QUALTY_PRN_M gives false because it needs both, and
// any other variant gives true because either is enough.
bool HasPattern(H h) {
    if (IsUiVariantKey("_PRP_QUALTY_MFP_M")) return h.model.bPattern;
    return IsUiVariantKey("_PRP_QUALTY_PRN_M") ? h.IsOwnBlock() && h.model.bPattern
                                               : h.IsOwnBlock() || h.model.bPattern;
}

bool HasColorModeNotice(H h) {
    // A model with selectable colour also needs a driver that is not the mono one. For other
    // colour types the notice goes with the colour list.
    if (h.model.nColorType == ColorType::Selectable) return h.model.nSelectColorUI != 0 && !h.HasMonoDriver();
    return ChoosesColorFromList(h) && HasColorChoice(h);
}

// The overlay rows work as a set. With bOverlay on and HasOverlaySwitch() true, 1205, 1276 and
// 2533 are hidden and 3103 is shown. With bOverlay off, 2533 is the one of these four that
// remains. Change one of their conditions only together with the others.
constexpr Need kAlways[] = {
    {{1003, 1005}, [](H h) { return !h.model.bMediaTypeDetail; }},
    {{1898}, &Caps::bMediaTypeDetail},
    {{1866, 1867}, &Caps::bUserAuthentication},
    {{1014, 1111, 1203}, &Caps::bCollate},
    {{1018, 1145, 2242}, &Caps::bJobOffset},
    {{1031, 1296, 2210}, &Caps::bEngine2in1},
    {{1035, 1147, 1294, 2211}, &Caps::bChapter},
    {{1052, 1288, 2224}, &Caps::bBindingShift},
    {{1108}, HasTrayNotice},
    {{1128}, [](H h) { return h.model.bBookletPrint && (h.IsOwnBlock() || GetOsClass() != OsClass::Nt4); }},
    {{1136, 1138, 1140, 1285}, &Caps::bJobRetention},
    {{1193, 1195}, &Caps::bPaperOption1},
    {{1194, 1196}, &Caps::bPaperOption2},
    {{1204}, &Caps::bPrintPosition},
    {{1212, 1291, 2212}, &Caps::bImageShift},
    {{1230, 2209}, &Caps::bAdhesiveBind},
    {{1287}, &Caps::bPaperSourceTraySetting},
    {{2170, 2504}, [](H h) { return h.model.bUserAuthentication || h.model.bAccountTrackSetting; }},
    {{2306, 2307}, &Caps::bTABImageShift},
    {{1009, 1167}, [](H h) { return IsMonoVariant() ? h.model.bDnst_TonerSave : h.model.bTonerSave; }},
    {{1013, 1165, 1297}, [](H h) { return h.model.pResolutionList.size() >= 2; }},
    {{1295}, &Caps::bColorAdjust},
    {{1299, 1300, 2544}, [](H h) { return h.IsOwnBlock() && h.model.nImageCompression != 0; }},
    {{1304, 1307}, HasPattern},
    {{2354, 2355, 2356}, &Caps::bPrintWithBlack},
    {{2289, 2290, 2291, 2292, 2293, 2294, 2295, 2296}, &Caps::bPICover_InsertPage},
    {{1866, 1867}, &Caps::bUserAuthentication},
    {{1164, 1166},
     [](H h) { return HasStampPage() ? h.model.nCopyProtect != 0 : h.model.nCopyProtect == kCopyProtectByDriver; }},
    {{2191}, [](H h) { return h.model.nCopyProtect != 0; }},
    {{2194}, &Caps::bHeaderFooterNumber_HF},
    {{1210}, &Caps::bPrinterOverlay_DLMgr},
    {{1205, 1219, 1279}, [](H h) { return h.model.bOverlay && !HasOverlaySwitch(h); }},
    {{1276},
     [](H h) { return h.model.bOverlay && h.model.nOverlay_DlgType != kPrinterOverlay && !HasOverlaySwitch(h); }},
    {{1326}, &Caps::bOverlay},
    {{2533}, [](H h) { return !h.model.bOverlay || !HasOverlaySwitch(h); }},
    {{3103, 3104, 3105, 3107},
     [](H h) { return h.model.bOverlay && h.model.nOverlay_DlgType >= kSoftAndPrinter2Overlay; }},
    {{3106}, [](H h) { return h.model.bOverlay && h.model.nOverlay_DlgType != kPrinterOverlay; }},
    {{3350}, &Caps::bRoundOffColorValue},
    {{3433, 3434}, &Caps::bPrintPreview},
    {{1007, 1119, 1301, 3051}, Never},
};

constexpr Need kFinishing[] = {
    {{1026, 1047, 2197}, &Caps::bStaple},      {{1029, 1050, 2198}, &Caps::bHolePunch},
    {{1142, 1144, 2205}, &Caps::bOutputOrder}, {{1177, 1179, 2204}, &Caps::bOutputTray},
    {{1780, 2200}, &Caps::bCenterStaple},      {{1781, 2201}, &Caps::bCenterErase},
};

// The last row gives way to the first: 3355 and 3356 need bDivideOutput off, while 1021 and its
// companions need it on, so the two groups are not shown together.
constexpr Need kLargeFinisher[] = {
    {{1021, 1182, 1184, 1185, 1186, 2203}, &Caps::bDivideOutput},
    {{1037, 1053, 2199}, &Caps::bFolding},
    {{1044, 2202}, &Caps::bTrim},
    {{1055, 2208}, &Caps::bTandem},
    {{1183, 2207}, &Caps::bPileMode},
    {{2117, 2118, 2206}, &Caps::bPaperArrangement},
    {{2303, 2304, 2305}, &Caps::bPerfectBinding},
    {{3355, 3356}, [](H h) { return h.model.bFoldPageFinish && !h.model.bDivideOutput; }},
};

// The first two rows exclude each other through ChoosesColorFromList(), so a page shows 1060 or
// 1832 but not both. Without a colour choice it shows neither.
constexpr Need kColorQuality[] = {
    {{1060, 1061, 1292}, [](H h) { return !ChoosesColorFromList(h) && HasColorChoice(h); }},
    {{1832, 1833}, [](H h) { return ChoosesColorFromList(h) && HasColorChoice(h); }},
    {{2280}, HasColorModeNotice},
    {{1834, 1835}, [](H h) { return h.model.b2ColorSelectable && HasColorChoice(h); }},
    {{1298, 2213}, &Caps::bGlossyMode},
    {{3156, 3159}, &Caps::bAutoTrapping},
    {{3157, 3160}, &Caps::bBlackOverPrint},
    {{3158}, &Caps::bBlackOverPrint_op},
    {{2256, 2257}, [](H h) { return IsColorMfpVariant() && h.model.bPoint4Character; }},
    {{2258, 2259}, [](H h) { return IsColorMfpVariant() && h.model.bDiminBarcode; }},
    {{1129}, &Caps::bQualityOption},
    {{2220}, [](H h) { return HasColorChoice(h) && !h.HasMonoDriver(); }},
    {{1168, 1310, 2346, 2347, 2348}, Never},
};

// Used in exactly the variant that kColorQuality leaves out. The controls with an _op flag also
// need the main flag of their feature.
constexpr Need kMonoQuality[] = {
    {{2343, 2344}, &Caps::bSmoothing},
    {{2345}, [](H h) { return h.model.bSmoothing && h.model.bSmoothing_op; }},
    {{2349, 2350}, &Caps::bDnst_DraftPrint},
    {{2351, 2352}, &Caps::bThinning},
    {{2353}, [](H h) { return h.model.bThinning && h.model.bThinning_op; }},
};

constexpr Need kCovers[] = {
    {{1154, 1155, 1214, 1321, 1322}, &Caps::bOHP_Interleave},
    {{1319, 1320}, [](H h) { return h.model.bOHP_Interleave && h.model.bOHP_Interleave_op; }},
    {{3325, 3326}, &Caps::bCarbonCopy},
    {{3332}, &Caps::bCC_CopyTray1},
    {{3334}, &Caps::bCC_CopyTray2},
    {{3336}, &Caps::bCC_CopyTray3},
    {{3338}, &Caps::bCC_CopyTray4},
    {{3340}, &Caps::bCC_CopyTray5},
    {{3342}, &Caps::bCC_CopyTrayLCT},
    {{3344}, &Caps::bCC_CopyTrayManual},
};

constexpr Need kInsertedSheets[] = {
    {{1157, 1216, 1325, 1328, 2277, 2278}, &Caps::bPICover},
    {{1159, 1215, 1222, 2214}, &Caps::bPerPageSetting},
};

constexpr Need kOtherTab[] = {
    {{1218, 1233, 1880, 2501}, &Caps::bEmailNotify},
    {{2263, 2264}, &Caps::bExcelJobCtrl},
    {{3550, 3551}, [](H h) { return h.model.bUserAuthentic_UseEngine && h.model.nUserAuthentic_UseEngine == 2; }},
    {{2527, 2528, 2591, 2592, 2596, 2597, 2598}, Never},
};

// bMultiDepartmentMng chooses between 1220 and the row of 1868, and without bAccountTrackSetting
// all of these controls are hidden.
constexpr Need kAccountTrack[] = {
    {{1220}, [](H h) { return h.model.bAccountTrackSetting && h.model.bMultiDepartmentMng; }},
    {{1229}, &Caps::bAccountTrackSetting},
    {{1868, 1869, 1875}, [](H h) { return h.model.bAccountTrackSetting && !h.model.bMultiDepartmentMng; }},
};

// The condition of 3175 is narrower than that of 2191 in kAlways: a copy protection value of 1
// satisfies the latter but not the former.
constexpr Need kStamps[] = {
    {{1162, 1202, 2116}, &Caps::bHeaderFooterNumber_HF},
    {{2113, 2114, 2115, 2192, 2193}, &Caps::bDateTimePage},
    {{2338, 2339, 2340}, &Caps::bHeaderFooterNumber_Num},
    {{3175}, [](H h) { return h.model.nCopyProtect == 2 || h.model.nCopyProtect == 3; }},
};

struct NeedsOfVariants {
    std::span<const Need> needs;
    std::initializer_list<std::string_view> onAnyOf = {};  // none: in every build
    std::string_view unless = {};
};

const NeedsOfVariants kNeeds[] = {
    {kAlways},
    {kFinishing, {"_PRP_FINISHER_TYPE1", "_PRP_FINISHER_TYPE2"}},
    {kLargeFinisher, {"_PRP_FINISHER_TYPE2"}},
    {kColorQuality, {}, "_PRP_QUALTY_MFP_M"},
    {kMonoQuality, {"_PRP_QUALTY_MFP_M"}},
    {kCovers, {"_PRP_COVER_TYPE1", "_PRP_COVER_TYPE2", "_PRP_COVER_TYPE3"}},
    {kInsertedSheets, {"_PRP_COVER_TYPE2", "_PRP_COVER_TYPE3"}},
    {kOtherTab, {"OTHERTAB_ENABLE"}},
    {kAccountTrack, {}, "_PRP_CONFIG_TYPE1"},
    {kStamps, {"_PRP_SYNCMP_TYPE1"}},
};

// One matching key is enough, but the key in `unless` overrules it.
bool Applies(const NeedsOfVariants& group) {
    return (group.onAnyOf.size() == 0 || std::ranges::any_of(group.onAnyOf, IsUiVariantKey)) &&
           !IsUiVariantKey(group.unless);
}

bool IsMet(const Need& need, H host) {
    const auto* flag = std::get_if<0>(&need.condition);
    // The first star reads the member pointer out of the variant, and the .* then applies it to
    // the model.
    return flag ? host.model.**flag : std::get<1>(need.condition)(host);
}

}  // namespace

// The model must have been attached beforehand, because the capabilities come from CurrentModel().
bool IsControlAvailable(const PageContext* context, int controlId) {
    for (const NeedsOfVariants& group : kNeeds) {
        for (const Need& need : group.needs) {
            // A row in a table that does not apply is passed over, not taken as a refusal. In the
            // _PRP_QUALTY_MFP_M variant, for instance, 1060 matches no row that applies and is
            // reported as available.
            if (std::ranges::count(need.controlIds, controlId) > 0 && Applies(group)) {
                return IsMet(need, {*CurrentModel().pCapabilities, context});
            }
        }
    }
    return true;
}

bool IsTabControlAvailable(Dialog& page, int controlId) {
    return IsControlAvailable(page.Context(), controlId);
}

}  // namespace orbelis::ui
