/*
 * Tests the preview of a watermark by painting it and then counting or reading pixels. The fixture
 * fills the settings with a bold red watermark, and the tests change a few fields before they
 * paint again. Paint leaves its bitmap and the paper's place in picture_ and paper_ for the test
 * that looks at a position. The last test draws into real controls and copies the window's pixels
 * instead.
 */
#include "dproc/mfp/uni/frame/watermark_preview.h"

#include <gmock/gmock.h>

#include <map>

#include "base/owner.h"
#include "base/text.h"
#include "common/model/model_context.h"
#include "dproc/mfp/uni/frame/rotated_text.h"
#include "tests/support/dialogs/window_picture.h"
#include "tests/support/model/sample_models.h"

namespace orbelis::test {
namespace {

using namespace ui;

constexpr int kPictureId = 1280;
constexpr RECT kArea{0, 0, 200, 200};

class WatermarkSample : public testing::Test {
protected:
    WatermarkSample() {
        settings_ = model_->DocDModeDefault;
        WatermarkRecord& watermark = settings_.WmkInfo;
        CopyText(watermark.szWmkStr, L"DRAFT");
        CopyText(watermark.szFontName, L"Courier");
        watermark.nStyle = 3;
        watermark.wSize = 72;
        watermark.crColor = RGB(255, 0, 0);
        watermark.nAngle = 30;
        watermark.ptWmkPos = {0, 0};
        watermark.wFrame = kWatermarkRectangle;
        watermark.bBkGrnd = 0;
        watermark.bMultiStamp = 0;
        settings_.nColorMode = 2;
        settings_.bOverlay = 0;
    }

    // Paints off screen, and answers how often each colour was used.
    std::map<COLORREF, int> Paint() {
        // A new preview for each call, so that nothing but the settings carries over from an
        // earlier paint. The paper and the watermark have to be set before the painting.
        const std::unique_ptr<WatermarkPreview> preview = AllocWatermarkPreview();
        SetWatermarkPreviewPaper(*preview, false, 2100, 2970);
        LoadWatermarkPreview(*preview, settings_.WmkInfo);
        const UniqueDC dc(CreateCompatibleDC(nullptr));
        // A new memory DC holds a one-pixel monochrome bitmap, so without this 32-bit one no
        // colours could be counted. It is a member because it is read after the DC is gone.
        picture_ = UniqueBitmap(CreateBitmap(kArea.right, kArea.bottom, 1, 32, nullptr));
        const auto selected = SelectInto(dc.Get(), picture_.Get());
        PaintWatermarkPreview(*preview, dc.Get(), kArea, settings_);
        paper_ = preview->paperPlace;
        std::map<COLORREF, int> colours;
        for (int y = 0; y < kArea.bottom; ++y) {
            for (int x = 0; x < kArea.right; ++x) ++colours[GetPixel(dc.Get(), x, y)];
        }
        return colours;
    }

