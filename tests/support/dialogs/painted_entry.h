// How a dialog paints an entry of an owner-drawn combo box, against a painter of the test's own.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "base/owner.h"
#include "common/dialogs/item_painting.h"

namespace orbelis::test {

/// Whether the dialog paints the entry `index` of its combo box `comboId` as `expected` paints it, pixel for pixel.
inline bool IsEntryPaintedAs(HWND dialog, int comboId, int index,
                             const std::function<void(const DRAWITEMSTRUCT&)>& expected) {
    constexpr int kWidth = 160, kHeight = 32;
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    const UniqueBitmap picture(CreateBitmap(kWidth, kHeight, 1, 32, nullptr));
    const auto selected = SelectInto(dc.Get(), picture.Get());
    const HWND combo = GetDlgItem(dialog, comboId);
    const DRAWITEMSTRUCT item{.CtlType = ODT_COMBOBOX,
                              .CtlID = static_cast<UINT>(comboId),
                              .itemID = static_cast<UINT>(index),
                              .itemAction = ODA_DRAWENTIRE,
                              .hwndItem = combo,
                              .hDC = dc.Get(),
                              .rcItem = {0, 0, kWidth, kHeight},
                              .itemData = static_cast<ULONG_PTR>(SendMessageW(combo, CB_GETITEMDATA, index, 0))};
    const auto pixels = [&] {
        std::vector<COLORREF> all;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) all.push_back(GetPixel(dc.Get(), x, y));
        }
        return all;
    };
    SendMessageW(dialog, WM_DRAWITEM, comboId, reinterpret_cast<LPARAM>(&item));
    const std::vector<COLORREF> painted = pixels();
    ui::DrawListItem(item, [&] { expected(item); });
    return painted == pixels();
}

/// How many pixels of the colour `colour` (a COLOR_ index) the dialog paints in the columns from `fromX` up to `toX`,
/// painting line `index` of its owner-drawn list box `listId`, 160 by 16 pixels, in the state `state` (ODS_ flags).
inline int CountPaintedLinePixels(HWND dialog, int listId, int index, UINT state, int colour, int fromX = 0,
                                  int toX = 160) {
    constexpr int kWidth = 160, kHeight = 16;
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    const UniqueBitmap picture(CreateBitmap(kWidth, kHeight, 1, 32, nullptr));
    const auto selected = SelectInto(dc.Get(), picture.Get());
    const HWND list = GetDlgItem(dialog, listId);
    const DRAWITEMSTRUCT item{.CtlType = ODT_LISTBOX,
                              .CtlID = static_cast<UINT>(listId),
                              .itemID = static_cast<UINT>(index),
                              .itemAction = ODA_DRAWENTIRE,
                              .itemState = state,
                              .hwndItem = list,
                              .hDC = dc.Get(),
                              .rcItem = {0, 0, kWidth, kHeight},
                              .itemData = static_cast<ULONG_PTR>(SendMessageW(list, LB_GETITEMDATA, index, 0))};
    SendMessageW(dialog, WM_DRAWITEM, listId, reinterpret_cast<LPARAM>(&item));
    int count = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = fromX; x < toX && x < kWidth; ++x) count += GetPixel(dc.Get(), x, y) == GetSysColor(colour);
    }
    return count;
}

}  // namespace orbelis::test
