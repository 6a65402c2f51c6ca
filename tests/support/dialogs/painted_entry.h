// How a dialog paints an entry of an owner-drawn combo box, against a painter of the test's own.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "base/owner.h"
#include "common/dialogs/item_painting.h"

namespace orbelis::test {

/// Lets the dialog paint entry `index` of its owner-drawn control `controlId` (a combo box or a list box, as `type`
/// says) in the state `state` (ODS_ flags) on a memory picture of `size`, then answers what `look` makes of the entry
/// and the picture.
template <class Look>
auto PaintEntry(HWND dialog, int controlId, UINT type, int index, UINT state, SIZE size, Look&& look) {
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    const UniqueBitmap picture(CreateBitmap(size.cx, size.cy, 1, 32, nullptr));
    const auto selected = SelectInto(dc.Get(), picture.Get());
    const HWND control = GetDlgItem(dialog, controlId);
    const UINT dataMessage = type == ODT_COMBOBOX ? CB_GETITEMDATA : LB_GETITEMDATA;
    const DRAWITEMSTRUCT item{.CtlType = type,
                              .CtlID = static_cast<UINT>(controlId),
                              .itemID = static_cast<UINT>(index),
                              .itemAction = ODA_DRAWENTIRE,
                              .itemState = state,
                              .hwndItem = control,
                              .hDC = dc.Get(),
                              .rcItem = {0, 0, size.cx, size.cy},
                              .itemData = static_cast<ULONG_PTR>(SendMessageW(control, dataMessage, index, 0))};
    SendMessageW(dialog, WM_DRAWITEM, controlId, reinterpret_cast<LPARAM>(&item));
    return look(item, dc.Get());
}

/// Whether the dialog paints the entry `index` of its combo box `comboId` as `expected` paints it, pixel for pixel.
inline bool IsEntryPaintedAs(HWND dialog, int comboId, int index,
                             const std::function<void(const DRAWITEMSTRUCT&)>& expected) {
    constexpr SIZE kSize{160, 32};
    const auto pixels = [&](HDC dc) {
        std::vector<COLORREF> all;
        for (int y = 0; y < kSize.cy; ++y) {
            for (int x = 0; x < kSize.cx; ++x) all.push_back(GetPixel(dc, x, y));
        }
        return all;
    };
    return PaintEntry(dialog, comboId, ODT_COMBOBOX, index, 0, kSize, [&](const DRAWITEMSTRUCT& item, HDC dc) {
        const std::vector<COLORREF> painted = pixels(dc);
        ui::DrawListItem(item, [&] { expected(item); });
        return painted == pixels(dc);
    });
}

/// How many pixels of the colour `colour` (a COLOR_ index) the dialog paints in the columns from `fromX` up to `toX`,
/// painting line `index` of its owner-drawn list box `listId`, 160 by 16 pixels, in the state `state` (ODS_ flags).
inline int CountPaintedLinePixels(HWND dialog, int listId, int index, UINT state, int colour, int fromX = 0,
                                  int toX = 160) {
    constexpr SIZE kSize{160, 16};
    return PaintEntry(dialog, listId, ODT_LISTBOX, index, state, kSize, [&](const DRAWITEMSTRUCT&, HDC dc) {
        int count = 0;
        for (int y = 0; y < kSize.cy; ++y) {
            for (int x = fromX; x < toX && x < kSize.cx; ++x) count += GetPixel(dc, x, y) == GetSysColor(colour);
        }
        return count;
    });
}

}  // namespace orbelis::test
