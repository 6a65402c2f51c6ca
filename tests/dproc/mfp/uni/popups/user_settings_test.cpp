// The user settings popups, opened through their exports as the plug-in opens them when a job starts, and from a page.
#include "dproc/mfp/uni/popups/user_settings.h"

#include <commctrl.h>

#include <cstring>

#include "base/encoding.h"
#include "base/owner.h"
#include "base/text.h"
#include "common/cipher/text_cipher.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/locals.h"
#include "common/exports/ui_exports.h"
#include "common/model/capabilities/device_options.h"
#include "common/records/option_values.h"
#include "common/stores/user_auth_store.h"
#include "dproc/mfp/uni/frame/layout_diagnostic.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/stop_icons.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "dproc/mfp/uni/frame/tooltips.h"
#include "dproc/mfp/uni/popups/user_authentication.h"
#include "host/open_api/web_device_wire.h"
#include "platform/module.h"
#include "platform/security.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/user_authentication.h"
#include "resources/dialogs/user_setting.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/device/simulated_web_device.h"
#include "tests/support/dialogs/help_topics.h"
#include "tests/support/guarded_bytes.h"
#include "tests/support/printer/test_printer.h"
#include "tests/support/stores/store_samples.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

HMODULE UiLibrary() {
    static const HMODULE library = LoadLibraryW(InstalledPath(L"VELDRW_U.dll").c_str());
    return library;
}

using Popup = decltype(Popup_UserSettingDlgT2);

struct Model {
    const host::PrinterModel& printer;
    const wchar_t* name;
};

const Model kModels[] = {{host::kTarvosC450, kDriverModel}, {host::kTarvosC650, kDeviceModel}};

// A job of one of the sample printers, as the plug-in hands it over.
class JobStart {
public:
    explicit JobStart(const Model& model) : model_(model.name), printer_(model.printer) {
        settings = model_->DocDModeDefault;
        options = model_->DevOptionDefault;
    }

    int Call(const char* exportName, const std::function<void(DialogUser)>& script) {
        const auto popup = FindExport<Popup>(UiLibrary(), exportName);
        if (!popup) return -1;
        HANDLE handle = printer_.Handle();
        UserSettingPopupArgs arguments{&settings, &options, &handle, nullptr};
        return static_cast<int>(InPopup([&] { return popup(&arguments); }, script));
    }

    // As Call, with a record of the settings, the options and the printer alone, behind which nothing may be read.
    int CallWithThreePointers(const char* exportName, const std::function<void(DialogUser)>& script) {
        const auto popup = FindExport<Popup>(UiLibrary(), exportName);
        if (!popup) return -1;
        HANDLE handle = printer_.Handle();
        const UserSettingPopupArgs arguments{&settings, &options, &handle, nullptr};
        const GuardedBytes record(BytesOfRecord(arguments).first(offsetof(UserSettingPopupArgs, oapiCom)));
        return static_cast<int>(InPopup([&] { return popup(record.As<UserSettingPopupArgs>()); }, script));
    }

    std::wstring Password() const {
        return std::wstring(TextCipher(printer_.Handle()).GetPassword(settings.SecPassword).View());
    }
    void SetPassword(std::wstring_view password) {
        ASSERT_TRUE(TextCipher(printer_.Handle()).SetPassword(settings.SecPassword, password));
    }

    std::vector<std::wstring> Told() { return boxes_.Take(); }
    const std::wstring& ToldUnder() const { return boxes_.lastCaption; }

    DocDMode settings;
    DevOption options;

private:
    AttachedModel model_;
    TestPrinter printer_;
    MessageBoxes boxes_;
};

