// The bitmaps of VELDRW_R for the panes at the side of every document page: the page preview with its marks, the
// feature icon strip and the presets. Needs no header of the platform.
//
// A pair's mask is white wherever the background is to show and black elsewhere; its image is black wherever the mask
// is white. A pair whose mask is 0 is drawn alone with SRCAND: white is then what lets the background through.
//
// The preview's sizes follow from one sheet: a portrait page area of 96 x 132 pixels (landscape 132 x 96), the paper
// seen from above, with a 4-pixel shadow at the right and bottom of the sheet picture. "Inside" is the page area less
// one pixel on each side: 94 x 130 (landscape 130 x 94). The preview's background is dark, and its two text lines
// white.
#pragma once

#include "resources/bitmap_ids.h"

namespace orbelis::bitmaps {

// 16 x 16, tiled behind the whole preview: a dark slate blue, with a faint diagonal grain. Its two-colour marks are
// kTwoColors of bitmap_ids.h.
inline constexpr int kPreviewTile = 204;

// The sheet: white paper with a grey shadow of 4 pixels at the right and bottom. Portrait 100 x 136, landscape 136 x
// 100.
inline constexpr BitmapPair kSheetPortrait{213, 214};
inline constexpr BitmapPair kSheetLandscape{215, 216};

// A perfect-bound book, with its glued spine of 30 pixels: landscape 162 x 96 (spine at the right); portrait 96 x 162
// (spine at the bottom); portrait with a 10-pixel cover edge at the right as well, 106 x 162.
inline constexpr BitmapPair kBoundBookLandscape{9968, 9969};
inline constexpr BitmapPair kBoundBookPortrait{9972, 9973};
inline constexpr BitmapPair kBoundBookPortraitEdge{9974, 9975};

// Posters, here the mask is the image id - 1. By the margin line (without, with), then portrait (100 x 136) and
// landscape (136 x 100), then nNup 7, 8 and 9: the sheet cut into 2 x 2, 3 x 3 and 4 x 4 tiles by thin grey lines;
// with the margin line each tile also has a dashed overlap margin of 3 pixels along its right and bottom edges.
inline constexpr BitmapPair kPosters[2][2][3] = {
    {{{9983, 9982}, {9985, 9984}, {9987, 9986}}, {{9977, 9976}, {9979, 9978}, {9981, 9980}}},
    {{{536, 535}, {538, 537}, {540, 539}}, {{530, 529}, {532, 531}, {534, 533}}},
};

// The printed content, single bitmaps drawn opaque into the page area. By colour (0 monochrome, 1 colour), then the
// N-up code 0-5 (1, 2, 4, 6, 9 and 16 pages a sheet), then the row, then the zoom: as it fits, zoomed above the fit,
// zoomed below it. Rows: 0 landscape sheet, 1 portrait sheet, 2 landscape sheet of two pages side by side (booklet or
// combination), 3 portrait sheet of two pages one above the other, 4 and 5 landscape of two pages whose left or right
// page is upside down, 6 and 7 portrait of two pages whose top or bottom page is upside down.
// Sizes: as it fits 124 x 88 (portrait 88 x 124), above the fit 132 x 96 with the content cut at the edge, below it
// 100 x 72. Content: each page of the grid a small page with a title bar and grey text lines; in colour a blue title
// and a small red and green chart; in monochrome all grey. Every page is drawn upright in its cell, and the cells are
// separated by 2 white pixels.
inline constexpr int kPageImages[2][6][8][3] = {
    {
        {{259, 283, 271},
         {260, 284, 272},
         {659, 660, 661},
         {662, 663, 664},
         {665, 666, 667},
         {668, 669, 670},
         {671, 672, 673},
         {674, 675, 676}},
        {{261, 285, 273},
         {262, 286, 274},
         {677, 678, 679},
         {680, 681, 682},
         {683, 684, 685},
         {686, 687, 688},
         {689, 690, 691},
         {692, 693, 694}},
        {{263, 287, 275},
         {264, 288, 276},
         {695, 696, 697},
         {698, 699, 700},
         {701, 702, 703},
         {704, 705, 706},
         {707, 708, 709},
         {710, 711, 712}},
        {{265, 289, 277},
         {266, 290, 278},
         {713, 714, 715},
         {716, 717, 718},
         {719, 720, 721},
         {722, 723, 724},
         {725, 726, 727},
         {728, 729, 730}},
        {{267, 291, 279},
         {268, 292, 280},
         {731, 732, 733},
         {734, 735, 736},
         {737, 738, 739},
         {740, 741, 742},
         {743, 744, 745},
         {746, 747, 748}},
        {{269, 293, 281},
         {270, 294, 282},
         {749, 750, 751},
         {752, 753, 754},
         {755, 756, 757},
         {758, 759, 760},
         {761, 762, 763},
         {764, 765, 766}},
    },
    {
        {{219, 247, 231},
         {217, 246, 230},
         {551, 552, 553},
         {554, 555, 556},
         {557, 558, 559},
         {560, 561, 562},
         {563, 564, 565},
         {566, 567, 568}},
        {{221, 249, 237},
         {220, 248, 236},
         {569, 570, 571},
         {572, 573, 574},
         {575, 576, 577},
         {578, 579, 580},
         {581, 582, 583},
         {584, 585, 586}},
        {{223, 251, 239},
         {222, 250, 238},
         {587, 588, 589},
         {590, 591, 592},
         {593, 594, 595},
         {596, 597, 598},
         {599, 600, 601},
         {602, 603, 604}},
        {{225, 253, 241},
         {224, 252, 240},
         {605, 606, 607},
         {608, 609, 610},
         {611, 612, 613},
         {614, 615, 616},
         {617, 618, 619},
         {620, 621, 622}},
        {{227, 255, 243},
         {226, 254, 242},
         {623, 624, 625},
         {626, 627, 628},
         {629, 630, 631},
         {632, 633, 634},
         {635, 636, 637},
         {638, 639, 640}},
        {{229, 258, 245},
         {228, 256, 244},
         {641, 642, 643},
         {644, 645, 646},
         {647, 648, 649},
         {650, 651, 652},
         {653, 654, 655},
         {656, 657, 658}},
    },
};

// Page frames, single bitmaps on white, drawn centred on the page area: a 1-pixel black rectangle 124 x 88 (portrait
// 88 x 124); on a sheet of two pages, two such rectangles of 60 x 88 side by side with 4 pixels between them (portrait
// 88 x 60, one above the other).
inline constexpr int kPageFrameLandscape = 295;
inline constexpr int kPageFramePortrait = 296;
inline constexpr int kSpreadFrameLandscape = 348;
inline constexpr int kSpreadFramePortrait = 350;

// The N-up grid's dividers, single bitmaps on white: 1-pixel dashed black lines. By the N-up code 1-5, for a
// landscape sheet and a portrait one. On a single page: code 1 is one line only, vertical 1 x 88 on a landscape sheet
// (its left edge goes on the centre) and horizontal 88 x 1 on a portrait one (its top edge on the centre); codes 2-5
// are grids of 124 x 88 (portrait 88 x 124) with 2 x 2, 3 x 2 (portrait 2 x 3), 3 x 3 and 4 x 4 cells. On a sheet of
// two pages each grid is drawn twice, inside the two frames of kSpreadFrame*, 124 x 88 or 88 x 124 in all.
inline constexpr int kPageDividers[5][2] = {{297, 298}, {299, 300}, {301, 302}, {303, 304}, {305, 306}};
inline constexpr int kSpreadDividers[5][2] = {{334, 337}, {339, 340}, {341, 342}, {343, 344}, {345, 346}};

// Page numbers: black digits 10 pixels high, 7 wide for one digit and 13 for two. Only these numbers have one.
struct PageNumberPicture {
    int number;
    BitmapPair pair;
};
inline constexpr PageNumberPicture kPageNumbers[] = {
    {1, {307, 308}}, {2, {309, 310}}, {3, {311, 312}}, {4, {313, 314}},  {5, {315, 316}},
    {6, {317, 318}}, {7, {319, 320}}, {9, {321, 322}}, {13, {323, 324}}, {16, {325, 326}},
};

// The overlay form: a pale grey letterhead (a logo box at the top left and ruled lines) on white. Over one page, single
// bitmaps 124 x 88 and 88 x 124; over one page of a booklet, pairs 58 x 88 (landscape) and 88 x 58 (portrait).
inline constexpr int kOverlayLandscape = 331;
inline constexpr int kOverlayPortrait = 332;
inline constexpr BitmapPair kBookletOverlayLandscape{11020, 11021};
inline constexpr BitmapPair kBookletOverlayPortrait{11018, 11019};

// Punched holes: black circles of 6 pixels, centred along a strip 10 pixels deep that runs the inside length of the
// edge. By the strip, then the hole group: A two holes, B three, C four.
//   [0] down the left or right edge of a landscape page, 10 x 94
//   [1] down the left or right edge of a portrait page, 10 x 130
//   [2] along the top of a landscape page, 130 x 10
//   [3] along the top of a portrait page, 94 x 10
inline constexpr BitmapPair kPunchHoles[4][3] = {
    {{10022, 10023}, {10026, 10027}, {10030, 10031}},
    {{10010, 10011}, {10014, 10015}, {10018, 10019}},
    {{10008, 10009}, {10012, 10013}, {10016, 10017}},
    {{10020, 10021}, {10024, 10025}, {10028, 10029}},
};

// Staples, dark grey. A corner staple is 12 x 12: a slanted 8-pixel staple in its top-left corner (TopRight: in its
// top-right corner); the parallel one is straight along the edge instead. Two staples lie 1 pixel from an edge of a
// strip that runs the inside length: 8 x 94 and 8 x 130 down a landscape and a portrait page, 130 x 8 and 94 x 8 along
// them. The same strips mark the fold of a booklet.
inline constexpr BitmapPair kStapleCornerLandscape{9988, 9989};
inline constexpr BitmapPair kStapleCornerPortrait{9990, 9991};
inline constexpr BitmapPair kStapleTopRightLandscape{9992, 9993};
inline constexpr BitmapPair kStapleTopRightPortrait{9994, 9995};
inline constexpr BitmapPair kStapleParallelLandscape{19988, 19989};
inline constexpr BitmapPair kStapleParallelPortrait{19990, 19991};
inline constexpr BitmapPair kStaplesAlongLandscape{9996, 9997};    // 130 x 8, staples at its top
inline constexpr BitmapPair kStaplesLeftPortrait{9998, 9999};      // 8 x 130, staples at its left
inline constexpr BitmapPair kStaplesRightPortrait{10000, 10001};   // 8 x 130, staples at its right
inline constexpr BitmapPair kStaplesAlongPortrait{10002, 10003};   // 94 x 8, staples at its top; also the fold
inline constexpr BitmapPair kStaplesDownLandscape{10004, 10005};   // 8 x 94, staples at its left; also the fold
inline constexpr BitmapPair kStaplesRightLandscape{10006, 10007};  // 8 x 94, staples at its right
inline constexpr BitmapPair kStaplesFoldBottom{11064, 11065};      // 94 x 8, staples at its bottom

// The binding margin, a strip along the bound edge: a pale dashed line while no margin is set, a hatched blue band 6
// pixels deep when it is.
struct MarginPictures {
    BitmapPair unset;
    BitmapPair set;
};
inline constexpr MarginPictures kMarginAlongLandscape{{433, 434}, {435, 436}};  // top of a landscape page, 130 x 8
inline constexpr MarginPictures kMarginDownPortrait{{437, 438}, {439, 440}};    // side of a portrait page, 8 x 130
inline constexpr MarginPictures kMarginAlongPortrait{{441, 442}, {443, 444}};   // top of a portrait page, 94 x 8
inline constexpr MarginPictures kMarginDownLandscape{{445, 446}, {447, 448}};   // side of a landscape page, 8 x 94

// The binding margin of a booklet, on the fold, single bitmaps on white: with the margin a hatched band of 8 pixels,
// without it a pale dashed line. Landscape 8 x 94 (down the fold), portrait 94 x 8 (across it).
inline constexpr int kBookletMarginLandscape = 11023;
inline constexpr int kBookletMarginPortrait = 11022;
inline constexpr int kBookletNoMarginLandscape = 11063;
inline constexpr int kBookletNoMarginPortrait = 11062;

// The bound side of a two-sided job, 16 x 16: a blue (monochrome: dark grey) corner triangle with a small curved arrow
// that turns the sheet over that edge. By the corner index 0-7: 0 bound at the left, turned from the top right;
// 1 bound at the right, from the top left; 2 bound at the top, from the bottom left; 3 bound at the bottom, from the
// top left; 4-7 the same edges of the other orientation.
inline constexpr BitmapPair kBindingSideColour[8] = {{425, 426}, {423, 424}, {421, 422}, {419, 420},
                                                     {417, 418}, {415, 416}, {429, 430}, {427, 428}};
inline constexpr BitmapPair kBindingSideGray[8] = {{11008, 11009}, {11006, 11007}, {11004, 11005}, {11048, 11049},
                                                   {11002, 11003}, {11000, 11001}, {11010, 11011}, {11050, 11051}};

// The booklet's edges, over the sheet's border, dark grey: a fold notch of 6 x 6 at the middle of the top
// (landscape) or of the left (portrait); a bar 4 pixels deep over the first half of the top (68 x 4, landscape) or of
// the left (4 x 50, portrait).
inline constexpr BitmapPair kBookletFoldTop{11014, 11015};
inline constexpr BitmapPair kBookletFoldLeft{11052, 11053};
inline constexpr BitmapPair kBookletEdgeTop{11012, 11013};
inline constexpr BitmapPair kBookletEdgeLeft{11016, 11017};

// A folded booklet seen from its edge, 24 x 24, drawn in the preview's top-left corner. By the bound side (left of a
// landscape sheet, right of one, top of a portrait sheet, bottom of one), then: plain, stapled, folded, stapled and
// folded.
inline constexpr BitmapPair kBookletProfiles[4][4] = {
    {{11032, 11033}, {11034, 11035}, {11036, 11037}, {11038, 11039}},
    {{11040, 11041}, {11042, 11043}, {11044, 11045}, {11046, 11047}},
    {{11024, 11025}, {11026, 11027}, {11028, 11029}, {11030, 11031}},
    {{11054, 11055}, {11056, 11057}, {11058, 11059}, {11060, 11061}},
};

// The feature icon strip: 32 x 32 icons, a sheet or a tool in colour on white. "Off" icons are the same drawn grey.
namespace icons {

inline constexpr BitmapPair kCreateForm{801, 802};         // a sheet with a form being traced
inline constexpr BitmapPair kPrint{803, 804};              // a printer: plain printing
inline constexpr BitmapPair kProof{805, 806};              // a sheet under a magnifier: proof print
inline constexpr BitmapPair kSaveInBox{807, 808};          // a box with a sheet going in
inline constexpr BitmapPair kSaveInBoxAndPrint{809, 810};  // a box beside a printer
inline constexpr BitmapPair kSecure{811, 812};             // laid over kPrint: a padlock at the bottom right
inline constexpr BitmapPair kTandem{813, 814};             // drawn first, behind the rest: a second printer
inline constexpr BitmapPair kHold{815, 816};               // laid over kPrint: a clock at the bottom right
inline constexpr BitmapPair kSignIn{1086, 1087};           // a printer with a card and a key: print after sign-in

inline constexpr BitmapPair kImageShiftOff{817, 818};  // a sheet with its content moved aside
inline constexpr BitmapPair kImageShiftOn{819, 820};
inline constexpr BitmapPair kChapterOff{821, 822};  // a sheet with a bookmark tab
inline constexpr BitmapPair kChapterOn{823, 824};
inline constexpr BitmapPair kPageLoopOff{825, 826};  // two sheets with a circular arrow
inline constexpr BitmapPair kPageLoopOn{827, 828};

// Folding and trimming: a sheet shown folded as the name says.
inline constexpr BitmapPair kFoldMode9{829, 830};
inline constexpr BitmapPair kFoldMode10{831, 832};
inline constexpr BitmapPair kFinisherOff{833, 834};  // a finisher tray, empty
inline constexpr BitmapPair kCentreStapleFoldOff{835, 836};
inline constexpr BitmapPair kCentreStapleFoldOn{837, 838};  // laid over kFinisherOff: a stapled, folded booklet
inline constexpr BitmapPair kTrimOn{839, 840};              // laid over that: a cutting line
inline constexpr BitmapPair kFoldMode11{841, 842};
inline constexpr BitmapPair kFoldMode12{843, 844};
inline constexpr BitmapPair kFoldOther{845, 846};      // folded once: the modes that have no picture of their own
inline constexpr BitmapPair kFoldHalf{988, 979};       // mode 3: folded in half, the fold to the left
inline constexpr BitmapPair kFoldLetterOut{847, 848};  // modes 4, 18, 19: in three, zigzag outwards
inline constexpr BitmapPair kFoldTri{849, 850};        // modes 5, 20, 21: tri-fold, in three inwards
inline constexpr BitmapPair kFoldMode6{851, 852};
inline constexpr BitmapPair kFoldMode15{853, 854};
inline constexpr BitmapPair kFoldMode15Trim{855, 856};  // laid over kFoldMode15
inline constexpr BitmapPair kFoldMode13{857, 858};
inline constexpr BitmapPair kFoldMode14{859, 860};
inline constexpr BitmapPair kFoldZ{861, 862};  // modes 1 and 2: Z-fold
inline constexpr BitmapPair kFoldMode7{863, 864};
inline constexpr BitmapPair kFoldMode8{865, 866};

// Covers, drawn over one another in this order: back cover, inserted back, the sheets, front cover, inserted front.
inline constexpr BitmapPair kInsertedBack{881, 882};   // a pale sheet behind, at the bottom right
inline constexpr BitmapPair kBackBlank{867, 868};      // a coloured sheet behind, blank
inline constexpr BitmapPair kBackPrinted{869, 870};    // a coloured sheet behind, with text lines
inline constexpr BitmapPair kSheetsPlain{871, 872};    // a stack of white sheets
inline constexpr BitmapPair kSheetsCovered{873, 874};  // the stack, narrower, between covers
inline constexpr BitmapPair kSheetsPerPage{875, 876};  // the stack with a list mark
inline constexpr BitmapPair kFrontBlank{877, 878};     // a coloured sheet in front, blank
inline constexpr BitmapPair kFrontPrinted{879, 880};   // a coloured sheet in front, with text lines
inline constexpr BitmapPair kInsertedFront{883, 884};  // a pale sheet in front, at the top left

// Separator sheets between copies: off, then by nSeparatorMode 1, 2, 3 and other.
inline constexpr BitmapPair kSeparatorOff{885, 886};
inline constexpr BitmapPair kSeparatorOther{887, 888};
inline constexpr BitmapPair kSeparatorMode3{889, 890};
inline constexpr BitmapPair kSeparatorMode1{891, 892};
inline constexpr BitmapPair kSeparatorMode2{893, 894};

inline constexpr BitmapPair kCarbonCopyOn{11150, 11151};
inline constexpr BitmapPair kCarbonCopyOff{11152, 11153};

// Transparencies, all with the one mask 898.
inline constexpr BitmapPair kOhpInterleaved{897, 898};
inline constexpr BitmapPair kOhpOff{899, 898};
inline constexpr BitmapPair kOhpMode2{900, 898};

// Watermark, all with the one mask 906: off, on, on in the background.
inline constexpr BitmapPair kWatermarkOff{907, 906};
inline constexpr BitmapPair kWatermarkOn{908, 906};
inline constexpr BitmapPair kWatermarkBehind{909, 906};

// Overlay forms without the watermark, then with it: neither, overlaying, creating.
inline constexpr BitmapPair kFormNone{11112, 11113};
inline constexpr BitmapPair kFormOverlay{11114, 11115};
inline constexpr BitmapPair kFormCreate{11116, 11117};
inline constexpr BitmapPair kFormNoneWatermark{11118, 11119};
inline constexpr BitmapPair kFormOverlayWatermark{11120, 11121};
inline constexpr BitmapPair kFormCreateWatermark{11122, 11123};

// Copy protection: off; on, plain and composite; the device's own kinds: off, and the four patterns.
inline constexpr BitmapPair kCopyProtectOff{956, 957};
inline constexpr BitmapPair kCopyProtectOn{11108, 11109};
inline constexpr BitmapPair kCopyProtectComposite{11110, 11111};
inline constexpr BitmapPair kDeviceCopyProtectOff{1101, 1102};
inline constexpr BitmapPair kDeviceCopyProtect[4] = {{1093, 1094}, {1095, 1096}, {1097, 1098}, {1099, 1100}};

// Colour matching: a palette (colour) or a grey ramp (monochrome) with the sign of the purpose. By nColorMatch 0-9:
// automatic, document, photo, presentation, DTP, web, CAD, ICM, custom, off; an unknown value is drawn as 0.
inline constexpr BitmapPair kColorMatch[2][10] = {
    {{930, 931},
     {930, 931},
     {940, 941},
     {942, 943},
     {938, 939},
     {946, 947},
     {932, 933},
     {930, 931},
     {934, 935},
     {936, 937}},
    {{910, 911},
     {910, 911},
     {922, 923},
     {924, 925},
     {918, 919},
     {928, 929},
     {912, 913},
     {920, 921},
     {914, 915},
     {916, 917}},
};

inline constexpr BitmapPair kUserAuthenticationOff{948, 949};  // a person, grey
inline constexpr BitmapPair kUserAuthenticationOn{950, 951};   // a person with a key
inline constexpr BitmapPair kAccountTrackOff{952, 953};        // a counter, grey
inline constexpr BitmapPair kAccountTrackOn{954, 955};

// Date and page number on the page: neither, page number only, both, date only.
inline constexpr BitmapPair kStampNone{11126, 11127};
inline constexpr BitmapPair kStampPageNumber{11124, 11125};
inline constexpr BitmapPair kStampBoth{11128, 11129};
inline constexpr BitmapPair kStampDate{11130, 11131};

// Header and footer: neither, footer only, header only, both.
inline constexpr BitmapPair kHeaderFooterNone{11132, 11133};
inline constexpr BitmapPair kFooterOnly{11134, 11135};
inline constexpr BitmapPair kHeaderOnly{11136, 11137};
inline constexpr BitmapPair kHeaderAndFooter{11138, 11139};

}  // namespace icons

// The presets' own icons: 16 x 16 pictures stacked from top to bottom, 56 of them (a star, a document, a booklet, ...).
inline constexpr BitmapPair kPresetIconStrip{480, 481};
inline constexpr int kPresetIconCount = 56;

// The kind of a preset, 16 x 32: at the top a printer (the model's or the printer's preset), below it a person (the
// user's own).
inline constexpr BitmapPair kPresetKinds{482, 483};

}  // namespace orbelis::bitmaps
