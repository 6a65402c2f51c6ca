/*
 * Gives the page fixups settings that do not fit together and checks what they become. The first
 * tests call single fixups on a copy of the model's defaults; the later ones run ApplyPageFixups
 * with the context of a TestSheet but on a separate record. The attached model and the installed
 * printer both steer the result, so they are made before the sheet.
 */
#include "dproc/mfp/uni/settings/page_fixups.h"

#include <gtest/gtest.h>

#include "common/records/option_values.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

TEST(PageFixups, OrdersFollowTheOrientation) {
    const AttachedModel model;
    // The index in fitted is the value put in, and the entry there is the value expected back. For
    // two pages on a portrait sheet, 2 becomes 0 and 3 becomes 1, while 4, which belongs to
    // neither orientation, falls back to 0. With nine pages, 4 to 7 stay and the others become 4.
    // A poster leaves the page order as it is.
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
            // The fixup has to report a change exactly when it made one, so a value that fits
            // already must give false.
            EXPECT_EQ(fit(settings), value != expected);
            EXPECT_EQ(field.Get(settings), expected) << field.offset << ": " << value;
            ++value;
        }
    }
}

TEST(PageFixups, StaplesMoveToTheBoundEdge) {
    const AttachedModel model;
    // The lookup result is used without a null test, so a keyword passed here must be in the
    // model's staple list.
    const auto valueOf = [&](std::string_view keyword) {
        return FindOption(model->pCapabilities->pStapleList, keyword)->nValue;
    };
    DocDMode settings = model->DocDModeDefault;
    settings.nBinding = kBindingTop;
    settings.nStapleMode = valueOf("TwoStaplesLeft");
    EXPECT_TRUE(ui::FitStapleModeToBinding(settings));
    EXPECT_EQ(settings.nStapleMode, valueOf("TwoStaplesTop"));
}

// Settings that come from outside the sheet, as a preset's do.
TEST(PageFixups, ARawOnlyPrinterTakesNeitherPostersNorTheDriversBooklets) {
    const AttachedModel model;
    // Both capabilities are switched on so that the model itself allows posters and booklets, and
    // the raw-only printer is what takes them away.
    model->pCapabilities->bPoster = model->pCapabilities->bBookletPrint = true;
    // The last checks expect a one-sided record after the fixup, which rests on this being the
    // model's default.
    ASSERT_EQ(+model->DocDModeDefault.nDuplex, kDuplexOneSided);
    const TestPrinter printer;
    TestSheet sheet(printer.Handle());
    DocDMode outside = sheet.settings;
    outside.bNup = 1;
    outside.nNup = kNupPoster3x3;
    outside.nDuplex = kDuplexBooklet;
    // The first run, with the printer not yet raw-only, must leave both values alone. The same
    // record then goes through again, so the later change can come from the printer's state alone.
    ui::ApplyPageFixups(sheet.Context(), outside);
    EXPECT_EQ(+outside.nNup, kNupPoster3x3);
    EXPECT_EQ(+outside.nDuplex, kDuplexBooklet);

    printer.SetRawOnly(true);
    // Set to two-sided so that the reset to DMDUP_SIMPLEX shows. The fixup writes to the sheet's
    // devMode even though the settings record it is given is not the sheet's.
    sheet.devMode.dmDuplex = DMDUP_VERTICAL;
    const DocDMode own = sheet.settings;
    EXPECT_TRUE(ui::ApplyPageFixups(sheet.Context(), outside));
    EXPECT_EQ(+outside.nNup, +model->DocDModeDefault.nNup);
    EXPECT_EQ(+outside.nDuplex, kDuplexOneSided);
    EXPECT_EQ(sheet.devMode.dmDuplex, DMDUP_SIMPLEX);
    EXPECT_TRUE(AreSame(sheet.settings, own)) << "the sheet's own record is another";
}

TEST(PageFixups, AMonochromeDriverTakesTheColourOut) {
    const AttachedModel model;
    const std::pair<host::PrinterSetup, bool> cases[] = {
        {{}, false},
        {{.driverName = L"Orbelis Tarvos C450 Mono"}, true},
    };
    for (const auto& [setup, mono] : cases) {
        const TestPrinter printer(setup);
        TestSheet sheet(printer.Handle());
        DocDMode outside = sheet.settings;
        outside.nColorMode = kColorModeFull;
        outside.nCPE_CP_Color = outside.nHFE_TextColor = kStampColorRed;
        outside.DevOvlInfo.DevOvlBack.nDevOvlColor = kDeviceOverlayFullColor;
        ui::ApplyPageFixups(sheet.Context(), outside);
        // Comparing the condition with mono tests both drivers in one line: the monochrome one
        // must end in greyscale, and the other must not.
        EXPECT_EQ(outside.nColorMode == kColorModeGrayscale, mono) << setup.driverName;
        EXPECT_EQ(outside.nCPE_CP_Color == kStampColorBlack && outside.nHFE_TextColor == kStampColorBlack, mono);
        EXPECT_EQ(outside.DevOvlInfo.DevOvlBack.nDevOvlColor != kDeviceOverlayFullColor, mono);
    }
}

}  // namespace
}  // namespace orbelis::test