// The tip of a tool that the dialog holds over an area of its own.
std::wstring TipOf(HWND dialog, int toolId) {
    wchar_t text[1024]{};
    TTTOOLINFOW tool{
        .cbSize = TTTOOLINFOW_V2_SIZE, .hwnd = dialog, .uId = static_cast<UINT_PTR>(toolId), .lpszText = text};
    SendMessageW(ui::GetDialogTooltip(dialog), TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
    return text;
}

std::string_view BytesOf(const DocDMode& settings) {
    return {reinterpret_cast<const char*>(&settings), sizeof settings};
}

// The security popup: its password starts empty whatever the job had, and its Cancel keeps the rest of the job.
TEST(SecurityPopupAtJobStart, StartsWithoutAPasswordAndCancelKeepsTheRestOfTheJob) {
    for (const Model& model : kModels) {
        JobStart job(model);
        job.settings.nOutputMethod = kOutputSecurePrint;
        CopyText(job.settings.SecurePrintId, L"4711");
        job.SetPassword(L"stale");
        const DocDMode before = job.settings;
        EXPECT_EQ(job.Call("Popup_UserSettingSecurityDlg",
                           [](DialogUser user) {
                               EXPECT_EQ(user.Text(IDC_USER_SECURE_ID), L"4711");
                               EXPECT_EQ(user.Text(IDC_USER_PASSWORD), L"");
                               EXPECT_TRUE(GetWindowLongW(GetDlgItem(user.Window(), IDC_USER_PASSWORD), GWL_STYLE) &
                                           ES_PASSWORD);
                               Photograph(user, L"user-settings-security");
                               user.Type(IDC_USER_SECURE_ID, L"9999");
                               user.Type(IDC_USER_PASSWORD, L"typed");
                               user.Click(IDCANCEL);
                           }),
                  IDCANCEL)
            << model.name;
        EXPECT_STREQ(job.settings.SecurePrintId, L"4711");
        EXPECT_EQ(job.Password(), L"");
        DocDMode rest = job.settings;
        rest.SecPassword = before.SecPassword;
        EXPECT_EQ(BytesOf(rest), BytesOf(before)) << model.name;
    }
}

// The plug-in hands the security popup its settings, options and printer, and nothing after them.
TEST(SecurityPopupAtJobStart, ReadsNoMoreOfItsRecordThanThePrinter) {
    JobStart job(kModels[0]);
    job.settings.nOutputMethod = kOutputSecurePrint;
    EXPECT_EQ(job.CallWithThreePointers("Popup_UserSettingSecurityDlg",
                                        [](DialogUser user) {
                                            user.Type(IDC_USER_SECURE_ID, L"1357");
                                            user.Type(IDC_USER_PASSWORD, L"Sesame42");
                                            user.Click(IDOK);
                                        }),
              IDOK);
    EXPECT_STREQ(job.settings.SecurePrintId, L"1357");
    EXPECT_EQ(job.Password(), L"Sesame42");
}

// Defaults gives back the ID that the popup showed at its start, and no password.
TEST(SecurityPopupAtJobStart, DefaultsTakeTheStartingIdAndNoPassword) {
    JobStart job(kModels[0]);
    job.settings.nOutputMethod = kOutputSecurePrint;
    CopyText(job.settings.SecurePrintId, L"4711");
    job.SetPassword(L"stale");
    EXPECT_EQ(job.Call("Popup_UserSettingSecurityDlg",
                       [](DialogUser user) {
                           user.Type(IDC_USER_SECURE_ID, L"9999");
                           user.Type(IDC_USER_PASSWORD, L"typed");
                           user.Click(IDC_DEFAULTS);
                           EXPECT_EQ(user.Text(IDC_USER_SECURE_ID), L"4711");
                           EXPECT_EQ(user.Text(IDC_USER_PASSWORD), L"");
                           user.Type(IDC_USER_PASSWORD, L"again");
                           user.Click(IDOK);
                       }),
              IDOK);
    EXPECT_STREQ(job.settings.SecurePrintId, L"4711");
    EXPECT_EQ(job.Password(), L"again");
}

// The popup of a job's start stands in the middle of the screen, not of the part that the desktop's bars leave free.
TEST(SecurityPopupAtJobStart, OpensInTheMiddleOfTheDesktop) {
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    const RECT desktop = ui::ClientRectOf(GetDesktopWindow());
    RECT leftHalf = desktop;
    leftHalf.right = desktop.right / 2;
    ASSERT_TRUE(SystemParametersInfoW(SPI_SETWORKAREA, 0, &leftHalf, 0));
    const ScopeExit restore([&] { SystemParametersInfoW(SPI_SETWORKAREA, 0, &work, 0); });
    RECT taken{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &taken, 0));
    ASSERT_TRUE(EqualRect(&taken, &leftHalf));
    JobStart job(kModels[0]);
    job.settings.nOutputMethod = kOutputSecurePrint;
    job.Call("Popup_UserSettingSecurityDlg", [&](DialogUser user) {
        const RECT place = ui::WindowRectOf(user.Window());
        EXPECT_NEAR((place.left + place.right) / 2, desktop.right / 2, 1);
        EXPECT_NEAR((place.top + place.bottom) / 2, desktop.bottom / 2, 1);
        user.Click(IDCANCEL);
    });
}

TEST(SecurityPopupAtJobStart, OkKeepsTheIdAndThePasswordEnciphered) {
    for (const Model& model : kModels) {
        JobStart job(model);
        job.settings.nOutputMethod = kOutputSecurePrint;
        EXPECT_EQ(job.Call("Popup_UserSettingSecurityDlg",
                           [](DialogUser user) {
                               user.Type(IDC_USER_SECURE_ID, L"2468");
                               user.Type(IDC_USER_PASSWORD, L"Sesame42");
                               user.Click(IDOK);
                           }),
                  IDOK)
            << model.name;
        EXPECT_STREQ(job.settings.SecurePrintId, L"2468");
        EXPECT_EQ(job.Password(), L"Sesame42");
        EXPECT_FALSE(HoldsText(BytesOf(job.settings), L"Sesame42")) << model.name;
    }
}

// The user settings popup of a box job: Cancel gives back every byte, OK keeps the box and the secure-print data.
TEST(UserSettingsAtJobStart, CancelRestoresEveryByteAndOkKeepsWhatWasTyped) {
    for (const Model& model : kModels) {
        JobStart job(model);
        job.settings.nOutputMethod = kOutputSecurePrint;
        CopyText(job.settings.SecurePrintId, L"11");
        job.SetPassword(L"before");
        const DocDMode before = job.settings;
        const auto typing = [](int button) {
            return [button](DialogUser user) {
                // As the other popups of the job's start, it says which printer asks.
                wchar_t title[MAX_PATH] = {};
                GetWindowTextW(user.Window(), title, MAX_PATH);
                EXPECT_THAT(std::wstring(title), testing::EndsWith(L" User Settings"));
                EXPECT_NE(std::wstring(title), L" User Settings");
                EXPECT_EQ(user.Text(IDC_USER_PASSWORD), L"before");
                user.Type(IDC_USER_SECURE_ID, L"8642");
                user.Type(IDC_USER_PASSWORD, L"Open-Sesame");
                if (button == IDOK) Photograph(user, L"user-settings");
                user.Click(button);
            };
        };
        EXPECT_EQ(job.Call("Popup_UserSettingDlgT2", typing(IDCANCEL)), IDCANCEL) << model.name;
        EXPECT_EQ(BytesOf(job.settings), BytesOf(before)) << model.name;
        EXPECT_EQ(job.Call("Popup_UserSettingDlgT2", typing(IDOK)), IDOK) << model.name;
        EXPECT_STREQ(job.settings.SecurePrintId, L"8642");
        EXPECT_EQ(job.Password(), L"Open-Sesame");
        EXPECT_FALSE(HoldsText(BytesOf(job.settings), L"Open-Sesame")) << model.name;
    }
}

