/*
 * Works out the room that a text takes from three sources: GDI+ for the size of horizontal text,
 * GDI for the bearings of single glyphs, and FreeType for the advances of vertical text. Both
 * entry points take the plain size first and then go one of two ways: a simulated style makes the
 * extent grow by estimates, while with the font's own style the ink outside the glyphs' cells
 * decides the offset.
 */
#include "xps/filter/framework/text/text_measure.h"

#include <windows.h>
#include <gdiplus.h>

#include <algorithm>
#include <cmath>

#include "base/exception.h"
#include "base/owner.h"

namespace orbelis::xps {
namespace {

using namespace Gdiplus::DllExports;

constexpr double kBoldGrowthPerEm = 0.02;
constexpr double kItalicSlant = 0.3490658503988659;  // 20 degrees

void Check(Gdiplus::GpStatus status) {
    if (status != Gdiplus::Ok) ThrowLastError();
}

// What a pixel of the context is in 1/96 inch. `axis` is LOGPIXELSX or LOGPIXELSY.
double UnitsPerPixel(HDC dc, int axis) {
    return 96.0 / GetDeviceCaps(dc, axis);
}

ABC WidthsOf(HDC dc, GlyphIndex glyph) {
    ABC widths;
    // Asked by glyph index, because a shaped glyph, such as a ligature, may have no character of
    // its own.
    if (!GetCharABCWidthsI(dc, 0, 1, &glyph, &widths)) ThrowLastError();
    return widths;
}

int Overhang(int bearing) {
    // A negative bearing is ink outside the cell: -3 gives 3, while 2 gives 0.
    return std::max(-bearing, 0);
}

int InkWidth(const ABC& widths) {
    // abcB is the ink alone, and only positive bearings add to it: -2, 10 and 1 make 11, where the
    // advance would be 9.
    return widths.abcB + std::max(widths.abcA, 0) + std::max(widths.abcC, 0);
}

// The context's font as GDI+ sees it. All lengths are in the context's pixels.
class GdiplusFont {
public:
    explicit GdiplusFont(HDC dc) : dc_(dc) {
        SetLastError(ERROR_SUCCESS);  // GDI+ seldom sets one, and an old one would pass for the cause
        Check(GdipCreateFontFromDC(dc, font_.Put()));
    }

    Size Measure(std::wstring_view text) const {
        Owner<Gdiplus::GpGraphics*, GdipDeleteGraphics> graphics;
        Check(GdipCreateFromHDC(dc_, graphics.Put()));
        // Zero width and height mean no limit to GDI+, so the text does not wrap.
        const Gdiplus::RectF unbounded;
        Gdiplus::RectF box;
        Check(GdipMeasureString(graphics.Get(), text.data(), text.size(), font_.Get(), &unbounded, ExactFormat().Get(),
                                &box, nullptr, nullptr));
        return {box.Width, box.Height};
    }

    double BoldGrowth() const { return EmSize() * kBoldGrowthPerEm; }

    // How far a simulated slant carries the top of a glyph.
    double ItalicLean() const {
        Owner<Gdiplus::GpFontFamily*, GdipDeleteFontFamily> family;
        Check(GdipGetFamily(font_.Get(), family.Put()));
        UINT16 ascent = 0;
        UINT16 emHeight = 1;
        Check(GdipGetCellAscent(family.Get(), Gdiplus::FontStyleRegular, &ascent));
        Check(GdipGetEmHeight(family.Get(), Gdiplus::FontStyleRegular, &emHeight));
        // The ascent is in design units, and the em height takes it to pixels: 1854 of 2048 at 100
        // pixels lean by about 33.
        return std::tan(kItalicSlant) * ascent * EmSize() / emHeight;
    }

private:
    using StringFormat = Owner<Gdiplus::GpStringFormat*, GdipDeleteStringFormat>;

    static StringFormat ExactFormat() {
        using namespace Gdiplus;
        GpStringFormat* typographic = nullptr;
        Check(GdipStringFormatGetGenericTypographic(&typographic));
        StringFormat format;
        // The generic format is shared by the whole process and must stay as it is, so the flags
        // are set on a copy.
        Check(GdipCloneStringFormat(typographic, format.Put()));
        INT flags = 0;
        Check(GdipGetStringFormatFlags(format.Get(), &flags));
        flags &= ~(StringFormatFlagsLineLimit | StringFormatFlagsNoClip);
        // Without fallback, characters that the font lacks are measured in this font too, the only
        // one that a Glyphs element names.
        flags |= StringFormatFlagsMeasureTrailingSpaces | StringFormatFlagsNoFontFallback;
        Check(GdipSetStringFormatFlags(format.Get(), flags));
        return format;
    }

