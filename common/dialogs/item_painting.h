// Paints the entries of owner-drawn combo boxes and list boxes.
#pragma once

#include <windows.h>

#include <functional>
#include <string_view>

#include "common/model/option_table.h"
#include "resources/bitmap_ids.h"

namespace orbelis::ui {

inline constexpr int kIconItemHeight = 16;
inline constexpr int kIconItemMargin = 20;  // the room that an entry's icon takes before its text
inline constexpr int kPictureItemHeight = 32;
inline constexpr int kNoIcon = 0;
// No icon, but its room left blank: the pictures and texts of unmarked entries line up with those of marked ones.
inline constexpr int kBlankIcon = -1;

// One of the square images that a bitmap stacks from top to bottom.
struct ItemPicture {
    BitmapPair strip;
    int index = 0;
    BitmapPair overlay = {};
};

// All that an entry needs: its background, then `foreground`, then the focus rectangle.
void DrawListItem(const DRAWITEMSTRUCT& item, const std::function<void()>& foreground);

void FillItemBackground(const DRAWITEMSTRUCT& item, int inflation = 0);
void DrawItemFocusRect(const DRAWITEMSTRUCT& item, int inflation = 0);

// The icon that marks a prohibited option, or kNoIcon.
int MarkIconOf(const OptionRecord& option);

// The text behind a system icon, one pixel below the line's top. In the list the texts line up whether they have an
// icon or not.
void DrawSystemIconText(const DRAWITEMSTRUCT& item, int iconId, std::wstring_view text);
// The same as a line of the lists of settings below (DrawKindIconText): the 16 x 16 icon half a dialog base unit in,
// the text half a unit after the icon's room.
void DrawSystemIconTextFixed(const DRAWITEMSTRUCT& item, int iconId, std::wstring_view text);

// A system icon (or kNoIcon, or kBlankIcon for the room of one), a picture of `size` pixels and the text.
void DrawIconBitmapText(const DRAWITEMSTRUCT& item, int iconId, const ItemPicture& picture, std::wstring_view text,
                        int size);
void DrawItemWithBitmap(const DRAWITEMSTRUCT& item, const ItemPicture& picture, std::wstring_view text);

// The pictures of the modes of covers and interleaves and of the operations of copy protection, by the option's value.
ItemPicture FrontCoverModePicture(const OptionRecord& mode);
ItemPicture BackCoverModePicture(const OptionRecord& mode);
ItemPicture OhpModePicture(const OptionRecord& mode);
ItemPicture CopyProtectPicture(const OptionRecord& operation);

// WM_DRAWITEM of a list whose item data is an OptionRecord*: the picture and the text, or the mark and the text.
void DrawFrontCoverModeItem(const DRAWITEMSTRUCT& item);
void DrawBackCoverModeItem(const DRAWITEMSTRUCT& item);
void DrawOhpModeItem(const DRAWITEMSTRUCT& item);
void DrawCopyProtectItem(const DRAWITEMSTRUCT& item);
void DrawIconTextItem(const DRAWITEMSTRUCT& item);

// The 16 x 16 chip of a stamp colour, by its value; none for a colour without one.
BitmapPair StampColourChip(int colour);

// An entry of a list of stamp colours: its mark, or else a chip of the colour, and the text.
void DrawIconListItem(const DRAWITEMSTRUCT& item, const OptionRecord& option);

// The foreground of a line of a list whose entries are shared or a user's own, such as the watermarks: the upper
// 16 x 16 icon of `kinds` for a shared one, the lower for an own one, then the text. While the list is disabled the
// text is grey, the selected line's too.
void DrawKindIconText(const DRAWITEMSTRUCT& item, BitmapPair kinds, bool shared, std::wstring_view text);
// The same text without an icon.
void DrawPlainItemText(const DRAWITEMSTRUCT& item, std::wstring_view text);

}  // namespace orbelis::ui
