/*
 * Turns one set of watermark settings into page markup. The constructor registers and measures the
 * text and fixes the layout. PreparePage embeds the font, asks the resource cache for the
 * dictionary part and returns a canvas naming both part and brush. The dictionary markup comes
 * from nested steps: Visual joins the glyphs with the outline from Box, and BuildDictionaryMarkup
 * wraps the result in a brush. The text map is shared with the caller and must outlive the
 * drawing.
 */
#include "xps/filter/filters/watermark/watermark_drawing.h"

#include "base/encoding.h"
#include "base/format.h"
#include "base/xml_namespaces.h"
#include "xps/filter/framework/text/glyphs_writer.h"

namespace orbelis::xps {
namespace {

// Written both as the brush's key in the dictionary and as the StaticResource name in the page
// canvas; the two must match or the fill finds no brush.
constexpr std::wstring_view kBrushKey = L"QVdmWatermarkKey";

constexpr wchar_t kCircle[] =
    LR"(<Path Stroke="%s" StrokeThickness="%f"><Path.Data><PathGeometry><PathFigure StartPoint="%s" IsClosed="true">)"
    LR"(%s%s</PathFigure></PathGeometry></Path.Data></Path>)";
constexpr wchar_t kArc[] =
    LR"(<ArcSegment Point="%s" Size="%s" RotationAngle="0" IsLargeArc="true" SweepDirection="Clockwise"/>)";
constexpr wchar_t kSquare[] =
    LR"(<Path Stroke="%s" StrokeThickness="%f" StrokeLineJoin="Round"><Path.Data><PathGeometry>)"
    LR"(<PathFigure StartPoint="%s" IsClosed="true"><PolyLineSegment Points="%s %s %s" /></PathFigure>)"
    LR"(</PathGeometry></Path.Data></Path>)";
constexpr wchar_t kDictionary[] =
    LR"(<ResourceDictionary xmlns="%s" xmlns:x="%s"><VisualBrush x:Key="%s" TileMode="None" Viewbox="%s" )"
    LR"(ViewboxUnits="Absolute" Viewport="%s" ViewportUnits="Absolute"><VisualBrush.Visual>%s</VisualBrush.Visual>)"
    LR"(</VisualBrush></ResourceDictionary>)";
constexpr wchar_t kPageCanvas[] =
    LR"(<Canvas><Canvas.Resources><ResourceDictionary Source="%s"/></Canvas.Resources>)"
    LR"(<Path Data="M 0,0 L 0,%f %f,%f %f,0 z" Fill="{StaticResource %s}"/></Canvas>)";

}  // namespace

CWatermarkDrawing::CWatermarkDrawing(std::wstring name, const WatermarkSettings& settings, Resolution resolution,
                                     CTextItemMap& texts)
    : name_(std::move(name)), settings_(settings), texts_(texts) {
    // The text must be in the map before Measure can find it by name.
    texts.AddItem(name_, settings.text, settings.face, settings.size, settings.style);
    // The full line height serves to centre the text, while the height without descent gives the
    // distance from its top down to the baseline.
    const TextMeasure line = texts.Measure(name_, Descent::Included);
    const double ascent = texts.Measure(name_, Descent::Excluded).extent.height;
    plan_ = PlanWatermark(settings, resolution, {line.extent, ascent, line.offset});
}

// The returned view points into canvas_, so it holds only until a later call rebuilds that string.
std::string_view CWatermarkDrawing::PreparePage(IFixedPage& page, CResourceCache& resources) const {
    // The font comes first because its URI is part of the cache key and is written into the
    // dictionary.
    const std::wstring fontUri = texts_.GetFontResource(name_).Embed(resources, page);
    // A later text in the same font makes a new font part, which the dictionary must then name.
    const std::wstring& dictionary = resources.GetOrCreateDictionary(
        page, name_ + fontUri, [&](CMarkupWriter& out) { out.Write(BuildDictionaryMarkup(fontUri)); },
        CResourceCache::Declaration::Omitted);
    if (dictionary != canvasDictionary_ || canvas_.empty()) {
        const auto [width, height] = plan_.page;
        canvas_ = ToUtf8(Format(kPageCanvas, dictionary, height, width, height, width, kBrushKey));
        canvasDictionary_ = dictionary;
    }
    return canvas_;
}

std::wstring CWatermarkDrawing::BuildDictionaryMarkup(std::wstring_view fontUri) const {
    return Format(kDictionary, xmlns::kPageMarkup, xmlns::kResourceKey, kBrushKey, ToString(plan_.viewbox),
                  ToString(plan_.viewport), Visual(fontUri));
}

std::wstring CWatermarkDrawing::Visual(std::wstring_view fontUri) const {
    CGlyphsWriter glyphs(texts_.GetItem(name_), fontUri);
    glyphs.SetFill(settings_.color).Translate(plan_.glyphOrigin.x, plan_.glyphOrigin.y);
    const std::wstring stamp = glyphs.GetMarkup() + Box();
    const double opacity = 1 - settings_.transparency / 100.0;
    // The angle counts counter-clockwise but a positive render rotation turns clockwise, hence the
    // minus. The stamp turns about its origin before it is moved, so columns and rows step along
    // the page's axes.
    const auto transform = [&](int column, int row) {
        return CMatrix{}
            .Rotate(-1.0 * settings_.angle)
            .Translate(column * plan_.tile.width, row * plan_.tile.height)
            .ToRenderTransform();
    };
    // With a transparency of 30 the opacity is 0.7. In the grid below it sits on the outer canvas,
    // so it applies once to the whole group and not again for each stamp.
    if (!settings_.repeat) return Format(LR"(<Canvas Opacity="%f" %s>%s</Canvas>)", opacity, transform(0, 0), stamp);

    std::wstring grid;
    for (int row = 0; row < plan_.rows; ++row) {
        for (int column = 0; column < plan_.columns; ++column) {
            grid += Format(L"<Canvas %s>%s</Canvas>", transform(column, row), stamp);
        }
    }
    return Format(LR"(<Canvas Opacity="%f">%s</Canvas>)", opacity, grid);
}

std::wstring CWatermarkDrawing::Box() const {
    const auto [width, height] = plan_.box;
    const auto at = [](double x, double y) { return ToString(Point{x, y}); };
    // One arc cannot end where it starts, so the ellipse is made of two halves. A box of 300 by
    // 100 has radii 150,50 and runs from 0,50 to 300,50 and back.
    const auto arcTo = [&, middle = height / 2, radii = at(width / 2, height / 2)](double x) {
        return Format(kArc, at(x, middle), radii);
    };
    switch (settings_.box) {
        case WatermarkBox::Circle:
            return Format(kCircle, settings_.color, plan_.stroke, at(0, height / 2), arcTo(width), arcTo(0));
        // Three points follow the start; the closed figure supplies the fourth side.
        case WatermarkBox::Square:
            return Format(kSquare, settings_.color, plan_.stroke, at(0, 0), at(width, 0), at(width, height),
                          at(0, height));
        case WatermarkBox::None: break;
    }
    return {};
}

}  // namespace orbelis::xps
