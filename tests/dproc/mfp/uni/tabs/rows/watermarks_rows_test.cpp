// The Watermarks/Forms page on a sheet of its own, for the kinds of copy protection that no sample model has.
#include <cstring>

#include "base/text.h"
#include "common/cipher/text_cipher.h"
#include "common/dialogs/controls.h"
#include "common/model/capabilities/feature_settings.h"
#include "common/records/option_values.h"
#include "common/stores/watermark_store.h"
#include "dproc/mfp/uni/frame/layout_diagnostic.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "dproc/mfp/uni/tabs/watermarks_page.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/copy_security.h"
#include "resources/dialogs/watermarks.h"
#include "resources/dialogs/watermarks_stamps.h"
#include "tests/dproc/mfp/uni/tabs/rows/page_fixture.h"
#include "tests/support/dialogs/scripted_checker.h"

namespace orbelis::test {
namespace {

using WatermarksPage = PageTest<ui::WatermarksPage, IDD_WATERMARKS>;

// Without the list of operations the details button moves up under the switch; the driver's own copy protection
// leaves it where it is.
TEST_F(WatermarksPage, TheCopyProtectionButtonTakesThePlaceOfTheOperations) {
    for (const auto& [kind, moves] :
         {std::pair(1, true), std::pair(2, false), std::pair(kCopyProtectByDriver, false)}) {
        capabilities_.nCopyProtect = kind;
        const DialogUser page = Open();
        const RECT check = ui::GetDlgItemClientRect(page.Window(), IDC_COPY_PROTECT);
        const RECT button = ui::GetDlgItemClientRect(page.Window(), IDC_COPY_PROTECT_DETAIL);
        EXPECT_EQ(button.left == check.left && button.top == check.bottom + 5, moves) << kind;
    }
}

// The layout diagnostic checks every line of the watermark list, beside the room of the line's icon, and every entry
// of the device's header and footer settings.
TEST_F(WatermarksPage, TheLayoutDiagnosticChecksEveryWatermarkLine) {
    capabilities_.bHeaderFooterNumber_HF = true;
    ui::SheetLists& lists = ui::LoadSheetLists(sheet_.Context());
    for (const char* key : {"Proof", "Draft"}) {
        WatermarkRecord watermark = model_->DocDModeDefault.WmkInfo;
        std::strcpy(watermark.szKey, key);
        lists.publicWatermarks.push_back(watermark);
        lists.watermarkOrder.push_back(InitNamedItem(watermark, true));
    }
    const DialogUser page = Open();
    const std::wstring margins =
        L"Mrgn: 23, MrgnAdd: " + std::to_wstring((LOWORD(GetDialogBaseUnits()) & ~1) + 16) + L"]#\n";
    const std::vector<std::wstring> report = ui::DiagnoseLayout(*ui::Dialog::Of(page.Window()), 3);
    EXPECT_EQ(std::ranges::count_if(report,
                                    [&](const std::wstring& line) {
                                        return line.find(L" Watermark List -- \"") != std::wstring::npos &&
                                               line.ends_with(margins);
                                    }),
              std::ssize(lists.watermarkOrder));
    const std::vector<std::wstring> settings = page.Entries(IDC_HEADER_FOOTER_SETTING);
    ASSERT_FALSE(settings.empty());
    EXPECT_EQ(std::ranges::count_if(report,
                                    [](const std::wstring& line) {
                                        return line.find(L" HeaderFooter Combo -- \"") != std::wstring::npos &&
                                               line.ends_with(L"MrgnAdd: 20]#\n");
                                    }),
              std::ssize(settings));
}

// With the watermark switch off the list reads as off: the chosen watermark's text is grey too, on its selection.
TEST_F(WatermarksPage, TheChosenWatermarkIsGreyWhileTheListIsDisabled) {
    ui::SheetLists& lists = ui::LoadSheetLists(sheet_.Context());
    WatermarkRecord watermark = model_->DocDModeDefault.WmkInfo;
    std::strcpy(watermark.szKey, "Proof");
    CopyText(watermark.szWmkTitle, L"Proof");
    lists.publicWatermarks.push_back(watermark);
    lists.watermarkOrder.insert(lists.watermarkOrder.begin(), InitNamedItem(watermark, true));
    settings_.bWmk = 0;
    settings_.wWmkListPos = 0;
    const DialogUser page = Open();
    ASSERT_FALSE(page.IsEnabled(IDC_WATERMARK_LIST));
    const int text = LOWORD(GetDialogBaseUnits()) / 2 + ui::kIconItemHeight;
    const auto count = [&](UINT state, int colour) {
        return CountPaintedLinePixels(page.Window(), IDC_WATERMARK_LIST, 0, state, colour, text);
    };
    EXPECT_GT(count(ODS_SELECTED | ODS_DISABLED, COLOR_GRAYTEXT), 0);
    EXPECT_EQ(count(ODS_SELECTED | ODS_DISABLED, COLOR_HIGHLIGHTTEXT), 0);
    EXPECT_GT(count(ODS_SELECTED | ODS_DISABLED, COLOR_HIGHLIGHT), 0) << "the selection still shows";
    EXPECT_GT(count(ODS_SELECTED, COLOR_HIGHLIGHTTEXT), 0);
}

// While the rules keep the header and footer switch out of reach, its setting and its popup are too, even switched on.
TEST_F(WatermarksPage, TheHeaderAndFooterGoWithTheirSwitchWhenTheRulesLockIt) {
    capabilities_.bHeaderFooterNumber_HF = true;
    settings_.bHeadFooter = 1;
    for (const bool locked : {false, true}) {
        RebuildConstraintEngine();
        ScriptedChecker& checker = ScriptedChecker::Install(*model_);
        if (locked) checker.restricted.insert(IDC_HEADER_FOOTER);
        const DialogUser page(sheet_.OpenPage(GetDialogResourceModule(), IDD_WATERMARKS, Procedure));
        for (const int id : {IDC_HEADER_FOOTER, IDC_HEADER_FOOTER_SETTING, IDC_HEADER_FOOTER_DETAIL}) {
            ASSERT_TRUE(page.IsShown(id)) << id;
            EXPECT_EQ(page.IsEnabled(id), !locked) << id;
        }
    }
}

// A password copy needs the copy security's password as long as its rule asks: without it the copy security popup
// asks for one, and cancelling it undoes what asked, the operation or the switch.
TEST_F(WatermarksPage, APasswordCopyWithoutItsPasswordIsUndoneWhenThePopupIsCancelled) {
    const OptionTable& operations = model_->options["CopyProtect_op"];
    const auto other = std::ranges::find_if(
        operations, [](const OptionRecord& operation) { return operation.nValue != kCopySecurityPasswordCopy; });
    ASSERT_NE(other, operations.end());
    // The sample model lets the password be empty: here it takes four characters at least.
    auto* rule = const_cast<TextLimitRule*>(ui::FindTextLimitRule(IDC_CS_PASSWORD));
    ASSERT_NE(rule, nullptr);
    rule->minLength = 4;
    ASSERT_TRUE(TextCipher(nullptr).SetPassword(settings_.CopyPassword, L"abc"));
    const auto asksForPassword = [](const std::function<void()>& act) {
        bool asked = false;
        InPopup([&] { return act(), 0; },
                [&](DialogUser popup) {
                    asked = GetDlgItem(popup.Window(), IDC_CS_PASSWORD) != nullptr;
                    popup.Click(IDCANCEL);
                });
        return asked;
    };

    settings_.bCopyProtect = 1;
    settings_.nCSE_CopyProtectOp = static_cast<uint8_t>(other->nValue);
    DialogUser page = Open();
    EXPECT_TRUE(asksForPassword([&] { page.Choose(IDC_COPY_PROTECT_OPERATION, kCopySecurityPasswordCopy); }));
    EXPECT_EQ(settings_.nCSE_CopyProtectOp, other->nValue);
    EXPECT_EQ(page.Chosen(IDC_COPY_PROTECT_OPERATION), other->nValue);

    settings_.bCopyProtect = 0;
    settings_.nCSE_CopyProtectOp = kCopySecurityPasswordCopy;
    page = Open();
    EXPECT_TRUE(asksForPassword([&] { page.Click(IDC_COPY_PROTECT); }));
    EXPECT_EQ(settings_.bCopyProtect, 0);
    EXPECT_FALSE(page.IsChecked(IDC_COPY_PROTECT));
    EXPECT_FALSE(page.IsEnabled(IDC_COPY_PROTECT_OPERATION));
}

// Where the host's forms and the device's overlays are chosen by a mode, the text that takes the list's place is
// greyed while the mode prints no form, and names the device's overlays in their mode.
TEST_F(WatermarksPage, TheOverlayTextIsGreyedUnlessItNamesWhatPrints) {
    capabilities_.bOverlay = true;
    capabilities_.nOverlay_DlgType = kSoftAndPrinter2Overlay;
    for (const auto& [mode, named] : {std::pair(kOverlayModeNone, false), std::pair(kOverlayModeDevice, true)}) {
        settings_.nOverlay_Switch_op = static_cast<uint8_t>(mode);
        const DialogUser page = Open();
        ASSERT_TRUE(page.IsShown(IDC_OVERLAY_INFO)) << mode;
        EXPECT_FALSE(page.IsShown(IDC_OVERLAY_FORMS)) << mode;
        EXPECT_EQ(page.IsEnabled(IDC_OVERLAY_INFO), named) << mode;
    }
}

}  // namespace
}  // namespace orbelis::test
