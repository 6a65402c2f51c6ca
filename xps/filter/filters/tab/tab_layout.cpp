#include "xps/filter/filters/tab/tab_layout.h"

namespace orbelis::xps {
namespace {

constexpr double kDipPerHundredthMm = 96.0 / 2540;
constexpr double kDipPerTenthMm = 10 * kDipPerHundredthMm;
constexpr double kUsualTabWidth = 1250 * kDipPerHundredthMm;

// The share of the free room that lies before the text.
double Share(TabAlignV alignment) {
    return alignment == TabAlignV::Top ? 0 : alignment == TabAlignV::Center ? 0.5 : 1;
}

double Share(TabAlignH alignment) {
    return alignment == TabAlignH::Left ? 0 : alignment == TabAlignH::Center ? 0.5 : 1;
}

}  // namespace

TabLayout PlanTabLayout(const TabGroupSettings& group, int position, Orientation orientation, Resolution resolution) {
    const Size paper = PaperExtent(group.paper, resolution);
    const Rect printable = PrintableRect(group.paper, resolution);
    const double left = group.size ? group.size->horzTab * kDipPerTenthMm : paper.width - kUsualTabWidth;
    const double width = group.size ? group.size->width * kDipPerTenthMm - left : kUsualTabWidth;
    const double textLeft = left + group.textPosition * kDipPerHundredthMm;
    const double gap = group.gap * kDipPerHundredthMm;
    const double column = paper.height - (group.spaceAbove + group.spaceBelow) * kDipPerHundredthMm;
    const double pitch = (column + gap) / group.count;

    TabLayout layout{
        .page = paper,
        .contentBox = printable,
        .contentClip = {printable.x, printable.y, left - printable.x, printable.height},
        .strip = {textLeft, 0, width, paper.height},
        .tab = {textLeft, group.spaceAbove * kDipPerHundredthMm + pitch * (position - 1), width, pitch - gap},
    };
    if (orientation == Orientation::Landscape) {
        std::swap(layout.page.width, layout.page.height);
        // The whole of each rectangle turns with the sheet: with unequal margins, a rectangle that kept its corner
        // would reach over the tabs and past the paper's edge.
        for (Rect* rect : {&layout.contentBox, &layout.contentClip}) {
            std::swap(rect->x, rect->y);
            std::swap(rect->width, rect->height);
        }
        layout.toSheet.Rotate(90).Translate(paper.height, 0);
    }
    return layout;
}

TextBlock PlanTextBlock(const TabTextSettings& text, const Rect& tab, std::span<const TextMeasure> lines,
                        std::span<const TextMeasure> ascents) {
    const bool flipped = text.orientation == TabOrientation::Flipped;
    const bool vertical = text.orientation == TabOrientation::Vertical;
    Size largest;
    for (const TextMeasure& line : lines) {
        largest = {std::max(largest.width, line.extent.width), std::max(largest.height, line.extent.height)};
    }

    TextBlock block;
    const double share = flipped ? 1 - Share(text.alignV) : Share(text.alignV);
    double height = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const double baseline = vertical ? largest.height / 2 : ascents[i].extent.height;
        block.origins.push_back({(largest.width - lines[i].extent.width) * share + lines[i].offset.x,
                                 height + baseline + lines[i].offset.y});
        // Only the last line's descent counts: the others reach into the line below.
        height += vertical ? largest.height : i + 1 == lines.size() ? lines[i].extent.height : baseline;
    }

    const double angle = flipped ? 270 : 90;
    const Rect turned = RotatedBounds({0, 0, largest.width, height}, angle);
    block.transform.Rotate(angle).Translate(tab.x + (tab.width - turned.width) * Share(text.alignH) - turned.x,
                                            tab.y + (tab.height - turned.height) * Share(text.alignV) - turned.y);
    return block;
}

}  // namespace orbelis::xps
