// My Tab on the model that shows it, through the real sheet.
#include "resources/dialogs/my_tab.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <array>

#include "base/text.h"
#include "common/dialogs/controls.h"
#include "common/stores/user_key.h"
#include "common/stores/watermark_store.h"
#include "dproc/mfp/uni/ui_library.h"
#include "resources/dialogs/layout.h"
#include "resources/dialogs/quality.h"
#include "resources/dialogs/shared_controls.h"
#include "resources/dialogs/watermarks.h"
#include "tests/dproc/mfp/uni/tabs/sheet_fixture.h"
#include "tests/support/dialogs/window_picture.h"
#include "tests/support/model/sample_models.h"

namespace orbelis::test {
namespace {

using testing::ElementsAre;
using MyTab = SheetTest<host::kTarvosC650>;

constexpr WORD kDialogClass = 0x8002;
constexpr int kApplyButton = 0x3021;
constexpr int kBasicGroup = 0;

// The window that holds the copies.
DialogUser Copies(const DialogUser& page) {
    return DialogUser(FindWindowExW(page.Window(), nullptr, MAKEINTATOM(kDialogClass), nullptr));
}

std::vector<int32_t> StoredLayout(HANDLE printer) {
    const StoredValue stored = OpenPrinterUserKey(printer, KeyMode::Read).Read(L"MyTabData");
    std::vector<int32_t> values(stored.bytes.size() / sizeof(int32_t));
    std::memcpy(values.data(), stored.bytes.data(), values.size() * sizeof(int32_t));
    return values;
}

// The lists of the columns let several lines be selected.
void Select(const DialogUser& popup, int listId, int line) {
    const HWND list = GetDlgItem(popup.Window(), listId);
    ASSERT_NE(ListBox_SetSel(list, TRUE, line), LB_ERR);
    FORWARD_WM_COMMAND(popup.Window(), listId, list, LBN_SELCHANGE, SendMessageW);
}

int LineOfKey(HWND list, int key) {
    for (int line = 0; line < ListBox_GetCount(list); ++line) {
        if (static_cast<int>(ListBox_GetItemData(list, line)) == key) return line;
    }
    return -1;
}

// Counts the waiting windows that come and go while it lives: those that hold the progress bar of a rebuild.
class WaitingWindows {
public:
    WaitingWindows() { count_ = 0; }
    ~WaitingWindows() { UnhookWindowsHookEx(hook_); }
    WaitingWindows(const WaitingWindows&) = delete;
    WaitingWindows& operator=(const WaitingWindows&) = delete;

