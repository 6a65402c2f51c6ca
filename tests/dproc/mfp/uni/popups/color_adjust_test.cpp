// The colour-adjustment popup and its pages, driven by window messages.
#include "dproc/mfp/uni/popups/color_adjust.h"

#include <commctrl.h>

#include <cstring>

#include "common/dialogs/controls.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/child_pages.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/color_adjust.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/dialogs/scripted_checker.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

// Reads the tab labels from left to right. A hidden tab control gives an empty list, so a page
// that stands alone in the frame compares equal to no tabs.
std::vector<std::wstring> TabTexts(DialogUser user) {
    const HWND tabs = GetDlgItem(user.Window(), IDC_ADJUST_TABS);
    std::vector<std::wstring> texts;
    if (!IsWindowVisible(tabs)) return texts;
    for (int tab = 0; tab < TabCtrl_GetItemCount(tabs); ++tab) {
        wchar_t text[64] = {};
        TCITEMW item{.mask = TCIF_TEXT, .pszText = text, .cchTextMax = 64};
        TabCtrl_GetItem(tabs, tab, &item);
        texts.emplace_back(text);
    }
    return texts;
}

// The template of the page that the popup shows.
int ShownTemplate(DialogUser user) {
    // Zero stands for a window without a Dialog behind it, so that a missing page ends in a failed
    // comparison and not in a null access.
    const ui::Dialog* page = ui::Dialog::Of(user.ShownPage().Window());
    return page ? page->Descriptor().id : 0;
}

const std::wstring kMatching = L"Color Matching", kProfiles = L"ICC Profiles", kBalance = L"Color Balance",
                   kOther = L"Other Settings", kFigures = L"Graphics";

// Run opens the popup on the sheet's settings_, which can still be checked after it closes.
// RunOnOwnBlock opens it on the library's block, whose settings the tests reach through
// ui::Dialog::Of while the popup is open.
class ColorAdjust : public PopupTest<ui::OpenColorAdjustDlg> {
protected:
    // Copied while the fixture is being built, before a test changes anything; the tests that loop
    // over cases start each round from it.
    const DocDMode defaults_ = settings_;

    // Call it before the popup opens. The first argument decides whether the sheet's popup has a
    // tab for ICC profiles, the type decides which page and levels an object gets.
    void SetModel(bool icc, int type) {
        model_->pCapabilities->bColorAdjustIccProf = icc;
        model_->pCapabilities->bColorAdjust = true;
        model_->pCapabilities->nColorAdjustType = type;
    }

    // Both fields are needed: the object counts only in the per-object mode, and the mode alone
    // would keep whatever object was named before.
    void AdjustEach(int object) {
        settings_.ColorAdjustMFP.nMatchSettings = kAdjustEachObject;
        settings_.ColorAdjustMFP.nMatchType = static_cast<uint8_t>(object);
    }

    // On the library's own block, whose settings are the popup's own.
    INT_PTR RunOnOwnBlock(const std::function<void(DialogUser)>& script) {
        return InPopup([] { return ui::OpenColorAdjustDlg(nullptr, nullptr); }, script);
    }
};

// On type 1 a figure has a page of its own, which replaces matching and other settings; on type 2
// it is treated like the rest. Without profiles that page is the only one left, so the tabs
// disappear and the plain frame shows instead.
TEST_F(ColorAdjust, ThePagesFollowTheHostTheModelAndTheObject) {
    struct Case {
        bool icc;
        int type;
        int object;  // -1: all objects
        std::vector<std::wstring> tabs;
        int shown;
    };
    for (const Case& c : {
             Case{true, 2, -1, {kMatching, kProfiles, kOther}, IDD_COLOR_MATCHING_PAGE},
             Case{true, 2, kObjectFigure, {kMatching, kProfiles, kOther}, IDD_COLOR_MATCHING_PAGE},
             Case{true, 1, kObjectFigure, {kProfiles, kFigures}, IDD_ICC_PROFILE_PAGE},
             Case{true, 1, kObjectPhoto, {kMatching, kProfiles, kOther}, IDD_COLOR_MATCHING_PAGE},
             Case{false, 1, kObjectFigure, {}, IDD_COLOR_FIGURE_PAGE},
             Case{false, 1, kObjectText, {kMatching, kOther}, IDD_COLOR_MATCHING_PAGE},
         }) {
        SetModel(c.icc, c.type);
        // The settings carry over from case to case, so the mode has to go back to whole-page
        // before a case with object -1, which does not call AdjustEach.
        settings_.ColorAdjustMFP.nMatchSettings = 0;
        if (c.object >= 0) AdjustEach(c.object);
        Run([&](DialogUser user) {
            EXPECT_EQ(TabTexts(user), c.tabs) << c.icc << c.type << c.object;
            EXPECT_EQ(ShownTemplate(user), c.shown) << c.icc << c.type << c.object;
            EXPECT_EQ(user.IsShown(IDC_ADJUST_PAGE_FRAME), c.tabs.empty());
        });
    }
}

