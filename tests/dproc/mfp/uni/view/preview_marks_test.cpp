#include "dproc/mfp/uni/view/preview_marks.h"

#include <gmock/gmock.h>

#include <functional>

#include "common/records/option_values.h"
#include "dproc/mfp/uni/ui_library.h"
#include "resources/pane_bitmap_ids.h"
#include "tests/dproc/mfp/uni/view/recording_canvas.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/model/sample_models.h"

namespace orbelis::test {
namespace {

using Painter = void (*)(ui::PictureCanvas&, const ui::PreviewFacts&, const RECT&);

constexpr RECT kPortraitPage{60, 60, 156, 192};
constexpr RECT kLandscapePage{40, 80, 172, 176};

class PreviewMarksTest : public testing::Test {
protected:
    PreviewMarksTest() {
        settings_.bNup = 0;
        settings_.nDuplex = kDuplexOneSided;
        settings_.bLayout = 0;
        settings_.bMusenToji = 0;
        settings_.bPunch = 0;
        settings_.bStaple = 0;
        settings_.bCenterStapleFold = 0;
        settings_.bFolding = 0;
        settings_.nBinding = kBindingLeft;
        settings_.nOrientation = kOrientationPortrait;
    }

    // What the painter draws on a sheet that lies as `landscape` says.
    std::vector<Drawn> Paint(Painter painter, bool landscape) {
        RecordingCanvas canvas;
        const ui::PreviewFacts facts{settings_, capabilities_, landscape, true};
        painter(canvas, facts, landscape ? kLandscapePage : kPortraitPage);
        return canvas.drawn;
    }

    // The one picture that the painter draws, or 0 for none.
    int PaintedImage(Painter painter, bool landscape) {
        const std::vector<Drawn> drawn = Paint(painter, landscape);
        EXPECT_LE(drawn.size(), 1u);
        return drawn.empty() ? 0 : drawn.front().pair.image;
    }

