// Finds the content of a page without parsing it, for the usual page: UTF-8, with nothing but elements. Putting markup
// into such a page then costs no more than copying its bytes.
#pragma once

#include <optional>
#include <string_view>

namespace orbelis::xps {

/// Together, the three are the page.
struct PageOutline {
    std::string_view head;  // up to the end of the page's start tag, or of its resources
    std::string_view content;
    std::string_view tail;  // from the page's end tag
};

/// Nothing for any page that only a parser can be sure about. A page that it outlines is well-formed, with every prefix
/// declared, so that well-formed markup put between its elements keeps it so.
std::optional<PageOutline> FindPageOutline(std::string_view page);

}  // namespace orbelis::xps
