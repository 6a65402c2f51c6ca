#include <shlobj.h>

#include <filesystem>
#include <thread>

#include "base/encoding.h"
#include "base/format.h"
#include "common/cipher/text_cipher.h"
#include "common/stores/form_list_store.h"
#include "common/stores/job_values.h"
#include "common/stores/protected_value.h"
#include "common/stores/user_auth_store.h"
#include "cpsui/normal/plugin/device_session.h"
#include "cpsui/normal/plugin/job/job_ticket.h"
#include "host/core/spooled_job.h"
#include "platform/security.h"
#include "tests/cpsui/normal/plugin/plugin_fixture.h"
#include "tests/support/files.h"
#include "tests/support/thrown.h"
#include "tests/support/ticket_builder.h"

namespace orbelis::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Return;

class JobStart : public PluginTest {
protected:
    using Change = std::function<void(DocDMode&)>;

    /// Answers whether the job is still there.
    bool PrintGdi(
        const Change& change = [](DocDMode&) {}, const std::wstring& document = L"Letter") {
        doubles.cancelledJobs.clear();
        host::SpooledJob job(core, Settings(change), document);
        job.RunGdiEvents(UniqueDC(CreateCompatibleDC(nullptr)).Get());
        return std::ranges::count(doubles.cancelledJobs, job.Id()) == 0;
    }

    std::string PrintXps(const std::string& ticket) {
        return std::string(AsChars(host::SpooledJob(core, Settings(), L"Report").RunXpsEvents(BytesOfText(ticket))));
    }

    void RequireAuthentication(bool popup) {
        Select("DevUserAuthentication", "DevUserAuthentic_Engin");
        ChangeOptions([&](DevOption& options) { options.VerifyAuthentic = TRUE, options.PopupAuthenticDlg = popup; });
        ON_CALL(doubles.Bidi_PrintStart_GetAuthCapability, Call)
            .WillByDefault(
                [](auto, auto, auto, auto, char* address, auto...) { return !!std::strcpy(address, "10.0.0.7"); });
        ON_CALL(doubles.Bidi_PrintStart_IsCommunicate, Call).WillByDefault(Return(TRUE));
    }

    static int RefusePassword(HANDLE, const char*, void*, DocDMode*, DevOption*, char* name, int, BOOL, int, DWORD,
                              DWORD, DWORD, int) {
        std::strcpy(name, "AuthIllegalPassword");
        return 3;
    }

    template <class Record>
    Record Protected(const wchar_t* name) const {
        return ReadProtectedValue(UserKey(), name).As<Record>().value();
    }

    std::optional<DWORD> Flag(const wchar_t* name) const { return UserKey().Read(name).AsDword(); }
};

// The caller's count of entries is no larger than the buffer that it gives.
TEST_F(JobStart, TheEventFilterStaysInsideItsBuffer) {
    constexpr DWORD kUntouched = 0xAAAAAAAA;
    constexpr DWORD kXpsEventCount = 13;
    struct {
        DOCEVENT_FILTER head;
        DWORD more[kXpsEventCount];
    } filter;
    const auto ask = [&](HDC dc, ULONG entries) {
        std::ranges::fill(filter.more, kUntouched);
        filter.head = {.cbSize = sizeof filter.head, .cElementsAllocated = kXpsEventCount};
        INT result = DOCUMENTEVENT_FAILURE;
        const ULONG size = offsetof(DOCEVENT_FILTER, aDocEventCall) + entries * sizeof(DWORD);
        EXPECT_EQ(core.Plugin().DocumentEvent(core.Printer(), dc, DOCUMENTEVENT_QUERYFILTER, 0, nullptr, size, &filter,
                                              &result),
                  S_OK);
        EXPECT_EQ(result, DOCUMENTEVENT_SUCCESS);
        return std::tuple(filter.head.cElementsNeeded, filter.head.cElementsReturned,
                          std::ranges::count(filter.more, kUntouched));
    };
    const HDC xps = static_cast<HDC>(INVALID_HANDLE_VALUE);
    EXPECT_EQ(ask(xps, 4), std::tuple(kXpsEventCount, 0ul, std::ssize(filter.more)));
    EXPECT_EQ(ask(xps, kXpsEventCount), std::tuple(0ul, kXpsEventCount, 1));
    EXPECT_EQ(ask(nullptr, 4), std::tuple(0ul, 4ul, std::ssize(filter.more) - 3));
}