// A stored value that none of a list's entries has, as an older record or a ticket may bring, leaves the list without
// a selection: its page may still be left and the popup closed, and the value stays as it was.
TEST_F(ColorAdjust, AStoredValueThatNoEntryHasIsKeptAndLetsThePageGo) {
    constexpr uint8_t kUnlisted = 9;
    constexpr int kAlone = -1;  // the page of figures in the frame, without tabs
    struct Case {
        const char* name;
        bool icc;
        int type;
        int object;  // -1: all objects
        int tab;
        int list;
        size_t field;  // in ColorAdjustSettings
    };
    for (const Case& c : {
             Case{"matching type", true, 2, -1, 0, IDC_MATCH_TYPE, offsetof(ColorAdjustSettings, MatchAll.nType)},
             Case{"screen", true, 2, -1, 2, IDC_SCREEN, offsetof(ColorAdjustSettings, OthersAll.nScreen)},
             Case{"pure black of photos", true, 2, kObjectPhoto, 2, IDC_PURE_BLACK,
                  offsetof(ColorAdjustSettings, EachPhoto.Others.nPureBlack)},
             Case{"what figures match", false, 1, kObjectFigure, kAlone, IDC_FIGURE_MATCH,
                  offsetof(ColorAdjustSettings, EachEtc.nMatchBalance)},
         }) {
        SCOPED_TRACE(c.name);
        // Removes the unlisted value of the case before, which would otherwise leave a second list
        // without a selection.
        settings_ = defaults_;
        SetModel(c.icc, c.type);
        if (c.object >= 0) AdjustEach(c.object);
        // The offset reaches the byte however deep it is nested. The reference stays bound to
        // settings_ through Run, so the same byte is checked after OK.
        uint8_t& field = reinterpret_cast<uint8_t*>(&settings_.ColorAdjustMFP)[c.field];
        field = kUnlisted;
        EXPECT_EQ(Run([&](DialogUser user) {
                      // Tab 0 is shown from the start and a page without tabs has nothing to
                      // switch to, so both skip this.
                      if (c.tab > 0) {
                          // A failing ASSERT leaves only this script, not the whole test.
                          ASSERT_TRUE(user.SwitchTab(IDC_ADJUST_TABS, c.tab));
                      }
                      EXPECT_EQ(user.ShownPage().Chosen(c.list), -1);
                      if (c.tab != kAlone) {
                          // Goes to another tab and back, so the page is left once while its list
                          // has no selection: from 0 to 1 and back, or from 2 to 0 and back.
                          EXPECT_TRUE(user.SwitchTab(IDC_ADJUST_TABS, c.tab == 0 ? 1 : 0));
                          EXPECT_TRUE(user.SwitchTab(IDC_ADJUST_TABS, c.tab));
                      }
                      user.Click(IDOK);
                  }),
                  IDOK);
        EXPECT_EQ(field, kUnlisted);
    }
}

// The popup's own list of objects is no different: an object that it lacks leaves it without a selection, in either
// mode, and OK closes the popup with the object as it was.
TEST_F(ColorAdjust, AnObjectThatTheListLacksIsKeptAndLetsThePopupClose) {
    constexpr uint8_t kUnlisted = 9;
    SetModel(true, 2);
    for (const int mode : {0, kAdjustEachObject}) {
        settings_ = defaults_;
        settings_.ColorAdjustMFP.nMatchSettings = static_cast<uint8_t>(mode);
        // Set in whole-page mode too, where the object is not in use but must still be kept.
        settings_.ColorAdjustMFP.nMatchType = kUnlisted;
        EXPECT_EQ(Run([](DialogUser user) {
                      EXPECT_EQ(user.Chosen(IDC_ADJUSTED_OBJECT), -1);
                      user.Click(IDOK);
                  }),
                  IDOK)
            << mode;
        EXPECT_EQ(settings_.ColorAdjustMFP.nMatchType, kUnlisted) << mode;
        EXPECT_EQ(settings_.ColorAdjustMFP.nMatchSettings, mode);
    }
}

// With an object that the list lacks chosen for per-object adjustment, Defaults has no page to go to: nothing of
// any object is reset, whichever tab is shown.
TEST_F(ColorAdjust, DefaultsForAnObjectThatTheListLacksResetNothing) {
    constexpr uint8_t kUnlisted = 9;
    for (const bool icc : {false, true}) {
        SetModel(icc, 1);
        settings_ = defaults_;
        AdjustEach(kUnlisted);
        // Marks both the settings of all objects and those of text, the places where a reset for
        // the wrong object could land.
        settings_.ColorAdjustMFP.OthersAll.nScreen = 2;
        settings_.ColorAdjustMFP.MatchAll.nType = 3;
        settings_.ColorAdjustMFP.EachText.Others.nScreen = 1;
        int clicks = 0;
        Run([&](DialogUser user) {
            for (int tab = 0; tab < TabCtrl_GetItemCount(GetDlgItem(user.Window(), IDC_ADJUST_TABS)); ++tab) {
                ASSERT_TRUE(user.SwitchTab(IDC_ADJUST_TABS, tab));
                // Taken after the switch, so that only the click on Defaults can make the
                // difference.
                const DocDMode before = settings_;
                // A page may have Defaults disabled. Such tabs are passed over, and the count of
                // clicks proves that the loop still tested at least one.
                if (!user.IsEnabled(IDC_DEFAULTS)) continue;
                user.Click(IDC_DEFAULTS);
                ++clicks;
                EXPECT_TRUE(AreSame(settings_, before)) << icc << " " << tab;
            }
            user.Click(IDCANCEL);
        });
        EXPECT_GT(clicks, 0) << icc;
    }
}

// An object that has no settings of its own, as a damaged record may name, is shown with no entry chosen: not with
// the entries of another object, nor with the first.
TEST_F(ColorAdjust, AnObjectWithoutSettingsOfItsOwnShowsNoEntry) {
    constexpr int kNoSuchObject = 3;
    SetModel(true, 2);
    AdjustEach(kNoSuchObject);
    // If the page fell back on the text object, this 2 would show up as a selection.
    settings_.ColorAdjustMFP.EachText.Others.nPureBlack = 2;
    Run([&](DialogUser user) {
        EXPECT_EQ(user.ShownPage().Chosen(IDC_MATCH_TYPE), -1);
        // With profiles the tabs are matching, profiles and other settings, so index 2 is the last
        // one.
        ASSERT_TRUE(user.SwitchTab(IDC_ADJUST_TABS, 2));
        const DialogUser other = user.ShownPage();
        for (const int list : {IDC_PURE_BLACK, IDC_SCREEN}) {
            EXPECT_EQ(other.Chosen(list), -1) << list;
            // The lists are disabled as well, so the user can't choose a value that has nowhere to
            // go.
            EXPECT_FALSE(other.IsEnabled(list)) << list;
        }
        user.Click(IDCANCEL);
    });
}

