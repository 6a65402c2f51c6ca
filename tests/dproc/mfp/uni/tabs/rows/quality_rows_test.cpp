// The two Quality pages on a sheet of their own, for what no sample model has.
#include "common/records/option_values.h"
#include "dproc/mfp/uni/tabs/quality_mono_page.h"
#include "dproc/mfp/uni/tabs/quality_page.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/quality.h"
#include "tests/dproc/mfp/uni/tabs/rows/page_fixture.h"
#include "tests/support/variants/variant_switch.h"

extern "C" INT_PTR CALLBACK Prc_DocQualityProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
extern "C" INT_PTR CALLBACK Prc_DocQualityMonoProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace orbelis::test {
namespace {

using QualityPage = PageTest<ui::QualityPage, IDD_QUALITY>;

constexpr int k600Dpi = 0, k1200Dpi = 1, kOther1200Dpi = 2;

// An overlay form is made at one class of resolution: leaving the class lets go of the chosen forms, unless a watermark
// has the resolution fitted instead. The own block, which has the rule too, may change nothing.
TEST_F(QualityPage, ALeftResolutionClassLetsGoOfTheChosenForms) {
    capabilities_.pResolutionList = {{{"600dpi_8bit", k600Dpi}, 600, 600, 0, 24, 8},
                                     {{"1200dpi_1bit", k1200Dpi}, 1200, 1200, 0, 24, 4},
                                     {{"1200dpi_2", kOther1200Dpi}, 1200, 1200, 0, 24, 4}};
    struct Case {
        int overlays;
        uint8_t watermark;
        int from, to;
        bool letsGo;
    };
    constexpr Case kCases[] = {
        {kSoftOverlay, 0, k600Dpi, k1200Dpi, true},        {kSoftAndPrinter2Overlay, 0, k1200Dpi, k600Dpi, true},
        {kSoftOverlay, 0, k1200Dpi, kOther1200Dpi, false}, {0, 0, k600Dpi, k1200Dpi, false},
        {kSoftOverlay, 1, k600Dpi, k1200Dpi, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "overlays " << c.overlays << ", watermark " << int{c.watermark} << ", "
                                        << c.from << " to " << c.to);
        capabilities_.nOverlay_DlgType = c.overlays;
        TestSheet sheet;
        sheet.settings.byResolution = static_cast<uint8_t>(c.from);
        sheet.settings.bWmk = c.watermark;
        sheet.settings.nFormListPos = 3;
        sheet.settings.nFormListPos2p = 4;
        RebuildConstraintEngine();
        const DialogUser page(sheet.OpenPage(GetDialogResourceModule(), IDD_QUALITY, Prc_DocQualityProc));
        page.Choose(IDC_RESOLUTION, c.to);
        const DocDMode& settings = ui::Dialog::Of(page.Window())->Settings();
        ASSERT_EQ(settings.byResolution, c.to);
        const std::pair<int, int> forms(settings.nFormListPos, settings.nFormListPos2p);
        EXPECT_EQ(forms, c.letsGo ? std::pair(kNoForm, kNoForm) : std::pair(3, 4));
    }
}

// The radio buttons choose full colour or grayscale alone: the lists of the colour mode are not there, nor the two
// colours that only the list leads to, whose place print with black takes.
TEST_F(QualityPage, TheRadioButtonsTakeThePlaceOfTheListsOfTheColourMode) {
    capabilities_.b2ColorSelectable = true;
    capabilities_.bPrintWithBlack = true;
    for (const bool fromList : {true, false}) {
        SCOPED_TRACE(fromList ? "list" : "radio buttons");
        capabilities_.nSelectColorUI = fromList ? kSelectColorComboBox : kSelectColorRadioButton;
        TestSheet sheet;
        RebuildConstraintEngine();
        const DialogUser page(sheet.OpenPage(GetDialogResourceModule(), IDD_QUALITY, Prc_DocQualityProc));
        for (const int id : {IDC_COLOR_MODE_LABEL, IDC_COLOR_MODE, IDC_TWO_COLORS_LABEL, IDC_TWO_COLORS}) {
            EXPECT_EQ(page.IsShown(id), fromList) << id;
        }
        for (const int id : {IDC_COLOR_MODE_GROUP, IDC_FULL_COLOR, IDC_GRAYSCALE}) {
            EXPECT_EQ(page.IsShown(id), !fromList) << id;
        }
    }
}

class QualityMonoPage : public PageTest<ui::QualityMonoPage, IDD_QUALITY_MONO> {
protected:
    VariantSwitch monochrome_{{{"_PRP_QUALTY_MFP_M", true}}};
};

// A level is chosen only when there is a choice.
TEST_F(QualityMonoPage, ASingleSmoothingLevelStaysDisabledWithSmoothingOn) {
    capabilities_.bSmoothing = capabilities_.bSmoothing_op = true;
    for (const size_t levels : {1u, 2u}) {
        SCOPED_TRACE(levels);
        capabilities_.pSmoothing_opList.clear();
        for (size_t level = 0; level < levels; ++level) {
            capabilities_.pSmoothing_opList.push_back(
                {"Level" + std::to_string(level), static_cast<int>(level), L"Level " + std::to_wstring(level)});
        }
        TestSheet sheet;
        sheet.settings.bSmoothing = 1;
        RebuildConstraintEngine();
        const DialogUser page(sheet.OpenPage(GetDialogResourceModule(), IDD_QUALITY_MONO, Prc_DocQualityMonoProc));
        ASSERT_TRUE(page.IsShown(IDC_SMOOTHING_LEVEL));
        EXPECT_EQ(page.IsEnabled(IDC_SMOOTHING_LEVEL), levels != 1);
    }
}

}  // namespace
}  // namespace orbelis::test
