// The pane at the side of both tabs: its pictures and buttons in the real sheet.
#include <commctrl.h>
#include <windowsx.h>

#include "base/encoding.h"
#include "base/text.h"
#include "common/exports/ui_dialog_exports.h"
#include "common/stores/dev_option_store.h"
#include "platform/module.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/basic.h"
#include "resources/dialogs/easy_set.h"
#include "tests/dproc/mfp/uni/tabs/sheet_fixture.h"
#include "tests/support/device/simulated_device.h"
#include "tests/support/device/simulated_device_library.h"

namespace orbelis::test {
namespace {

using Sheet = SheetTest<host::kTarvosC450>;

// One pixel of what a control paints, into a bitmap of its own.
COLORREF PaintedPixel(HWND control, POINT at) {
    RECT area;
    GetClientRect(control, &area);
    const HDC screen = GetDC(nullptr);
    // The control paints into memory through WM_PRINTCLIENT, so the result doesn't depend on
    // whether another window covers it. The bitmap is made compatible with the screen, because a
    // new memory context holds a monochrome bitmap of one pixel and would pass on only black and
    // white.
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, area.right, area.bottom);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
    const COLORREF pixel = GetPixel(memory, at.x, at.y);
    // A bitmap can't be deleted while a context holds it, so the previous one goes back first. The
    // colour has been read by then.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixel;
}

TEST_F(Sheet, SwitchesEveryTabBetweenPreviewAndPrinter) {
    const DialogUser basic = Open(kBasicTab);
    const HWND basicPicture = GetDlgItem(basic.Window(), IDC_PREVIEW);
    // Inside the frame, left of the sheet: the preview's dark ground, or the white around the machine.
    const POINT side{4, 60};
    const COLORREF preview = PaintedPixel(basicPicture, side);
    EXPECT_NE(preview, RGB(255, 255, 255));
    // The button names the view that a click leads to, not the one on show: "Printer View" stands
    // beside the paper preview, and "Paper View" beside the machine.
    EXPECT_EQ(basic.Text(IDC_SWITCH_VIEW), L"Printer View");
    EXPECT_FALSE(basic.IsEnabled(IDC_PRINTER_INFO)) << "the printer has no address";

    basic.Click(IDC_SWITCH_VIEW);
    EXPECT_EQ(basic.Text(IDC_SWITCH_VIEW), L"Paper View");
    EXPECT_EQ(PaintedPixel(basicPicture, side), RGB(255, 255, 255));

    const DialogUser layout = GoTo(kLayoutTab);
    EXPECT_EQ(layout.Text(IDC_SWITCH_VIEW), L"Paper View") << "one choice for the sheet";
    EXPECT_EQ(PaintedPixel(GetDlgItem(layout.Window(), IDC_PREVIEW), side), RGB(255, 255, 255));
    layout.Click(IDC_SWITCH_VIEW);
    // Compared with the colour taken on the first tab, so both tabs must paint the same ground at
    // this point. The click also leaves the whole sheet in the preview, which the next steps start
    // from.
    EXPECT_EQ(PaintedPixel(GetDlgItem(layout.Window(), IDC_PREVIEW), side), preview);
    EXPECT_EQ(GoTo(kBasicTab).Text(IDC_SWITCH_VIEW), L"Printer View");

    // The Quality tab names its own preview.
    const DialogUser quality = GoTo(static_cast<Tab>(IDD_QUALITY));
    const HWND qualityPicture = GetDlgItem(quality.Window(), IDC_PREVIEW);
    // This page's own colour is measured instead of reusing the first tab's, as its preview may
    // look different. It must be taken before the click, while the sheet still shows the preview.
    const COLORREF qualityPreview = PaintedPixel(qualityPicture, side);
    quality.Click(IDC_SWITCH_VIEW);
    EXPECT_EQ(quality.Text(IDC_SWITCH_VIEW), L"Quality View");
    EXPECT_EQ(PaintedPixel(qualityPicture, side), RGB(255, 255, 255));
    quality.Click(IDC_SWITCH_VIEW);
    EXPECT_EQ(PaintedPixel(qualityPicture, side), qualityPreview);
}

// A printer whose address is known offers its web page on every tab, from the moment the tab opens.
TEST_F(Sheet, OffersThePrintersWebPageOnceItsAddressIsKnown) {
    // The record is read, changed in three fields and written back whole, so its other fields keep
    // their values. This comes before the sheet opens, as the button is expected to be enabled at
    // once, without any click.
    DevOption options = ReadDevOptionRecord(printer_.Handle()).value();
    options.AutoAcquisition = 0;
    options.CustomAcquisition = kAddressStored;
    CopyText(options.IPAddress, L"192.0.2.7");
    ASSERT_TRUE(WriteDevOptionRecord(printer_.Handle(), options));
    EXPECT_TRUE(Open(kBasicTab).IsEnabled(IDC_PRINTER_INFO));
    EXPECT_TRUE(GoTo(kLayoutTab).IsEnabled(IDC_PRINTER_INFO));
}

TEST_F(Sheet, AWindowOverThePageBringsItsPresetsUpToDate) {
    const DialogUser layout = Open(kLayoutTab);
    const HWND presets = GetDlgItem(layout.Window(), IDC_EASYSET);
    // An emptied list has no selection, so CB_ERR is what the last check would find if nothing
    // filled the list again.
    ComboBox_ResetContent(presets);
    // As the device library opens its dialogs: owned by the page, with the page's context.
    const UniqueWindow dialog(
        CreateWindowW(WC_DIALOG, L"", WS_POPUP, 0, 0, 100, 100, layout.Window(), nullptr, nullptr, nullptr));
    SetWindowLongPtrW(dialog.Get(), DWLP_USER, GetWindowLongPtrW(layout.Window(), DWLP_USER));
    const UniqueModule library(LoadLibraryW(InstalledPath(L"VELDRW_U.dll").c_str()));
    const auto check = FindExport<decltype(DoConstraints)>(library.Get(), "DoConstraints");
    ASSERT_TRUE(check);
    // Two results count here: the value that the call returns, and its effect on the page that
    // owns the dialog, whose list must have a selection again.
    EXPECT_EQ(check(0, dialog.Get(), nullptr, 0, -1, 0), 199);
    EXPECT_NE(ComboBox_GetCurSel(presets), CB_ERR);
}

TEST_F(Sheet, RepaintsThePaneAfterEveryChange) {
    const DialogUser layout = Open(kLayoutTab);
    const HWND preview = GetDlgItem(layout.Window(), IDC_PREVIEW);
    const HWND icons = GetDlgItem(layout.Window(), IDC_FEATURE_ICONS);
    // Painting what is pending and validating both controls empties their update regions. Without
    // this, the checks after the click could succeed on paint requests left from opening the page.
    UpdateWindow(layout.Window());
    ValidateRect(preview, nullptr);
    ValidateRect(icons, nullptr);
    layout.Click(IDC_NUP_ON);
    EXPECT_TRUE(GetUpdateRect(preview, nullptr, FALSE));
    EXPECT_TRUE(GetUpdateRect(icons, nullptr, FALSE));
}

// Carries the question into the window enumeration and the answer out of it: page and tool go in,
// text comes back and stays empty if no tooltip has one.
struct TipSearch {
    HWND page;
    UINT_PTR tool;
    std::wstring text;
};

BOOL CALLBACK AskTooltip(HWND window, LPARAM parameter) {
    // Bound by reference, so that the assignment to text below reaches the caller's structure.
    auto& [page, tool, text] = *reinterpret_cast<TipSearch*>(parameter);
    wchar_t name[32]{};
    GetClassNameW(window, name, 32);
    // The first tooltip that gives a text wins, since the later ones are passed over once text is
    // filled. Returning TRUE only carries the enumeration on.
    if (std::wstring_view(name) != TOOLTIPS_CLASSW || !text.empty()) return TRUE;
    wchar_t buffer[512]{};
    // A tooltip control finds a tool by the pair of hwnd and uId. The buffer starts zeroed, so it
    // reads as empty when the control writes nothing into it.
    TTTOOLINFOW info{.cbSize = sizeof info, .hwnd = page, .uId = tool, .lpszText = buffer};
    SendMessageW(window, TTM_GETTEXTW, std::size(buffer), reinterpret_cast<LPARAM>(&info));
    text = buffer;
    return TRUE;
}

// The text of the page's tooltip for one tool.
std::wstring TipOf(HWND page, UINT_PTR tool) {
    TipSearch search{page, tool};
    // Tooltips are top-level windows, not children of the page, so they are looked for among the
    // windows of the thread that runs the test.
    EnumThreadWindows(GetCurrentThreadId(), AskTooltip, reinterpret_cast<LPARAM>(&search));
    return search.text;
}

TEST_F(Sheet, NamesTheStateOfEachFeatureIconInItsTip) {
    const DialogUser basic = Open(kBasicTab);
    UpdateWindow(basic.Window());
    // A cell's tool id is the control's id times 100 plus the number of the cell. With a control
    // id of 1200, for example, cell 10 would be tool 120010, and cell 3, asked for below, tool
    // 120003.
    constexpr UINT_PTR kColourCell = IDC_FEATURE_ICONS * 100 + 10;
    EXPECT_THAT(TipOf(basic.Window(), kColourCell), testing::StartsWith(L"Color setting: "));
    EXPECT_EQ(TipOf(basic.Window(), IDC_FEATURE_ICONS * 100 + 3), L"") << "a cell that the model has no use for";
}

TEST_F(Sheet, ChoosingAPresetLoadsItUntilTheNextChange) {
    const DialogUser layout = Open(kLayoutTab);
    // Gives the preset something to undo: bNup has to be back at 0 once the preset is loaded.
    layout.Click(IDC_NUP_ON);
    const HWND presets = GetDlgItem(layout.Window(), IDC_EASYSET);
    const std::vector<std::wstring> entries = layout.Entries(IDC_EASYSET);
    // One preset and the entry for the current settings are the least that the steps below need.
    // The assertion also keeps back() from being called on an empty vector.
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries.back(), L"Untitled") << "the current settings";
    EXPECT_EQ(ComboBox_GetCurSel(presets), static_cast<int>(entries.size()) - 1);

