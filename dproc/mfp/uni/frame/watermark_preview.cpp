/*
 * Draws a sample of the watermark on a small sheet of paper inside a dialog control. The setters
 * and LoadWatermarkPreview fill a WatermarkPreview; DrawWatermarkPreview paints it into a bitmap
 * in memory and copies that to the control. PaintWatermarkPreview draws the paper and overlay
 * marks in pixels, then switches to a mapping in which one unit is one point of the page, so that
 * font sizes and positions need no scaling of their own. The paper must be set with
 * SetWatermarkPreviewPaper, since loading a watermark does not touch it.
 */
#include "dproc/mfp/uni/frame/watermark_preview.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "base/owner.h"
#include "base/text.h"
#include "common/dialogs/bitmaps.h"
#include "common/dialogs/controls.h"
#include "common/model/model_context.h"
#include "common/model/ui_variants.h"
#include "dproc/mfp/uni/frame/font_faces.h"
#include "dproc/mfp/uni/frame/rotated_text.h"

namespace orbelis::ui {
namespace {

constexpr int kPointsPerInch = 72;
// The margin and the gap between tiles are in points of the page, not in pixels of the control.
constexpr int kPageMarginPoints = 10;
constexpr int kTileGap = 20;
constexpr COLORREF kGrey = RGB(0x80, 0x80, 0x80);
// A colour of the colour dialog carries a mark in the top byte, which GDI would take for a palette index.
constexpr COLORREF kRgbBits = RGB(0xFF, 0xFF, 0xFF);

// How a background watermark is drawn: halfway to white.
COLORREF Lightened(COLORREF colour) {
    // A component of 0 becomes 125 and one of 255 becomes 127 + 125 = 252, so the sum always fits
    // a byte.
    const auto lighten = [](int component) { return static_cast<BYTE>(component * 5 / 10 + 125); };
    return RGB(lighten(GetRValue(colour)), lighten(GetGValue(colour)), lighten(GetBValue(colour)));
}

bool IsGrey(const DocDMode& settings) {
    return settings.nColorMode == 1 || IsUiVariantKey("_PRP_QUALTY_MFP_M");
}

// The dialog type decides which setting counts: the plain overlay switch, or the values 2 and 3 of
// the combined one. Other types show no marks.
bool ShowsOverlayMarks(const DocDMode& settings) {
    switch (CurrentModel().pCapabilities->nOverlay_DlgType) {
        case kPrinterOverlay:
        case kSoftOverlay: return settings.bOverlay != 0;
        case kSoftAndPrinter2Overlay: return settings.nOverlay_Switch_op == 2 || settings.nOverlay_Switch_op == 3;
        default: return false;
    }
}

void DrawLine(HDC dc, POINT from, POINT to) {
    MoveToEx(dc, from.x, from.y, nullptr);
    LineTo(dc, to.x, to.y);
}

// An L at each corner of the page: 5 to 17 pixels in from the side, 8 down from the edge, and 20 deep.
void DrawOverlayMarks(HDC dc, const RECT& paper, const DocDMode& settings) {
    const UniquePen pen(CreatePen(PS_SOLID, 1, IsGrey(settings) ? kGrey : RGB(0, 0, 0)));
    const auto selected = SelectInto(dc, pen.Get());
    // The signs turn one formula into four corners. With the paper's left side at 20 the
    // horizontal arm runs from 25 to 37; with its right side at 180, from 175 to 163.
    for (const int side : {1, -1}) {
        for (const int end : {1, -1}) {
            const LONG x = side > 0 ? paper.left : paper.right;
            const LONG y = end > 0 ? paper.top : paper.bottom;
            const POINT corner{x + side * 5, y + end * 8};
            DrawLine(dc, corner, {x + side * 17, corner.y});
            DrawLine(dc, corner, {corner.x, y + end * 20});
        }
    }
}

// One watermark as it is drawn, in page units. The text is only a view, so the string behind it
// must outlive the stamp.
struct Stamp {
    std::wstring_view text;
    int angle;
    int frame;
    int size;
    SIZE box;  // of the text
    int penWidth;
    COLORREF colour;
};

std::vector<POINT> FramePoints(const Stamp& stamp, POINT centre) {
    const bool ellipse = stamp.frame == kWatermarkEllipse;
    // These are half lengths, so 65 percent makes the frame 1.3 times the padded text. A text of
    // 200 by 50 at size 40 gives a rectangle reaching (200 + 10) * 65 / 100 = 136 across and 39
    // down from the centre; an ellipse reaches 36 down.
    int across = (stamp.box.cx + stamp.size / 4) * 65 / 100;
    const int down = (stamp.box.cy + stamp.size / (ellipse ? 6 : 4)) * 65 / 100;
    // Keeps the frame of a very short text from being narrower than it is high.
    across = std::max(across, down);
    std::vector<POINT> points;
    if (ellipse) {
        // Both 0 and 360 are included, so that the last point closes the curve; the rectangle
        // repeats its first corner for the same reason. The sines and cosines come as whole
        // numbers, scaled by 10000.
        for (int degrees = 0; degrees <= 360; ++degrees) {
            const auto [cosine, sine] = TurnOf(degrees);
            points.push_back({centre.x + across * cosine / 10000, centre.y + down * sine / 10000});
        }
    } else {
        points = {{centre.x - across, centre.y - down},
                  {centre.x + across, centre.y - down},
                  {centre.x + across, centre.y + down},
                  {centre.x - across, centre.y + down},
                  {centre.x - across, centre.y - down}};
    }
    for (POINT& point : points) point = RotatePoint(centre, stamp.angle, point);
    return points;
}

bool DrawStamp(HDC dc, const Stamp& stamp, POINT centre) {
    // The font's escapement turns the letters, but only about the point where the text starts.
    // That point is therefore turned about the centre by the same angle, which keeps the text
    // centred and in line with its frame.
    const POINT origin = RotatePoint(centre, stamp.angle, {centre.x - stamp.box.cx / 2, centre.y - stamp.box.cy / 2});
    if (!ExtTextOutW(dc, origin.x, origin.y, 0, nullptr, stamp.text.data(), static_cast<UINT>(stamp.text.size()),
                     nullptr)) {
        return false;
    }
    if (stamp.frame != kWatermarkEllipse && stamp.frame != kWatermarkRectangle) return true;
    // The pen is declared before its selection, so that it is out of the device context again when
    // it is deleted.
    const UniquePen pen(CreatePen(PS_SOLID, stamp.penWidth, stamp.colour));
    const auto selected = SelectInto(dc, pen.Get());
    const std::vector<POINT> points = FramePoints(stamp, centre);
    return Polyline(dc, points.data(), static_cast<int>(points.size()));
}

// The horizontal and vertical extent of the stamp's box once it is turned.
SIZE TurnedExtent(const Stamp& stamp) {
    int across = stamp.box.cx / 2;
    int down = stamp.box.cy / 2;
    // A frame needs more room than the text alone. A text of 200 by 50 at size 40 takes 143 and 45
    // as half lengths, so unturned it measures 286 by 90.
    if (stamp.frame == kWatermarkEllipse || stamp.frame == kWatermarkRectangle) {
        across = (stamp.box.cx + stamp.size / 2) * 65 / 100;
        down = (stamp.box.cy + stamp.size / 2) * 65 / 100;
        across = std::max(across, down);
    }
    // The corners turn about the origin, which lies inside the box, so starting all four limits at
    // 0 is correct.
    LONG left = 0, right = 0, top = 0, bottom = 0;
    for (const POINT corner :
         {POINT{-across, -down}, POINT{across, -down}, POINT{across, down}, POINT{-across, down}}) {
        const POINT turned = RotatePoint({}, stamp.angle, corner);
        left = std::min(left, turned.x);
        right = std::max(right, turned.x);
        top = std::min(top, turned.y);
        bottom = std::max(bottom, turned.y);
    }
    return {right - left, bottom - top};
}

void DrawTiled(HDC dc, const Stamp& stamp, POINT offset, SIZE page) {
    const SIZE extent = TurnedExtent(stamp);
    // The gap keeps both pitches above zero even for an empty text; the remainders below and the
    // loop steps depend on that.
    const int pitchX = extent.cx + kTileGap;
    const int pitchY = extent.cy + kTileGap;
    // Finds the first row at or above the top edge from which whole pitches lead to the page's
    // centre. With a height of 841, a pitch of 110 and no offset, (420 + 110) % 110 = 90 becomes
    // -20, and the rows -20, 90, 200, 310 and 420 follow. The offset is in percent of a pitch,
    // upwards; the columns work alike, with the offset to the right.
    int top = (page.cy / 2 + pitchY - offset.y * pitchY / 100) % pitchY;
    if (top > 0) top -= pitchY;
    int first = (offset.x * pitchX / 100 + pitchX + page.cx / 2) % pitchX;
    if (first > 0) first -= pitchX;
    // Rows go on until even the upper half of a tile would lie below the page. The page's clipping
    // cuts off what sticks out.
    for (int y = top; y - pitchY / 2 < page.cy; y += pitchY) {
        for (int x = first; x - pitchX / 2 < page.cx; x += pitchX) {
            if (!DrawStamp(dc, stamp, {x, y})) return;
        }
    }
}

void DrawWatermarkText(const WatermarkPreview& preview, const DocDMode& settings, HDC dc, const RECT& page) {
    const WatermarkRecord& watermark = settings.WmkInfo;
    LOGFONTW font = preview.font;
    // LoadWatermarkPreview stores a positive height, which GDI would take as the cell height; a
    // negative one is the height of the characters.
    font.lfHeight = -std::abs(font.lfHeight);
    const UniqueFont made(CreateFontIndirectW(&font));
    const auto selected = SelectInto(dc, made.Get());
    const COLORREF colour = WatermarkTextColour(preview.colour, settings);
    SetTextColor(dc, colour);
    SetBkMode(dc, TRANSPARENT);

    SIZE box{};
    // The extent is that of the text lying flat, even though the font is turned. The stamp
    // functions apply the angle themselves.
    GetTextExtentPoint32W(dc, preview.text.c_str(), static_cast<int>(preview.text.size()), &box);
    const int height = std::abs(font.lfHeight);
    // A height of 36 gives a pen of 3 for an ellipse and 2 for other frames; small sizes still get
    // 1.
    const int penWidth = std::max(1, height / (preview.frame == kWatermarkEllipse ? 12 : 16));
    const SIZE extent{Width(page), Height(page)};
    // The repeated watermark takes its text, frame and position from the settings, while the
    // single one takes them from the preview. The angle comes from the settings in both cases, and
    // the letters turn by the preview's font.
    if (watermark.bMultiStamp) {
        const std::wstring_view text = TextOf(watermark.szWmkStr);
        SIZE tileBox{};
        GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &tileBox);
        const Stamp stamp{text,  watermark.nAngle, watermark.wFrame, watermark.wSize * 43 / 100, tileBox, penWidth,
                          colour};
        DrawTiled(dc, stamp, {watermark.ptWmkPos.x, watermark.ptWmkPos.y}, extent);
        return;
    }
    const Stamp stamp{preview.text, watermark.nAngle, preview.frame, watermark.wSize, box, penWidth, colour};
    DrawStamp(dc, stamp,
              {extent.cx / 2 + (extent.cx / 2) * preview.x / 100, extent.cy / 2 - preview.y * (extent.cy / 2) / 100});
}

// The page fills eight tenths of the control along its longer side, in the middle.
RECT FitPaper(const WatermarkPreview& preview, const RECT& client) {
    const bool upright = preview.size.cy >= preview.size.cx;
    // At least 1, because it is the divisor below and the size is zero until a paper is set. A
    // size of 827 by 1169 in a control of 200 by 200 gives a height of 160 and a width of 827 *
    // 160 / 1169 = 113.
    const int longer = std::max<int>(1, upright ? preview.size.cy : preview.size.cx);
    const int scaled = (upright ? Height(client) : Width(client)) * 8 / 10;
    const int width = upright ? preview.size.cx * scaled / longer : scaled;
    const int height = upright ? scaled : preview.size.cy * scaled / longer;
    const int left = client.left + (Width(client) - width) / 2;
    const int top = client.top + (Height(client) - height) / 2;
    return {left, top, left + width, top + height};
}

// On a display of 256 colours the sample keeps the system's colours and adds its own three.
Owner<HPALETTE, DeleteObject> CreatePreviewPalette(HDC screen, COLORREF colour) {
    // Laid out like a LOGPALETTE, whose own array has a single entry, so that the cast below can
    // pass all 256.
    struct {
        WORD version = 0x300;
        WORD count = 256;
        PALETTEENTRY entries[256]{};
    } palette;
    constexpr int kSystemEntries = 253;
    GetSystemPaletteEntries(screen, 0, kSystemEntries, palette.entries);
    const auto entry = [](COLORREF value) {
        return PALETTEENTRY{GetRValue(value), GetGValue(value), GetBValue(value), 0};
    };
    // The last three places, 253 to 255, follow directly after the system's entries and fill the
    // palette.
    palette.entries[kSystemEntries] = entry(RGB(255, 255, 255));
    palette.entries[kSystemEntries + 1] = entry(colour);
    palette.entries[kSystemEntries + 2] = entry(Lightened(colour));
    return Owner<HPALETTE, DeleteObject>(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette)));
}

}  // namespace