    AttachedModel model_{kDriverModel, ui::kUiLibrary};
    TestSheet sheet_;
    DocDMode& settings_ = sheet_.settings;
    ModelCapabilities capabilities_ = *model_->pCapabilities;
};

struct PunchCase {
    int binding;
    bool landscape;
    int code;
    int image;
};

TEST_F(PreviewMarksTest, PunchesTheHolesOfTheBoundEdge) {
    capabilities_.bBindingEdge = false;
    settings_.bPunch = 1;
    const PunchCase cases[] = {
        {kBindingLeft, false, 1, 10010}, {kBindingLeft, false, 2, 10014}, {kBindingLeft, false, 11, 10018},
        {kBindingLeft, false, 6, 0},     {kBindingLeft, true, 4, 10022},  {kBindingRight, false, 7, 10014},
        {kBindingTop, false, 12, 10028}, {kBindingTop, true, 6, 10008},   {kBindingTop, false, 4, 0},
    };
    for (const PunchCase& c : cases) {
        settings_.nBinding = static_cast<uint8_t>(c.binding);
        settings_.nPunchNum = static_cast<uint8_t>(c.code);
        EXPECT_EQ(PaintedImage(ui::DrawPunchMarks, c.landscape), c.image)
            << "binding " << c.binding << ", code " << c.code << (c.landscape ? ", landscape" : "");
    }
}

TEST_F(PreviewMarksTest, PutsHolesInsideTheBoundEdgeAndNoneWhereTheyCannotBe) {
    capabilities_.bBindingEdge = false;
    settings_.bPunch = 1;
    settings_.nPunchNum = 1;
    settings_.nBinding = kBindingRight;
    const std::vector<Drawn> right = Paint(ui::DrawPunchMarks, false);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(right[0].at.x, kPortraitPage.right - 1 - 10);
    EXPECT_EQ(right[0].at.y, kPortraitPage.top + 1);

    settings_.nDuplex = kDuplexBooklet;
    EXPECT_EQ(PaintedImage(ui::DrawPunchMarks, false), 0) << "booklet";
    settings_.nDuplex = kDuplexOneSided;
    capabilities_.bBindingEdge = true;
    EXPECT_EQ(PaintedImage(ui::DrawPunchMarks, false), 0) << "eight positions";
}

struct StapleCase {
    const char* name;
    std::function<void(DocDMode&)> edit;
    bool landscape;
    int image;
};

TEST_F(PreviewMarksTest, StaplesByPositionModeAndSheet) {
    capabilities_.bBindingEdge = false;
    const StapleCase cases[] = {
        {"corner at the left", [](DocDMode& s) { s.nStapleMode = 3; }, false, 9990},
        {"two at the left", [](DocDMode& s) { s.nStapleMode = 5; }, true, 10004},
        {"top right", [](DocDMode& s) { s.nBinding = kBindingRight, s.nStapleMode = 4; }, false, 9994},
        {"two at the top", [](DocDMode& s) { s.nBinding = kBindingTop, s.nStapleMode = 7; }, true, 9996},
        {"centre, whatever the binding", [](DocDMode& s) { s.nBinding = kBindingTop, s.nStapleMode = 8; }, false,
         10002},
        {"centre fold without staples", [](DocDMode& s) { s.bStaple = 0, s.bCenterStapleFold = 1; }, true, 10004},
        {"a mode that the edge cannot have", [](DocDMode& s) { s.nStapleMode = 7; }, false, 0},
        {"perfect binding", [](DocDMode& s) { s.bMusenToji = 1, s.nStapleMode = 3; }, false, 0},
        {"booklet with a centre fold only",
         [](DocDMode& s) { s.nDuplex = kDuplexBooklet, s.bStaple = 0, s.bCenterStapleFold = 1; }, true, 10004},
    };
    for (const StapleCase& c : cases) {
        const DocDMode saved = settings_;
        settings_.bStaple = 1;
        c.edit(settings_);
        EXPECT_EQ(PaintedImage(ui::DrawStapleMarks, c.landscape), c.image) << c.name;
        settings_ = saved;
    }
}

TEST_F(PreviewMarksTest, ShowsTheBookletsProfileWithItsSaddleStaple) {
    capabilities_.bBookletPrint = true;
    settings_.nDuplex = kDuplexBooklet;
    settings_.bCenterStapleFold = 1;
    settings_.nBookletOrder = kBookletLeft;
    const std::vector<Drawn> profile = Paint(ui::DrawBookletStapleMark, true);
    ASSERT_EQ(profile.size(), 1u);
    EXPECT_EQ(profile[0].pair, bitmaps::kBookletProfiles[0][3]);
    EXPECT_EQ(profile[0].at.x, 5);

    settings_.nOrientation = kOrientationLandscape;
    settings_.nBookletOrder = kBookletBottom;
    settings_.bCenterStapleFold = 0;
    settings_.bFolding = 1;
    EXPECT_EQ(PaintedImage(ui::DrawBookletStapleMark, false), bitmaps::kBookletProfiles[3][2].image);
    EXPECT_EQ(PaintedImage(ui::DrawBookletEdgeMark, false), bitmaps::kBookletFoldLeft.image) << "bound where it folds";
}

struct SideCase {
    int duplex;
    int binding;
    bool landscape;
    BitmapPair picture;
    POINT at;
};

TEST_F(PreviewMarksTest, MarksTheBoundSideOfTwoSidedJobs) {
    capabilities_.bBindingEdge = false;
    const auto [left, top, right, bottom] = kPortraitPage;
    const SideCase cases[] = {
        {kDuplexTwoSided, kBindingLeft, false, bitmaps::kBindingSideColour[0], {right - 10 + 6, top - 2}},
        {kDuplexTwoSided, kBindingRight, false, bitmaps::kBindingSideColour[1], {left - 2, top - 2}},
        {kDuplexTwoSided, kBindingTop, false, bitmaps::kBindingSideColour[6], {left - 2, bottom - 10 + 6}},
        {kDuplexOneSided, kBindingLeft, false, {}, {}},
    };
    for (const SideCase& c : cases) {
        settings_.nDuplex = static_cast<uint8_t>(c.duplex);
        settings_.nBinding = static_cast<uint8_t>(c.binding);
        const std::vector<Drawn> drawn = Paint(ui::DrawBindingSideMark, c.landscape);
        if (!c.picture.image) {
            EXPECT_TRUE(drawn.empty());
            continue;
        }
        ASSERT_EQ(drawn.size(), 1u) << c.binding;
        EXPECT_EQ(drawn[0].pair, c.picture) << c.binding;
        EXPECT_EQ(std::pair(drawn[0].at.x, drawn[0].at.y), std::pair(c.at.x, c.at.y)) << c.binding;
    }
}

TEST_F(PreviewMarksTest, DrawsTheMarginOnlyWhereTheBindingIs) {
    capabilities_.bBindingEdge = false;
    settings_.bBinding = 1;
    EXPECT_EQ(PaintedImage(ui::DrawBindingMarginMark, false), bitmaps::kMarginDownPortrait.set.image);
    settings_.bBinding = 0;
    settings_.nBinding = kBindingTop;
    EXPECT_EQ(PaintedImage(ui::DrawBindingMarginMark, true), bitmaps::kMarginAlongLandscape.unset.image);
    capabilities_.bBindingEdge = true;
    settings_.nBinding = kBindingLongEdgeBottom;
    const std::vector<Drawn> bottom = Paint(ui::DrawBindingMarginMark, true);
    ASSERT_EQ(bottom.size(), 1u);
    EXPECT_EQ(bottom[0].at.y, kLandscapePage.bottom - 1 - 10);
}

TEST_F(PreviewMarksTest, TurnsAndPlacesTheWatermarkText) {
    settings_.bWmk = 1;
    settings_.WmkInfo.nAngle = -45;
    settings_.WmkInfo.ptWmkPos = {33, 0};
    settings_.WmkInfo.crColor = RGB(200, 0, 100);
    settings_.WmkInfo.bBkGrnd = 1;
    settings_.nColorMode = 0;
    const ui::PreviewFacts facts{settings_, capabilities_, false, true};
    const RECT frame{10, 10, 100, 130};
    const auto centred = ui::PlanWatermark(facts, frame);
    ASSERT_EQ(centred.size(), 1u);
    EXPECT_EQ(centred[0].escapement, 3150);
    EXPECT_EQ(centred[0].points, 10);
    EXPECT_EQ(centred[0].colour, RGB(225, 125, 175));
    EXPECT_EQ(std::pair(centred[0].centre.x, centred[0].centre.y), std::pair(55L, 70L));

    settings_.WmkInfo.ptWmkPos = {34, -34};
    settings_.nDuplex = kDuplexBooklet;
    const auto halves = ui::PlanWatermark(facts, frame);
    ASSERT_EQ(halves.size(), 2u) << "one a page of the spread";
    EXPECT_EQ(halves[0].points, 6);
    EXPECT_EQ(halves[0].cell.bottom, 70);
    EXPECT_EQ(halves[0].centre.x, 55 + 90 / 3) << "right";
    EXPECT_EQ(halves[0].centre.y, 40 + 60 / 3) << "down";
}

}  // namespace
}  // namespace orbelis::test