// Without permission the mode, the object and the download manager are locked, while the pages may still be looked
// through and the popup closed with OK.
TEST_F(ColorAdjust, WithoutPermissionTheChoicesAreLockedButTabsAndOkWork) {
    SetModel(true, 2);
    // The button has to be there for its lock to mean anything, which is why the script also
    // checks that it is shown.
    model_->pCapabilities->bColAdj_DLMgr = true;
    sheet_.DenyPermission();
    EXPECT_EQ(Run([](DialogUser user) {
                  for (const int id :
                       {IDC_ADJUST_ALL_OBJECTS, IDC_ADJUST_EACH_OBJECT, IDC_ADJUSTED_OBJECT, IDC_DOWNLOAD_MANAGER}) {
                      EXPECT_FALSE(user.IsEnabled(id)) << id;
                  }
                  EXPECT_TRUE(user.IsShown(IDC_DOWNLOAD_MANAGER));
                  // Looking at another page changes no setting, so it stays possible.
                  EXPECT_TRUE(user.SwitchTab(IDC_ADJUST_TABS, 2));
                  EXPECT_EQ(ShownTemplate(user), IDD_COLOR_OTHER_PAGE);
                  user.Click(IDOK);
              }),
              IDOK);
}

TEST_F(ColorAdjust, TheProfileButtonIsTheModelsTextOfItsKey) {
    SetModel(true, 2);
    // Switches on the button whose caption is compared with the model's text.
    model_->pCapabilities->bColAdj_MngProf = true;
    Run([](DialogUser user) {
        ExpectModelTexts(user, "Dlg_ColorAdjust", {{IDC_MANAGE_PROFILES, "ColAdj_ManageProfile"}});
    });
}

TEST_F(ColorAdjust, ChangingTheModeMakesThePagesAnewAndKeepsTheEquivalentOne) {
    SetModel(true, 1);
    AdjustEach(kObjectFigure);
    Run([](DialogUser user) {
        // For a figure on type 1 the tabs are profiles and figures, so index 1 is the page of
        // figures.
        ASSERT_TRUE(user.SwitchTab(IDC_ADJUST_TABS, 1));
        EXPECT_EQ(ShownTemplate(user), IDD_COLOR_FIGURE_PAGE);
        user.Click(IDC_ADJUST_ALL_OBJECTS);
        EXPECT_EQ(TabTexts(user), (std::vector{kMatching, kProfiles, kOther}));
        // The page is kept by its meaning and not by its index: tab 1 of the new set would be the
        // profiles, but the popup shows other settings, the counterpart of the page of figures.
        EXPECT_EQ(ShownTemplate(user), IDD_COLOR_OTHER_PAGE);
        EXPECT_FALSE(user.IsEnabled(IDC_ADJUSTED_OBJECT));
    });
    // Without profiles the page of figures stands alone, and whole-page mode brings the tabs back.
    SetModel(false, 1);
    // Names the object again for the second popup, since the first script switched the mode while
    // it ran.
    AdjustEach(kObjectFigure);
    Run([](DialogUser user) {
        EXPECT_EQ(ShownTemplate(user), IDD_COLOR_FIGURE_PAGE);
        user.Click(IDC_ADJUST_ALL_OBJECTS);
        EXPECT_EQ(TabTexts(user), (std::vector{kMatching, kOther}));
    });
}

// The model has profiles here as well, yet on the own block the colour balance takes their place,
// so tab indexes mean different pages there than on the sheet.
TEST_F(ColorAdjust, OnTheOwnBlockTheBalanceIsATabAndTheProfilesAreNot) {
    SetModel(true, 2);
    RunOnOwnBlock([](DialogUser user) {
        EXPECT_EQ(TabTexts(user), (std::vector{kMatching, kBalance, kOther}));
        // There the matching page shows its levels, and the balance page its four colours; the own block changes
        // nothing.
        EXPECT_TRUE(user.ShownPage().IsShown(IDC_MATCH_BRIGHTNESS));
        ASSERT_TRUE(user.SwitchTab(IDC_ADJUST_TABS, 1));
        const DialogUser balance = user.ShownPage();
        EXPECT_TRUE(balance.IsShown(IDC_CYAN));
        EXPECT_TRUE(balance.IsShown(IDC_BLACK_TRACKBAR));
        // The levels can be seen but not changed.
        EXPECT_FALSE(balance.IsEnabled(IDC_CYAN));
        EXPECT_EQ(balance.Text(IDC_CYAN_MAX), L"+9");
    });
    // The third type on a colour model edits the text object only.
    const VariantSwitch color({{"_PRP_QUALTY_MFP_C", true}});
    SetModel(true, 3);
    RunOnOwnBlock([](DialogUser user) {
        EXPECT_EQ(TabTexts(user), (std::vector{kMatching, kOther}));
        EXPECT_FALSE(user.IsShown(IDC_ADJUST_ALL_OBJECTS));
        EXPECT_FALSE(user.IsShown(IDC_ADJUSTED_OBJECT));
        // Read from the popup itself, since settings_ is not what it edits here.
        const ColorAdjustSettings& adjustment = ui::Dialog::Of(user.Window())->Settings().ColorAdjustMFP;
        // The mode is 1 and the object 0 although the user could choose neither, as both choices
        // are hidden.
        EXPECT_EQ(std::tuple(adjustment.nMatchSettings, adjustment.nMatchType), std::tuple(1, 0));
    });
}

