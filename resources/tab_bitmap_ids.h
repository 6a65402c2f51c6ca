// The bitmaps of VELDRW_R for the Basic and Layout pages and their popups. Needs no header of the platform.
//
// The pictures of list entries are 32 x 32; a strip stacks several from top to bottom.
#pragma once

#include "resources/bitmap_ids.h"
#include "resources/list_bitmap_ids.h"

namespace orbelis::bitmaps {

// 32 x 32
inline constexpr BitmapPair kPortrait{192, 193};
inline constexpr BitmapPair kLandscape{408, 409};

// 16 x 16: leads from the document's paper down to the output paper.
inline constexpr BitmapPair kPaperArrow{431, 432};

// 48 x 24
inline constexpr BitmapPair kCollated{194, 195};
inline constexpr BitmapPair kUncollated{196, 197};
inline constexpr BitmapPair kOffsetOn{6073, 6074};
inline constexpr BitmapPair kOffsetOff{6075, 6076};

// Laid over the picture of an entry that the constraints prohibit.
inline constexpr BitmapPair kMarkedEntry{779, 780};

inline constexpr BitmapPair kMethodPrint{767, 768};
inline constexpr BitmapPair kMethodSecurePrint{769, 770};
inline constexpr BitmapPair kMethodSaveInBox{771, 772};
inline constexpr BitmapPair kMethodSaveInBoxAndPrint{773, 774};
inline constexpr BitmapPair kMethodHold{775, 776};
inline constexpr BitmapPair kMethodProof{777, 778};
inline constexpr BitmapPair kMethodSignIn{781, 782};

// For portrait and landscape pages in turn: 0-11 one, 2, 4, 6, 9 and 16 pages; 16-21 the three posters; 22-27 the same,
// marked.
inline constexpr BitmapPair kNupStrip{6050, 6051};

// 0 top to bottom, 1 left to right, 2 bottom to top, 3 right to left; then for a portrait and a landscape sheet in
// turn: 4-5 rows from the left, 6-7 rows from the right, 8-9 columns from the left, 10-11 columns from the right.
inline constexpr BitmapPair kNupOrderStrip{5191, 5190};

// For a portrait and a landscape sheet in turn: 0-1 frames, 2-3 lines.
inline constexpr BitmapPair kNupBorderStrip{1008, 1007};

// By nLayoutMode, then for a landscape and a portrait sheet.
inline constexpr BitmapPair kCombination[][2] = {{{963, 964}, {965, 966}}, {{967, 968}, {973, 974}},
                                                 {{969, 970}, {969, 970}}, {{971, 972}, {971, 972}},
                                                 {{978, 977}, {978, 977}}, {{975, 976}, {975, 976}}};
inline constexpr BitmapPair kUnknownCombination = kFrontCoverModeStrip;

// One side, two sides, booklet, marked booklet.
inline constexpr BitmapPair kDuplexPortraitStrip{451, 452};
inline constexpr BitmapPair kDuplexLandscapeStrip{449, 450};

// A portrait sheet bound at the left, right, top and bottom; a landscape one at the top, bottom, left and right.
inline constexpr BitmapPair kBindingOneSidedStrip{6069, 6070};
inline constexpr BitmapPair kBindingTwoSidedStrip{6071, 6072};

}  // namespace orbelis::bitmaps
