// The two types that this build does not show; the third is tested through the sheet.
#include "dproc/mfp/uni/popups/image_shift.h"

#include "common/dialogs/controls.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/stop_icons.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/image_shift.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/dialogs/help_topics.h"
#include "tests/support/dialogs/row_layout.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

struct SignedAmounts {
    VariantSwitch variant{{{"_DLG_IMGSHIFT_TYPE1", true}, {"_DLG_IMGSHIFT_TYPE3", false}}};
};

struct WithGaps {
    VariantSwitch variant{{{"_DLG_IMGSHIFT_TYPE2", true}, {"_DLG_IMGSHIFT_TYPE3", false}}};
};

// The variant comes first, since the model is loaded for it.
class ImageShiftType1 : SignedAmounts, public PopupTest<ui::OpenImageShiftDlg> {};
class ImageShiftType2 : WithGaps, public PopupTest<ui::OpenImageShiftDlg> {};

TEST_F(ImageShiftType1, NamesItsRangeInTheTitleAndLimitsTheInchTwin) {
    model_->ranges.ImgShiftPrn_FrontH = {-100, 200};
    settings_.byImageShiftUnit = kUnitMillimetre;
    Run([](DialogUser user) {
        EXPECT_EQ(user.Text(IDC_FRONT_GROUP), L"Front side [-10.0...+20.0mm]");
        EXPECT_EQ(user.Text(IDC_BACK_X), L"");
        user.Type(IDC_FRONT_X, L"-10");
        user.Type(IDC_FRONT_Y, L"-15.5");
        user.Click(IDC_UNIT_INCH);
        EXPECT_EQ(user.Text(IDC_FRONT_GROUP), L"Front side [-0.38...+0.78inch]");
        user.Click(IDOK);
    });
    EXPECT_EQ(std::tuple(settings_.nFrontImgShiftX, settings_.nFrontImgShiftX_Inch), std::tuple(-100, -38));
    EXPECT_EQ(std::tuple(settings_.nFrontImgShiftY, settings_.nFrontImgShiftY_Inch), std::tuple(-155, -61));
}

TEST_F(ImageShiftType2, MirrorsOnlyTheGapsThatTheModelHas) {
    ModelCapabilities& capabilities = *model_->pCapabilities;
    capabilities.bImgShiftMFP_BackI = capabilities.bImgShiftMFP_FrontO = true;
    capabilities.bImgShiftMFP_BackO = false;
    settings_.nDuplex = kDuplexTwoSided;
    settings_.bImgShiftBackAuto = 1;
    settings_.byImageShiftUnit = kUnitMillimetre;
    Run([](DialogUser user) {
        EXPECT_FALSE(user.IsShown(IDC_BACK_OFFSET));
        user.Type(IDC_FRONT_INTERVAL, L"3");
        user.Type(IDC_FRONT_OFFSET, L"4");
        user.Click(IDOK);
    });
    EXPECT_EQ(std::tuple(settings_.ImgShiftBackSide.nInterval, settings_.ImgShiftBackSide.nOffset), std::tuple(30, 0));
}

// A value typed out of range is refused on OK, and brought to the range when the unit changes; one typed within it
// keeps its stored twin through the switch and back.
TEST_F(ImageShiftType2, AValueOutOfRangeIsBroughtToItByAUnitSwitch) {
    model_->ranges.ImgShiftMFP_FrontH = {0, 200};
    model_->ranges.ImgShiftMFP_FrontV = {-200, 200};
    settings_.byImageShiftUnit = kUnitMillimetre;
    Run([this](DialogUser user) {
        EXPECT_EQ(user.Text(IDC_FRONT_Y_LABEL), L"mm[-20.0...20.0]");
        user.Type(IDC_FRONT_X, L"25.0");
        user.Type(IDC_FRONT_Y, L"15.5");
        user.Click(IDOK);
        EXPECT_THAT(boxes_.Take(), testing::ElementsAre(testing::EndsWith(L"Enter a shift from 0 to 20 mm.")));
        user.Click(IDC_UNIT_INCH);
        EXPECT_EQ(user.Text(IDC_FRONT_X), L"0.787");
        EXPECT_EQ(user.Text(IDC_FRONT_Y_LABEL), L"inch[-0.787...0.787]");
        user.Click(IDC_UNIT_MM);
        EXPECT_EQ(user.Text(IDC_FRONT_Y), L"15.5");
        user.Click(IDOK);
    });
    const ImageShiftSide front = settings_.ImgShiftFronSide;
    EXPECT_EQ(std::tuple(front.nX, front.nX_Inch, front.nY, front.nY_Inch), std::tuple(200, 787, 155, 610));
}