// Each level of the own block's pages runs over its range, one step at a time, and shows the value of the settings.
TEST_F(ColorAdjust, TheLevelsShowTheirRangeAndValue) {
    struct Level {
        // The control ids of one level: its edit field, spinner and trackbar, and the labels at
        // both ends of the range.
        int edit, spinner, trackbar, minimum, maximum;
    };
    // Checks one level as a whole: the edit field and trackbar must show the value, and the
    // spinner, trackbar and end labels must agree on the range.
    const auto expectLevel = [](DialogUser page, const Level& level, ValueRange range, int value) {
        const HWND window = page.Window();
        // Two characters are enough for the longest value, a minus sign and one digit such as -9.
        EXPECT_EQ(SendDlgItemMessageW(window, level.edit, EM_GETLIMITTEXT, 0, 0), 2) << level.edit;
        EXPECT_EQ(page.Text(level.edit), std::to_wstring(value)) << level.edit;
        EXPECT_EQ(page.SliderPosition(level.trackbar), value) << level.edit;
        EXPECT_EQ(SendDlgItemMessageW(window, level.trackbar, TBM_GETRANGEMIN, 0, 0), range.min) << level.edit;
        EXPECT_EQ(SendDlgItemMessageW(window, level.trackbar, TBM_GETRANGEMAX, 0, 0), range.max) << level.edit;
        EXPECT_EQ(SendDlgItemMessageW(window, level.trackbar, TBM_GETPAGESIZE, 0, 0), 1) << level.edit;
        EXPECT_EQ(SendDlgItemMessageW(window, level.trackbar, TBM_GETLINESIZE, 0, 0), 1) << level.edit;
        UDACCEL accel{};
        // The result is the number of accelerator entries. A single entry of 0 seconds and a step
        // of 1 means that holding the button down never makes the steps larger.
        EXPECT_EQ(SendDlgItemMessageW(window, level.spinner, UDM_GETACCEL, 1, reinterpret_cast<LPARAM>(&accel)), 1)
            << level.edit;
        EXPECT_EQ(std::tuple(accel.nSec, accel.nInc), std::tuple(0u, 1u)) << level.edit;
        int low = 0, high = 0;
        // The 32-bit message hands the range back through the two pointers, not in its result.
        SendDlgItemMessageW(window, level.spinner, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low),
                            reinterpret_cast<LPARAM>(&high));
        EXPECT_EQ(std::tuple(low, high), std::tuple(range.min, range.max)) << level.edit;
        EXPECT_EQ(page.Text(level.minimum), std::to_wstring(range.min)) << level.edit;
        // A negative number brings its own sign, so only the maximum needs one written in front:
        // -9 and +9.
        EXPECT_EQ(page.Text(level.maximum), L"+" + std::to_wstring(range.max)) << level.edit;
    };
    SetModel(true, 2);
    // There each page works on a scratch copy of the defaults.
    const auto adjustmentOf = [](DialogUser page) -> ColorAdjustSettings& {
        return ui::Dialog::Of(page.Window())->Settings().ColorAdjustMFP;
    };
    RunOnOwnBlock([&](DialogUser user) {
        const DialogUser matching = user.ShownPage();
        adjustmentOf(matching).MatchAll.nBrightness = -2;
        adjustmentOf(matching).MatchAll.nSaturation = 9;
        // Writing to the settings does not touch the controls. Activating the page makes it read
        // its values again.
        SendMessageW(matching.Window(), ui::kPageActivated, 0, 0);
        expectLevel(matching,
                    {IDC_MATCH_BRIGHTNESS, IDC_MATCH_BRIGHTNESS_SPINNER, IDC_MATCH_BRIGHTNESS_TRACKBAR,
                     IDC_MATCH_BRIGHTNESS_MIN, IDC_MATCH_BRIGHTNESS_MAX},
                    {-9, 9}, -2);
        // A value of 9 lies right at the end of the range and must still be shown as it is.
        expectLevel(matching,
                    {IDC_MATCH_SATURATION, IDC_MATCH_SATURATION_SPINNER, IDC_MATCH_SATURATION_TRACKBAR,
                     IDC_MATCH_SATURATION_MIN, IDC_MATCH_SATURATION_MAX},
                    {-9, 9}, 9);
        ASSERT_TRUE(user.SwitchTab(IDC_ADJUST_TABS, 1));
        const DialogUser balance = user.ShownPage();
        adjustmentOf(balance).BalanceAll.nCyan = -4;
        adjustmentOf(balance).BalanceAll.nBlack = 7;
        SendMessageW(balance.Window(), ui::kPageActivated, 0, 0);
        expectLevel(balance, {IDC_CYAN, IDC_CYAN_SPINNER, IDC_CYAN_TRACKBAR, IDC_CYAN_MIN, IDC_CYAN_MAX}, {-9, 9}, -4);
        // Magenta and yellow were not set, so they show the 0 of the defaults between the two
        // changed colours.
        expectLevel(balance, {IDC_MAGENTA, IDC_MAGENTA_SPINNER, IDC_MAGENTA_TRACKBAR, IDC_MAGENTA_MIN, IDC_MAGENTA_MAX},
                    {-9, 9}, 0);
        expectLevel(balance, {IDC_YELLOW, IDC_YELLOW_SPINNER, IDC_YELLOW_TRACKBAR, IDC_YELLOW_MIN, IDC_YELLOW_MAX},
                    {-9, 9}, 0);
        expectLevel(balance, {IDC_BLACK, IDC_BLACK_SPINNER, IDC_BLACK_TRACKBAR, IDC_BLACK_MIN, IDC_BLACK_MAX}, {-9, 9},
                    7);
    });
    // The colour models of the third type adjust brightness and contrast coarsely, and have no saturation.
    const VariantSwitch color({{"_PRP_QUALTY_MFP_C", true}});
    // On this type the range shrinks from nine steps either way to three.
    SetModel(true, 3);
    RunOnOwnBlock([&](DialogUser user) {
        const DialogUser matching = user.ShownPage();
        expectLevel(matching,
                    {IDC_MATCH_CONTRAST, IDC_MATCH_CONTRAST_SPINNER, IDC_MATCH_CONTRAST_TRACKBAR,
                     IDC_MATCH_CONTRAST_MIN, IDC_MATCH_CONTRAST_MAX},
                    {-3, 3}, 0);
        for (const int hidden : {IDC_MATCH_SATURATION, IDC_MATCH_SATURATION_TRACKBAR, IDC_MATCH_SATURATION_SAMPLE,
                                 IDC_MATCH_SATURATION_LABEL}) {
            EXPECT_FALSE(matching.IsShown(hidden)) << hidden;
        }
        EXPECT_TRUE(matching.IsShown(IDC_MATCH_TYPE));
    });
}

