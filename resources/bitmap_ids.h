// The bitmaps of VELDRW_R that the dialogs ask for. Needs no header of the platform.
#pragma once

namespace orbelis {

// The mask is white and the image black wherever the background is to show. An image without a mask is white there.
struct BitmapPair {
    int image = 0;
    int mask = 0;

    bool operator==(const BitmapPair&) const = default;
};

namespace bitmaps {

// 16 x 16: the hint area's icon, and the four kinds of stop icon.
inline constexpr BitmapPair kHint{410, 411};
inline constexpr BitmapPair kStop{198, 199};
inline constexpr BitmapPair kNotice{202, 203};
inline constexpr BitmapPair kListFull{403, 404};
inline constexpr BitmapPair kInputMissing{405, 406};
inline constexpr BitmapPair kInformation{200, 201};

// 16 x 16: marks a colour profile that the device holds.
inline constexpr BitmapPair kDeviceMark{188, 189};

// Three 15 x 15 states of a summary row, one above the other: a bullet, a switch off and a switch on.
inline constexpr BitmapPair kTriState{10034, 10035};

// 96 x 64, by nPrintPosition; the arrow under it is 32 x 16.
inline constexpr BitmapPair kPrintPosition[] = {{469, 470}, {1020, 1021}, {1022, 1023}};
inline constexpr BitmapPair kFeedDirection{471, 472};

// 64 x 64, by nBindingMode, then portrait and landscape, then the bound edge: left, right, top, bottom.
inline constexpr BitmapPair kBindingMargin[2][2][4] = {
    {{{1024, 1036}, {1025, 1037}, {1026, 1038}, {1074, 1075}},
     {{1027, 1039}, {1028, 1040}, {1029, 1041}, {1076, 1077}}},
    {{{1030, 1042}, {1031, 1043}, {1032, 1044}, {1078, 1079}},
     {{1033, 1045}, {1034, 1046}, {1035, 1047}, {1080, 1081}}},
};

// 16 x 16 chips of the stamp colours.
inline constexpr BitmapPair kBlackChip{1068, 1063};
inline constexpr BitmapPair kCyanChip{1069, 1063};
inline constexpr BitmapPair kMagentaChip{1071, 1063};
inline constexpr BitmapPair kRedChip{1072, 1063};
inline constexpr BitmapPair kGreenChip{1070, 1063};
inline constexpr BitmapPair kBlueChip{1067, 1063};
inline constexpr BitmapPair kYellowChip{1073, 1063};

// The samples of the colour matching page, each drawn adjusted by its own setting; 80 x 48.
inline constexpr BitmapPair kBrightnessSample{485, 486};
inline constexpr BitmapPair kSaturationSample{487, 488};
inline constexpr BitmapPair kContrastSample{489, 490};

// 16 x 16 chips of the colour balance, without masks.
inline constexpr int kBalanceBlack = 455;
inline constexpr int kBalanceCyan = 457;
inline constexpr int kBalanceMagenta = 459;
inline constexpr int kBalanceYellow = 461;

// The quality pages' preview, by nColorMatch.
struct QualityPicture {
    BitmapPair color;
    BitmapPair gray;
};

inline constexpr QualityPicture kQualityPictures[] = {
    {{369, 370}, {371, 372}},      // automatic
    {{369, 370}, {371, 372}},      // document
    {{387, 388}, {389, 390}},      // photo
    {{391, 392}, {393, 394}},      // presentation
    {{381, 382}, {383, 384}},      // DTP
    {{399, 400}, {401, 402}},      // web
    {{373, 374}, {375, 376}},      // CAD
    {{385, 386}, {371, 372}},      // ICM
    {{377, 378}, {379, 380}},      // custom
    {{1082, 1083}, {1084, 1085}},  // off
};

// Only its height is used: it places the two-colour mark over the picture for documents.
inline constexpr QualityPicture kDocumentQuality{{395, 396}, {397, 398}};

// Laid over that preview, by nSelectTwoColors.
inline constexpr BitmapPair kTwoColors[] = {{9956, 9957}, {9964, 9965}, {9960, 9961},  {9962, 9963},
                                            {9966, 9967}, {9958, 9959}, {11156, 11157}};

}  // namespace bitmaps

// The animations of VELDRW_R: 8-bit frames whose clear colour is the one of their top left pixel.
namespace animations {

// 72 x 72, the size of its place in the wait window; looping while a query of the printer runs.
inline constexpr int kWaitAnimation = 11141;

}  // namespace animations
}  // namespace orbelis
