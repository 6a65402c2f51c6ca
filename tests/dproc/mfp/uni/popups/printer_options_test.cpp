// The popups of the printer's options, on a printer sheet.
#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "common/cipher/text_cipher.h"
#include "common/dialogs/controls.h"
#include "common/model/capabilities/device_options.h"
#include "common/model/capabilities/feature_settings.h"
#include "common/records/fix_setting_record.h"
#include "common/records/option_values.h"
#include "common/stores/printer_secrets.h"
#include "dproc/mfp/uni/constraints/host_environment.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "dproc/mfp/uni/popups/authentication_settings.h"
#include "dproc/mfp/uni/popups/custom_media_type.h"
#include "dproc/mfp/uni/popups/overlay_shared_folder.h"
#include "dproc/mfp/uni/popups/secure_print_settings.h"
#include "dproc/mfp/uni/popups/wake_on_lan.h"
#include "dproc/mfp/uni/ui_library.h"
#include "platform/spooler.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/authentication_settings.h"
#include "resources/dialogs/custom_media_type.h"
#include "resources/dialogs/overlay_shared_folder.h"
#include "resources/dialogs/secure_print_settings.h"
#include "resources/dialogs/wake_on_lan.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/dialogs/scripted_checker.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/dialogs/window_picture.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

// Compares the raw bytes of the whole record, so a change also shows in a field for which the
// popup has no control.
bool AreSameOptions(const DevOption& a, const DevOption& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Tests prepare the model, the printer's data and options_ first, then call Run, and read options_
// when the popup has closed. The launcher is a template argument, so each alias or derived fixture
// stands for one popup.
template <auto kLauncher>
class PrinterPopupTest : public testing::Test {
protected:
    // Offers the optional parts of the secure print and authentication popups. A test that wants a
    // part hidden takes its capability away again before Run.
    PrinterPopupTest() {
        ModelCapabilities& capabilities = *model_->pCapabilities;
        capabilities.nFixSecurePrint = 1;
        capabilities.bPopupUserSettingDlg = capabilities.bSecurePrintModeChoice = true;
        capabilities.bFixUserNamePassword = capabilities.bVerifyAuthentic = true;
    }

    // Without a context the popup opens on the fixture's printer sheet. A test passes another one
    // to open it on the own page, where other rules hold.
    INT_PTR Run(const std::function<void(DialogUser)>& script, const PageContext* context = nullptr) {
        return InPopup([&] { return kLauncher(nullptr, context ? context : sheet_.Context()); }, script);
    }

    // Writes the printer's list of settings that the user may not change, replacing an earlier
    // list. The names are copied with strcpy, so each must fit its key with the terminator, and
    // there may be no more of them than the record has entries.
    void FixSettings(std::initializer_list<const char*> names, size_t size = sizeof(FixSettingRecord)) const {
        FixSettingRecord list{};
        for (const char* name : names) std::strcpy(list.entries[list.count++].key, name);
        const ByteView record = BytesOfRecord(list);
        Bytes bytes(record.begin(), record.end());
        // A smaller size cuts the end of the record off and a larger one pads it with zeros.
        // Either way the stored value no longer has the size of a list.
        bytes.resize(size);
        WritePrinterData(printer_.Handle(), L"DD-FixSetting", StoredValue::Binary(bytes));
    }

    // These are the values that the Defaults button takes for a printer, so a test must store them
    // before it opens the popup.
    void StoreDefaults(const DevOption& defaults) const {
        WritePrinterData(printer_.Handle(), L"DefaultDevOption", StoredValue::Binary(BytesOfRecord(defaults)));
    }

    // The order of these members matters: the sheet is built on the handle of the printer, and
    // options_ refers to a record inside the sheet.
    AttachedModel model_{kDriverModel, ui::kUiLibrary};
    TestPrinter printer_;
    PrinterTestSheet sheet_{printer_.Handle()};
    DevOption& options_ = sheet_.devOption;
    MessageBoxes boxes_;
};

using SecurePrintSetting = PrinterPopupTest<ui::OpenSecurePrintSettingDlg>;
using AuthenticSetting = PrinterPopupTest<ui::OpenAuthenticSettingDlg>;

// Without a part that the model does not offer, the hint or, with nothing to say, the line over the buttons follows
// the last check.
void ExpectLineFollows(DialogUser user, int lastShownId) {
    // An empty hint leaves the separator as the next thing below the checks; otherwise the icon of
    // the hint is.
    const int below = user.Text(IDC_HINT_TEXT).empty() ? IDC_SEPARATOR : IDC_HINT_ICON;
    RECT gap{.bottom = 16};
    // Turns 16 dialog units into pixels of this dialog's font, so the limit grows with the font.
    // With a vertical base unit of 16 pixels, for example, 16 units become 16 * 16 / 8 = 32
    // pixels.
    MapDialogRect(user.Window(), &gap);
    EXPECT_LT(ui::GetDlgItemClientRect(user.Window(), below).top -
                  ui::GetDlgItemClientRect(user.Window(), lastShownId).bottom,
              gap.bottom);
}

class WakeOnLanSetting : public PrinterPopupTest<ui::OpenWakeOnLanSettingDlg> {
protected:
    // Both values shape the popup. The switch is shown when the model offers it, while the tests
    // expect the address with kWakeFromSleep2AndErp and not with kWakeFromSleep2. They must be set
    // before Run.
    void WakeBy(int method, bool offersSwitch) const {
        model_->pCapabilities->nWakeOnCall = method;
        model_->pCapabilities->bWakeOnCall_UI = offersSwitch;
    }

    // Reads the printer's data and not the record of the sheet, and gives nullopt as long as no
    // popup has stored the switch there.
    std::optional<DWORD> StoredSwitch() const { return ReadPrinterData(printer_.Handle(), L"WakeUpDevice").AsDword(); }

    // A view of the text in the sheet's state. The address is kept there and not in DevOption, so
    // comparing the option records says nothing about it.
    std::wstring_view MacAddress() const { return sheet_.block.state.macAddress; }

    // The device has a web interface, its address is known, and it has told the driver its MAC address.
    void LetTheDeviceTell(std::string_view stored) {
        const OptionRecord* machine = CurrentDeviceOptionValue(options_, *model_->pDeviceOptions, "OpMachine");
        // An ASSERT returns from this helper alone, which is why the helper returns void; the
        // calling test goes on after the failure.
        ASSERT_NE(machine, nullptr);
        auto& machines = model_->pCapabilities->pMachineInfoList;
        // Inserted at the front, so that it comes before an entry that the list may already have
        // for the same machine.
        machines.insert(machines.begin(), {machine->szKeyword, {{"OAPIVersion", "VERSION_6_0"}}});
        options_.AutoAcquisition = 1;
        std::strcpy(sheet_.block.state.deviceAddress, "192.0.2.7");
        // The address is stored encrypted, with a cipher made for the same printer that the popup
        // opens on.
        SetPrinterMacAddress(printer_.Handle(), *TextCipher(printer_.Handle()).EncryptUIText(stored, 73));
    }
};

TEST_F(SecurePrintSetting, StoresAcceptedChangesAndTheModeOnlyAtOk) {
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    const INT_PTR result = Run([&](DialogUser user) {
        user.Click(IDC_FIX_SECURE_PRINT);
        checker.result = ui::CheckResult::Forbidden;
        user.Click(IDC_ASK_USER_SETTINGS);
        EXPECT_FALSE(user.IsChecked(IDC_ASK_USER_SETTINGS));
        user.Click(IDC_SECURE_PRINT_MODE_PASSWORD);
        // The choice of mode is only on the screen so far. Unlike the two check boxes above, it
        // reaches the record when OK is clicked.
        EXPECT_EQ(options_.SecurePrintModeChoice, 0);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::tuple(options_.FixSecurePrint, options_.PopupUserSettingDlg, options_.SecurePrintModeChoice),
              std::tuple(1, 0, 1));
    // The mode is missing from the passes: clicking its button does not ask the rules, while the
    // refused check box is recorded like the accepted one.
    EXPECT_THAT(checker.passes, testing::ElementsAre(0, IDC_FIX_SECURE_PRINT, IDC_ASK_USER_SETTINGS));
}

TEST_F(SecurePrintSetting, TheLabelsAreTheModelsTextsOfTheirKeys) {
    Run([](DialogUser user) {
        ExpectModelTexts(
            user, "Dlg_SecurePrintSetting",
            {{IDC_SECURE_PRINT_MODE_ID, "SecurePrintModeID"}, {IDC_SECURE_PRINT_MODE_PASSWORD, "SecurePrintModeFull"}});
    });
}

// Any mode but the first is that of the password: it is shown so, and OK stores it as 1, also where it is fixed.
TEST_F(SecurePrintSetting, AnyModeButTheFirstIsThePasswordsOne) {
    for (const bool fixed : {false, true}) {
        if (fixed) FixSettings({"SecurePrintModeChoice"});
        // Set anew in each round, because the OK of the round before has left a 1. The list of
        // fixed settings is written before the second opening.
        options_.SecurePrintModeChoice = 2;
        Run([](DialogUser user) {
            EXPECT_TRUE(user.IsChecked(IDC_SECURE_PRINT_MODE_PASSWORD));
            EXPECT_FALSE(user.IsChecked(IDC_SECURE_PRINT_MODE_ID));
            user.Click(IDOK);
        });
        EXPECT_EQ(options_.SecurePrintModeChoice, 1) << fixed;
    }
}

TEST_F(SecurePrintSetting, CancelPutsBackEveryByte) {
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    checker.duringPass = [&](HWND) {
        if (checker.passes.back() != 0) options_.CustomMediaList[3].media ^= 1;  // a change that the rules force
    };
    // Copied after the checker is installed and before the popup opens, so the comparison covers
    // all that happens between opening and Cancel.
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
    // All three defaults are 1, so a setting that still holds 0 afterwards has been protected by
    // the list.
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
    // Only the setting that is not in the list took its default of 1; the two fixed ones keep
    // their 0.
    EXPECT_EQ(std::tuple(options_.FixSecurePrint, options_.PopupUserSettingDlg, options_.SecurePrintModeChoice),
              std::tuple(0, 1, 0));

    FixSettings({"FixSecurePrint"}, sizeof(FixSettingRecord) - 1);  // of another size: no list
    // The short record has replaced the list written above, so nothing is fixed any more and
    // Defaults now gives both settings their 1.
    Run([](DialogUser user) {
        EXPECT_TRUE(user.IsEnabled(IDC_FIX_SECURE_PRINT));
        user.Click(IDC_DEFAULTS);
        user.Click(IDOK);
    });
    EXPECT_EQ(std::tuple(options_.FixSecurePrint, options_.SecurePrintModeChoice), std::tuple(1, 1));
}

TEST_F(SecurePrintSetting, OnTheOwnPageJobsOfThirtyTwoBitProgramsCannotAskForUserSettings) {
    model_->pCapabilities->bEMFSpool = true;
    // Metafile spooling is switched on in the sheet's options as well as in the model's defaults,
    // so that it applies to both openings and only the context differs between them.
    options_.EMFSpool = CurrentModel().DevOptionDefault.EMFSpool = 1;
    ui::GetHostEnvironment(sheet_.Context()).splwow = true;
    Run([](DialogUser user) { EXPECT_TRUE(user.IsEnabled(IDC_ASK_USER_SETTINGS)); });
    // A null handle asks for the own page. It has a host environment of its own, so the flag set
    // for the sheet has to be set here once more.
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
            // The controls must stay visible while they are disabled, so both states are checked.
            // A hidden part would mean that the model does not offer it, which is another case.
            for (const int id : {IDC_VERIFY_AUTHENTICATION, IDC_ASK_AUTHENTICATION, IDC_FIXED_USER_LABEL,
                                 IDC_FIXED_USER_NAME, IDC_FIXED_PASSWORD}) {
                EXPECT_TRUE(user.IsShown(id)) << id;
                EXPECT_FALSE(user.IsEnabled(id)) << id;
            }
        },
        GetPageContext(nullptr));
}

