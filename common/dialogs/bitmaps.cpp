/*
 * Loads pictures from the image resource module and paints them with GDI, either alone or as an
 * image with a mask. LoadPicture is the way in for every bitmap id, and a null from it ends as an
 * empty size or as nothing drawn. The placing form of DrawBitmapPair only works out a rectangle
 * and hands over to the form that paints. The rest draws backgrounds and frames, cuts a strip into
 * an image list, and turns a colour table into a palette.
 */
#include "common/dialogs/bitmaps.h"

#include <algorithm>

#include "common/dialogs/controls.h"
#include "common/model/resource_libraries.h"

namespace orbelis::ui {
namespace {

// Copies no more than both sides have: with a place 100 wide, a bitmap 80 wide and source.x 30, 50
// columns are drawn.
void Blit(HDC dc, const RECT& place, HBITMAP bitmap, POINT source, DWORD operation) {
    const UniqueDC memory(CreateCompatibleDC(dc));
    const auto selected = SelectInto(memory.Get(), bitmap);
    const SIZE size = GetBitmapSize(bitmap);
    BitBlt(dc, place.left, place.top, std::min<int>(Width(place), size.cx - source.x),
           std::min<int>(Height(place), size.cy - source.y), memory.Get(), source.x, source.y, operation);
}

// Cell `index` of a strip of square cells stacked downwards, in the strip's own format.
UniqueBitmap CutStrip(HBITMAP strip, int index, int size) {
    const UniqueDC from(CreateCompatibleDC(nullptr));
    const UniqueDC to(CreateCompatibleDC(nullptr));
    if (!from || !to) return {};
    const auto source = SelectInto(from.Get(), strip);
    // The strip must already be selected here. A new memory DC holds a monochrome bitmap, and a
    // cell made from it then would lose the colours.
    UniqueBitmap cell(CreateCompatibleBitmap(from.Get(), size, size));
    if (!cell) return {};
    const auto target = SelectInto(to.Get(), cell.Get());
    BitBlt(to.Get(), 0, 0, size, size, from.Get(), 0, index * size, SRCCOPY);
    return cell;
}

}  // namespace

UniqueBitmap LoadPicture(int bitmapId) {
    const HMODULE module = GetImageResourceModule();
    return UniqueBitmap(module && bitmapId != 0 ? LoadBitmapW(module, MAKEINTRESOURCEW(bitmapId)) : nullptr);
}

SIZE GetBitmapSize(HBITMAP bitmap) {
    // Stays zero when GetObjectW fails, which gives the empty size.
    BITMAP facts{};
    GetObjectW(bitmap, sizeof facts, &facts);
    return {facts.bmWidth, facts.bmHeight};
}

SIZE GetBitmapSize(int bitmapId) {
    return GetBitmapSize(LoadPicture(bitmapId).Get());
}

void DrawBitmapPair(HDC dc, const RECT& place, BitmapPair pair, POINT source) {
    const UniqueBitmap image = LoadPicture(pair.image);
    const UniqueBitmap mask = LoadPicture(pair.mask);
    // A pair may do without a mask (id 0), but a mask that is named and does not load stops the
    // drawing.
    if (!image || (pair.mask != 0 && !mask)) return;
    // A monochrome mask takes these two colours.
    const COLORREF text = SetTextColor(dc, RGB(0, 0, 0));
    // Set bits of the mask become white and keep the destination under SRCAND; clear bits become
    // black and blank it, so that SRCINVERT then puts the image there. An image without a mask is
    // ANDed, so its white parts let the background through.
    const COLORREF background = SetBkColor(dc, RGB(255, 255, 255));
    if (mask) Blit(dc, place, mask.Get(), source, SRCAND);
    Blit(dc, place, image.Get(), source, mask ? SRCINVERT : SRCAND);
    SetTextColor(dc, text);
    SetBkColor(dc, background);
}

void DrawBitmapPair(HDC dc, const RECT& area, BitmapPair pair, Placement placement) {
    const SIZE size = GetBitmapSize(pair.image);
    // In an area 100 wide a picture 40 wide starts at 50 - 20 = 30. TopCentre and Centre share
    // this; Centre alone also moves it down.
    const LONG left = area.left + (placement == Placement::TopLeft ? 0 : Width(area) / 2 - size.cx / 2);
    const LONG top = area.top + (placement == Placement::Centre ? Height(area) / 2 - size.cy / 2 : 0);
    DrawBitmapPair(dc, {left, top, left + size.cx, top + size.cy}, pair);
}

void EraseStatic(const DRAWITEMSTRUCT& item) {
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(item.hwndItem), WM_CTLCOLORSTATIC,
                                                             reinterpret_cast<WPARAM>(item.hDC),
                                                             reinterpret_cast<LPARAM>(item.hwndItem)));
    // A parent that answers no brush gets the plain button face.
    FillRect(item.hDC, &item.rcItem, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
}