// Each sample is drawn with its own setting of the object: the brighter the setting, the brighter the picture. An
// object without settings of its own gets none.
TEST_F(ColorAdjust, TheBrightnessSampleFollowsTheBrightness) {
    SetModel(true, 1);
    RunOnOwnBlock([](DialogUser user) {
        const DialogUser matching = user.ShownPage();
        DocDMode& settings = ui::Dialog::Of(matching.Window())->Settings();
        // Sets a brightness, has the page take it up, and adds up the red, green and blue of each
        // pixel in the sample. A larger sum means a lighter picture.
        const auto lightness = [&](int brightness) {
            settings.ColorAdjustMFP.MatchAll.nBrightness = static_cast<int8_t>(brightness);
            SendMessageW(matching.Window(), ui::kPageActivated, 0, 0);
            // Paints what is pending on the page now, not when the message queue runs empty,
            // before the sample is captured.
            UpdateWindow(matching.Window());
            const HWND sample = GetDlgItem(matching.Window(), IDC_MATCH_BRIGHTNESS_SAMPLE);
            const UniqueBitmap picture = CaptureClientArea(sample);
            const RECT area = ui::ClientRectOf(sample);
            // A pixel adds up to 765, so an int would overflow at about 2.8 million white pixels.
            int64_t sum = 0;
            for (int y = area.top; y < area.bottom; ++y) {
                for (int x = area.left; x < area.right; ++x) {
                    const COLORREF pixel = PixelOf(picture.Get(), x, y);
                    sum += GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel);
                }
            }
            return sum;
        };
        // The declarations run from left to right, each with its own brightness, so the three sums
        // belong to three separate drawings.
        const int64_t dark = lightness(-9), plain = lightness(0), light = lightness(9);
        EXPECT_LT(dark, plain);
        EXPECT_LT(plain, light);
        // From here on the page looks at the figure, which has no matching settings on this type.
        // The lambda goes on changing MatchAll, which no longer counts.
        settings.ColorAdjustMFP.nMatchSettings = kAdjustEachObject;
        settings.ColorAdjustMFP.nMatchType = kObjectFigure;
        const int64_t blank = lightness(0);
        EXPECT_NE(blank, plain);
        // The area looks the same at brightness 0 and 9, so it shows no sample of any setting.
        EXPECT_EQ(lightness(9), blank);
    });
}

// The monochrome form of the multifunction colour variant has neither a matching type nor a saturation; the colour
// models of the third type keep the type without the saturation.
TEST_F(ColorAdjust, TheMatchingPageShowsWhatTheVariantHas) {
    // What the model is, followed by whether the matching type and the saturation are expected on
    // the page.
    struct Case {
        bool multifunction, mono;
        int type;
        bool matchType, saturation;
    };
    // Monochrome alone takes nothing away, nor does the colour variant alone on type 2; the second
    // and third cases show this, and the fourth has both.
    for (const Case& c : {
             Case{false, false, 2, true, true},
             Case{false, true, 2, true, true},
             Case{true, false, 2, true, true},
             Case{true, true, 2, false, false},
             Case{true, false, 3, true, false},
         }) {
        // Made anew in each round, so a case sees its own variant and not that of the case before.
        const VariantSwitch variant({{"_PRP_QUALTY_MFP_C", c.multifunction}});
        SetModel(true, c.type);
        model_->pCapabilities->bColorAdjustMono = c.mono;
        RunOnOwnBlock([&](DialogUser user) {
            const DialogUser matching = user.ShownPage();
            for (const int control : {IDC_MATCH_TYPE_LABEL, IDC_MATCH_TYPE}) {
                EXPECT_EQ(matching.IsShown(control), c.matchType) << c.multifunction << c.mono << c.type << control;
            }
            for (const int control : {IDC_MATCH_SATURATION_LABEL, IDC_MATCH_SATURATION, IDC_MATCH_SATURATION_SPINNER,
                                      IDC_MATCH_SATURATION_TRACKBAR, IDC_MATCH_SATURATION_SAMPLE}) {
                EXPECT_EQ(matching.IsShown(control), c.saturation) << c.multifunction << c.mono << c.type << control;
            }
            // Contrast is there in each case, so the page can't pass by hiding everything.
            EXPECT_TRUE(matching.IsShown(IDC_MATCH_CONTRAST));
        });
    }
}

