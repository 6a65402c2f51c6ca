// The Basic page on a sheet of its own, for the ways of setting media types that no sample model has.
#include "common/records/option_values.h"
#include "dproc/mfp/uni/tabs/basic_page.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/basic.h"
#include "tests/dproc/mfp/uni/tabs/rows/page_fixture.h"

namespace orbelis::test {
namespace {

using BasicPage = PageTest<ui::BasicPage, IDD_BASIC>;

// The popup of the trays' media is there whatever tray is chosen. Where the media type is set through the popup of
// the automatic tray, that popup is used as the media list would be: on a model whose trays hold media of their own,
// only while the tray is chosen automatically.
TEST_F(BasicPage, TheMediaPopupsStayInPlaceAndFollowTheTray) {
    capabilities_.bMediaTypeDetail = true;
    for (const bool perTray : {true, false}) {
        capabilities_.bPaperSourceTraySetting = perTray;
        settings_.nDefaultSource = kTrayAuto;
        const DialogUser page = Open();
        EXPECT_EQ(page.IsShown(IDC_TRAY_MEDIA_TYPE), perTray);
        ASSERT_TRUE(page.IsShown(IDC_AUTO_TRAY_MEDIA_TYPE)) << perTray;
        EXPECT_TRUE(page.IsEnabled(IDC_AUTO_TRAY_MEDIA_TYPE)) << perTray;
        page.Choose(IDC_TRAY, kTray2);
        ASSERT_EQ(settings_.nDefaultSource, kTray2);
        EXPECT_EQ(page.IsShown(IDC_TRAY_MEDIA_TYPE), perTray);
        ASSERT_TRUE(page.IsShown(IDC_AUTO_TRAY_MEDIA_TYPE)) << perTray;
        EXPECT_EQ(page.IsEnabled(IDC_AUTO_TRAY_MEDIA_TYPE), !perTray);
    }
}

}  // namespace
}  // namespace orbelis::test
