// The groups for colour and image quality. Unless the user has made a custom colour setting, many of them take their
// entry from a list that the device data file has for the kind of original.
#include <algorithm>

#include "cps/umode/job/color_profiles.h"
#include "cps/umode/rules/group_rules.h"

namespace orbelis::render {
namespace {

using Model = FeatureSettings;

constexpr DocField kColorMode = DOC_FIELD(nColorMode);
constexpr DocField kColorMatch = DOC_FIELD(nColorMatch);

// Whether the colour adjustment treats text, photos and figures alike.
constexpr DocField kObjectMode = DOC_FIELD(ColorAdjustMFP.nMatchSettings);
// These two values are the keys of ByObjectMode, and kEachObjectByItself also makes
// UserChoosesProfiles true.
constexpr int kAllObjectsAlike = 0;
constexpr int kEachObjectByItself = 1;

constexpr int kMonoAdjustDialogWithTwoScreens = 3;

struct ColorSetting {
    int value;
    std::string_view name;
};

// The names serve twice: as entries of the ColorSetting group and as the names under which
// FindColorList searches the device data file. A changed spelling here would break that search.
constexpr ColorSetting kColorSettings[] = {
    {kColorMatchAuto, "Color_Auto"},     {kColorMatchDocument, "Color_Doc"},
    {kColorMatchPhoto, "Color_Photo"},   {kColorMatchPresentation, "Color_Presen"},
    {kColorMatchDtp, "Color_DTP"},       {kColorMatchWeb, "Color_Web"},
    {kColorMatchCad, "Color_CAD"},       {kColorMatchIcm, "Color_ICM"},
    {kColorMatchCustom, "Color_Custom"}, {kColorMatchNone, "Color_Disable"},
};

// A value that is not in the table gives an empty name, which FindColorList replaces with
// Color_Auto.
std::string_view ColorSettingName(const Job& job) {
    const auto* setting = std::ranges::find(kColorSettings, int{job.settings.nColorMatch}, &ColorSetting::value);
    return setting == std::end(kColorSettings) ? std::string_view() : setting->name;
}

// The lists are read while the object is constructed, from whatever model CurrentModel() returns
// at that moment. They are const afterwards, so pointers and views into them stay valid as long as
// the object lives.
struct ColorSettingCommands {
    const std::vector<SettingGroup> lists =
        ReadSettingGroups<qpd::SettingItem>(*CurrentModel().dataFile, "ColorSettingCommand");
};

// Custom and unknown settings fall back to the Color_Auto list. The result is null when the data
// file has no list of the wanted name; there is no second fallback, so a missing Color_Photo list
// does not lead to Color_Auto.
const SettingGroup* FindColorList(const Job& job) {
    std::string_view name = ColorSettingName(job);
    if (name.empty() || job.settings.nColorMatch == kColorMatchCustom) name = "Color_Auto";
    const auto& lists = job.model.State<ColorSettingCommands>().lists;
    const auto list = std::ranges::find(lists, name, &SettingGroup::name);
    return list == lists.end() ? nullptr : &*list;
}

bool HasColorList(const Job& job) {
    return FindColorList(job) != nullptr;
}

// The result is empty both when there is no list and when the list has no item for the group.
// Otherwise it is a view into the loaded list.
std::string_view ColorListEntry(const Job& job, std::string_view group) {
    const SettingGroup* list = FindColorList(job);
    if (!list) return {};
    const auto item = std::ranges::find(list->settings, group, &Setting::name);
    return item == list->settings.end() ? std::string_view() : item->value;
}

// The group is captured as a view and read when the rule is evaluated, long after the table was
// built, so pass a string literal.
Choice FromColorList(std::string_view group) {
    return [group](const Job& job) { return ColorListEntry(job, group); };
}

// There are three cases: a custom colour setting uses the user's own fields, any other setting
// uses the list, and withoutList applies only when no list is found. A list that exists but lacks
// the group still counts as found, so its empty entry is used and withoutList is not. Img_Edge,
// for example, becomes Img_EdgeOFF only when there is no list.
GroupRule CustomOrListed(std::string_view group, Choice custom, Choice withoutList = {}) {
    return {group, If(Is(kColorMatch, kColorMatchCustom), custom, If(HasColorList, FromColorList(group), withoutList))};
}

// Wider than the test in CustomOrListed: adjusting each object by itself also counts, even when
// the colour setting is not custom. The profile groups then leave the job's profile fields as the
// user set them.
Condition UserChoosesProfiles() {
    return Any({Is(kColorMatch, kColorMatchCustom), Is(kObjectMode, kEachObjectByItself)});
}

/// "Img_" for "Img_RGBGray".
std::string_view ObjectPrefix(std::string_view group) {
    // Without an underscore find returns npos, adding 1 wraps it to 0, and the prefix is empty.
    return group.substr(0, group.find('_') + 1);
}

// When the list decides, the profile is written into the job's settings first, so that
// ColAdj_RGBProf, the same entry as in the user's case, finds it there. This changes the job, and
// the assignment must stay ahead of the entry.
GroupRule SourceProfile(std::string_view group, DocField profile) {
    const auto listedProfile = [group](const Job& job) {
        const std::string_view entry = ColorListEntry(job, group);
        const std::string_view prefix = ObjectPrefix(group);
        // The list names the profile with the object's prefix, while the profile table is searched
        // by the bare keyword. For Img_RGBProf an entry of the form Img_X is looked up as X; an
        // entry with some other prefix is not used as a keyword.
        return FindRgbProfile(&RgbProfile::keyword, entry.starts_with(prefix) ? entry.substr(prefix.size()) : "").code;
    };
    return {group, If(UserChoosesProfiles(), "ColAdj_RGBProf",
                      If(HasColorList, {Assign(profile, listedProfile), "ColAdj_RGBProf"}))};
}

Choice Clear(DocField field) {
    return Assign(field, [](const Job&) { return 0; });
}

// In the listed case the source field is set to 0 before the list's entry is picked, so that a
// value left in the settings does not count. In the user's case the field stays untouched.
GroupRule DestinationProfile(std::string_view group, DocField source) {
    return {group, If(UserChoosesProfiles(), "ColAdj_DestinationProf",
                      If(HasColorList, {Clear(source), FromColorList(group)}))};
}

// Builds the entry from the object's prefix and the intent: for Img_RGBColorMatch a field value of
// 2 gives Img_Proof. Value 1 and any value outside the table give Photographic.
GroupRule RenderingIntent(std::string_view group, DocField field) {
    return CustomOrListed(
        group, Affixed(ObjectPrefix(group), By(field, {{0, "Vivid"}, {2, "Proof"}, {3, "Match"}}, "Photographic")));
}

GroupRule GrayComposition(std::string_view group, DocField field) {
    return CustomOrListed(group, Affixed(ObjectPrefix(group), By(field, {{0, "4Color"}, {1, "BandG"}}, "BlackOnly")));
}

// For Text_Halftone the values 0 and 1 give Text_UltraDetail and Text_Detail; the rest give
// Text_Smooth.
GroupRule Halftone(std::string_view group, DocField field) {
    return CustomOrListed(group,
                          Affixed(ObjectPrefix(group), By(field, {{0, "UltraDetail"}, {1, "Detail"}}, "Smooth")));
}

// The object number is put at the end: a field value of 1 gives CM_TypeVivid for all objects
// together and CM_TypeVivid1 for text alone. PureBlack, Screen and Smoothing follow the same
// pattern.
Choice MatchType(DocField field, std::string_view object = {}) {
    return Affixed("CM_Type", By(field, {{1, "Vivid"}, {2, "Photo"}, {3, "Color"}}, "Auto"), object);
}

Choice PureBlack(DocField field, std::string_view object = {}) {
    return Affixed("OT_", By(field, {{1, "PureBlack_OFF"}, {2, "PureBlack_ON"}}, "Auto"), object);
}

Choice Screen(DocField field, std::string_view object = {}) {
    return Affixed("OT_Screen", By(field, {{1, "Grad"}, {2, "Reso"}, {3, "HiRes"}}, "Auto"), object);
}

// The underscore belongs to the off value only, so 1 gives OT_Smooth_OFF while 2 gives
// OT_SmoothDark.
Choice Smoothing(DocField field, std::string_view object = {}) {
    return Affixed("OT_Smooth", By(field, {{1, "_OFF"}, {2, "Dark"}, {3, "Medium"}, {4, "Light"}}, "Auto"), object);
}

// Value 3 with the stem Each_MB_ gives Each_MB_Photo. Value 2 has no case of its own and falls to
// Text like other unlisted values.
Choice FollowedObject(std::string_view stem, DocField field) {
    return Affixed(stem, By(field, {{1, "Auto"}, {3, "Photo"}}, "Text"));
}

// There is no fallback: an object mode other than these two selects neither choice.
Choice ByObjectMode(Choice alike, Choice byItself) {
    return By(kObjectMode, {{kAllObjectsAlike, alike}, {kEachObjectByItself, byItself}});
}

// The keyword comes from the model's own resolution list, so a stored value that this model does
// not list gives an empty result instead of a default.
std::string_view ResolutionKeyword(const Job& job) {
    const auto* resolution = FindOptionByValue(job.capabilities.pResolutionList, job.settings.byResolution);
    return resolution ? std::string_view(resolution->szKeyword) : std::string_view();
}

// SelectColor counts two-colour printing as full colour, while SelectColorMFP has the separate
// entry 2Color for it. Toner saving wins over draft printing when both are set. LowDensity maps -5
// to -1 onto levels 1 to 5 and 1 onto level 7; 0 and everything outside that range give level 6.
GroupRules GeneralRules() {
    return {
        {"SelectColor", If(IsOneOf(kColorMode, {kColorModeFull, kColorModeTwoColors, kColorModeForcedFull, 4}),
                           "FullColor", "GrayScale")},
        {"SelectColorMFP",
         By(kColorMode, {{{kColorModeFull, kColorModeForcedFull, 4}, "FullColor"}, {kColorModeTwoColors, "2Color"}},
            "GrayScale")},
        {"XPS_OutputColor", If(Is(kColorMode, kColorModeGrayscale), "Gray8bit", "Color8bit")},
        {"TwoColors",
         If(Is(kColorMode, kColorModeTwoColors),
            Affixed("Black", By(DOC_FIELD(nSelectTwoColors),
                                {{1, "Green"}, {2, "Blue"}, {3, "Cyan"}, {4, "Magenta"}, {5, "Yellow"}}, "Red")))},
        {"Resolution", ResolutionKeyword},
        {"XPS_Resolution", ResolutionKeyword},
        {"ColorSetting", ColorSettingName},
        {"ColorSeparation", OnOff(DOC_FIELD(bColorSeparation), "ColorSeparation")},
        {"TonerSave",
         If(DOC_FIELD(bTonerSave), "TonerSaveON", If(DOC_FIELD(bDraftPrint), "DraftPrintON", "TonerSaveOFF"))},
        {"Point4Character", OnOff(DOC_FIELD(bPoint4Char), "Point4Character")},
        {"DiminBarcode", OnOff(DOC_FIELD(bDiminBarcode), "DiminBarcode")},
        {"GlossyMode", If(&Model::bGlossyMode, OnOff(DOC_FIELD(bGlossyMode), "GlossyMode"))},
        {"RectOutMode", OnOff(DOC_FIELD(bRectOutMode), "RectOutMode")},
        {"EdgeType_op",
         If(&Model::bEdgeType_op,
            If(DOC_FIELD(bEdgeType), By(DOC_FIELD(nEdgeType), {{1, "EdgeC"}, {2, "EdgeD"}}, "EdgeB"), "EdgeA"))},
        {"LowDensity",
         Affixed("LowDensityLevel",
                 By(DOC_FIELD(nMonoDensity), {{-5, "1"}, {-4, "2"}, {-3, "3"}, {-2, "4"}, {-1, "5"}, {1, "7"}}, "6"))},
        {"Smoothing",
         Affixed("Smoothing", If(DOC_FIELD(bSmoothing),
                                 By(DOC_FIELD(nSmoothing), {{1, "Type1"}, {2, "Type2"}, {3, "Type3"}}, "OFF"), "OFF"))},
        {"XPS_ColAdj_Screen", If(Is(DOC_FIELD(nColorPattern), kPatternCoarse), "OT_ScreenGrad", "OT_ScreenHiRes")},
        {"XPS_ICMMethod", By(kColorMatch, {{kColorMatchIcm, "Driver"}, {kColorMatchNone, "None"}}, "Device")},
        {"XPS_ICMIntent", By(DOC_FIELD(ColorICM.nIntent),
                             {{kIcmIntentGraphics, "BusinessGraphics"},
                              {kIcmIntentProof, "RelativeColorimetric"},
                              {kIcmIntentMatch, "AbsoluteColorimetric"}},
                             "Photographs")},
    };
}

// Without a colour list, the edge groups for text and figures follow the toner save setting, while
// the one for images is off. XPS_SimulatioProfile writes ColAdj_SimProf in either case, but clears
// the simulation mode first unless the user chooses the profiles. XPS_Sim_Black and XPS_SimIntent
// likewise heed their fields only in that case.
GroupRules ColorSettingRules() {
    const DocField tonerSave = DOC_FIELD(bTonerSave);
    return {
        RenderingIntent("Img_RGBColorMatch", DOC_FIELD(ColorImage.nColorChg)),
        RenderingIntent("Text_RGBColorMatch", DOC_FIELD(ColorChar.nColorChg)),
        RenderingIntent("Graph_RGBColorMatch", DOC_FIELD(ColorGraphics.nColorChg)),
        GrayComposition("Img_RGBGray", DOC_FIELD(ColorImage.nMkBlack)),
        GrayComposition("Text_RGBGray", DOC_FIELD(ColorChar.nMkBlack)),
        GrayComposition("Graph_RGBGray", DOC_FIELD(ColorGraphics.nMkBlack)),
        Halftone("Img_Halftone", DOC_FIELD(ColorImage.nScreen)),
        Halftone("Text_Halftone", DOC_FIELD(ColorChar.nScreen)),
        Halftone("Graph_Halftone", DOC_FIELD(ColorGraphics.nScreen)),
        CustomOrListed("Graphics", If(DOC_FIELD(nColorGraphics), "Graph_MatchImage", "Graph_MatchText")),
        CustomOrListed("Img_Edge", OnOff(DOC_FIELD(bImageEdgeEnhance), "Img_Edge"), "Img_EdgeOFF"),
        CustomOrListed("Text_Edge", OnOff(DOC_FIELD(bCharEdgeEnhance), "Text_Edge"), OnOff(tonerSave, "Text_Edge")),
        CustomOrListed("Graph_Edge", OnOff(DOC_FIELD(bGraphEdgeEnhance), "Graph_Edge"), OnOff(tonerSave, "Graph_Edge")),
        CustomOrListed("HPProfile", If(DOC_FIELD(nCommonRGBColor), "HPProfile_sRGB", "HPProfile_None")),
        SourceProfile("Img_RGBProf", DOC_FIELD(nImageRGBColor)),
        SourceProfile("Text_RGBProf", DOC_FIELD(nCharRGBColor)),
        SourceProfile("Graph_RGBProf", DOC_FIELD(nGraphicsRGBColor)),
        DestinationProfile("XPS_DestinationProf_Text", DOC_FIELD(CharDestSc.dwSrcType)),
        DestinationProfile("XPS_DestinationProf_Img", DOC_FIELD(ImageDestSc.dwSrcType)),
        DestinationProfile("XPS_DestinationProf_Graph", DOC_FIELD(GraphDestSc.dwSrcType)),
        {"XPS_SimulatioProfile", {If(Not(UserChoosesProfiles()), Clear(DOC_FIELD(nSimProfileMode))), "ColAdj_SimProf"}},
        {"XPS_Sim_Black",
         Affixed("ColAdj_Simu_",
                 If(UserChoosesProfiles(), By(DOC_FIELD(nSimCMYKGray), {{1, "BandG"}, {2, "BlackOnly"}}, "4Color"),
                    "4Color"))},
        {"XPS_SimIntent",
         OnOff(All({UserChoosesProfiles(), Is(DOC_FIELD(bMatchPaperColor), 1)}), "ColAdj_MatchPaperColor")},
    };
}

#define ADJUSTMENT(member) DOC_FIELD(ColorAdjustMFP.member)

// The entries for text, photos and figures end in 1, 2 and 3.
GroupRules AdjustmentRules() {
    // With two screens, photos and figures leave ColAdj_Screen and move to ColAdj_Screen2, where
    // both take the one value in nScreen2. That field lies in the block for text although it does
    // not apply to text. Both groups test the same condition, so each object gets its screen from
    // exactly one of them.
    const Condition hasTwoScreens =
        All({&Model::bColorAdjustMono, Is(&Model::nColorAdjustType, kMonoAdjustDialogWithTwoScreens)});
    const DocField secondScreen = ADJUSTMENT(EachText.Others.nScreen2);
    return {
        {"QualityAdjustMode", If(Is(kObjectMode, kEachObjectByItself), "QAM_Detail", "QAM_Simple")},
        {"ColAdj_Brightness", "ColAdj_Brightness"},
        {"ColAdj_Contrast", "ColAdj_Contrast"},
        {"ColAdj_ColorMatchType",
         ByObjectMode(MatchType(ADJUSTMENT(MatchAll.nType)), {MatchType(ADJUSTMENT(EachText.Match.nType), "1"),
                                                              MatchType(ADJUSTMENT(EachPhoto.Match.nType), "2"),
                                                              MatchType(ADJUSTMENT(EachEtcType2.Match.nType), "3")})},
        {"ColAdj_PureBlack", ByObjectMode(PureBlack(ADJUSTMENT(OthersAll.nPureBlack)),
                                          {PureBlack(ADJUSTMENT(EachText.Others.nPureBlack), "1"),
                                           PureBlack(ADJUSTMENT(EachPhoto.Others.nPureBlack), "2"),
                                           PureBlack(ADJUSTMENT(EachEtcType2.Others.nPureBlack), "3")})},
        {"ColAdj_Screen",
         ByObjectMode(Screen(ADJUSTMENT(OthersAll.nScreen)),
                      {Screen(ADJUSTMENT(EachText.Others.nScreen), "1"),
                       If(Not(hasTwoScreens), {Screen(ADJUSTMENT(EachPhoto.Others.nScreen), "2"),
                                               Screen(ADJUSTMENT(EachEtcType2.Others.nScreen), "3")})})},
        {"ColAdj_Screen2", ByObjectMode({}, If(hasTwoScreens, {Screen(secondScreen, "2"), Screen(secondScreen, "3")}))},
        {"ColAdj_Smoothing",
         ByObjectMode(Smoothing(ADJUSTMENT(OthersAll.nSmoothing)),
                      If(&Model::bColAdj_Smoothing, {Smoothing(ADJUSTMENT(EachPhoto.Others.nSmoothing), "2"),
                                                     Smoothing(ADJUSTMENT(EachEtcType2.Others.nSmoothing), "3")}))},
        {"ColAdj_MatchBalance", ByObjectMode({}, FollowedObject("Each_MB_", ADJUSTMENT(EachEtc.nMatchBalance)))},
        {"ColAdj_ScreenSmooth", ByObjectMode({}, FollowedObject("Each_SS_", ADJUSTMENT(EachEtc.nScreenSmooth)))},
    };
}

}  // namespace

// Takes the tables one after another and moves their rules out of the temporary vectors, which
// avoids copying the choices. A new table in this file has to be added to this list to take
// effect.
GroupRules ColorRules() {
    GroupRules rules;
    for (const auto table : {GeneralRules, ColorSettingRules, AdjustmentRules}) {
        std::ranges::move(table(), std::back_inserter(rules));
    }
    return rules;
}

}  // namespace orbelis::render
