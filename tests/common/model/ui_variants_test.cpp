#include "common/model/ui_variants.h"

#include <gtest/gtest.h>

#include <string_view>

namespace orbelis::test {
namespace {

// Libraries choose pages and dialogs by these answers, so a key must be written exactly as the table has it.
TEST(UiVariants, OnlyAKeyThatIsOnAndWrittenExactlyAnswersYes) {
    const struct {
        std::string_view key;
        bool on;
    } cases[] = {
        {"_PRP_COVER_TYPE2", true},     {"OTHERTAB_ENABLE", true},      {"_PRP_COVER_TYPE1", false},
        {"_prp_cover_type2", false},    {"_PRP_COVER_TYPE2 ", false},   {"_PRP_COVER_TYPE", false},
        {"_PRP_QUALTY_DISABLE", false}, {"_DLG_CLRADJ_DISABLE", false}, {"", false},
    };
    for (const auto& [key, on] : cases) {
        EXPECT_EQ(IsUiVariantKey(key), on) << '"' << key << '"';
    }
}

}  // namespace
}  // namespace orbelis::test