TEST(UserSettingsAtJobStart, ABoxJobTakesItsBoxAndLeavesTheSecurePrintAlone) {
    JobStart job(kModels[0]);
    job.settings.nOutputMethod = kOutputSaveInBox;
    EXPECT_EQ(job.Call("Popup_UserSettingDlgT2",
                       [](DialogUser user) {
                           EXPECT_FALSE(user.IsEnabled(IDC_USER_SECURE_ID));
                           user.Type(IDC_USER_BOX_FILE, L"minutes");
                           user.Type(IDC_USER_BOX_NUMBER, L"12");
                           user.Click(IDOK);
                       }),
              IDOK);
    EXPECT_STREQ(job.settings.BoxFileName, L"minutes");
    EXPECT_STREQ(job.settings.BoxNum, L"12");
}

using UserSettingsPage = PopupTest<ui::OpenUserSettingDlgT2>;

// From a page, a secure print without an ID is refused at OK by the ID's rule.
TEST_F(UserSettingsPage, ASecurePrintNeedsItsId) {
    settings_.nOutputMethod = kOutputSecurePrint;
    settings_.SecurePrintId[0] = L'\0';
    const INT_PTR result = Run([this](DialogUser user) {
        user.Click(IDOK);
        EXPECT_TRUE(IsWindow(user.Window()));
        user.Type(IDC_USER_SECURE_ID, L"77");
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_STREQ(settings_.SecurePrintId, L"77");
}

TEST_F(UserSettingsPage, TheLabelsAreTheModelsTextsOfTheirKeys) {
    Run([](DialogUser user) {
        ExpectModelTexts(user, "Dlg_UserSetting",
                         {{IDC_USER_SECURE_GROUP, "SecurePrintSetting"},
                          {IDC_USER_SECURE_ID_NOTE, "SecurePrintRange"},
                          {IDC_USER_PASSWORD_NOTE, "SecPasswordRange"},
                          {IDC_USER_BOX_GROUP, "BoxSave"},
                          {IDC_USER_BOX_FILE_NOTE, "BoxFileRange"},
                          {IDC_USER_BOX_NUMBER_NOTE, "BoxNumRange"}});
        user.Click(IDCANCEL);
    });
}

// With the layout check switched on, Help writes the report of the popup's texts under its name.
TEST_F(UserSettingsPage, ItsLayoutReportNamesThePopup) {
    Run([](DialogUser user) {
        const std::vector<std::wstring> report = ui::DiagnoseLayout(*ui::Dialog::Of(user.Window()), 1);
        ASSERT_FALSE(report.empty());
        EXPECT_EQ(report.front(), L"********** User Settings Dialog Start  ********************\n");
        EXPECT_EQ(report.back(), L"********** User Settings Dialog Finish ********************\n");
        user.Click(IDCANCEL);
    });
}

TEST_F(UserSettingsPage, LeavesNoHandlesBehind) {
    ExpectNoLeaks(50);
}

// A model that lists the user's boxes shows those of the user's store; a device without the web interface that lists
// them leaves the list to be looked at only.
TEST(UserSettingsBoxList, ShowsTheStoredBoxes) {
    const AttachedModel model(kDriverModel, ui::kUiLibrary);
    CurrentModel().pCapabilities->nBoxSave = 2;
    const TestPrinter printer;
    ASSERT_TRUE(WriteBoxList(printer.Handle(), std::vector<std::wstring>{L"12,1,Minutes", L"7,9,Odd,kind", L"x,y"}));
    TestSheet sheet(printer.Handle());
    sheet.settings.nOutputMethod = kOutputSaveInBox;
    const MessageBoxes boxes;
    EXPECT_EQ(
        InPopup(
            [&] { return ui::OpenUserSettingDlgT2(nullptr, sheet.Context()); },
            [](DialogUser user) {
                EXPECT_EQ(user.ItemTexts(IDC_USER_BOX_LIST), (std::vector<std::wstring>{L"12", L"7"}));
                EXPECT_EQ(user.ItemTexts(IDC_USER_BOX_LIST, 1), (std::vector<std::wstring>{L"Minutes", L"Odd"}));
                EXPECT_EQ(user.ItemTexts(IDC_USER_BOX_LIST, 2), (std::vector<std::wstring>{L"Personal", L"Unknown"}));
                EXPECT_EQ(user.Text(IDC_USER_BOX_COUNT), L"Boxes: 2");
                EXPECT_FALSE(user.IsEnabled(IDC_USER_BOX_FETCH));
                ExpectModelTexts(user, "Dlg_UserSetting", {{IDC_USER_BOX_FETCH, "BoxList_RefreshOption"}});
                EXPECT_TRUE(IsWindowVisible(GetDlgItem(user.Window(), IDC_USER_BOX_LIST_MARK)));
                EXPECT_THAT(TipOf(user.Window(), IDC_USER_BOX_LIST_MARK),
                            testing::HasSubstr(CurrentModel().texts.ToolChipStr[56]));
                Photograph(user, L"user-settings-box-list");
                user.Click(IDCANCEL);
            }),
        IDCANCEL);
}

// The template with the box list shows the hint of the popup that it extends.
TEST(UserSettingsBoxList, ShowsTheHintOfThePopupWithoutTheList) {
    const AttachedModel model(kDriverModel, ui::kUiLibrary);
    for (const int hint : {56, 57, 58}) CurrentModel().texts.HintStr.Set(hint, L"Enter what the job needs.");
    const TestPrinter printer;
    std::vector<std::wstring> hints;
    for (const int boxSave : {1, 2}) {
        CurrentModel().pCapabilities->nBoxSave = boxSave;
        TestSheet sheet(printer.Handle());
        sheet.settings.nOutputMethod = kOutputSaveInBox;
        const MessageBoxes boxes;
        InPopup([&] { return ui::OpenUserSettingDlgT2(nullptr, sheet.Context()); },
                [&](DialogUser user) {
                    hints.push_back(user.Text(IDC_HINT_TEXT));
                    user.Click(IDCANCEL);
                });
    }
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_NE(hints[0], L"");
    EXPECT_EQ(hints[1], hints[0]);
}

// A job's popup on a model that lists the user's boxes, and a device of the web interface that does: the popup of
// the export, run with the test's own model, which can be told so.
class BoxListAtJobStart {
public:
    explicit BoxListAtJobStart(const Model& model) : model_(model.name, ui::kUiLibrary), printer_(model.printer) {
        model_->pCapabilities->nBoxSave = 2;
        options = model_->DevOptionDefault;
        const OptionRecord* machine = CurrentDeviceOptionValue(options, *model_->pDeviceOptions, "OpMachine");
        auto& machines = model_->pCapabilities->pMachineInfoList;
        machines.insert(machines.begin(), {machine ? machine->szKeyword : "", {{"OAPIVersion", "VERSION_6_3"}}});
        settings = model_->DocDModeDefault;
        settings.nOutputMethod = kOutputSaveInBox;
        SetEnvironmentVariableA(wire::kTimeoutVariable, "300");
    }

    void ReachDeviceAt(const std::string& address) {
        options.CustomAcquisition = kAddressStored;
        std::ranges::fill(options.IPAddress, L'\0');
        std::ranges::copy(address, options.IPAddress);
    }

    int Call(const std::function<void(DialogUser)>& script, Popup& popup = Popup_UserSettingDlgT2) {
        HANDLE handle = printer_.Handle();
        UserSettingPopupArgs arguments{&settings, &options, &handle, nullptr};
        return static_cast<int>(InPopup([&] { return popup(&arguments); }, script));
    }

    ModelContext& Model() const { return *model_; }

    std::vector<std::wstring> Stored() const {
        return ReadBoxList(printer_.Handle()).value_or(std::vector<std::wstring>());
    }
    void Store(const std::vector<std::wstring>& boxes) { ASSERT_TRUE(WriteBoxList(printer_.Handle(), boxes)); }

    std::vector<std::wstring> Told() { return boxes_.Take(); }

    DocDMode settings;
    DevOption options;

private:
    AttachedModel model_;
    TestPrinter printer_;
    MessageBoxes boxes_;
    VariantSwitch variant_{{{"_PRP_CONFIG_TYPE2", true}}};
};

// The boxes that the store kept are shown until the device is asked; Cancel then leaves the job and the store as
// they were, and OK of a later job hands what the device listed to the store.
TEST(UserSettingsBoxList, FetchesTheDevicesBoxesAndKeepsThemOnlyAtOk) {
    for (const Model& model : kModels) {
        BoxListAtJobStart job(model);
        WebDeviceScenario scenario;
        SetCapability(scenario.capability, "None", "None", true);
        scenario.records["OAPIGetUserBoxList/1"] = UserBoxListPage(3, 41);
        SimulatedWebDevice device(135, scenario);
        job.ReachDeviceAt(device.Address());
        job.Store({L"12,1,Minutes"});
        const DocDMode before = job.settings;

        EXPECT_EQ(job.Call([&](DialogUser user) {
            EXPECT_EQ(user.ItemTexts(IDC_USER_BOX_LIST), (std::vector<std::wstring>{L"12"}));
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(user.Window(), IDC_USER_BOX_LIST_MARK)));
            ASSERT_TRUE(user.IsEnabled(IDC_USER_BOX_FETCH));
            user.Click(IDC_USER_BOX_FETCH);
            EXPECT_EQ(user.ItemTexts(IDC_USER_BOX_LIST), (std::vector<std::wstring>{L"41", L"42", L"43"}));
            EXPECT_EQ(user.ItemTexts(IDC_USER_BOX_LIST, 1)[2], L"Box 43");
            EXPECT_EQ(user.Text(IDC_USER_BOX_COUNT), L"Boxes: 3");
            ASSERT_TRUE(user.PickItem(IDC_USER_BOX_LIST, 1));
            EXPECT_EQ(user.Text(IDC_USER_BOX_NUMBER), L"42");
            if (&model == &kModels[0]) Photograph(user, L"user-settings-fetched-boxes");
            user.Click(IDCANCEL);
        }),
                  IDCANCEL)
            << model.name;
        EXPECT_EQ(BytesOf(job.settings), BytesOf(before)) << model.name;
        EXPECT_EQ(job.Stored(), (std::vector<std::wstring>{L"12,1,Minutes"})) << model.name;

        EXPECT_EQ(job.Call([](DialogUser user) {
            EXPECT_EQ(user.ItemTexts(IDC_USER_BOX_LIST).size(), 3u) << "kept for the next popup";
            user.Type(IDC_USER_BOX_FILE, L"minutes");
            user.Click(IDOK);
        }),
                  IDOK)
            << model.name;
        EXPECT_EQ(job.Stored(), (std::vector<std::wstring>{L"41,1,Box 41", L"42,1,Box 42", L"43,1,Box 43"}))
            << model.name;
        EXPECT_THAT(job.Told(), testing::IsEmpty());
    }
}

