// Writes the tooltip of one stop icon from the texts of ToolChipStr.
#pragma once

#include <initializer_list>

#include "common/model/model_texts.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/stop_icons.h"

namespace orbelis::ui {

/// A heading, which stands once above the texts of its section.
struct IconSection {
    int header = 0;
    unsigned bit = 0;
};

inline constexpr IconSection kNoSection{};
inline constexpr IconSection kNotAvailable{1, 0x1};
inline constexpr IconSection kAuthenticationNote{2, 0x4};

/// Adds nothing, and answers false, for a text that the model does not have.
inline bool AddIconText(StopIconEntry& icon, const MessageStrTable& texts, int number, IconSection section,
                        std::initializer_list<FormatArgument> arguments = {}) {
    const std::wstring& text = texts[number];
    if (text.empty()) return false;
    if ((icon.headers & section.bit) != section.bit)
        AppendTextLine(icon.text, texts[section.header], kStopIconTextCapacity);
    icon.headers |= section.bit;
    AppendTextLine(icon.text, arguments.size() == 0 ? text : FormatOrKeep(text, arguments), kStopIconTextCapacity);
    return true;
}

}  // namespace orbelis::ui
