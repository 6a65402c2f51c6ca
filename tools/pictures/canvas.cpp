/*
 * Draws shapes, text and dashes into a grid of inks. Shapes are given in units of the current
 * view, which SetView places and scales. Rectangles, and the text and dashes made of them, reach
 * the pixels through Fill; polygons, discs and rings go through FillWhere. Both end in Set, which
 * throws for a pixel off the canvas. Turn and Replace work on the stored pixels directly.
 */
#include "tools/pictures/canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace orbelis::pictures {
namespace {

// Rows of three bits, the top row first.
struct Glyph {
    char sign;
    // The bit worth 4 is the left column, so 6 lights the left and the middle one.
    uint8_t rows[5];
};

constexpr Glyph kFont[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 3, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 2, 2, 2}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'A', {2, 5, 7, 5, 5}}, {'i', {2, 0, 6, 2, 7}},
    {'!', {2, 2, 2, 0, 2}}, {'?', {7, 1, 3, 0, 2}}, {'*', {5, 2, 7, 2, 5}}, {'x', {0, 5, 2, 5, 0}},
    {'+', {0, 2, 7, 2, 0}}, {'-', {0, 0, 7, 0, 0}}, {' ', {0, 0, 0, 0, 0}},
};

// A sign without a glyph throws, so a new one needs a row in kFont first. Space has an empty glyph
// for this reason.
const Glyph& GlyphOf(char sign) {
    for (const Glyph& glyph : kFont) {
        if (glyph.sign == sign) return glyph;
    }
    throw std::invalid_argument(std::string("no glyph for ") + sign);
}

}  // namespace

Canvas::Canvas(int width, int height, Ink background)
    : width_(width), height_(height), pixels_(width * height, background) {}

// The corner is in pixels of the canvas and isn't scaled itself. Only later drawing is affected.
void Canvas::SetView(int x, int y, int scale) {
    viewX_ = x;
    viewY_ = y;
    scale_ = scale;
}

// Takes real pixels, with the view already applied. Nothing is clipped, and what a shape drew
// before the throw stays drawn.
void Canvas::Set(int x, int y, Ink ink) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range("a shape leaves its canvas at " + std::to_string(x) + ", " + std::to_string(y));
    pixels_[y * width_ + x] = ink;
}

// One unit becomes a square of `scale_` pixels a side: with the view at 10 and a scale of 2, x = 3
// covers the pixels 16 and 17.
void Canvas::Fill(const Rect& rect, Ink ink) {
    for (int y = 0; y < rect.height * scale_; ++y) {
        for (int x = 0; x < rect.width * scale_; ++x)
            Set(viewX_ + rect.x * scale_ + x, viewY_ + rect.y * scale_ + y, ink);
    }
}

// The edges lie inside the rectangle and are one unit thick, so Box has to fill first and frame
// second.
void Canvas::Frame(const Rect& rect, Ink ink) {
    Fill({rect.x, rect.y, rect.width, 1}, ink);
    Fill({rect.x, rect.Bottom() - 1, rect.width, 1}, ink);
    Fill({rect.x, rect.y, 1, rect.height}, ink);
    Fill({rect.Right() - 1, rect.y, 1, rect.height}, ink);
}

void Canvas::Box(const Rect& rect, Ink fill, Ink outline) {
    Fill(rect, fill);
    Frame(rect, outline);
}

// Bresenham's line, with both ends drawn. `dy` is kept negative so that one error term serves both
// axes. From (0, 0) to (3, 1) it visits (0, 0), (1, 0), (2, 1) and (3, 1).
void Canvas::Line(int x0, int y0, int x1, int y1, Ink ink) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1, stepY = y0 < y1 ? 1 : -1;
    for (int error = dx + dy;;) {
        Dot(x0, y0, ink);
        if (x0 == x1 && y0 == y1) return;
        // Taken once before both tests, so that the step in x doesn't sway the one in y; when both
        // pass, the line moves diagonally.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y0 += stepY;
        }
    }
}

// The bounds are rounded outwards, then each pixel is judged by its centre, in view units: at a
// scale of 2, pixel 5 is tested at 2.75. Pixels that fail are never set, so bounds that reach past
// the canvas do no harm by themselves.
template <typename Inside>
void Canvas::FillWhere(double left, double top, double right, double bottom, Ink ink, Inside inside) {
    const int fromX = static_cast<int>(std::floor(left * scale_)), toX = static_cast<int>(std::ceil(right * scale_));
    const int fromY = static_cast<int>(std::floor(top * scale_)), toY = static_cast<int>(std::ceil(bottom * scale_));
    for (int y = fromY; y < toY; ++y) {
        for (int x = fromX; x < toX; ++x) {
            if (inside((x + 0.5) / scale_, (y + 0.5) / scale_)) Set(viewX_ + x, viewY_ + y, ink);
        }
    }
}