    int Shown() const { return count_; }
    // Of the last one: its caption and its message.
    const std::wstring& Caption() const { return caption_; }
    const std::wstring& Message() const { return message_; }

private:
    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam) {
        const auto window = reinterpret_cast<HWND>(wParam);
        if (code == HCBT_DESTROYWND && GetDlgItem(window, IDC_MY_TAB_PROGRESS)) {
            ++count_;
            caption_ = ui::WindowText(window);
            message_ = ui::WindowText(GetDlgItem(window, IDC_MY_TAB_WAITING_TEXT));
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline int count_ = 0;
    static inline std::wstring caption_, message_;
    HHOOK hook_ = SetWindowsHookExW(WH_CBT, Watch, nullptr, GetCurrentThreadId());
};

TEST_F(MyTab, MyTabComesFirstWithTheLayoutOfTheDataFile) {
    const DialogUser page = Open(kMyTab);
    const HWND tabs = PropSheet_GetTabControl(window_);
    EXPECT_EQ(TabCtrl_GetItemCount(tabs), 8);
    EXPECT_EQ(PropSheet_IndexToId(window_, 0), IDD_MY_TAB);
    EXPECT_EQ(PropSheet_IndexToId(window_, 1), IDD_BASIC);
    const DialogUser copies = Copies(page);
    ASSERT_TRUE(copies.Window());
    for (const int id : {IDC_PORTRAIT, IDC_LANDSCAPE, IDC_PAPER, IDC_COPIES, IDC_COPIES_SPINNER}) {
        EXPECT_TRUE(copies.IsShown(id)) << id;
    }
    EXPECT_FALSE(GetDlgItem(copies.Window(), IDC_TRAY));
    // The left column is above the right one's start, and the copies stand to the right of it.
    RECT paper{}, count{};
    GetWindowRect(GetDlgItem(copies.Window(), IDC_PAPER), &paper);
    GetWindowRect(GetDlgItem(copies.Window(), IDC_COPIES), &count);
    EXPECT_LT(paper.right, count.left);
    EXPECT_THAT(boxes_.Take(), testing::SizeIs(0));
}

// The copies stand on the page itself: no panel of another colour shows around them.
TEST_F(MyTab, TheCopiesShareThePagesFace) {
    const DialogUser page = Open(kMyTab);
    const DialogUser copies = Copies(page);
    ASSERT_TRUE(copies.Window());
    RECT child{};
    GetWindowRect(copies.Window(), &child);
    MapWindowPoints(nullptr, page.Window(), reinterpret_cast<POINT*>(&child), 2);
    const UniqueBitmap picture = CaptureClientArea(page.Window());
    // Just outside the child's lower right corner, and just inside it, where no copy stands.
    EXPECT_EQ(PixelOf(picture.Get(), child.right - 2, child.bottom - 2),
              PixelOf(picture.Get(), child.right + 2, child.bottom + 2));
}

TEST_F(MyTab, ACopyChangesTheSettingOfItsOriginalAndMarksTheSheet) {
    const DialogUser copies = Copies(Open(kMyTab));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window_, kApplyButton)));
    copies.Click(IDC_LANDSCAPE);
    EXPECT_EQ(Settings().nOrientation, 2);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window_, kApplyButton)));
    EXPECT_TRUE(GoTo(kBasicTab).IsChecked(IDC_LANDSCAPE));

    copies.Type(IDC_COPIES, L"3");
    GoTo(kMyTab);
    ASSERT_TRUE(Press(PSBTN_OK));
    const DocDMode applied = core_.DocumentDevMode(&sheet_->Applied()->Public()).PluginRecord<DocDMode>();
    EXPECT_EQ(std::tuple(applied.nOrientation, applied.nCopies), std::tuple(2, 3));
}

// The customise dialog makes the copies anew without a waiting window.
TEST_F(MyTab, AControlAddedInTheCustomiseDialogIsThereWhenTheSheetOpensAgain) {
    const DialogUser page = Open(kMyTab);
    const WaitingWindows waiting;
    Within([&] { page.Click(IDC_MY_TAB_CUSTOMISE); },
           [](DialogUser popup) {
               EXPECT_EQ(popup.ShownTab(IDC_MY_TAB_HOME_TABS), kBasicGroup);
               EXPECT_THAT(popup.Lines(IDC_MY_TAB_LEFT), testing::SizeIs(2));
               const HWND available = GetDlgItem(popup.Window(), IDC_MY_TAB_AVAILABLE);
               popup.Pick(IDC_MY_TAB_AVAILABLE, LineOfKey(available, IDC_TRAY_LABEL));
               popup.Click(IDC_MY_TAB_ADD_LEFT);
               // Once only, and never in both columns.
               popup.Pick(IDC_MY_TAB_AVAILABLE, LineOfKey(available, IDC_TRAY_LABEL));
               popup.Click(IDC_MY_TAB_ADD_RIGHT);
               EXPECT_THAT(popup.Lines(IDC_MY_TAB_LEFT), testing::SizeIs(3));
               EXPECT_THAT(popup.Lines(IDC_MY_TAB_RIGHT), testing::SizeIs(1));
               popup.Click(IDOK);
           });
    EXPECT_TRUE(Copies(page).IsShown(IDC_TRAY));
    EXPECT_EQ(waiting.Shown(), 0);
    EXPECT_THAT(StoredLayout(printer_.Handle()),
                ElementsAre(IDC_ORIENTATION_LABEL, IDC_PAPER_LABEL, IDC_TRAY_LABEL, -1, IDC_COPIES_LABEL, 0));

    Press(PSBTN_CANCEL);
    const DialogUser again = Copies(Open(kMyTab));
    EXPECT_TRUE(again.IsShown(IDC_TRAY));
}

