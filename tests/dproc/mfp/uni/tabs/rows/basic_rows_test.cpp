// The Basic page on a sheet of its own, for the ways of setting media types that no sample model has.
#include "common/records/option_values.h"
#include "dproc/mfp/uni/tabs/basic_page.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/basic.h"
#include "resources/dialogs/user_setting.h"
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

// A method whose data the user does not give in the popup that it opens is not taken, and the sheet has nothing to
// apply. The method in force, chosen again while it lacks its data, asks for them too.
TEST_F(BasicPage, AMethodAsksForItsDataAndCountsOnlyWithThem) {
    capabilities_.nBoxSave = 1;
    const DialogUser page = Open();
    const uint8_t before = settings_.nOutputMethod;
    ASSERT_NE(before, kOutputSaveInBox);
    InPopup([&] { return page.Choose(IDC_OUTPUT_METHOD, kOutputSaveInBox), 0; },
            [](DialogUser popup) { popup.Click(IDCANCEL); });
    EXPECT_EQ(std::tuple(settings_.nOutputMethod, page.Chosen(IDC_OUTPUT_METHOD)), std::tuple(before, +before));
    EXPECT_FALSE(sheet_.IsApplyEnabled());

    settings_.nOutputMethod = kOutputSaveInBox;
    const DialogUser again = Open();
    int asked = 0;
    for (const int button : {IDCANCEL, IDOK}) {
        InPopup([&] { return again.Choose(IDC_OUTPUT_METHOD, kOutputSaveInBox), 0; },
                [&](DialogUser popup) {
                    ++asked;
                    popup.Type(IDC_USER_BOX_NUMBER, L"3");
                    popup.Click(button);
                });
        EXPECT_EQ(settings_.nOutputMethod, kOutputSaveInBox);
        EXPECT_EQ(sheet_.IsApplyEnabled(), button == IDOK);
    }
    EXPECT_EQ(asked, 2);
    EXPECT_STREQ(settings_.BoxNum, L"3");
}
}  // namespace
}  // namespace orbelis::test
