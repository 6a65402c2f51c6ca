#include <gtest/gtest.h>

#include "common/paper/binding.h"
#include "common/paper/output_paper.h"
#include "common/paper/tray_media.h"
#include "tests/common/paper/paper_model.h"

namespace orbelis::test {
namespace {

constexpr int kPortrait = kOrientationPortrait;
constexpr int kLandscape = kOrientationLandscape;

DocDMode WithNup(int nup) {
    DocDMode settings = BuiltInDocDMode();
    settings.bNup = nup != 0;
    settings.nNup = nup;
    return settings;
}

TEST(LayoutRules, TheSheetTurnsWithNupBookletAndCombination) {
    const struct {
        int nup;
        bool combination, booklet, byDriver;
        int afterNup, output;
    } kCases[] = {
        {0, false, false, false, kPortrait, kPortrait},
        {kNup2, false, false, false, kLandscape, kLandscape},
        {kNup6, true, false, false, kLandscape, kPortrait},
        {kNup4, true, false, false, kPortrait, kLandscape},
        {kNupPoster2x2, true, false, false, kPortrait, kPortrait},
        {kNup2, true, true, true, kLandscape, kLandscape},
        {0, false, true, false, kPortrait, kPortrait},
        {6, true, false, false, kPortrait, kPortrait},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(&row - kCases);
        ModelCapabilities model;
        model.bBookletPrint = row.byDriver;
        DocDMode settings = WithNup(row.nup);
        settings.bLayout = row.combination;
        settings.nDuplex = row.booklet ? kDuplexBooklet : kDuplexOneSided;
        EXPECT_EQ(GetNupOrientation(model, kPortrait, settings), row.afterNup);
        EXPECT_EQ(GetOutputOrientation(model, kPortrait, settings), row.output);
    }
}

TEST(LayoutRules, AutomaticBindingFollowsTheFeedDirectionAndTheSheet) {
    const struct {
        int paper, orientation, nup, position;
        bool longEdge;
    } kCases[] = {
        {kPaperA4, kPortrait, 0, kBindingLeft, true},    {kPaperA4, kLandscape, 0, kBindingTop, true},
        {kPaperA4, kPortrait, kNup2, kBindingTop, true}, {kPaperA5, kPortrait, 0, kBindingTop, false},
        {0x1003, kLandscape, 0, kBindingTop, true},      {kPaperLegal, kLandscape, 0, kBindingLeft, false},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(&row - kCases);
        DocDMode settings = WithNup(row.nup);
        settings.nPaperSize = row.paper;
        settings.nOutPaperSize = kOutPaperSameAsOriginal;
        settings.nBinding = kBindingAuto;
        EXPECT_EQ(GetBindingPosition(PaperModel(), row.orientation, settings), row.position);
        EXPECT_EQ(IsLongEdgeBinding(PaperModel(), row.orientation, settings), row.longEdge);
    }
}

TEST(LayoutRules, TheBindingIsFittedToWhatTheModelOffers) {
    const struct {
        bool eightPositions;
        int nup, before, after;
    } kCases[] = {{false, 0, 10, 14},  {false, 0, 16, 16},  {true, 0, 3, 1},      {true, 0, 4, 6},  {true, 0, 14, 0},
                  {true, kNup2, 1, 3}, {true, kNup2, 7, 5}, {true, kNup2, 99, 2}, {true, 6, 99, 99}};
    for (const auto& row : kCases) {
        SCOPED_TRACE(&row - kCases);
        ModelCapabilities model;
        model.bBindingEdge = row.eightPositions;
        DocDMode settings = WithNup(row.nup);
        settings.nBinding = row.before;
        EXPECT_EQ(FitBindingToOrientationCore(model, settings), row.before != row.after);
        EXPECT_EQ(settings.nBinding, row.after);
    }
}

TEST(LayoutRules, TheOutputPaperResolvesToASheet) {
    const struct {
        int paper, output, code;
        long width, length;
    } kCases[] = {
        {kPaperA4, kOutPaperAuto, kPaperA4, 2100, 2970},       {kPaperA4, kOutPaperTwice, kPaperA3, 2970, 4200},
        {kPaperA5, kOutPaperTwice, kPaperA5, 1480, 2100},      {kPaperUser, kOutPaperTwice, kPaperUser, 1500, 2000},
        {kPaperA4, kPaperUser, kPaperUser, 1100, 1600},        {kPaperA4, 513, 513, 1200, 1700},
        {0x1005, kOutPaperSameAsOriginal, 0x1005, 1300, 1800},
    };
    DocDMode settings = BuiltInDocDMode();
    settings.sizInUserDefPaperMM = {1000, 1500};
    settings.sizOutUserDefPaperMM = {1100, 1600};
    settings.sizOutPaper = {1200, 1700};
    settings.sizServerPaper = {1300, 1800};
    for (const auto& row : kCases) {
        SCOPED_TRACE(&row - kCases);
        settings.nPaperSize = row.paper;
        settings.nOutPaperSize = row.output;
        EXPECT_EQ(GetOutputPaperSize(PaperModel(), settings), row.code);
        const SIZE size = GetOutputPaperDims(PaperModel(), settings).value();
        EXPECT_EQ(std::pair(size.cx, size.cy), std::pair(row.width, row.length));
    }
    settings.nOutPaperSize = kPaperLegal;
    EXPECT_FALSE(GetOutputPaperDims(PaperModel(), settings));
}

TEST(LayoutRules, OnlyASheetThatTheDeviceHalvesHasALayoutPage) {
    DocDMode settings = BuiltInDocDMode();
    settings.nOutPaperSize = kPaperA3;
    EXPECT_FALSE(GetLayoutPaperInfo(PaperModel(), settings));
    settings.nDuplex = kDuplexBooklet;
    EXPECT_EQ(GetLayoutPaperInfo(PaperModel(), settings).value().code, kPaperA4);
    settings.nOutPaperSize = kPaperA5;
    EXPECT_FALSE(GetLayoutPaperInfo(PaperModel(), settings));
    settings.nOutPaperSize = kPaperUser;
    settings.sizOutPaper = {2000, 3000};
    const LayoutPaperInfo page = GetLayoutPaperInfo(PaperModel(), settings).value();
    EXPECT_EQ(std::tie(page.width, page.length, page.keyword), std::tuple(1500, 2000, "UserPaper"));
}

TEST(LayoutRules, ATraysMediaComesFromItsSlot) {
    ModelCapabilities model;
    DocDMode settings{};
    settings.nMediaType = 300;
    settings.PTInfoAuto.nPaperType2 = 301;
    settings.PTInfoEach[2] = {.nValue = kTray3, .nPaperType2 = 302};
    settings.nDefaultSource = kTray3;
    EXPECT_EQ(GetTrayMediaType(model, kTraySameAsBody, settings), 302);
    EXPECT_EQ(GetTrayMediaType(model, kTray4, settings), 0);
    EXPECT_EQ(GetTrayMediaType(model, kTrayAuto, settings), 300);
    model.bMediaTypeDetail = true;
    EXPECT_EQ(GetTrayMediaType(model, kTrayAuto, settings), 301);
}

}  // namespace
}  // namespace orbelis::test
