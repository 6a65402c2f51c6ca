// The order in which a document page's hooks see a message, and what a page answers to WM_DESTROY.
#include "dproc/mfp/uni/constraints/sheet_papers.h"
#include "dproc/mfp/uni/tabs/basic_page.h"
#include "dproc/mfp/uni/tabs/layout_page.h"
#include "dproc/mfp/uni/tabs/quality_page.h"
#include "resources/dialog_ids.h"
#include "tests/dproc/mfp/uni/tabs/rows/page_fixture.h"
#include "tests/support/siblings/sibling_doubles.h"

namespace orbelis::test {
namespace {

using PageOf = const ui::DialogDescriptor& (*)();

template <PageOf kPage>
INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ui::RunDialogMessage(kPage, window, message, wParam, lParam);
}

// Whether the sheet's paper lists are there: the lists' hook builds them as the first page opens.
bool HasPaperLists(HWND page) {
    const auto* context = reinterpret_cast<const PageContext*>(GetWindowLongPtrW(page, DWLP_USER));
    return context && !ui::SheetLocal<ui::SheetPaperLists>(context).papers.empty();
}

struct Seen {
    int hookedOpenings = 0;
    std::optional<bool> listsAtHook;  // when the device library's hook saw WM_INITDIALOG
    std::optional<bool> listsAtView;  // when the printer view first named its button
};

Seen seen;

INT_PTR WINAPI DeviceHook(DWORD, HWND window, UINT message, WPARAM, LPARAM, BOOL* handled) {
    *handled = FALSE;
    if (message == WM_INITDIALOG) {
        ++seen.hookedOpenings;
        seen.listsAtHook = HasPaperLists(window);
    }
    return 0;
}

LRESULT CALLBACK WatchViewButton(int code, WPARAM wParam, LPARAM lParam) {
    const auto& call = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && call.message == WM_SETTEXT && GetDlgCtrlID(call.hwnd) == IDC_SWITCH_VIEW &&
        !seen.listsAtView && ui::Dialog::Of(GetParent(call.hwnd))) {
        seen.listsAtView = HasPaperLists(GetParent(call.hwnd));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class PagePipeline : public testing::Test {
protected:
    PagePipeline() {
        seen = {};
        SiblingDoubles()["DDProc_DlgProc"] = reinterpret_cast<void*>(&DeviceHook);
    }
    ~PagePipeline() override {
        SiblingDoubles().clear();
        UnhookWindowsHookEx(watch_);
    }

    AttachedModel model_{kDeviceModel, ui::kUiLibrary};
    MessageBoxes boxes_;
    HHOOK watch_ = SetWindowsHookExW(WH_CALLWNDPROC, WatchViewButton, nullptr, GetCurrentThreadId());
};

struct PageCase {
    const char* name;
    int templateId;
    DLGPROC procedure;
    PageOf descriptor;
};

const PageCase kBasic{"basic", IDD_BASIC, Procedure<ui::BasicPage>, ui::BasicPage};
const PageCase kLayout{"layout", IDD_LAYOUT, Procedure<ui::LayoutPage>, ui::LayoutPage};
const PageCase kQuality{"quality", IDD_QUALITY, Procedure<ui::QualityPage>, ui::QualityPage};

// The device library hears of a page's opening once, after the hooks of its panes; on Basic the printer view comes
// before the paper lists, on the other pages after them.
TEST_F(PagePipeline, PanesComeBeforeTheDeviceLibraryAndBasicShowsItsViewBeforeItsLists) {
    for (const auto& [page, viewBeforeLists] : {std::pair{kBasic, true}, std::pair{kLayout, false}}) {
        seen = {};
        TestSheet sheet;
        sheet.OpenPage(GetDialogResourceModule(), page.templateId, page.procedure);
        EXPECT_EQ(seen.hookedOpenings, 1) << page.name;
        EXPECT_EQ(seen.listsAtHook, true) << page.name;
        EXPECT_EQ(seen.listsAtView, !viewBeforeLists) << page.name;
    }
}

// Layout answers that it has handled WM_DESTROY; Basic and Quality do not.
TEST_F(PagePipeline, OnlyLayoutAnswersWmDestroy) {
    for (const auto& [page, answer] : {std::pair{kBasic, 0}, std::pair{kLayout, 1}, std::pair{kQuality, 0}}) {
        TestSheet sheet;
        const HWND window = sheet.OpenPage(GetDialogResourceModule(), page.templateId, page.procedure);
        EXPECT_EQ(ui::RunDialogMessage(page.descriptor, window, WM_DESTROY, 0, 0), answer) << page.name;
    }
}

}  // namespace
}  // namespace orbelis::test