// Only the own block shows the levels; elsewhere the matching type stands alone.
TEST_F(ColorAdjust, AwayFromTheOwnBlockOnlyTheMatchingTypeIsShown) {
    SetModel(true, 2);
    // The level is hidden here, so the page must carry this 4 through OK without writing over it.
    settings_.ColorAdjustMFP.MatchAll.nBrightness = 4;
    Run([&](DialogUser user) {
        const DialogUser matching = user.ShownPage();
        EXPECT_TRUE(matching.IsShown(IDC_MATCH_TYPE));
        for (const int hidden :
             {IDC_MATCH_BRIGHTNESS, IDC_MATCH_BRIGHTNESS_TRACKBAR, IDC_MATCH_BRIGHTNESS_SAMPLE, IDC_MATCH_CONTRAST,
              IDC_MATCH_CONTRAST_SAMPLE, IDC_MATCH_SATURATION, IDC_MATCH_SATURATION_LINE}) {
            EXPECT_FALSE(matching.IsShown(hidden)) << hidden;
        }
        matching.Choose(IDC_MATCH_TYPE, 2);
        user.Click(IDOK);
    });
    EXPECT_EQ(settings_.ColorAdjustMFP.MatchAll.nType, 2);
    EXPECT_EQ(settings_.ColorAdjustMFP.MatchAll.nBrightness, 4);
    // The hidden levels must not bring up a message about their values either.
    EXPECT_TRUE(boxes_.Take().empty());
}