TEST_F(AuthenticSetting, TheCaptionsAreTheModelsTextsOfTheirKeys) {
    // The keys do not resemble the names of the controls: the label of the fixed user takes its
    // text from AuthenticPermission.
    const std::pair<int, std::string_view> captions[] = {{IDC_AUTHENTICATION_LABEL, "AuthenticAtPrint"},
                                                         {IDC_FIXED_USER_LABEL, "AuthenticPermission"}};
    Run([&](DialogUser user) {
        for (const auto& [id, key] : captions) {
            const std::wstring& text = model_->texts.dialogs["Dlg_AuthenticSetting"][key];
            // Without this check a key that the model lacks would pass, since two empty texts are
            // equal.
            EXPECT_FALSE(text.empty()) << key;
            EXPECT_EQ(user.Text(id), text) << key;
        }
    });
}

TEST_F(AuthenticSetting, HiddenFixedUserKeepsItsWordsAsChecks) {
    model_->pCapabilities->bFixUserNamePassword = false;
    // Any value but 0 counts as checked. The hidden box is still read at OK, so the 5 becomes 1,
    // unlike the hidden switch of the wake-up popup, which keeps its value.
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

TEST_F(AuthenticSetting, WithoutTheFixedUserItsBandGoes) {
    model_->pCapabilities->bFixUserNamePassword = false;
    // The check box for asking is the last control left above the hint once the fixed user is
    // hidden, so the gap is measured from there.
    Run([](DialogUser user) { ExpectLineFollows(user, IDC_ASK_AUTHENTICATION); });
}

TEST_F(SecurePrintSetting, WithoutTheChoiceOfModeItsBandGoes) {
    model_->pCapabilities->bSecurePrintModeChoice = false;
    Run([](DialogUser user) { ExpectLineFollows(user, IDC_ASK_USER_SETTINGS); });
}

TEST_F(AuthenticSetting, FixedPasswordStaysAndDefaultsTakeTheRest) {
    // Only the password is fixed, and its default below is 1 like the others. If it still holds 0
    // after Defaults and OK, the list has kept it.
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
    // Defaults has already changed the controls and the record may have followed, but Cancel must
    // still bring back every byte.
    EXPECT_TRUE(AreSameOptions(options_, before));
    Run([](DialogUser user) {
        user.Click(IDC_DEFAULTS);
        user.Click(IDOK);
    });
    // Three settings took their default of 1, and the fixed password kept its 0.
    EXPECT_EQ(std::tuple(options_.VerifyAuthentic, options_.PopupAuthenticDlg, options_.ChkFixUserName,
                         options_.ChkFixPassword),
              std::tuple(1, 1, 1, 0));
}

TEST_F(WakeOnLanSetting, TheSwitchNeedsTheModelsQuestionAndOkStoresItForEveryProcess) {
    WakeBy(1, false);
    options_.ChkWakeUpDevice = 2;  // as another program may have left it
    Run([](DialogUser user) {
        EXPECT_FALSE(user.IsShown(IDC_WAKE_UP_DEVICE) || user.IsShown(IDC_MAC_ADDRESS));
        user.Click(IDOK);
    });
    // Since no switch was shown, OK wrote nothing to the printer's data either.
    EXPECT_EQ(StoredSwitch(), std::nullopt);
    EXPECT_EQ(options_.ChkWakeUpDevice, 2) << "a hidden switch is not read";
    // Starts the second opening from a clear switch, so that its single click turns it on.
    options_.ChkWakeUpDevice = 0;

    WakeBy(kWakeFromSleep2, true);
    const INT_PTR result = Run([](DialogUser user) {
        EXPECT_FALSE(user.IsShown(IDC_MAC_ADDRESS));
        user.Click(IDC_WAKE_UP_DEVICE);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    // OK stores the switch twice: in the record of the sheet and, as a number, in the data of the
    // printer.
    EXPECT_EQ(options_.ChkWakeUpDevice, 1);
    EXPECT_EQ(StoredSwitch(), 1u);
}

TEST_F(WakeOnLanSetting, TheSwitchIsTheModelsTextOfItsKey) {
    WakeBy(1, true);
    Run([](DialogUser user) {
        ExpectModelTexts(user, "Dlg_WakeOnLANSetting", {{IDC_WAKE_UP_DEVICE, "ChkWakeUpDevice"}});
    });
}

// The switch is checked against the rules whenever the popup has brought its controls up to date: as it opens, after
// a click, refused or not, and after Defaults.
TEST_F(WakeOnLanSetting, TheRulesAreAskedAboutTheSwitchAfterEachUpdate) {
    WakeBy(kWakeFromSleep2, true);
    options_.ChkWakeUpDevice = 0;
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    const INT_PTR result = Run([&](DialogUser user) {
        // Opening alone makes two passes: the general one, recorded as 0, and one for the switch
        // after the controls have been filled.
        EXPECT_THAT(checker.passes, testing::ElementsAre(0, IDC_WAKE_UP_DEVICE));
        user.Click(IDC_WAKE_UP_DEVICE);
        checker.result = ui::CheckResult::Forbidden;
        user.Click(IDC_WAKE_UP_DEVICE);
        // The refused click is undone, so the switch shows the state that the accepted click
        // before it has set.
        EXPECT_TRUE(user.IsChecked(IDC_WAKE_UP_DEVICE));
        // Two passes come from opening and two from each click: one that decides about the change
        // and one after the update. That makes 2 + 2 + 2 = 6, the refused click included.
        EXPECT_THAT(checker.passes, testing::ElementsAre(0, IDC_WAKE_UP_DEVICE, IDC_WAKE_UP_DEVICE, IDC_WAKE_UP_DEVICE,
                                                         IDC_WAKE_UP_DEVICE, IDC_WAKE_UP_DEVICE));
        checker.result = ui::CheckResult::NotRun;
        // Drops the six passes so far, so that the next expectation shows only those of Defaults,
        // which are the same two as on opening.
        checker.passes.clear();
        user.Click(IDC_DEFAULTS);
        EXPECT_THAT(checker.passes, testing::ElementsAre(0, IDC_WAKE_UP_DEVICE));
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(options_.ChkWakeUpDevice, 0);
}

TEST_F(WakeOnLanSetting, ATypedAddressIsKeptAtOkAndPutBackByCancelAndDefaults) {
    WakeBy(kWakeFromSleep2AndErp, true);
    Run([](DialogUser user) {
        EXPECT_TRUE(user.IsEnabled(IDC_MAC_ADDRESS));
        user.Type(IDC_MAC_ADDRESS, L"00-11-22-33-44-AA");
        user.Click(IDOK);
    });
    EXPECT_EQ(MacAddress(), L"00-11-22-33-44-AA");

    // Taken after the first popup has stored its address, so Cancel has to return to that state
    // and not to the one at the start of the test.
    const DevOption before = options_;
    Run([](DialogUser user) {
        user.Click(IDC_WAKE_UP_DEVICE);
        user.Type(IDC_MAC_ADDRESS, L"66-77-88-99-AA-BB");
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(MacAddress(), L"00-11-22-33-44-AA");
    EXPECT_TRUE(AreSameOptions(options_, before));

    Run([](DialogUser user) {
        SavePicture(CaptureClientArea(user.Window()).Get(), L"wake-on-lan-settings");
        user.Click(IDC_DEFAULTS);
        // Defaults empties a typed address in the edit, and the OK that follows stores the empty
        // text over the one kept before.
        EXPECT_EQ(user.Text(IDC_MAC_ADDRESS), L"");
        user.Click(IDOK);
    });
    EXPECT_EQ(MacAddress(), L"");
}

// A model whose rule for the address allows more than the popup takes still gets no more than 31 characters, as
// typed and at OK: nothing that the edit shows is cut off silently when it is stored.
TEST_F(WakeOnLanSetting, ARuleAllowingLongerAddressesStillTypesNoMoreThanTheSheetStores) {
    WakeBy(kWakeFromSleep2AndErp, true);
    auto* rule = const_cast<TextLimitRule*>(ui::FindTextLimitRule(IDC_MAC_ADDRESS));
    ASSERT_NE(rule, nullptr);
    // The rule belongs to a table that outlives this test, so the copy is written back after Run
    // and later tests find the usual limit.
    const TextLimitRule kept = *rule;
    // With 40 allowed, the rule itself would let all 32 typed characters through, so the cut to 31
    // has to come from the popup.
    rule->maxLength = 40;
    // 32 characters, one more than can be stored, so exactly the last F must be missing from the
    // edit and from the sheet.
    const std::wstring typed = L"0123456789ABCDEF0123456789ABCDEF";
    Run([&](DialogUser user) {
        user.Type(IDC_MAC_ADDRESS, typed);
        EXPECT_EQ(user.Text(IDC_MAC_ADDRESS), typed.substr(0, 31));
        user.Click(IDOK);
    });
    *rule = kept;
    EXPECT_EQ(MacAddress(), typed.substr(0, 31));
}

TEST_F(WakeOnLanSetting, AnAddressThatTheDeviceToldIsShownAndCannotBeChanged) {
    WakeBy(kWakeFromSleep2AndErp, true);
    LetTheDeviceTell("<BDC>0011223344AA");
    Run([](DialogUser user) {
        EXPECT_FALSE(user.IsEnabled(IDC_MAC_ADDRESS));
        // The stored text has a prefix and no separators; the popup shows the twelve digits alone,
        // in pairs joined by hyphens.
        EXPECT_EQ(user.Text(IDC_MAC_ADDRESS), L"00-11-22-33-44-AA");
        user.Click(IDC_DEFAULTS);
        // Defaults clears an address that was typed, but not one that came from the device.
        EXPECT_EQ(user.Text(IDC_MAC_ADDRESS), L"00-11-22-33-44-AA");
        user.Click(IDOK);
    });
}

class OverlaySharedFolder : public PrinterPopupTest<ui::OpenOverlaySharedFolderDlg> {
protected:
    // The popup needs the capability, and the option must be on for OK to probe the typed folder
    // at all.
    OverlaySharedFolder() {
        model_->pCapabilities->bOverlay_Shared = true;
        options_.Overlay_Shared = 1;
    }

    // A network folder that this machine serves itself: Wine finds "\\HOST\SHARE" under the prefix's devices.
    static std::wstring LocalShare(const wchar_t* name) {
        const wchar_t* prefix = _wgetenv(L"WINEPREFIX");
        // Without a prefix there is no place for the share. The empty result lets the calling test
        // fail with an ASSERT, which a function that returns a value cannot use itself.
        if (!prefix) return {};
        std::wstring folder = L"Z:" + std::wstring(prefix) + L"/dosdevices/unc/localhost/" + name;
        std::ranges::replace(folder, L'/', L'\\');
        // Succeeds also when the folder exists already, so several tests can use the same share
        // name.
        std::filesystem::create_directories(folder);
        return std::wstring(L"\\\\localhost\\") + name;
    }

    // The popup stays open with one message for each folder, and ends with Cancel.
    std::vector<std::wstring> MessagesFor(std::initializer_list<std::wstring> folders) {
        // Each refused folder leaves the popup open for the next one. A folder that OK accepted
        // would close it with IDOK and fail the check of the result below.
        const INT_PTR result = Run([&](DialogUser user) {
            for (const std::wstring& folder : folders) {
                user.Type(IDC_SHARED_FOLDER, folder);
                user.Click(IDOK);
            }
            user.Click(IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
        return boxes_.Take();
    }
};

TEST_F(OverlaySharedFolder, TheLabelsAreTheModelsTextsOfTheirKeys) {
    Run([](DialogUser user) {
        ExpectModelTexts(
            user, "Dlg_Overlay_SharedFolder",
            {{IDC_SHARED_FOLDER_LABEL, "OSF_Folder_Edit"}, {IDC_SHARED_FOLDER_BROWSE, "OSF_Folder_Button"}});
    });
}

TEST_F(OverlaySharedFolder, OkKeepsOnlyANetworkFolderThatUsersCanReadAndWrite) {
    const std::wstring share = LocalShare(L"forms");
    ASSERT_FALSE(share.empty());
    const INT_PTR result = Run([&](DialogUser user) {
        SavePicture(CaptureClientArea(user.Window()).Get(), L"overlay-shared-folder");
        user.Type(IDC_SHARED_FOLDER, share);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::wstring_view(options_.OverlaySharedFolder), share);
    // The state that the probe found is stored together with the path, so the record tells later
    // what was known of the folder.
    EXPECT_EQ(options_.OverlayFolderState, 0x11u);
    EXPECT_THAT(boxes_.Take(), testing::IsEmpty());
}

TEST_F(OverlaySharedFolder, ALocalOrUnreachableFolderGetsItsMessageAndCancelPutsBackTheWholeRecord) {
    const std::wstring share = LocalShare(L"forms");
    options_.OverlayFolderState = 0x11;  // of the folder that was chosen before
    const DevOption before = options_;
    // The first message answers a path that is no complete network folder, such as one on a drive
    // or the two backslashes alone. The second answers a network path that could not be used.
    const std::wstring notNetwork = ui::GetMessageStr(297), notReadable = ui::GetMessageStr(271);
    // The last probe, of a folder that could be used, is not kept by Cancel either.
    EXPECT_THAT(MessagesFor({L"C:\\forms", L"\\\\", L"\\\\nobody.invalid\\forms", share + L"\\missing"}),
                testing::ElementsAre(notNetwork, notNetwork, notReadable, notReadable));
    EXPECT_TRUE(AreSameOptions(options_, before));

    options_.Overlay_Shared = 0;  // with sharing off, no folder is probed
    // Cleared so that a probe which ran in spite of the option would show up in the state below.
    options_.OverlayFolderState = 0;
    // The share exists, and the test above sees it accepted, yet it is refused here because
    // nothing has been probed.
    EXPECT_THAT(MessagesFor({share}), testing::ElementsAre(notReadable));
    EXPECT_EQ(options_.OverlayFolderState, 0u);
}

class CustomMediaType : public PrinterPopupTest<ui::OpenCustomMediaTypeDlg> {
protected:
    CustomMediaType() {
        capabilities_.bCustomMediaType = true;
        // The standard types on which custom ones may be based, and the custom types' twins in the model's list.
        auto& types = capabilities_.pMediaTypeList;
        // Takes the first two types below the twins' range as base types. This runs before the
        // twins are appended, so none of them can become a base type.
        for (const MediaTypeEntry& type : types) {
            if (type.nValue < kMediaTypeFirstCustomTwin && capabilities_.pCustomMediaTypeList.size() < 2)
                capabilities_.pCustomMediaTypeList.push_back(type);
        }
        // Only the third record, index 2, gets its pair in the model's list: one entry for the
        // type itself and one for its second side. The tests look both up by value.
        for (const int value : {kMediaTypeFirstCustomTwin + 2, kMediaTypeFirstCustom + 2}) {
            MediaTypeEntry custom;
            custom.szKeyword = "Custom" + std::to_string(value);
            custom.nValue = value;
            types.push_back(custom);
        }
        // Has to follow the changes to the list, so that the engine is built with the new types in
        // it.
        RebuildConstraintEngine();
        CopyText(options_.CustomMediaList[0].name, L"Letterhead");
        options_.CustomMediaList[0].media = Standard(0);
        // The last of the records. The popup lists 19 rows, 0 to 18, so this one cannot be edited
        // there and must come through OK unchanged.
        CopyText(options_.CustomMediaList[19].name, L"Kept");
        options_.CustomMediaList[19].media = Standard(1);
    }

    // A type on which a custom one may be based.
    int16_t Standard(size_t n) const { return static_cast<int16_t>(capabilities_.pCustomMediaTypeList.at(n).nValue); }

    // Gives an empty text when the list has no type of that value, so a missing entry fails the
    // comparison with a name.
    std::wstring ListedName(int value) const {
        const auto& types = capabilities_.pMediaTypeList;
        const auto found = std::ranges::find(types, value, &MediaTypeEntry::nValue);
        return found == types.end() ? L"" : found->szText;
    }

    // Member initialisers run before the body of the constructor, so the constructor above can
    // already use this reference.
    ModelCapabilities& capabilities_ = *model_->pCapabilities;
};

TEST_F(CustomMediaType, OkNamesTheTypesInTheModelsListAndCarriesTheLastRecord) {
    const INT_PTR result = Run([&](DialogUser user) {
        SavePicture(CaptureClientArea(user.Window()).Get(), L"custom-media-types");
        EXPECT_EQ(user.ItemTexts(IDC_CUSTOM_MEDIA_LIST).size(), 19u);
        // Its columns fit beside the vertical bar.
        EXPECT_FALSE(GetWindowLongW(GetDlgItem(user.Window(), IDC_CUSTOM_MEDIA_LIST), GWL_STYLE) & WS_HSCROLL);
        EXPECT_EQ(user.Text(IDC_CUSTOM_MEDIA_NAME), L"Letterhead");
        EXPECT_TRUE(user.PickItem(IDC_CUSTOM_MEDIA_LIST, 2));
        user.Type(IDC_CUSTOM_MEDIA_NAME, L"Glossy");
        // The entry is chosen by the value of its type and not by its place in the list.
        user.Choose(IDC_CUSTOM_MEDIA_BASE, Standard(1));
        // The row follows the edit while the popup is open; the record is compared only after OK.
        EXPECT_EQ(user.ItemTexts(IDC_CUSTOM_MEDIA_LIST, 1)[2], L"Glossy");
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::tuple(std::wstring_view(options_.CustomMediaList[2].name), options_.CustomMediaList[2].media),
              std::tuple(L"Glossy", Standard(1)));
    EXPECT_EQ(std::wstring_view(options_.CustomMediaList[19].name), L"Kept");
    EXPECT_EQ(ListedName(kMediaTypeFirstCustomTwin + 2), L"Glossy");
    // The entry for the second side takes the same new name with the model's suffix behind it.
    EXPECT_EQ(ListedName(kMediaTypeFirstCustom + 2), L"Glossy" + model_->texts.szSide2Suffix);
}

TEST_F(CustomMediaType, TheLabelsAreTheModelsTextsOfTheirKeys) {
    Run([](DialogUser user) {
        ExpectModelTexts(user, "Dlg_CustomMediaTypeSetting",
                         {{IDC_CUSTOM_MEDIA_LIST_LABEL, "CustomMediaTypeInfo"},
                          {IDC_CUSTOM_MEDIA_NAME_LABEL, "CustomMediaTypeName"},
                          {IDC_CUSTOM_MEDIA_BASE_LABEL, "CustomMediaTypeSelect"}});
    });
}

// The rows of a small font are as tall as an icon; those of a large one lose some of their padding.
TEST_F(CustomMediaType, MeasuresItsRowsByTheFont) {
    Run([](DialogUser user) {
        // The height becomes 6 less than proposed, but at least 16: 23 gives 17 and 30 gives 24,
        // while 22 gives just 16 and 13 is raised to 16.
        for (const auto& [proposed, height] : {std::pair{13u, 16u}, {22u, 16u}, {23u, 17u}, {30u, 24u}}) {
            MEASUREITEMSTRUCT measure{.CtlType = ODT_LISTVIEW, .CtlID = IDC_CUSTOM_MEDIA_LIST, .itemHeight = proposed};
            // The message is sent by hand because itemHeight is both the proposal and the answer;
            // so any font height can be tried without changing the font.
            SendMessageW(user.Window(), WM_MEASUREITEM, IDC_CUSTOM_MEDIA_LIST, reinterpret_cast<LPARAM>(&measure));
            EXPECT_EQ(measure.itemHeight, height) << proposed;
        }
        user.Click(IDCANCEL);
    });
}

TEST_F(CustomMediaType, ARowWithoutANameCannotBeLeftAndCancelKeepsEveryRecord) {
    const DevOption before = options_;
    Run([&](DialogUser user) {
        // Empties the name of row 0, which is the picked one on opening. Leaving it is refused,
        // and the selection stays there until the row has a name again.
        user.Type(IDC_CUSTOM_MEDIA_NAME, L"");
        EXPECT_FALSE(user.PickItem(IDC_CUSTOM_MEDIA_LIST, 3));
        EXPECT_EQ(user.PickedItem(IDC_CUSTOM_MEDIA_LIST), 0);
        user.Type(IDC_CUSTOM_MEDIA_NAME, L"Renamed");
        EXPECT_TRUE(user.PickItem(IDC_CUSTOM_MEDIA_LIST, 3));
        user.Click(IDCANCEL);
    });
    EXPECT_TRUE(AreSameOptions(options_, before));
    // It opens again on the row last used.
    Run([](DialogUser user) { EXPECT_EQ(user.PickedItem(IDC_CUSTOM_MEDIA_LIST), 3); });
}

// A record based on a type that the model's list lacks shows the list's first type, and keeps its own; the row being
// edited chooses no base type, and OK takes the records all the same.
TEST_F(CustomMediaType, ABaseTypeMissingFromTheListShowsTheFirst) {
    constexpr int16_t kUnknown = 999;
    // Row 0 is picked on opening and tests the controls for editing, while row 4 tests a record
    // that is merely listed.
    options_.CustomMediaList[0].media = kUnknown;
    options_.CustomMediaList[4].media = kUnknown;
    const INT_PTR result = Run([&](DialogUser user) {
        // The text comes from the list's first type, but this is for display only: both records
        // still hold 999 after OK.
        EXPECT_EQ(user.ItemTexts(IDC_CUSTOM_MEDIA_LIST, 2)[4], capabilities_.pMediaTypeList.front().szText);
        EXPECT_EQ(user.PickedItem(IDC_CUSTOM_MEDIA_LIST), 0);
        EXPECT_EQ(user.Chosen(IDC_CUSTOM_MEDIA_BASE), -1);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::tuple(options_.CustomMediaList[0].media, options_.CustomMediaList[4].media),
              std::tuple(kUnknown, kUnknown));
}

TEST_F(CustomMediaType, ATrayOfATypeThatIsNoLongerUsableTakesTheDefault) {
    options_.Trays[1].PaperType = kMediaTypeFirstCustom;  // the second side of the first record, whose base has none
    auto& types = capabilities_.pMediaTypeList;
    // The value comes from this same list, so the search finds it. Without a second name the base
    // type has no second side, and the tray's type loses its ground.
    std::ranges::find(types, Standard(0), &MediaTypeEntry::nValue)->szName2.clear();
    Run([](DialogUser user) { user.Click(IDOK); });
    // The popup changed nothing itself, yet its OK also looks through the trays and gives this one
    // the media type of the model's document defaults.
    EXPECT_EQ(options_.Trays[1].PaperType, CurrentModel().DocDModeDefault.nMediaType);
}

TEST_F(CustomMediaType, WhatTheDeviceReportsCannotBeChanged) {
    // Both conditions are set: the options ask for the device's own data, and the device has been
    // reached.
    options_.AutoAcquisition = 1;
    sheet_.block.state.deviceReached = true;
    Run([](DialogUser user) {
        EXPECT_FALSE(user.IsEnabled(IDC_CUSTOM_MEDIA_NAME) || user.IsEnabled(IDC_CUSTOM_MEDIA_BASE));
        user.Click(IDOK);
    });
}

// Opened and closed many times, with a refused change in between, they keep no window, drawing object or handle.
template <class Test>
void ExpectNoLeaks(const Test& test, int clickedId) {
    // Counts for the whole process, so objects that belong to no window of the popup are included.
    const auto inUse = [] {
        return std::tuple(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS),
                          GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS));
    };
    const auto script = [clickedId](DialogUser user) {
        user.Click(clickedId);
        // Forces the popup and its controls to paint at once, so that what drawing creates is part
        // of each round.
        RedrawWindow(user.Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        user.Click(IDCANCEL);
    };
    // One round goes before the count, because what the first opening sets up and keeps is no
    // leak. After that, one object lost per round would add up to 200.
    test(script);
    const auto before = inUse();
    for (int round = 0; round < 200; ++round) test(script);
    EXPECT_EQ(inUse(), before);
}

TEST_F(SecurePrintSetting, LeaksNothing) {
    // Run is a protected member of the fixture, so the test wraps it in a lambda that the free
    // function can call.
    ExpectNoLeaks([this](const auto& script) { Run(script); }, IDC_FIX_SECURE_PRINT);
}

TEST_F(AuthenticSetting, LeaksNothing) {
    ExpectNoLeaks([this](const auto& script) { Run(script); }, IDC_ASK_AUTHENTICATION);
}

}  // namespace
}  // namespace orbelis::test
