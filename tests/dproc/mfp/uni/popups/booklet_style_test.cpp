#include "dproc/mfp/uni/popups/booklet_style.h"

#include "common/records/option_values.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/booklet_style.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"

namespace orbelis::test {
namespace {

using BookletStyle = PopupTest<ui::OpenBookletStyleDlg>;

// The preview goes grey with the controls; OK keeps what the settings hold.
TEST_F(BookletStyle, WithoutPermissionEverythingButTheButtonsIsDisabled) {
    settings_.nBookletOrder = kBookletRight;
    settings_.bBookletBorder = 1;
    sheet_.DenyPermission();
    const INT_PTR result = Run([](DialogUser user) {
        for (const int id :
             {IDC_PREVIEW, IDC_BOOKLET_BINDING_LABEL, IDC_BOOKLET_BINDING, IDC_BOOKLET_BORDER, IDC_DEFAULTS}) {
            EXPECT_FALSE(user.IsEnabled(id)) << id;
        }
        for (const int id : {IDOK, IDCANCEL, IDHELP}) EXPECT_TRUE(user.IsEnabled(id)) << id;
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::tuple(settings_.nBookletOrder, settings_.bBookletBorder), std::tuple(kBookletRight, 1));
}

}  // namespace
}  // namespace orbelis::test
