// N-up, duplex, booklets and shifts.
#include "cpsui/normal/ticket/vocabulary/feature_rows.h"

namespace orbelis::plugin {
namespace {

constexpr OptionRow kNin1TypeOptions[] = {
    {"2in1", 1}, {"4in1", 2}, {"6in1", 3}, {"9in1", 4}, {"16in1", 5}, {"Poster22", 7}, {"Poster33", 8}, {"Poster44", 9},
};
constexpr OptionRow kNin1OrderTypeOptions[] = {
    {"LeftToRight", 0},    {"RightToLeft", 1},       {"TopToBottom", 2},     {"BottomToTop", 3},
    {"UpperLeft_Rows", 4}, {"UpperLeft_Columns", 5}, {"UpperRight_Rows", 6}, {"UpperRight_Columns", 7},
};
constexpr OptionRow kNin1BorderTypeOptions[] = {{"Frame", 1}, {"Line", 2}};
constexpr OptionRow kDuplexTypeOptions[] = {
    {"Simplex", 1},
    {"Duplex", 2},
    {"Booklet", 3},
    {"BookletNoreduction", 4, "Booklet_Noreduction"},
};
constexpr OptionRow kBookletBindingTypeOptions[] = {
    {"Left", 1},
    {"Right", 2},
    {"Top", 3},
    {"Bottom", 4},
};
constexpr OptionRow kBindingOptions[] = {
    {"Auto", 14},        {"Left", 15},          {"Right", 16},        {"Top", 17},
    {"LongedgeLeft", 0}, {"LongedgeRight", 1},  {"ShortedgeTop", 6},  {"ShortedgeBottom", 7},
    {"LongedgeTop", 2},  {"LongedgeBottom", 3}, {"ShortedgeLeft", 4}, {"ShortedgeRight", 5},
};
constexpr OptionRow kBindShiftModeOptions[] = {{"Parallel", 0}, {"Auto", 1}};
constexpr OptionRow kImageShiftUnitOptions[] = {{"MM", 0}, {"inch", 1}};
constexpr OptionRow kImageShiftSetupOptions[] = {{"Driver", 0}, {"Machine", 1}};

constexpr FeatureRow kFeatures[] = {
    Switch("PageQVdmNin1", DOC_FIELD(bNup), "Nup"),
    Choice("PageQVdmNin1Type", DOC_FIELD(nNup), "Nup", kNin1TypeOptions).Under("PageQVdmNin1"),
    Choice("PageQVdmNin1OrderType", DOC_FIELD(nPageLayout), "NupStyle", kNin1OrderTypeOptions).Under("PageQVdmNin1"),
    Switch("PageQVdmNin1Border", DOC_FIELD(bNupBorder_ui), "BorderLine").Under("PageQVdmNin1"),
    Choice("PageQVdmNin1BorderType", DOC_FIELD(bPageBorder), "BorderLine", kNin1BorderTypeOptions)
        .Under("PageQVdmNin1Border"),
    Switch("PageQVdmNin1PosterMarginLine", DOC_FIELD(nPosterMarginLine), "PosterMarginLine").Under("PageQVdmNin1"),
    Switch("PageQVdmRotate180", DOC_FIELD(bRotate180), "Rotate180"),
    Switch("JobQVdmDeleteBlankPaper", DOC_FIELD(bStopBlankPaper), "SaveBlankPaper"),
    Switch("JobQVdmChapter", DOC_FIELD(bChapterMode), "Chapter"),
    Text("JobQVdmChapterText", DOC_FIELD(szChapterPage), "ChapterText", {0, 495}).Under("JobQVdmChapter"),
    DeviceChoice("PageQVdmDuplexType", DOC_FIELD(nDuplex), "DoubleSides", kDuplexTypeOptions),
    Switch("PageQVdmAdhesiveBind", DOC_FIELD(bMusenToji), "AdhesiveBind"),
    Choice("PageQVdmBookletBindingType", DOC_FIELD(nBookletOrder), "BookletBinding_Port", kBookletBindingTypeOptions)
        .Under("PageQVdmDuplexType"),
    Switch("PageQVdmBookletBorder", DOC_FIELD(bBookletBorder), "BookletBorder").Under("PageQVdmDuplexType"),
    Switch("PageQVdmBindShift", DOC_FIELD(bBinding), "BindingShift"),
    Choice("PageQVdmBinding", DOC_FIELD(nBinding), "BindingEdge", kBindingOptions),
    Switch("PageQVdmBindShiftLengthSame", DOC_FIELD(bBindingSame), "BindShift_Same").Under("PageQVdmBindShift"),
    Choice("PageQVdmBindShiftUnit", DOC_FIELD(byBindingUnit), "BindShift_Unit", kUnits).Under("PageQVdmBindShift"),
    Number("PageQVdmBindShiftLengthFront", DOC_FIELD(nBindingUp_Inch), "BindShift_Front", {0, 1960, 0}, "1/1000 Inch")
        .Under("PageQVdmBindShift")
        .As(Treatment::BindShift),
    Number("PageQVdmBindShiftLengthBack", DOC_FIELD(nBindingDown_Inch), "BindShift_Back", {0, 1960, 0}, "1/1000 Inch")
        .Under("PageQVdmBindShift")
        .As(Treatment::BindShift),
    Choice("PageQVdmBindShiftMode", DOC_FIELD(nBindingMode), "BindShift_Mode", kBindShiftModeOptions)
        .Under("PageQVdmBindShift"),
    Switch("PageQVdmImageShift", DOC_FIELD(bImgShift), "ImageShift"),
    Choice("PageQVdmImageShiftUnit", DOC_FIELD(byImageShiftUnit), "ImgShiftMFP_Unit", kImageShiftUnitOptions)
        .Under("PageQVdmImageShift"),
    Choice("PageQVdmImageShiftSetup", DOC_FIELD(nImgShiftSetting), "ImgShiftMFP_Setup", kImageShiftSetupOptions)
        .Under("PageQVdmImageShift"),
    Number("PageQVdmImageShiftLengthFrontHorizontal", DOC_FIELD(ImgShiftFronSide.nX_Inch), "ImgShiftMFP_FrontH",
           {-9842, 9842, 0}, "1/1000 Inch")
        .Under("PageQVdmImageShift")
        .As(Treatment::ImageShift),
    Number("PageQVdmImageShiftLengthFrontVertical", DOC_FIELD(ImgShiftFronSide.nY_Inch), "ImgShiftMFP_FrontV",
           {-9842, 9842, 0}, "1/1000 Inch")
        .Under("PageQVdmImageShift")
        .As(Treatment::ImageShift),
    Number("PageQVdmImageShiftLengthFrontInterval", DOC_FIELD(ImgShiftFronSide.nInterval_Inch), "ImgShiftMFP_FrontI",
           {0, 9842, 0}, "1/1000 Inch")
        .Under("PageQVdmImageShift")
        .As(Treatment::ImageShift),
    Number("PageQVdmImageShiftLengthFrontOffset", DOC_FIELD(ImgShiftFronSide.nOffset_Inch), "ImgShiftMFP_FrontO",
           {0, 1969, 0}, "1/1000 Inch")
        .Under("PageQVdmImageShift")
        .As(Treatment::ImageShift),
    Number("PageQVdmImageShiftLengthBackHorizontal", DOC_FIELD(ImgShiftBackSide.nX_Inch), "ImgShiftMFP_BackH",
           {-9842, 9842, 0}, "1/1000 Inch")
        .Under("PageQVdmImageShift")
        .As(Treatment::ImageShift),
    Number("PageQVdmImageShiftLengthBackVertical", DOC_FIELD(ImgShiftBackSide.nY_Inch), "ImgShiftMFP_BackV",
           {-9842, 9842, 0}, "1/1000 Inch")
        .Under("PageQVdmImageShift")
        .As(Treatment::ImageShift),
    Number("PageQVdmImageShiftLengthBackInterval", DOC_FIELD(ImgShiftBackSide.nInterval_Inch), "ImgShiftMFP_BackI",
           {0, 9842, 0}, "1/1000 Inch")
        .Under("PageQVdmImageShift")
        .As(Treatment::ImageShift),
    Number("PageQVdmImageShiftLengthBackOffset", DOC_FIELD(ImgShiftBackSide.nOffset_Inch), "ImgShiftMFP_BackO",
           {0, 1969, 0}, "1/1000 Inch")
        .Under("PageQVdmImageShift")
        .As(Treatment::ImageShift),
    Switch("PageQVdmImageShiftLengthSame", DOC_FIELD(bImgShiftBackAuto), "ImgShiftMFP_Auto")
        .Under("PageQVdmImageShift"),
    Switch("PageQVdmTABImageShift", DOC_FIELD(bTABImageShift), "TABImageShift"),
    Number("PageQVdmTABImageShiftWidth", DOC_FIELD(nTABWidth_mm), "TABImageShiftValue", {100, 150, 125}, "1/10 mm")
        .Under("PageQVdmTABImageShift"),
};

}  // namespace

std::span<const FeatureRow> LayoutFeatures() {
    return kFeatures;
}

}  // namespace orbelis::plugin
