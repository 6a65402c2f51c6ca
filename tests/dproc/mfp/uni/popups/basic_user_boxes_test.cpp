// The Basic page as it opens the user settings, on a model whose popups this test may change.
#include <prsht.h>

#include "common/model/resource_libraries.h"
#include "common/records/option_values.h"
#include "common/stores/user_auth_store.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/basic.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/printer/test_printer.h"

extern "C" INT_PTR CALLBACK Prc_DocPaper1Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace orbelis::test {
namespace {

class BasicUserSettings : public testing::Test {
protected:
    BasicUserSettings() { settings_.nOutputMethod = kOutputSaveInBox; }

    DialogUser Open() { return DialogUser(sheet_.OpenPage(GetDialogResourceModule(), IDD_BASIC, Prc_DocPaper1Proc)); }

    AttachedModel model_{kDriverModel, ui::kUiLibrary};
    TestPrinter printer_;
    TestSheet sheet_{printer_.Handle()};
    DocDMode& settings_ = sheet_.settings;
    MessageBoxes boxes_;
};

// Job retention is what the button serves: a model without it has none.
TEST_F(BasicUserSettings, TheButtonGoesWithJobRetention) {
    for (const bool retains : {true, false}) {
        CurrentModel().pCapabilities->bJobRetention = retains;
        const DialogUser page = Open();
        EXPECT_EQ(page.IsShown(IDC_USER_SETTINGS), retains);
        EXPECT_EQ(page.IsShown(IDC_OUTPUT_METHOD), retains);
    }
}

// The boxes that the popup listed reach the user's store at Apply, for the next sheet to show, and are read again
// by that sheet.
TEST_F(BasicUserSettings, ApplyKeepsTheListedBoxes) {
    CurrentModel().pCapabilities->nBoxSave = 2;
    const std::vector<std::wstring> listed{L"12,1,Minutes", L"7,2,Drafts"};
    ASSERT_TRUE(WriteBoxList(printer_.Handle(), listed));
    const DialogUser page = Open();
    InPopup([&] { return page.Click(IDC_USER_SETTINGS), 0; }, [](DialogUser popup) { popup.Click(IDCANCEL); });
    ASSERT_TRUE(WriteBoxList(printer_.Handle(), std::vector<std::wstring>{}));
    PropSheet_Apply(GetParent(page.Window()));
    EXPECT_EQ(ReadBoxList(printer_.Handle()), listed);
}

}  // namespace
}  // namespace orbelis::test