TEST_F(JobStart, APlainJobLeavesItsIdentifierAndOptions) {
    EXPECT_CALL(doubles.Popup_UserAuthenticDlg, Call).Times(0);
    EXPECT_TRUE(PrintGdi());
    const std::wstring identifier = UserKey().Read(L"JOBID").AsText().value();
    EXPECT_EQ(FromHex(ToAnsi(identifier)).value().size(), 13u);
    EXPECT_EQ(UserKey().Read(L"OptionIdList").As<OptionIdList>().value().count, Options().OptionCount);
    EXPECT_EQ(std::pair(Flag(L"UserAuthSet"), Flag(L"UserSettingSet")),
              std::pair(std::optional(1ul), std::optional(0ul)));
    EXPECT_FALSE(UserKey().Read(L"EncryptionKeyData"));
}

TEST_F(JobStart, AJobWithoutValidSettingsOrWithoutDeviceChecksLeavesNothing) {
    host::DevMode damaged = Settings();
    ++damaged.PluginRecord<DocDMode>().dwChecksum;
    // Summed again, so that only its size word tells that it is no record of ours.
    host::DevMode resized = Settings([](DocDMode& settings) { settings.dwSize = sizeof settings - 1; });
    for (const host::DevMode* settings : {&damaged, &resized}) {
        host::SpooledJob job(core, *settings, L"Damaged");
        for (auto [id, status, result] : {std::tuple(job.Id(), E_NOTIMPL, 0), {0, E_FAIL, -1}}) {
            INT answer = 1;
            EXPECT_EQ(core.Plugin().DocumentEvent(core.Printer(), nullptr, DOCUMENTEVENT_STARTDOCPOST, sizeof id, &id,
                                                  0, nullptr, &answer),
                      status);
            EXPECT_EQ(answer, result);
        }
    }
    EXPECT_FALSE(UserKey().Read(L"JOBID"));
    doubles.absentExports = {"Bidi_PrintStart_GetEncryptionKey"};
    EXPECT_TRUE(PrintGdi());
    EXPECT_FALSE(UserKey().Read(L"JOBID"));
}

TEST_F(JobStart, Windows2000GetsFurtherEventsOnlyForAJobThatAsksTheUser) {
    doubles.system = {5, 0, VER_PLATFORM_WIN32_NT};
    host::DevMode settings = Settings();
    DOCEVENT_CREATEDCPRE creation{.pdm = &settings.Public()};
    INT result;
    const auto create = [&] {
        return core.Plugin().DocumentEvent(core.Printer(), nullptr, DOCUMENTEVENT_CREATEDCPRE, sizeof creation,
                                           &creation, 0, nullptr, &result);
    };
    EXPECT_EQ(create(), E_NOTIMPL);
    Select("OpFixSecurePrint", "EnaOpFixSecurePrint");
    EXPECT_EQ(create(), S_OK);
    EXPECT_TRUE(settings.PluginRecord<DocDMode>().nOutputMethod == kOutputSecurePrint &&
                VerifyDocDModeChecksum(settings.PluginRecord<DocDMode>()));

    // A record whose size word is not ours is left as it is.
    host::DevMode resized = Settings([](DocDMode& record) { record.dwSize = 0; });
    creation.pdm = &resized.Public();
    EXPECT_EQ(create(), S_OK);
    EXPECT_NE(resized.PluginRecord<DocDMode>().nOutputMethod, kOutputSecurePrint);
}

