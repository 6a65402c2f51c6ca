// The machine's TrueType families as the options of a font feature: "Font0001" and so on, each with its face name as
// the property "Text". They are enumerated when first asked for.
#pragma once

#include <optional>

#include "cpsui/normal/ticket/schema/option_entry.h"

namespace orbelis::plugin {

inline constexpr std::string_view kFaceNameProperty = "Text";

class FontList {
public:
    const std::vector<OptionEntry>& GetFontOptions();
    /// A face that is not listed, such as one that the system maps to another, is "Font0000": the filters cannot draw a
    /// text without its face. Nothing for an empty name.
    std::optional<OptionEntry> FindFace(std::wstring_view face);

private:
    std::optional<std::vector<OptionEntry>> options_;
};

}  // namespace orbelis::plugin
