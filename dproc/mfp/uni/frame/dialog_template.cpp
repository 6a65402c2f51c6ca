#include "dproc/mfp/uni/frame/dialog_template.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

#include "base/text.h"
#include "dproc/mfp/uni/frame/font_faces.h"

namespace orbelis::ui {
namespace {

using TemplateBytes = std::span<const std::byte>;

constexpr WORD kExtendedSignature = 0xFFFF;
// Where the menu's name or number starts: behind style, extended style, item count and place; or, in the extended
// form, behind version, signature, help id, extended style, style, item count and place.
constexpr size_t kHeaderSize = 18;
constexpr size_t kExtendedHeaderSize = 26;
constexpr size_t kStyleOffset = 0;
constexpr size_t kExtendedStyleOffset = 12;

template <class T>
std::optional<T> ReadAt(TemplateBytes bytes, size_t at) {
    if (at > bytes.size() || bytes.size() - at < sizeof(T)) return std::nullopt;
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// Behind a zero-terminated UTF-16 text.
std::optional<size_t> SkipText(TemplateBytes bytes, size_t at) {
    while (const auto unit = ReadAt<WORD>(bytes, at)) {
        at += sizeof(WORD);
        if (*unit == 0) return at;
    }
    return std::nullopt;
}

// Behind a name or a number, as menus and window classes are given.
std::optional<size_t> SkipNameOrNumber(TemplateBytes bytes, size_t at) {
    const auto first = ReadAt<WORD>(bytes, at);
    if (!first) return std::nullopt;
    if (*first == 0) return at + sizeof(WORD);
    if (*first == 0xFFFF) return at + 2 * sizeof(WORD);
    return SkipText(bytes, at);
}

constexpr size_t AlignedToDword(size_t at) {
    return (at + 3) & ~size_t{3};
}

struct FontPlace {
    size_t start;      // of the point size
    size_t itemsFrom;  // the first item, in the resource
    bool extended;
};

std::optional<FontPlace> FindFont(TemplateBytes bytes) {
    const bool extended = ReadAt<WORD>(bytes, sizeof(WORD)) == kExtendedSignature;
    const auto style = ReadAt<DWORD>(bytes, extended ? kExtendedStyleOffset : kStyleOffset);
    if (!style || !(*style & DS_SETFONT)) return std::nullopt;
    std::optional<size_t> at = SkipNameOrNumber(bytes, extended ? kExtendedHeaderSize : kHeaderSize);
    if (at) at = SkipNameOrNumber(bytes, *at);
    if (at) at = SkipText(bytes, *at);
    if (!at) return std::nullopt;
    const size_t start = *at;
    // Point size; in the extended form also weight, slant and character set.
    const std::optional<size_t> faceEnd = SkipText(bytes, start + (extended ? 6 : 2));
    if (!faceEnd) return std::nullopt;
    return FontPlace{start, std::min(AlignedToDword(*faceEnd), bytes.size()), extended};
}

template <class T>
std::byte* Put(std::byte* at, const T& value) {
    std::memcpy(at, &value, sizeof value);
    return at + sizeof value;
}

// False when the converted copy would not fit.
bool ConvertFont(TemplateBytes source, const FontPlace& font, std::span<std::byte> copy) {
    const GuiFontInfo gui = GetGuiFontInfo();
    const size_t fontSize = (font.extended ? 6 : 2) + (gui.face.size() + 1) * sizeof(wchar_t);
    const size_t itemsTo = AlignedToDword(font.start + fontSize);
    if (itemsTo + (source.size() - font.itemsFrom) > copy.size()) return false;
    std::ranges::fill(copy, std::byte{});
    std::memcpy(copy.data(), source.data(), font.start);
    std::byte* at = Put(copy.data() + font.start, static_cast<WORD>(gui.pointSize));
    if (font.extended) {
        at = Put(at, static_cast<WORD>(gui.font.lfWeight));
        at = Put(at, gui.font.lfItalic);
        at = Put(at, gui.font.lfCharSet);
    }
    std::memcpy(at, gui.face.c_str(), (gui.face.size() + 1) * sizeof(wchar_t));
    std::memcpy(copy.data() + itemsTo, source.data() + font.itemsFrom, source.size() - font.itemsFrom);
    return true;
}

}  // namespace

size_t LoadDialogTemplate(HMODULE module, int templateId, std::span<std::byte> buffer) {
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(templateId), RT_DIALOG);
    const DWORD size = found ? SizeofResource(module, found) : 0;
    const auto* data = size ? static_cast<const std::byte*>(LockResource(LoadResource(module, found))) : nullptr;
    if (!data) return 0;
    const size_t needed = 2 * size_t{size};
    if (buffer.size() < needed) return needed;
    const TemplateBytes source(data, size);
    const std::optional<FontPlace> font = FindFont(source);
    if (!font || !ConvertFont(source, *font, buffer)) std::memcpy(buffer.data(), data, size);
    return needed;
}

}  // namespace orbelis::ui