TEST_F(MyTab, TheNoticeGoesForGoodOnceTheUserSaysSo) {
    const DialogUser copies = Copies(Open(kMyTab));
    ASSERT_TRUE(copies.IsShown(IDC_MY_TAB_NOTICE_TEXT));
    RECT portrait{};
    GetWindowRect(GetDlgItem(copies.Window(), IDC_PORTRAIT), &portrait);
    copies.Click(IDC_MY_TAB_NOTICE_HIDE);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window_, kApplyButton)));
    ASSERT_TRUE(Press(PSBTN_OK));
    EXPECT_EQ(OpenPrinterUserKey(printer_.Handle(), KeyMode::Read).Read(L"MyTabInfo").AsDword(), 1u);

    // The copies then start at the top.
    const DialogUser again = Copies(Open(kMyTab));
    EXPECT_FALSE(GetDlgItem(again.Window(), IDC_MY_TAB_NOTICE_HIDE));
    RECT moved{};
    GetWindowRect(GetDlgItem(again.Window(), IDC_PORTRAIT), &moved);
    EXPECT_LT(moved.top, portrait.top);
}

TEST_F(MyTab, ABadEntryInACopyKeepsMyTabInFront) {
    const DialogUser page = Open(kMyTab);
    Copies(page).Type(IDC_COPIES, L"0");
    EXPECT_EQ(GoTo(kBasicTab).Window(), page.Window());
    EXPECT_THAT(boxes_.Take(), testing::SizeIs(1));
}

// What the sheet tells the page that the copies hear.
std::vector<UINT> heardNotices;

LRESULT CALLBACK HearNotices(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR sheet) {
    const auto* header = message == WM_NOTIFY ? reinterpret_cast<const NMHDR*>(lParam) : nullptr;
    if (header && header->hwndFrom == reinterpret_cast<HWND>(sheet)) heardNotices.push_back(header->code);
    return DefSubclassProc(window, message, wParam, lParam);
}

