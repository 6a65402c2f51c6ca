// One text that a filter draws, with the font that was found for it.
#pragma once

#include <string>

#include "xps/filter/framework/text/font_style.h"
#include "xps/filter/framework/text/shaped_text.h"

namespace orbelis::xps {

struct TextItem {
    std::wstring text;
    std::wstring face;  ///< of the font that was found
    int pointSize = 0;
    FontStyle style = FontStyle::Regular;  ///< of the font that was found
    FontStyle requestedStyle = FontStyle::Regular;
    bool sideways = false;
    bool simulate = false;  ///< the family lacks the requested style, so the reader must make it from the regular one
    ShapedText shaped;
};

}  // namespace orbelis::xps
