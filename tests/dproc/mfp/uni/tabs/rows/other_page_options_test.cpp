// The options of the Other page that no sample model offers.
#include <windowsx.h>

#include "base/text.h"
#include "common/model/resource_libraries.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/frame/dialog_descriptor.h"
#include "dproc/mfp/uni/tabs/other_page.h"
#include "dproc/mfp/uni/ui_library.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/other.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/model/sample_models.h"

namespace orbelis::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

INT_PTR CALLBACK OtherProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ui::RunDialogMessage(ui::OtherPage, window, message, wParam, lParam);
}

class OtherPageOptions : public testing::Test {
protected:
    DialogUser Open() { return DialogUser(sheet_.OpenPage(GetDialogResourceModule(), IDD_OTHER, OtherProc)); }

    AttachedModel model_{kDriverModel, ui::kUiLibrary};
    TestSheet sheet_;
    MessageBoxes boxes_;
};

// What F1 and the context menu give each control of the page; WinHelp takes a control's first pair. The range text
// of the threshold has none of its own.
TEST(OtherPageHelp, EachControlHasItsTopic) {
    const ui::HelpTable table = ui::HelpTableOf(ui::OtherPage());
    const auto topicOf = [&](int controlId) {
        const auto found = std::ranges::find(table, controlId, &ui::HelpPair::controlId);
        return found == table.end() ? std::optional<int>() : found->topic;
    };
    const std::pair<int, int> expected[] = {
        {IDC_VERSION_INFO, 9230},
        {IDC_EXCEL_JOB, 9210},
        {IDC_EXCEL_JOB_STOP, 9210},
        {IDC_SLIDE_BACKGROUND, 9220},
        {IDC_SLIDE_BACKGROUND_STOP, 9220},
        {IDC_EMAIL_NOTIFY_STOP, 13060},
        {IDC_EMAIL_NOTIFY, 13060},
        {IDC_EMAIL_ADDRESS, 1330},
        {IDC_RECTANGLES, 9240},
        {IDC_RECTANGLES_STOP, 9240},
        {IDC_TWO_COLOR_GRADATION, 9250},
        {IDC_TWO_COLOR_GRADATION_STOP, 9250},
        {IDC_DEVICE_SIGN_IN, 9290},
        {IDC_DEVICE_SIGN_IN_STOP, 9290},
        {IDC_BLANK_CHECK, 1331},
        {IDC_BLANK_CHECK_STOP, 1331},
        {IDC_BLANK_RATIO, ui::kNoHelp},
        {IDC_ROUND_OFF_STOP, 9280},
        {IDC_ROUND_OFF, 9280},
        {IDC_ROUND_OFF_LABEL, 9281},
        {IDC_ROUND_OFF_THRESHOLD, 9281},
        {IDC_ROUND_OFF_SPINNER, 9281},
        {IDC_ROUND_OFF_RANGE, ui::kNoHelp},
        {IDC_PRINT_PREVIEW_STOP, 9270},
        {IDC_PRINT_PREVIEW, 9270},
        {IDC_HINT_ICON, ui::kNoHelp},
        {IDC_HINT_TEXT, ui::kNoHelp},
        {IDC_DEFAULTS, 9510},
        {IDC_EASYSET_LABEL, 9570},
        {IDC_EASYSET, 9570},
        {IDC_SAVE_EASYSET, 9580},
        {IDC_EDIT_EASYSET, 9590},
        {IDC_SWITCH_VIEW, 11000},
        {IDC_PRINTER_INFO, 9520},
        {IDC_PANE_AREA, ui::kNoHelp},
        {IDC_PREVIEW, ui::kNoHelp},
        {IDC_FEATURE_ICONS, ui::kNoHelp},
        {IDC_SEPARATOR, ui::kNoHelp},
    };
    for (const auto& [controlId, topic] : expected) EXPECT_EQ(topicOf(controlId), topic) << controlId;
}

TEST_F(OtherPageOptions, TheRoundingThresholdFollowsItsSwitchAndKeepsItsRange) {
    model_->pCapabilities->bRoundOffColorValue = true;
    model_->pCapabilities->nRoundOffCol_ThresholdValMin = 0;  // not positive: 1
    model_->pCapabilities->nRoundOffCol_ThresholdValMax = 12;
    sheet_.settings.nColorMode = 0;
    sheet_.settings.bRoundOffColorValue = 0;
    sheet_.settings.nRoundOffCol_ThresholdVal = 5;
    const DialogUser page = Open();
    EXPECT_EQ(page.Text(IDC_ROUND_OFF_RANGE), L"[1...12]");
    EXPECT_EQ(page.Text(IDC_ROUND_OFF_LABEL), model_->texts.dialogs["Property_Other"]["RoundOffCol_ThresholdVal"]);
    EXPECT_FALSE(page.IsEnabled(IDC_ROUND_OFF_THRESHOLD));
    page.Click(IDC_ROUND_OFF);
    page.Type(IDC_ROUND_OFF_THRESHOLD, L"13");
    EXPECT_FALSE(sheet_.LeavePage());
    EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(L"from 1 to 12")));
    page.Type(IDC_ROUND_OFF_THRESHOLD, L"12");
    EXPECT_TRUE(sheet_.LeavePage());
    EXPECT_EQ(std::tuple(sheet_.settings.bRoundOffColorValue, sheet_.settings.nRoundOffCol_ThresholdVal),
              std::tuple(1, 12));
}