void DrawSunkenFrame(HDC dc, const RECT& area) {
    const auto stroke = [dc](int colour, std::initializer_list<POINT> path) {
        const UniquePen pen(CreatePen(PS_SOLID, 4, GetSysColor(colour)));
        const auto selected = SelectInto(dc, pen.Get());
        Polyline(dc, path.begin(), static_cast<int>(path.size()));
    };
    stroke(COLOR_BTNSHADOW, {{area.right, area.top}, {area.left, area.top}, {area.left, area.bottom}});
    // Drawn second, so the light stroke covers the shadow at the two corners they share.
    stroke(COLOR_3DLIGHT, {{area.left, area.bottom}, {area.right, area.bottom}, {area.right, area.top}});
}

UniqueImageList CreateTriStateImageList() {
    constexpr int kSize = 15;
    constexpr int kStates = 3;
    UniqueImageList list(ImageList_Create(kSize, kSize, ILC_MASK | ILC_COLOR24, 0, kStates));
    const UniqueBitmap images = LoadPicture(bitmaps::kTriState.image);
    const UniqueBitmap masks = LoadPicture(bitmaps::kTriState.mask);
    if (!list || !images || !masks) return list;
    // The states are stacked downwards, as every strip of the pictures is; an image list cuts across.
    for (int state = 0; state < kStates; ++state) {
        // State 2 is cut from row 30 of the strip. ImageList_Add copies the pixels, so both cuts
        // can be released at the end of the pass.
        const UniqueBitmap image = CutStrip(images.Get(), state, kSize);
        const UniqueBitmap mask = CutStrip(masks.Get(), state, kSize);
        if (image && mask) ImageList_Add(list.Get(), image.Get(), mask.Get());
    }
    return list;
}

UniquePalette CreateDibPalette(const BITMAPINFO& info) {
    const int bits = info.bmiHeader.biBitCount;
    if (bits != 1 && bits != 4 && bits != 8) return {};
    // Laid out like LOGPALETTE, which declares a single entry, with room for the 256 colours of 8
    // bits.
    struct {
        WORD version = 0x300;
        WORD count;
        PALETTEENTRY entries[256]{};
    } palette{.count = static_cast<WORD>(1 << bits)};
    // A biClrUsed of 0 stands for the full table, 16 colours at 4 bits. A larger count than that
    // is cut down to it, which keeps the copy inside entries; after a smaller one the remaining
    // entries stay black.
    const DWORD stored =
        info.bmiHeader.biClrUsed ? std::min<DWORD>(info.bmiHeader.biClrUsed, palette.count) : palette.count;
    const RGBQUAD* colours = info.bmiColors;
    std::transform(colours, colours + stored, palette.entries, [](RGBQUAD colour) {
        return PALETTEENTRY{colour.rgbRed, colour.rgbGreen, colour.rgbBlue, 0};
    });
    return UniquePalette(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette)));
}

}  // namespace orbelis::ui
