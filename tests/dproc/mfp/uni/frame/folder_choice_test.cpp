/*
 * Drives a popup built from a table of rows through simulated user input, and checks both what its
 * controls show and what reaches the settings. FolderPopup describes the rows, FolderProc hands
 * the messages to the shared dialog code, and OpenTestPopup shows the popup modally on a TestSheet
 * while a callback plays the user. The folder tests open a second popup, the system's folder
 * browser, from inside the first; the others work the list box, the colour combo and the tip of
 * the two-column list. The settings live in the sheet, so a test seeds them before opening and can
 * read them after closing.
 */
#include "dproc/mfp/uni/frame/rows/folder_choice.h"

#include <commctrl.h>
#include <shlobj.h>
#include <windowsx.h>

#include "common/dialogs/controls.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/ui_library.h"
#include "platform/own_manifest.h"
#include "tests/dproc/mfp/uni/frame/test_page.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/dialogs/scripted_checker.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/dialogs/window_picture.h"
#include "tests/support/files.h"
#include "tests/support/model/sample_models.h"

namespace orbelis::test {
namespace {

using namespace ui;

// The values 1, 6 and 9 differ from the positions 0, 1 and 2, so mixing up the two would show.
// Value 9 has no entry in SwatchItems below, which gives the paint test an option without a chip.
std::vector<OptionRecord> colors{{"Black", 1, L"Black"}, {"Magenta", 6, L"Magenta"}, {"None", 9, L"None"}};

// Built on the first call and kept, so the reference stays good for as long as dialogs use it. The
// edit row and the browse row are bound to the same field; that is how a chosen folder can appear
// in the edit box and be stored by OK.
const DialogDescriptor& FolderPopup() {
    static const DialogDescriptor popup{
        .id = IDD_TEST_FOLDER_POPUP,
        .texts = "Dlg_Overlay_SharedFolder",
        .rows =
            {
                TextEdit(IDC_TEST_FOLDER, "OSF_Folder", DEV_OPTION_FIELD(OverlaySharedFolder)),
                FolderChoice(IDC_TEST_BROWSE, "OSF_Browse", DEV_OPTION_FIELD(OverlaySharedFolder),
                             "OSFF_Folder_Select"),
                Combo(IDC_TEST_COLOR, "TestSwatch", DOC_FIELD(WmkInfo.crColor),
                      [](Dialog&) { return OptionList(colors); })
                    .SwatchItems({{1, bitmaps::kBlackChip}, {6, bitmaps::kMagentaChip}}),
                ListBox(IDC_TEST_OPTIONS, "TestOptions", DOC_FIELD(nPrintPosition),
                        [](Dialog&) {
                            // A tab parts the name from the value. The tip test needs these three
                            // kinds of line: key 0 has a value too wide for its column and may
                            // show a tip, key 1 is denied one by the predicate below, and key 2
                            // has a value that fits.
                            return std::vector<ListLine>{{L"Authentication\tBy the user name and a password", 0},
                                                         {L"Tray\tBy the user and the account", 1},
                                                         {L"Finisher\tNone", 2}};
                        })
                    .TwoColumns([](Dialog&, int key) { return key == 0; }),
            },
    };
    return popup;
}

INT_PTR CALLBACK FolderProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(FolderPopup, window, message, wParam, lParam);
}

// Runs the popup on the sheet while `use` works it.
INT_PTR OpenTestPopup(TestSheet& sheet, const std::function<void(DialogUser)>& use) {
    return InPopup(
        [&] {
            // Must stand before the call that opens the dialog; as a local it stays in force until
            // the modal dialog has returned.
            const OwnManifestScope manifest;
            return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_TEST_FOLDER_POPUP), nullptr,
                                   FolderProc, reinterpret_cast<LPARAM>(sheet.Context()));
        },
        use);
}

// Looks only among the direct children of the browser. The selection is asked for before the tree
// is known to exist: a message to a null window yields 0, and the return line then answers false
// without reading any text.
bool SelectsFolder(HWND browser, const std::wstring& name) {
    const HWND tree = FindWindowExW(browser, nullptr, WC_TREEVIEWW, nullptr);
    wchar_t text[MAX_PATH] = {};
    TVITEMW item{.mask = TVIF_TEXT, .hItem = TreeView_GetSelection(tree), .pszText = text, .cchTextMax = MAX_PATH};
    return tree && item.hItem && TreeView_GetItem(tree, &item) && name == text;
}

