// The Watermarks/Forms page on a sheet of its own, for the kinds of copy protection that no sample model has.
#include "common/dialogs/controls.h"
#include "common/model/capabilities/feature_settings.h"
#include "dproc/mfp/uni/tabs/watermarks_page.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/watermarks.h"
#include "resources/dialogs/watermarks_stamps.h"
#include "tests/dproc/mfp/uni/tabs/rows/page_fixture.h"

namespace orbelis::test {
namespace {

using WatermarksPage = PageTest<ui::WatermarksPage, IDD_WATERMARKS>;

// Without the list of operations the details button moves up under the switch; the driver's own copy protection
// leaves it where it is.
TEST_F(WatermarksPage, TheCopyProtectionButtonTakesThePlaceOfTheOperations) {
    for (const auto& [kind, moves] :
         {std::pair(1, true), std::pair(2, false), std::pair(kCopyProtectByDriver, false)}) {
        capabilities_.nCopyProtect = kind;
        const DialogUser page = Open();
        const RECT check = ui::GetDlgItemClientRect(page.Window(), IDC_COPY_PROTECT);
        const RECT button = ui::GetDlgItemClientRect(page.Window(), IDC_COPY_PROTECT_DETAIL);
        EXPECT_EQ(button.left == check.left && button.top == check.bottom + 5, moves) << kind;
    }
}

// Where the host's forms and the device's overlays are chosen by a mode, the text that takes the list's place is
// greyed while the mode prints no form, and names the device's overlays in their mode.
TEST_F(WatermarksPage, TheOverlayTextIsGreyedUnlessItNamesWhatPrints) {
    capabilities_.bOverlay = true;
    capabilities_.nOverlay_DlgType = kSoftAndPrinter2Overlay;
    for (const auto& [mode, named] : {std::pair(kOverlayModeNone, false), std::pair(kOverlayModeDevice, true)}) {
        settings_.nOverlay_Switch_op = static_cast<uint8_t>(mode);
        const DialogUser page = Open();
        ASSERT_TRUE(page.IsShown(IDC_OVERLAY_INFO)) << mode;
        EXPECT_FALSE(page.IsShown(IDC_OVERLAY_FORMS)) << mode;
        EXPECT_EQ(page.IsEnabled(IDC_OVERLAY_INFO), named) << mode;
    }
}

}  // namespace
}  // namespace orbelis::test
