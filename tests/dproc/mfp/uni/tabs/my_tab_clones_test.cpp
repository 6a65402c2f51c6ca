#include "dproc/mfp/uni/tabs/my_tab_clones.h"

#include <gmock/gmock.h>

#include "resources/dialog_ids.h"

namespace orbelis::test {
namespace {

using ui::MyTabLayout;
using ui::TemplateControl;

constexpr WORD kButton = 0x80, kComboBox = 0x85;

TemplateControl At(int id, WORD atom, RECT place, DWORD style = WS_VISIBLE) {
    return {.style = style | WS_GROUP, .place = place, .id = id, .classAtom = atom};
}

// A home tab of three items: a check box, a labelled combo box that the model may lack, a button.
const std::vector<TemplateControl> kHome{
    At(1, kButton, {171, 7, 284, 17}),  At(2, 0x82, {171, 30, 284, 38}), At(3, kComboBox, {182, 40, 284, 200}),
    At(4, kButton, {171, 60, 230, 74}), At(5, 0, {0, 0, 10, 10}),
};

const ui::MyTabItems kItems({{IDD_BASIC, {{{1}}, {{2, 3}}, {{4, 5}}}}});

ui::MyTabPlan Plan(const MyTabLayout& layout, std::function<bool(int)> isAvailable, bool notice = false) {
    return ui::PlanMyTab({.layout = layout,
                          .items = kItems,
                          .homeTemplate = [](int) { return &kHome; },
                          .isAvailable = std::move(isAvailable),
                          .showsNotice = notice});
}

std::vector<RECT> Places(const ui::MyTabPlan& plan) {
    std::vector<RECT> places;
    for (const TemplateControl& clone : plan.clones) places.push_back(clone.place);
    return places;
}

MATCHER_P4(IsRect, left, top, right, bottom, "") {
    return arg.left == left && arg.top == top && arg.right == right && arg.bottom == bottom;
}

TEST(MyTabClones, StandOneBelowTheOtherInTheirColumnWhereTheyStandAtHome) {
    const auto plan = Plan({{1, 2}, {4}}, [](int) { return true; });
    // The combo box counts with its closed height; an unknown class is not copied.
    EXPECT_THAT(Places(plan), testing::ElementsAre(IsRect(13, 5, 126, 15), IsRect(13, 19, 126, 27),
                                                   IsRect(24, 29, 126, 189), IsRect(141, 5, 200, 19)));
    EXPECT_EQ(plan.contentHeight, 45 + 4);
    EXPECT_TRUE(std::ranges::none_of(plan.clones, [](const TemplateControl& clone) { return clone.style & WS_GROUP; }));
}

TEST(MyTabClones, WhatTheModelLacksLeavesNoGapAndTheNoticeComesFirst) {
    const auto plan = Plan(
        {{2, 1}, {}}, [](int id) { return id != 2 && id != 3; }, true);
    ASSERT_EQ(plan.clones.size(), 3u);
    EXPECT_EQ(plan.noticeTop, 68);
    // The missing item's space, with the gap before it, is taken back: the next one stands where it would have.
    EXPECT_EQ(plan.clones[2].place.top, 69 + 4);
    EXPECT_EQ(plan.contentHeight, 73 + 10 + 4);
}

}  // namespace
}  // namespace orbelis::test
