#include "cpsui/normal/ticket/converter/font_list.h"

#include "base/format.h"
#include "base/guard.h"
#include "base/owner.h"
#include "base/text.h"

namespace orbelis::plugin {
namespace {

constexpr std::wstring_view kHiddenFaceMarks = L"$&@";

int CALLBACK AddTrueTypeFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM list) {
    return Guard(FALSE, [&] {
        auto& options = *reinterpret_cast<std::vector<OptionEntry>*>(list);
        const std::wstring face(TextOf(font->lfFaceName));
        const bool isListed = (type & (TRUETYPE_FONTTYPE | DEVICE_FONTTYPE)) == TRUETYPE_FONTTYPE;
        if (isListed && !face.empty() && face.find_first_of(kHiddenFaceMarks) != 0) {
            options.push_back(
                {.name = Format("Font%04d", options.size() + 1), .properties = {{kFaceNameProperty, face}}});
        }
        return TRUE;
    });
}

}  // namespace

const std::vector<OptionEntry>& FontList::GetFontOptions() {
    if (!options_) {
        const Owner<HDC, DeleteDC> screen(CreateCompatibleDC(nullptr));
        EnumFontFamiliesW(screen.Get(), nullptr, AddTrueTypeFamily, reinterpret_cast<LPARAM>(&options_.emplace()));
    }
    return *options_;
}

std::optional<OptionEntry> FontList::FindFace(std::wstring_view face) {
    for (const OptionEntry& option : GetFontOptions()) {
        if (std::get<std::wstring>(option.properties.front().value) == face) return option;
    }
    return std::nullopt;
}

}  // namespace orbelis::plugin