TEST_F(JobStart, TheUserIsAskedAgainUntilTheDeviceAccepts) {
    RequireAuthentication(true);
    EXPECT_CALL(doubles.Popup_UserAuthenticDlg, Call).Times(2).WillRepeatedly([](UserSettingPopupArgs* arguments) {
        CopyText(arguments->settings->szUserName, L"Ada");
        return IDOK;
    });
    EXPECT_CALL(doubles.Bidi_PrintStart_VerifyAndEncryptKey,
                Call(_, testing::StrEq("10.0.0.7"), _, _, _, _, _, FALSE, _, 2, _, _, 1))
        .WillOnce(RefusePassword)
        .WillOnce(Return(0));
    EXPECT_CALL(doubles.messageBox,
                Call(testing::Eq(L"The password is wrong.\nDo you want to try again?"), MB_YESNO | MB_ICONINFORMATION))
        .WillOnce(Return(IDYES));
    EXPECT_CALL(doubles.Bidi_PrintStart_GetEncryptionKey, Call)
        .WillOnce([](auto, auto, auto, auto, DevOption* options, auto) { return options->EncryptionKey = -1; });
    EXPECT_TRUE(PrintGdi());
    EXPECT_STREQ(Protected<UserAuth>(L"UserAuth").szUserName, L"Ada");
    EXPECT_FALSE(UserKey().Read(L"UserAuth").As<UserAuth>());
    EXPECT_EQ(Flag(L"EncryptionKeyChk"), 0xFFFFFFFF);
}

// Whether another thread would have to wait for the lock of the plug-in's calls into the device library.
bool IsCallLockHeld() {
    bool taken = false;
    std::thread([&] {
        taken = plugin::CallLock.try_lock();
        if (taken) plugin::CallLock.unlock();
    }).join();
    return !taken;
}

// Jobs that start side by side in one process ask the device one after the other.
TEST_F(JobStart, EveryQuestionToTheDeviceHoldsThePluginsLock) {
    RequireAuthentication(true);
    capabilities.bSingleSignOn = true;
    Select("DevSingleSignOn", "DevSSO_Ena");
    kSSOSetting.Write(printer.Handle(), TRUE);
    std::vector<std::pair<std::string, bool>> asked;
    const auto note = [&](const char* name, int answer) {
        return [&asked, name, answer](auto...) {
            asked.emplace_back(name, IsCallLockHeld());
            return answer;
        };
    };
    ON_CALL(doubles.Bidi_PrintStart_GetAuthCapability, Call)
        .WillByDefault([&](auto, auto, auto, auto, char* address, auto...) {
            asked.emplace_back("GetAuthCapability", IsCallLockHeld());
            return !!std::strcpy(address, "10.0.0.7");
        });
    ON_CALL(doubles.Bidi_PrintStart_IsCommunicate, Call).WillByDefault(note("IsCommunicate", TRUE));
    ON_CALL(doubles.Bidi_PrintStart_SSO, Call).WillByDefault(note("SSO", FALSE));
    ON_CALL(doubles.Bidi_PrintStart_VerifyAndEncryptKey, Call).WillByDefault(note("VerifyAndEncryptKey", 0));
    ON_CALL(doubles.Bidi_PrintStart_GetEncryptionKey, Call).WillByDefault(note("GetEncryptionKey", TRUE));
    EXPECT_CALL(doubles.Popup_UserAuthenticDlg, Call).WillOnce([&](auto...) {
        EXPECT_FALSE(IsCallLockHeld());
        return IDOK;
    });
    EXPECT_TRUE(PrintGdi());
    using testing::Pair;
    EXPECT_THAT(asked, ElementsAre(Pair("GetAuthCapability", true), Pair("IsCommunicate", true), Pair("SSO", true),
                                   Pair("VerifyAndEncryptKey", true), Pair("GetEncryptionKey", true)));
}

