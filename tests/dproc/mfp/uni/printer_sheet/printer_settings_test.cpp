// The Settings tab of the printer's properties, on a real property sheet.
#include "resources/dialogs/printer_settings.h"

#include <cstring>
#include <filesystem>

#include "common/dialogs/controls.h"
#include "common/model/resource_libraries.h"
#include "common/stores/dev_option_store.h"
#include "common/stores/user_auth_store.h"
#include "common/stores/user_key.h"
#include "dproc/mfp/uni/frame/device_identity.h"
#include "dproc/mfp/uni/frame/stop_icons.h"
#include "dproc/mfp/uni/settings/my_tab_store.h"
#include "dproc/mfp/uni/tabs/printer_settings_page.h"
#include "dproc/mfp/uni/ui_library.h"
#include "platform/spooler.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/overlay_shared_folder.h"
#include "resources/dialogs/wake_on_lan.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/dialogs/window_picture.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

// Runs the Settings page on a test property sheet and checks what it shows, what it writes and
// what it stores. A test sets the model's capabilities and the sheet's device options first, then
// opens the page, works its controls and popups as a user would, and reads the results. Changes
// made on the page show at once in the options record, which the tests share with the sheet by
// reference, while the printer's own store is checked after Apply. The My Tab fixture further down
// builds on this one and adds the user's stored layout and the shared one.
class PrinterSettings : public testing::Test {
protected:
    DialogUser Open() {
        return DialogUser(sheet_.OpenPage(GetDialogResourceModule(), IDD_PRINTER_SETTINGS, Prc_PrnSettingsProc));
    }

    // Presses a button of the page and runs the popup that it opens.
    static void InPopupOf(DialogUser page, int button, const std::function<void(DialogUser)>& script) {
        // The press is handed over unperformed, because pressing before the call would open the
        // popup with no script to work it.
        InPopup(
            [&] {
                page.Click(button);
                return 0;
            },
            script);
    }

    // A network folder that this machine serves itself, as Wine finds "\\HOST\SHARE" under the prefix's devices.
    static std::wstring LocalShare(const std::wstring& name = L"forms") {
        std::wstring folder = L"Z:" + std::wstring(_wgetenv(L"WINEPREFIX")) + L"/dosdevices/unc/localhost/" + name;
        std::ranges::replace(folder, L'/', L'\\');
        // A folder left from an earlier call or run is no error here, so tests may ask for the
        // same name again.
        std::filesystem::create_directories(folder);
        return L"\\\\localhost\\" + name;
    }

    AttachedModel model_{kDriverModel, ui::kUiLibrary};
    // Refers into model_, so it has to be declared after it; a value set here is set in the
    // attached model itself.
    ModelCapabilities& capabilities_ = *model_->pCapabilities;
    TestPrinter printer_;
    // The sheet is built on the printer's handle, so printer_ stays declared above it; destruction
    // runs the other way and takes the sheet down before the printer.
    PrinterTestSheet sheet_{printer_.Handle()};
    DevOption& options_ = sheet_.devOption;
    MessageBoxes boxes_;
};

TEST_F(PrinterSettings, SharingFormsNeedsAFolderThatTheUserChooses) {
    capabilities_.bOverlay_Shared = true;
    const std::wstring share = LocalShare();
    const DialogUser page = Open();
    EXPECT_FALSE(page.IsEnabled(IDC_OVERLAY_FOLDER));
    // The click would turn the switch on, but cancelling the popup has to take that back, in the
    // control and in the record alike.
    InPopupOf(page, IDC_OVERLAY_SHARING, [](DialogUser popup) { popup.Click(IDCANCEL); });
    EXPECT_FALSE(page.IsChecked(IDC_OVERLAY_SHARING));
    EXPECT_EQ(options_.Overlay_Shared, 0);

    InPopupOf(page, IDC_OVERLAY_SHARING, [&](DialogUser popup) {
        popup.Type(IDC_SHARED_FOLDER, share);
        popup.Click(IDOK);
    });
    EXPECT_TRUE(page.IsChecked(IDC_OVERLAY_SHARING) && page.IsEnabled(IDC_OVERLAY_FOLDER));
    EXPECT_EQ(std::wstring_view(options_.OverlaySharedFolder), share);
    sheet_.Apply();
    // Read back from the printer, not from options_, which already held the folder before Apply
    // and so would prove nothing about storing.
    const DevOption stored = ReadDevOptionRecord(printer_.Handle()).value();
    EXPECT_EQ(std::tuple(stored.Overlay_Shared, std::wstring_view(stored.OverlaySharedFolder)), std::tuple(1, share));
}

