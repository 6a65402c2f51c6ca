// The pictures of VELDRW_R that owner-drawn lists show beside their entries. Needs no header of the platform.
//
// A strip stacks 32 x 32 pictures from top to bottom.
#pragma once

#include "resources/bitmap_ids.h"

namespace orbelis::bitmaps {

// Picture 0 stands for a mode that has no picture of its own.
inline constexpr BitmapPair kFrontCoverModeStrip{178, 180};
inline constexpr BitmapPair kBackCoverModeStrip{181, 182};

inline constexpr BitmapPair kOhpModeStrip{183, 184};

// The fold modes of the Finishing page's list, 32 x 32, each drawn as the strip's icon of the same fold. The half-fold
// of the list is kFoldHalf of pane_bitmap_ids.h; a mode without a picture of its own shows picture 0 of
// kFrontCoverModeStrip.
inline constexpr BitmapPair kFoldZPicture{1002, 1003};        // modes 1 and 2
inline constexpr BitmapPair kFoldLetterOutPicture{990, 991};  // modes 4, 18 and 19
inline constexpr BitmapPair kFoldTriPicture{992, 993};        // modes 5, 20 and 21
inline constexpr BitmapPair kFoldMode6Picture{994, 995};
inline constexpr BitmapPair kFoldMode7Picture{1004, 1005};
inline constexpr BitmapPair kFoldMode8Picture{1006, 999};
inline constexpr BitmapPair kFoldMode9Picture{980, 981};
inline constexpr BitmapPair kFoldMode10Picture{982, 983};
inline constexpr BitmapPair kFoldMode11Picture{984, 985};
inline constexpr BitmapPair kFoldMode12Picture{986, 987};
inline constexpr BitmapPair kFoldMode13Picture{998, 989};
inline constexpr BitmapPair kFoldMode14Picture{1000, 1001};
inline constexpr BitmapPair kFoldMode15Picture{996, 997};

// Separator pages: none, one before the job, one before each copy, (unused), one after each copy.
inline constexpr BitmapPair kSeparatorModeStrip{185, 186};

// The four operations, then the same four marked as prohibited.
inline constexpr BitmapPair kCopyProtectStrip{11142, 11143};
inline constexpr int kMarkedCopyProtectOffset = 4;

// Where a stamp stands on the page, by its position from 1 (top left) to 9 (bottom right): picture 2 x position - 2.
inline constexpr BitmapPair kStampPositionStrip{1064, 1065};

// The angle of a copy protection text (falling, level, rising), its placement (over or behind the document) and its
// effect (the text or the background comes out on copies).
inline constexpr BitmapPair kTextAngleStrip{11100, 11101};
inline constexpr BitmapPair kPlacementStrip{11104, 11105};
inline constexpr BitmapPair kEffectStrip{11106, 11107};

// The background patterns that the device keeps for copy protection, by their value from 1: picture value - 1. The
// first also stands for a value that has no picture of its own.
inline constexpr BitmapPair kBackPatternStrip{11158, 11159};
inline constexpr int kBackPatternCount = 8;

// 16 x 16 icons of the tray media list: portrait and landscape paper.
inline constexpr int kPortraitPaperIcon = 473;
inline constexpr int kLandscapePaperIcon = 474;

// 16 x 16 icons of the per-page list: an entry's blank, one-sided and two-sided sheets, and its tab sheet, blank or
// printed.
inline constexpr int kBlankEntryIcon = 453;
inline constexpr int kOneSidedEntryIcon = 454;
inline constexpr int kTwoSidedEntryIcon = 456;
inline constexpr int kBlankTabIcon = 1122;
inline constexpr int kPrintedTabIcon = 1123;

// Icons, 16 x 16, of a list view's sorted column: ascending, descending.
inline constexpr int kSortedUpIcon = 1092;
inline constexpr int kSortedDownIcon = 1091;

}  // namespace orbelis::bitmaps
