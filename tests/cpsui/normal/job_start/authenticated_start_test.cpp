// A job's start through the installed driver, on a printer whose device asks who prints: the plug-in asks the user
// in the authentication popup, the device verifies the user and hands out its key, the release popup follows, and the
// job's ticket comes back with its identifier and the user's commands.
#include <commctrl.h>
#include <gmock/gmock.h>

#include <deque>
#include <set>

#include "base/encoding.h"
#include "common/cipher/padded_ciphers.h"
#include "common/dialogs/controls.h"
#include "common/model/capabilities/device_options.h"
#include "common/stores/dev_option_store.h"
#include "common/stores/job_values.h"
#include "common/stores/user_key.h"
#include "host/core/spooled_job.h"
#include "host/open_api/web_device_wire.h"
#include "platform/spooler.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/user_authentication.h"
#include "resources/dialogs/user_setting.h"
#include "tests/support/device/simulated_device_library.h"
#include "tests/support/device/simulated_web_device.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"
#include "tests/support/ticket_builder.h"

namespace orbelis::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

using Script = std::function<void(DialogUser)>;

// Runs one script in each dialog that the thread shows, in their order; a dialog beyond the scripts is cancelled, so
// that nothing waits for a user.
class ScriptedDialogs {
public:
    explicit ScriptedDialogs(std::deque<Script> scripts) : scripts_(std::move(scripts)) {
        current = this;
        hook_ = SetWindowsHookExW(WH_CALLWNDPROCRET, Watch, nullptr, GetCurrentThreadId());
    }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;
    ~ScriptedDialogs() {
        UnhookWindowsHookEx(hook_);
        current = nullptr;
    }

