// The two types that this build does not show; the third is tested through the sheet.
#include "dproc/mfp/uni/popups/image_shift.h"

#include "common/records/option_values.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/image_shift.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

struct SignedAmounts {
    VariantSwitch variant{{{"_DLG_IMGSHIFT_TYPE1", true}, {"_DLG_IMGSHIFT_TYPE3", false}}};
};

struct WithGaps {
    VariantSwitch variant{{{"_DLG_IMGSHIFT_TYPE2", true}, {"_DLG_IMGSHIFT_TYPE3", false}}};
};

// The variant comes first, since the model is loaded for it.
class ImageShiftType1 : SignedAmounts, public PopupTest<ui::OpenImageShiftDlg> {};
class ImageShiftType2 : WithGaps, public PopupTest<ui::OpenImageShiftDlg> {};

TEST_F(ImageShiftType1, NamesItsRangeInTheTitleAndLimitsTheInchTwin) {
    model_->ranges.ImgShiftPrn_FrontH = {-100, 200};
    settings_.byImageShiftUnit = kUnitMillimetre;
    Run([](DialogUser user) {
        EXPECT_EQ(user.Text(IDC_FRONT_GROUP), L"Front side [-10.0...+20.0mm]");
        EXPECT_EQ(user.Text(IDC_BACK_X), L"");
        user.Type(IDC_FRONT_X, L"-10");
        user.Type(IDC_FRONT_Y, L"-15.5");
        user.Click(IDC_UNIT_INCH);
        EXPECT_EQ(user.Text(IDC_FRONT_GROUP), L"Front side [-0.38...+0.78inch]");
        user.Click(IDOK);
    });
    EXPECT_EQ(std::tuple(settings_.nFrontImgShiftX, settings_.nFrontImgShiftX_Inch), std::tuple(-100, -38));
    EXPECT_EQ(std::tuple(settings_.nFrontImgShiftY, settings_.nFrontImgShiftY_Inch), std::tuple(-155, -61));
}

TEST_F(ImageShiftType2, MirrorsOnlyTheGapsThatTheModelHas) {
    ModelCapabilities& capabilities = *model_->pCapabilities;
    capabilities.bImgShiftMFP_BackI = capabilities.bImgShiftMFP_FrontO = true;
    capabilities.bImgShiftMFP_BackO = false;
    settings_.nDuplex = kDuplexTwoSided;
    settings_.bImgShiftBackAuto = 1;
    settings_.byImageShiftUnit = kUnitMillimetre;
    Run([](DialogUser user) {
        EXPECT_FALSE(user.IsShown(IDC_BACK_OFFSET));
        user.Type(IDC_FRONT_INTERVAL, L"3");
        user.Type(IDC_FRONT_OFFSET, L"4");
        user.Click(IDOK);
    });
    EXPECT_EQ(std::tuple(settings_.ImgShiftBackSide.nInterval, settings_.ImgShiftBackSide.nOffset), std::tuple(30, 0));
}

}  // namespace
}  // namespace orbelis::test
