/*
 * Calls the IPrintOemUIMXDC object directly, as the XPS converter would, with a DEVMODE built from
 * known settings, and compares the HRESULT and the values handed back. A BoundProvider supplies
 * the object, the printer handle and the default settings, and its DevModeOf turns settings into
 * the public and private halves that the calls take. The area is tested for its numbers, and the
 * three methods for how they treat incomplete arguments.
 */
#include <gtest/gtest.h>

#include "tests/cpsui/normal/ticket/bound_provider.h"

namespace orbelis::test {
namespace {

TEST(MxdcAdjuster, GivesThePaperLessItsMargins) {
    using Area = std::array<LONG, 4>;
    // Areas are in thousandths of a millimetre, with a margin of 100 dots at 600 dpi: 100 * 25400
    // / 600 = 4233. A4 is 4960 dots wide there, so its right edge is 4860 dots, or 205740.
    // Landscape A4 mirrors the edges in the length of 297000: the top becomes 297000 - 292735 =
    // 4265.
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
        // In tenths of a millimetre, and given for every paper, but just the kPaperUser rows
        // follow it: 100 mm is 2362 dots at 600 dpi, less 100 is 2262, which makes 95758.
        settings.sizPaper = {1000, 2000};
        settings.nResoH = dpi;
        host::DevMode devMode = bound.DevModeOf(settings);
        // Starts zeroed, so the rows that expect an empty area hold both where the call fails and
        // where the unknown paper 999 is answered with S_OK.
        RECTL area{};
        EXPECT_EQ(adjuster->AdjustImageableArea(bound.core.Printer(), sizeof(DEVMODEW), &devMode.Public(),
                                                devMode.PluginSize(), devMode.PluginPart(), &area),
                  result);
        EXPECT_EQ((Area{area.left, area.top, area.right, area.bottom}), expected)
            << paper << " at " << dpi << ", orientation " << orientation;
    }
}

// The converter proposes a compression and a resolution; the adjuster keeps both, and answers only a whole call.
TEST(MxdcAdjuster, KeepsTheProposedCompressionAndResolution) {
    const BoundProvider bound;
    const auto adjuster = bound.core.CreateObject<IPrintOemUIMXDC>(CLSID_OEMUIMXDC);
    host::DevMode devMode = bound.DevModeOf(bound.Defaults());
    constexpr LONG kProposed = 300;
    using Method =
        HRESULT (STDMETHODCALLTYPE IPrintOemUIMXDC::*)(HANDLE, DWORD, const DEVMODEW*, DWORD, const void*, LONG*);
    // Both methods share one signature, so a single pointer to member drives them through the same
    // checks.
    for (const Method method : {&IPrintOemUIMXDC::AdjustImageCompression, &IPrintOemUIMXDC::AdjustDPI}) {
        // The index picks the one argument to leave out, as a null pointer or a zero size; -1
        // matches none and makes a whole call.
        const auto call = [&](int missing) {
            LONG value = kProposed;
            const HRESULT result = (adjuster.Get()->*method)(
                missing == 0 ? nullptr : bound.core.Printer(), missing == 1 ? 0 : sizeof(DEVMODEW),
                missing == 2 ? nullptr : &devMode.Public(), missing == 3 ? 0 : devMode.PluginSize(),
                missing == 4 ? nullptr : devMode.PluginPart(), missing == 5 ? nullptr : &value);
            // Checked inside the lambda, so it covers the refused calls as well as the accepted
            // one.
            EXPECT_EQ(value, kProposed) << "argument " << missing << " missing";
            return result;
        };
        EXPECT_EQ(call(-1), S_OK);
        for (int missing = 0; missing < 6; ++missing) EXPECT_EQ(call(missing), E_INVALIDARG) << missing;
    }
}

// A call that is not whole leaves the area as the converter proposed it.
TEST(MxdcAdjuster, LeavesTheAreaOfACallThatIsNotWhole) {
    const BoundProvider bound;
    const auto adjuster = bound.core.CreateObject<IPrintOemUIMXDC>(CLSID_OEMUIMXDC);
    const host::DevMode whole = bound.DevModeOf(bound.Defaults());
    const RECTL proposed{1, 2, 3, 4};
    const struct {
        bool hasPrinter = true;
        DWORD publicSize = sizeof(DEVMODEW);
        // Empty stands for the true size of the plugin's part, which leaves 0 free to be a case of
        // its own.
        std::optional<DWORD> privateSize = {};
        bool spoilt = false;
    } cases[] = {{.hasPrinter = false},
                 {.publicSize = 0},
                 {.publicSize = sizeof(DEVMODEW) - 1},
                 {.privateSize = 0},
                 {.privateSize = sizeof(DocDMode) - 1},
                 {.spoilt = true}};
    for (const auto& [hasPrinter, publicSize, privateSize, spoilt] : cases) {
        host::DevMode devMode = whole;
        // Changes the record after DevModeOf has built it. The sizes still fit, so the refusal has
        // to come from the content.
        if (spoilt) devMode.PluginRecord<DocDMode>().nScale += 1;
        RECTL area = proposed;
        EXPECT_EQ(
            adjuster->AdjustImageableArea(hasPrinter ? bound.core.Printer() : nullptr, publicSize, &devMode.Public(),
                                          privateSize.value_or(devMode.PluginSize()), devMode.PluginPart(), &area),
            E_INVALIDARG);
        EXPECT_EQ((std::array{area.left, area.top, area.right, area.bottom}),
                  (std::array{proposed.left, proposed.top, proposed.right, proposed.bottom}));
    }
    // A missing area has no rectangle to compare afterwards, so it is tested apart from the table.
    host::DevMode devMode = whole;
    EXPECT_EQ(adjuster->AdjustImageableArea(bound.core.Printer(), sizeof(DEVMODEW), &devMode.Public(),
                                            devMode.PluginSize(), devMode.PluginPart(), nullptr),
              E_INVALIDARG);
}

}  // namespace
}  // namespace orbelis::test
