/*
 * Enumerates the fonts of a memory device context once and answers later requests from the kept
 * list. The callback filters the families and numbers them in the order in which they come; a
 * search by face name runs through the same list. An option is built with the face name as its
 * first property, and both the duplicate test and the search rely on that place.
 */
#include "cpsui/normal/ticket/converter/font_list.h"

#include <algorithm>

#include "base/format.h"
#include "base/guard.h"
#include "base/owner.h"
#include "base/text.h"

namespace orbelis::plugin {
namespace {

constexpr std::wstring_view kHiddenFaceMarks = L"$&@";

OptionEntry FontOption(size_t number, std::wstring_view face) {
    OptionEntry option{Format("Font%04d", number)};
    option.properties.emplace_back(kFaceNameProperty, std::wstring(face));
    return option;
}

int CALLBACK AddTrueTypeFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM list) {
    return Guard(FALSE, [&] {
        auto& options = *reinterpret_cast<std::vector<OptionEntry>*>(list);
        const std::wstring_view face = TextOf(font->lfFaceName);
        const bool isListed = (type & (TRUETYPE_FONTTYPE | DEVICE_FONTTYPE)) == TRUETYPE_FONTTYPE;
        // A system may name a family once for each of its character sets; the list names each face once.
        const auto isKnown = [&](const OptionEntry& option) {
            return std::get<std::wstring>(option.properties.front().value) == face;
        };
        // A mark hides a face only as its first character: "@Face" is dropped, "A&B" stays.
        if (isListed && !face.empty() && face.find_first_of(kHiddenFaceMarks) != 0 &&
            std::ranges::none_of(options, isKnown)) {
            // Skipped families use up no number, so the numbers run from 1 without gaps.
            options.push_back(FontOption(options.size() + 1, face));
        }
        return TRUE;
    });
}

}  // namespace

const std::vector<OptionEntry>& FontList::GetFontOptions() {
    if (!options_) {
        const Owner<HDC, DeleteDC> screen(CreateCompatibleDC(nullptr));
        // The list exists before the enumeration fills it, so one that finds nothing is not
        // repeated.
        EnumFontFamiliesW(screen.Get(), nullptr, AddTrueTypeFamily, reinterpret_cast<LPARAM>(&options_.emplace()));
    }
    return *options_;
}

std::optional<OptionEntry> FontList::FindFace(std::wstring_view face) {
    for (const OptionEntry& option : GetFontOptions()) {
        if (std::get<std::wstring>(option.properties.front().value) == face) return option;
    }
    // Listed faces start at 1, so number 0 cannot clash with them.
    return face.empty() ? std::nullopt : std::optional(FontOption(0, face));
}

}  // namespace orbelis::plugin
