/*
 * Finds installed fonts by face name through GDI's enumeration and returns them as LOGFONTW
 * records. The callbacks get their FaceSearch or CFontList through the LPARAM: a lookup ends the
 * enumeration with FALSE at its first match, while the listing runs to the end. The stock GUI font
 * is the fallback for one lookup and the source of the default size.
 */
#include "dproc/mfp/uni/frame/font_faces.h"

#include <algorithm>
#include <cstdlib>

#include "base/owner.h"
#include "base/text.h"

namespace orbelis::ui {
namespace {

constexpr size_t kMaxListedName = 64;

struct FaceSearch {
    std::wstring_view face;
    std::optional<bool> italic;  // and plain ANSI; without, any slant and character set
    std::optional<LOGFONTW> found;
};

int CALLBACK AcceptFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM parameter) {
    auto& search = *reinterpret_cast<FaceSearch*>(parameter);
    // The comparison heeds case, though GDI itself matches a requested face without regard to it:
    // a search for "arial" passes over a font reported as "Arial".
    if (!(type & TRUETYPE_FONTTYPE) || TextOf(font->lfFaceName) != search.face) return TRUE;
    if (search.italic && ((font->lfItalic != 0) != *search.italic || font->lfUnderline || font->lfStrikeOut ||
                          font->lfCharSet != ANSI_CHARSET)) {
        return TRUE;
    }
    search.found = *font;
    return FALSE;
}

int CALLBACK AcceptFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM parameter) {
    auto& search = *reinterpret_cast<FaceSearch*>(parameter);
    if (TextOf(font->lfFaceName) != search.face) return TRUE;
    search.found = *font;
    return FALSE;
}

LOGFONTW GuiFont() {
    LOGFONTW font{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    return font;
}

}  // namespace

std::optional<LOGFONTW> GetLogFontForFace(HDC dc, std::wstring_view face, bool italic) {
    LOGFONTW request{.lfCharSet = DEFAULT_CHARSET};
    CopyText(request.lfFaceName, face);
    face = TextOf(request.lfFaceName);
    // For an italic request on a face with only an upright style, the first pass finds nothing,
    // the second takes the upright font, and lfItalic is then set so that GDI slants it.
    for (const std::optional<bool> slant : {std::optional<bool>(italic), std::optional<bool>()}) {
        FaceSearch search{face, slant};
        EnumFontFamiliesExW(dc, &request, AcceptFace, reinterpret_cast<LPARAM>(&search), 0);
        if (!search.found) continue;
        search.found->lfWidth = 0;
        search.found->lfWeight = 0;
        search.found->lfItalic = italic;
        return search.found;
    }
    return std::nullopt;
}

LOGFONTW GetLogFontOrGuiFont(std::wstring_view face) {
    const UniqueDC screen(CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr));
    FaceSearch search{face};
    if (screen) EnumFontFamiliesW(screen.Get(), nullptr, AcceptFamily, reinterpret_cast<LPARAM>(&search));
    return search.found.value_or(GuiFont());
}

GuiFontInfo GetGuiFontInfo() {
    const LOGFONTW font = GuiFont();
    const UniqueDC screen(CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr));
    POINT height{0, font.lfHeight};
    if (screen) {
        // A twip is 1/1440 inch and y runs upwards in this mode, so a height of -11 pixels at 96
        // to the inch becomes 165, and 165 / 20 gives 8 points.
        SetMapMode(screen.Get(), MM_TWIPS);
        DPtoLP(screen.Get(), &height, 1);
    }
    constexpr int kTwipsPerPoint = 20;
    return {font, std::wstring(TextOf(font.lfFaceName)), std::abs(static_cast<int>(height.y)) / kTwipsPerPoint};
}

namespace {

int CALLBACK AddScreenFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM faces) noexcept {
    const std::wstring_view name = TextOf(font->lfFaceName);
    const bool usable = (type & TRUETYPE_FONTTYPE) && !(type & DEVICE_FONTTYPE) && !name.empty() &&
                        name.front() != L'$' && name.front() != L'&' && name.front() != L'@';
    if (usable) reinterpret_cast<CFontList*>(faces)->Add(name, *font);
    return TRUE;
}

}  // namespace

void AddScreenFaces(HWND window, CFontList& faces) {
    if (const HDC dc = GetDC(window)) {
        EnumFontFamiliesW(dc, nullptr, AddScreenFace, reinterpret_cast<LPARAM>(&faces));
        ReleaseDC(window, dc);
    }
}

bool CFontList::Add(std::wstring_view name, const LOGFONTW& font) {
    // Cut before the comparison, so names that agree in their first 64 characters count as one
    // face, and the font added first is kept.
    name = name.substr(0, kMaxListedName);
    if (std::ranges::any_of(faces_, [&](const Face& face) { return face.name == name; })) return false;
    faces_.push_back({std::wstring(name), font});
    return true;
}

}  // namespace orbelis::ui
