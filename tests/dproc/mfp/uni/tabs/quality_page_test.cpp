#include <windowsx.h>

#include "resources/dialogs/quality.h"
#include "tests/dproc/mfp/uni/tabs/sheet_fixture.h"

namespace orbelis::test {
namespace {

using testing::SizeIs;

template <const host::PrinterModel& kModel>
class QualityTabOf : public SheetTest<kModel> {
protected:
    DialogUser OpenQuality() {
        this->Open(kBasicTab);
        PropSheet_SetCurSelByID(this->window_, IDD_QUALITY);
        PumpMessages();
        return DialogUser(PropSheet_GetCurrentPageHwnd(this->window_));
    }
};

using QualityTab = QualityTabOf<host::kTarvosC450>;
// Traps and overprints black.
using QualityTabOfLargeModel = QualityTabOf<host::kTarvosC650>;

TEST_F(QualityTab, ChoosingFullColorWarnsEachTimeAndTheJobFollowsTheMode) {
    const DialogUser page = OpenQuality();
    ASSERT_TRUE(page.IsShown(IDC_COLOR_MODE));
    EXPECT_FALSE(page.IsShown(IDC_FULL_COLOR));
    for (int round = 0; round < 2; ++round) {
        page.Choose(IDC_COLOR_MODE, kColorModeForcedFull);
        EXPECT_THAT(boxes_.Take(), SizeIs(1));
        page.Choose(IDC_COLOR_MODE, kColorModeFull);
        EXPECT_THAT(boxes_.Take(), SizeIs(0));
    }
    page.Choose(IDC_COLOR_MODE, kColorModeForcedFull);
    page.Choose(IDC_COLOR_MODE, kColorModeForcedFull);
    EXPECT_THAT(boxes_.Take(), SizeIs(2)) << "also when it was chosen already";
    page.Choose(IDC_COLOR_MODE, kColorModeGrayscale);
    ASSERT_TRUE(Press(PSBTN_OK));
    EXPECT_EQ(Settings().nColorMode, kColorModeGrayscale);
    EXPECT_EQ(Public().dmColor, DMCOLOR_MONOCHROME);
}

TEST_F(QualityTab, GrayscaleOffersPrintWithBlackAndItsModeOnlyWhileItIsOn) {
    const DialogUser page = OpenQuality();
    page.Choose(IDC_COLOR_MODE, kColorModeFull);
    EXPECT_FALSE(page.IsEnabled(IDC_PRINT_BLACK) || page.IsEnabled(IDC_PRINT_BLACK_MODE));
    EXPECT_FALSE(page.IsEnabled(IDC_TWO_COLORS));

    page.Choose(IDC_COLOR_MODE, kColorModeGrayscale);
    EXPECT_TRUE(page.IsEnabled(IDC_PRINT_BLACK));
    if (page.IsChecked(IDC_PRINT_BLACK)) page.Click(IDC_PRINT_BLACK);
    EXPECT_FALSE(page.IsEnabled(IDC_PRINT_BLACK_MODE));
    page.Click(IDC_PRINT_BLACK);
    EXPECT_TRUE(page.IsEnabled(IDC_PRINT_BLACK_MODE));

    page.Choose(IDC_COLOR_MODE, kColorModeTwoColors);
    EXPECT_TRUE(page.IsEnabled(IDC_TWO_COLORS));
    EXPECT_FALSE(page.IsEnabled(IDC_PRINT_BLACK));
}

TEST_F(QualityTabOfLargeModel, GrayscaleTakesAwayTrappingAndOverprint) {
    const DialogUser page = OpenQuality();
    page.Choose(IDC_COLOR_MODE, kColorModeFull);
    EXPECT_TRUE(page.IsEnabled(IDC_TRAPPING) && page.IsEnabled(IDC_OVERPRINT));
    page.Choose(IDC_COLOR_MODE, kColorModeGrayscale);
    EXPECT_FALSE(page.IsEnabled(IDC_TRAPPING) || page.IsEnabled(IDC_OVERPRINT));
}

// A printer whose driver is the monochrome one prints no colour, whatever the rules allow.
TEST(QualityTabOfMonoDriver, LeavesNoColourModeToChoose) {
    TestPrinter printer({.driverName = L"Orbelis Tarvos C450 Mono"});
    host::DriverCore core(printer.Name());
    host::DevMode input = core.DocumentDevMode();
    input.PluginRecord<DocDMode>().nColorMode = kColorModeTwoColors;
    host::PluginSheet sheet(core, input);
    const HWND window = sheet.Open();
    PropSheet_SetCurSelByID(window, IDD_QUALITY);
    PumpMessages();
    const DialogUser page(PropSheet_GetCurrentPageHwnd(window));
    ASSERT_TRUE(page.IsShown(IDC_COLOR_MODE));
    for (const int id : {IDC_COLOR_MODE_LABEL, IDC_COLOR_MODE, IDC_TWO_COLORS_LABEL, IDC_TWO_COLORS}) {
        EXPECT_FALSE(page.IsEnabled(id)) << id;
    }
    EXPECT_FALSE(page.IsShown(IDC_TWO_COLORS_STOP));
    EXPECT_TRUE(page.IsEnabled(IDC_RESOLUTION));
}

// The system matches colours only for the setting that asks for it, and the driver core's own item says the same.
TEST_F(QualityTab, AColourSettingEndsSystemMatching) {
    Input().ColorICM.nMethod = 3;
    const DialogUser page = OpenQuality();
    const std::vector<std::wstring> lines = page.Lines(IDC_COLOR_SETTING);
    ASSERT_THAT(lines, SizeIs(testing::Gt(1)));
    page.Pick(IDC_COLOR_SETTING, 1);
    ASSERT_TRUE(Press(PSBTN_OK));
    EXPECT_EQ(Settings().ColorICM.nMethod, 1);
    EXPECT_EQ(CoreItem(DMPUB_ICMMETHOD).Sel, 0);
}

// The sample model's five colour settings stand whole in the list, without a scroll bar.
TEST_F(QualityTab, TheColourSettingsShowWithoutScrolling) {
    const DialogUser page = OpenQuality();
    const HWND list = GetDlgItem(page.Window(), IDC_COLOR_SETTING);
    RECT client{};
    GetClientRect(list, &client);
    const auto line = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    EXPECT_GE(client.bottom / line, static_cast<int>(page.Lines(IDC_COLOR_SETTING).size()));
}

// The driver core keeps a print-quality item of its own, which follows the chosen resolution.
TEST_F(QualityTab, AChosenResolutionReachesThePublicFieldsAndTheCore) {
    constexpr int k1200Dpi = 1;  // the second of the model's resolutions
    ASSERT_NE(Input().byResolution, k1200Dpi);
    const DialogUser page = OpenQuality();
    page.Choose(IDC_RESOLUTION, k1200Dpi);
    ASSERT_TRUE(Press(PSBTN_OK));
    EXPECT_EQ(Settings().byResolution, k1200Dpi);
    EXPECT_EQ(std::tuple(Settings().nResoH, Public().dmPrintQuality, Public().dmYResolution),
              std::tuple(1200, 1200, 1200));
    EXPECT_EQ(CoreItem(DMPUB_PRINTQUALITY).Sel, Settings().byResolution);
}

// A sheet that applies itself unseen brings the settings to the core's own items, which no control has touched.
TEST_F(QualityTab, AnApplyRequestBringsTheSettingsToTheCoresItems) {
    constexpr int k1200Dpi = 1;
    Input().byResolution = k1200Dpi;
    Input().dwApplyRequest1 = 1;
    window_ = sheet_.emplace(core_, input_).Open();
    PumpMessages();
    ASSERT_TRUE(sheet_->Applied().has_value());
    EXPECT_EQ(CoreItem(DMPUB_PRINTQUALITY).Sel, k1200Dpi);
}

// A chosen preset brings its quality to the driver core's own items too: the print quality of its resolution, and no
// matching by the system.
TEST_F(QualityTab, AChosenPresetReachesTheCoresQualityItems) {
    constexpr int k1200Dpi = 1;
    const DialogUser page = OpenQuality();
    page.Choose(IDC_RESOLUTION, k1200Dpi);
    ASSERT_EQ(CoreItem(DMPUB_PRINTQUALITY).Sel, k1200Dpi);
    std::ranges::find(sheet_->CoreItems(), DMPUB_ICMMETHOD, &OPTITEM::DMPubID)->Sel = DMICMMETHOD_SYSTEM - 1;

    const HWND presets = GetDlgItem(page.Window(), IDC_EASYSET);
    ComboBox_SetCurSel(presets, 0);
    FORWARD_WM_COMMAND(page.Window(), IDC_EASYSET, presets, CBN_SELENDOK, SendMessageW);
    ASSERT_NE(Settings().byResolution, k1200Dpi) << "the printer's default preset";
    EXPECT_EQ(CoreItem(DMPUB_PRINTQUALITY).Sel, Settings().byResolution);
    EXPECT_EQ(CoreItem(DMPUB_ICMMETHOD).Sel, 0);
}

// A setting that the list lacks, as from another driver's settings, shows no line and is kept.
TEST_F(QualityTab, AColourSettingThatTheListLacksIsKept) {
    Input().nColorMatch = kColorMatchNone;
    const DialogUser page = OpenQuality();
    EXPECT_EQ(page.PickedLine(IDC_COLOR_SETTING), -1);
    page.Click(IDC_TONER_SAVE);
    ASSERT_TRUE(Press(PSBTN_OK));
    EXPECT_EQ(Settings().nColorMatch, kColorMatchNone);
}

TEST_F(QualityTab, IsLeftWhateverItsListsHold) {
    constexpr uint8_t kUnlistedMode = 9;
    Input().nColorMode = kUnlistedMode;
    const DialogUser page = OpenQuality();
    EXPECT_EQ(page.Chosen(IDC_COLOR_MODE), -1);
    PropSheet_SetCurSelByID(window_, IDD_BASIC);
    PumpMessages();
    EXPECT_EQ(PropSheet_IdToIndex(window_, IDD_BASIC),
              PropSheet_HwndToIndex(window_, PropSheet_GetCurrentPageHwnd(window_)));
    ASSERT_TRUE(Press(PSBTN_OK));
    EXPECT_EQ(Settings().nColorMode, kUnlistedMode);
}

// The colour setting takes the place of its detail button, which the page never shows.
TEST_F(QualityTab, TheColourSettingTakesThePlaceOfItsDetails) {
    const DialogUser page = OpenQuality();
    const auto placeOf = [&](int controlId) {
        RECT place{};
        GetWindowRect(GetDlgItem(page.Window(), controlId), &place);
        MapWindowPoints(nullptr, page.Window(), reinterpret_cast<POINT*>(&place), 2);
        return place;
    };
    EXPECT_FALSE(page.IsShown(IDC_COLOR_DETAIL));
    EXPECT_EQ(placeOf(IDC_COLOR_SETTING).bottom, placeOf(IDC_COLOR_DETAIL).bottom);
    EXPECT_LE(placeOf(IDC_COLOR_SETTING_LABEL).bottom, placeOf(IDC_COLOR_SETTING).top);
}

// Only the colour management differs from the printer's defaults: putting it back changes nothing that the page shows.
TEST_F(QualityTab, DefaultsOfTheColourManagementAloneAreNoChange) {
    Input().nCharRGBColor = 5;
    const DialogUser page = OpenQuality();
    const HWND apply = GetDlgItem(window_, 0x3021);
    ASSERT_FALSE(IsWindowEnabled(apply));
    page.Click(IDC_DEFAULTS);
    EXPECT_EQ(Settings().nCharRGBColor, core_.DocumentDevMode().PluginRecord<DocDMode>().nCharRGBColor);
    EXPECT_FALSE(IsWindowEnabled(apply));
}

TEST_F(QualityTab, DefaultsPutBackTheColourManagementOfThePopups) {
    Input().nCharRGBColor = 5;
    Input().nSimCMYKGray = 2;
    Input().ColorICM.nIntent = 3;
    Input().bTonerSave = 1;
    const DialogUser page = OpenQuality();
    page.Click(IDC_DEFAULTS);
    ASSERT_TRUE(Press(PSBTN_OK));
    const DocDMode defaults = core_.DocumentDevMode().PluginRecord<DocDMode>();
    EXPECT_EQ(
        std::tuple(Settings().nCharRGBColor, Settings().nSimCMYKGray, Settings().ColorICM.nIntent,
                   Settings().bTonerSave),
        std::tuple(defaults.nCharRGBColor, defaults.nSimCMYKGray, defaults.ColorICM.nIntent, defaults.bTonerSave));
}

}  // namespace
}  // namespace orbelis::test
