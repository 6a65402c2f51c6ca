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
    } cases[] = {
        {kPaperA4, 600, S_OK, {4233, 4233, 205740, 292735}},
        {kPaperA4, 1200, S_OK, {4233, 4233, 205761, 292756}},
        {kPaperUser, 600, S_OK, {4233, 4233, 95758, 195749}},
        {kPaperFormFlag + 1, 600, S_OK, {4233, 4233, 211667, 275167}},
        {kPaperFormFlag + 999, 600, E_FAIL, {}},
        {999, 600, S_OK, {}},
        {kPaperA4, 50, E_FAIL, {}},
    };
    const BoundProvider bound;
    const auto adjuster = bound.core.CreateObject<IPrintOemUIMXDC>(CLSID_OEMUIMXDC);
    for (const auto& [paper, dpi, result, expected] : cases) {
        DocDMode settings = bound.Defaults();
        settings.nPaperSize = paper;
        settings.sizPaper = {1000, 2000};
        settings.nResoH = dpi;
        host::DevMode devMode = bound.DevModeOf(settings);
        RECTL area{};
        EXPECT_EQ(adjuster->AdjustImageableArea(bound.core.Printer(), sizeof(DEVMODEW), &devMode.Public(),
                                                devMode.PluginSize(), devMode.PluginPart(), &area),
                  result);
        EXPECT_EQ((Area{area.left, area.top, area.right, area.bottom}), expected) << paper << " at " << dpi;
    }
}

}  // namespace
}  // namespace orbelis::test