// The copies stand for the page: every notice of the sheet reaches them, but Apply, which the page does itself.
TEST_F(MyTab, TheSheetsNoticesButApplyReachTheCopies) {
    const DialogUser page = Open(kMyTab);
    const HWND copies = Copies(page).Window();
    heardNotices.clear();
    SetWindowSubclass(copies, HearNotices, 1, reinterpret_cast<DWORD_PTR>(window_));
    for (const UINT code : {PSN_SETACTIVE, PSN_APPLY, PSN_QUERYCANCEL, PSN_RESET, PSN_KILLACTIVE}) {
        NMHDR notice{.hwndFrom = window_, .idFrom = 0, .code = code};
        SendMessageW(page.Window(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
    }
    RemoveWindowSubclass(copies, HearNotices, 1);
    EXPECT_THAT(heardNotices, ElementsAre(PSN_SETACTIVE, PSN_QUERYCANCEL, PSN_RESET, PSN_KILLACTIVE));
}

// Each copy is left as its own tab would be: the Cover Page tab can always be left.
TEST_F(MyTab, ACopyIsLeftAsItsOwnTabWouldBe) {
    const std::array<int32_t, 4> layout{IDC_FRONT_COVER, -1, IDC_COPIES_LABEL, 0};
    OpenPrinterUserKey(printer_.Handle(), KeyMode::Create)
        .Write(L"MyTabData", StoredValue::Binary(BytesOfRecord(layout)));
    Input().bFrontCover = 1;
    Input().nFrontCoverTray = 99;  // in no list
    const DialogUser page = Open(kMyTab);
    ASSERT_EQ(Copies(page).Chosen(IDC_FRONT_COVER_TRAY), -1);
    EXPECT_NE(GoTo(kBasicTab).Window(), page.Window());
}

TEST_F(MyTab, CancellingTheCustomiseDialogKeepsTheLayout) {
    const DialogUser page = Open(kMyTab);
    Within([&] { page.Click(IDC_MY_TAB_CUSTOMISE); },
           [](DialogUser popup) {
               Select(popup, IDC_MY_TAB_LEFT, 0);
               popup.Click(IDC_MY_TAB_REMOVE);
               EXPECT_THAT(popup.Lines(IDC_MY_TAB_LEFT), testing::SizeIs(1));
               // The data file's layout comes back, and still nothing is stored.
               popup.Click(IDC_DEFAULTS);
               EXPECT_THAT(popup.Lines(IDC_MY_TAB_LEFT), testing::SizeIs(2));
               Select(popup, IDC_MY_TAB_LEFT, 0);
               popup.Click(IDC_MY_TAB_REMOVE);
               popup.Click(IDCANCEL);
           });
    EXPECT_TRUE(Copies(page).IsShown(IDC_PORTRAIT));
    EXPECT_THAT(StoredLayout(printer_.Handle()), testing::IsEmpty());
}

// The keys of a column's lines, and of those that are selected.
std::pair<std::vector<int>, std::vector<int>> KeysAndSelection(const DialogUser& popup, int listId) {
    const HWND list = GetDlgItem(popup.Window(), listId);
    std::pair<std::vector<int>, std::vector<int>> keys;
    for (int line = 0; line < ListBox_GetCount(list); ++line) {
        const int key = static_cast<int>(ListBox_GetItemData(list, line));
        keys.first.push_back(key);
        if (ListBox_GetSel(list, line) > 0) keys.second.push_back(key);
    }
    return keys;
}

// The buttons work on the selected lines of one column: a block at its top stays, and a removal leaves the selection
// where the removed line was, so that removing again never takes a line of the other column.
TEST_F(MyTab, TheCustomiseButtonsKeepToTheSelectedLines) {
    using Keys = std::vector<int>;
    const DialogUser page = Open(kMyTab);
    Within([&] { page.Click(IDC_MY_TAB_CUSTOMISE); },
           [](DialogUser popup) {
               const HWND available = GetDlgItem(popup.Window(), IDC_MY_TAB_AVAILABLE);
               popup.Pick(IDC_MY_TAB_AVAILABLE, LineOfKey(available, IDC_TRAY_LABEL));
               popup.Click(IDC_MY_TAB_ADD_RIGHT);
               const Keys left{IDC_ORIENTATION_LABEL, IDC_PAPER_LABEL};
               Select(popup, IDC_MY_TAB_LEFT, 0);
               Select(popup, IDC_MY_TAB_LEFT, 1);
               popup.Click(IDC_MY_TAB_UP);
               EXPECT_EQ(KeysAndSelection(popup, IDC_MY_TAB_LEFT), std::pair(left, left));

               Select(popup, IDC_MY_TAB_RIGHT, 0);
               popup.Click(IDC_MY_TAB_REMOVE);
               EXPECT_EQ(KeysAndSelection(popup, IDC_MY_TAB_RIGHT),
                         std::pair(Keys{IDC_TRAY_LABEL}, Keys{IDC_TRAY_LABEL}));
               EXPECT_EQ(KeysAndSelection(popup, IDC_MY_TAB_LEFT), std::pair(left, Keys{}));
               popup.Click(IDC_MY_TAB_REMOVE);
               EXPECT_EQ(KeysAndSelection(popup, IDC_MY_TAB_RIGHT), std::pair(Keys{}, Keys{}));
               EXPECT_EQ(KeysAndSelection(popup, IDC_MY_TAB_LEFT), std::pair(left, Keys{}));

               Select(popup, IDC_MY_TAB_LEFT, 1);
               popup.Click(IDC_MY_TAB_REMOVE);
               EXPECT_EQ(KeysAndSelection(popup, IDC_MY_TAB_LEFT),
                         std::pair(Keys{IDC_ORIENTATION_LABEL}, Keys{IDC_ORIENTATION_LABEL}))
                   << "the last line";
               popup.Click(IDCANCEL);
           });
}

TEST_F(MyTab, AStoredLayoutOfNoKnownItemGivesAnEmptyChildWithoutScrollBar) {
    const std::array<int32_t, 4> unknown{4242, -1, 4343, 0};
    OpenPrinterUserKey(printer_.Handle(), KeyMode::Create)
        .Write(L"MyTabData", StoredValue::Binary(BytesOfRecord(unknown)));
    const DialogUser page = Open(kMyTab);
    EXPECT_FALSE(GetDlgItem(Copies(page).Window(), IDC_PORTRAIT));
    EXPECT_FALSE(page.IsShown(IDC_MY_TAB_SCROLL));
}

// A key that this model lacks is kept while the layout is only shown, and goes when the user accepts the columns.
TEST_F(MyTab, AStoredKeyThatTheModelLacksGoesOnceTheCustomiseDialogIsAccepted) {
    const std::array<int32_t, 6> stored{4242, IDC_ORIENTATION_LABEL, -1, IDC_COPIES_LABEL, 4343, 0};
    OpenPrinterUserKey(printer_.Handle(), KeyMode::Create)
        .Write(L"MyTabData", StoredValue::Binary(BytesOfRecord(stored)));
    const DialogUser page = Open(kMyTab);
    EXPECT_THAT(StoredLayout(printer_.Handle()), testing::ElementsAreArray(stored));
    Within([&] { page.Click(IDC_MY_TAB_CUSTOMISE); },
           [](DialogUser popup) {
               EXPECT_THAT(popup.Lines(IDC_MY_TAB_LEFT), testing::SizeIs(1));
               EXPECT_THAT(popup.Lines(IDC_MY_TAB_RIGHT), testing::SizeIs(1));
               popup.Click(IDOK);
           });
    EXPECT_THAT(StoredLayout(printer_.Handle()), ElementsAre(IDC_ORIENTATION_LABEL, -1, IDC_COPIES_LABEL, 0));
}

TEST_F(MyTab, TheCustomisedTabsTitleCarriesTheTabsIcon) {
    const DialogUser page = Open(kMyTab);
    Within([&] { page.Click(IDC_MY_TAB_CUSTOMISE); },
           [](DialogUser popup) {
               const HWND title = GetDlgItem(popup.Window(), IDC_MY_TAB_TITLE);
               const HIMAGELIST icons = TabCtrl_GetImageList(title);
               ASSERT_TRUE(icons);
               EXPECT_EQ(ImageList_GetImageCount(icons), 1);
               TCITEMW item{.mask = TCIF_IMAGE};
               ASSERT_TRUE(TabCtrl_GetItem(title, 0, &item));
               EXPECT_EQ(item.iImage, 0);
               popup.Click(IDCANCEL);
           });
}

// The labels of the columns stand on the custom tab's page as its face is drawn, where a theme makes that differ from
// the dialog's face.
TEST_F(MyTab, TheColumnLabelsShowTheFaceOfTheCustomTabsPage) {
    const DialogUser page = Open(kMyTab);
    Within([&] { page.Click(IDC_MY_TAB_CUSTOMISE); },
           [](DialogUser popup) {
               const UniqueBitmap picture = CaptureClientArea(popup.Window());
               for (const int id : {IDC_MY_TAB_LEFT_LABEL, IDC_MY_TAB_RIGHT_LABEL}) {
                   const RECT label = ui::GetDlgItemClientRect(popup.Window(), id);
                   const int middle = (label.top + label.bottom) / 2;
                   // Behind the end of the label's text, and on the page beside the label.
                   EXPECT_EQ(PixelOf(picture.Get(), label.right - 2, middle),
                             PixelOf(picture.Get(), label.right + 2, middle))
                       << id;
               }
               popup.Click(IDCANCEL);
           });
}

// A layout taller than the page: ten items on the left, four on the right.
void StoreLongLayout(HANDLE printer) {
    constexpr std::array<int32_t, 16> kLayout{1063, 1001, 1036, 1178, 1008, 1005, 1136, 1064,
                                              1014, 1018, -1,   1779, 1296, 1294, 1065, 0};
    OpenPrinterUserKey(printer, KeyMode::Create).Write(L"MyTabData", StoredValue::Binary(BytesOfRecord(kLayout)));
}

TEST_F(MyTab, ManyItemsScrollAndDefaultsResetTheCopies) {
    StoreLongLayout(printer_.Handle());
    const DialogUser page = Open(kMyTab);
    EXPECT_TRUE(page.IsShown(IDC_MY_TAB_SCROLL));
    const DialogUser copies = Copies(page);
    // The keyboard brings a copy below the visible part into view.
    SetFocus(GetDlgItem(copies.Window(), IDC_OFFSET));
    EXPECT_GT(GetScrollPos(GetDlgItem(page.Window(), IDC_MY_TAB_SCROLL), SB_CTL), 0);
    RECT shown{}, area{};
    GetWindowRect(GetDlgItem(copies.Window(), IDC_OFFSET), &shown);
    GetWindowRect(copies.Window(), &area);
    EXPECT_LE(shown.bottom, area.bottom);
    copies.Click(IDC_LANDSCAPE);
    page.Click(IDC_DEFAULTS);
    EXPECT_EQ(Settings().nOrientation, 1);
    EXPECT_TRUE(copies.IsChecked(IDC_PORTRAIT));
}

// The scroll bar moves the copies by lines and pages, to either end and no further: at the bottom the lowest copy is
// in view. The wheel turns them only while the bar has the focus.
TEST_F(MyTab, TheScrollBarKeepsTheCopiesWithinTheirEnds) {
    StoreLongLayout(printer_.Handle());
    const DialogUser page = Open(kMyTab);
    const HWND bar = GetDlgItem(page.Window(), IDC_MY_TAB_SCROLL);
    const HWND copies = Copies(page).Window();
    const auto scroll = [&](WORD request) {
        SendMessageW(page.Window(), WM_VSCROLL, request, reinterpret_cast<LPARAM>(bar));
        return GetScrollPos(bar, SB_CTL);
    };
    const auto lowestCopy = [&] {
        LONG bottom = 0;
        for (HWND copy = GetWindow(copies, GW_CHILD); copy; copy = GetWindow(copy, GW_HWNDNEXT)) {
            RECT place{};
            if (IsWindowVisible(copy) && GetWindowRect(copy, &place)) bottom = std::max(bottom, place.bottom);
        }
        return bottom;
    };
    ASSERT_TRUE(page.IsShown(IDC_MY_TAB_SCROLL));
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_RANGE | SIF_PAGE};
    GetScrollInfo(bar, SB_CTL, &info);
    const int last = info.nMax - static_cast<int>(info.nPage);
    ASSERT_GT(last, 0);

    EXPECT_EQ(scroll(SB_BOTTOM), last);
    RECT area{};
    GetWindowRect(copies, &area);
    EXPECT_LE(lowestCopy(), area.bottom);
    EXPECT_EQ(scroll(SB_LINEDOWN), last) << "the end stays";
    EXPECT_EQ(scroll(SB_LINEUP), last - 20);
    EXPECT_EQ(scroll(SB_TOP), 0);
    EXPECT_EQ(scroll(SB_LINEUP), 0);
    EXPECT_EQ(scroll(SB_PAGEDOWN), std::min(last, static_cast<int>(info.nPage - info.nPage / 5)));
    EXPECT_EQ(scroll(SB_ENDSCROLL), GetScrollPos(bar, SB_CTL));

    const int before = scroll(SB_TOP);
    const auto wheel = [&] {
        SendMessageW(page.Window(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
        return GetScrollPos(bar, SB_CTL);
    };
    EXPECT_EQ(wheel(), before) << "the bar has no focus";
    SetFocus(bar);
    EXPECT_EQ(wheel(), before + WHEEL_DELTA / 4);
}

// Without the watermark switch among the copies, Defaults leaves the watermarks as the user made them.
TEST_F(MyTab, DefaultsWithoutTheWatermarkSwitchKeepTheEditedWatermarks) {
    std::vector<WatermarkRecord> stored = ReadPrinterWatermarks(printer_.Handle());
    if (stored.empty()) {
        ASSERT_TRUE(WriteDefaultWatermarks(printer_.Handle()));
        stored = ReadPrinterWatermarks(printer_.Handle());
    }
    ASSERT_FALSE(stored.empty());
    ASSERT_NE(stored[0].szKey[0], '\0');
    stored[0].wSize = 11;
    CopyText(stored[0].szWmkStr, L"CHANGED");
    ASSERT_TRUE(WritePrinterWatermarks(printer_.Name(), stored));
    const DialogUser page = Open(kMyTab);
    ASSERT_FALSE(GetDlgItem(Copies(page).Window(), IDC_WATERMARK));
    Copies(page).Click(IDC_LANDSCAPE);
    page.Click(IDC_DEFAULTS);
    ASSERT_TRUE(Press(PSBTN_OK));
    const WatermarkRecord kept = ReadPrinterWatermarks(printer_.Handle()).at(0);
    EXPECT_EQ(std::tuple(std::wstring(TextOf(kept.szWmkStr)), kept.wSize), std::tuple(std::wstring(L"CHANGED"), 11));
}

// The copies of a tab keep the places that My Tab gives them: the tab's own rearranging is for the tab alone.
TEST_F(MyTab, ACopyOfTheColourAdjustmentStaysInItsColumn) {
    const std::array<int32_t, 4> layout{IDC_COLOR_ADJUST, -1, IDC_COPIES_LABEL, 0};
    OpenPrinterUserKey(printer_.Handle(), KeyMode::Create)
        .Write(L"MyTabData", StoredValue::Binary(BytesOfRecord(layout)));
    const DialogUser copies = Copies(Open(kMyTab));
    ASSERT_TRUE(copies.IsShown(IDC_COLOR_ADJUST));
    RECT notice{}, copy{};
    GetWindowRect(GetDlgItem(copies.Window(), IDC_MY_TAB_NOTICE_HIDE), &notice);
    GetWindowRect(GetDlgItem(copies.Window(), IDC_COLOR_ADJUST), &copy);
    EXPECT_GT(copy.top, notice.bottom);
}

// A list that shows its entries as pictures is as tall as they are: the item below it starts under it.
TEST_F(MyTab, AnItemBelowAListOfPicturesStartsUnderIt) {
    const std::array<int32_t, 6> layout{IDC_DUPLEX_LABEL, IDC_STAPLE, -1, IDC_COMBINATION_ON, IDC_CHAPTERS, 0};
    OpenPrinterUserKey(printer_.Handle(), KeyMode::Create)
        .Write(L"MyTabData", StoredValue::Binary(BytesOfRecord(layout)));
    const DialogUser copies = Copies(Open(kMyTab));
    const auto placeOf = [&](int id) {
        RECT place{};
        GetWindowRect(GetDlgItem(copies.Window(), id), &place);
        return place;
    };
    for (const auto& [list, below] : {std::pair{IDC_DUPLEX, IDC_STAPLE}, std::pair{IDC_COMBINATION, IDC_CHAPTERS}}) {
        ASSERT_TRUE(copies.IsShown(list) && copies.IsShown(below)) << list;
        EXPECT_GE(placeOf(below).top, placeOf(list).bottom) << list;
    }
}

// Chooses an entry of the submenu of the menu that the next right click opens, with the keys that a user would press:
// the first, or with `last` the last.
class MenuKeys {
public:
    explicit MenuKeys(bool last = false) : last_(last) { current_ = this; }
    ~MenuKeys() { KillTimer(nullptr, timer_); }
    MenuKeys(const MenuKeys&) = delete;
    MenuKeys& operator=(const MenuKeys&) = delete;

private:
public:
    static inline bool seen = false;

private:
    static void CALLBACK Press(HWND, UINT, UINT_PTR, DWORD) {
        seen = FindWindowW(L"#32768", nullptr) != nullptr;
        std::vector<BYTE> keys{VK_DOWN, VK_RIGHT};
        if (current_->last_) keys.push_back(VK_UP);
        keys.push_back(VK_RETURN);
        for (const BYTE key : keys) {
            keybd_event(key, 0, 0, 0);
            keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
        }
        KillTimer(nullptr, current_->timer_);
    }

    static inline MenuKeys* current_ = nullptr;
    bool last_;
    UINT_PTR timer_ = SetTimer(nullptr, 0, 100, Press);
};

// My Tab is made anew as it comes to the front, without a waiting window.
TEST_F(MyTab, AnItemAddedFromAnotherTabsMenuIsThereWhenMyTabIsShownAgain) {
    const DialogUser basic = Open(kBasicTab);
    const WaitingWindows waiting;
    const HWND tray = GetDlgItem(basic.Window(), IDC_TRAY);
    RECT place{};
    GetWindowRect(tray, &place);
    {
        const MenuKeys keys;
        SendMessageW(basic.Window(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tray),
                     MAKELPARAM(place.left + 2, place.top + 2));
    }
    EXPECT_TRUE(MenuKeys::seen);
    EXPECT_THAT(StoredLayout(printer_.Handle()),
                ElementsAre(IDC_ORIENTATION_LABEL, IDC_PAPER_LABEL, IDC_TRAY_LABEL, -1, IDC_COPIES_LABEL, 0));
    EXPECT_TRUE(Copies(GoTo(kMyTab)).IsShown(IDC_TRAY));
    EXPECT_EQ(waiting.Shown(), 0);
}

// A copy's menu makes the copies anew at once, with a waiting window meanwhile.
TEST_F(MyTab, AnItemRemovedThroughTheMenuOfItsCopyGoesAtOnce) {
    const DialogUser page = Open(kMyTab);
    const WaitingWindows waiting;
    const HWND copies = Copies(page).Window();
    const HWND paper = GetDlgItem(copies, IDC_PAPER);
    RECT place{};
    GetWindowRect(paper, &place);
    {
        const MenuKeys keys(true);
        SendMessageW(copies, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(paper),
                     MAKELPARAM(place.left + 2, place.top + 2));
    }
    PumpMessages();
    EXPECT_THAT(StoredLayout(printer_.Handle()), ElementsAre(IDC_ORIENTATION_LABEL, -1, IDC_COPIES_LABEL, 0));
    EXPECT_FALSE(GetDlgItem(Copies(page).Window(), IDC_PAPER));
    EXPECT_TRUE(Copies(page).IsShown(IDC_PORTRAIT));
    EXPECT_EQ(waiting.Shown(), 1);
    const AttachedModel model(kDeviceModel, ui::kUiLibrary);
    const DialogTexts& texts = model->texts.dialogs["PgBar_MyTab_Waiting"];
    EXPECT_FALSE(texts["MT_WaitingMessage"].empty());
    EXPECT_EQ(waiting.Caption(), texts["Dlg_MyTab_Waiting"]);
    EXPECT_EQ(waiting.Message(), texts["MT_WaitingMessage"]);
}

TEST_F(MyTab, TheLabelsAreTheModelsTextsOfTheirKeys) {
    const AttachedModel model(kDeviceModel, ui::kUiLibrary);
    const DialogUser page = Open(kMyTab);
    const DialogTexts& tab = model->texts.dialogs["Property_MT1"];
    EXPECT_EQ(page.Text(IDC_MY_TAB_CUSTOMISE), tab["MT_Setting"]);
    EXPECT_EQ(Copies(page).Text(IDC_MY_TAB_NOTICE_HELP), tab["MT_MoreInfo"]);
    EXPECT_EQ(Copies(page).Text(IDC_MY_TAB_NOTICE_HIDE), tab["MT_NoMoreInfo"]);
    Within([&] { page.Click(IDC_MY_TAB_CUSTOMISE); },
           [&](DialogUser popup) {
               const DialogTexts& texts = model->texts.dialogs["Dlg_MyTab_Setting"];
               for (const auto& [id, key] :
                    {std::pair{IDC_MY_TAB_LEFT_LABEL, "MT_LeftList"}, std::pair{IDC_MY_TAB_RIGHT_LABEL, "MT_RightList"},
                     std::pair{IDC_MY_TAB_ADD_LEFT, "MT_AddLeft"}, std::pair{IDC_MY_TAB_ADD_RIGHT, "MT_AddRight"},
                     std::pair{IDC_MY_TAB_REMOVE, "MT_Delete"}, std::pair{IDC_MY_TAB_UP, "MT_Up"},
                     std::pair{IDC_MY_TAB_DOWN, "MT_Down"}, std::pair{IDC_MY_TAB_ACROSS, "MT_Move"}}) {
                   EXPECT_FALSE(texts[key].empty()) << key;
                   EXPECT_EQ(popup.Text(id), texts[key]) << key;
               }
               popup.Click(IDCANCEL);
           });
}

}  // namespace
}  // namespace orbelis::test
