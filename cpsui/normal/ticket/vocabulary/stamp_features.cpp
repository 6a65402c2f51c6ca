// Watermarks, headers and footers, copy protection and overlays.
#include "cpsui/normal/ticket/vocabulary/feature_rows.h"

namespace orbelis::plugin {
namespace {

// Ties the ticket names of everything printed over or under a page to the document fields behind
// them. As with the other vocabulary, option tables pair names with stored numbers, kFeatures
// joins them to features, fields and parents, and StampFeatures returns the result as a view of
// constant data. Parents form chains, for example from copy protection to its composite mode, then
// to a colour, then to a density. The styles in this first table are plain numbers and not flags:
// joining "Italic" (2) and "Bold" (3) with a bitwise or gives 3, which is still "Bold", while
// "BoldItalic" is 4.
constexpr OptionRow kWatermarkTextFontStyleOptions[] = {
    {"Regular", 1},
    {"Italic", 2},
    {"Bold", 3},
    {"BoldItalic", 4},
};
// The colours are in Windows COLORREF order, with red in the lowest byte: "Red" is 0x0000FF and
// "Blue" is 0xFF0000, the reverse of the usual web notation. "Black" is 0, so zero is a real
// colour and not a missing one. "Custom" is -1, outside the 24-bit range, so it cannot equal a
// real colour; this needs a signed value in the row. The feature also carries
// Treatment::WatermarkColor.
constexpr OptionRow kWatermarkTextFontColorOptions[] = {
    {"Red", 0x0000FF},     {"Green", 0x00FF00}, {"Blue", 0xFF0000},  {"Yellow", 0x00FFFF},
    {"Magenta", 0xFF00FF}, {"Cyan", 0xFFFF00},  {"Black", 0x000000}, {"Custom", -1},
};
// Two rows say "ON" on purpose, because wFrame holds both whether there is a box and its shape.
// Reading 2 or 3 gives "ON"; looking up "ON" gives the first match, 2. Dropping the last row would
// leave a square box, 3, without a name here.
constexpr OptionRow kWatermarkTextFontBoxOptions[] = {{"OFF", 1}, {"ON", 2}, {"ON", 3}};
// Reads the same wFrame as kWatermarkTextFontBoxOptions, so the two features are not independent.
// "Square" stores 3, which the other table reads as "ON"; storing the plain "ON" afterwards would
// put 2 there and turn the square into a circle. The value 1, no box, has no row here.
constexpr OptionRow kWatermarkTextFontBoxTypeOptions[] = {{"Circle", 2}, {"Square", 3}};
// The value 0 is a real type, "Stamp". Whether there is numbering at all is kept apart in
// bNumbering. The second name is spelt "WaterMark", with a capital M, unlike the Watermark in the
// feature names.
constexpr OptionRow kNumberingTypeOptions[] = {{"Stamp", 0}, {"WaterMark", 1}};
// Counts from 1, while type, colour and mode of the numbering count from 0. Its feature is marked
// Unlisted and names no parent, unlike the other numbering details.
constexpr OptionRow kNumberingDensityOptions[] = {{"Light", 1}, {"Normal", 2}, {"Dark", 3}};
// Colour numbers differ between the tables of this namespace. "Red" is 1 here, 2 in kStampColors
// and 3 in kDeviceOverlayColors, so a number copied from one field to another changes colour.
constexpr OptionRow kNumberingColorOptions[] = {{"Black", 0}, {"Red", 1}, {"Blue", 2}};
// "AllPages" is 0 here but 1 in kDataStampModeOptions. The page choices look alike across
// features, yet each field has its own numbering.
constexpr OptionRow kNumberingModeOptions[] = {{"AllPages", 0}, {"FirstPageOnly", 1}};
// Starts at 1, so a zeroed nDateStampMode matches neither row.
constexpr OptionRow kDataStampModeOptions[] = {{"AllPages", 1}, {"FrontCoverOnly", 2}};
// Starts at 0, and higher numbers leave out more: 1 skips the front cover, 2 skips both covers.
constexpr OptionRow kPageStampModeOptions[] = {{"AllPages", 0}, {"NotFrontCover", 1}, {"NotFrontBackCover", 2}};
// The names are padded to two digits, so 7 is "List07" and "List7" matches nothing. The numbers
// run from 1 to 20, and 0 has no name.
constexpr OptionRow kHeaderFooterListOptions[] = {
    {"List01", 1},  {"List02", 2},  {"List03", 3},  {"List04", 4},  {"List05", 5},  {"List06", 6},  {"List07", 7},
    {"List08", 8},  {"List09", 9},  {"List10", 10}, {"List11", 11}, {"List12", 12}, {"List13", 13}, {"List14", 14},
    {"List15", 15}, {"List16", 16}, {"List17", 17}, {"List18", 18}, {"List19", 19}, {"List20", 20},
};
// The field is named like a flag, and a true value means "RequireDigit", not the fixed width. The
// eight digits agree with the upper bound of JobQVdmHeaderFooterStartNumber, 99999999, the largest
// number that fits in eight.
constexpr OptionRow kHeaderFooterDigitOptions[] = {{"8DigitFix", 0}, {"RequireDigit", 1}};
// Has the same two numbers as kNumberingModeOptions but other names, "All" and "1stPageOnly", so
// each feature keeps its own table.
constexpr OptionRow kHeaderFooterPagesOptions[] = {{"All", 0}, {"1stPageOnly", 1}};
// Shared by the header and footer text, the date and time, and the page number. It counts from 1,
// so 0 is no colour. kProtectionColors takes three of these rows with the same numbers.
constexpr OptionRow kStampColors[] = {
    {"Black", 1}, {"Red", 2}, {"Green", 3}, {"Blue", 4}, {"Yellow", 5}, {"Magenta", 6}, {"Cyan", 7},
};
// Serves header and footer alike, since each has its own field. It covers the place along one
// line; kStampPositions covers the whole page, and there "Center" is 5 and not 2.
constexpr OptionRow kLinePositions[] = {{"Left", 1}, {"Center", 2}, {"Right", 3}};
// Says which kind of protection applies; on and off are in bCopyProtect. "CopyProtect" is 3 here
// but 1 in kCopyProtectCompositeOptions, so the name alone does not give the number.
constexpr OptionRow kCopyProtectOptionOptions[] = {
    {"CopyGuard", 1},
    {"PasswordCopy", 2},
    {"CopyProtect", 3},
    {"RepeatableStamp", 4},
};
// These are the fixed texts, stored in nFixedStamp. bStamp says whether a text is wanted. The
// feature carries Treatment::StampText, which sets it apart from a plain choice. "COPY" and
// "DRAFT" are in capitals, the others are not.
constexpr OptionRow kCopyProtectStringTypeOptions[] = {
    {"InvalidCopy", 1},  {"COPY", 2},  {"Invalid", 3},   {"InternalUse", 4},
    {"Confidential", 5}, {"DRAFT", 6}, {"TopSecret", 7}, {"IllegalCopy", 8},
};
// Uses the same numbers 1 to 8 as the fixed texts but a different field, nRecordStamp. A bare 5
// thus means "Confidential" in one field and "MachineSetting5" in the other. The third column
// gives each slot its own string, here the name with "CPE_" in front, so a new slot needs both
// strings.
constexpr OptionRow kCopyProtectStringTypeMachineOptions[] = {
    {"MachineSetting1", 1, "CPE_MachineSetting1"}, {"MachineSetting2", 2, "CPE_MachineSetting2"},
    {"MachineSetting3", 3, "CPE_MachineSetting3"}, {"MachineSetting4", 4, "CPE_MachineSetting4"},
    {"MachineSetting5", 5, "CPE_MachineSetting5"}, {"MachineSetting6", 6, "CPE_MachineSetting6"},
    {"MachineSetting7", 7, "CPE_MachineSetting7"}, {"MachineSetting8", 8, "CPE_MachineSetting8"},
};
// Stored in nPattern, which despite its name does not hold the background pattern: that is
// nBackPattern, filled from kCopyProtectPatternOptions.
constexpr OptionRow kCopyProtectEffectOptions[] = {{"Text", 0}, {"Background", 1}};
// The numbers are not consecutive: "Large" is 3, and 2 has no row. Adding one to "Normal" does not
// reach the next size, so go through the table.
constexpr OptionRow kCopyProtectTextSizeOptions[] = {{"Small", 0}, {"Normal", 1}, {"Large", 3}};
// The number is a code and not an angle. The value 0 is "P45", and the unturned text is 1, "None",
// so a zeroed field does not mean straight text.
constexpr OptionRow kCopyProtectTextAngleOptions[] = {{"P45", 0}, {"None", 1}, {"M45", 2}};
// The rows run from 1 to 0, so position and value are opposite here. The feature is the parent of
// the effect, the placements, the pattern and the two colours, and so both choices matter to a
// whole group of rows.
constexpr OptionRow kCopyProtectCompositeOptions[] = {{"CopyProtect", 1}, {"Stamp", 0}};
// Shared by the placement of the protection pattern and that of the stamp. The order is the
// reverse of the overlays: "Front" is 0 here, but 1 in kOverlayPrintPlacementOptions and 2 in
// kDeviceOverlayPlacements.
constexpr OptionRow kProtectionPlacements[] = {{"Front", 0}, {"Back", 1}};
// The digit in the name is the stored number, from 1 to 8. A value of 0 has no row.
constexpr OptionRow kCopyProtectPatternOptions[] = {
    {"Pattern1", 1}, {"Pattern2", 2}, {"Pattern3", 3}, {"Pattern4", 4},
    {"Pattern5", 5}, {"Pattern6", 6}, {"Pattern7", 7}, {"Pattern8", 8},
};
// A subset of kStampColors that keeps its numbers, hence the gap from 1 to 6. Renumbering these
// rows as 1, 2, 3 would turn "Magenta" into what the longer table calls "Red".
constexpr OptionRow kProtectionColors[] = {{"Black", 1}, {"Magenta", 6}, {"Cyan", 7}};
// The first name is "AllPage" without an s, unlike "AllPages" in the numbering tables.
// "1stPageOnly" is 2 here, 1 in kHeaderFooterPagesOptions and 3 in kOverlayPrintPagesOptions.
constexpr OptionRow kDateTimePagesOptions[] = {{"AllPage", 1}, {"1stPageOnly", 2}};
constexpr OptionRow kStampPositions[] = {
    {"TopLeft", 1}, {"Top", 2},        {"TopRight", 3}, {"Left", 4},        {"Center", 5},
    {"Right", 6},   {"BottomLeft", 7}, {"Bottom", 8},   {"BottomRight", 9},
};
// The names differ by single characters: "n_n" is 1, "-n-" is 3 and "n-n" is 4. They must be
// compared exactly, without trimming or replacing punctuation. The field is named like a flag but
// holds five values, so it must not be reduced to true or false.
constexpr OptionRow kNumberPageNumFormatOptions[] = {
    {"Pn", 0}, {"n_n", 1}, {"n", 2}, {"-n-", 3}, {"n-n", 4},
};
// Written to nPN_PrintCover, the field that kNumberSkipPagesTypeOptions also uses. The field has
// room for one number, so changing either feature changes what the other reads.
constexpr OptionRow kNumberPrintCoverTypeOptions[] = {{"FrontBackCover", 1}, {"BackCover", 2}};
// Reads the same field as kNumberPrintCoverTypeOptions under other names: a stored 2 is "NotCover"
// here and "BackCover" there, and 1 is "NotFrontCover" here and "FrontBackCover" there. The value
// 0, "AllPages", has a name in this table and none in the other.
constexpr OptionRow kNumberSkipPagesTypeOptions[] = {{"AllPages", 0}, {"NotFrontCover", 1}, {"NotCover", 2}};
// The rows are not in numeric order: they hold 0, 3, 1, 4, 2. Position must not be used as value;
// the second row, "DDMYYYY", is 3. Shared by the copy protection date and the separate date and
// time stamp.
constexpr OptionRow kDateFormats[] = {
    {"YYMMDD", 0}, {"DDMYYYY", 3}, {"MDDYYYY", 1}, {"DDMMYY", 4}, {"MMDDYY", 2},
};
// Has no row for 0. Whether a time is printed at all is a switch of its own, bTimeFormat, and the
// format type is a child of that switch.
constexpr OptionRow kTimeFormats[] = {{"HMMI", 1}, {"HHMM", 2}};
// Means the same as kHeaderFooterDigitOptions and uses the same numbers, but the names are spelt
// differently: "Fixed8digit" against "8DigitFix", "RequiredDigit" against "RequireDigit". Sharing
// one table would change the names of one of the two features.
constexpr OptionRow kCopyProtectDistributionNumberStartNumberTypeOptions[] = {{"Fixed8digit", 0}, {"RequiredDigit", 1}};
// The last row repeats the second, and so changes nothing: a name stands for its first value, a value for its first
// name.
constexpr OptionRow kOverlayPrintPagesOptions[] = {
    {"AllPage", 2}, {"1stPageOnly", 3}, {"EvenPage", 4}, {"OddPage", 5}, {"1stPageOnly", 3},
};
// "Back" is 0, so a zeroed nFormLaying puts the form behind the page. The numbers for device
// overlays are one higher, as kDeviceOverlayPlacements gives 0 to a choice of its own.
constexpr OptionRow kOverlayPrintPlacementOptions[] = {{"Back", 0}, {"Front", 1}, {"FrontTransparent", 2}};
// The parent of the device overlay rows. It is stored apart from the bOverlay and bCreateForm
// switches, which have features of their own. The two kinds of host creation are not neighbours:
// "HostCreate" is 1 and "HostCreateShare" is 4.
constexpr OptionRow kOverlayModeOptions[] = {
    {"Nosetting", 0}, {"HostCreate", 1}, {"HostPrint", 2}, {"DevicePrint", 3}, {"HostCreateShare", 4},
};
// One hundred numbered slots, used for the front surface and for the back, each with its own
// field. The number in the name is the stored value, padded to two digits: 9 is "DevSetting09" and
// 100 is "DevSetting100". Building a name in code must follow that padding. Sorting the names as
// text breaks the order, because "DevSetting100" comes before "DevSetting11". The value 0 has no
// name.
constexpr OptionRow kDeviceOverlays[] = {
    {"DevSetting01", 1},  {"DevSetting02", 2},  {"DevSetting03", 3},  {"DevSetting04", 4},  {"DevSetting05", 5},
    {"DevSetting06", 6},  {"DevSetting07", 7},  {"DevSetting08", 8},  {"DevSetting09", 9},  {"DevSetting10", 10},
    {"DevSetting11", 11}, {"DevSetting12", 12}, {"DevSetting13", 13}, {"DevSetting14", 14}, {"DevSetting15", 15},
    {"DevSetting16", 16}, {"DevSetting17", 17}, {"DevSetting18", 18}, {"DevSetting19", 19}, {"DevSetting20", 20},
    {"DevSetting21", 21}, {"DevSetting22", 22}, {"DevSetting23", 23}, {"DevSetting24", 24}, {"DevSetting25", 25},
    {"DevSetting26", 26}, {"DevSetting27", 27}, {"DevSetting28", 28}, {"DevSetting29", 29}, {"DevSetting30", 30},
    {"DevSetting31", 31}, {"DevSetting32", 32}, {"DevSetting33", 33}, {"DevSetting34", 34}, {"DevSetting35", 35},
    {"DevSetting36", 36}, {"DevSetting37", 37}, {"DevSetting38", 38}, {"DevSetting39", 39}, {"DevSetting40", 40},
    {"DevSetting41", 41}, {"DevSetting42", 42}, {"DevSetting43", 43}, {"DevSetting44", 44}, {"DevSetting45", 45},
    {"DevSetting46", 46}, {"DevSetting47", 47}, {"DevSetting48", 48}, {"DevSetting49", 49}, {"DevSetting50", 50},
    {"DevSetting51", 51}, {"DevSetting52", 52}, {"DevSetting53", 53}, {"DevSetting54", 54}, {"DevSetting55", 55},
    {"DevSetting56", 56}, {"DevSetting57", 57}, {"DevSetting58", 58}, {"DevSetting59", 59}, {"DevSetting60", 60},
    {"DevSetting61", 61}, {"DevSetting62", 62}, {"DevSetting63", 63}, {"DevSetting64", 64}, {"DevSetting65", 65},
    {"DevSetting66", 66}, {"DevSetting67", 67}, {"DevSetting68", 68}, {"DevSetting69", 69}, {"DevSetting70", 70},
    {"DevSetting71", 71}, {"DevSetting72", 72}, {"DevSetting73", 73}, {"DevSetting74", 74}, {"DevSetting75", 75},
    {"DevSetting76", 76}, {"DevSetting77", 77}, {"DevSetting78", 78}, {"DevSetting79", 79}, {"DevSetting80", 80},
    {"DevSetting81", 81}, {"DevSetting82", 82}, {"DevSetting83", 83}, {"DevSetting84", 84}, {"DevSetting85", 85},
    {"DevSetting86", 86}, {"DevSetting87", 87}, {"DevSetting88", 88}, {"DevSetting89", 89}, {"DevSetting90", 90},
    {"DevSetting91", 91}, {"DevSetting92", 92}, {"DevSetting93", 93}, {"DevSetting94", 94}, {"DevSetting95", 95},
    {"DevSetting96", 96}, {"DevSetting97", 97}, {"DevSetting98", 98}, {"DevSetting99", 99}, {"DevSetting100", 100},
};
// The first two rows are not single colours, and they push the others up by one against
// kStampColors: "Red" is 3 here and 2 there, "Cyan" is 8 here and 7 there.
constexpr OptionRow kDeviceOverlayColors[] = {
    {"DevSetting", 0}, {"Full", 1},   {"Black", 2},   {"Red", 3},  {"Green", 4},
    {"Blue", 5},       {"Yellow", 6}, {"Magenta", 7}, {"Cyan", 8},
};
// The row for 0 is named "Placement", so 0 is neither back nor front. "Back" and "Front" follow as
// 1 and 2.
constexpr OptionRow kDeviceOverlayPlacements[] = {{"Placement", 0}, {"Back", 1}, {"Front", 2}};
// Two choices from 0, with "FirstPage" as the second name. The other first-page tables use
// "FirstPageOnly" or "1stPageOnly", which find no match here.
constexpr OptionRow kOverlayDevOvlPagesOptions[] = {{"AllPage", 0}, {"FirstPage", 1}};

// Each child names its parent through Under, and parents may be children themselves:
// JobQVdmCopyProtect, JobQVdmCopyProtectComposite, JobQVdmCopyProtectCopyProtectColor and
// JobQVdmCopyProtectDensity make four levels. A parent need not come first:
// JobQVdmCopyProtectCopyProtectEffect stands above the composite row it names, so code walking the
// table cannot count on having met the parent. Rows given kComputed, such as the transparency
// percentage and the overlay file names, have no document field. Some choices, such as font names
// and form lists, have no option table and carry a Treatment instead.
constexpr FeatureRow kFeatures[] = {
    Switch("PageQVdmWatermark", DOC_FIELD(bWmk), "Watermark"),
    Choice("PageQVdmWatermarkList", DOC_FIELD(wWmkListPos), "Watermark")
        .Under("PageQVdmWatermark")
        .As(Treatment::WatermarkList),
    Text("PageQVdmWatermarkName", DOC_FIELD(WmkInfo.szWmkTitle), "WM_Name", {1, 30}).Under("PageQVdmWatermark"),
    Text("PageQVdmWatermarkText", DOC_FIELD(WmkInfo.szWmkStr), "WM_String", {1, 128}).Under("PageQVdmWatermark"),
    Choice("PageQVdmWatermarkTextFontName", DOC_FIELD(WmkInfo.szFontName), "WM_Font")
        .Under("PageQVdmWatermark")
        .As(Treatment::FontName),
    Choice("PageQVdmWatermarkTextFontStyle", DOC_FIELD(WmkInfo.nStyle), "WM_Style", kWatermarkTextFontStyleOptions)
        .Under("PageQVdmWatermark"),
    Number("PageQVdmWatermarkTextFontSizePoint", DOC_FIELD(WmkInfo.wSize), "WM_Size", {7, 600, 72}, "Point")
        .Under("PageQVdmWatermark"),
    Choice("PageQVdmWatermarkTextFontColor", DOC_FIELD(WmkInfo.crColor), "WM_Color", kWatermarkTextFontColorOptions)
        .Under("PageQVdmWatermark")
        .As(Treatment::WatermarkColor),
    Number("PageQVdmWatermarkAngle", DOC_FIELD(WmkInfo.nAngle), "WM_Angle", {-100, 100, 0}, "Point")
        .Under("PageQVdmWatermark"),
    Number("PageQVdmWatermarkPositionX", DOC_FIELD(WmkInfo.ptWmkPos.x), "WM_Pos_X", {-100, 100, 0}, "Point")
        .Under("PageQVdmWatermark"),
    Number("PageQVdmWatermarkPositionY", DOC_FIELD(WmkInfo.ptWmkPos.y), "WM_Pos_Y", {-100, 100, 0}, "Point")
        .Under("PageQVdmWatermark"),
    Choice("PageQVdmWatermarkTextFontBox", DOC_FIELD(WmkInfo.wFrame), "WM_Box", kWatermarkTextFontBoxOptions)
        .Under("PageQVdmWatermark"),
    Choice("PageQVdmWatermarkTextFontBoxType", DOC_FIELD(WmkInfo.wFrame), "WM_Box", kWatermarkTextFontBoxTypeOptions)
        .Under("PageQVdmWatermarkTextFontBox"),
    Switch("PageQVdmWatermarkTransparent", DOC_FIELD(WmkInfo.bBkGrnd), "WM_Transparent").Under("PageQVdmWatermark"),
    Number("PageQVdmWatermarkTransparentPercent", kComputed, "", {0, 100, 50}, "Percent")
        .Under("PageQVdmWatermarkTransparent"),
    Switch("PageQVdmWatermarkFirstPageOnly", DOC_FIELD(WmkInfo.bFstPg), "WM_FirstPage").Under("PageQVdmWatermark"),
    Switch("PageQVdmWatermarkRepeat", DOC_FIELD(WmkInfo.bMultiStamp), "WM_Repeat").Under("PageQVdmWatermark"),
    // The flag of a shared watermark is 1, which the options name "OFF". Nothing reads the feature, and the names stay.
    Choice("PageQVdmWatermarkSharing", kComputed, "WM_Sharing", kPageEntryStates).Under("PageQVdmWatermark"),
    Switch("JobQVdmHeaderFooter", DOC_FIELD(bHeadFooter), "HeaderFooter"),
    Switch("JobQVdmNumbering", DOC_FIELD(bNumbering), "Numbering"),
    Choice("JobQVdmNumberingType", DOC_FIELD(nNumberingType), "NME_Type", kNumberingTypeOptions)
        .Under("JobQVdmNumbering"),
    Choice("JobQVdmNumberingDensity", DOC_FIELD(nNumberingDensity), "NME_Density", kNumberingDensityOptions).Unlisted(),
    Choice("JobQVdmNumberingColor", DOC_FIELD(nNumberingColor), "NME_Color", kNumberingColorOptions)
        .Under("JobQVdmNumbering"),
    Choice("JobQVdmNumberingMode", DOC_FIELD(nNumberingMode), "NME_PagetoPrint", kNumberingModeOptions)
        .Under("JobQVdmNumbering"),
    Number("JobQVdmNumberingStartNum", DOC_FIELD(nNumberingStartNum), "NME_StartNumber", {1, 9999, 1}, "Number")
        .Under("JobQVdmNumbering"),
    Switch("JobQVdmDataStamp", DOC_FIELD(bDateStamp), "DateTime").Under("JobQVdmHeaderFooter"),
    Choice("JobQVdmDataStampMode", DOC_FIELD(nDateStampMode), "DPE_DateTimePagetoPrint", kDataStampModeOptions)
        .Under("JobQVdmDataStamp"),
    Switch("JobQVdmPageStamp", DOC_FIELD(bPageStamp), "PageNumber").Under("JobQVdmDataStamp"),
    Choice("JobQVdmPageStampMode", DOC_FIELD(nPageStampMode), "HF_PrintPage", kPageStampModeOptions)
        .Under("JobQVdmDataStamp"),
    Number("JobQVdmPageStampStartPage", DOC_FIELD(nPageStampStartPage), "HF_StartPage", {1, 9999, 1}, "Number")
        .Under("JobQVdmDataStamp"),
    Number("JobQVdmPageStampStartNum", DOC_FIELD(nPageStampStartNum), "HF_PageStartNumber", {1, 9999, 1}, "Number")
        .Under("JobQVdmDataStamp"),
    Choice("JobQVdmHeaderFooterList", DOC_FIELD(nHFE_DevSetting), "HFE_SelectDevSetting", kHeaderFooterListOptions)
        .Under("JobQVdmHeaderFooter"),
    Switch("JobQVdmHeaderFooterPrintHeader", DOC_FIELD(bHFE_PrintHeader), "HFE_PrintHeader")
        .Under("JobQVdmHeaderFooter"),
    Switch("JobQVdmHeaderFooterPrintFooter", DOC_FIELD(bHFE_PrintFooter), "HFE_PrintFooter")
        .Under("JobQVdmHeaderFooter"),
    Number("JobQVdmHeaderFooterStartNumber", DOC_FIELD(dwHFE_StartNumber), "StartNumber", {0, 99999999, 0}, "Number")
        .Under("JobQVdmHeaderFooter"),
    Choice("JobQVdmHeaderFooterDigit", DOC_FIELD(bHFE_Digit), "StartNumber", kHeaderFooterDigitOptions)
        .Under("JobQVdmHeaderFooterStartNumber"),
    Choice("JobQVdmHeaderFooterPages", DOC_FIELD(nHFE_PagetoPrint), "HFE_PagetoPrint", kHeaderFooterPagesOptions)
        .Under("JobQVdmHeaderFooter"),
    Choice("JobQVdmHeaderFooterTextColor", DOC_FIELD(nHFE_TextColor), "HFE_TextColor", kStampColors)
        .Under("JobQVdmHeaderFooter"),
    Choice("JobQVdmHeaderPosition", DOC_FIELD(nHFE_HeaderPos), "HFE_HeaderPosition", kLinePositions)
        .Under("JobQVdmHeaderFooter"),
    Choice("JobQVdmFooterPosition", DOC_FIELD(nHFE_FooterPos), "HFE_FooterPosition", kLinePositions)
        .Under("JobQVdmHeaderFooter"),
    Switch("JobQVdmCopyProtect", DOC_FIELD(bCopyProtect), "CopyProtect"),
    Choice("JobQVdmCopyProtectOption", DOC_FIELD(nCSE_CopyProtectOp), "CopyProtect_op", kCopyProtectOptionOptions)
        .Under("JobQVdmCopyProtect"),
    Switch("JobQVdmCopyProtectString", DOC_FIELD(bStamp), "CPE_String").Under("JobQVdmCopyProtect"),
    Choice("JobQVdmCopyProtectStringType", DOC_FIELD(nFixedStamp), "CPE_String", kCopyProtectStringTypeOptions)
        .Under("JobQVdmCopyProtectString")
        .As(Treatment::StampText),
    Choice("JobQVdmCopyProtectStringTypeMachine", DOC_FIELD(nRecordStamp), "CPE_String",
           kCopyProtectStringTypeMachineOptions)
        .Unlisted(),
    Switch("JobQVdmCopyProtectDateTime", DOC_FIELD(bTimeDate), "CPE_DateTime").Under("JobQVdmCopyProtect"),
    Choice("JobQVdmCopyProtectCopyProtectEffect", DOC_FIELD(nPattern), "CPE_CP_Effect", kCopyProtectEffectOptions)
        .Under("JobQVdmCopyProtectComposite"),
    Choice("JobQVdmCopyProtectTextSize", DOC_FIELD(nPatternSize), "CPE_TextSize", kCopyProtectTextSizeOptions)
        .Under("JobQVdmCopyProtect"),
    Choice("JobQVdmCopyProtectTextAngle", DOC_FIELD(nAngle), "CPE_TextAngle", kCopyProtectTextAngleOptions)
        .Under("JobQVdmCopyProtect"),
    Switch("JobQVdmCopyProtectSerialNumber", DOC_FIELD(bSerialNo), "CPE_SerialNumber").Under("JobQVdmCopyProtect"),
    Switch("JobQVdmCopyProtectDistributionNumber", DOC_FIELD(bDistributionNumber), "CPE_DistributionNumber")
        .Under("JobQVdmCopyProtect"),
    Switch("JobQVdmCopyProtectJobNumber", DOC_FIELD(bJobNumber), "CPE_JobNumber").Under("JobQVdmCopyProtect"),
    Choice("JobQVdmCopyProtectComposite", DOC_FIELD(bCompositeMethod), "CPE_CompositeMethod",
           kCopyProtectCompositeOptions)
        .Under("JobQVdmCopyProtect"),
    Choice("JobQVdmCopyProtectCopyProtectPlacement", DOC_FIELD(nCPE_CP_Placement), "CPE_CP_Placement",
           kProtectionPlacements)
        .Under("JobQVdmCopyProtectComposite"),
    Choice("JobQVdmCopyProtectStampPlacement", DOC_FIELD(nCPE_SS_Placement), "CPE_SS_Placement", kProtectionPlacements)
        .Under("JobQVdmCopyProtectComposite"),
    Choice("JobQVdmCopyProtectCopyProtectPattern", DOC_FIELD(nBackPattern), "CPE_CP_Pattern",
           kCopyProtectPatternOptions)
        .Under("JobQVdmCopyProtectComposite"),
    Choice("JobQVdmCopyProtectCopyProtectColor", DOC_FIELD(nCPE_CP_Color), "CPE_CP_Color", kProtectionColors)
        .Under("JobQVdmCopyProtectComposite"),
    Number("JobQVdmCopyProtectDensity", DOC_FIELD(nCPE_CP_Density), "CPE_CP_Density", {-1, 1, 0}, "Percent")
        .Under("JobQVdmCopyProtectCopyProtectColor"),
    Number("JobQVdmCopyProtectPatternContrast", DOC_FIELD(nCPE_CP_Contrast), "CPE_CP_Contrast", {-2, 2, 0}, "Percent")
        .Under("JobQVdmCopyProtectCopyProtectColor"),
    Choice("JobQVdmCopyProtectStampColor", DOC_FIELD(nCPE_SS_Color), "CPE_SS_Color", kProtectionColors)
        .Under("JobQVdmCopyProtectComposite"),
    Number("JobQVdmCopyProtectStampDensity", DOC_FIELD(nCPE_SS_Density), "CPE_SS_Density", {-1, 1, 0}, "Percent")
        .Under("JobQVdmCopyProtectStampColor"),
    Switch("JobQVdmDateTime", DOC_FIELD(DateTimePageNo.bDateTime), "DPE_DateTime"),
    Choice("JobQVdmDateTimePages", DOC_FIELD(DateTimePageNo.nDT_PagetoPrint), "DPE_DateTimePagetoPrint",
           kDateTimePagesOptions)
        .Under("JobQVdmDateTime"),
    Choice("JobQVdmDateTimeColor", DOC_FIELD(DateTimePageNo.nDT_Color), "DPE_DateTimeColor", kStampColors)
        .Under("JobQVdmDateTime"),
    Choice("JobQVdmDateTimePosition", DOC_FIELD(DateTimePageNo.nDT_Position), "DPE_DateTimePosition", kStampPositions)
        .Under("JobQVdmDateTime"),
    Switch("PageQVdmNumber", DOC_FIELD(DateTimePageNo.bPageNo), "DPE_PageNumber"),
    Number("PageQVdmNumberStartPage", DOC_FIELD(DateTimePageNo.nPN_StartPage), "DPE_PageNumStartPage", {1, 99999, 1},
           "Page")
        .Under("PageQVdmNumber"),
    Number("PageQVdmNumberStartNum", DOC_FIELD(DateTimePageNo.nPN_StartNum), "DPE_PageNumStartNum", {1, 99999, 1},
           "Number")
        .Under("PageQVdmNumber"),
    Number("PageQVdmNumberStartChapterNum", DOC_FIELD(DateTimePageNo.nPN_ChapterNum), "DPE_PN_ChapterNum", {1, 100, 1},
           "Number")
        .Under("PageQVdmNumber"),
    Choice("PageQVdmNumberPageNumFormat", DOC_FIELD(DateTimePageNo.bPN_PageNumFormat), "DPE_PN_PageNumFormat",
           kNumberPageNumFormatOptions)
        .Under("PageQVdmNumber"),
    Switch("PageQVdmNumberPrintCover", DOC_FIELD(DateTimePageNo.bPN_PrintCoverCK), "DPE_PageNumPrintCover")
        .Under("PageQVdmNumber"),
    Choice("PageQVdmNumberPrintCoverType", DOC_FIELD(DateTimePageNo.nPN_PrintCover), "DPE_PageNumPrintCover",
           kNumberPrintCoverTypeOptions)
        .Under("PageQVdmNumberPrintCover"),
    Choice("PageQVdmNumberSkipPagesType", DOC_FIELD(DateTimePageNo.nPN_PrintCover), "DPE_PageNumSkipPages",
           kNumberSkipPagesTypeOptions)
        .Under("PageQVdmNumber"),
    Choice("PageQVdmNumberTextColor", DOC_FIELD(DateTimePageNo.nPN_PrintNumColor), "DPE_PageNumColor", kStampColors)
        .Under("PageQVdmNumber"),
    Choice("PageQVdmNumberPosition", DOC_FIELD(DateTimePageNo.nPN_PrintNumPos), "DPE_PageNumPosition", kStampPositions)
        .Under("PageQVdmNumber"),
    Choice("JobQVdmCopyProtectDateTimeDateFormat", DOC_FIELD(CP_DateTime.wDateFormat), "DateFormat", kDateFormats)
        .Under("JobQVdmCopyProtectDateTime"),
    Switch("JobQVdmCopyProtectDateTimeTimeFormat", DOC_FIELD(CP_DateTime.bTimeFormat), "TimeFormat")
        .Under("JobQVdmCopyProtectDateTime"),
    Choice("JobQVdmCopyProtectDateTimeTimeFormatType", DOC_FIELD(CP_DateTime.wTimeFormat), "TimeFormat", kTimeFormats)
        .Under("JobQVdmCopyProtectDateTimeTimeFormat"),
    Choice("JobQVdmDateTimeDateTimeDateFormat", DOC_FIELD(DPE_DateTime.wDateFormat), "DateFormat", kDateFormats)
        .Under("PageQVdmNumber"),
    Switch("JobQVdmDateTimeDateTimeTimeFormat", DOC_FIELD(DPE_DateTime.bTimeFormat), "TimeFormat")
        .Under("PageQVdmNumber"),
    Choice("JobQVdmDateTimeDateTimeTimeFormatType", DOC_FIELD(DPE_DateTime.wTimeFormat), "TimeFormat", kTimeFormats)
        .Under("JobQVdmDateTimeDateTimeTimeFormat"),
    Number("JobQVdmCopyProtectDistributionNumberStartNumber", DOC_FIELD(dwStartNumber), "StartNumber", {1, 99999999, 1},
           "Number")
        .Under("JobQVdmCopyProtectDistributionNumber"),
    Choice("JobQVdmCopyProtectDistributionNumberStartNumberType", DOC_FIELD(bDigit), "StartNumber8DigitFix",
           kCopyProtectDistributionNumberStartNumberTypeOptions)
        .Under("JobQVdmCopyProtectDistributionNumber"),
    Switch("JobQVdmOverlayPrint", DOC_FIELD(bOverlay), "Overlay").As(Treatment::OverlayPrint),
    Choice("JobQVdmOverlayList", DOC_FIELD(nFormListPos), "Ovl_SelectForm")
        .Under("JobQVdmOverlayPrint")
        .As(Treatment::FormList),
    Choice("JobQVdmOtherOverlayList", DOC_FIELD(nFormListPos2p), "Ovl_SelectForm")
        .Under("JobQVdmOverlayPrint")
        .As(Treatment::FormList),
    Switch("JobQVdmOverlayCreate", DOC_FIELD(bCreateForm), "Ovl_Create"),
    Switch("JobQVdmOtherOverlayPrint", DOC_FIELD(bEnable2p), "Ovl_OtherPages").Under("JobQVdmOverlayPrint"),
    Choice("JobQVdmOverlayPrintPages", DOC_FIELD(nOverlay), "Ovl_Pages", kOverlayPrintPagesOptions)
        .Under("JobQVdmOverlayPrint"),
    Choice("JobQVdmOverlayPrintPlacement", DOC_FIELD(nFormLaying), "Ovl_Placement", kOverlayPrintPlacementOptions)
        .Under("JobQVdmOverlayPrint"),
    Choice("JobQVdmOverlayMode", DOC_FIELD(nOverlay_Switch_op), "Overlay_Switch", kOverlayModeOptions),
    Switch("JobQVdmOverlayDevOvlSurfacePrint", DOC_FIELD(DevOvlInfo.bDevOvlSurfacePrint), "DevOvlSurfacePrint")
        .Under("JobQVdmOverlayMode"),
    Choice("JobQVdmOverlayDevOvlSurfaceSelName", DOC_FIELD(DevOvlInfo.DevOvlSurface.nDevOvlNo), "DevOvlSurfaceSelName",
           kDeviceOverlays)
        .Under("JobQVdmOverlayDevOvlSurfacePrint"),
    Choice("JobQVdmOverlayDevOvlSurfaceSelColor", DOC_FIELD(DevOvlInfo.DevOvlSurface.nDevOvlColor),
           "DevOvlSurfaceSelColor", kDeviceOverlayColors)
        .Under("JobQVdmOverlayDevOvlSurfacePrint"),
    Number("JobQVdmOverlayDevOvlSurfaceSelDensity", DOC_FIELD(DevOvlInfo.DevOvlSurface.nDevOvlDensity),
           "DevOvlSurfaceSelDensity", {20, 100, 100}, "Percent")
        .Under("JobQVdmOverlayDevOvlSurfacePrint"),
    Choice("JobQVdmOverlayDevOvlSurfaceSelPlacement", DOC_FIELD(DevOvlInfo.DevOvlSurface.nDevOvlPlacement),
           "DevOvlSurfaceSelPlacement", kDeviceOverlayPlacements)
        .Under("JobQVdmOverlayDevOvlSurfacePrint"),
    Switch("JobQVdmOverlayDevOvlBackPrint", DOC_FIELD(DevOvlInfo.bDevOvlBackPrint), "DevOvlBackPrint")
        .Under("JobQVdmOverlayMode"),
    Choice("JobQVdmOverlayDevOvlBackSelName", DOC_FIELD(DevOvlInfo.DevOvlBack.nDevOvlNo), "DevOvlBackSelName",
           kDeviceOverlays)
        .Under("JobQVdmOverlayDevOvlBackPrint"),
    Choice("JobQVdmOverlayDevOvlBackSelColor", DOC_FIELD(DevOvlInfo.DevOvlBack.nDevOvlColor), "DevOvlBackSelColor",
           kDeviceOverlayColors)
        .Under("JobQVdmOverlayDevOvlBackPrint"),
    Number("JobQVdmOverlayDevOvlBackSelDensity", DOC_FIELD(DevOvlInfo.DevOvlBack.nDevOvlDensity),
           "DevOvlBackSelDensity", {20, 100, 100}, "Percent")
        .Under("JobQVdmOverlayDevOvlBackPrint"),
    Choice("JobQVdmOverlayDevOvlBackSelPlacement", DOC_FIELD(DevOvlInfo.DevOvlBack.nDevOvlPlacement),
           "DevOvlBackSelPlacement", kDeviceOverlayPlacements)
        .Under("JobQVdmOverlayDevOvlBackPrint"),
    Switch("JobQVdmOverlayDevOvlSameSurface", DOC_FIELD(DevOvlInfo.bDevOvlSameSurface), "DevOvlSameSurface")
        .Under("JobQVdmOverlayDevOvlBackPrint"),
    Choice("JobQVdmOverlayDevOvlPages", DOC_FIELD(DevOvlInfo.nDevOvlPages), "DevOvlPages", kOverlayDevOvlPagesOptions)
        .Under("JobQVdmOverlayMode"),
    Text("JobQVdmOverlayFileName", kComputed, "OvlForm_FileName", {0, 260}),
    Text("JobQVdmOverlayOverlayName", kComputed, "OvlForm_FormName", {0, 260}),
    Text("JobQVdmOtherOverlayFileName", kComputed, "OvlForm_FileName", {0, 260}),
};

}  // namespace

// Returns a view of this file's own kFeatures. The table sits in an unnamed namespace, so the one
// of the same name behind QualityFeatures does not clash with it. The view stays valid for the
// whole run, and its rows are read-only.
std::span<const FeatureRow> StampFeatures() {
    return kFeatures;
}

}  // namespace orbelis::plugin