    const AttachedModel model_;
    DocDMode settings_;
    UniqueBitmap picture_;
    RECT paper_{};
};

TEST_F(WatermarkSample, TakesItsFontAndPlaceFromTheSettings) {
    WatermarkPreview preview;
    // True turns the paper, so the width comes from 2970 tenths of a millimetre: 2970 * 100 / 254
    // = 1169.3 and 2970 * 72 / 254 = 841.9, both cut to whole numbers.
    SetWatermarkPreviewPaper(preview, true, 2100, 2970);
    EXPECT_EQ(preview.size.cx, 1169);
    EXPECT_EQ(preview.page.right, 841);
    LoadWatermarkPreview(preview, settings_.WmkInfo);
    // Courier is a bitmap face, so the outline face Courier New stands in for it. Style 3 is bold
    // without italic, and lfEscapement counts tenths of a degree, so 30 degrees become 300.
    EXPECT_STREQ(preview.font.lfFaceName, L"Courier New");
    EXPECT_EQ(std::tuple(preview.font.lfWeight, preview.font.lfItalic, preview.font.lfEscapement, preview.text),
              std::tuple(FW_BOLD, 0, 300, std::wstring(L"DRAFT")));
    SetWatermarkPreviewText(&preview, std::wstring(80, L'x'));
    EXPECT_EQ(preview.text.size(), 63u);
    SetWatermarkPreviewX(nullptr, 5);
}

TEST_F(WatermarkSample, IsLightenedBehindThePageAndGreyInMonochrome) {
    // On the returned map, operator[] gives 0 for a colour that was not painted, so a missing
    // colour fails the check, whereas at() would throw.
    EXPECT_GT(Paint()[RGB(255, 0, 0)], 20);
    settings_.WmkInfo.bBkGrnd = 1;
    EXPECT_EQ(WatermarkTextColour(RGB(255, 0, 0), settings_), RGB(252, 125, 125));
    const auto lightened = Paint();
    EXPECT_GT(lightened.at(RGB(252, 125, 125)), 20);
    EXPECT_FALSE(lightened.contains(RGB(255, 0, 0)));

    settings_.WmkInfo.bBkGrnd = 0;
    settings_.nColorMode = 1;
    // Red makes up about 30 percent of a grey: 0.299 * 255 = 76.2, hence 76 in each channel.
    EXPECT_GT(Paint()[RGB(76, 76, 76)], 20);
}

TEST_F(WatermarkSample, IsDrawnInACustomColourWithoutTheMarkOfOne) {
    // The watermark popup marks a colour of the colour dialog in the top byte, which GDI would read as a palette index.
    constexpr int32_t kCustomColourMark = static_cast<int32_t>(0xFF000000);
    // RGB(0, 160, 64) is 0x0040A000 and becomes 0xFF40A000 with the mark, so the top byte has to
    // be dropped before the colour is used.
    settings_.WmkInfo.crColor = static_cast<int32_t>(RGB(0, 160, 64)) | kCustomColourMark;
    EXPECT_EQ(WatermarkTextColour(static_cast<COLORREF>(settings_.WmkInfo.crColor), settings_), RGB(0, 160, 64));
    EXPECT_GT(Paint()[RGB(0, 160, 64)], 20);
}

TEST_F(WatermarkSample, TurnsANegativeAngleAsItsPositiveTwin) {
    settings_.WmkInfo.nAngle = -45;
    const auto negative = Paint();
    settings_.WmkInfo.nAngle = 315;
    EXPECT_EQ(Paint(), negative);
    // Equal colour counts say nothing about positions, so the rotation itself is compared too.
    const POINT turned = RotatePoint({0, 0}, -90, {10, 0});
    EXPECT_THAT(RotatePoint({0, 0}, 270, {10, 0}), testing::FieldsAre(turned.x, turned.y));
}

TEST_F(WatermarkSample, MarksTheCornersOnlyWhileAFormIsPrinted) {
    // Paints first, because picture_ and paper_ describe the latest paint. The mark shows as black
    // 10 pixels right of and 8 below the paper's top left corner.
    const auto markAt = [&] {
        Paint();
        return PixelOf(picture_.Get(), paper_.left + 10, paper_.top + 8) == RGB(0, 0, 0);
    };
    model_->pCapabilities->nOverlay_DlgType = kSoftAndPrinter2Overlay;
    settings_.nOverlay_Switch_op = 1;
    EXPECT_FALSE(markAt());
    settings_.nOverlay_Switch_op = 3;
    EXPECT_TRUE(markAt());
    // The switch is still 3 but no longer counts: with this overlay type bOverlay decides.
    model_->pCapabilities->nOverlay_DlgType = kSoftOverlay;
    EXPECT_FALSE(markAt());
    settings_.bOverlay = 1;
    EXPECT_TRUE(markAt());
}

TEST_F(WatermarkSample, IsDrawnIntoItsControl) {
    const UniqueWindow window(
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 460, 240, nullptr, nullptr, nullptr, nullptr));
    const auto addPicture = [&](int id, int left) {
        // SS_OWNERDRAW leaves the drawing to the parent, so the control paints nothing of its own
        // over the preview.
        CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, left, 10, 210, 220, window.Get(),
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    };
    addPicture(kPictureId, 10);
    addPicture(kPictureId + 1, 240);
    // Gets the pending paint done now; coming later, it could wipe out the pictures.
    UpdateWindow(window.Get());

    const std::unique_ptr<WatermarkPreview> preview = AllocWatermarkPreview();
    SetWatermarkPreviewPaper(*preview, false, 2100, 2970);
    LoadWatermarkPreview(*preview, settings_.WmkInfo);
    DrawWatermarkPreview(preview.get(), window.Get(), kPictureId, settings_);
    settings_.WmkInfo.bMultiStamp = 1;
    settings_.WmkInfo.wFrame = kWatermarkEllipse;
    settings_.WmkInfo.wSize = 36;
    settings_.WmkInfo.bBkGrnd = 1;
    settings_.bOverlay = 1;
    LoadWatermarkPreview(*preview, settings_.WmkInfo);
    DrawWatermarkPreview(preview.get(), window.Get(), kPictureId + 1, settings_);
    // A null preview must leave the first picture as it is, since its red is counted below.
    DrawWatermarkPreview(nullptr, window.Get(), kPictureId, settings_);

    RECT shown{};
    GetClientRect(window.Get(), &shown);
    const HDC screen = GetDC(window.Get());
    const UniqueDC copy(CreateCompatibleDC(screen));
    const UniqueBitmap picture(CreateCompatibleBitmap(screen, shown.right, shown.bottom));
    int framed = 0;
    {
        const auto selected = SelectInto(copy.Get(), picture.Get());
        BitBlt(copy.Get(), 0, 0, shown.right, shown.bottom, screen, 0, 0, SRCCOPY);
        for (int y = 0; y < shown.bottom; ++y) {
            // Columns below 230 take in the first picture, at 10 to 219, and leave out the second,
            // which starts at 240.
            for (int x = 0; x < 230; ++x) framed += GetPixel(copy.Get(), x, y) == RGB(255, 0, 0);
        }
    }
    ReleaseDC(window.Get(), screen);
    SavePicture(picture.Get(), L"watermark_sample");
    EXPECT_GT(framed, 20);
}

}  // namespace
}  // namespace orbelis::test
