#include "dproc/mfp/uni/popups/custom_size.h"

#include <commctrl.h>

#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/units.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/custom_size.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/dialogs/scripted_checker.h"

namespace orbelis::test {
namespace {

using CustomSize = PopupTest<ui::OpenCustomSizeDlg>;

std::wstring Inches(int thousandths) {
    return ui::FormatValue(thousandths, ui::Unit::ThousandthInch);
}

// The longest paper, in thousandths of an inch, lies beyond what a 16-bit spinner range can hold.
TEST_F(CustomSize, StepsALengthBeyondSixteenBits) {
    settings_.byUnitInUserDefPaper = kUnitInch;
    Run([](DialogUser user) {
        const HWND spinner = GetDlgItem(user.Window(), IDC_LENGTH_SPINNER);
        int lowest = 0;
        int highest = 0;
        SendMessageW(spinner, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lowest), reinterpret_cast<LPARAM>(&highest));
        ASSERT_GT(highest, 0x7FFF);
        const std::wstring top = Inches(highest);

        user.Type(IDC_LENGTH, Inches(highest - 2));
        user.Spin(IDC_LENGTH_SPINNER, 1);
        EXPECT_EQ(user.Text(IDC_LENGTH), Inches(highest - 1));
        user.Spin(IDC_LENGTH_SPINNER, 5);
        EXPECT_EQ(user.Text(IDC_LENGTH), top) << "a step over the top stops there";
        EXPECT_EQ(SendMessageW(spinner, UDM_GETPOS32, 0, 0), highest);
        user.Spin(IDC_LENGTH_SPINNER, -1);
        EXPECT_EQ(user.Text(IDC_LENGTH), Inches(highest - 1));
        user.Click(IDOK);
    });
}

// The size is all that the popup answers for, so what the rules changed meanwhile is not kept.
TEST_F(CustomSize, OkKeepsTheSizeAndDropsWhatTheRulesChanged) {
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    settings_.byUnitInUserDefPaper = kUnitMillimetre;
    const int copies = settings_.nCopies;
    checker.duringPass = [&](HWND) { settings_.nCopies = static_cast<int16_t>(copies + 4); };
    const INT_PTR result = Run([&](DialogUser user) {
        user.Type(IDC_WIDTH, L"200");
        user.Click(IDC_UNIT_INCH);
        EXPECT_EQ(settings_.nCopies, copies + 4);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::tuple(settings_.byUnitInUserDefPaper, settings_.sizInUserDefPaperMM.cx, settings_.nCopies),
              std::tuple(kUnitInch, 2000, copies));
}

// Switching to inches and back without typing leaves the millimetres exactly as they were, whether the model shows
// tenths of a millimetre and thousandths of an inch or whole millimetres and hundredths.
TEST_F(CustomSize, AUnitSwitchAndBackKeepsTheMillimetres) {
    const Size16 size{2101, 2973};
    for (const bool figuresOfMfp : {true, false}) {
        model_->pCapabilities->bPaperFigureMFP = figuresOfMfp;
        settings_.byUnitInUserDefPaper = kUnitMillimetre;
        settings_.sizInUserDefPaperMM = size;
        EXPECT_EQ(Run([](DialogUser user) {
                      user.Click(IDC_UNIT_INCH);
                      user.Click(IDC_UNIT_MM);
                      user.Click(IDOK);
                  }),
                  IDOK);
        EXPECT_EQ(settings_.sizInUserDefPaperMM, size) << figuresOfMfp;
    }
}

// A model whose least width lies between whole millimetres shows the rounded bound, and takes it typed as the exact
// one; beyond the range the typed text stays until OK, whose message names both bounds, the exact one in brackets.
TEST_F(CustomSize, AWholeMillimetreBoundStandsForTheExactOne) {
    ModelCapabilities& capabilities = *model_->pCapabilities;
    capabilities.bPaperFigureMFP = false;
    capabilities.bUseLongLengthPaper = false;
    capabilities.nUserPaper_WidthMin = 1821;
    capabilities.nUserPaperMinWidth = 1000;
    settings_.byUnitInUserDefPaper = kUnitMillimetre;
    settings_.sizInUserDefPaperMM = {2100, 2970};
    const int widest = (capabilities.nUserPaper_WidthMax + 5) / 10;
    const INT_PTR result = Run([&](DialogUser user) {
        EXPECT_EQ(user.Text(IDC_WIDTH_RANGE), L"mm [182..." + std::to_wstring(widest) + L"]");
        user.Type(IDC_WIDTH, L"150");
        EXPECT_EQ(user.Text(IDC_WIDTH), L"150");
        user.Click(IDOK);
        const auto texts = boxes_.Take();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NE(texts[0].find(L"182(182.1)"), std::wstring::npos) << texts[0];
        EXPECT_NE(texts[0].find(std::to_wstring(widest)), std::wstring::npos) << texts[0];
        EXPECT_EQ(user.FocusedControl(), IDC_WIDTH);
        user.Type(IDC_WIDTH, L"182");
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(settings_.sizInUserDefPaperMM.cx, 1821);
}

// Long paper takes only the widths of its own range: OK asks, No keeps the popup, Yes takes the nearer bound.
TEST_F(CustomSize, ALongLengthOutsideItsWidthsAsksBeforeOk) {
    ModelCapabilities& capabilities = *model_->pCapabilities;
    capabilities.bPaperFigureMFP = false;
    capabilities.bUseLongLengthPaper = true;
    capabilities.bPaper_L_LargerThan_W = false;
    settings_.byUnitInUserDefPaper = kUnitMillimetre;
    settings_.sizInUserDefPaperMM = {2100, 2970};
    const int longLength = (capabilities.nUserLongLengthPaper_LengthMin / 10 + 10) * 10;
    const int narrow = (capabilities.nUserLongLengthPaper_WidthMin / 10 - 10) * 10;
    ASSERT_GE(narrow, capabilities.nUserPaper_WidthMin);
    boxes_.nextAnswers = {IDNO};
    boxes_.answer = IDYES;
    const INT_PTR result = Run([&](DialogUser user) {
        user.Type(IDC_WIDTH, std::to_wstring(narrow / 10));
        user.Type(IDC_LENGTH, std::to_wstring(longLength / 10));
        user.Click(IDOK);
        EXPECT_EQ(boxes_.Take().size(), 1u);
        EXPECT_EQ(user.FocusedControl(), IDC_WIDTH) << "No keeps the popup";
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(settings_.sizInUserDefPaperMM.cx, capabilities.nUserLongLengthPaper_WidthMin);
    EXPECT_EQ(settings_.sizInUserDefPaperMM.cy, longLength);
}

// A width beyond the length is refused only where the model asks for it and has the message.
TEST_F(CustomSize, AWidthBeyondTheLengthIsRefusedOnlyWhereTheModelSaysSo) {
    ModelCapabilities& capabilities = *model_->pCapabilities;
    capabilities.bPaperFigureMFP = false;
    capabilities.bUseLongLengthPaper = false;
    settings_.byUnitInUserDefPaper = kUnitMillimetre;
    const auto typeWide = [](DialogUser user) {
        user.Type(IDC_WIDTH, L"250");
        user.Type(IDC_LENGTH, L"200");
        user.Click(IDOK);
    };
    for (const bool asked : {false, true}) {
        capabilities.bPaper_L_LargerThan_W = asked;
        settings_.sizInUserDefPaperMM = {2100, 2970};
        EXPECT_EQ(Run([&](DialogUser user) {
                      typeWide(user);
                      EXPECT_EQ(boxes_.Take().size(), asked ? 1u : 0u);
                      if (!asked) return;
                      EXPECT_EQ(user.FocusedControl(), IDC_WIDTH);
                      user.Click(IDCANCEL);
                  }),
                  asked ? IDCANCEL : IDOK)
            << asked;
    }
    capabilities.bPaper_L_LargerThan_W = true;
    model_->texts.MessageStr.Set(kMessageWiderThanLong, L"");
    settings_.sizInUserDefPaperMM = {2100, 2970};
    EXPECT_EQ(Run(typeWide), IDOK) << "without its message the check has nothing to say";
    EXPECT_EQ(settings_.sizInUserDefPaperMM.cx, 2500);
}

// A unit switch brings a number typed beyond the range to the nearer bound before the popup shows it anew.
TEST_F(CustomSize, AUnitSwitchTakesTheNearerBoundOfANumberBeyondTheRange) {
    ModelCapabilities& capabilities = *model_->pCapabilities;
    capabilities.bPaperFigureMFP = true;
    capabilities.bUseLongLengthPaper = false;
    settings_.byUnitInUserDefPaper = kUnitMillimetre;
    settings_.sizInUserDefPaperMM = {2100, 2970};
    const int least = std::max<int>(capabilities.nUserPaper_WidthMin, capabilities.nUserPaperMinWidth);
    const INT_PTR result = Run([&](DialogUser user) {
        user.Type(IDC_WIDTH, L"1.0");
        user.Click(IDC_UNIT_INCH);
        EXPECT_EQ(user.Text(IDC_WIDTH), Inches((least * 1000 + 253) / 254));
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(settings_.sizInUserDefPaperMM.cx, least);
    EXPECT_EQ(settings_.sizInUserDefPaperIN.cx, (least * 1000 + 253) / 254);
}

// The popup locks nothing: without permission too the size is typed, and OK keeps what the settings then hold.
TEST_F(CustomSize, WithoutPermissionTheSizeIsSetAllTheSame) {
    sheet_.DenyPermission();
    settings_.byUnitInUserDefPaper = kUnitMillimetre;
    const INT_PTR result = Run([](DialogUser user) {
        for (const int id : {IDC_WIDTH, IDC_LENGTH_SPINNER, IDC_UNIT_INCH, IDC_DEFAULTS}) {
            EXPECT_TRUE(user.IsEnabled(id)) << id;
        }
        user.Type(IDC_WIDTH, L"200");
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(settings_.sizInUserDefPaperMM.cx, 2000);
}

}  // namespace
}  // namespace orbelis::test
