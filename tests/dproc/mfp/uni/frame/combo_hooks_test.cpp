#include "dproc/mfp/uni/frame/combo_hooks.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <windowsx.h>

#include <string>

#include "base/owner.h"
#include "common/dialogs/controls.h"

namespace orbelis::test {
namespace {

using namespace ui;

constexpr int kComboId = 100;
constexpr int kEntries = 30;

// A dialog with a drop-down list of more entries than its list shows at once, at the top left of the screen.
class ComboCursor : public testing::Test {
protected:
    void SetUp() override {
        GetCursorPos(&kept_);
        for (int i = 0; i < kEntries; ++i) ComboBox_AddString(combo_, std::to_wstring(i).c_str());
        ShowWindow(dialog_.Get(), SW_SHOWNA);
    }

    void TearDown() override {
        ComboBox_ShowDropdown(combo_, FALSE);
        SetCursorPos(kept_.x, kept_.y);
    }

    HWND List() const {
        COMBOBOXINFO info{.cbSize = sizeof info};
        GetComboBoxInfo(combo_, &info);
        return info.hwndList;
    }

    // The list shows the selected entry at its top; then it is scrolled by so many entries.
    void Select(int entry, int scrolledBack) const {
        ComboBox_SetCurSel(combo_, entry);
        SendMessageW(List(), LB_SETTOPINDEX, entry - scrolledBack, 0);
    }

    int TopIndex() const { return static_cast<int>(SendMessageW(combo_, CB_GETTOPINDEX, 0, 0)); }

    POINT MovedFrom(POINT start) const {
        SetCursorPos(start.x, start.y);
        MoveCursorToComboSelection(dialog_.Get(), kComboId);
        POINT cursor;
        GetCursorPos(&cursor);
        return cursor;
    }

    const UniqueWindow dialog_{
        CreateWindowW(WC_DIALOG, L"", WS_POPUP, 0, 0, 300, 300, nullptr, nullptr, nullptr, nullptr)};
    const HWND combo_ = CreateWindowW(WC_COMBOBOX, L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, 10, 10,
                                      120, 200, dialog_.Get(), reinterpret_cast<HMENU>(kComboId), nullptr, nullptr);
    POINT kept_{};
};

TEST_F(ComboCursor, FollowsTheSelectionOnlyWithinTheOpenList) {
    const int height = ComboBox_GetItemHeight(combo_);
    ComboBox_SetCurSel(combo_, 3);
    const RECT closed = WindowRectOf(combo_);
    const POINT onTheBox{closed.left + 5, closed.top + 5};
    EXPECT_EQ(MovedFrom(onTheBox).y, onTheBox.y) << "a closed list moves nothing";

    ComboBox_ShowDropdown(combo_, TRUE);
    const RECT list = WindowRectOf(List());
    const POINT inTheList{list.left + 7, list.top + 2};
    Select(10, 5);
    ASSERT_EQ(TopIndex(), 5);
    const POINT moved = MovedFrom(inTheList);
    EXPECT_EQ(moved.x, inTheList.x);
    EXPECT_EQ(moved.y, list.top + 5 * height + height / 4);

    const POINT outside{list.right + 20, list.top + 2};
    EXPECT_EQ(MovedFrom(outside).y, outside.y) << "a cursor beside the list stays where it is";

    // An entry that the list has scrolled out of sight is no place for the cursor.
    Select(10, -5);
    ASSERT_EQ(TopIndex(), 15);
    EXPECT_EQ(MovedFrom(inTheList).y, inTheList.y);
}

}  // namespace
}  // namespace orbelis::test