// A device that cannot be asked leaves an empty list, and says so.
TEST(UserSettingsBoxList, ADeviceThatDoesNotAnswerLeavesNoBoxes) {
    BoxListAtJobStart job(kModels[0]);
    WebDeviceScenario scenario;
    scenario.answers = false;
    SimulatedWebDevice device(136, scenario);
    job.ReachDeviceAt(device.Address());
    job.Store({L"12,1,Minutes"});
    EXPECT_EQ(job.Call([&](DialogUser user) {
        user.Click(IDC_USER_BOX_FETCH);
        ASSERT_FALSE(ui::GetMessageStr(441).empty());
        EXPECT_THAT(job.Told(), testing::ElementsAre(ui::GetMessageStr(441)));
        EXPECT_THAT(user.ItemTexts(IDC_USER_BOX_LIST), testing::IsEmpty());
        EXPECT_EQ(user.Text(IDC_USER_BOX_COUNT), L"Boxes: 0");
        user.Click(IDCANCEL);
    }),
              IDCANCEL);
    EXPECT_EQ(job.Stored(), (std::vector<std::wstring>{L"12,1,Minutes"}));
}

// The security popup's icon tells what is missing, with its tip, while it is missing when the popup opens; only on a
// model that can have the printer ask at each job.
TEST(SecurityPopupAtJobStart, TipsTheMissingDataAtItsIcon) {
    BoxListAtJobStart job(kModels[0]);
    job.settings.nOutputMethod = kOutputSecurePrint;
    const std::wstring missing = job.Model().texts.ToolChipStr[100];
    ASSERT_FALSE(missing.empty());
    for (const bool asksAtEachJob : {true, false}) {
        job.Model().pCapabilities->bPopupUserSettingDlg = asksAtEachJob;
        for (const wchar_t* id : {L"", L"4711"}) {
            CopyText(job.settings.SecurePrintId, id);
            const bool tipped = asksAtEachJob && !*id;
            EXPECT_EQ(job.Call(
                          [&](DialogUser user) {
                              EXPECT_EQ(TipOf(user.Window(), IDC_USER_SECURE_MISSING), tipped ? missing : L"")
                                  << id << int{asksAtEachJob};
                              if (tipped) Photograph(user, L"user-settings-security-missing");
                              user.Click(IDCANCEL);
                          },
                          Popup_UserSettingSecurityDlg),
                      IDCANCEL);
        }
    }
}