// Compares only the end of each label, so one that shows a whole path passes when its last part is
// the name: "C:\Temp\Forms" ends with "Forms".
bool StatusNames(HWND browser, const std::wstring& name) {
    for (HWND child = GetWindow(browser, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsWindowOfClass(child, L"static") && WindowText(child).ends_with(name)) return true;
    }
    return false;
}

class FolderChoiceTest : public testing::Test {
protected:
    FolderChoiceTest() {
        wchar_t temporary[MAX_PATH] = {};
        // The path comes back with a trailing backslash, so the folder name can be appended
        // directly.
        GetTempPathW(MAX_PATH, temporary);
        longFolder_ = std::wstring(temporary) + UniqueName(L"Forms of the whole office");
        CreateDirectoryW(longFolder_.c_str(), nullptr);
        wcscpy(sheet_.block.devOption.OverlaySharedFolder, L"\\\\server\\forms");
        sheet_.settings.WmkInfo.crColor = 1;  // a colour that the list offers, so that OK can read it
    }
    ~FolderChoiceTest() override { RemoveDirectoryW(longFolder_.c_str()); }

    // Opens the popup, has the browser choose `folder` (or cancels it), and then does `then`.
    INT_PTR Browse(const std::wstring& folder, int browserButton, const std::function<void(DialogUser)>& then) {
        return OpenTestPopup(sheet_, [&](DialogUser user) {
            // The click is the action that opens the inner popup, and the comma gives the lambda
            // the int result it has to return. Only when the browser has closed does `then` run,
            // with the outer popup still open.
            InPopup([&] { return user.Click(IDC_TEST_BROWSE), 0; },
                    [&](DialogUser browser) {
                        // The browser fills its tree meanwhile, and may select its root again.
                        const std::wstring name = folder.substr(folder.rfind(L'\\') + 1);
                        // Waits for up to 250 rounds of 20 ms, about five seconds. The selection
                        // is sent anew in each round, because one made too early can be lost while
                        // the tree fills; pumping lets the browser work on this thread in between.
                        // Running out of rounds is no failure by itself, the check after the loop
                        // reports it.
                        for (int wait = 0; wait < 250 && !SelectsFolder(browser.Window(), name); ++wait) {
                            // TRUE in wParam says that lParam is a path string and not an item id
                            // list.
                            SendMessageW(browser.Window(), BFFM_SETSELECTIONW, TRUE,
                                         reinterpret_cast<LPARAM>(folder.c_str()));
                            PumpMessages();
                            Sleep(20);
                        }
                        // Checked whatever button follows, so a cancelled browse is known to have
                        // had the new folder selected first.
                        EXPECT_TRUE(StatusNames(browser.Window(), name));
                        browser.Click(browserButton);
                    });
            then(user);
        });
    }

    // Declared before the sheet: members are built in this order and destroyed in reverse, so the
    // model is attached for the sheet's whole life.
    AttachedModel model_{kDriverModel, kUiLibrary};
    TestSheet sheet_;
    // On the system's drive, which the browser shows.
    std::wstring longFolder_;
};

