/*
 * Turns a text into glyphs with Uniscribe. Shape splits the text into items, joins simple
 * neighbours, shapes the runs one by one in drawing order and appends the results; the cluster
 * starts still count from the beginning of the text. Vertical text then has glyphs exchanged for
 * the font's vertical forms, one for one, so the clusters stay right. The calls share one script
 * cache, which belongs to one font: the context must keep that font for the shaper's whole life.
 */
#include "xps/filter/framework/text/text_shaper.h"

#include <algorithm>

#include "base/exception.h"
#include "platform/module.h"

namespace orbelis::xps {
namespace {

constexpr OPENTYPE_TAG MakeTag(const char (&name)[5]) {
    // OpenType tags have their first letter in the lowest byte: vert is 0x74726576.
    return name[0] | name[1] << 8 | name[2] << 16 | name[3] << 24;
}

constexpr OPENTYPE_TAG kVerticalFeatures[] = {MakeTag("vrt2"), MakeTag("vert")};

// Uniscribe says E_OUTOFMEMORY when a buffer is too small. No list of its own is longer than a 16-bit index can count.
template <class Attempt>
HRESULT GrowUntilItFits(int capacity, Attempt&& attempt) {
    // From 16 it goes on to 32, 64 and so on up to 65536; if that is still too small, the caller
    // gets E_OUTOFMEMORY. Each attempt must resize its own buffers.
    HRESULT result = attempt(capacity);
    while (result == E_OUTOFMEMORY && capacity <= UINT16_MAX) result = attempt(capacity *= 2);
    return result;
}

// Ends with an item that only marks the end of the text.
std::vector<SCRIPT_ITEM> Itemize(std::wstring_view text) {
    const SCRIPT_CONTROL control{.uDefaultLanguage = MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT)};
    const SCRIPT_STATE state{};
    std::vector<SCRIPT_ITEM> items;
    int count = 0;
    ThrowIfFailed(GrowUntilItFits(16, [&](int capacity) {
        // ScriptItemize writes the end marker beyond the capacity that it is told.
        items.resize(capacity + 1);
        // Control and state must both be given, or Uniscribe does not apply the bidirectional
        // algorithm, on whose levels the drawing order rests.
        return ScriptItemize(text.data(), text.size(), capacity, &control, &state, items.data(), &count);
    }));
    items.resize(count + 1);
    return items;
}

// Joins them in pairs only: three simple items give two runs. Items of different bidirectional levels stay apart, or
// the words of the later one would be drawn where the earlier one stands.
void MergeSimpleItems(std::vector<SCRIPT_ITEM>& items) {
    const SCRIPT_PROPERTIES** properties = nullptr;
    int scripts = 0;
    ThrowIfFailed(ScriptGetProperties(&properties, &scripts));
    const auto isSimple = [&](const SCRIPT_ITEM& item) {
        return item.a.eScript < scripts && !properties[item.a.eScript]->fComplex;
    };
    for (std::size_t i = 0; i + 2 < items.size(); ++i) {
        if (!isSimple(items[i]) || !isSimple(items[i + 1])) continue;
        if (items[i].a.s.uBidiLevel != items[i + 1].a.s.uBidiLevel) continue;
        // A run ends where the next item starts, so erasing the second item is enough to lengthen
        // the first.
        items.erase(items.begin() + i + 1);
        items[i].a.eScript = SCRIPT_UNDEFINED;
    }
}

std::vector<int> VisualOrder(std::span<const SCRIPT_ITEM> runs) {
    std::vector<BYTE> levels;
    for (const SCRIPT_ITEM& run : runs) levels.push_back(run.a.s.uBidiLevel);
    std::vector<int> order(runs.size());
    // ScriptLayout gives the run to draw at each position, not the position of each run: the
    // levels 0, 1, 1, 0 give 0, 2, 1, 3.
    ThrowIfFailed(ScriptLayout(runs.size(), levels.data(), order.data(), nullptr));
    return order;
}

template <class Ask>
std::vector<OPENTYPE_TAG> ReadTags(Ask&& ask) {
    std::vector<OPENTYPE_TAG> tags;
    int count = 0;
    const HRESULT result = GrowUntilItFits(8, [&](int capacity) {
        tags.resize(capacity);
        return ask(capacity, tags.data(), &count);
    });
    // Having no tags to offer is an answer, not a failure.
    if (result == USP_E_SCRIPT_NOT_IN_FONT) return {};
    ThrowIfFailed(result);
    tags.resize(count);
    return tags;
}

}  // namespace

GlyphSubstitution* FindGlyphSubstitution() {
    return FindExport<GlyphSubstitution>(GetModuleHandleW(L"usp10.dll"), "ScriptSubstituteSingleGlyph");
}

CTextShaper::CTextShaper(HDC dc, GlyphSubstitution* substitute) : dc_(dc), substitute_(substitute) {
    if (!dc) throw CXDException(E_HANDLE);
}

