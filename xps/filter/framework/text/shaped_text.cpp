#include "xps/filter/framework/text/shaped_text.h"

#include <algorithm>

namespace orbelis::xps {

ClusterCut FindClusterCut(std::span<const ClusterEntry> clusters, int maxGlyphs) {
    ClusterCut cut;
    for (const ClusterEntry& cluster : clusters) {
        if (cut.glyphs + cluster.glyphs > maxGlyphs) break;
        cut = {cut.clusters + 1, cut.codeUnits + cluster.codeUnits, cut.glyphs + cluster.glyphs};
    }
    return cut;
}

std::vector<ClusterEntry> BuildClusters(std::span<const std::uint16_t> logicalClusters, int glyphCount) {
    if (logicalClusters.empty()) return {};
    std::vector starts(logicalClusters.begin(), logicalClusters.end());
    const bool rightToLeft = starts.front() > starts.back();
    if (rightToLeft) std::ranges::reverse(starts);

    // Left to right, a code unit names the first glyph of its cluster; right to left, the last one in glyph order, so
    // that there a cluster ends where its own number says and not where the next one's does. Glyphs before the first
    // cluster belong to it, and those after the last cluster to that one.
    std::vector<ClusterEntry> clusters;
    int counted = 0;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        if (i == 0 || starts[i] != starts[i - 1]) {
            if (!clusters.empty()) {
                const int end = rightToLeft ? starts[i - 1] + 1 : starts[i];
                clusters.back().glyphs = std::clamp(end, counted, glyphCount) - counted;
                counted += clusters.back().glyphs;
            }
            clusters.emplace_back();
        }
        ++clusters.back().codeUnits;
    }
    clusters.back().glyphs = std::max(glyphCount - counted, 0);
    return clusters;
}

}  // namespace orbelis::xps
