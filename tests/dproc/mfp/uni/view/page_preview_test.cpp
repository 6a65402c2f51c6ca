#include "dproc/mfp/uni/view/page_preview.h"

#include <gmock/gmock.h>

#include <functional>

#include "base/encoding.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/ui_library.h"
#include "dproc/mfp/uni/view/preview_marks.h"
#include "resources/pane_bitmap_ids.h"
#include "tests/dproc/mfp/uni/view/recording_canvas.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/model/sample_models.h"

namespace orbelis::test {
namespace {

using Edit = std::function<void(DocDMode&)>;

constexpr RECT kInner{2, 2, 214, 206};

class PagePreviewTest : public testing::Test {
protected:
    PagePreviewTest() {
        settings_.nOrientation = kOrientationPortrait;
        settings_.bNup = 0;
        settings_.nDuplex = kDuplexOneSided;
        settings_.bLayout = 0;
        settings_.bMusenToji = 0;
        settings_.nBinding = kBindingLeft;
    }

    RecordingCanvas Compose(const Edit& edit = {}) {
        if (edit) edit(settings_);
        RecordingCanvas canvas;
        ui::ComposePagePreview(canvas, settings_, capabilities_, kInner);
        return canvas;
    }

    // The page numbers in reading order of their places: by rows from the top, each from the left.
    static std::vector<int> NumbersOf(const RecordingCanvas& canvas) {
        std::vector<std::pair<POINT, int>> numbers;
        for (const Drawn& drawn : canvas.drawn) {
            for (const auto& picture : bitmaps::kPageNumbers) {
                if (picture.pair == drawn.pair) numbers.push_back({drawn.at, picture.number});
            }
        }
        std::ranges::sort(numbers, [](const auto& a, const auto& b) {
            return std::pair(a.first.y, a.first.x) < std::pair(b.first.y, b.first.x);
        });
        std::vector<int> ordered;
        for (const auto& [at, number] : numbers) ordered.push_back(number);
        return ordered;
    }