// The security popup reports its layout under the name of the user settings popup whose texts it takes.
TEST(SecurityPopupAtJobStart, ItsLayoutReportNamesTheUserSettings) {
    BoxListAtJobStart job(kModels[0]);
    job.settings.nOutputMethod = kOutputSecurePrint;
    job.Call(
        [](DialogUser user) {
            const std::vector<std::wstring> report = ui::DiagnoseLayout(*ui::Dialog::Of(user.Window()), 1);
            ASSERT_FALSE(report.empty());
            EXPECT_EQ(report.front(), L"********** User Settings Dialog Start  ********************\n");
            EXPECT_EQ(report.back(), L"********** User Settings Dialog Finish ********************\n");
            user.Click(IDCANCEL);
        },
        Popup_UserSettingSecurityDlg);
}

// A printer that asks for the password at each job marks the password of the user settings with its stop icon.
TEST_F(UserSettingsPage, MarksThePasswordThatThePrinterAsksFor) {
    const VariantSwitch variant{{{"_PRP_CONFIG_TYPE2", true}}};
    model_->pCapabilities->bPopupUserSettingDlg = 1;
    settings_.nOutputMethod = kOutputSecurePrint;
    for (const bool asks : {false, true}) {
        sheet_.block.devOption.PopupUserSettingDlg = asks;
        Run([&](DialogUser user) {
            EXPECT_EQ(IsWindowVisible(GetDlgItem(user.Window(), IDC_USER_PASSWORD_STOP)) != 0, asks);
            EXPECT_EQ(user.IsEnabled(IDC_USER_PASSWORD), !asks);
            if (asks) {
                const ui::StopIconEntry* icon = ui::FindStopIcon(user.Window(), IDC_USER_PASSWORD_STOP);
                ASSERT_NE(icon, nullptr);
                EXPECT_THAT(icon->text, testing::HasSubstr(model_->texts.ToolChipStr[55]));
                Photograph(user, L"user-settings-printer-asks");
            }
            user.Click(IDCANCEL);
        });
    }
}

// The launcher of the second type opens the template of the model's kind of box save, and nothing for another kind.
TEST(UserSettingsLauncher, OpensTheTemplateOfTheBoxSaveOnlyInItsOwnVariant) {
    const AttachedModel model(kDriverModel, ui::kUiLibrary);
    const TestSheet sheet;
    const MessageBoxes boxes;
    struct Case {
        int boxSave;
        bool type2;
        int opened;
    };
    for (const Case& launch : {Case{0, true, 0}, Case{1, true, IDD_USER_SETTING}, Case{2, true, IDD_USER_SETTING_BOX},
                               Case{3, true, 0}, Case{1, false, 0}}) {
        SCOPED_TRACE(std::to_string(launch.boxSave) + (launch.type2 ? " type 2" : " configuration type 2"));
        model->pCapabilities->nBoxSave = launch.boxSave;
        const VariantSwitch variants({{"_DLG_USRSET_TYPE2", launch.type2}, {"_PRP_CONFIG_TYPE2", true}});
        INT_PTR result = -1;
        int opened = 0;
        try {
            InPopup([&] { return result = ui::OpenUserSettingDlgT2(nullptr, sheet.Context()); },
                    [&](DialogUser user) {
                        opened = ui::Dialog::Of(user.Window())->Descriptor().id;
                        user.Click(IDCANCEL);
                    });
        } catch (const std::runtime_error&) {
            // shown nothing
        }
        EXPECT_EQ(opened, launch.opened);
        EXPECT_EQ(result, launch.opened ? IDCANCEL : 0);
    }
}