    // The printer's default preset comes first.
    ComboBox_SetCurSel(presets, 0);
    SendMessageW(layout.Window(), WM_COMMAND, MAKEWPARAM(IDC_EASYSET, CBN_SELENDOK), reinterpret_cast<LPARAM>(presets));
    EXPECT_EQ(Settings().bNup, 0);
    EXPECT_EQ(Settings().nFavoriteKind, kFavoriteOfModel);
    EXPECT_FALSE(layout.IsChecked(IDC_NUP_ON));
    // With five entries before, four remain: choosing a preset takes the last one away. The next
    // change of a setting brings it back, so the selection then returns to index 4.
    EXPECT_EQ(layout.Entries(IDC_EASYSET).size(), entries.size() - 1) << "no entry for the current settings";

    layout.Click(IDC_NUP_ON);
    EXPECT_EQ(Settings().nFavoriteKind, kFavoriteNone);
    EXPECT_EQ(layout.Entries(IDC_EASYSET).back(), L"Untitled");
    EXPECT_EQ(ComboBox_GetCurSel(presets), static_cast<int>(entries.size()) - 1);
}

// While the device options acquire themselves, choosing a preset asks the device again, as when the printer was set
// up; otherwise the device is left alone.
TEST_F(Sheet, ChoosingAPresetAsksTheDeviceWhileItsOptionsAcquireThemselves) {
    const SimulatedDeviceLibrary library;
    const SimulatedAgent agent("tarvos-c450", 173);
    DevOption options = ReadDevOptionRecord(printer_.Handle()).value();
    options.CustomAcquisition = kAddressStored;
    CopyText(options.IPAddress, FromAnsi(agent.Address()));
    // The two rounds differ only in this flag, and each opens the page anew after the record is
    // written.
    for (const bool automatic : {false, true}) {
        options.AutoAcquisition = automatic;
        ASSERT_TRUE(WriteDevOptionRecord(printer_.Handle(), options));
        const DialogUser layout = Open(kLayoutTab);
        // Opening the page may call the device library too. Forgetting those calls here leaves
        // only the ones that the choice of the preset causes.
        library.ForgetCalls();
        const HWND presets = GetDlgItem(layout.Window(), IDC_EASYSET);
        ComboBox_SetCurSel(presets, 0);
        FORWARD_WM_COMMAND(layout.Window(), IDC_EASYSET, presets, CBN_SELENDOK, SendMessageW);
        EXPECT_EQ(Settings().nFavoriteKind, kFavoriteOfModel);
        // Without automatic acquisition the list of calls must be empty, with it at least one call
        // must be there.
        EXPECT_EQ(library.Calls().empty(), !automatic) << "automatic acquisition " << automatic;
    }
}

