// Which of the spooler's forms the paper list of a document sheet offers.
#include "common/records/option_values.h"
#include "dproc/mfp/uni/constraints/sheet_papers.h"
#include "dproc/mfp/uni/tabs/basic_page.h"
#include "resources/dialog_ids.h"
#include "tests/dproc/mfp/uni/tabs/rows/page_fixture.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

INT_PTR CALLBACK BasicProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ui::RunDialogMessage(ui::BasicPage, window, message, wParam, lParam);
}

class SheetPaperLists : public testing::Test {
protected:
    // The forms in the paper list of a sheet on the printer that offers all of the spooler's forms; none of them is
    // the user's own, since Wine adds no form.
    size_t ListedForms(bool hostTracksChanges) {
        TestSheet sheet(printer_.Handle());
        sheet.block.devOption.UseServerForm = TRUE;
        sheet.block.changeTracking = hostTracksChanges;
        sheet.OpenPage(GetDialogResourceModule(), IDD_BASIC, BasicProcedure);
        return std::ranges::count_if(ui::SheetLocal<ui::SheetPaperLists>(sheet.Context()).papers,
                                     [](const PaperSizeItem& paper) { return paper.nValue & kPaperFormFlag; });
    }

    AttachedModel model_{kDeviceModel, ui::kUiLibrary};
    MessageBoxes boxes_;
    TestPrinter printer_;
};

// A host that tracks changes keeps the forms itself, so that its sheet offers only the user's own.
TEST_F(SheetPaperLists, AllOfTheSpoolersFormsOnlyWhereTheHostDoesNotTrackChanges) {
    EXPECT_GT(ListedForms(false), 0u);
    EXPECT_EQ(ListedForms(true), 0u);
}

}  // namespace
}  // namespace orbelis::test