// Boxes that the device listed for one user are not offered to another: once the user authentication has taken other
// credentials, the list waits until the device is asked again.
TEST(UserSettingsBoxList, WaitsForTheNextFetchOnceTheAuthenticationTookAnotherUser) {
    const AttachedModel model(kDriverModel, ui::kUiLibrary);
    model->pCapabilities->nBoxSave = 2;
    const TestPrinter printer;
    ASSERT_TRUE(WriteBoxList(printer.Handle(), std::vector<std::wstring>{L"12,1,Minutes"}));
    TestSheet sheet(printer.Handle());
    DevOption& options = sheet.block.devOption;
    const OptionRecord* machine = CurrentDeviceOptionValue(options, *model->pDeviceOptions, "OpMachine");
    auto& machines = model->pCapabilities->pMachineInfoList;
    machines.insert(machines.begin(), {machine ? machine->szKeyword : "", {{"OAPIVersion", "VERSION_6_3"}}});
    const DeviceOptionList& list = *model->pDeviceOptions;
    const int position = FindDeviceOption(list, "DevUserAuthentication").value();
    options.OptionIndex[position] = FindOption(list[position].pValues, "DevUserAuthentic_GeneralSV")->nValue;
    sheet.settings.nOutputMethod = kOutputSaveInBox;
    sheet.settings.nUserType = kUserRegistered;
    const ui::SheetUse use{*sheet.Context()};  // as the page that opens both popups keeps what the sheet shares
    const MessageBoxes boxes;

    const auto listUsable = [&] {
        bool usable = false;
        InPopup([&] { return ui::OpenUserSettingDlgT2(nullptr, sheet.Context()); },
                [&](DialogUser user) {
                    usable = user.IsEnabled(IDC_USER_BOX_LIST);
                    EXPECT_TRUE(user.IsEnabled(IDC_USER_BOX_FETCH));
                    user.Click(IDCANCEL);
                });
        return usable;
    };
    const auto authenticate = [&](const wchar_t* user) {
        InPopup([&] { return ui::OpenUserAuthenticDlg(nullptr, sheet.Context()); },
                [&](DialogUser popup) {
                    popup.Type(IDC_AUTH_USER_NAME, user);
                    popup.Type(IDC_AUTH_PASSWORD, L"pw");
                    popup.Click(IDOK);
                });
    };
    const auto fetch = [&] {
        InPopup([&] { return ui::OpenUserSettingDlgT2(nullptr, sheet.Context()); },
                [&](DialogUser user) {
                    user.Click(IDC_USER_BOX_FETCH);
                    EXPECT_TRUE(user.IsEnabled(IDC_USER_BOX_LIST));
                    user.Click(IDCANCEL);
                });
    };
    ASSERT_TRUE(listUsable());
    authenticate(L"ada");
    EXPECT_FALSE(listUsable());
    fetch();
    EXPECT_TRUE(listUsable());
    authenticate(L"ada");
    EXPECT_TRUE(listUsable()) << "the same user and password";
    authenticate(L"grace");
    EXPECT_FALSE(listUsable());
    fetch();
    EXPECT_TRUE(listUsable());
}

// The boxes outlive a job's popups, and a job's run keeps no mark of its own: once a job's authentication took another
// user, the next popup lists none of the previous user's boxes, and its OK stores none for the new one.
TEST(UserSettingsBoxList, AJobThatAuthenticatesAnotherUserListsNoneOfThePreviousUsersBoxes) {
    BoxListAtJobStart job(kModels[0]);
    const DeviceOptionList& list = *job.Model().pDeviceOptions;
    const int position = FindDeviceOption(list, "DevUserAuthentication").value();
    job.options.OptionIndex[position] = FindOption(list[position].pValues, "DevUserAuthentic_GeneralSV")->nValue;
    job.settings.nUserType = kUserRegistered;
    job.Store({L"12,1,Minutes"});
    const auto listed = [&](int button) {
        std::vector<std::wstring> boxes;
        job.Call([&](DialogUser user) {
            boxes = user.ItemTexts(IDC_USER_BOX_LIST);
            user.Type(IDC_USER_BOX_FILE, L"minutes");
            user.Click(button);
        });
        return boxes;
    };
    const auto authenticate = [&](const wchar_t* name) {
        EXPECT_EQ(job.Call(
                      [&](DialogUser popup) {
                          popup.Type(IDC_AUTH_USER_NAME, name);
                          popup.Type(IDC_AUTH_PASSWORD, L"pw");
                          popup.Click(IDOK);
                      },
                      Popup_UserAuthenticDlg),
                  IDOK);
    };
    authenticate(L"ada");
    ASSERT_THAT(listed(IDOK), testing::IsEmpty());
    EXPECT_THAT(job.Stored(), testing::IsEmpty());

    job.Store({L"12,1,Minutes"});
    authenticate(L"ada");
    EXPECT_EQ(listed(IDCANCEL), (std::vector<std::wstring>{L"12"})) << "the same user and password";
}

// The popups that ask for the secure print alone and for the job's name tell of their controls by these topics; the
// logon name that the latter shows has none.
TEST(UserSettingsHelp, TellsOfEachControlByItsTopic) {
    const HelpTopicTable security{{{IDC_USER_SECURE_GROUP}, 1340},
                                  {{IDC_USER_SECURE_ID_LABEL, IDC_USER_SECURE_ID, IDC_USER_SECURE_ID_NOTE}, 1350},
                                  {{IDC_USER_PASSWORD_LABEL, IDC_USER_PASSWORD, IDC_USER_PASSWORD_NOTE}, 1360}};
    const HelpTopicTable jobName{
        {{IDC_USER_LOGON_LABEL}, 1295},
        {{IDC_USER_LOGON_NAME}, ui::kNoHelp},
        {{IDC_USER_JOB_NAME_GROUP, IDC_USER_JOB_NAME_AUTO, IDC_USER_JOB_NAME_CUSTOM, IDC_USER_JOB_NAME}, 1300},
        {{IDC_USER_JOB_PASSWORD_LABEL, IDC_USER_PASSWORD, IDC_USER_PASSWORD_NOTE}, 1310},
        {{IDC_USER_HIDE_PASSWORD}, 1320}};
    ExpectHelpTopics(ui::UserSettingSecurityPopup(), security);
    ExpectHelpTopics(ui::UserSettingJobNamePopup(), jobName);
}