// A list that closes with nothing chosen, as one emptied by another window, loads nothing.
TEST_F(Sheet, AListClosedWithoutAChoiceLoadsNothing) {
    const DialogUser layout = Open(kLayoutTab);
    layout.Click(IDC_NUP_ON);
    const HWND presets = GetDlgItem(layout.Window(), IDC_EASYSET);
    ComboBox_ResetContent(presets);
    // The notification arrives while the list has no selection, so the page gets CB_ERR in place
    // of an index. The switch turned on above must survive this, which shows that no preset was
    // loaded over it.
    FORWARD_WM_COMMAND(layout.Window(), IDC_EASYSET, presets, CBN_SELENDOK, SendMessageW);
    EXPECT_EQ(Settings().bNup, 1);
    EXPECT_EQ(Settings().nFavoriteKind, kFavoriteNone);
    EXPECT_EQ(layout.Text(IDC_EASYSET), L"Untitled") << "shown again";
}

// Only the current settings can be kept as a new favourite; a favourite that is chosen already is one.
TEST_F(Sheet, OffersToAddAFavouriteOnlyForTheCurrentSettings) {
    const DialogUser basic = Open(kBasicTab);
    const HWND presets = GetDlgItem(basic.Window(), IDC_EASYSET);
    ASSERT_EQ(basic.Text(IDC_EASYSET), L"Untitled");
    EXPECT_TRUE(basic.IsEnabled(IDC_SAVE_EASYSET));
    EXPECT_TRUE(basic.IsEnabled(IDC_EDIT_EASYSET));
    ComboBox_SetCurSel(presets, 0);
    FORWARD_WM_COMMAND(basic.Window(), IDC_EASYSET, presets, CBN_SELENDOK, SendMessageW);
    EXPECT_NE(basic.Text(IDC_EASYSET), L"Untitled");
    // Keeping is offered again as soon as a setting changes, because the settings then differ from
    // the chosen favourite and the last entry stands for them once more.
    EXPECT_FALSE(basic.IsEnabled(IDC_SAVE_EASYSET));
    basic.Click(IDC_LANDSCAPE);
    EXPECT_EQ(basic.Text(IDC_EASYSET), L"Untitled");
    EXPECT_TRUE(basic.IsEnabled(IDC_SAVE_EASYSET));
}

