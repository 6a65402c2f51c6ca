#include "xps/filter/framework/markup/page_outline.h"

#include "base/text.h"

namespace orbelis::xps {
namespace {

constexpr auto kNone = std::string_view::npos;
constexpr std::string_view kPageEnd = "</FixedPage>";
constexpr std::string_view kResourcesEnd = "</FixedPage.Resources>";

// The place after the tag that starts at `at`. A value may hold a ">".
size_t TagEnd(std::string_view page, size_t at) {
    while ((at = page.find_first_of("\"'>", at)) != kNone) {
        if (page[at] == '>') return at + 1;
        at = page.find(page[at], at + 1);
        if (at != kNone) ++at;
    }
    return kNone;
}

// Only a comment or its kin can hold a "<" that starts no tag.
bool HasOnlyTags(std::string_view markup) {
    return markup.find("<!") == kNone && markup.find("<?") == kNone;
}

}  // namespace

std::optional<PageOutline> FindPageOutline(std::string_view page) {
    size_t root = page.find('<');
    if (root == kNone || !Trim(page).ends_with(kPageEnd)) return std::nullopt;
    if (page.substr(root).starts_with("<?xml ")) root = page.find('<', root + 1);
    if (!page.substr(root).starts_with("<FixedPage ") || !HasOnlyTags(page.substr(root))) return std::nullopt;

    const size_t end = page.rfind(kPageEnd);
    size_t start = TagEnd(page, root);
    if (start > end) return std::nullopt;
    if (Trim(page.substr(start)).starts_with("<FixedPage.Resources")) {
        start = page.find(kResourcesEnd, start);
        if (start == kNone) return std::nullopt;
        start += kResourcesEnd.size();
    }
    return PageOutline{page.substr(0, start), page.substr(start, end - start), page.substr(end)};
}

}  // namespace orbelis::xps