// A printer that wants a password with the ID refuses an empty one with the message of the password's rule, which
// for that check asks for at least one character.
TEST(SecurityPopupAtJobStart, RefusesAnEmptyPasswordWithItsRulesMessage) {
    JobStart job(kModels[0]);
    job.options.SecurePrintModeChoice = 1;
    job.settings.nOutputMethod = kOutputSecurePrint;
    EXPECT_EQ(job.Call("Popup_UserSettingSecurityDlg",
                       [&](DialogUser user) {
                           user.Type(IDC_USER_SECURE_ID, L"4711");
                           user.Click(IDOK);
                           EXPECT_THAT(job.Told(), testing::ElementsAre(
                                                       testing::HasSubstr(L"Enter the password of the secure print.")));
                           EXPECT_EQ(job.ToldUnder(), L"Secure Print");
                           user.Type(IDC_USER_PASSWORD, L"p");
                           user.Click(IDOK);
                           EXPECT_THAT(job.Told(), testing::IsEmpty());
                       }),
              IDOK);
    EXPECT_EQ(job.Password(), L"p");
}

// When a job starts, the lengths are checked only at OK.
TEST(UserSettingsAtJobStart, TakesTextsOfAnyLengthUntilOk) {
    JobStart job(kModels[0]);
    job.settings.nOutputMethod = kOutputSaveInBox;
    job.Call("Popup_UserSettingDlgT2", [](DialogUser user) {
        for (const int editId : {IDC_USER_SECURE_ID, IDC_USER_PASSWORD, IDC_USER_BOX_FILE, IDC_USER_BOX_NUMBER}) {
            EXPECT_GT(SendDlgItemMessageW(user.Window(), editId, EM_GETLIMITTEXT, 0, 0), 64) << editId;
        }
        user.Click(IDCANCEL);
    });
}

// The models that name their jobs; no sample model is one.
class JobNamePopup : public PopupTest<ui::OpenUserSettingJobNameDlg> {
protected:
    std::string Password() const {
        return std::string(TextCipher(nullptr).DecryptUIText(settings_.SecPassword.Stored()).View());
    }

    VariantSwitch variant_{{{"_DLG_USRSET_TYPE1", true}, {"_DLG_USRSET_TYPE2", false}}};
};