// The favourite that the settings name is part of them: once the current settings are kept as a favourite, or the
// current favourite is renamed, the sheet has something to apply.
TEST_F(Sheet, KeepingOrRenamingTheCurrentFavouriteIsAChangeToApply) {
    // The id of a control of the sheet's own window, so it is looked up in window_ and not in the
    // page.
    constexpr int kApplyButton = 0x3021;
    const DialogUser basic = Open(kBasicTab);
    // Applying first leaves the button disabled, so that only the saving of the favourite can
    // enable it afterwards.
    ASSERT_TRUE(Press(PSBTN_APPLYNOW));
    ASSERT_FALSE(IsWindowEnabled(GetDlgItem(window_, kApplyButton)));
    Within([&] { basic.Click(IDC_SAVE_EASYSET); },
           [&](DialogUser popup) {
               popup.Type(IDC_EASYSET_NAME, L"Board");
               popup.Click(IDOK);
           });
    EXPECT_EQ(basic.Text(IDC_EASYSET), L"Board");
    EXPECT_EQ(TextOf(Settings().szFavoriteName), L"Board");
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window_, kApplyButton))) << "kept";

    // Applied a second time for the same reason: the rename has to enable the button by itself.
    // The applied record is read as well, to see that the name reached it and not only the open
    // sheet.
    ASSERT_TRUE(Press(PSBTN_APPLYNOW));
    host::DevMode applied = *sheet_->Applied();
    EXPECT_EQ(TextOf(applied.PluginRecord<DocDMode>().szFavoriteName), L"Board");
    Within([&] { basic.Click(IDC_EDIT_EASYSET); },
           [&](DialogUser popup) {
               popup.Type(IDC_EASYSET_NAME, L"Meeting");
               popup.Click(IDOK);
           });
    EXPECT_EQ(TextOf(Settings().szFavoriteName), L"Meeting");
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window_, kApplyButton))) << "renamed";
}

