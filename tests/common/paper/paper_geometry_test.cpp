#include "common/paper/paper_geometry.h"

#include "common/records/doc_dmode.h"
#include "tests/common/paper/paper_model.h"

namespace orbelis::test {
namespace {

TEST(PaperDimensions, AreInMicrometresAsExactlyAsTheyAreKnown) {
    ModelCapabilities model = PaperModel();
    DocDMode settings{};
    settings.sizInUserDefPaperMM = {2159, 2794};
    settings.sizInUserDefPaperIN = {850, 1100};
    settings.sizOutUserDefPaperMM = {2100, 2970};
    settings.sizOutUserDefPaperIN = {827, 1169};  // 210.06 mm: rounded, not the size in 0.1 mm
    PaperSizeList papers(2);
    papers[0].nValue = 512;
    papers[0].nWidth = 1000;
    papers[0].nLength = 1500;
    papers[0].nExactWidth = 100'040;
    papers[0].nExactLength = 150'020;
    papers[1].nValue = 0x1001;
    papers[1].nWidth = 1200;
    papers[1].nLength = 1800;

    using enum PaperRole;
    const std::tuple<int, PaperRole, std::optional<SIZE>> cases[] = {
        {kPaperA4, Input, SIZE{210'000, 297'000}},
        {kPaperUser, Input, SIZE{215'900, 279'400}},
        {kPaperUser, Output, SIZE{210'000, 297'000}},
        {512, Input, SIZE{100'040, 150'020}},
        {0x1001, Output, SIZE{120'000, 180'000}},
        {513, Input, std::nullopt},
        {4321, Input, std::nullopt},
    };
    for (const auto& [paper, role, size] : cases) {
        const auto found = GetPaperDimensions(model, papers, settings, paper, role);
        ASSERT_EQ(found.has_value(), size.has_value()) << paper;
        if (size) {
            EXPECT_TRUE(found->cx == size->cx && found->cy == size->cy) << paper << ": " << found->cx;
        }
    }

    model.bPaperFigureMFP = true;
    settings.sizInUserDefPaperIN = {8500, 11000};
    const auto thousandths = GetPaperDimensions(model, papers, settings, kPaperUser, Input);
    EXPECT_TRUE(thousandths && thousandths->cx == 215'900 && thousandths->cy == 279'400);
}

// The zoom that fits the document's printable area onto the sheet's, or onto the half of it that a booklet page gets.
// A paper that leaves nothing to print on has no area to fit, and the document keeps its size.
TEST(FitToPaperZoom, FitsThePrintableAreaOntoTheSheetOrItsHalf) {
    ModelCapabilities model = PaperModel();
    model.rcUserPaperArea = {50, 50, 50, 50};
    const struct {
        int paper, output, duplex;
        Size16 custom, outForm;
        int zoom;
    } kCases[] = {
        {kPaperA4, kPaperA3, kDuplexOneSided, {}, {}, 141},
        {kPaperA3, kPaperA4, kDuplexOneSided, {}, {}, 71},
        {kPaperA4, kOutPaperSameAsOriginal, kDuplexOneSided, {}, {}, kActualSize},
        {kPaperA4, kOutPaperTwice, kDuplexOneSided, {}, {}, kActualSize},
        {kPaperA3, kOutPaperSameAsOriginal, kDuplexBooklet, {}, {}, 71},
        {kPaperUser, kPaperA4, kDuplexOneSided, {1150, 1585}, {}, 200},
        {kPaperA4, 0x1001, kDuplexOneSided, {}, {2305, 3219}, 105},
        {9999, kPaperA4, kDuplexOneSided, {}, {}, kActualSize},
        // Margins that take the whole paper, and a form whose size the settings do not have.
        {kPaperUser, kPaperA4, kDuplexOneSided, {100, 1570}, {}, kActualSize},
        {kPaperA4, 0x1001, kDuplexOneSided, {}, {}, kActualSize},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(&row - kCases);
        DocDMode settings{};
        settings.nOrientation = kOrientationPortrait;
        settings.nPaperSize = row.paper;
        settings.nOutPaperSize = row.output;
        settings.nDuplex = row.duplex;
        settings.sizInUserDefPaperMM = row.custom;
        settings.sizOutPaper = row.outForm;
        EXPECT_EQ(GetFitToPaperZoom(model, settings), row.zoom);
    }
}

}  // namespace
}  // namespace orbelis::test
