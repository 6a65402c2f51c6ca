#include <gtest/gtest.h>

#include "tests/cpsui/normal/ticket/bound_provider.h"

namespace orbelis::test {
namespace {

TEST(MxdcAdjuster, GivesThePaperLessItsMargins) {
    using Area = std::array<LONG, 4>;
    const struct {
        int paper, dpi;
        HRESULT result;
        Area area;
        int orientation = kOrientationPortrait;
    } cases[] = {
        {kPaperA4, 600, S_OK, {4233, 4233, 205740, 292735}},
        {kPaperA4, 1200, S_OK, {4233, 4233, 205761, 292756}},
        {kPaperUser, 600, S_OK, {4233, 4233, 95758, 195749}},
        {kPaperFormFlag + 1, 600, S_OK, {4233, 4233, 211667, 275167}},
        {kPaperFormFlag + 999, 600, E_FAIL, {}},
        {999, 600, S_OK, {}},
        {kPaperA4, 50, E_FAIL, {}},
        // Landscape: where the bottom margin, turned to dots again, is not the sheet's, the top and bottom change
        // places within the sheet's length.
        {kPaperA4, 600, S_OK, {4233, 4265, 205740, 292767}, kOrientationLandscape},
        {kPaperA4, 1200, S_OK, {4233, 4244, 205761, 292767}, kOrientationLandscape},
        {kPaperUser, 600, S_OK, {4233, 4233, 95758, 195749}, kOrientationLandscape},
    };
    const BoundProvider bound;
    const auto adjuster = bound.core.CreateObject<IPrintOemUIMXDC>(CLSID_OEMUIMXDC);
    for (const auto& [paper, dpi, result, expected, orientation] : cases) {
        DocDMode settings = bound.Defaults();
        settings.nOrientation = orientation;
        settings.nPaperSize = paper;
        settings.sizPaper = {1000, 2000};
        settings.nResoH = dpi;
        host::DevMode devMode = bound.DevModeOf(settings);
        RECTL area{};
        EXPECT_EQ(adjuster->AdjustImageableArea(bound.core.Printer(), sizeof(DEVMODEW), &devMode.Public(),
                                                devMode.PluginSize(), devMode.PluginPart(), &area),
                  result);
        EXPECT_EQ((Area{area.left, area.top, area.right, area.bottom}), expected)
            << paper << " at " << dpi << ", orientation " << orientation;
    }
}

}  // namespace
}  // namespace orbelis::test
