#include "xps/filter/framework/text/shaped_text.h"

#include <algorithm>
#include <numeric>

#include "base/exception.h"

namespace orbelis::xps {
namespace {

// Right to left, a run's first code unit names one of its last glyphs.
bool RunsRightToLeft(std::span<const std::uint16_t> logicalClusters) {
    return logicalClusters.front() > logicalClusters.back();
}

}  // namespace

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
    const bool rightToLeft = RunsRightToLeft(logicalClusters);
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

std::vector<int> FindClusterStarts(std::span<const std::uint16_t> logicalClusters,
                                   std::span<const ClusterEntry> clusters) {
    if (logicalClusters.empty()) return {};
    const bool rightToLeft = RunsRightToLeft(logicalClusters);
    std::vector<int> starts;
    int at = rightToLeft ? std::ssize(logicalClusters) : 0;
    for (const ClusterEntry& cluster : clusters) {
        if (rightToLeft) at -= cluster.codeUnits;
        starts.push_back(at);
        if (!rightToLeft) at += cluster.codeUnits;
    }
    return starts;
}

TextStart FindTextStart(const ShapedText& shaped, int maxGlyphs) {
    const std::size_t count = shaped.clusters.size();
    if (shaped.clusterStarts.size() != count) throw CXDException(E_INVALIDARG);
    std::vector<std::size_t> inTextOrder(count);
    std::iota(inTextOrder.begin(), inTextOrder.end(), 0);
    std::ranges::sort(inTextOrder, {}, [&](std::size_t i) { return shaped.clusterStarts[i]; });
    std::vector<ClusterEntry> clustersInTextOrder;
    for (const std::size_t i : inTextOrder) clustersInTextOrder.push_back(shaped.clusters[i]);

    TextStart start{FindClusterCut(clustersInTextOrder, maxGlyphs).codeUnits};
    auto glyph = shaped.glyphs.begin();
    for (std::size_t i = 0; i < count; ++i) {
        const ClusterEntry& cluster = shaped.clusters[i];
        if (cluster.glyphs > shaped.glyphs.end() - glyph) throw CXDException(E_INVALIDARG);
        const auto next = glyph + cluster.glyphs;
        if (shaped.clusterStarts[i] < start.codeUnits) {
            start.shaped.glyphs.insert(start.shaped.glyphs.end(), glyph, next);
            start.shaped.clusters.push_back(cluster);
            start.shaped.clusterStarts.push_back(shaped.clusterStarts[i]);
        }
        glyph = next;
    }
    return start;
}

}  // namespace orbelis::xps