    double EmSize() const {
        Gdiplus::REAL size = 0;
        Check(GdipGetFontSize(font_.Get(), &size));
        return size;
    }

    HDC dc_;
    Owner<Gdiplus::GpFont*, GdipDeleteFont> font_;
};

struct Simulation {
    double boldGrowth = 0;
    double italicLean = 0;
};

Simulation Simulate(const GdiplusFont& font, FontStyle style, double unitsPerPixel) {
    return {IsBold(style) ? font.BoldGrowth() : 0, IsItalic(style) ? font.ItalicLean() * unitsPerPixel : 0};
}

void Grow(Size& extent, const Simulation& simulation, std::size_t glyphCount) {
    // Each glyph gets bolder, but all lean alike, so the lean counts once: 5 glyphs with a growth
    // of 1 and a lean of 10 add 15.
    extent.width += simulation.boldGrowth * glyphCount + simulation.italicLean;
    extent.height += simulation.boldGrowth;
}

double VerticalLength(CFreeTypeFace& face, std::span<const GlyphIndex> glyphs, int pointSize) {
    double advances = 0;
    for (const GlyphIndex glyph : glyphs) advances += face.GetVerticalAdvance(glyph);
    // Two advances of 1000 in an em of 1000 give 26 at 10 points. The lower bound keeps a face
    // that reports no em size from causing a division by zero.
    return EmSizeOfPoints(pointSize) * advances / std::max(face.GetUnitsPerEm(), 1);
}

ABC WidestGlyph(HDC dc, std::span<const GlyphIndex> glyphs) {
    ABC widest{};
    for (const GlyphIndex glyph : glyphs) {
        const ABC widths = WidthsOf(dc, glyph);
        // The winner's bearings are kept with its width, because they set the offset later.
        if (InkWidth(widths) > InkWidth(widest)) widest = widths;
    }
    return widest;
}

}  // namespace

TextMeasure MeasureHorizontal(HDC dc, std::wstring_view text, std::span<const GlyphIndex> glyphs,
                              std::optional<FontStyle> simulated, Descent descent) {
    if (simulated == FontStyle::Regular) throw CXDException(E_FAIL);
    const double unitsX = UnitsPerPixel(dc, LOGPIXELSX);
    const double unitsY = UnitsPerPixel(dc, LOGPIXELSY);
    const GdiplusFont font(dc);
    const Size pixels = font.Measure(text);
    TEXTMETRICW metrics;
    if (!GetTextMetricsW(dc, &metrics)) ThrowLastError();
    const double height = pixels.height - (descent == Descent::Excluded ? metrics.tmDescent : 0);

    TextMeasure measure{{pixels.width * unitsX, height * unitsY}};
    if (simulated) {
        Grow(measure.extent, Simulate(font, *simulated, unitsY), glyphs.size());
    } else {
        // The glyphs are in drawing order, so the first and the last are the outer ones. Bearings
        // of -3 and -2, at one unit per pixel, move the start by 3 and widen the extent by 5.
        measure.offset.x = Overhang(WidthsOf(dc, glyphs.front()).abcA) * unitsX;
        measure.extent.width += measure.offset.x + Overhang(WidthsOf(dc, glyphs.back()).abcC) * unitsX;
    }
    return measure;
}

TextMeasure MeasureVertical(HDC dc, CFreeTypeFace& face, std::span<const GlyphIndex> glyphs, int pointSize,
                            std::optional<FontStyle> simulated) {
    const double unitsY = UnitsPerPixel(dc, LOGPIXELSY);
    const ABC widest = WidestGlyph(dc, glyphs);
    TextMeasure measure{{VerticalLength(face, glyphs, pointSize), InkWidth(widest) * unitsY}};
    if (simulated) {
        const Simulation simulation = Simulate(GdiplusFont(dc), *simulated, UnitsPerPixel(dc, LOGPIXELSX));
        Grow(measure.extent, simulation, glyphs.size());
        measure.offset.x = (simulation.boldGrowth + simulation.italicLean) / 2;
    } else {
        // Balances the ink that sticks out on the two sides: overhangs of 4 and 2 pixels move the
        // glyphs by 1.
        measure.offset.y = (Overhang(widest.abcA) - Overhang(widest.abcC)) * unitsY / 2;
    }
    return measure;
}

}  // namespace orbelis::xps