// The folder's popup probes the folder that it is given; only another folder is a change that Apply has to write.
TEST_F(PrinterSettings, OnlyAnotherSharedFolderMarksTheSheetChanged) {
    capabilities_.bOverlay_Shared = true;
    options_.Overlay_Shared = 1;
    std::ranges::copy(LocalShare(), options_.OverlaySharedFolder);
    const DialogUser page = Open();
    // The opening alone must leave the sheet unchanged, otherwise the check after the popup could
    // not tell what marked it.
    ASSERT_FALSE(sheet_.IsApplyEnabled());
    // OK without typing hands back the folder that was already set.
    InPopupOf(page, IDC_OVERLAY_FOLDER, [](DialogUser popup) { popup.Click(IDOK); });
    EXPECT_FALSE(sheet_.IsApplyEnabled());

    const std::wstring other = LocalShare(L"other");
    InPopupOf(page, IDC_OVERLAY_FOLDER, [&](DialogUser popup) {
        popup.Type(IDC_SHARED_FOLDER, other);
        popup.Click(IDOK);
    });
    EXPECT_TRUE(sheet_.IsApplyEnabled());
    EXPECT_EQ(std::wstring_view(options_.OverlaySharedFolder), other);
}

// Coming to the front, the page looks at the shared folder again, and its stop icon tells of what it found there,
// not of what the printer's options remember from before.
TEST_F(PrinterSettings, TheSharingIconTellsOfTheFolderAsThePageFindsIt) {
    capabilities_.bOverlay_Shared = true;
    options_.Overlay_Shared = 1;
    const struct {
        std::wstring folder;
        // Each row remembers the opposite of the truth: the folder that exists has no state bits,
        // and the missing one has both. A page that trusted the record would get both rows wrong.
        uint32_t remembered;
        bool warns;
    } cases[] = {{LocalShare(), 0, false},
                 {L"\\\\localhost\\gone", kOverlayFolderReachable | kOverlayFolderWritable, true}};
    for (const auto& [folder, remembered, warns] : cases) {
        // The copy below brings no terminating null, so the old text has to go first. Without
        // this, \\localhost\gone (16 characters) written over \\localhost\forms (17) would leave
        // the last letter and read \\localhost\gones.
        std::ranges::fill(options_.OverlaySharedFolder, L'\0');
        std::ranges::copy(folder, options_.OverlaySharedFolder);
        options_.OverlayFolderState = remembered;
        const DialogUser page = Open();
        EXPECT_EQ(page.IsShown(IDC_OVERLAY_SHARING_STOP), warns) << folder;
    }
}

TEST_F(PrinterSettings, ShowsWhatTheModelOffers) {
    capabilities_.bFirstSheetAll = capabilities_.bHardSecurityMode = capabilities_.bOverlay_Shared = false;
    capabilities_.nWakeOnCall = 0;
    capabilities_.bOutputMethodPreserve = true;
    capabilities_.bPopupUserSettingDlg = true;
    DialogUser page = Open();
    SavePicture(CaptureClientArea(page.Window()).Get(), L"printer-settings");
    for (const int id : {IDC_FIRST_SHEET_ALL, IDC_HARD_SECURITY, IDC_OVERLAY_SHARING, IDC_WAKE_ON_LAN_SETTINGS})
        EXPECT_FALSE(page.IsShown(id)) << id;
    // The lines that are left close up, each with its stop icon.
    const auto top = [&](int id) { return ui::GetDlgItemClientRect(page.Window(), id).top; };
    // The distance between two neighbouring lines serves as the measure for the next pair. If the
    // first two stand at 20 and 32, the third has to stand at 44; a gap left by a hidden line
    // would make it more.
    const int step = top(IDC_SERVER_FORMS) - top(IDC_CONSTRAINT_MESSAGES);
    EXPECT_EQ(top(IDC_OUTPUT_METHOD_PRESERVE) - top(IDC_SERVER_FORMS), step);
    // The stop icon has a place of its own, which must move up together with its line.
    EXPECT_EQ(ui::FindStopIcon(page.Window(), IDC_OUTPUT_METHOD_PRESERVE_STOP)->place.top,
              top(IDC_OUTPUT_METHOD_PRESERVE));
    EXPECT_FALSE(page.IsEnabled(IDC_SECURE_PRINT_SETTINGS));
    EXPECT_TRUE(page.IsEnabled(IDC_OUTPUT_METHOD_PRESERVE));
    // The secure print button follows the switch at once, with no Apply in between.
    page.Click(IDC_OUTPUT_METHOD_PRESERVE);
    EXPECT_TRUE(page.IsEnabled(IDC_SECURE_PRINT_SETTINGS));
}