CTextShaper::~CTextShaper() {
    ScriptFreeCache(&cache_);
}

ShapedText CTextShaper::Shape(std::wstring_view text, bool vertical) {
    if (text.empty()) throw CXDException(E_INVALIDARG);
    std::vector<SCRIPT_ITEM> items = Itemize(text);
    MergeSimpleItems(items);

    ShapedText shaped;
    for (const int i : VisualOrder(std::span(items).first(items.size() - 1))) {
        const int start = items[i].iCharPos;
        const ShapedText run = ShapeRun(text.substr(start, items[i + 1].iCharPos - start), items[i].a);
        shaped.glyphs.insert(shaped.glyphs.end(), run.glyphs.begin(), run.glyphs.end());
        shaped.clusters.insert(shaped.clusters.end(), run.clusters.begin(), run.clusters.end());
        // The starts of a run count from its own beginning: 0 and 2 in a run at 5 become 5 and 7.
        for (const int clusterStart : run.clusterStarts) shaped.clusterStarts.push_back(start + clusterStart);
    }
    if (vertical && substitute_) SubstituteVerticalForms(shaped.glyphs);
    return shaped;
}

ShapedText CTextShaper::ShapeRun(std::wstring_view text, SCRIPT_ANALYSIS analysis) {
    std::vector<GlyphIndex> glyphs;
    std::vector<SCRIPT_VISATTR> attributes;
    std::vector<WORD> logicalClusters(text.size());
    int count = 0;
    const auto shape = [&](int capacity) {
        glyphs.resize(capacity);
        attributes.resize(capacity);
        return ScriptShape(dc_, &cache_, text.data(), text.size(), capacity, &analysis, glyphs.data(),
                           logicalClusters.data(), attributes.data(), &count);
    };
    // A first guess that leaves room for growth: 31 glyphs for 10 code units.
    const int usualCapacity = text.size() * 3 / 2 + 16;
    HRESULT result = GrowUntilItFits(usualCapacity, shape);
    if (result == USP_E_SCRIPT_NOT_IN_FONT) {
        // Without a script, Uniscribe maps the characters straight to glyphs, and what the font
        // lacks becomes its default glyph, which GetCoverage counts.
        analysis.eScript = SCRIPT_UNDEFINED;
        result = GrowUntilItFits(usualCapacity, shape);
    }
    ThrowIfFailed(result);
    glyphs.resize(count);
    std::vector<ClusterEntry> clusters = BuildClusters(logicalClusters, count);
    std::vector<int> starts = FindClusterStarts(logicalClusters, clusters);
    return {std::move(glyphs), std::move(clusters), std::move(starts)};
}

void CTextShaper::SubstituteVerticalForms(std::span<GlyphIndex> glyphs) {
    // The null analysis asks for all scripts of the font and not for those of one run, so the
    // text's own script plays no part.
    const auto scripts = ReadTags([&](int capacity, OPENTYPE_TAG* tags, int* count) {
        return ScriptGetFontScriptTags(dc_, &cache_, nullptr, capacity, tags, count);
    });
    for (const OPENTYPE_TAG script : scripts) {
        const auto languages = ReadTags([&](int capacity, OPENTYPE_TAG* tags, int* count) {
            return ScriptGetFontLanguageTags(dc_, &cache_, nullptr, script, capacity, tags, count);
        });
        for (const OPENTYPE_TAG language : languages) {
            if (script == 0 || language == 0) throw CXDException(E_INVALIDARG);
            for (GlyphIndex& glyph : glyphs) glyph = VerticalFormOf(glyph, script, language);
        }
    }
}

GlyphIndex CTextShaper::VerticalFormOf(GlyphIndex glyph, OPENTYPE_TAG script, OPENTYPE_TAG language) {
    for (const OPENTYPE_TAG feature : kVerticalFeatures) {
        GlyphIndex form = glyph;
        const HRESULT result = substitute_(dc_, &cache_, nullptr, script, language, feature, 1, glyph, &form);
        // A font need not have the feature for these tags, so a failure only leads to the next
        // feature, and in the end to the glyph itself.
        if (SUCCEEDED(result) && form != glyph) return form;
    }
    return glyph;
}

Coverage CTextShaper::GetCoverage(std::span<const GlyphIndex> glyphs) {
    SCRIPT_FONTPROPERTIES font{.cBytes = sizeof font};
    ThrowIfFailed(ScriptGetFontProperties(dc_, &cache_, &font));
    // wgDefault stands for characters that the font lacks: of the glyphs 5, 0, 7 with a default of
    // 0, one is missing and two are covered.
    const auto missing = std::ranges::count(glyphs, font.wgDefault);
    return {missing > 0, static_cast<int>(std::ssize(glyphs) - missing)};
}

}  // namespace orbelis::xps
