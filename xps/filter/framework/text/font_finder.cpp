#include "xps/filter/framework/text/font_finder.h"

#include <algorithm>
#include <functional>
#include <set>

#include "base/guard.h"
#include "base/text.h"

namespace orbelis::xps {
namespace {

struct InstalledFont {
    std::wstring_view family;
    DWORD type;
    DWORD flags;  // NTM_REGULAR and its kin
};

// Stops at the first font for which `matches` holds.
bool AnyFont(HDC dc, std::wstring_view family, const std::function<bool(const InstalledFont&)>& matches) {
    struct Search {
        const std::function<bool(const InstalledFont&)>& matches;
        bool found = false;
        HRESULT result = S_OK;

        static int CALLBACK Visit(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD type, LPARAM self) {
            Search& search = *reinterpret_cast<Search*>(self);
            // Only fonts with outlines come with the longer record.
            const DWORD flags = type & RASTER_FONTTYPE ? 0 : reinterpret_cast<const NEWTEXTMETRICW*>(metrics)->ntmFlags;
            search.result = GuardResult([&] {
                search.found = search.matches({TextOf(font->lfFaceName), type, flags});
            });
            return SUCCEEDED(search.result) && !search.found;
        }
    } search{matches};
    LOGFONTW wanted = LogFontOfFamily(family);
    EnumFontFamiliesExW(dc, &wanted, Search::Visit, reinterpret_cast<LPARAM>(&search), 0);
    ThrowIfFailed(search.result);
    return search.found;
}

DWORD FlagsOfStyle(FontStyle style) {
    const DWORD flags = (IsBold(style) ? NTM_BOLD : 0) | (IsItalic(style) ? NTM_ITALIC : 0);
    return flags != 0 ? flags : NTM_REGULAR;
}

std::optional<std::wstring> GetIconTitleFace() {
    LOGFONTW font{};
    if (!SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof font, &font, 0)) return std::nullopt;
    return std::wstring(TextOf(font.lfFaceName));
}

}  // namespace

FontChoice CFontFinder::ResolveFont(std::wstring_view face, FontStyle style, int pointSize, std::wstring_view text) {
    if (face.empty() || text.empty()) throw CXDException(E_INVALIDARG);
    const ScopeExit release([this] { ReleaseFont(); });
    std::wstring chosen = SelectFace(std::wstring(face), pointSize);
    const Coverage coverage = CheckCoverage(text);
    if (coverage.hasMissingGlyph) chosen = FindCoveringFont(std::move(chosen), coverage, pointSize, text);
    return {chosen, ChooseStyle(chosen, style)};
}

std::wstring CFontFinder::SelectFace(std::wstring face, int pointSize) {
    CreateRegularFont(face, pointSize);
    if (!FamilyExists(face)) {
        if (const auto substitute = DescribeSelectedFont()) face = substitute->face;
        CreateRegularFont(face, pointSize);
    }
    if (IsEmbeddable()) return face;

    const auto iconTitleFace = GetIconTitleFace();
    if (!iconTitleFace) throw CXDException(E_FAIL);
    CreateRegularFont(*iconTitleFace, pointSize);
    if (!IsEmbeddable()) throw CXDException(E_FAIL);
    return *iconTitleFace;
}

std::wstring CFontFinder::FindCoveringFont(std::wstring initial, Coverage initialCoverage, int pointSize,
                                           std::wstring_view text) {
    std::wstring best = std::move(initial);
    int mostGlyphs = initialCoverage.presentGlyphCount;
    const auto covers = [&](const std::wstring& face) {
        CreateRegularFont(face, pointSize);
        if (!IsEmbeddable()) return false;
        const Coverage coverage = CheckCoverage(text);
        if (!coverage.hasMissingGlyph || coverage.presentGlyphCount > mostGlyphs) {
            best = face;
            mostGlyphs = coverage.presentGlyphCount;
        }
        return !coverage.hasMissingGlyph;
    };

    const auto iconTitleFace = GetIconTitleFace();
    if (!iconTitleFace) ThrowLastError();
    if (!covers(*iconTitleFace) && std::ranges::none_of(ListTrueTypeFamilies(), covers))
        CreateRegularFont(best, pointSize);
    return best;
}

FontStyle CFontFinder::ChooseStyle(std::wstring_view face, FontStyle wanted) const {
    if (StyleExists(face, wanted)) return wanted;
    if (StyleExists(face, FontStyle::Regular)) return FontStyle::Regular;
    return DescribeSelectedFont().value_or(SelectedFont{}).style;
}

bool CFontFinder::FamilyExists(std::wstring_view face) const {
    return AnyFont(Dc(), face, [](const InstalledFont&) { return true; });
}

bool CFontFinder::StyleExists(std::wstring_view face, FontStyle style) const {
    const DWORD wanted = FlagsOfStyle(style);
    return AnyFont(Dc(), face, [&](const InstalledFont& font) { return (font.flags & wanted) == wanted; });
}

bool CFontFinder::IsEmbeddable() const {
    const auto font = DescribeSelectedFont();
    if (!font) ThrowLastError();
    return font->embeddable;
}

Coverage CFontFinder::CheckCoverage(std::wstring_view text) const {
    CTextShaper shaper(Dc());
    return shaper.GetCoverage(shaper.Shape(text).glyphs);
}

// The system lists a family once for each of its character sets, and again with "@" for vertical writing.
const std::vector<std::wstring>& CFontFinder::ListTrueTypeFamilies() {
    if (!families_.empty()) return families_;
    std::set<std::wstring> listed;
    AnyFont(Dc(), L"", [&](const InstalledFont& font) {
        if (font.type == TRUETYPE_FONTTYPE && !font.family.starts_with(L'@') && listed.emplace(font.family).second) {
            families_.emplace_back(font.family);
        }
        return false;
    });
    return families_;
}

const FontChoice& CFontSelection::Resolve(std::wstring_view face, FontStyle style, int pointSize,
                                          std::wstring_view text) {
    Request request(face, style, pointSize, text);
    if (const auto known = resolved_.find(request); known != resolved_.end()) return known->second;
    return resolved_.emplace(std::move(request), finder_.ResolveFont(face, style, pointSize, text)).first->second;
}

}  // namespace orbelis::xps