TEST_F(JobStart, AUserWhoIsRefusedLosesTheJob) {
    RequireAuthentication(false);
    ON_CALL(doubles.Bidi_PrintStart_VerifyAndEncryptKey, Call).WillByDefault(RefusePassword);
    EXPECT_CALL(doubles.messageBox, Call(HasSubstr(L"cancelled"), MB_OK | MB_ICONINFORMATION));
    EXPECT_FALSE(PrintGdi());
    EXPECT_THAT(doubles.escapes, ElementsAre(0x40002));
    EXPECT_EQ(Flag(L"UserAuthSet"), 0u);

    RequireAuthentication(true);
    doubles.absentExports = {"Popup_UserAuthenticDlg"};
    EXPECT_FALSE(PrintGdi());
}

TEST_F(JobStart, ASignedOnUserIsNotAsked) {
    RequireAuthentication(true);
    capabilities.bSingleSignOn = true;
    Select("DevSingleSignOn", "DevSSO_Ena");
    kSSOSetting.Write(printer.Handle(), TRUE);
    EXPECT_CALL(doubles.Bidi_PrintStart_SSO, Call).WillOnce(Return(TRUE));
    EXPECT_CALL(doubles.Popup_UserAuthenticDlg, Call).Times(0);
    EXPECT_TRUE(PrintGdi());
}

TEST_F(JobStart, TheMiddleServerGetsTheLogonNameUnderSimpleAuthentication) {
    RequireAuthentication(true);
    capabilities.bInterimAuthenticSetting = capabilities.bSimpleAuthentication = true;
    Select("DevUserAuthentication", "DevUserAuthentic_InterSV");
    Select("OpSimpleAuth", "EnaOpSimpleAuth");
    InterimUIFields entered{.entryCount = 500};
    entered.entries[8] = {.kind = 1, .role = kInterimRolePassword};
    entered.entries[9] = {.kind = 9, .role = kInterimRoleUserName};
    kInterimUI.Write(printer.Handle(), std::bit_cast<InterimUIRecord>(entered));
    kUpdateCount.Write(printer.Handle(), 4);
    EXPECT_CALL(doubles.Popup_MiddleServerAuthenticDlg, Call).WillOnce(Return(IDOK));
    EXPECT_TRUE(PrintGdi());

    const auto sent = Protected<InterimUIFields>(L"UserAuth_MiddleServer");
    const ByteView cipher(sent.entries[9].value, sent.entries[9].length);
    EXPECT_EQ(TextCipher(printer.Handle()).DecryptUITextAes(cipher).View(), ToUtf8(LogonUserName()));
    EXPECT_EQ(sent.entries[8].length, 0);
    EXPECT_EQ(kLastUpdateCount.Read(printer.Handle()), 4u);
    EXPECT_EQ(kMiddleServerUserType.Read(printer.Handle()), kUserRegistered);
}

TEST_F(JobStart, ASecurePrintWithoutAnIdAsksForOne) {
    Select("OpFixSecurePrint", "EnaOpFixSecurePrint");
    EXPECT_CALL(doubles.Popup_UserSettingSecurityDlg, Call)
        .WillOnce(Return(IDCANCEL))
        .WillOnce([](UserSettingPopupArgs* arguments) {
            CopyText(arguments->settings->SecurePrintId, L"4711");
            return IDOK;
        });
    EXPECT_FALSE(PrintGdi());
    EXPECT_TRUE(PrintGdi());
    EXPECT_STREQ(Protected<UserSettingInfo>(L"UserSettingInfo").SecurePrintId, L"4711");
    EXPECT_EQ(Flag(L"UserSettingSet"), 1u);
    EXPECT_THAT(doubles.escapes, ElementsAre(0x40010));
}

