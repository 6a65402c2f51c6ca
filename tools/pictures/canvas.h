// A canvas of inks, and the few primitives that every picture is made of.
//
// Drawings are written in units of their natural size. A view scales and moves them, so that one drawing serves an
// icon at 16 and at 32 pixels, or one cell of a strip. Ink::Clear is where the background shows: it becomes the mask
// of a pair, black in its image, and white in a picture without a mask.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "tools/pictures/palette.h"

namespace orbelis::pictures {

struct Rect {
    int x, y, width, height;

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    Rect Inset(int by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
    Rect Moved(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
};

struct Point {
    double x, y;
};

class Canvas {
public:
    Canvas(int width, int height, Ink background = Ink::Clear);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Ink At(int x, int y) const { return pixels_[y * width_ + x]; }
    const std::vector<Ink>& Pixels() const { return pixels_; }

    /// Later drawing goes to the cell at (x, y) of the canvas, enlarged by the scale.
    void SetView(int x, int y, int scale = 1);

    void Fill(const Rect& rect, Ink ink);
    void Frame(const Rect& rect, Ink ink);
    void Box(const Rect& rect, Ink fill, Ink outline);
    void Dot(int x, int y, Ink ink) { Fill({x, y, 1, 1}, ink); }
    /// One unit wide, both ends included.
    void Line(int x0, int y0, int x1, int y1, Ink ink);
    /// Fills the pixels whose centres lie inside.
    void Polygon(std::initializer_list<Point> corners, Ink ink);
    void Disc(double cx, double cy, double radius, Ink ink);
    void Ring(double cx, double cy, double radius, double width, Ink ink);
    /// Digits and the few signs of the font, each glyph 3 x 5 units times the size, one unit apart; turned, the text
    /// stands on its head in the same box.
    void Text(int x, int y, std::string_view text, Ink ink, int size = 1, bool turned = false);
    /// The text centred on a point.
    void CentredText(double cx, double cy, std::string_view text, Ink ink, int size = 1, bool turned = false);
    static int TextWidth(std::string_view text, int size = 1);

    /// A line of dashes and gaps of `dash` units, horizontal or vertical.
    void Dashes(int x, int y, int length, bool across, Ink ink, int dash = 2);
    /// Turns what is drawn in the rectangle on its head.
    void Turn(const Rect& rect);

    /// Changes one ink to another everywhere, as in a second colour of the same drawing.
    void Replace(Ink from, Ink to);

private:
    void Set(int x, int y, Ink ink);
    template <typename Inside>
    void FillWhere(double left, double top, double right, double bottom, Ink ink, Inside inside);

    int width_, height_;
    std::vector<Ink> pixels_;
    int viewX_ = 0, viewY_ = 0, scale_ = 1;
};

}  // namespace orbelis::pictures
