// The popups of the printer's options, on a printer sheet.
#include <cstring>

#include "common/records/fix_setting_record.h"
#include "dproc/mfp/uni/constraints/host_environment.h"
#include "dproc/mfp/uni/popups/authentication_settings.h"
#include "dproc/mfp/uni/popups/secure_print_settings.h"
#include "dproc/mfp/uni/ui_library.h"
#include "platform/spooler.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/authentication_settings.h"
#include "resources/dialogs/secure_print_settings.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/dialogs/scripted_checker.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/dialogs/window_picture.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

bool AreSameOptions(const DevOption& a, const DevOption& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

template <auto kLauncher>
class PrinterPopupTest : public testing::Test {
protected:
    PrinterPopupTest() {
        ModelCapabilities& capabilities = *model_->pCapabilities;
        capabilities.nFixSecurePrint = 1;
        capabilities.bPopupUserSettingDlg = capabilities.bSecurePrintModeChoice = true;
        capabilities.bFixUserNamePassword = capabilities.bVerifyAuthentic = true;
    }

    INT_PTR Run(const std::function<void(DialogUser)>& script, const PageContext* context = nullptr) {
        return InPopup([&] { return kLauncher(nullptr, context ? context : sheet_.Context()); }, script);
    }

    void FixSettings(std::initializer_list<const char*> names, size_t size = sizeof(FixSettingRecord)) const {
        FixSettingRecord list{};
        for (const char* name : names) std::strcpy(list.entries[list.count++].key, name);
        const ByteView record = BytesOfRecord(list);
        Bytes bytes(record.begin(), record.end());
        bytes.resize(size);
        WritePrinterData(printer_.Handle(), L"DD-FixSetting", StoredValue::Binary(bytes));
    }

    void StoreDefaults(const DevOption& defaults) const {
        WritePrinterData(printer_.Handle(), L"DefaultDevOption", StoredValue::Binary(BytesOfRecord(defaults)));
    }

    AttachedModel model_{kDriverModel, ui::kUiLibrary};
    TestPrinter printer_;
    PrinterTestSheet sheet_{printer_.Handle()};
    DevOption& options_ = sheet_.devOption;
    MessageBoxes boxes_;
};

using SecurePrintSetting = PrinterPopupTest<ui::OpenSecurePrintSettingDlg>;
using AuthenticSetting = PrinterPopupTest<ui::OpenAuthenticSettingDlg>;

TEST_F(SecurePrintSetting, StoresAcceptedChangesAndTheModeOnlyAtOk) {
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    const INT_PTR result = Run([&](DialogUser user) {
        user.Click(IDC_FIX_SECURE_PRINT);
        checker.result = ui::CheckResult::Forbidden;
        user.Click(IDC_ASK_USER_SETTINGS);
        EXPECT_FALSE(user.IsChecked(IDC_ASK_USER_SETTINGS));
        user.Click(IDC_SECURE_PRINT_MODE_PASSWORD);
        EXPECT_EQ(options_.SecurePrintModeChoice, 0);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::tuple(options_.FixSecurePrint, options_.PopupUserSettingDlg, options_.SecurePrintModeChoice),
              std::tuple(1, 0, 1));
    EXPECT_THAT(checker.passes, testing::ElementsAre(0, IDC_FIX_SECURE_PRINT, IDC_ASK_USER_SETTINGS));
}

TEST_F(SecurePrintSetting, CancelPutsBackEveryByte) {
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    checker.duringPass = [&](HWND) {
        if (checker.passes.back() != 0) options_.CustomMediaList[3].media ^= 1;  // a change that the rules force
    };
    const DevOption before = options_;
    const INT_PTR result = Run([](DialogUser user) {
        user.Click(IDC_FIX_SECURE_PRINT);
        user.Click(IDC_ASK_USER_SETTINGS);
        user.Click(IDC_SECURE_PRINT_MODE_PASSWORD);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(AreSameOptions(options_, before));
}

TEST_F(SecurePrintSetting, FixedSettingsStayLockedAndKeepTheirValueOverDefaults) {
    FixSettings({"FixSecurePrint", "SecurePrintModeChoice"});
    DevOption defaults = options_;
    defaults.FixSecurePrint = defaults.PopupUserSettingDlg = defaults.SecurePrintModeChoice = 1;
    StoreDefaults(defaults);
    Run([](DialogUser user) {
        SavePicture(CaptureClientArea(user.Window()).Get(), L"secure-print-settings");
        EXPECT_FALSE(user.IsEnabled(IDC_FIX_SECURE_PRINT));
        EXPECT_FALSE(user.IsEnabled(IDC_SECURE_PRINT_MODE_ID) || user.IsEnabled(IDC_SECURE_PRINT_MODE_LABEL));
        user.Click(IDC_DEFAULTS);
        EXPECT_TRUE(user.IsChecked(IDC_ASK_USER_SETTINGS));
        user.Click(IDOK);
    });
    EXPECT_EQ(std::tuple(options_.FixSecurePrint, options_.PopupUserSettingDlg, options_.SecurePrintModeChoice),
              std::tuple(0, 1, 0));

    FixSettings({"FixSecurePrint"}, sizeof(FixSettingRecord) - 1);  // of another size: no list
    Run([](DialogUser user) {
        EXPECT_TRUE(user.IsEnabled(IDC_FIX_SECURE_PRINT));
        user.Click(IDC_DEFAULTS);
        user.Click(IDOK);
    });
    EXPECT_EQ(std::tuple(options_.FixSecurePrint, options_.SecurePrintModeChoice), std::tuple(1, 1));
}

TEST_F(SecurePrintSetting, OnTheOwnPageJobsOfThirtyTwoBitProgramsCannotAskForUserSettings) {
    model_->pCapabilities->bEMFSpool = true;
    options_.EMFSpool = CurrentModel().DevOptionDefault.EMFSpool = 1;
    ui::GetHostEnvironment(sheet_.Context()).splwow = true;
    Run([](DialogUser user) { EXPECT_TRUE(user.IsEnabled(IDC_ASK_USER_SETTINGS)); });
    const PageContext* ownPage = GetPageContext(nullptr);
    ui::GetHostEnvironment(ownPage).splwow = true;
    Run([](DialogUser user) { EXPECT_FALSE(user.IsEnabled(IDC_ASK_USER_SETTINGS)); }, ownPage);
}

TEST_F(AuthenticSetting, MetafileSpoolingOnTheOwnPageDisablesAllButTheFixedListIsNotAsked) {
    model_->pCapabilities->bEMFSpool = true;
    CurrentModel().DevOptionDefault.EMFSpool = 1;
    FixSettings({"ChkFixUserName"});
    Run(
        [](DialogUser user) {
            for (const int id : {IDC_VERIFY_AUTHENTICATION, IDC_ASK_AUTHENTICATION, IDC_FIXED_USER_LABEL,
                                 IDC_FIXED_USER_NAME, IDC_FIXED_PASSWORD}) {
                EXPECT_TRUE(user.IsShown(id)) << id;
                EXPECT_FALSE(user.IsEnabled(id)) << id;
            }
        },
        GetPageContext(nullptr));
}

TEST_F(AuthenticSetting, HiddenFixedUserKeepsItsWordsAsChecks) {
    model_->pCapabilities->bFixUserNamePassword = false;
    options_.ChkFixUserName = 5;
    const INT_PTR result = Run([](DialogUser user) {
        EXPECT_FALSE(user.IsShown(IDC_FIXED_USER_NAME) || user.IsShown(IDC_FIXED_USER_LABEL));
        user.Click(IDC_VERIFY_AUTHENTICATION);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::tuple(options_.VerifyAuthentic, options_.ChkFixUserName, options_.ChkFixPassword),
              std::tuple(1, 1, 0));
}

TEST_F(AuthenticSetting, FixedPasswordStaysAndDefaultsTakeTheRest) {
    FixSettings({"ChkFixPassword"});
    DevOption defaults = options_;
    defaults.VerifyAuthentic = defaults.PopupAuthenticDlg = defaults.ChkFixUserName = defaults.ChkFixPassword = 1;
    StoreDefaults(defaults);
    ScriptedChecker::Install(*model_);
    const DevOption before = options_;
    Run([](DialogUser user) {
        SavePicture(CaptureClientArea(user.Window()).Get(), L"authentication-settings");
        EXPECT_FALSE(user.IsEnabled(IDC_FIXED_PASSWORD));
        EXPECT_TRUE(user.IsEnabled(IDC_FIXED_USER_NAME));
        user.Click(IDC_DEFAULTS);
        user.Click(IDCANCEL);
    });
    EXPECT_TRUE(AreSameOptions(options_, before));
    Run([](DialogUser user) {
        user.Click(IDC_DEFAULTS);
        user.Click(IDOK);
    });
    EXPECT_EQ(std::tuple(options_.VerifyAuthentic, options_.PopupAuthenticDlg, options_.ChkFixUserName,
                         options_.ChkFixPassword),
              std::tuple(1, 1, 1, 0));
}

// Opened and closed many times, with a refused change in between, they keep no window, drawing object or handle.
template <class Test>
void ExpectNoLeaks(const Test& test, int clickedId) {
    const auto inUse = [] {
        return std::tuple(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS),
                          GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS));
    };
    const auto script = [clickedId](DialogUser user) {
        user.Click(clickedId);
        RedrawWindow(user.Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        user.Click(IDCANCEL);
    };
    test(script);
    const auto before = inUse();
    for (int round = 0; round < 200; ++round) test(script);
    EXPECT_EQ(inUse(), before);
}

TEST_F(SecurePrintSetting, LeaksNothing) {
    ExpectNoLeaks([this](const auto& script) { Run(script); }, IDC_FIX_SECURE_PRINT);
}

TEST_F(AuthenticSetting, LeaksNothing) {
    ExpectNoLeaks([this](const auto& script) { Run(script); }, IDC_ASK_AUTHENTICATION);
}

}  // namespace
}  // namespace orbelis::test
