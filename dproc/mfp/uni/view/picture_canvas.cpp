/*
 * Draws bitmaps by their number onto a device context and computes where pictures go. Measuring,
 * drawing and copying share one store of loaded bitmaps, so the size used for placing is that of
 * the picture drawn. Blit works at the bitmap's own size, and the operation passed to it decides
 * how the background mixes in.
 */
#include "dproc/mfp/uni/view/picture_canvas.h"

#include "common/dialogs/bitmaps.h"
#include "common/dialogs/controls.h"

namespace orbelis::ui {

// A failed load is stored too and not tried again. The handle stays the canvas's own.
HBITMAP DcCanvas::Bitmap(int bitmapId) {
    auto found = loaded_.find(bitmapId);
    if (found == loaded_.end()) found = loaded_.emplace(bitmapId, LoadPicture(bitmapId)).first;
    return found->second.Get();
}

SIZE DcCanvas::SizeOf(int bitmapId) {
    const HBITMAP bitmap = Bitmap(bitmapId);
    return bitmap ? GetBitmapSize(bitmap) : SIZE{};
}

void DcCanvas::Blit(HBITMAP bitmap, POINT at, DWORD operation) {
    const UniqueDC memory(CreateCompatibleDC(dc_));
    const auto selected = SelectInto(memory.Get(), bitmap);
    const SIZE size = GetBitmapSize(bitmap);
    BitBlt(dc_, at.x, at.y, size.cx, size.cy, memory.Get(), 0, 0, operation);
}

void DcCanvas::Draw(BitmapPair pair, POINT at) {
    const HBITMAP image = Bitmap(pair.image);
    const HBITMAP mask = pair.mask ? Bitmap(pair.mask) : nullptr;
    // Half a pair would leave a black or inverted patch, so nothing is drawn.
    if (!image || (pair.mask && !mask)) return;
    // A monochrome mask takes these two colours.
    const COLORREF text = SetTextColor(dc_, RGB(0, 0, 0));
    const COLORREF background = SetBkColor(dc_, RGB(255, 255, 255));
    // White in the mask keeps the background and black clears it to 0, where the XOR then sets the
    // image's own colours.
    if (mask) Blit(mask, at, SRCAND);
    Blit(image, at, mask ? SRCINVERT : SRCAND);
    SetTextColor(dc_, text);
    SetBkColor(dc_, background);
}

void DcCanvas::Copy(int bitmapId, POINT at) {
    if (const HBITMAP bitmap = Bitmap(bitmapId)) Blit(bitmap, at, SRCCOPY);
}

POINT PlaceIn(const RECT& area, SIZE size, Corner corner) {
    switch (corner) {
        case Corner::TopLeft: return {area.left, area.top};
        case Corner::TopRight: return {area.right - size.cx, area.top};
        case Corner::BottomLeft: return {area.left, area.bottom - size.cy};
        case Corner::Centre: break;
    }
    return CentreOn(CentreOf(area), size);
}

POINT CentreOn(POINT centre, SIZE size) {
    return {centre.x - size.cx / 2, centre.y - size.cy / 2};
}

POINT CentreOf(const RECT& area) {
    return {area.left + Width(area) / 2, area.top + Height(area) / 2};
}

RECT Shrunk(const RECT& area, int by) {
    return {area.left + by, area.top + by, area.right - by, area.bottom - by};
}

}  // namespace orbelis::ui
