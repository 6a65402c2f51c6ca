// Colour, resolution and colour profiles.
#include "cpsui/normal/ticket/vocabulary/feature_rows.h"

namespace orbelis::plugin {
namespace {

// Ties the ticket names of the colour and quality settings to the document fields that hold them.
// Small option tables come first, each pairing a name with the number kept in a field; kFeatures
// then joins a feature name, a field and, for choices, one of those tables, and QualityFeatures
// hands the whole list out. Everything is constant and built at compile time, so there is no state
// to set up and no call order to keep. A lookup goes by name or by number and takes the first
// match, so a repeated name or number must be a deliberate alias.
constexpr OptionRow kColorModeOptions[] = {
    {"FullColor", 0},
    {"Grayscale", 1},
    {"2Color", 2},
    {"ForcedFullColor", 3},
};
// These numbers go into nColorMatch, a different field from the adjustment types in
// kRenderingIntents. The names overlap but the tables do not mix: 3 is "Presen" here and "Color"
// there.
constexpr OptionRow kColormatchingTypeOptions[] = {
    {"Auto", 0}, {"Doc", 1}, {"Photo", 2}, {"Presen", 3}, {"DTP", 4},
    {"Web", 5},  {"CAD", 6}, {"ICM", 7},   {"Custom", 8}, {"Disable", 9},
};
// All-object and per-object adjustments are kept in separate members (MatchAll, BalanceAll and
// OthersAll against EachText, EachPhoto and EachEtcType2), so both sets can hold values at once
// whichever of these two is selected.
constexpr OptionRow kObjectOptions[] = {{"AllObject", 0}, {"EachObject", 1}};
// The third target is called "Figure" here, while the feature names for it end in "ForGraph" and
// its fields sit under EachEtc and EachEtcType2. A search for one of these words will miss the
// others.
constexpr OptionRow kTargetOptions[] = {{"Text", 0}, {"Photo", 1}, {"Figure", 2}};
// Shared by four features: the all-object type and the ones for text, photo and graph. A name
// changed or a row added here changes the vocabulary of all four together.
constexpr OptionRow kRenderingIntents[] = {
    {"Auto", 0},
    {"Vivid", 1},
    {"Photo", 2},
    {"Color", 3},
};
// Three states, so the number must not be tested as a boolean: 1 is "OFF", and 0 is "Auto". Shared
// by the all-object, text, photo and graph rows.
constexpr OptionRow kPureblackOptions[] = {{"Auto", 0}, {"OFF", 1}, {"ON", 2}};
// Used for the adjustment screens in ColorAdjustMFP. The screens in ColorImage, ColorChar and
// ColorGraphics use kHalftones and kGraphScreenOptions instead, where the same numbers carry other
// names: 2 is "Resolution" here but "Smooth" there.
constexpr OptionRow kScreenOptions[] = {
    {"Auto", 0},
    {"Gradation", 1},
    {"Resolution", 2},
    {"Text", 3},
};
// "OFF" is 1 and not 0, so a plain non-zero test would take it for on. The strengths run downwards
// as the number grows: 2 is "Dark", 4 is "Light".
constexpr OptionRow kSmoothingOptions[] = {
    {"Auto", 0}, {"OFF", 1}, {"Dark", 2}, {"Medium", 3}, {"Light", 4},
};
// Counts from 1, unlike the other tables in this namespace that have an "Auto", where it is 0. A
// zeroed field therefore matches no row here. The names cover two graph settings, nMatchBalance
// and nScreenSmooth, which share the table although the second is not about colour balance.
constexpr OptionRow kColormatchingColorbalanceOptions[] = {{"Auto", 1}, {"Text", 2}, {"Photo", 3}};
// Names the colour that goes with black. It does not say that two-colour printing is on: that is
// the parent feature JobQVdmPrintQualityColorMode holding 2, "2Color". The value 0 is a real
// choice, "BlackRed", and not an empty setting.
constexpr OptionRow kColorMode2ColorOptions[] = {
    {"BlackRed", 0}, {"BlackGreen", 1}, {"BlackBlue", 2}, {"BlackCyan", 3}, {"BlackMagenta", 4}, {"BlackYellow", 5},
};
// Starts at 2, so 0 and 1 have no name in this table, and the row's position cannot stand in for
// its value: the first row is 2, the last is 4.
constexpr OptionRow kICMMethodOptions[] = {{"Host", 2}, {"Printer", 3}, {"PrinterCalib", 4}};
// The rows are not in numeric order: "Pictures" is 2 and comes before "Graphics", which is 1.
// "Proof" and "Match" are 3 and 4 here but 2 and 3 in kRGBColorMatchOptions, so the two tables
// cannot be swapped.
constexpr OptionRow kICMTargetOptions[] = {
    {"Pictures", 2},
    {"Graphics", 1},
    {"Proof", 3},
    {"Match", 4},
};
// One number stands for a whole combination of resolution and, in some rows, bit depth or a
// variant. Neither part can be worked out from the number: 4 is "1200dpi1bit" and 5 is
// "600dpi8bit". A new combination needs a number of its own, since 0 to 9 are taken.
constexpr OptionRow kResolutionOptions[] = {
    {"1200dpi_3", 0},  {"1200dpi_2", 1},  {"1200dpi_1", 2},  {"1200dpi8bit", 3}, {"1200dpi1bit", 4},
    {"600dpi8bit", 5}, {"600dpi4bit", 6}, {"600dpi1bit", 7}, {"300dpi", 8},      {"200dpi", 9},
};
// "Fine" is 0, so a zeroed nColorPattern reads as a real choice.
constexpr OptionRow kPatternOptions[] = {{"Fine", 0}, {"Coarse", 1}};
// The numbers begin at 3. Values 0 to 2 have no name here, so a document holding one of them finds
// no row.
constexpr OptionRow kImageCompressionOptions[] = {{"DeltaRow", 3}, {"JPEG", 4}};
// Goes with the JobQVdmSmoothing switch, which keeps on and off in bSmoothing; this table fills
// nSmoothing and has no row for off. The adjustment features ending in Smoothing are separate and
// use kSmoothingOptions, where 1 means "OFF" and not "TYPE1".
constexpr OptionRow kSmoothingTypeOptions[] = {{"TYPE1", 1}, {"TYPE2", 2}, {"TYPE3", 3}};
// Goes with the JobQVdmThinning switch in the same way: bThinning says whether, nThinning says
// which level. The number equals the digit in the name, and 0 has no row.
constexpr OptionRow kThinningTypeOptions[] = {
    {"LEVEL1", 1},
    {"LEVEL2", 2},
    {"LEVEL3", 3},
    {"LEVEL4", 4},
};
// The value 0 means "TextAndGraphics" and not off, because on and off live in bPrintBlack. The
// numbers do not grow with the amount covered: "All" is 1, between "TextAndGraphics" at 0 and
// "Text" at 2.
constexpr OptionRow kPrintWithBlackTargetOptions[] = {{"TextAndGraphics", 0}, {"All", 1}, {"Text", 2}};
// The letters begin at B while the numbers begin at 0, so "C" is 1 and "D" is 2. On and off are
// held apart in bEdgeType.
constexpr OptionRow kEdgeEmphasisTypeOptions[] = {{"B", 0}, {"C", 1}, {"D", 2}};
// Two of the names also occur in kPrintWithBlackTargetOptions with other numbers: "Text" is 0 here
// and 2 there, "TextAndGraphics" is 1 here and 0 there. Passing the wrong table to a row would
// still compile and would store the wrong choice.
constexpr OptionRow kBlackOverPrintModeOptions[] = {{"Text", 0}, {"TextAndGraphics", 1}};
// Shared by the image, text and graph rows, each of which writes the nColorChg of its own member:
// ColorImage, ColorChar or ColorGraphics.
constexpr OptionRow kRGBColorMatchOptions[] = {
    {"Vivid", 0},
    {"PhotoGraphic", 1},
    {"Proof", 2},
    {"Match", 3},
};
// For images and text. Graphs have a longer list in kGraphScreenOptions, so a 3 or 4 that is valid
// for a graph has no name here.
constexpr OptionRow kHalftones[] = {{"UltraDetail", 0}, {"Detail", 1}, {"Smooth", 2}};
// Shared by the image, text and graph rows, which store it in nMkBlack. kSimulationCMYKGrayOptions
// has the same numbers but a different name for 1.
constexpr OptionRow kRGBGrayOptions[] = {{"4Color", 0}, {"BandBlack", 1}, {"BlackOnly", 2}};
// Repeats the three rows of kHalftones and adds 3 and 4 for graphs. Keep the shared part in step
// when either table changes, or the same number would get different names for graphs and for text.
constexpr OptionRow kGraphScreenOptions[] = {
    {"UltraDetail", 0}, {"Detail", 1}, {"Smooth", 2}, {"Text", 3}, {"Image", 4},
};
// Fills nColorGraphics. It is a setting of its own and does not replace the graph rows that write
// ColorGraphics.
constexpr OptionRow kGraphicsTypeOptions[] = {{"MatchText", 0}, {"MatchImage", 1}};
// Its feature carries Treatment::SimulationProfile, so it is marked apart from an ordinary choice,
// and "None" is a real row with the value 0.
constexpr OptionRow kSimulationProfileModeOptions[] = {
    {"None", 0}, {"SWOP", 1}, {"Euroscale", 2}, {"CommercialPress", 3}, {"TOYO", 4}, {"DIC", 5},
};
// The numbers jump from 1 to 128, so they cannot index the table: "AdobeRGB1998" is the third row
// and has the value 128. The three rows that use this list carry Treatment::RgbProfile. "sRGB",
// "sRGB_MS" and "sRGB_Standard" are three different values (1, 135 and 139), which calls for
// comparing whole names and not prefixes.
constexpr OptionRow kRGBColorProfileModeOptions[] = {
    {"DeviceRGB", 0},       {"sRGB", 1},         {"AdobeRGB1998", 128}, {"AppleRGB", 129},      {"CIERGB", 130},
    {"ColorMatchRGB", 131}, {"NTSC1953", 132},   {"PAL", 133},          {"SMPTE_C", 134},       {"sRGB_MS", 135},
    {"WideGamutRGB", 136},  {"SMPTE_240M", 137}, {"EFIRGB", 138},       {"sRGB_Standard", 139}, {"ProPhotoRGB", 140},
    {"BlueAdjust", 141},
};
// Holds the one fixed choice. The three features that use it are marked
// Treatment::DestinationProfile, and the profile's name, file name and location have rows of their
// own for text, photo and graph.
constexpr OptionRow kDestinationProfileModeOptions[] = {{"Auto", 0}};
// The third column gives each option a string of its own. It cannot be built from the name by
// adding a prefix: "HDD" gives "Prof_HDD", but "MemoryCard" gives "Prof_MemoryCard1". The table is
// passed to DeviceChoice and not to Choice.
constexpr OptionRow kDestinationLocationOptions[] = {
    {"HDD", 0, "Prof_HDD"},
    {"Flash", 1, "Prof_Flash"},
    {"Memory", 2, "Prof_Memory"},
    {"MemoryCard", 3, "Prof_MemoryCard1"},
};
// Kept apart from kRGBGrayOptions because the middle name differs, "BandG" against "BandBlack",
// although both are 1. Merging them would change a name that tickets use.
constexpr OptionRow kSimulationCMYKGrayOptions[] = {{"4Color", 0}, {"BandG", 1}, {"BlackOnly", 2}};

// The first string identifies a feature and differs in each row. The later string may repeat:
// "ColAdj_Brightness" occurs in five rows, so it cannot serve as a key. Numbers give a lower
// bound, an upper bound and a third value inside them, as in {-9, 9, 0}. Under repeats the
// parent's name as text, so renaming a parent means changing its children too. Calls such as
// Under, As and Unlisted chain on the new row and must work in a constant expression. The last row
// has kComputed where others name a field.
constexpr FeatureRow kFeatures[] = {
    Choice("JobQVdmPrintQualityColorMode", DOC_FIELD(nColorMode), "SelectColor", kColorModeOptions),
    Choice("JobQVdmPrintQualityColormatchingType", DOC_FIELD(nColorMatch), "ColorSetting", kColormatchingTypeOptions),
    Choice("JobQVdmPrintQualityColoradjustObject", DOC_FIELD(ColorAdjustMFP.nMatchSettings), "ColAdj_Object",
           kObjectOptions),
    Choice("JobQVdmPrintQualityColoradjustTarget", DOC_FIELD(ColorAdjustMFP.nMatchType), "ColAdj_EachObject",
           kTargetOptions),
    Choice("JobQVdmPrintQualityColoradjustColormatchingType", DOC_FIELD(ColorAdjustMFP.MatchAll.nType),
           "ColAdj_ColorMatchType", kRenderingIntents),
    Number("JobQVdmPrintQualityColoradjustBrightness", DOC_FIELD(ColorAdjustMFP.MatchAll.nBrightness),
           "ColAdj_Brightness", {-9, 9, 0}, "Percent"),
    Number("JobQVdmPrintQualityColoradjustContrast", DOC_FIELD(ColorAdjustMFP.MatchAll.nContrast), "ColAdj_Contrast",
           {-9, 9, 0}, "Percent"),
    Number("JobQVdmPrintQualityColoradjustSaturation", DOC_FIELD(ColorAdjustMFP.MatchAll.nSaturation),
           "ColAdj_Saturation", {-9, 9, 0}, "Percent"),
    Number("JobQVdmPrintQualityColoradjustCyan", DOC_FIELD(ColorAdjustMFP.BalanceAll.nCyan), "ColAdj_Cyan", {-9, 9, 0},
           "Percent"),
    Number("JobQVdmPrintQualityColoradjustMagenta", DOC_FIELD(ColorAdjustMFP.BalanceAll.nMagenta), "ColAdj_Magenta",
           {-9, 9, 0}, "Percent"),
    Number("JobQVdmPrintQualityColoradjustYellow", DOC_FIELD(ColorAdjustMFP.BalanceAll.nYellow), "ColAdj_Yellow",
           {-9, 9, 0}, "Percent"),
    Number("JobQVdmPrintQualityColoradjustBlack", DOC_FIELD(ColorAdjustMFP.BalanceAll.nBlack), "ColAdj_Black",
           {-9, 9, 0}, "Percent"),
    Choice("JobQVdmPrintQualityColoradjustPureblack", DOC_FIELD(ColorAdjustMFP.OthersAll.nPureBlack),
           "ColAdj_PureBlack", kPureblackOptions),
    Choice("JobQVdmPrintQualityColoradjustScreen", DOC_FIELD(ColorAdjustMFP.OthersAll.nScreen), "ColAdj_Screen",
           kScreenOptions),
    Choice("JobQVdmPrintQualityColoradjustScreen2", DOC_FIELD(ColorAdjustMFP.EachText.Others.nScreen2),
           "ColAdj_Screen2", kScreenOptions),
    Choice("JobQVdmPrintQualityColoradjustSmoothing", DOC_FIELD(ColorAdjustMFP.OthersAll.nSmoothing),
           "ColAdj_Smoothing", kSmoothingOptions),
    Choice("JobQVdmPrintQualityColoradjustColormatchingTypeForText", DOC_FIELD(ColorAdjustMFP.EachText.Match.nType),
           "ColAdj_ColorMatchType", kRenderingIntents),
    Number("JobQVdmPrintQualityColoradjustBrightnessForText", DOC_FIELD(ColorAdjustMFP.EachText.Match.nBrightness),
           "ColAdj_Brightness", {-9, 9, 0}, "Percent"),
    Number("JobQVdmPrintQualityColoradjustContrastForText", DOC_FIELD(ColorAdjustMFP.EachText.Match.nContrast),
           "ColAdj_Contrast", {-9, 9, 0}, "Percent"),
    Number("JobQVdmPrintQualityColoradjustSaturationForText", DOC_FIELD(ColorAdjustMFP.EachText.Match.nSaturation),
           "ColAdj_Saturation", {-9, 9, 0}, "Percent"),
    Number("JobQVdmPrintQualityColoradjustCyanForText", DOC_FIELD(ColorAdjustMFP.EachText.Balance.nCyan), "ColAdj_Cyan",
           {-9, 9, 0}, "Percent"),
    Number("JobQVdmPrintQualityColoradjustMagentaForText", DOC_FIELD(ColorAdjustMFP.EachText.Balance.nMagenta),
           "ColAdj_Magenta", {-9, 9, 0}, "Percent"),
    Number("JobQVdmPrintQualityColoradjustYellowForText", DOC_FIELD(ColorAdjustMFP.EachText.Balance.nYellow),
           "ColAdj_Yellow", {-9, 9, 0}, "Percent"),
    Number("JobQVdmPrintQualityColoradjustBlackForText", DOC_FIELD(ColorAdjustMFP.EachText.Balance.nBlack),
           "ColAdj_Black", {-9, 9, 0}, "Percent"),
    Choice("JobQVdmPrintQualityColoradjustPureblackForText", DOC_FIELD(ColorAdjustMFP.EachText.Others.nPureBlack),
           "ColAdj_PureBlack", kPureblackOptions),
    Choice("JobQVdmPrintQualityColoradjustScreenForText", DOC_FIELD(ColorAdjustMFP.EachText.Others.nScreen),
           "ColAdj_Screen", kScreenOptions),
    Choice("JobQVdmPrintQualityColoradjustSmoothingForText", DOC_FIELD(ColorAdjustMFP.EachText.Others.nSmoothing),
           "ColAdj_Smoothing", kSmoothingOptions),
    Choice("JobQVdmPrintQualityColoradjustColormatchingTypeForPhoto", DOC_FIELD(ColorAdjustMFP.EachPhoto.Match.nType),
           "ColAdj_ColorMatchType", kRenderingIntents),
    Number("JobQVdmPrintQualityColoradjustBrightnessForPhoto", DOC_FIELD(ColorAdjustMFP.EachPhoto.Match.nBrightness),
           "ColAdj_Brightness", {-9, 9, 0}, "Percent"),
    Number("JobQVdmPrintQualityColoradjustContrastForPhoto", DOC_FIELD(ColorAdjustMFP.EachPhoto.Match.nContrast),
           "ColAdj_Contrast", {-9, 9, 0}, "Percent"),
    Number("JobQVdmPrintQualityColoradjustSaturationForPhoto", DOC_FIELD(ColorAdjustMFP.EachPhoto.Match.nSaturation),
           "ColAdj_Saturation", {-9, 9, 0}, "Percent"),
    Number("JobQVdmPrintQualityColoradjustCyanForPhoto", DOC_FIELD(ColorAdjustMFP.EachPhoto.Balance.nCyan),
           "ColAdj_Cyan", {-9, 9, 0}, "Percent"),
    Number("JobQVdmPrintQualityColoradjustMagentaForPhoto", DOC_FIELD(ColorAdjustMFP.EachPhoto.Balance.nMagenta),
           "ColAdj_Magenta", {-9, 9, 0}, "Percent"),
    Number("JobQVdmPrintQualityColoradjustYellowForPhoto", DOC_FIELD(ColorAdjustMFP.EachPhoto.Balance.nYellow),
           "ColAdj_Yellow", {-9, 9, 0}, "Percent"),
    Number("JobQVdmPrintQualityColoradjustBlackForPhoto", DOC_FIELD(ColorAdjustMFP.EachPhoto.Balance.nBlack),
           "ColAdj_Black", {-9, 9, 0}, "Percent"),
    Choice("JobQVdmPrintQualityColoradjustPureblackForPhoto", DOC_FIELD(ColorAdjustMFP.EachPhoto.Others.nPureBlack),
           "ColAdj_PureBlack", kPureblackOptions),
    Choice("JobQVdmPrintQualityColoradjustScreenForPhoto", DOC_FIELD(ColorAdjustMFP.EachPhoto.Others.nScreen),
           "ColAdj_Screen", kScreenOptions),
    Choice("JobQVdmPrintQualityColoradjustSmoothingForPhoto", DOC_FIELD(ColorAdjustMFP.EachPhoto.Others.nSmoothing),
           "ColAdj_Smoothing", kSmoothingOptions),
    Choice("JobQVdmPrintQualityColoradjustColormatchingColorbalanceForGraph",
           DOC_FIELD(ColorAdjustMFP.EachEtc.nMatchBalance), "ColAdj_MatchBalance", kColormatchingColorbalanceOptions),
    Choice("JobQVdmPrintQualityColoradjustScreenSmoothingForGraph", DOC_FIELD(ColorAdjustMFP.EachEtc.nScreenSmooth),
           "ColAdj_ScreenSmooth", kColormatchingColorbalanceOptions),
    Choice("JobQVdmPrintQualityColoradjustColormatchingTypeForGraph",
           DOC_FIELD(ColorAdjustMFP.EachEtcType2.Match.nType), "ColAdj_ColorMatchType", kRenderingIntents),
    Number("JobQVdmPrintQualityColoradjustBrightnessForGraph", DOC_FIELD(ColorAdjustMFP.EachEtcType2.Match.nBrightness),
           "ColAdj_Brightness", {-9, 9, 0}, "Percent"),
    Number("JobQVdmPrintQualityColoradjustContrastForGraph", DOC_FIELD(ColorAdjustMFP.EachEtcType2.Match.nContrast),
           "ColAdj_Contrast", {-9, 9, 0}, "Percent"),
    Number("JobQVdmPrintQualityColoradjustSaturationForGraph", DOC_FIELD(ColorAdjustMFP.EachEtcType2.Match.nSaturation),
           "ColAdj_Saturation", {-9, 9, 0}, "Percent"),
    Number("JobQVdmPrintQualityColoradjustCyanForGraph", DOC_FIELD(ColorAdjustMFP.EachEtcType2.Balance.nCyan),
           "ColAdj_Cyan", {-9, 9, 0}, "Percent"),
    Number("JobQVdmPrintQualityColoradjustMagentaForGraph", DOC_FIELD(ColorAdjustMFP.EachEtcType2.Balance.nMagenta),
           "ColAdj_Magenta", {-9, 9, 0}, "Percent"),
    Number("JobQVdmPrintQualityColoradjustYellowForGraph", DOC_FIELD(ColorAdjustMFP.EachEtcType2.Balance.nYellow),
           "ColAdj_Yellow", {-9, 9, 0}, "Percent"),
    Number("JobQVdmPrintQualityColoradjustBlackForGraph", DOC_FIELD(ColorAdjustMFP.EachEtcType2.Balance.nBlack),
           "ColAdj_Black", {-9, 9, 0}, "Percent"),
    Choice("JobQVdmPrintQualityColoradjustPureblackForGraph", DOC_FIELD(ColorAdjustMFP.EachEtcType2.Others.nPureBlack),
           "ColAdj_PureBlack", kPureblackOptions),
    Choice("JobQVdmPrintQualityColoradjustScreenForGraph", DOC_FIELD(ColorAdjustMFP.EachEtcType2.Others.nScreen),
           "ColAdj_Screen", kScreenOptions),
    Choice("JobQVdmPrintQualityColoradjustSmoothingForGraph", DOC_FIELD(ColorAdjustMFP.EachEtcType2.Others.nSmoothing),
           "ColAdj_Smoothing", kSmoothingOptions),
    Number("JobQVdmPrintQualityColoradjustMonochromeDensity", DOC_FIELD(nMonoDensity), "Dnst_Density", {0, 999, 0},
           "Percent")
        .Unlisted(),
    Number("JobQVdmPrintQualityColoradjustMonochromeBrightness", DOC_FIELD(nMonoBrightness), "ColAdj_Brightness",
           {0, 999, 0}, "Percent")
        .Unlisted(),
    Number("JobQVdmPrintQualityColoradjustMonochromeConstrast", DOC_FIELD(nMonoContrast), "ColAdj_Contrast",
           {0, 999, 0}, "Percent")
        .Unlisted(),
    Choice("JobQVdmPrintQualityColorMode2Color", DOC_FIELD(nSelectTwoColors), "TwoColors", kColorMode2ColorOptions)
        .Under("JobQVdmPrintQualityColorMode"),
    Choice("JobQVdmPrintQualityICMMethod", DOC_FIELD(ColorICM.nMethod), "ICM_Method", kICMMethodOptions),
    Choice("JobQVdmPrintQualityICMTarget", DOC_FIELD(ColorICM.nIntent), "ICM_Intent", kICMTargetOptions),
    Choice("JobQVdmPrintQualityResolution", DOC_FIELD(byResolution), "Resolution", kResolutionOptions),
    Choice("JobQVdmPrintQualityPattern", DOC_FIELD(nColorPattern), "Pattern", kPatternOptions),
    Choice("JobQVdmPrintQualityImageCompression", DOC_FIELD(nCompressMode), "ImageCompression",
           kImageCompressionOptions),
    Switch("JobQVdmPrintQualityTonerSave", DOC_FIELD(bTonerSave), "TonerSave"),
    Switch("JobQVdmPrintQualityGlossyMode", DOC_FIELD(bGlossyMode), "GlossyMode"),
    Switch("JobQVdmPoint4Character", DOC_FIELD(bPoint4Char), "Point4Character"),
    Switch("JobQVdmDiminBarcode", DOC_FIELD(bDiminBarcode), "DiminBarcode"),
    Switch("JobQVdmPrintQualityColorSeparation", DOC_FIELD(bColorSeparation), "ColorSeparation"),
    Switch("JobQVdmSmoothing", DOC_FIELD(bSmoothing), "Smoothing").Unlisted(),
    Choice("JobQVdmSmoothingType", DOC_FIELD(nSmoothing), "Smoothing_op", kSmoothingTypeOptions).Unlisted(),
    Switch("JobQVdmDraftPrint", DOC_FIELD(bDraftPrint), "Dnst_DraftPrint").Unlisted(),
    Switch("JobQVdmThinning", DOC_FIELD(bThinning), "Thinning").Unlisted(),
    Choice("JobQVdmThinningType", DOC_FIELD(nThinning), "Thinning_op", kThinningTypeOptions).Unlisted(),
    Switch("JobQVdmPrintWithBlack", DOC_FIELD(bPrintBlack), "PrintWithBlack"),
    Choice("JobQVdmPrintWithBlackTarget", DOC_FIELD(nPrintBlack), "PrintWithBlack_op", kPrintWithBlackTargetOptions)
        .Under("JobQVdmPrintWithBlack"),
    Switch("JobQVdmEdgeEmphasis", DOC_FIELD(bEdgeType), "EdgeType"),
    Choice("JobQVdmEdgeEmphasisType", DOC_FIELD(nEdgeType), "EdgeType_op", kEdgeEmphasisTypeOptions)
        .Under("JobQVdmEdgeEmphasis"),
    Switch("JobQVdmAutoTrapping", DOC_FIELD(bAutoTrapping), "AutoTrapping"),
    Switch("JobQVdmBlackOverPrint", DOC_FIELD(bBlackOverPrint), "BlackOverPrint"),
    Choice("JobQVdmBlackOverPrintMode", DOC_FIELD(nBlackOverPrint), "BlackOverPrint_op", kBlackOverPrintModeOptions)
        .Under("JobQVdmBlackOverPrint"),
    Choice("JobQVdmPrintQualityColoradjustImageRGBColorMatch", DOC_FIELD(ColorImage.nColorChg), "Img_RGBColorMatch",
           kRGBColorMatchOptions),
    Choice("JobQVdmPrintQualityColoradjustImageScreen", DOC_FIELD(ColorImage.nScreen), "Img_Halftone", kHalftones),
    Choice("JobQVdmPrintQualityColoradjustImageRGBGray", DOC_FIELD(ColorImage.nMkBlack), "Img_RGBGray",
           kRGBGrayOptions),
    Choice("JobQVdmPrintQualityColoradjustTextRGBColorMatch", DOC_FIELD(ColorChar.nColorChg), "Text_RGBColorMatch",
           kRGBColorMatchOptions),
    Choice("JobQVdmPrintQualityColoradjustTextScreen", DOC_FIELD(ColorChar.nScreen), "Text_Halftone", kHalftones),
    Choice("JobQVdmPrintQualityColoradjustTextRGBGray", DOC_FIELD(ColorChar.nMkBlack), "Text_RGBGray", kRGBGrayOptions),
    Choice("JobQVdmPrintQualityColoradjustGraphRGBColorMatch", DOC_FIELD(ColorGraphics.nColorChg),
           "Graph_RGBColorMatch", kRGBColorMatchOptions),
    Choice("JobQVdmPrintQualityColoradjustGraphScreen", DOC_FIELD(ColorGraphics.nScreen), "Graph_Halftone",
           kGraphScreenOptions),
    Choice("JobQVdmPrintQualityColoradjustGraphRGBGray", DOC_FIELD(ColorGraphics.nMkBlack), "Graph_RGBGray",
           kRGBGrayOptions),
    Choice("JobQVdmPrintQualityColoradjustGraphicsType", DOC_FIELD(nColorGraphics), "Graphics", kGraphicsTypeOptions),
    Choice("JobQVdmPrintQualityColoradjustSimulationProfileMode", DOC_FIELD(nSimProfileMode), "SimulationProf",
           kSimulationProfileModeOptions)
        .As(Treatment::SimulationProfile)
        .Unlisted(),
    Choice("JobQVdmPrintQualityColoradjustRGBColorProfileModeForPhoto", DOC_FIELD(nImageRGBColor), "Img_RGBProf",
           kRGBColorProfileModeOptions)
        .As(Treatment::RgbProfile),
    Choice("JobQVdmPrintQualityColoradjustRGBColorProfileModeForGraph", DOC_FIELD(nCharRGBColor), "Graph_RGBProf",
           kRGBColorProfileModeOptions)
        .As(Treatment::RgbProfile),
    Choice("JobQVdmPrintQualityColoradjustRGBColorProfileModeForText", DOC_FIELD(nGraphicsRGBColor), "Text_RGBProf",
           kRGBColorProfileModeOptions)
        .As(Treatment::RgbProfile),
    Choice("JobQVdmPrintQualityColoradjustDestinationProfileModeForText", DOC_FIELD(nCharDestColor), "Text_Destination",
           kDestinationProfileModeOptions)
        .As(Treatment::DestinationProfile),
    Choice("JobQVdmPrintQualityColoradjustDestinationProfileModeForPhoto", DOC_FIELD(nImageDestColor),
           "Img_Destination", kDestinationProfileModeOptions)
        .As(Treatment::DestinationProfile),
    Choice("JobQVdmPrintQualityColoradjustDestinationProfileModeForGraph", DOC_FIELD(nGraphDestColor),
           "Graph_Destination", kDestinationProfileModeOptions)
        .As(Treatment::DestinationProfile),
    Text("JobQVdmPrintQualityColoradjustDestinationProfileNameForText", DOC_FIELD(CharDestSc.szProfileName),
         "Prof_ProfName", {0, 30}),
    Text("JobQVdmPrintQualityColoradjustDestinationFileNameForText", DOC_FIELD(CharDestSc.szDownloadName),
         "Prof_FileName", {0, 12}),
    DeviceChoice("JobQVdmPrintQualityColoradjustDestinationLocationForText", DOC_FIELD(CharDestSc.dwSrcType),
                 "Prof_Location", kDestinationLocationOptions),
    Text("JobQVdmPrintQualityColoradjustDestinationProfileNameForPhoto", DOC_FIELD(ImageDestSc.szProfileName),
         "Prof_ProfName", {0, 30}),
    Text("JobQVdmPrintQualityColoradjustDestinationFileNameForPhoto", DOC_FIELD(ImageDestSc.szDownloadName),
         "Prof_FileName", {0, 12}),
    DeviceChoice("JobQVdmPrintQualityColoradjustDestinationLocationForPhoto", DOC_FIELD(ImageDestSc.dwSrcType),
                 "Prof_Location", kDestinationLocationOptions),
    Text("JobQVdmPrintQualityColoradjustDestinationProfileNameForGraph", DOC_FIELD(GraphDestSc.szProfileName),
         "Prof_ProfName", {0, 30}),
    Text("JobQVdmPrintQualityColoradjustDestinationFileNameForGraph", DOC_FIELD(GraphDestSc.szDownloadName),
         "Prof_FileName", {0, 12}),
    DeviceChoice("JobQVdmPrintQualityColoradjustDestinationLocationForGraph", DOC_FIELD(GraphDestSc.dwSrcType),
                 "Prof_Location", kDestinationLocationOptions),
    Switch("JobQVdmPrintQualityColoradjustImageEdgeEnhance", DOC_FIELD(bImageEdgeEnhance), "Img_Edge"),
    Switch("JobQVdmPrintQualityColoradjustTextEdgeEnhance", DOC_FIELD(bCharEdgeEnhance), "Text_Edge"),
    Switch("JobQVdmPrintQualityColoradjustGraphEdgeEnhance", DOC_FIELD(bGraphEdgeEnhance), "Graph_Edge"),
    Switch("JobQVdmPrintQualityColoradjustSimulationMatchPaperColor", DOC_FIELD(bMatchPaperColor), "MatchPaperColor")
        .Unlisted(),
    Choice("JobQVdmPrintQualityColoradjustSimulationCMYKGray", DOC_FIELD(nSimCMYKGray), "Simu_CMYKGray",
           kSimulationCMYKGrayOptions)
        .Unlisted(),
    Text("JobQVdmPrintQualityICMProfileName", kComputed, "", {0, 260}),
};

}  // namespace

// The span points into the constant table, which lasts as long as the program, so callers may keep
// it and must not free it. Its length comes from the array, so adding a row needs no count to be
// changed. The table can be read even while other files initialise their own globals.
std::span<const FeatureRow> QualityFeatures() {
    return kFeatures;
}

}  // namespace orbelis::plugin