// The back of a sheet is seen mirrored: a front shifted right is a back shifted left, and up stays up.
TEST_F(ImageShiftType2, TheBackFollowsTheFrontsDirectionsMirrored) {
    settings_.nDuplex = kDuplexTwoSided;
    settings_.bImgShiftBackAuto = 1;
    Run([](DialogUser user) {
        EXPECT_FALSE(user.IsEnabled(IDC_BACK_LEFT));
        user.Click(IDC_FRONT_RIGHT);
        user.Click(IDC_FRONT_DOWN);
        EXPECT_TRUE(user.IsChecked(IDC_BACK_LEFT));
        EXPECT_TRUE(user.IsChecked(IDC_BACK_DOWN));
        user.Click(IDOK);
    });
    EXPECT_EQ(std::tuple(settings_.ImgShiftBackSide.byHShift, settings_.ImgShiftBackSide.byVShift),
              std::tuple(kImageShiftLeft, kImageShiftDown));
}

// Brought to the range by a unit switch, a value takes the bound of each unit, whichever unit it was typed in.
TEST_F(ImageShiftType1, AUnitSwitchBringsAValueOutOfRangeToTheBoundsOfBothUnits) {
    model_->ranges.ImgShiftPrn_FrontH = {-100, 200};
    const struct {
        int unit;
        const wchar_t* typed;
        int radio;
        const wchar_t* shown;
        int metric, inch;
    } cases[] = {
        {kUnitInch, L"-0.50", IDC_UNIT_MM, L"-10.0", -100, -38},
        {kUnitInch, L"0.90", IDC_UNIT_MM, L"20.0", 200, 78},
        {kUnitMillimetre, L"-15", IDC_UNIT_INCH, L"-0.38", -100, -38},
        {kUnitMillimetre, L"25", IDC_UNIT_INCH, L"0.78", 200, 78},
    };
    for (const auto& c : cases) {
        settings_.byImageShiftUnit = static_cast<uint8_t>(c.unit);
        settings_.nFrontImgShiftX = settings_.nFrontImgShiftX_Inch = 0;
        Run([&c](DialogUser user) {
            user.Type(IDC_FRONT_X, c.typed);
            user.Click(c.radio);
            EXPECT_EQ(user.Text(IDC_FRONT_X), c.shown) << c.typed;
            user.Click(IDOK);
        });
        EXPECT_EQ(std::tuple(settings_.nFrontImgShiftX, settings_.nFrontImgShiftX_Inch), std::tuple(c.metric, c.inch))
            << c.typed;
    }
}

TEST_F(ImageShiftType1, AValueTypedInRangeSurvivesAUnitSwitch) {
    settings_.byImageShiftUnit = kUnitMillimetre;
    Run([](DialogUser user) {
        user.Type(IDC_FRONT_X, L"15.5");
        user.Click(IDC_UNIT_INCH);
        EXPECT_EQ(user.Text(IDC_FRONT_X), L"0.61");
        EXPECT_EQ(user.Text(IDC_FRONT_X_UNIT), L"inch");
        user.Click(IDC_UNIT_MM);
        EXPECT_EQ(user.Text(IDC_FRONT_X), L"15.5");
        user.Click(IDOK);
    });
    EXPECT_EQ(std::tuple(settings_.nFrontImgShiftX, settings_.nFrontImgShiftX_Inch), std::tuple(155, 61));
}

// Defaults take the millimetres and derive each inch twin by the plain rounding, which neither keeps the magnitude
// of a negative shift nor limits the twin to the range in inches.
TEST_F(ImageShiftType1, DefaultsDeriveTheInchesWithoutLimitingThem) {
    model_->ranges.ImgShiftPrn_FrontH = {-100, 100};
    model_->DocDModeDefault.nFrontImgShiftX = 200;
    model_->DocDModeDefault.nFrontImgShiftY = -100;
    model_->DocDModeDefault.nFrontImgShiftX_Inch = model_->DocDModeDefault.nFrontImgShiftY_Inch = 1;
    Run([this](DialogUser user) {
        user.Click(IDC_DEFAULTS);
        EXPECT_EQ(std::tuple(settings_.nFrontImgShiftX, settings_.nFrontImgShiftX_Inch), std::tuple(200, 79));
        EXPECT_EQ(std::tuple(settings_.nFrontImgShiftY, settings_.nFrontImgShiftY_Inch), std::tuple(-100, -38));
        user.Click(IDCANCEL);
    });
}

