// Draws the bitmaps of VELDRW_R. A bitmap that is missing draws nothing.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "base/owner.h"
#include "resources/bitmap_ids.h"

namespace orbelis::ui {

using UniquePalette = Owner<HPALETTE, DeleteObject>;
using UniqueImageList = Owner<HIMAGELIST, ImageList_Destroy>;

enum class Placement { TopLeft, TopCentre, Centre };

UniqueBitmap LoadPicture(int bitmapId);

// Zero for a bitmap that cannot be read.
SIZE GetBitmapSize(HBITMAP bitmap);
SIZE GetBitmapSize(int bitmapId);

// Fills `place` with the part of the pair that starts at `source`, unscaled.
void DrawBitmapPair(HDC dc, const RECT& place, BitmapPair pair, POINT source = {});

// The whole pair in its own size.
void DrawBitmapPair(HDC dc, const RECT& area, BitmapPair pair, Placement placement);

// Paints the background of an owner-drawn static as its dialog does, which on a page may be a theme's texture.
void EraseStatic(const DRAWITEMSTRUCT& item);

// The frame of a preview.
void DrawSunkenFrame(HDC dc, const RECT& area);

// Cleared, checked and mixed, for list views.
UniqueImageList CreateTriStateImageList();

// From the colour table of a bitmap of 1, 4 or 8 bits; null for any other.
UniquePalette CreateDibPalette(const BITMAPINFO& info);

}  // namespace orbelis::ui