TEST_F(ColorAdjust, AMatchingTypeOfOneObjectLeavesThatOfAllObjects) {
    SetModel(true, 2);
    AdjustEach(kObjectPhoto);
    settings_.ColorAdjustMFP.MatchAll.nType = 1;
    auto& checker = ScriptedChecker::Install(*model_);
    // Stays at -1 if the rules are never asked.
    int typeDuringPass = -1;
    // Runs while the rules are being checked, and shows that the new type is already in the
    // settings by then: the rules judge the changed settings, not the ones before.
    checker.duringPass = [&](HWND) { typeDuringPass = settings_.ColorAdjustMFP.EachPhoto.Match.nType; };
    const INT_PTR result = Run([](DialogUser user) {
        user.ShownPage().Choose(IDC_MATCH_TYPE, 3);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(typeDuringPass, 3);
    EXPECT_EQ(settings_.ColorAdjustMFP.EachPhoto.Match.nType, 3);
    // The type of all objects is still the 1 set above, although the user chose 3 for photos.
    EXPECT_EQ(settings_.ColorAdjustMFP.MatchAll.nType, 1);
}

// On the third type what is set for text holds for photos and figures; a refusal takes back the copies too.
TEST_F(ColorAdjust, TheTextCopiesComeAndGoWithTheirChange) {
    const VariantSwitch color({{"_PRP_QUALTY_MFP_C", true}});
    SetModel(true, 3);
    auto& checker = ScriptedChecker::Install(*model_);
    Run([&](DialogUser user) {
        // The comma makes the switch happen first, so ShownPage returns the page of other settings
        // and not the one that was open before.
        const DialogUser other = (user.SwitchTab(IDC_ADJUST_TABS, 2), user.ShownPage());
        other.Choose(IDC_PURE_BLACK, 2);
        other.Choose(IDC_SCREEN, 3);
        // A reference to the live settings, so the checks after the refusal see the new state
        // without fetching it again.
        const ColorAdjustSettings& adjustment = ui::Dialog::Of(user.Window())->Settings().ColorAdjustMFP;
        EXPECT_EQ(std::tuple(adjustment.EachText.Others.nPureBlack, adjustment.EachPhoto.Others.nPureBlack,
                             adjustment.EachEtcType2.Others.nPureBlack),
                  std::tuple(2, 2, 2));
        // The screen is the exception: text gets 3 while photos stay at 0. Only the pure black
        // above was copied.
        EXPECT_EQ(std::tuple(adjustment.EachText.Others.nScreen, adjustment.EachPhoto.Others.nScreen),
                  std::tuple(3, 0));
        // The choice of 1 is refused, and text, photos and figures must each be back at 2, as must
        // the list.
        checker.result = ui::CheckResult::Forbidden;
        other.Choose(IDC_PURE_BLACK, 1);
        EXPECT_EQ(std::tuple(adjustment.EachText.Others.nPureBlack, adjustment.EachPhoto.Others.nPureBlack,
                             adjustment.EachEtcType2.Others.nPureBlack),
                  std::tuple(2, 2, 2));
        EXPECT_EQ(other.Chosen(IDC_PURE_BLACK), 2);
    });
}

// The matching type of text holds for photos and figures too, whether it is chosen, refused or taken from the
// defaults.
TEST_F(ColorAdjust, TheMatchingTypeOfTextIsCopiedToTheOtherObjects) {
    const VariantSwitch color({{"_PRP_QUALTY_MFP_C", true}});
    SetModel(true, 3);
    auto& checker = ScriptedChecker::Install(*model_);
    // Text, photos and figures, which must move together, and then the type of all objects, which
    // must not move at all.
    const auto types = [](DialogUser user) {
        const ColorAdjustSettings& adjustment = ui::Dialog::Of(user.Window())->Settings().ColorAdjustMFP;
        return std::tuple(adjustment.EachText.Match.nType, adjustment.EachPhoto.Match.nType,
                          adjustment.EachEtcType2.Match.nType, adjustment.MatchAll.nType);
    };
    const int all = settings_.ColorAdjustMFP.MatchAll.nType;
    const int byDefault = model_->DocDModeDefault.ColorAdjustMFP.EachText.Match.nType;
    // If the default were 2 as well, the check after Defaults could not tell a reset from no
    // change.
    ASSERT_NE(byDefault, 2);
    Run([&](DialogUser user) {
        const DialogUser matching = user.ShownPage();
        matching.Choose(IDC_MATCH_TYPE, 2);
        EXPECT_EQ(types(user), std::tuple(2, 2, 2, all));
        checker.result = ui::CheckResult::Forbidden;
        matching.Choose(IDC_MATCH_TYPE, 3);
        EXPECT_EQ(types(user), std::tuple(2, 2, 2, all));
        EXPECT_EQ(matching.Chosen(IDC_MATCH_TYPE), 2);
        // The rules have to accept changes again, or Defaults would be refused like the choice
        // before it.
        checker.result = ui::CheckResult::Completed;
        user.Click(IDC_DEFAULTS);
        EXPECT_EQ(types(user), std::tuple(byDefault, byDefault, byDefault, all));
        EXPECT_EQ(matching.Chosen(IDC_MATCH_TYPE), byDefault);
    });
}

// The profiles are set for each object alone, and so are their Defaults; the other pages keep theirs.
TEST_F(ColorAdjust, WhileAllObjectsAreAlikeTheProfilesHaveNoDefaults) {
    SetModel(true, 2);
    Run([&](DialogUser user) {
        ASSERT_TRUE(user.SwitchTab(IDC_ADJUST_TABS, 1));
        EXPECT_FALSE(user.ShownPage().IsEnabled(IDC_RGB_PROFILE));
        // The state of the button belongs to the page that is shown, so it has to follow both a
        // change of tab and a change of mode.
        EXPECT_FALSE(user.IsEnabled(IDC_DEFAULTS));
        ASSERT_TRUE(user.SwitchTab(IDC_ADJUST_TABS, 0));
        EXPECT_TRUE(user.IsEnabled(IDC_DEFAULTS));
        ASSERT_TRUE(user.SwitchTab(IDC_ADJUST_TABS, 1));
        // The change of mode keeps the profiles page in front, so the button must be updated
        // without a switch of tab.
        user.Click(IDC_ADJUST_EACH_OBJECT);
        ASSERT_EQ(ShownTemplate(user), IDD_ICC_PROFILE_PAGE);
        EXPECT_TRUE(user.IsEnabled(IDC_DEFAULTS));
        user.Click(IDC_ADJUST_ALL_OBJECTS);
        ASSERT_EQ(ShownTemplate(user), IDD_ICC_PROFILE_PAGE);
        EXPECT_FALSE(user.IsEnabled(IDC_DEFAULTS));
        user.Click(IDOK);
    });
}

// A profile that is no longer listed gives way to the first one, with its name; so do the job's simulations, which
// the page keeps without showing them.
TEST_F(ColorAdjust, AnUnlistedProfileBecomesTheFirstEntry) {
    SetModel(true, 2);
    AdjustEach(kObjectText);
    // None of these three numbers is in its list. The first belongs to text, the object chosen
    // above; the other two are the simulations.
    settings_.nCharRGBColor = 300;
    settings_.nSimProfileMode = 6;
    settings_.nSimCMYKGray = 9;
    Run([&](DialogUser user) {
        ASSERT_TRUE(user.SwitchTab(IDC_ADJUST_TABS, 1));
        EXPECT_EQ(user.ShownPage().Chosen(IDC_RGB_PROFILE), 0);
        user.Click(IDOK);
    });
    EXPECT_EQ(settings_.nCharRGBColor, 0);
    // The name stored beside the number must change with it, or the record would name a profile
    // other than the one in use.
    EXPECT_EQ(RECORD_FIELD(ResidentProfileRecord, szProfileName).WideText(settings_.CharRGBSc), L"Device Color");
    const OptionTable& simulations = model_->options["ColAdj_SimulationProf"];
    // front() below needs at least one entry.
    ASSERT_FALSE(simulations.empty());
    EXPECT_EQ(settings_.nSimProfileMode, simulations.front().nValue);
    EXPECT_EQ(RECORD_FIELD(ResidentProfileRecord, szProfileName).WideText(settings_.SimProfile),
              simulations.front().szText.substr(0, 40));
    EXPECT_EQ(settings_.nSimCMYKGray, 0);
}

// Defaults of the popup belong to the page that is shown, and of it only to what the mode and object name.
TEST_F(ColorAdjust, DefaultsGoToThePageThatIsShown) {
    SetModel(true, 2);
    const DocDMode defaults = settings_;
    // Three changes, of which Defaults may undo one. This is the page and the mode that are shown;
    // the next lies on another page, and the third on the same page but for one object only.
    settings_.ColorAdjustMFP.OthersAll.nScreen = 2;
    settings_.ColorAdjustMFP.MatchAll.nType = 3;
    settings_.ColorAdjustMFP.EachText.Others.nScreen = 1;
    Run([&](DialogUser user) {
        ASSERT_TRUE(user.SwitchTab(IDC_ADJUST_TABS, 2));
        EXPECT_EQ(user.ShownPage().Chosen(IDC_SCREEN), 2);
        // Defaults must reach the list at once, not only the settings.
        user.Click(IDC_DEFAULTS);
        EXPECT_EQ(user.ShownPage().Chosen(IDC_SCREEN), defaults.ColorAdjustMFP.OthersAll.nScreen);
        user.Click(IDOK);
    });
    EXPECT_EQ(settings_.ColorAdjustMFP.OthersAll.nScreen, defaults.ColorAdjustMFP.OthersAll.nScreen);
    EXPECT_EQ(settings_.ColorAdjustMFP.MatchAll.nType, 3);
    EXPECT_EQ(settings_.ColorAdjustMFP.EachText.Others.nScreen, 1);
}

// The profiles that the user listed as resident follow the model's, and one that is chosen is copied whole.
TEST_F(ColorAdjust, AResidentProfileIsListedAndTakenWhole) {
    SetModel(true, 2);
    AdjustEach(kObjectPhoto);
    // Zeroed first, so that the bytes which no text fills also compare equal at the end.
    ResidentProfileRecord named{}, unnamed{};
    RECORD_FIELD(ResidentProfileRecord, szDownloadName).SetText(named, std::wstring_view(L"office.icc"));
    RECORD_FIELD(ResidentProfileRecord, szProfileName).SetText(named, std::wstring_view(L"Office"));
    RECORD_FIELD(ResidentProfileRecord, szDownloadName).SetText(unnamed, std::wstring_view(L"plain.icc"));
    // Put into the sheet's own lists through a reference, and before Run, since the page fills its
    // list from them.
    auto& resident = ui::LoadSheetLists(sheet_.Context()).profiles[static_cast<size_t>(ProfileKind::RgbSource)];
    resident = {named, unnamed};
    Run([](DialogUser user) {
        ASSERT_TRUE(user.SwitchTab(IDC_ADJUST_TABS, 1));
        const DialogUser profiles = user.ShownPage();
        const auto entries = profiles.Entries(IDC_RGB_PROFILE);
        ASSERT_GE(entries.size(), 2u);
        // An entry is the file's name, then the profile's name in brackets, then where it is
        // stored; a profile without a name has no brackets.
        EXPECT_EQ(entries[entries.size() - 2], L"office.icc (Office) Hard Disk");
        EXPECT_EQ(entries.back(), L"plain.icc Hard Disk");
        // Resident profiles are numbered from 256, so this value takes the first of the two.
        profiles.Choose(IDC_RGB_PROFILE, 256);
        user.Click(IDOK);
    });
    EXPECT_EQ(settings_.nImageRGBColor, 256);
    // The whole record is compared, so a field left behind would show.
    EXPECT_EQ(std::memcmp(&settings_.ImageRGBSc, &named, sizeof named), 0);
    // The choice was made for photos; the profile number of text must not follow it.
    EXPECT_EQ(settings_.nCharRGBColor, defaults_.nCharRGBColor);
}

// The script changes the mode and then a setting on each of two pages, so Cancel has to undo the
// popup's own choice together with work on a page that is no longer shown.
TEST_F(ColorAdjust, CancelPutsBackWhatEveryPageDid) {
    SetModel(true, 2);
    const DocDMode before = settings_;
    Run([](DialogUser user) {
        user.Click(IDC_ADJUST_EACH_OBJECT);
        user.ShownPage().Choose(IDC_MATCH_TYPE, 2);
        ASSERT_TRUE(user.SwitchTab(IDC_ADJUST_TABS, 2));
        user.ShownPage().Choose(IDC_SCREEN, 1);
        user.Click(IDCANCEL);
    });
    EXPECT_TRUE(AreSame(settings_, before));
}

TEST_F(ColorAdjust, IsPhotographedWithEachPage) {
    SetModel(true, 2);
    RunOnOwnBlock([](DialogUser user) {
        // The names follow the tabs of the own block in order, so they must change together if a
        // tab is added or moved.
        const wchar_t* names[] = {L"color-adjustment-matching", L"color-adjustment-balance", L"color-adjustment-other"};
        for (int tab = 0; tab < 3; ++tab) {
            ASSERT_TRUE(user.SwitchTab(IDC_ADJUST_TABS, tab));
            Photograph(user, names[tab]);
        }
    });
    // The profiles have no tab on the own block, so their picture is taken on the sheet's
    // settings.
    AdjustEach(kObjectText);
    Run([](DialogUser user) {
        ASSERT_TRUE(user.SwitchTab(IDC_ADJUST_TABS, 1));
        Photograph(user, L"color-adjustment-profiles");
    });
    // The page of figures stands alone without profiles, so this picture needs no switch of tab.
    SetModel(false, 1);
    AdjustEach(kObjectFigure);
    Run([](DialogUser user) { Photograph(user, L"color-adjustment-figures"); });
}

// Alone in the grey frame, the page of figures is grey as the frame is; in a tab, a page takes the tab's face.
TEST_F(ColorAdjust, ThePageOfFiguresAloneIsOfTheFramesColour) {
    SetModel(false, 1);
    AdjustEach(kObjectFigure);
    Run([](DialogUser user) {
        const HWND page = user.ShownPage().Window();
        // These two conditions make sure that the page really stands alone; in a tab its colour
        // would be another.
        ASSERT_TRUE(IsWindowVisible(page));
        ASSERT_FALSE(IsWindowVisible(GetDlgItem(user.Window(), IDC_ADJUST_TABS)));
        RECT area{};
        GetClientRect(page, &area);
        const UniqueBitmap picture = CaptureClientArea(page);
        // The point lies just inside the lower right corner and must show the page's background,
        // so no control may be placed there.
        EXPECT_EQ(PixelOf(picture.Get(), area.right - 4, area.bottom - 4), GetSysColor(COLOR_BTNFACE));
        user.Click(IDCANCEL);
    });
}

// On this type both actions replace the pages, first through the mode and then through the figure
// with its different tabs, so pages are destroyed while the popup is open and not just when it
// closes.
TEST_F(ColorAdjust, LeaksNoHandles) {
    SetModel(true, 1);
    ExpectNoLeaks(50, [](DialogUser user) {
        user.Click(IDC_ADJUST_EACH_OBJECT);
        user.Choose(IDC_ADJUSTED_OBJECT, kObjectFigure);
    });
}

}  // namespace
}  // namespace orbelis::test
