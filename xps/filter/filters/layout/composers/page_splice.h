// Takes the usual page apart by its bytes: plain UTF-8 with nothing but elements, as most programs write it. The layout
// only moves a page's references, renames its resources and replaces its start tag, so such a page costs no more than
// copying it. Any other page, and any that is not well-formed, is left to the parser, which also says what is wrong.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orbelis::xps {

struct SplicedPage {
    /// Of the FixedPage start tag, in their order, with the values as a parser reports them.
    std::vector<std::pair<std::wstring, std::wstring>> rootAttributes;
    /// All that lies inside the FixedPage, with FixedPage.Resources written as Canvas.Resources.
    std::string content;
};

/// Nothing for a page that only the parser can be sure about. When `movedFrom` names the page's part, the markup goes
/// into another part, and the references in it become absolute.
std::optional<SplicedPage> SplicePage(std::string_view page, std::optional<std::wstring_view> movedFrom);

}  // namespace orbelis::xps
