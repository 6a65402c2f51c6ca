#include "tools/pictures/shapes.h"

#include <algorithm>
#include <cmath>

namespace orbelis::pictures {

void Sheet(Canvas& canvas, const Rect& sheet) {
    canvas.Box(sheet, Ink::Paper, Ink::PaperEdge);
}

void TextLines(Canvas& canvas, const Rect& area, Ink ink) {
    for (int y = 0; y < area.height; y += 2) {
        // Every third line ends early, as a paragraph does.
        const int width = (y / 2) % 3 == 2 ? area.width * 2 / 3 : area.width;
        canvas.Fill({area.x, area.y + y, std::max(width, 1), 1}, ink);
    }
}

void TextPage(Canvas& canvas, const Rect& sheet, int inset) {
    Sheet(canvas, sheet);
    TextLines(canvas, sheet.Inset(inset));
}

void LetterA(Canvas& canvas, double cx, double cy, int size, Ink ink, bool turned) {
    const double width = 4.2 * size, height = 5 * size, stroke = std::max(1.0, size * 0.85);
    const double top = cy - height / 2, bottom = cy + height / 2, left = cx - width / 2, right = cx + width / 2;
    const auto y = [&](double at) { return turned ? top + bottom - at : at; };
    canvas.Polygon(
        {{left, y(bottom)}, {left + stroke, y(bottom)}, {cx + stroke / 2, y(top)}, {cx - stroke / 2, y(top)}}, ink);
    canvas.Polygon(
        {{right, y(bottom)}, {right - stroke, y(bottom)}, {cx - stroke / 2, y(top)}, {cx + stroke / 2, y(top)}}, ink);
    const double bar = top + height * 0.62;
    canvas.Polygon({{left + width * 0.2, y(bar)},
                    {right - width * 0.2, y(bar)},
                    {right - width * 0.2, y(bar + stroke * 0.8)},
                    {left + width * 0.2, y(bar + stroke * 0.8)}},
                   ink);
}

void NumberedPage(Canvas& canvas, const Rect& sheet, std::string_view text, int size, bool turned) {
    Sheet(canvas, sheet);
    if (text == "A")
        return LetterA(canvas, sheet.x + sheet.width / 2.0, sheet.y + sheet.height / 2.0, size, Ink::Black, turned);
    canvas.CentredText(sheet.x + sheet.width / 2.0, sheet.y + sheet.height / 2.0, text, Ink::Black, size, turned);
}

Rect EdgeStrip(const Rect& sheet, Edge edge, int width) {
    switch (edge) {
        case Edge::Left: return {sheet.x, sheet.y, width, sheet.height};
        case Edge::Right: return {sheet.Right() - width, sheet.y, width, sheet.height};
        case Edge::Top: return {sheet.x, sheet.y, sheet.width, width};
        case Edge::Bottom: return {sheet.x, sheet.Bottom() - width, sheet.width, width};
    }
    return sheet;
}

void Staple(Canvas& canvas, int x, int y, bool across, int length) {
    canvas.Fill(across ? Rect{x, y, length, 1} : Rect{x, y, 1, length}, Ink::Staple);
}

void PunchHole(Canvas& canvas, double cx, double cy, double radius) {
    canvas.Disc(cx, cy, radius, Ink::Hole);
}

void Arrow(Canvas& canvas, Point from, Point to, double shaft, double head, Ink ink) {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const double ux = (to.x - from.x) / length, uy = (to.y - from.y) / length;
    const double nx = -uy, ny = ux;
    const Point neck{to.x - ux * head, to.y - uy * head};
    const double half = shaft / 2;
    canvas.Polygon({{from.x + nx * half, from.y + ny * half},
                    {neck.x + nx * half, neck.y + ny * half},
                    {neck.x - nx * half, neck.y - ny * half},
                    {from.x - nx * half, from.y - ny * half}},
                   ink);
    canvas.Polygon({{neck.x + nx * head, neck.y + ny * head}, to, {neck.x - nx * head, neck.y - ny * head}}, ink);
}

void Printer(Canvas& canvas, const Rect& body, bool lit) {
    // The sheet leaves the top; the body has a slot and a panel with a lamp.
    const int sheetWidth = body.width * 3 / 5;
    const Rect sheet{body.x + (body.width - sheetWidth) / 2, body.y - body.height / 2, sheetWidth, body.height / 2 + 2};
    TextPage(canvas, sheet, 2);
    canvas.Box(body, Ink::Case, Ink::Outline);
    canvas.Fill({body.x + 2, body.y + 2, body.width - 4, 1}, Ink::Dark);
    canvas.Fill({body.x + body.width / 5, body.Bottom() - 4, body.width * 3 / 5, 2}, Ink::Dark);
    canvas.Fill({body.Right() - 4, body.y + 4, 2, 2}, lit ? Ink::Lit : Ink::Dark);
}

void Computer(Canvas& canvas, const Rect& monitor) {
    canvas.Box(monitor, Ink::Case, Ink::Outline);
    canvas.Box(monitor.Inset(2), Ink::Screen, Ink::Dark);
    const int middle = monitor.x + monitor.width / 2;
    canvas.Fill({middle - 2, monitor.Bottom(), 4, 3}, Ink::Outline);
    canvas.Box({monitor.x + 3, monitor.Bottom() + 3, monitor.width - 6, 4}, Ink::Case, Ink::Outline);
}

void StopBadge(Canvas& canvas, double cx, double cy, double radius) {
    canvas.Disc(cx, cy, radius + 0.8, Ink::White);
    canvas.Disc(cx, cy, radius, Ink::Stop);
    const double bar = std::max(1.0, std::round(radius / 3));
    canvas.Polygon({{cx - radius * 0.65, cy - bar / 2},
                    {cx + radius * 0.65, cy - bar / 2},
                    {cx + radius * 0.65, cy + bar / 2},
                    {cx - radius * 0.65, cy + bar / 2}},
                   Ink::White);
}

void NoticeBadge(Canvas& canvas, const Rect& box) {
    const double left = box.x, right = box.Right(), top = box.y, bottom = box.Bottom(),
                 middle = box.x + box.width / 2.0;
    canvas.Polygon({{middle, top}, {right, bottom}, {left, bottom}}, Ink::Outline);
    canvas.Polygon({{middle, top + 1.6}, {right - 1.2, bottom - 0.8}, {left + 1.2, bottom - 0.8}}, Ink::Notice);
    const int bar = std::max(1, box.width / 8);
    const int x = box.x + (box.width - bar) / 2;
    canvas.Fill({x, box.y + box.height * 3 / 8, bar, box.height * 5 / 16}, Ink::Black);
    canvas.Fill({x, box.Bottom() - 2 - bar, bar, bar}, Ink::Black);
}

void InfoBadge(Canvas& canvas, double cx, double cy, double radius) {
    canvas.Disc(cx, cy, radius, Ink::Info);
    const int stem = std::max(2, static_cast<int>(radius / 3.5));
    const int x = static_cast<int>(std::round(cx - stem / 2.0));
    canvas.Fill({x, static_cast<int>(cy - radius * 0.6), stem, stem}, Ink::White);
    canvas.Fill({x, static_cast<int>(cy - radius * 0.15), stem, static_cast<int>(radius * 0.8)}, Ink::White);
}

void MoreBadge(Canvas& canvas, int right, int bottom) {
    canvas.Box({right - 11, bottom - 5, 11, 5}, Ink::Info, Ink::Info);
    for (int dot = 0; dot < 3; ++dot) canvas.Dot(right - 9 + 3 * dot, bottom - 3, Ink::White);
}

}  // namespace orbelis::pictures