    /// The templates of the dialogs shown, by their captions, and whether a script failed or was missing.
    std::vector<std::wstring> captions;
    int unscripted = 0;
    std::exception_ptr failure;

private:
    static constexpr UINT kRunScript = WM_APP + 0x3A1;
    static constexpr int kMessageBoxText = 0xFFFF;

    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam) {
        const auto& sent = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        if (code == HC_ACTION && sent.message == WM_SHOWWINDOW && sent.wParam &&
            ui::IsWindowOfClass(sent.hwnd, L"#32770") && !GetDlgItem(sent.hwnd, kMessageBoxText) &&
            !(GetWindowLongW(sent.hwnd, GWL_STYLE) & WS_CHILD) && current->seen_.insert(sent.hwnd).second) {
            SetWindowSubclass(sent.hwnd, Run, 0, 0);
            PostMessageW(sent.hwnd, kRunScript, 0, 0);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static LRESULT CALLBACK Run(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
        if (message != kRunScript) return DefSubclassProc(dialog, message, wParam, lParam);
        ScriptedDialogs& self = *current;
        self.captions.push_back(ui::WindowText(dialog));
        if (self.scripts_.empty()) {
            ++self.unscripted;
        } else {
            const Script script = std::move(self.scripts_.front());
            self.scripts_.pop_front();
            try {
                script(DialogUser(dialog));
            } catch (...) {
                if (!self.failure) self.failure = std::current_exception();
            }
        }
        if (IsWindowVisible(dialog)) SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        return 0;
    }

    static inline ScriptedDialogs* current = nullptr;
    std::deque<Script> scripts_;
    std::set<HWND> seen_;
    HHOOK hook_;
};

constexpr char kUser[] = "j\xC3\xBCrgen";
constexpr char kSecret[] = "s\xC3\xA9same";
constexpr wchar_t kWideUser[] = L"j\u00FCrgen";
constexpr wchar_t kPassword[] = L"s\u00E9same";

// The text of a parameter of the ticket, or nothing.
std::optional<std::string> ParameterText(std::string_view ticket, std::string_view name) {
    const size_t at = ticket.find("name=\"" + std::string(name) + "\"");
    if (at == ticket.npos) return std::nullopt;
    const size_t value = ticket.find("Value", at);
    const size_t start = ticket.find('>', value);
    const size_t end = ticket.find('<', start);
    if (value == ticket.npos || start == ticket.npos || end == ticket.npos) return std::nullopt;
    return std::string(ticket.substr(start + 1, end - start - 1));
}

class AuthenticatedStart : public testing::Test {
protected:
    explicit AuthenticatedStart(const host::PrinterModel& printer = host::kTarvosC450)
        : model_(printer.hardwareId), printer_(printer) {}

    void SetUp() override { SetEnvironmentVariableA(wire::kTimeoutVariable, "500"); }

    /// The printer asks the device for its user at every job, shows the popup and needs a secure print. `machine`
    /// names the machine, when not the model's first.
    void AskTheDevice(const std::string& address, std::string_view machine = {}) {
        DevOption options = ReadDevOptionRecord(printer_.Handle()).value();
        if (!machine.empty()) Choose(options, "OpMachine", machine);
        options.AutoAcquisition = options.VerifyAuthentic = options.PopupAuthenticDlg = 1;
        options.CustomAcquisition = kAddressStored;
        std::ranges::fill(options.IPAddress, L'\0');
        std::ranges::copy(address, options.IPAddress);
        for (const auto& [option, value] : {std::pair{"DevUserAuthentication", "DevUserAuthentic_Engin"},
                                            {"DevAccountTrack", "DevAccountTrack_Dis"},
                                            {"OpFixSecurePrint", "EnaOpFixSecurePrint"}})
            Choose(options, option, value);
        ASSERT_TRUE(WriteDevOptionRecord(printer_.Handle(), options));
    }

    void Choose(DevOption& options, std::string_view option, std::string_view value) const {
        const int position = FindDeviceOption(*model_->pDeviceOptions, option).value();
        options.OptionIndex[position] = FindOption((*model_->pDeviceOptions)[position].pValues, value)->nValue;
    }

    /// The ticket that the plug-in gives back.
    std::string Print(ScriptedDialogs& dialogs) {
        host::DriverCore core(printer_.Name());
        host::SpooledJob job(core, core.DocumentDevMode(), L"Report");
        const Bytes answer = job.RunXpsEvents(BytesOfText(TicketBuilder::A4Job().Xml()));
        if (dialogs.failure) std::rethrow_exception(dialogs.failure);
        return std::string(AsChars(answer));
    }

    static Script ReleaseAsSecurePrint() {
        return [](DialogUser user) {
            user.Type(IDC_USER_SECURE_ID, L"4711");
            user.Type(IDC_USER_PASSWORD, L"1234");
            user.Click(IDOK);
        };
    }

    std::optional<StoredValue> UserValue(const wchar_t* name) const {
        return OpenPrinterUserKey(printer_.Handle(), KeyMode::Read).Read(name);
    }

    AttachedModel model_;
    TestPrinter printer_;
};

TEST_F(AuthenticatedStart, AWrongPasswordIsAskedAgainAndTheRightOneGivesTheJobItsKeyAndCommands) {
    SimulatedWebDevice device(81, DeviceThatAuthenticates(kUser, kSecret));
    // Automatic acquisition asks for the installed options first: the device holds jobs for a secure print. It is not
    // asked for its memory, so its hard disk stays installed.
    const SimulatedDeviceLibrary library;
    library.AnswerAsMachine(device.Address(), 122, 80, 0, 4);
    Bytes unit(76);
    const uint32_t functionKind = 1000, installed = 2;
    std::memcpy(unit.data() + 4, &functionKind, sizeof functionKind);
    std::memcpy(unit.data() + 8, "Bdc_Function_SecurePrint", 24);
    std::memcpy(unit.data() + 72, &installed, sizeof installed);
    library.Answer(device.Address(), "BdcGetDevOptionInfo2", unit);
    AskTheDevice(device.Address());
    const std::wstring driver = DriverNameOf(printer_.Handle());

    MessageBoxes boxes(IDYES);
    std::vector<std::wstring> toldInPopup;
    ScriptedDialogs dialogs({
        [&](DialogUser user) {
            user.Click(IDC_AUTH_REGISTERED_USER);
            user.Type(IDC_AUTH_USER_NAME, kWideUser);
            user.Type(IDC_AUTH_PASSWORD, L"wrong");
            ASSERT_TRUE(user.IsEnabled(IDC_AUTH_VERIFY)) << "the capability check has asked the device";
            user.Click(IDC_AUTH_VERIFY);
            toldInPopup = boxes.Take();
            EXPECT_TRUE(IsWindowVisible(user.Window())) << "Verify keeps the popup";
            user.Click(IDOK);
        },
        [&](DialogUser user) {
            EXPECT_EQ(user.Text(IDC_AUTH_USER_NAME), kWideUser);
            EXPECT_EQ(user.Text(IDC_AUTH_PASSWORD), L"") << "asked anew";
            user.Type(IDC_AUTH_PASSWORD, kPassword);
            user.Click(IDOK);
        },
        ReleaseAsSecurePrint(),
    });
    const std::string ticket = Print(dialogs);

    ASSERT_THAT(dialogs.captions, SizeIs(3));
    EXPECT_TRUE(dialogs.captions[0].starts_with(driver + L" ")) << "the job's popup names its driver";
    EXPECT_EQ(dialogs.unscripted, 0);
    // The device's refusal, once in the popup and once as the job's question to try again.
    ASSERT_THAT(toldInPopup, SizeIs(1));
    const std::vector<std::wstring> told = boxes.Take();
    ASSERT_THAT(told, SizeIs(1));
    EXPECT_THAT(told[0], AllOf(HasSubstr(toldInPopup[0]), HasSubstr(L"try again")));
    // Verify in the popup, the job's two verifications and the fetch of the key.
    EXPECT_THAT(device.Journal("OAPILogin"), SizeIs(4)) << testing::PrintToString(device.Journal());

    // The job goes on, with the device's key, its identifier and the user's commands enciphered.
    EXPECT_GT(UserValue(kEncryptionKeyLenValue)->AsDword().value_or(0), 0u);
    const auto identifier = UserValue(kJobIdValue)->AsText();
    ASSERT_TRUE(identifier);
    EXPECT_EQ(ParameterText(ticket, "qv:JobDriverId"), ToAnsi(*identifier));
    EXPECT_EQ(ParameterText(ticket, "qv:JobLoginName"), kUser);
    // The password goes under the key that the device handed out.
    const auto password = FromHex(ParameterText(ticket, "qv:JobLoginPassword").value_or(""));
    ASSERT_TRUE(password && !password->empty());
    CipherKeyRecord deviceKey{};
    std::ranges::copy(std::string_view(kDeviceJobKey), deviceKey.begin());
    const PlainBytes plain = AesCbcDecrypt(*password, deviceKey, {.keyId = 0});
    EXPECT_EQ(std::string(AsChars(plain)).c_str(), std::string_view(kSecret));
    EXPECT_THAT(ticket, Not(HasSubstr(kSecret)));
    EXPECT_EQ(ParameterText(ticket, "qv:JobSecurePrintId"), "4711");

    // Every access that the job opened has been ended.
    EXPECT_THAT(device.OpenAccesses(), IsEmpty());
    EXPECT_THAT(device.Journal("OAPIAccessEnd"), SizeIs(device.Journal("OAPIAccessInit").size()));
}

// Whether the device verifies the user at the job's start only matters where no popup is shown: what the user types
// in the popup is always put to a device that can be reached.
TEST_F(AuthenticatedStart, WhatTheUserTypesInThePopupIsVerifiedAlsoWhereThePrinterDoesNotAskForIt) {
    SimulatedWebDevice device(84, DeviceThatAuthenticates(kUser, kSecret));
    const SimulatedDeviceLibrary library;
    library.AnswerAsMachine(device.Address(), 122, 80, 0, 4);
    AskTheDevice(device.Address());
    DevOption options = ReadDevOptionRecord(printer_.Handle()).value();
    options.VerifyAuthentic = 0;
    ASSERT_TRUE(WriteDevOptionRecord(printer_.Handle(), options));

    MessageBoxes boxes(IDNO);
    ScriptedDialogs dialogs({
        [&](DialogUser user) {
            user.Click(IDC_AUTH_REGISTERED_USER);
            user.Type(IDC_AUTH_USER_NAME, kWideUser);
            user.Type(IDC_AUTH_PASSWORD, L"wrong");
            user.Click(IDOK);
        },
        ReleaseAsSecurePrint(),
    });
    Print(dialogs);

    // Refused, and not asked again: the job ends before its release popup.
    EXPECT_THAT(dialogs.captions, SizeIs(1)) << testing::PrintToString(dialogs.captions);
    const std::vector<std::wstring> told = boxes.Take();
    ASSERT_THAT(told, SizeIs(1));
    EXPECT_THAT(told[0], HasSubstr(L"try again"));
    EXPECT_THAT(device.Journal("OAPILogin"), Not(IsEmpty()));
    EXPECT_THAT(UserValue(kEncryptionKeyLenValue).value_or(StoredValue{}).AsDword().value_or(0), 0u);
    EXPECT_THAT(device.OpenAccesses(), IsEmpty());
}

TEST_F(AuthenticatedStart, ASilentDeviceDelaysTheStartOnlyBrieflyAndLeavesNoPopupOpen) {
    WebDeviceScenario silent = DeviceThatAuthenticates(kUser, kSecret);
    silent.answers = false;
    SimulatedWebDevice device(82, silent);
    AskTheDevice(device.Address());

    MessageBoxes boxes(IDNO);
    bool verifiable = true;
    ScriptedDialogs dialogs({
        [&](DialogUser user) {
            verifiable = user.IsEnabled(IDC_AUTH_VERIFY);
            user.Click(IDC_AUTH_REGISTERED_USER);
            user.Type(IDC_AUTH_USER_NAME, kWideUser);
            user.Type(IDC_AUTH_PASSWORD, kPassword);
            user.Click(IDOK);
        },
        ReleaseAsSecurePrint(),
    });
    const DWORD start = GetTickCount();
    Print(dialogs);
    EXPECT_LT(GetTickCount() - start, 8000u);
    EXPECT_FALSE(verifiable) << "a device that was not reached cannot be asked";
    EXPECT_EQ(dialogs.unscripted, 0) << testing::PrintToString(dialogs.captions);
    EXPECT_THAT(device.Journal("OAPILogin"), IsEmpty());
    EXPECT_THAT(device.OpenAccesses(), IsEmpty());
}

// The later machine of the departmental model keeps what its device answers in the user's cache: the job's start asks
// the device library first, and its records stand for the web interface's capability.
class AuthenticatedStartInCacheMode : public AuthenticatedStart {
protected:
    AuthenticatedStartInCacheMode() : AuthenticatedStart(host::kTarvosC650) {}
};

TEST_F(AuthenticatedStartInCacheMode, TheDeviceLibraryAnswersFirstAndTheDeviceVerifiesTheUserAndHandsOutItsKey) {
    const SimulatedDeviceLibrary library;
    WebDeviceScenario scenario = DeviceThatAuthenticates(kUser, kSecret);
    SimulatedWebDevice device(83, scenario);
    library.AnswerAsMachine(device.Address(), 140, scenario.configuration.port, 0, 4);
    std::vector<std::string> stamps = {"Option", "Equipment", "InputTray", "AuthSetting", "Overlay", "Abbreviation"};
    Bytes renewal(324 * stamps.size());
    for (size_t group = 0; group < stamps.size(); ++group) {
        std::memcpy(renewal.data() + group * 324 + 4, stamps[group].data(), stamps[group].size());
        std::memcpy(renewal.data() + group * 324 + 260, "201001010000000", 15);
    }
    library.Answer(device.Address(), "BdcGetDevRenewalInfo", renewal);
    AskTheDevice(device.Address(), "OpMachine10");

    MessageBoxes boxes(IDYES);
    ScriptedDialogs dialogs({
        [&](DialogUser user) {
            user.Click(IDC_AUTH_REGISTERED_USER);
            user.Type(IDC_AUTH_USER_NAME, kWideUser);
            user.Type(IDC_AUTH_PASSWORD, L"wrong");
            user.Click(IDOK);
        },
        [&](DialogUser user) {
            user.Type(IDC_AUTH_PASSWORD, kPassword);
            user.Click(IDOK);
        },
        ReleaseAsSecurePrint(),
    });
    const std::string ticket = Print(dialogs);

    EXPECT_EQ(dialogs.unscripted, 0) << testing::PrintToString(dialogs.captions);
    EXPECT_THAT(boxes.Take(), SizeIs(1)) << "the device's refusal, and the question to try again";
    EXPECT_THAT(library.Calls("BdcGetDevAuthCapability"), Not(IsEmpty()));
    EXPECT_THAT(device.Journal("OAPIGetAuthCapability"), IsEmpty()) << "the device library's record stands for it";
    EXPECT_THAT(device.Journal("OAPILogin"), SizeIs(2));
    EXPECT_GT(UserValue(kEncryptionKeyLenValue)->AsDword().value_or(0), 0u);
    const auto password = FromHex(ParameterText(ticket, "qv:JobLoginPassword").value_or(""));
    ASSERT_TRUE(password && !password->empty());
    CipherKeyRecord deviceKey{};
    std::ranges::copy(std::string_view(kDeviceJobKey), deviceKey.begin());
    EXPECT_EQ(std::string(AsChars(AesCbcDecrypt(*password, deviceKey, {.keyId = 0}))).c_str(),
              std::string_view(kSecret));
    EXPECT_THAT(device.OpenAccesses(), IsEmpty());
    EXPECT_THAT(device.Journal("OAPIAccessEnd"), SizeIs(device.Journal("OAPIAccessInit").size()));
}

}  // namespace
}  // namespace orbelis::test