TEST_F(PrinterSettings, TheButtonsAreTheModelsTextsOfTheirKeys) {
    const DialogUser page = Open();
    const DialogTexts& texts = model_->texts.dialogs["Property_11"];
    // The literals differ in length, but pair's deduction turns each into a const char*, so the
    // three pairs have one type, as the list in a range-for needs.
    for (const auto& [id, key] :
         {std::pair{IDC_SECURE_PRINT_SETTINGS, "SecPrintSetting"}, std::pair{IDC_USER_PAPER, "SetCustomPaper"},
          std::pair{IDC_MY_TAB_MANAGEMENT, "MT_Management"}}) {
        // Without this check, a key with no text would match a button with no caption, since both
        // are empty.
        EXPECT_FALSE(texts[key].empty()) << key;
        EXPECT_EQ(page.Text(id), texts[key]) << key;
    }
}

// A host that tracks changes offers the server's forms itself; the page's switch goes, and the printer's choice stays.
TEST_F(PrinterSettings, WhereTheHostTracksChangesTheServerFormsSwitchGoes) {
    options_.UseServerForm = 1;
    for (const bool tracking : {false, true}) {
        sheet_.block.changeTracking = tracking;
        const DialogUser page = Open();
        EXPECT_EQ(page.IsShown(IDC_SERVER_FORMS), !tracking) << tracking;
        // Leaving must not take the hidden switch for one that is turned off. The 1 set before the
        // loop has to survive both rounds.
        ASSERT_TRUE(sheet_.LeavePage());
        EXPECT_EQ(options_.UseServerForm, 1) << tracking;
    }
}

TEST_F(PrinterSettings, ApplyKeepsTheUsersOutputMethodAndTheTypedMacAddress) {
    capabilities_.bOutputMethodPreserve = true;
    capabilities_.nWakeOnCall = kWakeFromSleep2AndErp;
    sheet_.block.settings.nOutputMethod = 3;
    const DialogUser page = Open();
    page.Click(IDC_OUTPUT_METHOD_PRESERVE);
    InPopupOf(page, IDC_WAKE_ON_LAN_SETTINGS, [](DialogUser popup) {
        popup.Type(IDC_MAC_ADDRESS, L"00-11-22-33-44-AA");
        popup.Click(IDOK);
    });
    sheet_.Apply();
    EXPECT_EQ(kOutputMethodValue.Read(printer_.Handle()), 3);
    // The address is typed with dashes, 17 characters, and asked for here as its 12 digits alone.
    EXPECT_EQ(GetStoredMacAddress(printer_.Handle(), MacAddressForm::Digits), "0011223344AA");
}

// The administrator manages My Tab: the capability record takes the management's choices, and Apply stores what the
// users of the printer then find.
class MyTabManagement : public PrinterSettings {
protected:
    void SetUp() override {
        capabilities_.bMyTab_Management = true;
        capabilities_.nMyTab_Open = capabilities_.nMyTab_OpenDefault = MyTabMode::On;
        capabilities_.nMyTab_Open_ClientDefault = MyTabMode::On;  // the user's availability follows
        capabilities_.nMyTab_Open_UserDefault = MyTabMode::Off;   // a connection's does not
        // Users and connections start at Only, so that a change to On can be seen. With own
        // layouts, the user's mode becomes On by its default above, while the connection's default
        // is Off and its mode stays Only. The editing modes start at On for the same reason, to
        // make Off visible.
        capabilities_.nMyTab_Open_User = capabilities_.nMyTab_Open_Client = MyTabMode::Only;
        capabilities_.nMyTab_Edit = capabilities_.nMyTab_Edit_User = capabilities_.nMyTab_Edit_Client = MyTabMode::On;
        options_.MT_MngOpen = 1;
        options_.MT_MngEdit = 0;
    }

    std::vector<MyTabMode> Modes() const {
        // The order has to be that of MyTabCase::modes, because the two vectors are compared place
        // by place.
        return {capabilities_.nMyTab_Open, capabilities_.nMyTab_Open_User, capabilities_.nMyTab_Open_Client,
                capabilities_.nMyTab_Edit, capabilities_.nMyTab_Edit_User, capabilities_.nMyTab_Edit_Client};
    }

    void StoreUserLayout(const ui::MyTabLayout& layout) const {
        // This goes to the user's key, while SharedLayout reads the printer's data. Both use the
        // name MyTabData, so the two places must not be confused.
        OpenPrinterUserKey(printer_.Handle(), KeyMode::Create)
            .Write(L"MyTabData", StoredValue::Binary(ui::StoredFormOf(layout)));
    }