std::unique_ptr<WatermarkPreview> AllocWatermarkPreview() {
    return std::make_unique<WatermarkPreview>();
}

void SetWatermarkPreviewPaper(WatermarkPreview& preview, bool landscape, int width, int length) {
    // Width and length are those of the upright paper; the swap comes first, so that every size
    // below is already turned.
    if (landscape) std::swap(width, length);
    // Adding 127, half of 254, rounds to the nearest: 2100 tenths of a millimetre give 827
    // hundredths of an inch. The page is then 827 * 72 / 100 = 595 points wide.
    const auto toHundredthInch = [](int tenthMm) { return (tenthMm * 100 + 127) / 254; };
    preview.paper = {width, length};
    preview.size = {toHundredthInch(width), toHundredthInch(length)};
    preview.page = {0, 0, preview.size.cx * kPointsPerInch / 100, preview.size.cy * kPointsPerInch / 100};
}

void LoadWatermarkPreview(WatermarkPreview& preview, const WatermarkRecord& watermark) {
    SetWatermarkPreviewText(&preview, TextOf(watermark.szWmkStr));
    const std::wstring_view face = TextOf(watermark.szFontName);
    // Replaces the whole font, so the precision, face, style, height and angle must be set after
    // it.
    preview.font = GetLogFontOrGuiFont(face);
    preview.font.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    // The printed watermark takes the outline font of that name.
    CopyText(preview.font.lfFaceName, face == L"Courier" ? L"Courier New" : face);
    SetWatermarkPreviewStyle(preview, watermark.nStyle);
    preview.font.lfHeight = watermark.wSize;
    // Zero lets GDI choose the width that suits the height.
    preview.font.lfWidth = 0;
    preview.font.lfEscapement = watermark.nAngle * 10;
    preview.colour = static_cast<COLORREF>(watermark.crColor);
    preview.x = watermark.ptWmkPos.x;
    preview.y = watermark.ptWmkPos.y;
    preview.frame = watermark.wFrame;
}

