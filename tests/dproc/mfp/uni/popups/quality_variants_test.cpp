// The Quality page that a model's variant chooses, and the image adjustment that the monochrome one opens.
#include <windowsx.h>

#include "common/model/resource_libraries.h"
#include "common/records/option_values.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/mono_image_adjust.h"
#include "resources/dialogs/quality.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/dialogs/painted_entry.h"
#include "tests/support/dialogs/window_picture.h"
#include "tests/support/variants/variant_switch.h"

extern "C" INT_PTR CALLBACK Prc_DocQualityProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
extern "C" INT_PTR CALLBACK Prc_DocQualityMonoProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
extern "C" INT_PTR CALLBACK Prc_DocQualityPrnMonoProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace orbelis::test {
namespace {

class QualityVariants : public testing::Test {
protected:
    HWND OpenPage(int templateId, DLGPROC procedure) {
        return sheet_.OpenPage(GetDialogResourceModule(), templateId, procedure);
    }

    AttachedModel model_{kDriverModel, ui::kUiLibrary};
    TestSheet sheet_;
    DocDMode& settings_ = sheet_.settings;
    MessageBoxes boxes_;
};

TEST_F(QualityVariants, EachProcedureServesOnlyItsOwnModels) {
    {
        const VariantSwitch monochrome({{"_PRP_QUALTY_MFP_M", true}});
        EXPECT_EQ(ui::Dialog::Of(OpenPage(IDD_QUALITY, Prc_DocQualityProc)), nullptr);
        EXPECT_NE(ui::Dialog::Of(OpenPage(IDD_QUALITY_MONO, Prc_DocQualityMonoProc)), nullptr);
    }
    {
        const VariantSwitch printer({{"_PRP_QUALTY_PRN_M", true}});
        EXPECT_NE(ui::Dialog::Of(OpenPage(IDD_QUALITY_PRINTER_MONO, Prc_DocQualityPrnMonoProc)), nullptr);
    }
    const VariantSwitch color({{"_PRP_QUALTY_MFP_M", false}, {"_PRP_QUALTY_PRN_M", false}});
    EXPECT_EQ(ui::Dialog::Of(OpenPage(IDD_QUALITY_MONO, Prc_DocQualityMonoProc)), nullptr);
    EXPECT_EQ(ui::Dialog::Of(OpenPage(IDD_QUALITY_PRINTER_MONO, Prc_DocQualityPrnMonoProc)), nullptr);
    EXPECT_NE(ui::Dialog::Of(OpenPage(IDD_QUALITY, Prc_DocQualityProc)), nullptr);
}

// The sample models offer no colour setting with details, so the button never shows; Defaults takes the object colours
// back without a change of its own.
TEST_F(QualityVariants, TheMonochromePrinterPageKeepsItsColourSettingAndHidesDetailsItLacks) {
    const VariantSwitch printer({{"_PRP_QUALTY_PRN_M", true}});
    const DocDMode defaults = settings_;
    settings_.ColorImage.nColorChg = 3;
    settings_.nColorMatch = kColorMatchNone;
    const DialogUser page(OpenPage(IDD_QUALITY_PRINTER_MONO, Prc_DocQualityPrnMonoProc));
    Photograph(page, L"quality-printer-mono");
    EXPECT_FALSE(page.IsShown(IDC_COLOR_DETAIL) || page.IsShown(IDC_COLOR_DETAIL_STOP));
    EXPECT_EQ(page.PickedLine(IDC_COLOR_SETTING), -1);
    EXPECT_TRUE(sheet_.LeavePage());
    EXPECT_EQ(settings_.nColorMatch, kColorMatchNone);
    page.Click(IDC_DEFAULTS);
    EXPECT_EQ(std::tuple(settings_.nColorMatch, settings_.ColorImage.nColorChg),
              std::tuple(defaults.nColorMatch, defaults.ColorImage.nColorChg));
}

// A colour setting that the rules forbid has the warning sign before its text; the others have nothing there.
TEST_F(QualityVariants, TheMonochromePrinterPageMarksAForbiddenColourSetting) {
    const VariantSwitch printer({{"_PRP_QUALTY_PRN_M", true}});
    OptionTable& colorSettings = model_->options["ColorSetting"];
    ASSERT_GE(colorSettings.size(), 2u);
    settings_.nColorMatch = static_cast<uint8_t>(colorSettings[0].nValue);
    const DialogUser page(OpenPage(IDD_QUALITY_PRINTER_MONO, Prc_DocQualityPrnMonoProc));
    const HWND list = GetDlgItem(page.Window(), IDC_COLOR_SETTING);
    // The pixels in front of the second line's text that are not its background.
    const auto signPixels = [&] {
        RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        RECT line{};
        ListBox_GetItemRect(list, 1, &line);
        const UniqueBitmap picture = CaptureClientArea(list);
        const COLORREF background = PixelOf(picture.Get(), line.right - 2, line.top + 1);
        int count = 0;
        for (int y = line.top; y < line.bottom; ++y) {
            for (int x = line.left; x < line.left + 16; ++x) count += PixelOf(picture.Get(), x, y) != background;
        }
        return count;
    };
    EXPECT_EQ(signPixels(), 0);
    colorSettings[1].bMarked = true;
    EXPECT_GT(signPixels(), 0);
    colorSettings[1].bMarked = false;
}

// A line of the colour settings has its warning sign half a dialog base unit in, and its text after the sign's room;
// the text is grey while the list is disabled, the chosen line's too.
TEST_F(QualityVariants, TheMonochromePrinterPagePaintsAColourSettingByItsState) {
    const VariantSwitch printer({{"_PRP_QUALTY_PRN_M", true}});
    OptionTable& colorSettings = model_->options["ColorSetting"];
    ASSERT_FALSE(colorSettings.empty());
    const DialogUser page(OpenPage(IDD_QUALITY_PRINTER_MONO, Prc_DocQualityPrnMonoProc));
    const int inset = LOWORD(GetDialogBaseUnits()) / 2, text = inset + ui::kIconItemHeight;
    const auto count = [&](UINT state, int colour, int fromX, int toX) {
        return CountPaintedLinePixels(page.Window(), IDC_COLOR_SETTING, 0, state, colour, fromX, toX);
    };
    EXPECT_GT(count(ODS_SELECTED, COLOR_HIGHLIGHTTEXT, text, 160), 0);
    EXPECT_GT(count(ODS_SELECTED | ODS_DISABLED, COLOR_GRAYTEXT, text, 160), 0);
    EXPECT_EQ(count(ODS_SELECTED | ODS_DISABLED, COLOR_HIGHLIGHTTEXT, text, 160), 0);

    colorSettings[0].bMarked = true;
    EXPECT_EQ(count(0, COLOR_WINDOW, 0, inset), inset * 16) << "nothing of the sign before half a unit";
    EXPECT_LT(count(0, COLOR_WINDOW, inset, text), ui::kIconItemHeight * 16) << "the sign";
    colorSettings[0].bMarked = false;
}

// With a colour setting that has details, the button is there and opens them for the device's setting, and for the
// system's while the host does not track changes.
TEST_F(QualityVariants, TheMonochromePrinterPageOffersTheDetailsOfItsSettings) {
    const VariantSwitch printer({{"_PRP_QUALTY_PRN_M", true}});
    OptionTable& colorSettings = model_->options["ColorSetting"];
    colorSettings.push_back({.nValue = kColorMatchIcm, .szText = L"System"});
    colorSettings.push_back({.nValue = kColorMatchCustom, .szText = L"Device"});
    for (const auto& [colorMatch, tracking, enabled] :
         {std::tuple(kColorMatchIcm, false, true), std::tuple(kColorMatchIcm, true, false),
          std::tuple(kColorMatchCustom, true, true), std::tuple(kColorMatchNone, false, false)}) {
        settings_.nColorMatch = static_cast<uint8_t>(colorMatch);
        sheet_.block.changeTracking = tracking;
        const DialogUser page(OpenPage(IDD_QUALITY_PRINTER_MONO, Prc_DocQualityPrnMonoProc));
        EXPECT_TRUE(page.IsShown(IDC_COLOR_DETAIL));
        EXPECT_EQ(page.IsEnabled(IDC_COLOR_DETAIL), enabled) << colorMatch << tracking;
    }
}

TEST_F(QualityVariants, TheMonochromePageChoosesLevelsWhileTheirSwitchIsOnAndAdjustsTheImage) {
    const VariantSwitch monochrome({{"_PRP_QUALTY_MFP_M", true}});
    settings_.bPrintBlack = 0;
    model_->pCapabilities->nColorAdjustType = 3;  // density, brightness and contrast
    const DialogUser page(OpenPage(IDD_QUALITY_MONO, Prc_DocQualityMonoProc));
    Photograph(page, L"quality-mono");
    EXPECT_FALSE(page.IsEnabled(IDC_PRINT_BLACK_MODE));
    page.Click(IDC_PRINT_BLACK);
    EXPECT_TRUE(page.IsEnabled(IDC_PRINT_BLACK_MODE));
    if (page.IsShown(IDC_SMOOTHING)) {
        if (page.IsChecked(IDC_SMOOTHING)) page.Click(IDC_SMOOTHING);
        EXPECT_FALSE(page.IsEnabled(IDC_SMOOTHING_LEVEL));
    }
    InPopup([&] { return page.Click(IDC_IMAGE_ADJUST), 0; },
            [](DialogUser popup) {
                EXPECT_TRUE(popup.IsShown(IDC_CONTRAST_TRACKBAR));
                popup.Slide(IDC_CONTRAST_TRACKBAR, 3);
                popup.Click(IDOK);
            });
    EXPECT_EQ(settings_.nMonoContrast, 3);
    EXPECT_TRUE(sheet_.IsApplyEnabled());
}

}  // namespace
}  // namespace orbelis::test
