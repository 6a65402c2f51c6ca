// The things that the pictures show, each made of a few primitives.
#pragma once

#include <string_view>

#include "tools/pictures/canvas.h"

namespace orbelis::pictures {

enum class Edge { Left, Right, Top, Bottom };

/// A blank sheet: paper inside a dark edge.
void Sheet(Canvas& canvas, const Rect& sheet);
/// A sheet with lines of text, a gap of one unit between them.
void TextPage(Canvas& canvas, const Rect& sheet, int inset = 2);
/// Lines of text filling the area, every other row.
void TextLines(Canvas& canvas, const Rect& area, Ink ink = Ink::TextLine);
/// A sheet with a number or letter in its middle.
void NumberedPage(Canvas& canvas, const Rect& sheet, std::string_view text, int size = 1, bool turned = false);
/// The letter A that stands for a page's content, 3 x 5 units times the size, centred on a point.
void LetterA(Canvas& canvas, double cx, double cy, int size, Ink ink = Ink::Black, bool turned = false);
/// A strip of the sheet along one edge, `width` units deep.
Rect EdgeStrip(const Rect& sheet, Edge edge, int width);

void Staple(Canvas& canvas, int x, int y, bool across, int length = 4);
void PunchHole(Canvas& canvas, double cx, double cy, double radius = 1.5);

/// A straight arrow from one point to the other, its head at the second.
void Arrow(Canvas& canvas, Point from, Point to, double shaft, double head, Ink ink = Ink::Arrow);

/// A desktop printer with a sheet in its output tray, and a lamp that is lit or dark.
void Printer(Canvas& canvas, const Rect& body, bool lit = true);

/// A desktop computer: a monitor whose screen fills the rectangle, on a stand and a foot below it.
void Computer(Canvas& canvas, const Rect& monitor);

// Badges, drawn over a corner of another picture.
void StopBadge(Canvas& canvas, double cx, double cy, double radius);
void NoticeBadge(Canvas& canvas, const Rect& box);
void InfoBadge(Canvas& canvas, double cx, double cy, double radius);
/// Three dots: the entry has more choices in a dialog of its own.
void MoreBadge(Canvas& canvas, int right, int bottom);

}  // namespace orbelis::pictures