void SetWatermarkPreviewStyle(WatermarkPreview& preview, int style) {
    // 1 is regular, 2 italic, 3 bold and 4 both. Any other style leaves the font as it was.
    if (style < 1 || style > 4) return;
    preview.font.lfWeight = style >= 3 ? FW_BOLD : FW_NORMAL;
    preview.font.lfItalic = style == 2 || style == 4;
}

// Does nothing without a preview, like the setters below. A longer text is cut to the limit.
void SetWatermarkPreviewText(WatermarkPreview* preview, std::wstring_view text) {
    if (preview) preview->text = text.substr(0, kMaxWatermarkPreviewText);
}

void SetWatermarkPreviewColor(WatermarkPreview* preview, COLORREF colour) {
    if (preview) preview->colour = colour;
}

void SetWatermarkPreviewFrame(WatermarkPreview* preview, int frame) {
    if (preview) preview->frame = frame;
}

// In percent of half the page, from its centre to the right.
void SetWatermarkPreviewX(WatermarkPreview* preview, int x) {
    if (preview) preview->x = x;
}

// In percent of half the page, from its centre upwards.
void SetWatermarkPreviewY(WatermarkPreview* preview, int y) {
    if (preview) preview->y = y;
}

COLORREF WatermarkTextColour(COLORREF colour, const DocDMode& settings) {
    colour &= kRgbBits;
    // Lightening comes before the change to grey. Pure red gives a grey of 76, while a background
    // red first becomes 252, 125, 125 and then a grey of 163.
    if (settings.WmkInfo.bBkGrnd) colour = Lightened(colour);
    if (!IsGrey(settings)) return colour;
    const BYTE grey =
        static_cast<BYTE>((GetGValue(colour) * 59 + GetBValue(colour) * 11 + GetRValue(colour) * 30) / 100);
    return RGB(grey, grey, grey);
}

