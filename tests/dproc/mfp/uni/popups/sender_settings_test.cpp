#include "dproc/mfp/uni/popups/sender_settings.h"

#include <commctrl.h>

#include <memory>
#include <utility>
#include <vector>

#include "common/cipher/text_cipher.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/sender_settings.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"

namespace orbelis::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using UserAuthentication = PopupTest<ui::OpenUserAuthenticationDlg>;
using AccountTrack = PopupTest<ui::OpenAccountTrackDlg>;
using EmailAddress = PopupTest<ui::OpenEmailAddressDlg>;

std::wstring PasswordOf(const SecretText<162>& field) {
    return std::wstring(TextCipher(nullptr).GetPassword(field).View());
}

TEST_F(UserAuthentication, TheLabelsAreTheModelsTextsOfTheirKeys) {
    Run([](DialogUser user) {
        ExpectModelTexts(user, "Dlg_UserAuthenticationSetting",
                         {{IDC_SENDER_NAMED_USER, "RecipientUser"},
                          {IDC_SENDER_USER_NAME_LABEL, "RecipientUserName"},
                          {IDC_SENDER_PASSWORD_LABEL, "RecipientPassword"}});
    });
}

TEST_F(AccountTrack, TheLabelsAreTheModelsTextsOfTheirKeys) {
    Run([](DialogUser user) {
        ExpectModelTexts(
            user, "Dlg_AccountTrackSetting",
            {{IDC_SENDER_ACCOUNT_NAME_LABEL, "DepartmentName"}, {IDC_SENDER_PASSWORD_LABEL, "DepartmentPassword"}});
    });
}