TEST_F(JobStart, TheSecurePrintPopupComesOnlyForAMissingIdWhileThePrinterLeavesItToTheJob) {
    Select("OpFixSecurePrint", "EnaOpFixSecurePrint");
    ChangeOptions([](DevOption& options) { options.SecurePrintModeChoice = FALSE; });
    DocDMode user = model->DocDModeDefault;
    CopyText(user.SecurePrintId, L"4711");
    SaveUserSettingInfo(printer.Handle(), user);
    EXPECT_CALL(doubles.Popup_UserSettingSecurityDlg, Call).Times(0);
    EXPECT_TRUE(PrintGdi());
    ChangeOptions([](DevOption& options) { options.PopupUserSettingDlg = TRUE; });
    EXPECT_TRUE(PrintGdi());
    SaveUserSettingInfo(printer.Handle(), model->DocDModeDefault);
    EXPECT_TRUE(PrintGdi());
    EXPECT_EQ(Flag(L"UserSettingSet"), 0u);
}

TEST_F(JobStart, APopupThatTheUiLibraryLacksCannotAskForWhatIsMissingAndRefusesTheJob) {
    doubles.absentExports = {"Popup_UserSettingSecurityDlg", "Popup_UserSettingDlgT2"};
    EXPECT_TRUE(PrintGdi([](DocDMode& settings) { settings.nOutputMethod = kOutputSaveInBox; }));
    ON_CALL(doubles.Prc_TBLimit_CheckMinMaxFromString, Call).WillByDefault(Return(FALSE));
    EXPECT_FALSE(PrintGdi([](DocDMode& settings) { settings.nOutputMethod = kOutputSaveInBox; }));
    EXPECT_TRUE(PrintGdi());
    Select("OpFixSecurePrint", "EnaOpFixSecurePrint");
    EXPECT_FALSE(PrintGdi());
    EXPECT_TRUE(doubles.escapes.empty());
}

TEST_F(JobStart, TheOptionsAreReadAgainAfterTheNotice) {
    doubles.processName = L"splwow64.exe";
    EXPECT_CALL(doubles.messageBox, Call).WillOnce([&](auto...) {
        Select("OpFixSecurePrint", "EnaOpFixSecurePrint");
        return IDYES;
    });
    EXPECT_CALL(doubles.Popup_UserSettingSecurityDlg, Call).WillOnce(Return(IDCANCEL));
    EXPECT_FALSE(PrintGdi());
}

TEST_F(JobStart, OnlyAnAuthenticatedUserLeavesTheDevicesKey) {
    Select("OpFixSecurePrint", "EnaOpFixSecurePrint");
    capabilities.bEncryptionKey = true;
    ON_CALL(doubles.Bidi_PrintStart_GetEncryptionKey, Call)
        .WillByDefault([](auto, auto, auto, auto, DevOption* options, auto) { return options->EncryptionKey = 9; });
    ChangeOptions([](DevOption& options) { options.SecurePrintModeChoice = FALSE; });
    DocDMode user = model->DocDModeDefault;
    CopyText(user.SecurePrintId, L"4711");
    SaveUserSettingInfo(printer.Handle(), user);
    EXPECT_TRUE(PrintGdi());
    EXPECT_FALSE(UserKey().Read(L"EncryptionKeyChk"));

    capabilities.bEncryptionKey = false;
    RequireAuthentication(false);
    EXPECT_TRUE(PrintGdi());
    EXPECT_EQ(Flag(L"EncryptionKeyChk"), 9u);
}

TEST_F(JobStart, ABoxThatWillNotDoIsAskedForAndKeptForOneJob) {
    const auto intoBox = [](DocDMode& settings) { settings.nOutputMethod = kOutputSaveInBox; };
    const auto storedNumber = [&] {
        return RegistryKey::Open(UserKey().Get(), L"BoxFileName").Read(L"BoxNumberValueTmp").AsText();
    };
    EXPECT_CALL(doubles.Prc_TBLimit_CheckMinMaxFromString, Call).WillOnce(Return(FALSE)).WillOnce(Return(TRUE));
    EXPECT_CALL(doubles.Popup_UserSettingDlgT2, Call).WillOnce([](UserSettingPopupArgs* arguments) {
        CopyText(arguments->settings->BoxNum, L"12");
        return IDOK;
    });
    EXPECT_TRUE(PrintGdi(intoBox));
    EXPECT_EQ(storedNumber(), L"12");
    EXPECT_TRUE(PrintGdi(intoBox));
    EXPECT_EQ(storedNumber(), L"");
}

