#include "cpsui/normal/ticket/converter/font_list.h"

#include <gtest/gtest.h>

#include <set>

#include "base/encoding.h"
#include "base/format.h"

namespace orbelis::test {
namespace {

// The watermark and tab text fonts offer each installed face once, numbered in the order of the system's list.
TEST(FontList, OffersEachFaceOnceNumberedFromOne) {
    plugin::FontList fonts;
    const auto& options = fonts.GetFontOptions();
    ASSERT_FALSE(options.empty());
    std::set<std::wstring> faces;
    for (size_t k = 0; k < options.size(); ++k) {
        const std::wstring& face = std::get<std::wstring>(options[k].properties.front().value);
        EXPECT_TRUE(faces.insert(face).second) << ToUtf8(face) << " is offered twice";
        EXPECT_EQ(options[k].name, Format("Font%04d", k + 1));
    }
}

}  // namespace
}  // namespace orbelis::test
