// A password row on a SecretText of the settings: what is typed is kept only enciphered.
#include "common/cipher/text_cipher.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "tests/dproc/mfp/uni/frame/test_page.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/dialogs/scripted_checker.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/stores/store_samples.h"

namespace orbelis::test {
namespace {

using namespace ui;

const DialogDescriptor& PasswordPopup() {
    static const DialogDescriptor popup{
        .id = IDD_TEST_PASSWORD_POPUP,
        .texts = "Dlg_Test",
        .rows = {Password(IDC_TEST_PASSWORD, "SecPassword", DOC_FIELD(SecPassword)).Commits(Commit::Checked)},
        .extendedCombos = false,
    };
    return popup;
}

INT_PTR CALLBACK PasswordPopupProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(PasswordPopup, window, message, wParam, lParam);
}

class PasswordRow : public testing::TestWithParam<const wchar_t*> {
protected:
    INT_PTR Run(const std::function<void(DialogUser)>& script) {
        return InPopup(
            [this] {
                return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_TEST_PASSWORD_POPUP), nullptr,
                                       PasswordPopupProc, reinterpret_cast<LPARAM>(sheet_.Context()));
            },
            script);
    }

    std::wstring Stored() const {
        return std::wstring(TextCipher(nullptr).GetPassword(sheet_.settings.SecPassword).View());
    }

    AttachedModel model_{GetParam()};
    ScriptedChecker& checker_ = ScriptedChecker::Install(*model_);
    TestSheet sheet_;
};

TEST_P(PasswordRow, TypedIsEncipheredAndCancelOrARefusalPutsTheOldOneBack) {
    ASSERT_TRUE(TextCipher(nullptr).SetPassword(sheet_.settings.SecPassword, L"old-secret"));
    Run([](DialogUser user) {
        EXPECT_EQ(user.Text(IDC_TEST_PASSWORD), L"old-secret");
        user.Type(IDC_TEST_PASSWORD, L"hunter2-new");
        user.Click(IDOK);
    });
    EXPECT_EQ(Stored(), L"hunter2-new");
    EXPECT_FALSE(HoldsText(AsChars(BytesOfRecord(sheet_.settings)), L"hunter2"));

    Run([](DialogUser user) {
        user.Type(IDC_TEST_PASSWORD, L"typed-then-cancelled");
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(Stored(), L"hunter2-new");

    checker_.result = CheckResult::Forbidden;
    Run([](DialogUser user) {
        user.Type(IDC_TEST_PASSWORD, L"refused");
        EXPECT_EQ(user.Text(IDC_TEST_PASSWORD), L"hunter2-new");
        user.Click(IDOK);
    });
    EXPECT_EQ(Stored(), L"hunter2-new") << "each change was refused";
}

TEST_P(PasswordRow, TakesNoMoreThanItsCipherHolds) {
    Run([](DialogUser user) {
        EXPECT_EQ(SendDlgItemMessageW(user.Window(), IDC_TEST_PASSWORD, EM_GETLIMITTEXT, 0, 0), 79);
        EXPECT_TRUE(GetWindowLongW(GetDlgItem(user.Window(), IDC_TEST_PASSWORD), GWL_STYLE) & ES_PASSWORD);
    });
}

INSTANTIATE_TEST_SUITE_P(SampleModels, PasswordRow, testing::Values(kDriverModel, kDeviceModel));

}  // namespace
}  // namespace orbelis::test
