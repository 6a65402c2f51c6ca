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
    /// The code unit of the text at which each of the clusters begins; where the text runs right to left, they fall.
    std::vector<int> clusterStarts;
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

/// Where the run's clusters, as BuildClusters gives them, begin in the run.
std::vector<int> FindClusterStarts(std::span<const std::uint16_t> logicalClusters,
                                   std::span<const ClusterEntry> clusters);

struct TextStart {
    int codeUnits = 0;
    ShapedText shaped;  ///< in glyph order, as the whole text had them
};

/// The longest start of the text whose clusters have at most `maxGlyphs` glyphs, cut as FindClusterCut cuts. Of text
/// that runs right to left, these are clusters at the end of the glyphs. `shaped` must have its cluster starts.
TextStart FindTextStart(const ShapedText& shaped, int maxGlyphs);

}  // namespace orbelis::xps
