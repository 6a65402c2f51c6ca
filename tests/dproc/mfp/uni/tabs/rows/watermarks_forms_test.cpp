// The reduced form of the Watermarks/Forms page, which this build does not show, and what both forms refuse to the old
// print host.
#include "common/dialogs/controls.h"
#include "common/model/capabilities/feature_settings.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/constraints/host_environment.h"
#include "dproc/mfp/uni/tabs/watermarks_page.h"
#include "dproc/mfp/uni/tabs/watermarks_stamps.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/watermarks.h"
#include "resources/dialogs/watermarks_stamps.h"
#include "tests/dproc/mfp/uni/tabs/rows/page_fixture.h"
#include "tests/support/dialogs/window_picture.h"
#include "tests/support/variants/variant_switch.h"

extern "C" INT_PTR CALLBACK Prc_DocWOProc(HWND, UINT, WPARAM, LPARAM);

namespace orbelis::test {
namespace {

constexpr int kCopySecurity = 2;

class WatermarksForms : public PageTest<ui::WatermarksPage, IDD_WATERMARKS> {
protected:
    DialogUser OpenForm(TestSheet& sheet, int templateId) {
        return DialogUser(sheet.OpenPage(GetDialogResourceModule(), templateId, Prc_DocWOProc));
    }

    const VariantSwitch::States reduced_{{"_PRP_SYNCMP_TYPE1", false}, {"_PRP_SYNCMP_TYPE2", true}};
};

// Of the stamps the reduced form has only the driver's own copy protection.
TEST_F(WatermarksForms, TheReducedFormProtectsCopiesOnlyByTheDriver) {
    const VariantSwitch variants(reduced_);
    for (const int kind : {kCopySecurity, kCopyProtectByDriver}) {
        SCOPED_TRACE(kind);
        capabilities_.nCopyProtect = kind;
        TestSheet sheet;
        const DialogUser page = OpenForm(sheet, IDD_WATERMARKS_T2);
        ASSERT_NE(ui::Dialog::Of(page.Window()), nullptr);
        EXPECT_TRUE(page.IsShown(IDC_WATERMARK));
        EXPECT_EQ(page.IsShown(IDC_COPY_PROTECT), kind == kCopyProtectByDriver);
        EXPECT_EQ(page.IsShown(IDC_COPY_PROTECT_DETAIL), kind == kCopyProtectByDriver);
        if (kind != kCopyProtectByDriver) continue;
        EXPECT_FALSE(page.IsEnabled(IDC_COPY_PROTECT_DETAIL));
        page.Click(IDC_COPY_PROTECT);
        EXPECT_EQ(sheet.settings.bCopyProtect, 1);
        EXPECT_TRUE(page.IsEnabled(IDC_COPY_PROTECT_DETAIL));
        // As in the full form, the button stands at the right of its column.
        EXPECT_EQ(ui::GetDlgItemClientRect(page.Window(), IDC_COPY_PROTECT_DETAIL).right,
                  ui::GetDlgItemClientRect(page.Window(), IDC_COPY_PROTECT).right);
        SavePicture(CaptureClientArea(GetParent(page.Window())).Get(), L"watermarks_forms_reduced");
    }
}

// Before Vista the print host of 32-bit programs prints a watermark, and the driver's copy protection, from metafiles,
// which it cannot make on a page of its own for another machine's printer.
TEST_F(WatermarksForms, TheOldPrintHostsOwnPageOffersNoWatermark) {
    capabilities_.nCopyProtect = kCopyProtectByDriver;
    for (const bool full : {true, false}) {
        const VariantSwitch variants(full ? VariantSwitch::States{} : reduced_);
        for (const bool vista : {true, false}) {
            SCOPED_TRACE(std::string(full ? "full" : "reduced") + (vista ? ", Vista" : ", before Vista"));
            TestSheet sheet;
            sheet.block.marker = 0;
            ui::HostEnvironment& host = ui::GetHostEnvironment(sheet.Context());
            host.vista = vista;
            host.splwow = true;
            host.connection = true;
            const DialogUser page = OpenForm(sheet, full ? IDD_WATERMARKS : IDD_WATERMARKS_T2);
            // A page of its own is locked besides.
            EXPECT_EQ(RowEnables(page.Window(), IDC_WATERMARK), vista);
            EXPECT_EQ(RowEnables(page.Window(), IDC_COPY_PROTECT), vista);
        }
    }
}

// Nor can it spool a password copy, which a page of its own that shows copy protection off gives up for the
// printer's default operation.
TEST_F(WatermarksForms, TheOldPrintHostsOwnPageGivesUpAPasswordCopyThatIsOff) {
    ASSERT_EQ(capabilities_.nCopyProtect, kCopySecurity);
    capabilities_.bEMFSpool = true;
    ASSERT_NE(model_->DocDModeDefault.nCSE_CopyProtectOp, kCopySecurityPasswordCopy);
    for (const bool vista : {true, false}) {
        SCOPED_TRACE(vista ? "Vista" : "before Vista");
        TestSheet sheet;
        sheet.block.marker = 0;
        ui::HostEnvironment& host = ui::GetHostEnvironment(sheet.Context());
        host.vista = vista;
        host.splwow = true;
        host.connection = true;
        const DialogUser page = OpenForm(sheet, IDD_WATERMARKS);
        ASSERT_TRUE(page.IsShown(IDC_COPY_PROTECT_OPERATION));
        // The fit that the page runs when it comes to the front, on the settings of a page of its own.
        ui::Dialog& dialog = *ui::Dialog::Of(page.Window());
        dialog.DeviceOptions().EMFSpool = 1;
        DocDMode& settings = dialog.Settings();
        settings.bCopyProtect = 0;
        settings.nCSE_CopyProtectOp = kCopySecurityPasswordCopy;
        EXPECT_EQ(ui::FitCopyOperationOfOldHost(dialog), !vista);
        EXPECT_EQ(settings.nCSE_CopyProtectOp,
                  vista ? kCopySecurityPasswordCopy : model_->DocDModeDefault.nCSE_CopyProtectOp);
    }
}

}  // namespace
}  // namespace orbelis::test
