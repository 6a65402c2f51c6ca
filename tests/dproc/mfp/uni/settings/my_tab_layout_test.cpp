/*
 * Checks the two-column layout of keys: how it is stored and read back, how a default is built
 * from name and value pairs, and how edits move keys. The rule behind all of it is that a key
 * stands in at most one column, whichever way it comes in. Reading and the default give nullopt
 * where there is no layout to be had, which is not the same as an empty layout.
 */
#include "dproc/mfp/uni/settings/my_tab_layout.h"

#include <gmock/gmock.h>

namespace orbelis::test {
namespace {

using ui::MyTabColumn;
using ui::MyTabLayout;

// Counted in 32-bit values, not bytes: a record of six values, 24 bytes long, is accepted below
// with this capacity.
constexpr size_t kRoomy = 16;

Bytes Stored(std::initializer_list<int32_t> values) {
    Bytes bytes;
    for (const int32_t value : values) std::ranges::copy(BytesOfRecord(value), std::back_inserter(bytes));
    return bytes;
}

TEST(MyTabLayout, RoundTripsThroughItsStoredForm) {
    // The -1 ends the left column and the 0 ends the record, so three keys take five values. An
    // empty layout still takes two, which is the capacity given for it below.
    const MyTabLayout layout{{1063, 1001}, {1064}};
    EXPECT_EQ(ui::StoredFormOf(layout), Stored({1063, 1001, -1, 1064, 0}));
    EXPECT_EQ(ui::ParseMyTabLayout(ui::StoredFormOf(layout), layout.StoredLength()), layout);
    EXPECT_EQ(ui::ParseMyTabLayout(Stored({-1, 0}), 2), MyTabLayout{});
}

TEST(MyTabLayout, TakesOnlyAWholeWellFormedStoredValue) {
    struct Case {
        const char* what;
        Bytes stored;
        size_t capacity;
    };
    // The row cut inside a value has six bytes, one whole value and half of the next. The last row
    // has five values for a capacity of 4.
    const Case refused[] = {
        {"empty", {}, kRoomy},
        {"no column end", Stored({1063, 0}), kRoomy},
        {"two column ends", Stored({1063, -1, 1001, -1, 0}), kRoomy},
        {"no closing zero", Stored({1063, -1, 1001}), kRoomy},
        {"cut inside a value", {0x27, 0x04, 0, 0, 0xFF, 0xFF}, kRoomy},
        {"longer than its buffer", Stored({1063, 1001, -1, 1064, 0}), 4},
    };
    for (const Case& test : refused)
        EXPECT_EQ(ui::ParseMyTabLayout(test.stored, test.capacity), std::nullopt) << test.what;
    // A key that is in the layout already is left out, so that it is never in both columns.
    EXPECT_EQ(ui::ParseMyTabLayout(Stored({1063, 1063, -1, 1063, 1064, 0}), kRoomy), (MyTabLayout{{1063}, {1064}}));
    // What follows the closing zero is not read.
    EXPECT_EQ(ui::ParseMyTabLayout(Stored({-1, 0, 77}), 2), MyTabLayout{});
}

// The number in the name is a place to insert at, and a place past the end means the end. With 1
// then 0, key 10 goes into an empty column and key 20 is put before it, giving 20, 10. With 5, 7,
// 6 each place is past the end, so the file order stays. Names match in any case, and a signed or
// non-numeric place, a negative key or a repeated key is skipped.
TEST(MyTabLayout, TheDataFileDefaultInsertsByPosition) {
    struct Case {
        const char* what;
        std::vector<Setting> items;
        std::optional<MyTabLayout> layout;
    };
    const Case cases[] = {
        {"1 then 0", {{"MyTab_Left1", "10"}, {"MyTab_Left0", "20"}}, MyTabLayout{{20, 10}, {}}},
        {"5, 7, 6 keep the file order",
         {{"MyTab_Left5", "10"}, {"MyTab_Left7", "20"}, {"MyTab_Left6", "30"}},
         MyTabLayout{{10, 20, 30}, {}}},
        {"right before left", {{"mytab_right01", "40"}, {"MyTab_Left01", "10"}}, MyTabLayout{{10}, {40}}},
        {"signed, unknown and repeated",
         {{"MyTab_Left-1", "10"},
          {"MyTab_LeftX", "20"},
          {"MyTab_Left01", "30"},
          {"MyTab_Right01", "30"},
          {"MyTab_Right02", "-5"},
          {"MyTab_Open", "on"}},
         MyTabLayout{{30}, {}}},
        {"neither kind", {{"MyTab_Open", "on"}}, std::nullopt},
    };
    for (const Case& test : cases) EXPECT_EQ(ui::DefaultMyTabLayout(test.items), test.layout) << test.what;
}

// The result tells whether the layout changed. Adding appends at the end of the column and takes
// the key out of the other one; moving stays inside a column, so key 3 at the top of the right
// column does not go over to the left.
TEST(MyTabLayout, EditsKeepEachKeyInOneColumn) {
    struct Case {
        const char* what;
        std::function<bool(MyTabLayout&)> edit;
        bool changed;
        MyTabLayout after;
    };
    const MyTabLayout before{{1, 2}, {3, 4}};
    const Case cases[] = {
        {"add to its own column", [](MyTabLayout& l) { return AddToColumn(l, 1, MyTabColumn::Left); }, false, before},
        {"add from the other column",
         [](MyTabLayout& l) { return AddToColumn(l, 1, MyTabColumn::Right); },
         true,
         {{2}, {3, 4, 1}}},
        {"add a new one",
         [](MyTabLayout& l) { return AddToColumn(l, 9, MyTabColumn::Left); },
         true,
         {{1, 2, 9}, {3, 4}}},
        {"up at the top of the right column", [](MyTabLayout& l) { return MoveUp(l, 3); }, false, before},
        {"down at the end of the left column", [](MyTabLayout& l) { return MoveDown(l, 2); }, false, before},
        {"up", [](MyTabLayout& l) { return MoveUp(l, 4); }, true, {{1, 2}, {4, 3}}},
        {"down", [](MyTabLayout& l) { return MoveDown(l, 1); }, true, {{2, 1}, {3, 4}}},
        {"move one that is not there", [](MyTabLayout& l) { return MoveUp(l, 9); }, false, before},
        {"remove", [](MyTabLayout& l) { return RemoveKey(l, 3); }, true, {{1, 2}, {4}}},
        {"remove one that is not there", [](MyTabLayout& l) { return RemoveKey(l, 9); }, false, before},
    };
    for (const Case& test : cases) {
        // Each case edits its own copy, so the expected layouts all start from the same keys and
        // the order of the cases does not matter.
        MyTabLayout layout = before;
        EXPECT_EQ(test.edit(layout), test.changed) << test.what;
        EXPECT_EQ(layout, test.after) << test.what;
    }
}

}  // namespace
}  // namespace orbelis::test
