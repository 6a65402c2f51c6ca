#include "dproc/mfp/uni/popups/custom_size.h"

#include "common/records/option_values.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/custom_size.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/dialogs/scripted_checker.h"

namespace orbelis::test {
namespace {

using CustomSize = PopupTest<ui::OpenCustomSizeDlg>;

// The size is all that the popup answers for, so what the rules changed meanwhile is not kept.
TEST_F(CustomSize, OkKeepsTheSizeAndDropsWhatTheRulesChanged) {
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    settings_.byUnitInUserDefPaper = kUnitMillimetre;
    const int copies = settings_.nCopies;
    checker.duringPass = [&](HWND) { settings_.nCopies = static_cast<int16_t>(copies + 4); };
    const INT_PTR result = Run([&](DialogUser user) {
        user.Type(IDC_WIDTH, L"200");
        user.Click(IDC_UNIT_INCH);
        EXPECT_EQ(settings_.nCopies, copies + 4);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::tuple(settings_.byUnitInUserDefPaper, settings_.sizInUserDefPaperMM.cx, settings_.nCopies),
              std::tuple(kUnitInch, 2000, copies));
}

}  // namespace
}  // namespace orbelis::test