// An automatic name leaves its edit disabled and unchecked, but OK keeps what it holds; the password is 8-bit text.
TEST_F(JobNamePopup, KeepsTheNameAndAWesternPassword) {
    settings_.nJobNameMode = kJobNameCustom;
    settings_.bHidePassword = 1;
    EXPECT_EQ(Run([](DialogUser user) {
                  user.Type(IDC_USER_JOB_NAME, L"Quarterly");
                  user.Click(IDC_USER_JOB_NAME_AUTO);
                  EXPECT_FALSE(user.IsEnabled(IDC_USER_JOB_NAME));
                  EXPECT_EQ(SendDlgItemMessageW(user.Window(), IDC_USER_PASSWORD, EM_GETPASSWORDCHAR, 0, 0), L'*');
                  user.Type(IDC_USER_PASSWORD, L"K\u00E4se");
                  Photograph(user, L"user-settings-job-name");
                  user.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(settings_.nJobNameMode, kJobNameAuto);
    EXPECT_STREQ(settings_.szJobName, L"Quarterly");
    EXPECT_EQ(Password(), "K\xE4se");
}

TEST_F(JobNamePopup, ThePasswordsNoteIsTheModelsTextOfItsKey) {
    Run([](DialogUser user) {
        ExpectModelTexts(user, "Dlg_UserSetting", {{IDC_USER_PASSWORD_NOTE, "PasswordDigits"}});
        user.Click(IDCANCEL);
    });
}

TEST_F(JobNamePopup, ACustomNameMustNotBeEmpty) {
    settings_.nJobNameMode = kJobNameCustom;
    settings_.szJobName[0] = L'\0';
    EXPECT_EQ(Run([this](DialogUser user) {
                  user.Click(IDOK);
                  EXPECT_EQ(boxes_.Take().size(), 1u);
                  user.Type(IDC_USER_JOB_NAME, L"Report");
                  user.Click(IDOK);
              }),
              IDOK);
    EXPECT_STREQ(settings_.szJobName, L"Report");
}

// Turning the hiding off shows no password that was typed while it was hidden: it is gone.
TEST_F(JobNamePopup, ShowingThePasswordForgetsIt) {
    settings_.bHidePassword = 1;
    EXPECT_EQ(Run([](DialogUser user) {
                  user.Type(IDC_USER_PASSWORD, L"secret");
                  user.Click(IDC_USER_HIDE_PASSWORD);
                  EXPECT_EQ(user.Text(IDC_USER_PASSWORD), L"");
                  EXPECT_EQ(SendDlgItemMessageW(user.Window(), IDC_USER_PASSWORD, EM_GETPASSWORDCHAR, 0, 0), 0);
                  user.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(settings_.bHidePassword, 0);
    EXPECT_EQ(Password(), "");
}

// Only that click forgets it: a password typed in the open is kept, and so is the one that Defaults brings with its
// hiding off.
TEST_F(JobNamePopup, APasswordShownAllAlongIsKept) {
    settings_.bHidePassword = 0;
    Run([](DialogUser user) {
        user.Type(IDC_USER_PASSWORD, L"open");
        user.Click(IDOK);
    });
    EXPECT_EQ(Password(), "open");

    DocDMode& defaults = model_->DocDModeDefault;
    defaults.bHidePassword = 0;
    const auto cipher = TextCipher(nullptr).EncryptUIText("given", sizeof defaults.SecPassword.bytes);
    ASSERT_TRUE(cipher);
    defaults.SecPassword.Assign(*cipher);
    defaults.SecPassword.length = static_cast<int16_t>(cipher->size());
    settings_.bHidePassword = 1;
    Run([](DialogUser user) {
        user.Click(IDC_DEFAULTS);
        EXPECT_EQ(user.Text(IDC_USER_PASSWORD), L"given");
        user.Click(IDOK);
    });
    EXPECT_EQ(settings_.bHidePassword, 0);
    EXPECT_EQ(Password(), "given");
}

// The password's rule drops the quotation mark that it forbids as it is typed.
TEST_F(JobNamePopup, ThePasswordDropsWhatItsRuleForbids) {
    Run([](DialogUser user) {
        user.Type(IDC_USER_PASSWORD, L"ab\"c");
        EXPECT_EQ(user.Text(IDC_USER_PASSWORD), L"abc");
        user.Click(IDOK);
    });
    EXPECT_EQ(Password(), "abc");
}

// Without permission only the job name may be typed, where the mode asks for one; the rest of the list is locked.
TEST_F(JobNamePopup, WithoutPermissionOnlyTheNameCanBeTyped) {
    sheet_.DenyPermission();
    settings_.nJobNameMode = kJobNameCustom;
    Run([](DialogUser user) {
        EXPECT_TRUE(user.IsEnabled(IDC_USER_JOB_NAME));
        for (const int id :
             {IDC_USER_JOB_NAME_GROUP, IDC_USER_JOB_NAME_AUTO, IDC_USER_JOB_NAME_CUSTOM, IDC_USER_JOB_PASSWORD_LABEL,
              IDC_USER_PASSWORD, IDC_USER_PASSWORD_NOTE, IDC_USER_HIDE_PASSWORD, IDC_DEFAULTS}) {
            EXPECT_FALSE(user.IsEnabled(id)) << id;
        }
        user.Type(IDC_USER_JOB_NAME, L"Minutes");
        user.Click(IDOK);
    });
    EXPECT_STREQ(settings_.szJobName, L"Minutes");
}

// A page that asks for the data of a secure print fixes the job name; one that asks for another output method's
// fixes the password as well.
TEST_F(JobNamePopup, TheOpenerFixesWhatItDoesNotAskFor) {
    settings_.nJobNameMode = kJobNameCustom;
    struct Case {
        UserSettingReason reason;
        bool nameFree, passwordFree;
    };
    for (const Case& each :
         {Case{UserSettingReason::Requested, true, true}, Case{UserSettingReason::SecurePrintIncomplete, false, true},
          Case{UserSettingReason::BoxIncomplete, false, false}}) {
        GetSheetState(sheet_.Context())->userSettingReason = each.reason;
        Run([&](DialogUser user) {
            for (const int id :
                 {IDC_USER_JOB_NAME_GROUP, IDC_USER_JOB_NAME_AUTO, IDC_USER_JOB_NAME_CUSTOM, IDC_USER_JOB_NAME}) {
                EXPECT_EQ(user.IsEnabled(id), each.nameFree) << id;
            }
            for (const int id :
                 {IDC_USER_JOB_PASSWORD_LABEL, IDC_USER_PASSWORD, IDC_USER_PASSWORD_NOTE, IDC_USER_HIDE_PASSWORD}) {
                EXPECT_EQ(user.IsEnabled(id), each.passwordFree) << id;
            }
            user.Click(IDCANCEL);
        });
    }
}

// The popup shows who is logged on, and a printer sheet keeps that name, in ANSI, with its account data.
TEST_F(JobNamePopup, ShowsTheLogonNameAndGivesItToThePrinterSheet) {
    const std::wstring logon = LogonUserName();
    ASSERT_FALSE(logon.empty());
    Run([&](DialogUser user) {
        EXPECT_EQ(user.Text(IDC_USER_LOGON_NAME), logon);
        user.Click(IDCANCEL);
    });

    PrinterTestSheet printerSheet(nullptr);
    CopyText(printerSheet.block.userSettings.userName, "someone else");
    InPopup([&] { return ui::OpenUserSettingJobNameDlg(nullptr, printerSheet.Context()); },
            [&](DialogUser user) {
                EXPECT_EQ(user.Text(IDC_USER_LOGON_NAME), logon);
                user.Click(IDCANCEL);
            });
    EXPECT_EQ(std::string_view(printerSheet.block.userSettings.userName), ToAnsi(logon));
}

// A secure print checks the password by its rule also while it is empty: a model whose rule asks for a character
// refuses an empty one, and the popup stays open.
TEST_F(JobNamePopup, ASecurePrintChecksAnEmptyPasswordByItsRule) {
    auto* rule = const_cast<TextLimitRule*>(ui::FindTextLimitRule(IDC_USER_PASSWORD));
    ASSERT_NE(rule, nullptr);
    rule->lengthCheck.mode = qpd::LengthMode::Check;
    rule->minLength = 1;
    for (const bool secure : {false, true}) {
        settings_.nOutputMethod = secure ? kOutputSecurePrint : 0;
        EXPECT_EQ(Run([&](DialogUser user) {
                      user.Click(IDOK);
                      if (!secure) return;
                      EXPECT_EQ(boxes_.Take().size(), 1u);
                      EXPECT_EQ(user.FocusedControl(), IDC_USER_PASSWORD);
                      user.Type(IDC_USER_PASSWORD, L"k");
                      user.Click(IDOK);
                  }),
                  IDOK);
        EXPECT_THAT(boxes_.Take(), testing::IsEmpty());
        EXPECT_EQ(Password(), secure ? "k" : "");
    }
}

}  // namespace
}  // namespace orbelis::test
