#include "dproc/mfp/uni/frame/popup_param.h"

#include <gtest/gtest.h>
#include <prsht.h>

namespace orbelis::test {
namespace {

TEST(PopupParam, HandsOutOnlyWhatItsKindAndCountAllow) {
    PopupParam block{};
    int value = 0;
    EXPECT_FALSE(InitPopupParam(block, 2, 11));
    EXPECT_EQ(CheckPopupParam(&block, kAnyPopupKind), nullptr);

    ASSERT_TRUE(InitPopupParam(block, 2, 3));
    EXPECT_EQ(CheckPopupParam(&block, kAnyPopupKind), &block);
    EXPECT_EQ(CheckPopupParam(&block, 1), nullptr);
    EXPECT_TRUE(SetPopupParamItem(block, 2, &value));
    EXPECT_FALSE(SetPopupParamItem(block, 3, &value));
    EXPECT_EQ(GetPopupParamItem(&block, 2), &value);
    EXPECT_TRUE(SetPopupParamData(block, 1, &value));
    EXPECT_EQ(GetPopupParamData(&block, 1), &value);
    EXPECT_EQ(GetPopupParamData(&block, 2), nullptr);

    PROPSHEETPAGEW page{.dwSize = sizeof page, .dwFlags = PSP_USETITLE};
    EXPECT_EQ(GetPopupParamItem(CheckPopupParam(&page, kAnyPopupKind), 0), nullptr);
}

}  // namespace
}  // namespace orbelis::test