TEST_F(UserAuthentication, KeepsTheNameAndPasswordOfANamedUser) {
    settings_.nUserType = kUserRegistered;
    EXPECT_EQ(Run([](DialogUser user) {
                  user.Type(IDC_SENDER_USER_NAME, L"Ada");
                  user.Type(IDC_SENDER_USER_PASSWORD, L"s3cret");
                  user.Click(IDC_SENDER_PUBLIC_USER);
                  EXPECT_FALSE(user.IsEnabled(IDC_SENDER_USER_NAME) || user.IsEnabled(IDC_SENDER_USER_PASSWORD));
                  EXPECT_TRUE(user.IsEnabled(IDC_SENDER_USER_NAME_LABEL) && user.IsEnabled(IDC_SENDER_PASSWORD_LABEL))
                      << "only the edits follow the choice of user";
                  EXPECT_EQ(user.Text(IDC_SENDER_USER_NAME), L"Ada");
                  user.Click(IDC_SENDER_NAMED_USER);
                  user.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(settings_.nUserType, kUserRegistered);
    EXPECT_STREQ(settings_.szUserName, L"Ada");
    EXPECT_EQ(PasswordOf(settings_.UserPassword), L"s3cret");
    Run([](DialogUser user) { EXPECT_EQ(user.Text(IDC_SENDER_USER_PASSWORD), L"s3cret"); });
}

// A window that stands for the sheet which owns the popup, and keeps the windows that told it of a change.
class ChangeListener {
public:
    ChangeListener() { SetWindowSubclass(window_.get(), Hear, 0, reinterpret_cast<DWORD_PTR>(&senders_)); }
    ~ChangeListener() { RemoveWindowSubclass(window_.get(), Hear, 0); }
    ChangeListener(const ChangeListener&) = delete;
    ChangeListener& operator=(const ChangeListener&) = delete;

    HWND Window() const { return window_.get(); }
    std::vector<HWND> Take() { return std::exchange(senders_, {}); }

private:
    static LRESULT CALLBACK Hear(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR senders) {
        if (message == PSM_CHANGED)
            reinterpret_cast<std::vector<HWND>*>(senders)->push_back(reinterpret_cast<HWND>(wParam));
        return DefSubclassProc(window, message, wParam, lParam);
    }

    std::unique_ptr<HWND__, decltype(&DestroyWindow)> window_{
        CreateWindowExW(0, L"#32770", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr),
        DestroyWindow};
    std::vector<HWND> senders_;
};

// The sheet offers Apply as soon as the kind of user changes, even when the popup is then cancelled; a click on the
// kind already chosen, or Defaults, tells it nothing.
TEST_F(UserAuthentication, AChangeOfTheKindOfUserTellsTheSheetAtOnce) {
    settings_.nUserType = kUserPublic;
    ChangeListener sheetWindow;
    EXPECT_EQ(InPopup([&] { return ui::OpenUserAuthenticationDlg(sheetWindow.Window(), sheet_.Context()); },
                      [&](DialogUser user) {
                          user.Click(IDC_SENDER_PUBLIC_USER);
                          EXPECT_THAT(sheetWindow.Take(), IsEmpty());
                          user.Click(IDC_SENDER_NAMED_USER);
                          EXPECT_THAT(sheetWindow.Take(), ElementsAre(user.Window()));
                          user.Click(IDC_DEFAULTS);
                          EXPECT_EQ(settings_.nUserType, CurrentModel().DocDModeDefault.nUserType);
                          EXPECT_THAT(sheetWindow.Take(), IsEmpty());
                          user.Click(IDCANCEL);
                      }),
              IDCANCEL);
    EXPECT_EQ(settings_.nUserType, kUserPublic);
}

// Both passwords are typed into masked edits, limited to 64 characters or their rule's, and reach the settings only
// enciphered.
TEST(SenderPasswords, AreMaskedAndKeptEnciphered) {
    const std::tuple<INT_PTR (*)(HWND, const PageContext*), int, SecretText<162> DocDMode::*> cases[] = {
        {ui::OpenUserAuthenticationDlg, IDC_SENDER_USER_PASSWORD, &DocDMode::UserPassword},
        {ui::OpenAccountTrackDlg, IDC_SENDER_ACCOUNT_PASSWORD, &DocDMode::DepartmentPassword}};
    const AttachedModel model(kDriverModel, ui::kUiLibrary);
    for (const auto& [launcher, editId, field] : cases) {
        TestSheet sheet;
        sheet.settings.nUserType = kUserRegistered;
        const std::wstring typed = L"Pa55word";
        EXPECT_EQ(InPopup([&] { return launcher(nullptr, sheet.Context()); },
                          [&](DialogUser user) {
                              const HWND edit = GetDlgItem(user.Window(), editId);
                              EXPECT_NE(SendMessageW(edit, EM_GETPASSWORDCHAR, 0, 0), 0);
                              const TextLimitRule* rule = ui::FindTextLimitRule(editId);
                              EXPECT_EQ(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0), rule ? rule->maxLength : 64);
                              user.Type(editId, typed);
                              user.Click(IDOK);
                          }),
                  IDOK);
        EXPECT_EQ(PasswordOf(sheet.settings.*field), typed) << editId;
        const auto* bytes = reinterpret_cast<const char*>(&sheet.settings);
        const std::string_view record(bytes, sizeof sheet.settings);
        const std::string_view clear(reinterpret_cast<const char*>(typed.data()), typed.size() * sizeof(wchar_t));
        EXPECT_EQ(record.find(clear), std::string_view::npos) << editId;
        EXPECT_EQ(record.find("Pa55word"), std::string_view::npos) << editId;
    }
}

// The sample model's rules take no double quote in either password, and at most eight characters in the account's.
TEST(SenderPasswords, FollowTheModelsRules) {
    const std::tuple<INT_PTR (*)(HWND, const PageContext*), int, SecretText<162> DocDMode::*, std::wstring_view>
        cases[] = {{ui::OpenUserAuthenticationDlg, IDC_SENDER_USER_PASSWORD, &DocDMode::UserPassword, L"password12"},
                   {ui::OpenAccountTrackDlg, IDC_SENDER_ACCOUNT_PASSWORD, &DocDMode::DepartmentPassword, L"password"}};
    const AttachedModel model(kDriverModel, ui::kUiLibrary);
    for (const auto& [launcher, editId, field, kept] : cases) {
        TestSheet sheet;
        sheet.settings.nUserType = kUserRegistered;
        EXPECT_EQ(InPopup([&] { return launcher(nullptr, sheet.Context()); },
                          [&](DialogUser user) {
                              const TextLimitRule* rule = ui::FindTextLimitRule(editId);
                              ASSERT_NE(rule, nullptr) << editId;
                              EXPECT_EQ(SendDlgItemMessageW(user.Window(), editId, EM_GETLIMITTEXT, 0, 0),
                                        rule->maxLength);
                              user.Type(editId, L"pass\"word12");
                              EXPECT_EQ(user.Text(editId), kept);
                              user.Click(IDOK);
                          }),
                  IDOK);
        EXPECT_EQ(PasswordOf(sheet.settings.*field), kept) << editId;
    }
}

TEST_F(UserAuthentication, CancelKeepsWhatWasStored) {
    settings_.nUserType = kUserRegistered;
    CopyText(settings_.szUserName, L"Ada");
    ASSERT_TRUE(TextCipher(nullptr).SetPassword(settings_.UserPassword, L"old"));
    const DocDMode before = settings_;
    Run([](DialogUser user) {
        user.Type(IDC_SENDER_USER_NAME, L"Bob");
        user.Type(IDC_SENDER_USER_PASSWORD, L"new");
        user.Click(IDCANCEL);
    });
    EXPECT_TRUE(AreSame(settings_, before));
}

TEST_F(UserAuthentication, DefaultsBringBackTheDefaultNameAndPassword) {
    settings_.nUserType = kUserRegistered;
    CopyText(settings_.szUserName, L"Ada");
    ASSERT_TRUE(TextCipher(nullptr).SetPassword(settings_.UserPassword, L"old"));
    Run([](DialogUser user) {
        user.Click(IDC_DEFAULTS);
        EXPECT_EQ(user.Text(IDC_SENDER_USER_NAME), L"");
        EXPECT_EQ(user.Text(IDC_SENDER_USER_PASSWORD), L"");
        user.Click(IDOK);
    });
    EXPECT_STREQ(settings_.szUserName, L"");
    EXPECT_EQ(PasswordOf(settings_.UserPassword), L"");
}

TEST_F(UserAuthentication, WithoutPermissionNothingCanBeTypedEvenForANamedUser) {
    settings_.nUserType = kUserRegistered;
    sheet_.DenyPermission();
    Run([](DialogUser user) {
        EXPECT_FALSE(user.IsEnabled(IDC_SENDER_USER_NAME) || user.IsEnabled(IDC_SENDER_USER_PASSWORD) ||
                     user.IsEnabled(IDC_SENDER_NAMED_USER) || user.IsEnabled(IDC_SENDER_PUBLIC_USER) ||
                     user.IsEnabled(IDC_DEFAULTS));
        EXPECT_TRUE(user.IsEnabled(IDC_SENDER_USER_NAME_LABEL) && user.IsEnabled(IDC_SENDER_PASSWORD_LABEL))
            << "the labels are not locked";
    });
}

// The model's rule may allow fewer.
TEST_F(AccountTrack, KeepsAtMostTwelveCharactersOfTheName) {
    Run([](DialogUser user) {
        user.Type(IDC_SENDER_ACCOUNT_NAME, L"ABCDEFGHIJKLM");
        user.Click(IDOK);
    });
    const std::wstring_view kept = TextOf(settings_.szDepartmentName);
    EXPECT_TRUE(!kept.empty() && kept.size() <= 12 && std::wstring_view(L"ABCDEFGHIJKLM").starts_with(kept));
}

TEST_F(AccountTrack, AStoredLengthBeyondTheFieldIsNotBelieved) {
    ASSERT_TRUE(TextCipher(nullptr).SetPassword(settings_.DepartmentPassword, L"secret"));
    settings_.DepartmentPassword.length = 500;
    EXPECT_EQ(Run([](DialogUser user) {
                  EXPECT_LE(user.Text(IDC_SENDER_ACCOUNT_PASSWORD).size(), 81u);
                  user.Type(IDC_SENDER_ACCOUNT_PASSWORD, L"fresh");
                  user.Click(IDOK);
              }),
              IDOK);
    EXPECT_LE(settings_.DepartmentPassword.length, 162);
    EXPECT_EQ(PasswordOf(settings_.DepartmentPassword), L"fresh");
}

TEST_F(EmailAddress, StaysOpenUntilTheAddressCanBeUsed) {
    settings_.bEmailNotify = 1;
    EXPECT_EQ(Run([&](DialogUser user) {
                  user.Click(IDOK);
                  EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(L"Enter the e-mail address")));
                  user.Type(IDC_SENDER_EMAIL_ADDRESS, L"name@@example.com");
                  user.Click(IDOK);
                  EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(L"one at sign")));
                  EXPECT_EQ(user.FocusedControl(), IDC_SENDER_EMAIL_ADDRESS);
                  user.Type(IDC_SENDER_EMAIL_ADDRESS, L"name@example.com");
                  user.Click(IDOK);
              }),
              IDOK);
    EXPECT_STREQ(settings_.szEmailAddress, L"name@example.com");
    EXPECT_THAT(boxes_.Take(), IsEmpty());
}

TEST_F(EmailAddress, KeepsAt128BytesOfAnAddress) {
    Run([](DialogUser user) {
        user.Type(IDC_SENDER_EMAIL_ADDRESS, L"name@" + std::wstring(130, L'x'));
        EXPECT_EQ(user.Text(IDC_SENDER_EMAIL_ADDRESS).size(), 128u);
        user.Click(IDOK);
    });
    EXPECT_EQ(TextOf(settings_.szEmailAddress).size(), 128u);
}

}  // namespace
}  // namespace orbelis::test