TEST_F(JobStart, AMissingFormOrANoAtTheNoticeCancelsAndNothingElseHappens) {
    EXPECT_CALL(doubles.CheckFormFile, Call).WillOnce(Return(FALSE));
    EXPECT_FALSE(PrintGdi([](DocDMode& settings) { settings.bOverlay = TRUE; }));
    doubles.processName = L"splwow64.exe";
    EXPECT_CALL(doubles.messageBox, Call(AllOf(HasSubstr(L"prints: \n- Keep Excel"), Not(HasSubstr(L"slides"))), _))
        .WillOnce(Return(IDNO));
    EXPECT_FALSE(PrintGdi());
    EXPECT_FALSE(UserKey().Read(L"JOBID"));
}

TEST_F(JobStart, APreviewGetsADescriptionThatNoDocumentNameCanAddTo) {
    RequireAuthentication(true);
    EXPECT_CALL(doubles.Popup_UserAuthenticDlg, Call).Times(0);
    EXPECT_TRUE(PrintGdi([](DocDMode& settings) { settings.bPrintPreview = TRUE; }, L"A\nXPS_PRVDRIVERIF=evil.dll"));

    UniqueTaskMemory<wchar_t> folder;
    SHGetKnownFolderPath(FOLDERID_LocalAppDataLow, 0, nullptr, folder.Put());
    std::wstring description;
    for (const auto& file : std::filesystem::directory_iterator(folder.Get())) {
        if (!file.is_regular_file()) continue;
        const std::string bytes = ReadFileText(file.path());
        const std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / 2);
        if (text.find(printer.Name()) != text.npos && std::filesystem::remove(file)) description = text;
    }
    const auto lines = Split(description, L'\n');
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[1], Format(L"XPS_PIPE_NAME=%s%s", printer.Name(), lines[0].substr(lines[0].find(L'=') + 1)));
    EXPECT_EQ(lines[2], L"XPS_JOB_NAME=A XPS_PRVDRIVERIF=evil.dll");
    EXPECT_EQ(lines[11], L"XPS_PRVDRIVERIF=" + PathBesideThisModule(L""));
}

TEST_F(JobStart, AnXpsJobGetsItsTicketBackWithTheRenderingLibrarysCommands) {
    const auto flagsFor = [&](const TicketBuilder& ticket) {
        DWORD flags = 0;
        EXPECT_CALL(doubles.OutputPJL_WPFDocEvent, Call)
            .WillOnce([&](IXMLDOMDocument2* document, DEVOBJ*, DWORD given) {
                ComPtr<IXMLDOMElement> root;
                document->get_documentElement(&root);
                root->setAttribute(AllocBstrOrThrow(L"seen").Get(), Variant(L"\u00e9"));
                return flags = given;
            });
        EXPECT_THAT(PrintXps("\xEF\xBB\xBF" + ticket.Xml() + '\0'),
                    AllOf(testing::StartsWith("\xEF\xBB\xBF<"), HasSubstr("seen=\"\xC3\xA9\"")));
        return flags;
    };
    EXPECT_EQ(flagsFor(TicketBuilder::A4Job()), 0xF73u);
    EXPECT_CALL(doubles.Popup_UserSettingSecurityDlg, Call).WillOnce(Return(IDOK));
    EXPECT_EQ(flagsFor(TicketBuilder::A4Job()
                           .DevmodePrefix("x")
                           .Set(Feature("JobQVdmOutputMethod", "SecurePrint"))
                           .Set(Feature("JobQVdmSingleSignOn", "ON"))),
              0xFFFu);
    // A refused box keeps its commands out of the ticket, while the rendering library still takes the old ones out.
    ON_CALL(doubles.Prc_TBLimit_CheckMinMaxFromString, Call).WillByDefault(Return(FALSE));
    EXPECT_CALL(doubles.Popup_UserSettingDlgT2, Call).WillOnce(Return(IDCANCEL));
    EXPECT_EQ(flagsFor(TicketBuilder::A4Job().Set(Feature("JobQVdmOutputMethod", "SaveBox"))), 0x773u);
    EXPECT_EQ(doubles.cancelledJobs.size(), 1u);
    std::string undeclared = TicketBuilder::A4Job().Xml();
    undeclared.erase(0, undeclared.find("?>") + 2);
    for (const std::string& broken :
         {std::string(), std::string("<a></psf:PrintTicket>"), std::string(":PrintTicket><"), undeclared})
        EXPECT_EQ(THROWN(PrintXps(broken)), E_FAIL);
}