// While the printer shifts by its own setting, nothing of the popup's values can be changed, the unit included.
TEST_F(ImageShiftType2, ThePrintersOwnSettingLocksEveryValue) {
    model_->pCapabilities->bImageShift_SwitchSetup = true;
    settings_.nDuplex = kDuplexTwoSided;
    settings_.bImgShiftBackAuto = 0;
    settings_.nImgShiftSetting = kImageShiftByPrinter;
    const int values[] = {IDC_UNIT_MM,  IDC_UNIT_INCH, IDC_FRONT_LEFT,     IDC_FRONT_X,
                          IDC_FRONT_UP, IDC_FRONT_Y,   IDC_BACK_LEFT,      IDC_BACK_X,
                          IDC_BACK_UP,  IDC_BACK_Y,    IDC_FRONT_INTERVAL, IDC_BACK_FOLLOWS_FRONT};
    Run([&](DialogUser user) {
        for (const int id : values) EXPECT_FALSE(user.IsEnabled(id)) << id;
        EXPECT_TRUE(user.IsEnabled(IDC_SHIFT_BY_DRIVER));
        user.Click(IDC_SHIFT_BY_DRIVER);
        for (const int id : values) EXPECT_TRUE(user.IsEnabled(id)) << id;
        user.Click(IDOK);
    });
    EXPECT_EQ(settings_.nImgShiftSetting, kImageShiftByDriver);
}

// Each variant has its own table of help topics; the basic one lacks the intervals and offsets.
TEST(ImageShiftHelp, TellsOfEachControlByItsVariantsTopic) {
    const HelpTopicTable printer{{{IDC_FRONT_GROUP}, 2400},
                                 {{IDC_FRONT_X_LABEL, IDC_FRONT_X, IDC_FRONT_X_SPINNER, IDC_FRONT_X_UNIT}, 2410},
                                 {{IDC_FRONT_Y_LABEL, IDC_FRONT_Y, IDC_FRONT_Y_SPINNER, IDC_FRONT_Y_UNIT}, 2420},
                                 {{IDC_BACK_STOP, IDC_BACK_GROUP}, 2430},
                                 {{IDC_BACK_X_LABEL, IDC_BACK_X, IDC_BACK_X_SPINNER, IDC_BACK_X_UNIT}, 2440},
                                 {{IDC_BACK_Y_LABEL, IDC_BACK_Y, IDC_BACK_Y_SPINNER, IDC_BACK_Y_UNIT}, 2450},
                                 {{IDC_UNIT_GROUP, IDC_UNIT_MM, IDC_UNIT_INCH}, 2460}};
    const HelpTopicTable basic{{{IDC_SHIFT_SOURCE_GROUP}, 2560},
                               {{IDC_SHIFT_BY_DRIVER}, 2570},
                               {{IDC_SHIFT_BY_PRINTER}, 2580},
                               {{IDC_FRONT_GROUP}, 2590},
                               {{IDC_FRONT_LEFT, IDC_BACK_LEFT}, 2600},
                               {{IDC_FRONT_RIGHT, IDC_BACK_RIGHT}, 2610},
                               {{IDC_FRONT_X, IDC_FRONT_X_SPINNER, IDC_FRONT_X_LABEL}, 2620},
                               {{IDC_FRONT_UP, IDC_BACK_UP}, 2630},
                               {{IDC_FRONT_DOWN, IDC_BACK_DOWN}, 2640},
                               {{IDC_FRONT_Y, IDC_FRONT_Y_SPINNER, IDC_FRONT_Y_LABEL}, 2650},
                               {{IDC_BACK_GROUP}, 2680},
                               {{IDC_BACK_X, IDC_BACK_X_SPINNER, IDC_BACK_X_LABEL}, 2690},
                               {{IDC_BACK_Y, IDC_BACK_Y_SPINNER, IDC_BACK_Y_LABEL}, 2450},
                               {{IDC_BACK_FOLLOWS_FRONT}, 2700},
                               {{IDC_UNIT_GROUP, IDC_UNIT_MM, IDC_UNIT_INCH}, 2460}};
    HelpTopicTable mfp = basic;
    mfp.insert(
        mfp.end(),
        {{{IDC_FRONT_INTERVAL_LABEL, IDC_FRONT_INTERVAL, IDC_FRONT_INTERVAL_SPINNER, IDC_FRONT_INTERVAL_RANGE}, 2660},
         {{IDC_FRONT_OFFSET_LABEL, IDC_FRONT_OFFSET, IDC_FRONT_OFFSET_SPINNER, IDC_FRONT_OFFSET_RANGE}, 2670},
         {{IDC_BACK_INTERVAL_LABEL, IDC_BACK_INTERVAL, IDC_BACK_INTERVAL_SPINNER, IDC_BACK_INTERVAL_RANGE}, 2710},
         {{IDC_BACK_OFFSET_LABEL, IDC_BACK_OFFSET, IDC_BACK_OFFSET_SPINNER, IDC_BACK_OFFSET_RANGE}, 2720}});
    ExpectHelpTopics(ui::ImageShiftPrnPopup(), printer);
    ExpectHelpTopics(ui::ImageShiftMfpPopup(), mfp);
    ExpectHelpTopics(ui::ImageShiftMfpBasicPopup(), basic);
}

