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

    // Right to left, a cluster "starts" at its rightmost glyph. Counting from 0 keeps the first one's other glyphs.
    std::vector<ClusterEntry> clusters(1);
    int counted = 0;
    int current = starts.front();
    for (const int start : starts) {
        if (start > current) {
            clusters.back().glyphs = start - counted;
            counted = current = start;
            clusters.emplace_back();
        }
        ++clusters.back().codeUnits;
    }
    clusters.back().glyphs = glyphCount - counted;
    return clusters;
}

}  // namespace orbelis::xps
