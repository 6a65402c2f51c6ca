/*
 * Holds the colour settings popups as data and answers questions about them. kControls describes a
 * control once, with its place in DocDMode, its texts and its help topic; kVariants lists by id
 * which of these controls a template has. FindColourVariant picks the row for a dialog, and the
 * functions after it take that row and look its ids up again in kControls. HelpTableOf builds the
 * full list of controls with their labels and headings, and DisabledWithoutPermission normally
 * filters that same list, so a change to the help table also changes what is disabled. The tables
 * are constant, and the lists are built afresh at each call.
 */
#include "common/dialogs/colour_variants.h"

#include <algorithm>
#include <iterator>

#include "common/model/capabilities/model_capabilities.h"
#include "common/model/ui_variants.h"
#include "common/records/doc_dmode.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/colour_settings.h"

namespace orbelis {
namespace {

using Kind = ColourControlKind;
using Object = ColourObject;

using ui::kNoHelp;

// Fills two neighbouring members of ColourControl at once, field and width, so those two must stay
// side by side and in this order. A row therefore reaches its value by offset and byte count,
// without naming the type. The size comes from the member itself, so a member of DocDMode that
// changes its type also changes the width, which ColourControl expects to be 1 or 2. Buttons have
// no value and write 0, 0 instead.
#define VALUE(member) offsetof(DocDMode, member), sizeof(DocDMode::member)
// The offset alone, for the profile that goes with a value. Rows without a profile take kNoRecord,
// as 0 would be a valid offset.
#define RECORD(member) offsetof(DocDMode, member)

// clang-format off
const ColourControl kControls[] = {
    {IDC_CS_COMMON_RGB, Kind::List, Object::None, VALUE(nCommonRGBColor), kNoRecord, TableName("RGBProf"), {}, IDC_CS_COMMON_RGB_LABEL, 6634, {}, "CommonRGBProf", "RGBProf"},
    {IDC_CS_IMAGE_RGB, Kind::RgbProfile, Object::Image, VALUE(nImageRGBColor), RECORD(ImageRGBSc), TableName("Img_RGBProf"), TableName("ImgRGBProfShortOptions"), IDC_CS_IMAGE_RGB_LABEL, 6650, {}, "RGBProf", "Img_RGBProf"},
    {IDC_CS_IMAGE_MATCH, Kind::List, Object::Image, VALUE(ColorImage.nColorChg), kNoRecord, TableName("Img_RGBColorMatch"), {}, IDC_CS_IMAGE_MATCH_LABEL, 6660, {}, "RGBColorMatch", "Img_RGBColorMatch"},
    {IDC_CS_IMAGE_GRAY, Kind::List, Object::Image, VALUE(ColorImage.nMkBlack), kNoRecord, TableName("Img_RGBGray"), {}, IDC_CS_IMAGE_GRAY_LABEL, 6670, {}, "RGBGray", "Img_RGBGray"},
    {IDC_CS_IMAGE_SCREEN, Kind::List, Object::Image, VALUE(ColorImage.nScreen), kNoRecord, TableName("Img_Halftone"), {}, IDC_CS_IMAGE_SCREEN_LABEL, 6675, {}, "Halftone", "Img_Halftone"},
    {IDC_CS_IMAGE_DEST, Kind::Destination, Object::Image, VALUE(nImageDestColor), RECORD(ImageDestSc), TableName("Img_Destination"), {}, IDC_CS_IMAGE_DEST_LABEL, 6860, {}, "Destination", "Img_Destination"},
    {IDC_CS_IMAGE_EDGE, Kind::Check, Object::Image, VALUE(bImageEdgeEnhance), kNoRecord, {}, {}, 0, 6677, "EdgeEnhance", {}, "Img_Edge"},
    {IDC_CS_TEXT_RGB, Kind::RgbProfile, Object::Text, VALUE(nCharRGBColor), RECORD(CharRGBSc), TableName("Text_RGBProf"), TableName("TextRGBProfShortOptions"), IDC_CS_TEXT_RGB_LABEL, 6690, {}, "RGBProf", "Text_RGBProf"},
    {IDC_CS_TEXT_MATCH, Kind::List, Object::Text, VALUE(ColorChar.nColorChg), kNoRecord, TableName("Text_RGBColorMatch"), {}, IDC_CS_TEXT_MATCH_LABEL, 6700, {}, "RGBColorMatch", "Text_RGBColorMatch"},
    {IDC_CS_TEXT_GRAY, Kind::List, Object::Text, VALUE(ColorChar.nMkBlack), kNoRecord, TableName("Text_RGBGray"), {}, IDC_CS_TEXT_GRAY_LABEL, 6710, {}, "RGBGray", "Text_RGBGray"},
    {IDC_CS_TEXT_SCREEN, Kind::List, Object::Text, VALUE(ColorChar.nScreen), kNoRecord, TableName("Text_Halftone"), {}, IDC_CS_TEXT_SCREEN_LABEL, 6720, {}, "Halftone", "Text_Halftone"},
    {IDC_CS_TEXT_DEST, Kind::Destination, Object::Text, VALUE(nCharDestColor), RECORD(CharDestSc), TableName("Text_Destination"), {}, IDC_CS_TEXT_DEST_LABEL, 6865, {}, "Destination", "Text_Destination"},
    {IDC_CS_TEXT_EDGE, Kind::Check, Object::Text, VALUE(bCharEdgeEnhance), kNoRecord, {}, {}, 0, 6721, "EdgeEnhance", {}, "Text_Edge"},
    {IDC_CS_GRAPH_RGB, Kind::RgbProfile, Object::Graphics, VALUE(nGraphicsRGBColor), RECORD(GraphRGBSc), TableName("Graph_RGBProf"), TableName("GraphRGBProfShortOptions"), IDC_CS_GRAPH_RGB_LABEL, 6740, {}, "RGBProf", "Graph_RGBProf"},
    {IDC_CS_GRAPH_MATCH, Kind::List, Object::Graphics, VALUE(ColorGraphics.nColorChg), kNoRecord, TableName("Graph_RGBColorMatch"), {}, IDC_CS_GRAPH_MATCH_LABEL, 6750, {}, "RGBColorMatch", "Graph_RGBColorMatch"},
    {IDC_CS_GRAPH_GRAY, Kind::List, Object::Graphics, VALUE(ColorGraphics.nMkBlack), kNoRecord, TableName("Graph_RGBGray"), {}, IDC_CS_GRAPH_GRAY_LABEL, 6760, {}, "RGBGray", "Graph_RGBGray"},
    {IDC_CS_GRAPH_SCREEN, Kind::List, Object::Graphics, VALUE(ColorGraphics.nScreen), kNoRecord, TableName("Graph_Halftone"), {}, IDC_CS_GRAPH_SCREEN_LABEL, 6770, {}, "Halftone", "Graph_Halftone"},
    {IDC_CS_GRAPH_DEST, Kind::Destination, Object::Graphics, VALUE(nGraphDestColor), RECORD(GraphDestSc), TableName("Graph_Destination"), {}, IDC_CS_GRAPH_DEST_LABEL, 6870, {}, "Destination", "Graph_Destination"},
    {IDC_CS_GRAPH_EDGE, Kind::Check, Object::Graphics, VALUE(bGraphEdgeEnhance), kNoRecord, {}, {}, 0, 6771, "EdgeEnhance", {}, "Graph_Edge"},
    {IDC_CS_GRAPH_AS_IMAGE, Kind::Radio, Object::Graphics, VALUE(nColorGraphics), kNoRecord, {}, {}, 0, 6780, "GraphicsAsImage", {}, "Graphics"},
    {IDC_CS_GRAPH_AS_TEXT, Kind::Radio, Object::Graphics, VALUE(nColorGraphics), kNoRecord, {}, {}, 0, 6790, "GraphicsAsText", {}, "Graphics"},
    {IDC_CS_SIM, Kind::Simulation, Object::None, VALUE(nSimProfileMode), RECORD(SimProfile), TableName("SimulationProf"), {}, IDC_CS_SIM_LABEL, 6810, {}, "SimulationProf", "SimulationProf"},
    {IDC_CS_DEST, Kind::Destination, Object::None, VALUE(nDestProfileMode), RECORD(DestProfile), TableName("DestinationProf"), {}, IDC_CS_DEST_LABEL, 6820, {}, "DestinationProf", "DestinationProf"},
    {IDC_CS_MATCH_PAPER, Kind::Check, Object::None, VALUE(bMatchPaperColor), kNoRecord, {}, {}, 0, 6830, "MatchPaperColor", {}, "MatchPaperColor"},
    {IDC_CS_SIM_GRAY, Kind::List, Object::None, VALUE(nSimCMYKGray), kNoRecord, TableName("Simu_CMYKGray"), {}, IDC_CS_SIM_GRAY_LABEL, 6855, {}, "SimCMYKGray", "Simu_CMYKGray"},
    {IDC_CS_DOWNLOAD, Kind::Button, Object::None, 0, 0, kNoRecord, {}, {}, 0, 6840, "DownloadProfile", {}, {}},
    {IDC_CS_PROFILE_MANAGER, Kind::Button, Object::None, 0, 0, kNoRecord, {}, {}, 0, 6850, "ManageProfile", {}, {}},
};
// clang-format on

constexpr ColourHeading kHeadings[] = {{Object::Image, IDC_CS_IMAGE_GROUP, 6640, "ImageHeading"},
                                       {Object::Text, IDC_CS_TEXT_GROUP, 6680, "TextHeading"},
                                       {Object::Graphics, IDC_CS_GRAPH_GROUP, 6730, "GraphicsHeading"},
                                       {Object::None, IDC_CS_SIM_GROUP, kNoHelp, "SimulationHeading"}};

// Short names for the rows of kVariants. An id that is listed there needs a row in kControls,
// because HelpTableOf uses the result of its search without a test for null. The order in a row
// counts too: it becomes the order of the help table, and the controls of one object have to stand
// together.
constexpr int I_RGB = IDC_CS_IMAGE_RGB, I_MATCH = IDC_CS_IMAGE_MATCH, I_GRAY = IDC_CS_IMAGE_GRAY,
              I_SCREEN = IDC_CS_IMAGE_SCREEN, I_DEST = IDC_CS_IMAGE_DEST, I_EDGE = IDC_CS_IMAGE_EDGE;
constexpr int T_RGB = IDC_CS_TEXT_RGB, T_MATCH = IDC_CS_TEXT_MATCH, T_GRAY = IDC_CS_TEXT_GRAY,
              T_SCREEN = IDC_CS_TEXT_SCREEN, T_DEST = IDC_CS_TEXT_DEST, T_EDGE = IDC_CS_TEXT_EDGE;
constexpr int G_RGB = IDC_CS_GRAPH_RGB, G_MATCH = IDC_CS_GRAPH_MATCH, G_GRAY = IDC_CS_GRAPH_GRAY,
              G_SCREEN = IDC_CS_GRAPH_SCREEN, G_DEST = IDC_CS_GRAPH_DEST, G_EDGE = IDC_CS_GRAPH_EDGE;
// Two radio buttons over one value: both rows of kControls name nColorGraphics. Variants that have
// them carry kGraphicsRule and none of the G_ controls.
constexpr int AS_IMAGE = IDC_CS_GRAPH_AS_IMAGE, AS_TEXT = IDC_CS_GRAPH_AS_TEXT;
// These belong to ColourObject::None, as do the buttons and COMMON below, so they bring no heading
// by their object. The simulation's group box comes in through the kind of SIM.
constexpr int SIM = IDC_CS_SIM, PAPER = IDC_CS_MATCH_PAPER, SIM_GRAY = IDC_CS_SIM_GRAY, DEST = IDC_CS_DEST;
constexpr int DOWNLOAD = IDC_CS_DOWNLOAD, MANAGER = IDC_CS_PROFILE_MANAGER, COMMON = IDC_CS_COMMON_RGB;

// For the variants where graphics follow the photos or the text and have no controls of their own;
// kGraphicsRule then resets that choice.
constexpr uint32_t kPhotoAndText = kImageBlock | kTextBlock;
constexpr uint32_t kAllBlocks = kImageBlock | kTextBlock | kGraphicsBlock;
// Resets less than kAllBlocks, which also takes the RGB source values and their records. The T6
// variants use it, as they show nothing but the three screen lists. The T7 variant on its own page
// adds kCommonRgb and kRgbRecords to it.
constexpr uint32_t kAllColours = kImageColours | kTextColours | kGraphicsColours;

// clang-format off
const ColourVariant kVariants[] = {
    {IDD_COLOR_SETTINGS_T1, false, 122, kColourSheetHelp, true, true, true,
     {I_RGB, I_MATCH, I_GRAY, I_SCREEN, T_RGB, T_MATCH, T_GRAY, T_SCREEN, AS_IMAGE, AS_TEXT, SIM, PAPER, SIM_GRAY,
      DEST, DOWNLOAD, MANAGER},
     kPhotoAndText | kGraphicsRule | kSimulation | kDestination,
     {{IDC_CS_DEST_GROUP, kNoHelp}, {IDC_CS_DEST_LABEL, 6820}}, {IDC_CS_TEXT_RGB_LABEL}},
    {IDD_COLOR_SETTINGS_T1_OWN, false, 123, kColourOwnPageHelp, false, true, false,
     {I_RGB, I_MATCH, I_GRAY, I_SCREEN, T_RGB, T_MATCH, T_GRAY, T_SCREEN, AS_IMAGE, AS_TEXT},
     kPhotoAndText | kGraphicsRule},
    {IDD_COLOR_SETTINGS_T1_OWN, true, 123, kColourOwnPageHelp, false, true, false,
     {I_RGB, I_MATCH, I_GRAY, I_SCREEN, T_RGB, T_MATCH, T_GRAY, T_SCREEN, AS_IMAGE, AS_TEXT},
     kPhotoAndText | kGraphicsRule, {}, {},
     {I_RGB, I_MATCH, I_GRAY, I_SCREEN, T_RGB, T_MATCH, T_GRAY, T_SCREEN, AS_IMAGE, AS_TEXT, IDC_DEFAULTS}},
    {IDD_COLOR_SETTINGS, false, 124, kColourSheetHelp, true, true, true,
     {I_RGB, I_MATCH, I_SCREEN, T_RGB, T_MATCH, T_GRAY, T_SCREEN, AS_IMAGE, AS_TEXT, SIM, PAPER, SIM_GRAY, DOWNLOAD,
      MANAGER},
     kPhotoAndText | kGraphicsRule | kSimulation},
    {IDD_COLOR_SETTINGS_OWN, false, 125, kColourOwnPageHelp, false, true, false,
     {COMMON, I_MATCH, I_SCREEN, T_MATCH, T_GRAY, T_SCREEN, AS_IMAGE, AS_TEXT},
     kCommonRgb | kImageColours | kTextColours | kGraphicsRule},
    {IDD_COLOR_SETTINGS_T3, false, 128, kColourSheetHelp, true, true, true,
     {I_RGB, I_MATCH, I_GRAY, I_DEST, I_SCREEN, T_RGB, T_MATCH, T_GRAY, T_DEST, T_SCREEN, G_RGB, G_MATCH, G_GRAY,
      G_DEST, G_SCREEN, SIM, PAPER, SIM_GRAY, DOWNLOAD, MANAGER},
     kAllBlocks | kObjectDestinations | kSimulation},
    {IDD_COLOR_SETTINGS_T4, false, 128, kColourSheetHelp, true, false, true,
     {I_RGB, I_MATCH, I_GRAY, I_DEST, I_SCREEN, I_EDGE, T_RGB, T_MATCH, T_GRAY, T_DEST, T_SCREEN, T_EDGE, G_RGB,
      G_MATCH, G_GRAY, G_DEST, G_SCREEN, G_EDGE, SIM, PAPER, SIM_GRAY, DOWNLOAD, MANAGER},
     kAllBlocks | kObjectDestinations | kSimulation | kEdges},
    {IDD_COLOR_SETTINGS_T4_OWN, false, 123, kColourOwnPageHelp, false, false, false,
     {I_RGB, I_MATCH, I_GRAY, I_SCREEN, I_EDGE, T_RGB, T_MATCH, T_GRAY, T_SCREEN, T_EDGE, G_RGB, G_MATCH, G_GRAY,
      G_SCREEN, G_EDGE},
     kAllBlocks | kEdges | kGraphicsDestinationRecord},
    {IDD_COLOR_SETTINGS_T5, false, 124, kColourSheetHelp, true, true, true,
     {I_RGB, I_MATCH, I_GRAY, I_SCREEN, T_RGB, T_MATCH, T_GRAY, T_SCREEN, AS_IMAGE, AS_TEXT, SIM, PAPER, SIM_GRAY,
      DOWNLOAD, MANAGER},
     kPhotoAndText | kGraphicsRule | kSimulation},
    {IDD_COLOR_SETTINGS_T5_OWN, false, 125, kColourOwnPageHelp, false, true, false,
     {COMMON, I_MATCH, I_GRAY, I_SCREEN, T_MATCH, T_GRAY, T_SCREEN, AS_IMAGE, AS_TEXT},
     kCommonRgb | kImageColours | kTextColours | kGraphicsRule},
    {IDD_COLOR_SETTINGS_T6, false, 125, kColourSheetHelp, false, true, false, {I_SCREEN, T_SCREEN, G_SCREEN}, kAllColours},
    {IDD_COLOR_SETTINGS_T6_OWN, false, 125, kColourOwnPageHelp, false, true, false, {I_SCREEN, T_SCREEN, G_SCREEN},
     kAllColours},
    {IDD_COLOR_SETTINGS_T7, false, 128, kColourSheetHelp, true, false, true,
     {I_RGB, I_MATCH, I_GRAY, I_SCREEN, T_RGB, T_MATCH, T_GRAY, T_SCREEN, G_RGB, G_MATCH, G_GRAY, G_SCREEN, SIM, PAPER,
      SIM_GRAY, DOWNLOAD, MANAGER},
     kAllBlocks | kObjectDestinationRecords | kSimulation},
    {IDD_COLOR_SETTINGS_T7_OWN, false, 123, kColourOwnPageHelp, false, false, false,
     {COMMON, I_MATCH, I_GRAY, I_SCREEN, T_MATCH, T_GRAY, T_SCREEN, G_MATCH, G_GRAY, G_SCREEN},
     kCommonRgb | kRgbRecords | kAllColours},
};
// clang-format on

constexpr int kDialogTypeThree = 3;

}  // namespace

// The span looks into a constant table, so it stays valid and needs no owner.
std::span<const ColourHeading> ColourHeadings() {
    return kHeadings;
}

// Null for an id without a row. The pointer leads into the constant table: it can be kept, and
// must not be deleted.
const ColourControl* FindColourControl(int controlId) {
    const auto found = std::ranges::find(kControls, controlId, &ColourControl::id);
    return found == std::end(kControls) ? nullptr : &*found;
}

// IDD_COLOR_SETTINGS_T1_OWN has two rows, which differ in forTypeThree and onlyDisabled. With
// dialog type 3 the second of them is found, with any other type the first.
const ColourVariant* FindColourVariant(int dialogId, int dialogType) {
    // Tied to that one id on purpose of the search: a different dialog asked for with type 3 still
    // looks for forTypeThree false, the value in its single row.
    const bool typeThree = dialogId == IDD_COLOR_SETTINGS_T1_OWN && dialogType == kDialogTypeThree;
    const auto found = std::ranges::find_if(kVariants, [&](const ColourVariant& variant) {
        return variant.id == dialogId && variant.forTypeThree == typeThree;
    });
    return found == std::end(kVariants) ? nullptr : &*found;
}

// Goes through the controls in the variant's order and puts a group box before its labels, and a
// label before its control. IDD_COLOR_SETTINGS_T6 has three screen lists, each under another
// object, which gives three times heading, label and list, then the separator and the Defaults
// button: 11 pairs.
ui::HelpTable HelpTableOf(const ColourVariant& variant) {
    ui::HelpTable table;
    Object last = Object::None;
    for (const int id : variant.controls) {
        const ColourControl& control = *FindColourControl(id);
        // A heading is added where the object changes, and not for None. Were the image controls
        // split by a text control, the image heading would come twice.
        if (control.object != last && control.object != Object::None) {
            // Used without a test for the end, so kHeadings must keep a row for Image, Text and
            // Graphics.
            const auto heading = std::ranges::find(kHeadings, control.object, &ColourHeading::object);
            table.push_back({heading->id, heading->helpTopic});
        }
        // Set for None as well, so that an object that comes after such a control gets its
        // heading.
        last = control.object;
        // The simulation controls have no object that could announce their group box, so the list
        // of simulation profiles does it.
        if (control.kind == ColourControlKind::Simulation) table.push_back({IDC_CS_SIM_GROUP, kNoHelp});
        // Checks, radios and buttons carry their own text and have 0 here.
        if (control.label) table.push_back({control.label, control.helpTopic});
        table.push_back({control.id, control.helpTopic});
    }
    // May repeat an id that the loop has added: in IDD_COLOR_SETTINGS_T1 the label of DEST comes
    // from its control and again from here, with topic 6820 both times.
    table.insert(table.end(), variant.extraHelp.begin(), variant.extraHelp.end());
    table.push_back({IDC_SEPARATOR, kNoHelp});
    // Added for every variant, which also puts the Defaults button among the controls that are
    // disabled without permission.
    table.push_back({IDC_DEFAULTS, ui::kDefaultsHelpTopic});
    return table;
}

std::vector<int> DisabledWithoutPermission(const ColourVariant& variant) {
    // A list of its own replaces the filtered help table completely, and neverDisabled is then not
    // looked at. The row for dialog type 3 uses this: its list has the controls and the Defaults
    // button, but no labels or group boxes.
    if (!variant.onlyDisabled.empty()) return variant.onlyDisabled;
    std::vector<int> ids;
    // Takes in the group boxes and labels too, so they are greyed along with their controls.
    // IDD_COLOR_SETTINGS_T1 spares one of them, IDC_CS_TEXT_RGB_LABEL.
    for (const ui::HelpPair& pair : HelpTableOf(variant)) {
        if (pair.controlId != IDC_SEPARATOR &&
            std::ranges::find(variant.neverDisabled, pair.controlId) == variant.neverDisabled.end())
            ids.push_back(pair.controlId);
    }
    return ids;
}

// The two tests are independent. IDD_COLOR_SETTINGS_T4 has the download button as well, so it can
// lose all three ids; a popup that neither test concerns gets an empty list.
std::vector<int> HiddenByModel(const ColourVariant& variant, const ModelCapabilities& capabilities) {
    std::vector<int> ids;
    // Asked first, so that a popup without the button does not report it as hidden.
    const bool download = std::ranges::find(variant.controls, IDC_CS_DOWNLOAD) != variant.controls.end();
    if (download && IsUiVariantKey("_PRP_QUALTY_PRN_C") && !capabilities.bColorSetting_DLMgr)
        ids.push_back(IDC_CS_DOWNLOAD);
    if (variant.id == IDD_COLOR_SETTINGS_T4 && !capabilities.bColorSetting_MngProf)
        ids.insert(ids.end(), {IDC_CS_PROFILE_MANAGER_STOP, IDC_CS_PROFILE_MANAGER});
    return ids;
}

}  // namespace orbelis
