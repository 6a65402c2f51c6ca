// Child pages: modeless dialogs that a popup shows in its tab control (rows/page_tabs.h), and how the two talk.
//
// A page is a dialog of DialogKind::ChildPage with the popup's PageContext. The popup sends it these messages and
// takes its message result (DWLP_MSGRESULT) as the answer; the frame answers them from the page's descriptor.
#pragma once

#include <windows.h>

#include "common/sheet/page_context.h"

namespace orbelis::ui {

inline constexpr UINT kPageMayLeave = WM_APP + 1000;    // 1 refuses that another tab is shown
inline constexpr UINT kPageTabChanged = WM_APP + 1001;  // another tab is shown
inline constexpr UINT kPageAccept = WM_APP + 1002;      // OK: 1 when the page has stored what it holds
inline constexpr UINT kPageActivated = WM_APP + 1003;   // posted: the popup has come to the front

// A modeless page of VELDRW_S, within the library's activation context; null when it could not be made.
HWND CreateChildPageDialog(HWND owner, int templateId, DLGPROC procedure, const PageContext* context);

// Gives the page the texture of the tab behind it, where the themes library is there.
void UseTabTexture(HWND page);
// Takes it back, for a page that stands in a plain frame instead of a tab.
void UseDialogFace(HWND page);

// The tab control of the popup that holds the page, or null; and its selected tab, or -1.
HWND ContainerTabs(HWND page);
int ContainerTab(HWND page);

}  // namespace orbelis::ui