    AttachedModel model_{kDriverModel, ui::kUiLibrary};
    TestSheet sheet_;
    DocDMode& settings_ = sheet_.settings;
    ModelCapabilities capabilities_ = *model_->pCapabilities;
};

struct SheetCase {
    const char* name;
    Edit edit;
    BitmapPair sheet;  // none: no sheet at all
    bool landscape;
};

TEST_F(PagePreviewTest, ChoosesTheSheetAndHowItLies) {
    const SheetCase cases[] = {
        {"portrait page", {}, bitmaps::kSheetPortrait, false},
        {"2-up turns the sheet", [](DocDMode& s) { s.bNup = 1, s.nNup = kNup2; }, bitmaps::kSheetLandscape, true},
        {"6-up of landscape pages",
         [](DocDMode& s) { s.nOrientation = kOrientationLandscape, s.bNup = 1, s.nNup = kNup6; },
         bitmaps::kSheetPortrait, false},
        {"portrait booklet", [](DocDMode& s) { s.nDuplex = kDuplexBooklet; }, bitmaps::kSheetLandscape, true},
        {"landscape poster 3 x 3 with margin lines",
         [](DocDMode& s) {
             s.nOrientation = kOrientationLandscape, s.bNup = 1, s.nNup = kNupPoster3x3, s.nPosterMarginLine = 1;
         },
         {532, 531},
         true},
        {"portrait poster 2 x 2",
         [](DocDMode& s) { s.bNup = 1, s.nNup = kNupPoster2x2, s.nPosterMarginLine = 0; },
         {9983, 9982},
         false},
        {"booklet of a poster's settings",
         [](DocDMode& s) { s.nDuplex = kDuplexBooklet, s.bNup = 1, s.nNup = kNupPoster2x2; }, bitmaps::kSheetLandscape,
         true},
        {"perfect-bound at the left", [](DocDMode& s) { s.bMusenToji = 1; }, bitmaps::kBoundBookPortrait, false},
        {"perfect-bound at the right", [](DocDMode& s) { s.bMusenToji = 1, s.nBinding = kBindingRight; },
         bitmaps::kBoundBookPortraitEdge, false},
        {"perfect-bound at position 9", [](DocDMode& s) { s.bMusenToji = 1, s.nBinding = 9; }, {}, false},
        {"landscape perfect-bound at the top",
         [](DocDMode& s) { s.nOrientation = kOrientationLandscape, s.bMusenToji = 1, s.nBinding = kBindingTop; },
         bitmaps::kBoundBookLandscape, true},
        {"landscape perfect-bound at a position beyond the known ones",
         [](DocDMode& s) { s.nOrientation = kOrientationLandscape, s.bMusenToji = 1, s.nBinding = kBindingTop + 1; },
         {},
         true},
        {"unknown orientation", [](DocDMode& s) { s.nOrientation = 0; }, {}, false},
    };
    for (const SheetCase& c : cases) {
        const DocDMode saved = settings_;
        if (c.edit) c.edit(settings_);
        RecordingCanvas canvas;
        const ui::SheetPlacement placement = ui::DrawPreviewSheet(canvas, settings_, kInner);
        settings_ = saved;
        if (!c.sheet.image) {
            EXPECT_TRUE(canvas.drawn.empty()) << c.name;
            continue;
        }
        EXPECT_EQ(placement.landscape, c.landscape) << c.name;
        ASSERT_EQ(canvas.drawn.size(), 1u) << c.name;
        EXPECT_EQ(canvas.drawn[0].pair, c.sheet) << c.name;
    }
}

TEST_F(PagePreviewTest, DrawsNoPageOrMarkWithoutASheet) {
    const RecordingCanvas canvas = Compose(
        [](DocDMode& s) { s.bMusenToji = 1, s.nBinding = 9, s.nDuplex = kDuplexTwoSided, s.bNup = 1, s.nNup = kNup4; });
    for (const Drawn& drawn : canvas.drawn) EXPECT_EQ(drawn.pair.image, bitmaps::kPreviewTile);
}

TEST_F(PagePreviewTest, CentresTheSheetBelowTheTextsWithoutItsShadow) {
    RecordingCanvas canvas;
    const ui::SheetPlacement placement = ui::DrawPreviewSheet(canvas, settings_, kInner);
    // 212 x 204 less the band of 27; the shadow of 4 counts as outside.
    EXPECT_EQ(canvas.drawn[0].at.x, 2 + (212 + 4 - 100) / 2);
    EXPECT_EQ(canvas.drawn[0].at.y, 2 + (204 + 4 - 136 - 27) / 2 + 27);
    EXPECT_EQ(placement.pageArea.right - placement.pageArea.left, 96);
    EXPECT_EQ(placement.pageArea.bottom - placement.pageArea.top, 132);
}

struct NumberCase {
    const char* name;
    Edit edit;
    std::vector<int> numbers;
};

TEST_F(PagePreviewTest, NumbersThePagesOfTheGridAndOfSpreads) {
    const auto nup = [](int code, int order) {
        return [=](DocDMode& s) { s.bNup = 1, s.nNup = static_cast<uint8_t>(code), s.nPageLayout = order; };
    };
    const NumberCase cases[] = {
        {"one page", {}, {1}},
        {"2-up from the left", nup(kNup2, kNupOrderLeftToRight), {1, 2}},
        {"2-up from the right", nup(kNup2, kNupOrderRightToLeft), {2, 1}},
        {"4-up by columns", nup(kNup4, kNupOrderUpperLeftColumns), {1, 3, 2, 4}},
        {"6-up on a landscape sheet", nup(kNup6, kNupOrderUpperLeftRows), {1, 3, 4, 6}},
        {"16-up by columns from the right", nup(kNup16, kNupOrderUpperRightColumns), {13, 1, 16, 4}},
        {"a grid with a row order", nup(kNup4, kNupOrderLeftToRight), {}},
        {"booklet", [](DocDMode& s) { s.nDuplex = kDuplexBooklet; }, {1, 2}},
        {"booklet of 2-up pages, one above the other",
         [](DocDMode& s) { s.nDuplex = kDuplexBooklet, s.bNup = 1, s.nNup = kNup2, s.nPageLayout = 0; },
         {1, 2, 3, 4}},
        {"booklet of 2-up pages side by side",
         [](DocDMode& s) {
             s.nOrientation = kOrientationLandscape, s.nDuplex = kDuplexBooklet, s.bNup = 1, s.nNup = kNup2,
             s.nPageLayout = 0;
         },
         {1, 3, 2, 4}},
        {"a page repeated", [](DocDMode& s) { s.bLayout = 1, s.nLayoutMode = kCombinationRepeat; }, {1, 1}},
    };
    for (const NumberCase& c : cases) {
        const DocDMode saved = settings_;
        EXPECT_EQ(NumbersOf(Compose(c.edit)), c.numbers) << c.name;
        settings_ = saved;
    }
}

TEST_F(PagePreviewTest, DrawsTheContentByNupRowAndZoom) {
    settings_.bScaleAuto = 0;
    settings_.nScale = 400;
    EXPECT_TRUE(Compose().Has(bitmaps::kPageImages[1][0][1][1])) << "above the fit";
    settings_.nScale = 10;
    settings_.bNup = 1;
    settings_.nNup = kNup4;
    EXPECT_TRUE(Compose().Has(bitmaps::kPageImages[1][2][1][2])) << "below the fit";
    settings_.bScaleAuto = 1;
    settings_.bNup = 0;
    settings_.nColorMode = kColorModeGrayscale;
    settings_.nDuplex = kDuplexBooklet;
    const auto image = Compose().Find(bitmaps::kPageImages[0][0][2][0]);
    ASSERT_TRUE(image) << "a monochrome booklet on a landscape sheet";
    EXPECT_TRUE(image->opaque);
}

TEST_F(PagePreviewTest, FramesAndDividesOnlyWhatTheSettingsAskFor) {
    settings_.bNup = 1;
    settings_.nNup = kNup2;
    settings_.bNupBorder_ui = 1;
    settings_.bPageBorder = kBorderLine;
    RecordingCanvas lines = Compose();
    EXPECT_FALSE(lines.Has(bitmaps::kPageFrameLandscape));
    const auto divider = lines.Find(297);
    ASSERT_TRUE(divider);
    const ui::SheetPlacement sheet = ui::DrawPreviewSheet(lines, settings_, kInner);
    EXPECT_EQ(divider->at.x, ui::CentreOf(sheet.pageArea).x) << "its left edge on the centre";

    settings_.bPageBorder = kBorderFrame;
    EXPECT_TRUE(Compose().Has(bitmaps::kPageFrameLandscape));
    settings_.bNupBorder_ui = 0;
    settings_.bNup = 0;
    settings_.nDuplex = kDuplexBooklet;
    settings_.bBookletBorder = 1;
    EXPECT_TRUE(Compose().Has(bitmaps::kSpreadFrameLandscape));
}

}  // namespace
}  // namespace orbelis::test
