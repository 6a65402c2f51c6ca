// What the popups of the Layout page fit at opening stays when they are cancelled; only the user's own changes go.
#include "common/records/option_values.h"
#include "dproc/mfp/uni/popups/booklet_style.h"
#include "dproc/mfp/uni/popups/nup_style.h"
#include "resources/dialogs/booklet_style.h"
#include "resources/dialogs/nup_style.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"

namespace orbelis::test {
namespace {

using testing::ElementsAre;

using BookletStyle = PopupTest<ui::OpenBookletStyleDlg>;
using NupStyle = PopupTest<ui::OpenNupStyleDlg>;

// The landscape list offers Top and Bottom, so the stored left binding has become Top once the
// popup is open. Cancel has to drop the later Bottom and the border click, yet return to that Top
// and not to the stored Left.
TEST_F(BookletStyle, CancelKeepsTheBindingThatFitsTheOrientation) {
    settings_.nOrientation = kOrientationLandscape;
    settings_.nBookletOrder = kBookletLeft;
    const INT_PTR result = Run([](DialogUser user) {
        EXPECT_THAT(user.Entries(IDC_BOOKLET_BINDING), ElementsAre(L"Top Bind", L"Bottom Bind"));
        EXPECT_EQ(user.Chosen(IDC_BOOKLET_BINDING), kBookletTop);
        user.Choose(IDC_BOOKLET_BINDING, kBookletBottom);
        user.Click(IDC_BOOKLET_BORDER);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(std::tuple(settings_.nBookletOrder, settings_.bBookletBorder), std::tuple(kBookletTop, 0));
}

TEST_F(NupStyle, CancelKeepsThePageOrderThatFitsTheSheet) {
    settings_.bNup = 1;
    settings_.nNup = kNup4;
    settings_.nPageLayout = kNupOrderLeftToRight;
    // Holds the order as the opening fitted it, read before the number of pages changes, so that
    // it can still be compared after the popup has closed.
    int fitted = -1;
    Run([&](DialogUser user) {
        fitted = user.Chosen(IDC_NUP_ORDER);
        // Puts a user's change on top of the fitted one: Cancel has to bring back four pages
        // together with the order fitted to them.
        user.Choose(IDC_NUP, kNup2);
        user.Click(IDCANCEL);
    });
    EXPECT_GE(fitted, kNupOrderUpperLeftRows) << "four pages lie in rows and columns";
    EXPECT_EQ(std::tuple(settings_.nNup, +settings_.nPageLayout), std::tuple(kNup4, fitted));
}

}  // namespace
}  // namespace orbelis::test