// The other way round from TipSearch: here the text is given, and found is the answer.
struct ShownTipSearch {
    HWND page;
    std::wstring text;
    bool found = false;
};

BOOL CALLBACK FindShownTip(HWND window, LPARAM parameter) {
    auto& [page, text, found] = *reinterpret_cast<ShownTipSearch*>(parameter);
    wchar_t name[32]{};
    GetClassNameW(window, name, 32);
    // Hidden tooltips are skipped, because a tooltip control keeps its text after it disappears
    // and would otherwise count as shown.
    if (std::wstring_view(name) != TOOLTIPS_CLASSW || !IsWindowVisible(window)) return TRUE;
    wchar_t buffer[512]{};
    TTTOOLINFOW info{.cbSize = sizeof info, .hwnd = page, .uId = 0, .lpszText = buffer};
    SendMessageW(window, TTM_GETTEXTW, std::size(buffer), reinterpret_cast<LPARAM>(&info));
    // Adds to the result instead of replacing it, so a later tooltip with another text can't undo
    // a match.
    found |= text == buffer;
    return TRUE;
}

// Whether a tip that the page shows, as beside an open list, has this text.
bool ShowsTip(HWND page, const std::wstring& text) {
    ShownTipSearch search{page, text};
    EnumThreadWindows(GetCurrentThreadId(), FindShownTip, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The open list shows the comment of the highlighted favourite beside it; a favourite without one shows nothing.
TEST_F(Sheet, AnOpenListOfFavouritesShowsTheCommentOfTheHighlightedOne) {
    const std::wstring comment = L"Two-sided, for the board";
    const DialogUser layout = Open(kLayoutTab);
    Within([&] { layout.Click(IDC_SAVE_EASYSET); },
           [&](DialogUser popup) {
               popup.Type(IDC_EASYSET_NAME, L"Board");
               popup.Type(IDC_EASYSET_COMMENT, comment);
               popup.Click(IDOK);
           });
    const HWND presets = GetDlgItem(layout.Window(), IDC_EASYSET);
    // Starting at -1 searches the list from its first entry. The index is looked up because the
    // place of the new favourite isn't known, and index 0 serves below as the one without a
    // comment.
    const int saved = ComboBox_FindStringExact(presets, -1, L"Board");
    ASSERT_NE(saved, CB_ERR);

    // The tips follow the highlight at every tick of the page's timers.
    const auto tickUntil = [&](const std::function<bool()>& done) {
        // The condition is asked before each tick, so nothing is waited for when it holds already.
        // At most 20 ticks pass, and the return asks once more to take in the effect of the last
        // one.
        for (int tick = 0; tick < 20 && !done(); ++tick) {
            MSG message;
            // Takes only timer messages of the page and its children and leaves the others queued.
            // The call blocks until one arrives, so it relies on a timer running while the list is
            // open.
            GetMessageW(&message, layout.Window(), WM_TIMER, WM_TIMER);
            DispatchMessageW(&message);
        }
        return done();
    };
    ComboBox_ShowDropdown(presets, TRUE);
    // Moves the highlight without any notification, so the page can notice it only when its timer
    // looks.
    ComboBox_SetCurSel(presets, saved);
    EXPECT_TRUE(tickUntil([&] { return ShowsTip(layout.Window(), comment); }));
    ComboBox_SetCurSel(presets, 0);
    EXPECT_TRUE(tickUntil([&] { return !ShowsTip(layout.Window(), comment); })) << "the default one has none";
    ComboBox_SetCurSel(presets, saved);
    EXPECT_TRUE(tickUntil([&] { return ShowsTip(layout.Window(), comment); }));
    ComboBox_ShowDropdown(presets, FALSE);
    // Handles the messages still waiting after the list closes, before the tip is looked for a
    // last time.
    PumpMessages();
    EXPECT_FALSE(ShowsTip(layout.Window(), comment)) << "a closed list has no tip";
}

}  // namespace
}  // namespace orbelis::test