void PaintWatermarkPreview(WatermarkPreview& preview, HDC dc, const RECT& area, const DocDMode& settings) {
    // Placed first, since the paper, the marks and the mapping below all use this rectangle.
    preview.paperPlace = FitPaper(preview, area);
    const UniqueBrush white(CreateSolidBrush(RGB(255, 255, 255)));
    FillRect(dc, &area, white.Get());
    DrawSunkenFrame(dc, area);
    const RECT& paper = preview.paperPlace;
    {
        const auto pen = SelectInto(dc, GetStockObject(BLACK_PEN));
        const auto brush = SelectInto(dc, white.Get());
        Rectangle(dc, paper.left, paper.top, paper.right, paper.bottom);
    }
    if (ShowsOverlayMarks(settings)) DrawOverlayMarks(dc, paper, settings);

    // Everything from here to RestoreDC uses page units. The saved state brings back the mapping,
    // the clipping and the text colours for the caller.
    const int saved = SaveDC(dc);
    // The mode must be set before the extents, which the default mode ignores. Zero extents are
    // refused, hence the minimum of 1. A page of 595 points on a paper of 113 pixels draws a 36
    // point text about 7 pixels high.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, std::max<LONG>(1, preview.page.right), std::max<LONG>(1, preview.page.bottom), nullptr);
    SetViewportExtEx(dc, std::max(1, Width(paper)), std::max(1, Height(paper)), nullptr);
    SetViewportOrgEx(dc, paper.left, paper.top, nullptr);
    IntersectClipRect(dc, kPageMarginPoints, kPageMarginPoints, preview.page.right - kPageMarginPoints,
                      preview.page.bottom - kPageMarginPoints);
    DrawWatermarkText(preview, settings, dc, preview.page);
    RestoreDC(dc, saved);
}

