// PageTabs: a tab control of a popup, with the child pages that it shows (child_pages.h).
//
// The pages are made when the popup opens and go with it. With one page, that page shows every tab and learns of each
// change; with several, each tab has its own. Leaving a tab asks the page, and OK asks every page to store what it
// holds: the popup stays open unless all agree, and when no page could be made.
#pragma once

#include <functional>
#include <vector>

#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/frame/row.h"

namespace orbelis::ui {

struct ChildPage {
    int templateId;
    DLGPROC procedure;
};

class PageTabs : public RowOf<PageTabs> {
public:
    PageTabs(int tabId, std::function<std::vector<ChildPage>(Dialog&)> pages);

    void Open(Dialog& dialog) const override;
    bool Read(Dialog& dialog, Reading reading) const override;
    bool OnNotify(Dialog& dialog, const NMHDR& header) const override;
    void OnActivated(Dialog& dialog) const override;
    std::string Appearance(Dialog&) const override { return {}; }

private:
    std::function<std::vector<ChildPage>(Dialog&)> pages_;
};

// The page that the popup shows now, or null.
HWND ShownChildPage(HWND container);

}  // namespace orbelis::ui
