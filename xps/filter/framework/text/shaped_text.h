// A text as the glyphs of one font, in the order in which they are drawn.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace orbelis::xps {

using GlyphIndex = std::uint16_t;

/// Characters and glyphs that cannot be taken apart, such as a ligature or a letter with its accents.
struct ClusterEntry {
    int codeUnits = 0;
    int glyphs = 0;
    bool operator==(const ClusterEntry&) const = default;
};

struct ShapedText {
    std::vector<GlyphIndex> glyphs;
    std::vector<ClusterEntry> clusters;
};

struct ClusterCut {
    int clusters = 0;
    int codeUnits = 0;
    int glyphs = 0;
    bool operator==(const ClusterCut&) const = default;
};

/// The leading clusters that together have at most `maxGlyphs` glyphs.
ClusterCut FindClusterCut(std::span<const ClusterEntry> clusters, int maxGlyphs);

/// The clusters of one run in glyph order, from the glyph at which each of its code units starts.
std::vector<ClusterEntry> BuildClusters(std::span<const std::uint16_t> logicalClusters, int glyphCount);

}  // namespace orbelis::xps
