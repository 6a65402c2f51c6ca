#include "dproc/mfp/uni/constraints/custom_media.h"

#include <algorithm>

#include "base/text.h"
#include "common/paper/custom_media.h"
#include "common/records/option_values.h"

namespace orbelis::ui {
namespace {

constexpr size_t kMaxNameInPaperList = 32;
constexpr size_t kMaxNameInTrayList = 48;

void Rename(OptionList list, int mediaType, std::wstring_view name, size_t maxLength, std::wstring_view suffix = {}) {
    if (OptionRecord* option = FindOptionByValue(list, mediaType)) {
        option->szText = std::wstring(name.substr(0, maxLength)).append(suffix);
    }
}

}  // namespace

void ApplyCustomMediaNames(ModelContext& model, const DevOption& devOption) {
    const std::pair<OptionList, size_t> lists[] = {{model.pCapabilities->pMediaTypeList, kMaxNameInPaperList},
                                                   {model.pMediaTypes->type, kMaxNameInTrayList}};
    for (size_t slot = 0; slot < kCustomMediaCount; ++slot) {
        const std::wstring_view name = TextOf(devOption.CustomMediaList[slot].name);
        if (name.empty()) continue;
        for (const auto& [list, maxLength] : lists) {
            Rename(list, kMediaTypeFirstCustomTwin + slot, name, maxLength);
            Rename(list, kMediaTypeFirstCustom + slot, name, maxLength, model.texts.szSide2Suffix);
        }
    }
}

int MapCustomMedia(const ModelCapabilities& capabilities, const DevOption& devOption, int mediaType) {
    if (const CustomMedia* firstSide = FindCustomMedia(devOption, mediaType, kMediaTypeFirstCustomTwin))
        return firstSide->media;
    const CustomMedia* custom = FindCustomMedia(devOption, mediaType, kMediaTypeFirstCustom);
    const MediaTypeEntry* base = custom ? FindOptionByValue(capabilities.pMediaTypeList, custom->media) : nullptr;
    const MediaTypeEntry* secondSide = base ? FindOption(capabilities.pMediaTypeList, base->szName2) : nullptr;
    return secondSide ? secondSide->nValue : mediaType;
}

void PropagateCustomMediaMark(ModelCapabilities& capabilities, const DevOption& devOption, int mediaType, bool mark) {
    if (mediaType >= kMediaTypeFirstCustomTwin) return;
    const auto markCustomTypes = [&](int baseType, int firstValue) {
        for (size_t slot = 0; slot < kCustomMediaCount; ++slot) {
            if (devOption.CustomMediaList[slot].media != baseType) continue;
            if (MediaTypeEntry* entry =
                    FindOptionByValue(capabilities.pMediaTypeList, firstValue + static_cast<int>(slot))) {
                entry->bMarked = mark;
            }
        }
    };
    // A type under which printed sheets are fed again stands for the second sides of the custom types whose base
    // leads to it, and for nothing else.
    const MediaTypeEntry* type = FindOptionByValue(capabilities.pMediaTypeList, mediaType);
    const auto leadsHere = [&](const MediaTypeEntry& entry) {
        return !entry.szName2.empty() && EqualsNoCase(entry.szName2, type->szKeyword);
    };
    if (type) {
        if (const auto side1 = std::ranges::find_if(capabilities.pMediaTypeList, leadsHere);
            side1 != capabilities.pMediaTypeList.end()) {
            return markCustomTypes(side1->nValue, kMediaTypeFirstCustom);
        }
    }
    markCustomTypes(mediaType, kMediaTypeFirstCustomTwin);
}

}  // namespace orbelis::ui