TEST_F(JobStart, AnXpsJobTakesItsOutputMethodByTheConvertersNamesAndOnlyWhenItIsPrinted) {
    const std::string secure = TicketBuilder::A4Job().Set(Feature("JobQVdmOutputMethod", "SecurePrint")).Xml();
    capabilities.pOutputMethodList.clear();
    capabilities.pOutputMethodList.push_back({{"OutputMethodSecure", kOutputSecurePrint}});
    EXPECT_CALL(doubles.Popup_UserSettingSecurityDlg, Call).WillOnce(Return(IDOK));
    PrintXps(secure);

    RequireAuthentication(false);
    ON_CALL(doubles.Bidi_PrintStart_VerifyAndEncryptKey, Call).WillByDefault(RefusePassword);
    EXPECT_CALL(doubles.Popup_UserSettingSecurityDlg, Call).Times(0);
    PrintXps(secure);
}

TEST_F(JobStart, AGdiJobThatTheDeviceRefusedStillAsksHowToReleaseIt) {
    RequireAuthentication(false);
    ON_CALL(doubles.Bidi_PrintStart_VerifyAndEncryptKey, Call).WillByDefault(RefusePassword);
    Select("OpFixSecurePrint", "EnaOpFixSecurePrint");
    EXPECT_CALL(doubles.Popup_UserSettingSecurityDlg, Call).WillOnce(Return(IDOK));
    EXPECT_FALSE(PrintGdi());
}

TEST_F(JobStart, AJobThatCreatesAFormNamesItsFileInTheTicketAndTheStore) {
    const std::string ticket = TicketBuilder::A4Job()
                                   .Set(Feature("JobQVdmOverlayCreate", "ON"))
                                   .Set(Parameter("JobQVdmOverlayFileName", "old.qfo"))
                                   .Xml();
    EXPECT_CALL(doubles.GetFormFileName, Call).WillOnce(Return(FALSE)).WillRepeatedly([](FormFileRequest* request) {
        return CopyText(request->path, L"C:\\new.qfo") && CopyText(request->formName, L"R&D");
    });
    EXPECT_EQ(PrintXps(ticket), ticket);
    EXPECT_EQ(doubles.cancelledJobs.size(), 1u);

    const std::string answer = PrintXps(PrintXps(ticket));
    EXPECT_TRUE(plugin::JobTicket::FromBytes(answer));
    EXPECT_THAT(answer, AllOf(HasSubstr(">C:\\new.qfo<"), HasSubstr(">R&amp;D<"), Not(HasSubstr("old.qfo"))));
    EXPECT_EQ(answer.find("new.qfo"), answer.rfind("new.qfo"));
    EXPECT_THAT(ReadFormPaths(printer.Handle()), ElementsAre(L"C:\\new.qfo"));
    EXPECT_EQ(UserKey().Read(L"CreateFormName_XPS").AsText(), L"R&D");
}

}  // namespace
}  // namespace orbelis::test
