// The Layout page on a sheet of its own, for lists that no sample model gives.
#include "common/model/resource_libraries.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/tabs/layout_page.h"
#include "dproc/mfp/uni/ui_library.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/layout.h"
#include "resources/dialogs/tab_image_shift.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/model/sample_models.h"

namespace orbelis::test {
namespace {

INT_PTR CALLBACK LayoutProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ui::RunDialogMessage(ui::LayoutPage, window, message, wParam, lParam);
}

// A layout of more pages than any binding list has a place for.
constexpr int kNup8 = kNup16 + 1;

// The Layout page fits the order of an N-up grid to the orientation as it comes to the front.
TEST(LayoutPage, ComingToTheFrontFitsTheOrderOfTheGrid) {
    const AttachedModel model(kDeviceModel, ui::kUiLibrary);
    TestSheet sheet;
    sheet.settings.bNup = 1;
    sheet.settings.nNup = kNup4;
    sheet.settings.nPageLayout = kNupOrderLeftToRight;
    [[maybe_unused]] const DialogUser page(sheet.OpenPage(GetDialogResourceModule(), IDD_LAYOUT, LayoutProc));
    EXPECT_EQ(sheet.settings.nPageLayout, kNupOrderUpperLeftRows);
}

// The page's pictures follow the tab image shift popup while it is open, and go back with its Cancel.
TEST(LayoutPage, ThePicturesFollowTheTabImageShiftPopupWhileItIsOpen) {
    const AttachedModel model(kDeviceModel, ui::kUiLibrary);
    model->pCapabilities->bTABImageShift = true;
    TestSheet sheet;
    const DialogUser page(sheet.OpenPage(GetDialogResourceModule(), IDD_LAYOUT, LayoutProc));
    ASSERT_TRUE(page.IsShown(IDC_TAB_IMAGE_SHIFT));
    page.Click(IDC_TAB_IMAGE_SHIFT);
    const int before = sheet.settings.nTABWidth_mm;
    InPopup([&] { return page.Click(IDC_TAB_IMAGE_SHIFT_DETAILS), 0; },
            [&](DialogUser popup) {
                popup.Spin(IDC_TAB_SHIFT_SPINNER, 1);
                EXPECT_NE(GetSettingsToDraw(sheet.Context(), true)->nTABWidth_mm, before);
                popup.Click(IDCANCEL);
            });
    EXPECT_EQ(GetSettingsToDraw(sheet.Context(), true)->nTABWidth_mm, before);
}

TEST(LayoutPage, LeavesWithNoBindingPositionWhereTheSheetHasNone) {
    const AttachedModel model(kDeviceModel, ui::kUiLibrary);
    ASSERT_TRUE(model->pCapabilities->bBindingEdge) << "the model must keep a binding list for each sheet";
    model->options["Nup_op"].push_back({.szKeyword = "8up", .nValue = kNup8, .szText = L"8 in 1"});
    TestSheet sheet;
    sheet.settings.bNup = 1;
    sheet.settings.nNup = kNup8;
    const DialogUser page(sheet.OpenPage(GetDialogResourceModule(), IDD_LAYOUT, LayoutProc));

    EXPECT_EQ(page.Chosen(IDC_NUP), kNup8);
    EXPECT_THAT(page.Entries(IDC_BINDING), testing::IsEmpty());
    EXPECT_FALSE(page.IsEnabled(IDC_BINDING));
    EXPECT_TRUE(sheet.LeavePage());

    page.Click(IDC_NUP_ON);
    EXPECT_THAT(page.Entries(IDC_BINDING), testing::Not(testing::IsEmpty()));
    EXPECT_TRUE(page.IsEnabled(IDC_BINDING));
    EXPECT_NE(page.Chosen(IDC_BINDING), -1);
    EXPECT_TRUE(sheet.LeavePage());
}

}  // namespace
}  // namespace orbelis::test