    std::optional<ui::MyTabLayout> SharedLayout() const {
        // Gives nothing where no layout can be read, which is how a test sees that none was
        // published.
        return ui::ParseMyTabLayout(ReadPrinterData(printer_.Handle(), L"MyTabData").bytes, 1024);
    }
};

// One row of the table: the three switches to set before the page opens, and the modes and guide
// expected once it is open.
struct MyTabCase {
    const char* name;
    uint8_t managed, shared, editable;
    std::vector<MyTabMode> modes;  // who sees the tab (administrator, user, connection), then who may edit it
    uint8_t guide;                 // after a user has hidden it
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// beside the one that MyTabManagement already has.
class MyTabOpening : public MyTabManagement, public testing::WithParamInterface<MyTabCase> {};

TEST_P(MyTabOpening, TakesTheChoicesAndTheUsersGuide) {
    const MyTabCase& c = GetParam();
    options_.MT_MngOpen = c.managed;
    options_.MT_MngShare = c.shared;
    options_.MT_MngEdit = c.editable;
    options_.MT_MngGuide = 1;
    // Has to come before Open, as the page takes the user's notice into the guide while opening.
    // The guide is set to 1 above, so a 0 afterwards can only come from this.
    ui::HideMyTabNotice(printer_.Handle(), true);
    Open();
    EXPECT_EQ(Modes(), c.modes);
    EXPECT_EQ(options_.MT_MngGuide, c.guide);
    sheet_.Apply();
    // The notice stays hidden in all rows, even in the two whose guide is still 1: there Apply
    // must not carry the guide over to the user.
    EXPECT_TRUE(ui::IsMyTabNoticeHidden(printer_.Handle()));
}

using enum MyTabMode;
// The empty prefix leaves the row's name as the only suffix, so names must be unique and made of
// letters, digits or underscores. NotManaged expects exactly the modes that SetUp gives, meaning
// that nothing moved.
INSTANTIATE_TEST_SUITE_P(, MyTabOpening,
                         testing::Values(MyTabCase{"OwnLayouts", 1, 0, 0, {On, On, Only, Off, Off, Off}, 0},
                                         MyTabCase{"OneSharedLayout", 1, 1, 1, {On, On, On, On, Off, Off}, 1},
                                         MyTabCase{"NotManaged", 0, 0, 0, {On, Only, Only, On, On, On}, 1}),
                         [](const testing::TestParamInfo<MyTabCase>& info) { return info.param.name; });

TEST_F(MyTabManagement, ApplyPublishesTheAdministratorsLayoutWhileItIsShared) {
    options_.MT_MngShare = 1;
    Open();
    sheet_.Apply();
    EXPECT_EQ(SharedLayout(), ui::ReadDefaultMyTabLayout()) << "without a layout of the administrator's own";

    const ui::MyTabLayout own{{1062, 1234}, {1045}};
    // Stored after the page opened and the first Apply ran, so the second Apply has to look at the
    // user's key afresh.
    StoreUserLayout(own);
    sheet_.Apply();
    EXPECT_EQ(SharedLayout(), own);
}

TEST_F(MyTabManagement, ApplyKeepsTheGuideForTheUserAndNoSharedLayoutWhileNotShared) {
    Open();
    // Set after Open, which would otherwise overwrite it from the user's notice. The sense is
    // reversed: guide 0 hides the notice, guide 1 shows it again.
    options_.MT_MngGuide = 0;
    sheet_.Apply();
    EXPECT_TRUE(ui::IsMyTabNoticeHidden(printer_.Handle()));
    options_.MT_MngGuide = 1;
    sheet_.Apply();
    EXPECT_FALSE(ui::IsMyTabNoticeHidden(printer_.Handle()));
    EXPECT_FALSE(SharedLayout());
}

TEST(WakeOnLanModelKind, OnlyAModelWokenOverTheNetworkKeepsAnAddress) {
    ModelCapabilities capabilities;
    std::vector<int> kinds;
    for (const int method : {0, 1, 2, 3}) {
        for (const bool offersSwitch : {false, true}) {
            capabilities.nWakeOnCall = method;
            capabilities.bWakeOnCall_UI = offersSwitch;
            kinds.push_back(ui::GetWakeOnLanModelKind(capabilities));
        }
    }
    // Two entries for each method, without and then with the switch, so the index is 2 * method +
    // switch. Method 0 gives 0 either way, methods 1 and 2 give 1 only with the switch (indexes 3
    // and 5), and method 3 gives 1 even without it.
    EXPECT_THAT(kinds, testing::ElementsAre(0, 0, 0, 1, 0, 1, 1, 1));
}

}  // namespace
}  // namespace orbelis::test
