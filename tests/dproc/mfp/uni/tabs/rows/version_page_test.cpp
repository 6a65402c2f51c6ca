// The Version page, which only a build without the Other page shows.
#include "dproc/mfp/uni/tabs/version_page.h"

#include "common/model/resource_libraries.h"
#include "dproc/mfp/uni/popups/version_info.h"
#include "dproc/mfp/uni/tabs/other_page.h"
#include "dproc/mfp/uni/ui_library.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/version_info.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

using testing::HasSubstr;

TEST(VersionPage, ShowsTheVersionsUnderTheirLabels) {
    const VariantSwitch variants({{"OTHERTAB_ENABLE", false}});
    const AttachedModel model(kDriverModel, ui::kUiLibrary);
    TestSheet sheet;
    const DialogUser page(sheet.OpenPage(GetDialogResourceModule(), IDD_VERSION, Prc_DocVersionProc));
    EXPECT_THAT(page.Text(IDC_VERSION_LIST), testing::StartsWith(L"Core\t: 2.06.30-0.12\r\nSub-module\t: 1.0.0\r\n"
                                                                 L"Data files\t: "));
    EXPECT_THAT(page.Text(IDC_VERSION_DRIVER), testing::StartsWith(L"Version "));
    EXPECT_EQ(page.Text(IDC_VERSION_DRIVER_INFO), L"Driver Information");
    EXPECT_TRUE(sheet.LeavePage());
    EXPECT_FALSE(sheet.IsApplyEnabled());
}

// A request in the settings to apply the sheet at once is for the tabs with settings; the Version page, even as the
// first page to open, neither applies nor closes the sheet, and the request goes as on every page.
TEST(VersionPage, LeavesARequestToApplyAtOnceUnanswered) {
    const VariantSwitch variants({{"OTHERTAB_ENABLE", false}});
    const AttachedModel model(kDriverModel, ui::kUiLibrary);
    static int applied;
    applied = 0;
    TestSheet sheet;
    sheet.commonUi.OEMCUIPCallback = [](PCPSUICBPARAM parameter, OEMCUIPPARAM*) WINAPI -> LONG {
        return applied += parameter->Reason == CPSUICB_REASON_APPLYNOW;
    };
    sheet.settings.dwApplyRequest1 = 1;
    const HWND page = sheet.OpenPage(GetDialogResourceModule(), IDD_VERSION, Prc_DocVersionProc);
    EXPECT_EQ(applied, 0);
    EXPECT_FALSE(sheet.IsApplyEnabled());
    EXPECT_TRUE(IsWindow(page));
    EXPECT_EQ(+sheet.settings.dwApplyRequest1, 0u);
}

// The driver's version goes after the model's title of it, which stays "Version" when the data file has none.
TEST(VersionPage, TitlesTheDriversVersionAsTheModelDoes) {
    const VariantSwitch variants({{"OTHERTAB_ENABLE", false}});
    const AttachedModel model(kDriverModel, ui::kUiLibrary);
    for (const auto& [title, shown] : {std::pair(L"Edition", L"Edition "), std::pair(L"", L"Version ")}) {
        model->texts.szVersionTitle = title[0] ? title : L"Version";
        model->texts.dialogs.Add("Property_7").Set("Version", title);
        TestSheet sheet;
        const DialogUser page(sheet.OpenPage(GetDialogResourceModule(), IDD_VERSION, Prc_DocVersionProc));
        EXPECT_THAT(page.Text(IDC_VERSION_DRIVER), testing::StartsWith(shown));
    }
}

TEST(VersionPage, CentresItsTextsWhenItPaints) {
    const VariantSwitch variants({{"OTHERTAB_ENABLE", false}});
    const AttachedModel model(kDriverModel, ui::kUiLibrary);
    TestSheet sheet;
    const HWND page = sheet.OpenPage(GetDialogResourceModule(), IDD_VERSION, Prc_DocVersionProc);
    RedrawWindow(page, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT client;
    GetClientRect(page, &client);
    for (const int id : {IDC_VERSION_DRIVER_NAME, IDC_VERSION_LIST, IDC_VERSION_NOTICE3}) {
        RECT place;
        GetWindowRect(GetDlgItem(page, id), &place);
        MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&place), 2);
        EXPECT_NEAR((place.left + place.right) / 2, client.right / 2, 1) << id;
    }
}

// Each of the two answers nothing in the build of the other.
TEST(VersionPage, AndTheOtherPageStandInEachOthersPlace) {
    for (const bool otherPage : {true, false}) {
        const VariantSwitch variants({{"OTHERTAB_ENABLE", otherPage}});
        EXPECT_EQ((otherPage ? Prc_DocVersionProc : Prc_DocOtherProc)(nullptr, WM_INITDIALOG, 0, 0), 0);
    }
}

TEST(VersionList, HasALineForEachLabelThatTheTableGives) {
    const ui::DataFileVersions versions{
        .basic = L"6", .uiSetup = L"6", .localize = L"6", .commands = L"6", .rules = L"5"};
    DialogTexts all;
    all.Set("Version_Core", L"Core");
    all.Set("Version_Sub", L"Sub");
    all.Set("Version_QPD", L"Files");
    EXPECT_EQ(ui::VersionList(all, versions), L"Core\t: 2.06.30-0.12\r\nSub\t: 1.0.0\r\nFiles\t: 6.6.6.6.5");
    DialogTexts withoutSub;
    withoutSub.Set("Version_Core", L"Core");
    withoutSub.Set("Version_QPD", L"Files");
    EXPECT_EQ(ui::VersionList(withoutSub, versions), L"Core\t: 2.06.30-0.12\r\nFiles\t: 6.6.6.6.5");
    EXPECT_EQ(ui::VersionList(DialogTexts(), versions), L"");
}

}  // namespace
}  // namespace orbelis::test