void DrawWatermarkPreview(WatermarkPreview* preview, HWND dialog, int controlId, const DocDMode& settings) {
    const HWND control = GetDlgItem(dialog, controlId);
    if (!preview || !control) return;
    const HDC screen = GetDC(control);
    if (!screen) return;
    const ScopeExit release([&] { ReleaseDC(control, screen); });
    const RECT client = ClientRectOf(control);
    // A bitmap cannot have a side of zero, which an empty control would ask for.
    const int width = std::max(1, Width(client));
    const int height = std::max(1, Height(client));

    BITMAPINFO format{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                    .biWidth = width,
                                    .biHeight = height,
                                    .biPlanes = 1,
                                    .biBitCount = 24,
                                    .biCompression = BI_RGB}};
    void* bits = nullptr;
    // The picture is finished in memory before it reaches the control, so that no half-drawn state
    // shows. `bits` points into the bitmap and is valid only as long as `picture` lives.
    const UniqueBitmap picture(CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    const UniqueDC memory(CreateCompatibleDC(screen));
    if (!picture || !memory) return;
    {
        const auto selected = SelectInto(memory.Get(), picture.Get());
        PaintWatermarkPreview(*preview, memory.Get(), {0, 0, width, height}, settings);
        // GDI may still hold drawing calls back, and the palette path reads the pixels directly
        // through `bits`.
        GdiFlush();
    }
    // Only a display of 8 bits a pixel needs a palette; elsewhere a plain copy is enough.
    if (GetDeviceCaps(screen, BITSPIXEL) != 8) {
        const auto selected = SelectInto(memory.Get(), picture.Get());
        BitBlt(screen, 0, 0, width, height, memory.Get(), 0, 0, SRCCOPY);
        return;
    }
    const auto palette = CreatePreviewPalette(screen, WatermarkTextColour(preview->colour, settings));
    if (!palette) return;
    const HPALETTE previous = SelectPalette(screen, palette.Get(), FALSE);
    // Selecting the palette alone changes nothing on the display; realizing it maps its entries to
    // the system's, and must come before the pixels are drawn.
    RealizePalette(screen);
    SetStretchBltMode(screen, COLORONCOLOR);
    StretchDIBits(screen, 0, 0, width, height, 0, 0, width, height, bits, &format, DIB_RGB_COLORS, SRCCOPY);
    // The old palette goes back before ours is deleted and the device context released.
    SelectPalette(screen, previous, FALSE);
}

}  // namespace orbelis::ui
