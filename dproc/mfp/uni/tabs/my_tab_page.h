// My Tab: a page of the document sheet on which the user gathers copies of other tabs' controls.
//
// The page holds the panes of every document page and a child window, laid over its area, that holds the copies.
// The child is a page of the frame hosted by this one: its rows are those of the home tabs whose controls it holds,
// so a copy changes the same setting as its original, through the same rules. The child is made anew whenever the
// layout changes. What the sheet keeps of My Tab outlives both windows (MyTabSheet).
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <utility>

#include "common/sheet/my_tab_mode.h"
#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/settings/my_tab_layout.h"
#include "dproc/mfp/uni/tabs/my_tab_items.h"

namespace orbelis::ui {

struct MyTabSheet {
    bool prepared = false;
    std::optional<MyTabItems> items;  // those of the model
    MyTabLayout layout;
    CustomTabMode mode;
    bool mayCustomise = false;
    HWND page = nullptr;
    HWND child = nullptr;
    bool active = false;          // My Tab is the sheet's current page
    bool rebuildPending = false;  // the layout changed elsewhere; the child is made anew when the page is next shown
    int scrollPosition = 0;       // pixels, as the following
    int scrollMaximum = 0;
    int scrollPage = 0;
    int scrollStep = 0;
    RECT notice{};  // in the child, unscrolled; empty without the notice
};

/// The sheet's, prepared on first use from the dialog's model, printer and settings.
MyTabSheet& MyTabOf(Dialog& dialog);

const DialogDescriptor& MyTabPage();
const DialogDescriptor& MyTabChildPage();
const DialogDescriptor& MyTabSettingPopup();

/// Scrolls the copies, within their bounds.
void ScrollMyTabTo(MyTabSheet& state, int position);

/// Makes the child of the page anew for the present layout, keeping what the user has set. A change of the layout
/// from the control menu of My Tab itself shows a window that tells the user to wait meanwhile.
void RebuildMyTab(Dialog& page, bool showsWaiting = false);

/// Gives push buttons the icons of the dialog resource library, (control id, icon id), in front of their texts.
void SetButtonIcons(HWND dialog, std::span<const std::pair<int, int>> icons);

/// The customise dialog; true after OK, when the layout has been saved.
bool OpenMyTabSetting(Dialog& page);

/// Posted to the page: the layout has changed while My Tab is in front, and the child is to be made anew.
inline constexpr UINT kMyTabRebuild = WM_APP + 0x40;

/// The control menu of My Tab, offered on the controls of every home tab and of My Tab itself: true when it was
/// shown. For SetControlMenu.
bool ShowMyTabMenu(Dialog& dialog, HWND control, POINT screen);

}  // namespace orbelis::ui