TEST_F(FolderChoiceTest, StoresTheChosenFolderAndShowsItInTheStatusLine) {
    const INT_PTR result = Browse(longFolder_, IDOK, [&](DialogUser user) {
        EXPECT_EQ(user.Text(IDC_TEST_FOLDER), longFolder_);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_STREQ(sheet_.block.devOption.OverlaySharedFolder, longFolder_.c_str());
}

TEST_F(FolderChoiceTest, ACancelledBrowseAndCancelKeepTheFolder) {
    // Two ways to back out: first the browser is cancelled and the popup confirmed, then the
    // folder is chosen and the popup cancelled. The single comparison at the end covers both, as
    // cancelling the second popup would not undo a folder stored by the first.
    Browse(longFolder_, IDCANCEL, [](DialogUser user) {
        EXPECT_EQ(user.Text(IDC_TEST_FOLDER), L"\\\\server\\forms");
        user.Click(IDOK);
    });
    Browse(longFolder_, IDOK, [](DialogUser user) { user.Click(IDCANCEL); });
    EXPECT_STREQ(sheet_.block.devOption.OverlaySharedFolder, L"\\\\server\\forms");
}

// The chip stands in front of the text, in the colour of the option; an option without one has none.
// A new line of a list box is a change like any other: the rules may refuse it, and the old line comes back.
TEST(ListBoxes, AskTheRulesOfANewLineAndSelectTheOldOneOnRefusal) {
    const AttachedModel model{kDriverModel, kUiLibrary};
    ScriptedChecker& checker = ScriptedChecker::Install(*model);
    TestSheet sheet;
    sheet.settings.WmkInfo.crColor = 1;
    sheet.settings.nPrintPosition = 0;
    OpenTestPopup(sheet, [&](DialogUser user) {
        checker.result = CheckResult::Forbidden;
        user.Pick(IDC_TEST_OPTIONS, 2);
        EXPECT_EQ(user.PickedLine(IDC_TEST_OPTIONS), 0);
        EXPECT_EQ(sheet.settings.nPrintPosition, 0);
        checker.result = CheckResult::Completed;
        user.Pick(IDC_TEST_OPTIONS, 1);
        EXPECT_EQ(sheet.settings.nPrintPosition, 1);
        // The checker logs a 0 before either pick and then the control's id once for each of them,
        // so the refused pick was asked about too.
        EXPECT_THAT(checker.passes, testing::ElementsAre(0, IDC_TEST_OPTIONS, IDC_TEST_OPTIONS));
        user.Click(IDCANCEL);
    });
}

TEST(ColorSwatches, PaintTheChipOfTheOption) {
    const AttachedModel model{kDriverModel, kUiLibrary};
    TestSheet sheet;
    std::vector<COLORREF> chips;
    OpenTestPopup(sheet, [&](DialogUser user) {
        const RECT combo = GetDlgItemClientRect(user.Window(), IDC_TEST_COLOR);
        // Half an average character plus 8 pixels: with a base unit of 8 this is 12 pixels from
        // the left edge, a spot inside the chip.
        const int x = combo.left + LOWORD(GetDialogBaseUnits()) / 2 + 8;
        const int y = (combo.top + combo.bottom) / 2;
        ASSERT_EQ(user.Entries(IDC_TEST_COLOR).size(), 3u);
        for (const int value : {1, 6, 9}) {
            user.Choose(IDC_TEST_COLOR, value);
            chips.push_back(PixelOf(CaptureClientArea(user.Window()).Get(), x, y));
        }
        user.Click(IDCANCEL);
    });
    // A failed ASSERT inside the callback leaves only the callback, so the count is checked again
    // before the elements are indexed.
    ASSERT_EQ(chips.size(), 3u);
    EXPECT_EQ(chips[0], RGB(0, 0, 0));
    // Green tells the last two apart: magenta has little of it, a light background much.
    EXPECT_GT(GetRValue(chips[1]), 128);
    EXPECT_LT(GetGValue(chips[1]), 128);
    EXPECT_GT(GetGValue(chips[2]), 128) << "no chip: the background shows";
}

HWND ShownTip() {
    HWND shown = nullptr;
    // A tip is a top-level window and not a child of the dialog, so the thread's windows are
    // walked. The callback captures nothing and gets the address of `shown` through its parameter;
    // with no visible tip the result stays null.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) WINAPI {
            if (IsWindowOfClass(window, TOOLTIPS_CLASSW) && IsWindowVisible(window)) {
                *reinterpret_cast<HWND*>(found) = window;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&shown));
    return shown;
}

// A value that its column cuts shows whole while the mouse is over it, for the lines that allow it.
TEST(TwoColumnList, ShowsAValueTooWideForItsColumnInATip) {
    const AttachedModel model{kDriverModel, kUiLibrary};
    TestSheet sheet;
    sheet.settings.WmkInfo.crColor = 1;
    OpenTestPopup(sheet, [&](DialogUser user) {
        const HWND list = GetDlgItem(user.Window(), IDC_TEST_OPTIONS);
        const int column = ValueColumnOf(user.Window(), IDC_TEST_OPTIONS);
        // Keeps the two probe positions apart: x = 4 lies over the name, column + 4 over the
        // value.
        EXPECT_GT(column, 20);
        RECT line{};
        const auto hover = [&](int index, int x) {
            ListBox_GetItemRect(list, index, &line);
            // Sent and not posted, so the list has handled the move before the tips are looked
            // for.
            SendMessageW(list, WM_MOUSEMOVE, 0, MAKELPARAM(x, line.top + 2));
            return ShownTip();
        };
        const HWND tip = hover(0, column + 4);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(WindowText(tip), L"By the user name and a password");
        // The tip of the same line was showing just before, so null here also proves that it was
        // taken away.
        EXPECT_EQ(hover(0, 4), nullptr) << "over the name";
        EXPECT_EQ(hover(1, column + 4), nullptr) << "a line that has no tip";
        EXPECT_EQ(hover(2, column + 4), nullptr) << "a value that fits";
        user.Pick(IDC_TEST_OPTIONS, 2);
        user.Click(IDOK);
    });
    EXPECT_EQ(sheet.settings.nPrintPosition, 2);
}

}  // namespace
}  // namespace orbelis::test
