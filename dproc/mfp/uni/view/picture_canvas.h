// Where the pane's painters put their pictures: a device context, or in tests a recorder. The painters choose and
// place; the canvas loads, measures and draws, and a picture that it cannot load has no size and draws nothing.
#pragma once

#include <windows.h>

#include <map>

#include "base/owner.h"
#include "resources/bitmap_ids.h"

namespace orbelis::ui {

class PictureCanvas {
public:
    virtual ~PictureCanvas() = default;

    virtual SIZE SizeOf(int bitmapId) = 0;

    // A pair with a mask: the mask with SRCAND and the image over it with SRCINVERT. Without a mask the image alone
    // with SRCAND, so that its white lets the background through.
    virtual void Draw(BitmapPair pair, POINT at) = 0;

    // Opaque, with SRCCOPY.
    virtual void Copy(int bitmapId, POINT at) = 0;

    // Null while recording: what is drawn as text or lines is then left out.
    virtual HDC Dc() = 0;

    SIZE SizeOf(BitmapPair pair) { return SizeOf(pair.image); }
};

// Loads every bitmap once for the time of one picture.
class DcCanvas final : public PictureCanvas {
public:
    explicit DcCanvas(HDC dc) : dc_(dc) {}

    SIZE SizeOf(int bitmapId) override;
    void Draw(BitmapPair pair, POINT at) override;
    void Copy(int bitmapId, POINT at) override;
    HDC Dc() override { return dc_; }

private:
    HBITMAP Bitmap(int bitmapId);
    void Blit(HBITMAP bitmap, POINT at, DWORD operation);

    HDC dc_;
    std::map<int, UniqueBitmap> loaded_;
};

// Where a picture of this size goes to stand in a corner of `area`, or at its centre.
enum class Corner { TopLeft, TopRight, BottomLeft, Centre };
POINT PlaceIn(const RECT& area, SIZE size, Corner corner);

// Its centre on `centre`.
POINT CentreOn(POINT centre, SIZE size);
POINT CentreOf(const RECT& area);

RECT Shrunk(const RECT& area, int by);

}  // namespace orbelis::ui