void Canvas::Polygon(std::initializer_list<Point> corners, Ink ink) {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const Point& corner : corners) {
        left = std::min(left, corner.x), right = std::max(right, corner.x);
        top = std::min(top, corner.y), bottom = std::max(bottom, corner.y);
    }
    const std::vector<Point> path(corners);
    FillWhere(left, top, right, bottom, ink, [&path](double x, double y) {
        bool inside = false;
        // `j` trails `i` and starts at the last corner, so the path closes without repeating its
        // first corner.
        for (size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
            const Point& a = path[i];
            const Point& b = path[j];
            // Each edge crossed to the right of the point flips the answer. Comparing with > at
            // both ends counts a shared corner once and passes over level edges, which would
            // otherwise divide by zero.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside;
    });
}

void Canvas::Disc(double cx, double cy, double radius, Ink ink) {
    FillWhere(cx - radius, cy - radius, cx + radius, cy + radius, ink,
              [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius; });
}

// The width is measured inwards from the radius; one greater than the radius gives a full disc.
void Canvas::Ring(double cx, double cy, double radius, double width, Ink ink) {
    FillWhere(cx - radius, cy - radius, cx + radius, cy + radius, ink, [=](double x, double y) {
        const double distance = std::hypot(x - cx, y - cy);
        return distance <= radius && distance > radius - width;
    });
}

// Turned text is the whole line rotated by half a turn: the signs run from last to first and each
// glyph is mirrored both ways. A sign takes 3 columns and a gap, hence the advance of 4 units of
// `size`.
void Canvas::Text(int x, int y, std::string_view text, Ink ink, int size, bool turned) {
    for (size_t i = 0; i < text.size(); ++i) {
        const Glyph& glyph = GlyphOf(text[turned ? text.size() - 1 - i : i]);
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 3; ++column) {
                if (!(glyph.rows[row] & (4 >> column))) continue;
                const int shownColumn = turned ? 2 - column : column, shownRow = turned ? 4 - row : row;
                Fill({x + shownColumn * size, y + shownRow * size, size, size}, ink);
            }
        }
        x += 4 * size;
    }
}

// Adding 0.5 before the cut to int rounds positions that aren't negative to the nearest unit.
void Canvas::CentredText(double cx, double cy, std::string_view text, Ink ink, int size, bool turned) {
    Text(static_cast<int>(cx - TextWidth(text, size) / 2.0 + 0.5), static_cast<int>(cy - 5 * size / 2.0 + 0.5), text,
         ink, size, turned);
}

// The gap after the last sign doesn't count: two signs of size 1 take 7 units. Without the test,
// empty text would get a negative width.
int Canvas::TextWidth(std::string_view text, int size) {
    return text.empty() ? 0 : static_cast<int>(text.size()) * 4 * size - size;
}

// Dashes and gaps are equally long, and the last dash is cut at the end: a length of 5 with dashes
// of 2 gives pieces of 2 and 1. `dash` must be positive for the loop to advance.
void Canvas::Dashes(int x, int y, int length, bool across, Ink ink, int dash) {
    for (int at = 0; at < length; at += 2 * dash) {
        const int piece = std::min(dash, length - at);
        Fill(across ? Rect{x + at, y, piece, 1} : Rect{x, y + at, 1, piece}, ink);
    }
}

void Canvas::Turn(const Rect& rect) {
    const int left = viewX_ + rect.x * scale_, top = viewY_ + rect.y * scale_;
    const int width = rect.width * scale_, height = rect.height * scale_;
    // The swaps below index the pixels without Set, so the bounds have to be checked here.
    if (left < 0 || top < 0 || left + width > width_ || top + height > height_)
        throw std::out_of_range("turning outside the canvas");
    // Half a turn swaps each pixel with the one as far from the end as it is from the start. Going
    // past half would swap the pairs back; in a 3 by 3 area, 4 swaps leave the middle pixel in
    // place.
    for (int i = 0; i < width * height / 2; ++i) {
        const int x = i % width, y = i / width;
        std::swap(pixels_[(top + y) * width_ + left + x],
                  pixels_[(top + height - 1 - y) * width_ + left + width - 1 - x]);
    }
}

// Covers the whole canvas, whatever the view.
void Canvas::Replace(Ink from, Ink to) {
    std::replace(pixels_.begin(), pixels_.end(), from, to);
}

}  // namespace orbelis::pictures