// The line over the buttons keeps its distance from the last group shown, whether or not the model offers the choice
// of who shifts; without it, the unit choice stands as wide as the sides.
TEST_F(ImageShiftType2, FoldsTheShiftSourceThatTheModelLacks) {
    for (const bool offered : {false, true}) {
        model_->pCapabilities->bImageShift_SwitchSetup = offered;
        Run([offered](DialogUser user) {
            const HWND window = user.Window();
            EXPECT_EQ(user.IsShown(IDC_SHIFT_SOURCE_GROUP), offered);
            const RECT units = ui::GetDlgItemClientRect(window, IDC_UNIT_GROUP);
            const RECT last = ui::GetDlgItemClientRect(window, offered ? IDC_SHIFT_SOURCE_GROUP : IDC_UNIT_GROUP);
            RECT gap{0, 0, 0, 7};
            MapDialogRect(window, &gap);
            // Each edge is rounded to pixels on its own.
            EXPECT_NEAR(ui::GetDlgItemClientRect(window, IDC_SEPARATOR).top - last.bottom, gap.bottom, 1) << offered;
            EXPECT_EQ(ui::Width(units), ui::Width(ui::GetDlgItemClientRect(window, IDC_BACK_GROUP))) << offered;
            user.Click(IDCANCEL);
        });
    }
}

// The gaps and offsets that the model lacks leave no room in their sides, and the popup is that much shorter.
TEST_F(ImageShiftType2, ClosesUpTheGapsAndOffsetsThatTheModelLacks) {
    ModelCapabilities& capabilities = *model_->pCapabilities;
    struct Layout {
        int front, back, backTop, height, iconOverRow;
    };
    // The stop icon of the back side keeps its place beside the first row of the side.
    const auto layout = [](HWND window) {
        return Layout{
            ClientHeight(window, IDC_FRONT_GROUP), ClientHeight(window, IDC_BACK_GROUP),
            ui::GetDlgItemClientRect(window, IDC_BACK_GROUP).top, ClientHeight(window),
            ui::FindStopIcon(window, IDC_BACK_STOP)->place.top - ui::GetDlgItemClientRect(window, IDC_BACK_X).top};
    };
    Layout full{};
    int pitch = 0;
    capabilities.bImgShiftMFP_FrontO = capabilities.bImgShiftMFP_BackI = capabilities.bImgShiftMFP_BackO = true;
    Run([&](DialogUser user) {
        ExpectEvenRows(user.Window(), {IDC_FRONT_X, IDC_FRONT_Y, IDC_FRONT_INTERVAL, IDC_FRONT_OFFSET});
        ExpectEvenRows(user.Window(), {IDC_BACK_X, IDC_BACK_Y, IDC_BACK_INTERVAL, IDC_BACK_OFFSET});
        pitch = ui::GetDlgItemClientRect(user.Window(), IDC_FRONT_Y).top -
                ui::GetDlgItemClientRect(user.Window(), IDC_FRONT_X).top;
        full = layout(user.Window());
        user.Click(IDCANCEL);
    });
    capabilities.bImgShiftMFP_FrontO = capabilities.bImgShiftMFP_BackI = capabilities.bImgShiftMFP_BackO = false;
    Run([&](DialogUser user) {
        const Layout folded = layout(user.Window());
        EXPECT_NEAR(folded.front, full.front - pitch, 1);
        EXPECT_NEAR(folded.backTop, full.backTop - pitch, 1);
        EXPECT_NEAR(folded.back, full.back - 2 * pitch, 1);
        EXPECT_NEAR(folded.height, full.height - 3 * pitch, 1);
        EXPECT_EQ(folded.iconOverRow, full.iconOverRow);
        user.Click(IDCANCEL);
    });
}

}  // namespace
}  // namespace orbelis::test