// The presets are managed whatever the page holds: only saving the settings as a preset checks them first.
TEST_F(OtherPageOptions, ThePresetsAreManagedWhileAnEntryWouldKeepTheUserOnThePage) {
    model_->pCapabilities->bRoundOffColorValue = true;
    model_->pCapabilities->nRoundOffCol_ThresholdValMax = 12;
    sheet_.settings.nColorMode = 0;
    sheet_.settings.bRoundOffColorValue = 1;
    const DialogUser page = Open();
    page.Type(IDC_ROUND_OFF_THRESHOLD, L"13");
    bool managed = false;
    InPopup([&] { return page.Click(IDC_EDIT_EASYSET), 0; },
            [&](DialogUser popup) {
                managed = true;
                popup.Click(IDCANCEL);
            });
    EXPECT_TRUE(managed);
    EXPECT_THAT(boxes_.Take(), testing::IsEmpty());
}

// Whom the job notifies is no part of a preset: switching it marks the sheet and leaves the preset chosen.
TEST_F(OtherPageOptions, NotificationLeavesThePresetChosen) {
    model_->pCapabilities->bEmailNotify = true;
    const DialogUser page = Open();
    const HWND presets = GetDlgItem(page.Window(), IDC_EASYSET);
    ComboBox_SetCurSel(presets, 0);
    FORWARD_WM_COMMAND(page.Window(), IDC_EASYSET, presets, CBN_SELENDOK, SendMessageW);
    ASSERT_EQ(sheet_.settings.nFavoriteKind, kFavoriteOfModel);
    const uint8_t notified = sheet_.settings.bEmailNotify;

    page.Click(IDC_EMAIL_NOTIFY);
    EXPECT_NE(sheet_.settings.bEmailNotify, notified);
    EXPECT_EQ(sheet_.settings.nFavoriteKind, kFavoriteOfModel);
    EXPECT_TRUE(sheet_.IsApplyEnabled());
    page.Click(IDC_SLIDE_BACKGROUND);
    EXPECT_EQ(sheet_.settings.nFavoriteKind, kFavoriteNone) << "a setting of the job";
}

// An address names the same mailbox whatever the case of its letters: Defaults takes the printer's only where it
// names another one.
TEST_F(OtherPageOptions, DefaultsKeepAnAddressThatDiffersOnlyInCase) {
    model_->pCapabilities->bEmailNotify = true;
    CopyText(model_->DocDModeDefault.szEmailAddress, L"desk@example.com");
    for (const auto& [typed, kept] :
         {std::pair(L"Desk@Example.COM", L"Desk@Example.COM"), std::pair(L"front@example.com", L"desk@example.com")}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(typed)));
        TestSheet sheet;
        CopyText(sheet.settings.szEmailAddress, typed);
        const DialogUser page(sheet.OpenPage(GetDialogResourceModule(), IDD_OTHER, OtherProc));
        page.Click(IDC_DEFAULTS);
        EXPECT_STREQ(sheet.settings.szEmailAddress, kept);
        EXPECT_EQ(page.Text(IDC_EMAIL_ADDRESS), kept);
        EXPECT_EQ(sheet.IsApplyEnabled(), std::wstring_view(typed) != kept);
    }
}

// My Tab's columns are narrower than the page: a switch's text loses its end to an ellipsis, and its accelerator
// stays. Every character is 10 pixels wide here.
TEST(OtherPageSwitches, TextsAreShortenedToTheRoomOfMyTab) {
    const auto width = [](std::wstring_view text) { return static_cast<int>(text.size()) * 10; };
    struct Case {
        std::wstring_view text;
        int room;
        std::optional<std::wstring> shown;
    };
    const Case cases[] = {
        {L"Rectangles", 100, std::nullopt},           // fits
        {L"Re&ctangles", 100, std::nullopt},          // the ampersand takes no room
        {L"Rectangles", 90, L"Rectan..."},            // the ellipsis takes the place of the end
        {L"Rectangles (&R)", 120, L"Rectan...(&R)"},  // the accelerator stays at the end
        {L"Recta&ngles", 80, L"Recta..."},            // the mark goes with the letter that it marks
        {L"Rectangles", 10, L"R..."},                 // the first character stays
        {L"Rectangles (&R)", 10, L"R...(&R)"},        // with the accelerator too
        {L"A&b cdefgh (&R)", 10, L"A...(&R)"},        // the accelerator's own letter, not the first marked one
    };
    for (const Case& test : cases) {
        EXPECT_EQ(ui::ShortenSwitchText(test.text, test.room, width), test.shown)
            << testing::PrintToString(std::wstring(test.text)) << " in " << test.room;
    }
    const std::wstring longest(70, L'x');
    EXPECT_EQ(ui::ShortenSwitchText(longest, 1000, width), std::nullopt) << "of a text only its first 63 count";
}

TEST_F(OtherPageOptions, WithoutTheOptionItsThresholdIsNotShown) {
    model_->pCapabilities->bRoundOffColorValue = false;
    const DialogUser page = Open();
    EXPECT_FALSE(page.IsShown(IDC_ROUND_OFF) || page.IsShown(IDC_ROUND_OFF_THRESHOLD) ||
                 page.IsShown(IDC_ROUND_OFF_LABEL) || page.IsShown(IDC_ROUND_OFF_RANGE));
}

TEST_F(OtherPageOptions, MetafileSpoolingEndsTheBlankPageCheck) {
    sheet_.block.devOption.EMFSpool = 1;
    sheet_.settings.bChkBlankRatio = 1;
    Open();
    EXPECT_EQ(sheet_.settings.bChkBlankRatio, 0);
}

}  // namespace
}  // namespace orbelis::test
