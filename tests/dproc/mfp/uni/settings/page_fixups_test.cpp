#include "dproc/mfp/uni/settings/page_fixups.h"

#include <gtest/gtest.h>

#include "common/records/option_values.h"
#include "tests/support/model/sample_models.h"

namespace orbelis::test {
namespace {

TEST(PageFixups, OrdersFollowTheOrientation) {
    const AttachedModel model;
    const struct {
        bool (*fit)(DocDMode&);
        DocField field;
        int orientation, nup;
        std::vector<int> fitted;  // of the values 0, 1, 2 ...
    } cases[] = {
        {FitPageLayoutToOrientation, DOC_FIELD(nPageLayout), kOrientationPortrait, kNup2, {0, 1, 0, 1, 0}},
        {FitPageLayoutToOrientation, DOC_FIELD(nPageLayout), kOrientationLandscape, kNup2, {2, 3, 2, 3, 2}},
        {FitPageLayoutToOrientation, DOC_FIELD(nPageLayout), kOrientationPortrait, kNup9, {4, 4, 4, 4, 4, 5, 6, 7, 4}},
        {FitPageLayoutToOrientation, DOC_FIELD(nPageLayout), kOrientationPortrait, kNupPoster2x2, {0, 1, 2, 3, 4}},
        {FitBookletOrderToOrientation, DOC_FIELD(nBookletOrder), kOrientationPortrait, 0, {1, 1, 2, 1, 2, 1}},
        {FitBookletOrderToOrientation, DOC_FIELD(nBookletOrder), kOrientationLandscape, 0, {3, 3, 4, 3, 4, 3}},
        {FitLayoutModeToOrientation, DOC_FIELD(nLayoutMode), kOrientationPortrait, 0, {0, 1, 4, 5, 4, 5}},
        {FitLayoutModeToOrientation, DOC_FIELD(nLayoutMode), kOrientationLandscape, 0, {0, 1, 2, 3, 2, 3}},
    };
    for (const auto& [fit, field, orientation, nup, fitted] : cases) {
        DocDMode settings = model->DocDModeDefault;
        settings.nOrientation = orientation;
        settings.bNup = nup != 0;
        settings.nNup = nup;
        for (int value = 0; const int expected : fitted) {
            field.Set(settings, value);
            EXPECT_EQ(fit(settings), value != expected);
            EXPECT_EQ(field.Get(settings), expected) << field.offset << ": " << value;
            ++value;
        }
    }
}

TEST(PageFixups, StaplesMoveToTheBoundEdge) {
    const AttachedModel model;
    const auto valueOf = [&](std::string_view keyword) {
        return FindOption(model->pCapabilities->pStapleList, keyword)->nValue;
    };
    DocDMode settings = model->DocDModeDefault;
    settings.nBinding = kBindingTop;
    settings.nStapleMode = valueOf("TwoStaplesLeft");
    EXPECT_TRUE(ui::FitStapleModeToBinding(settings));
    EXPECT_EQ(settings.nStapleMode, valueOf("TwoStaplesTop"));
}

}  // namespace
}  // namespace orbelis::test
