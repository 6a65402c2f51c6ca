/*
 * Runs the copy-protection popup under a scripted user and compares what its controls show with
 * what reaches the sheet's settings record. A test first writes the opening state into the record,
 * and sometimes alters the attached model, then opens the popup through the fixture. The script
 * works while the popup is open and can read the record in the middle of it, because both use the
 * same sheet. After the popup closes, the record, the returned button and the collected message
 * boxes are checked. Cancel has to put the record back, while OK keeps it unless the popup
 * refuses.
 */
#include "dproc/mfp/uni/popups/copy_security.h"

#include <algorithm>

#include "common/cipher/text_cipher.h"
#include "common/dialogs/controls.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/stop_icons.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/copy_security.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/dialogs/scripted_checker.h"

namespace orbelis::test {
namespace {

// Zero-based positions for SwitchTab. The items page is in front when the popup opens, so tests
// reach it with ShownPage() without switching first.
constexpr int kItemsTab = 0, kDetailTab = 1;

// GoogleTest builds a fixture without arguments, so the model's name comes in as a template
// argument and each model gets a fixture type of its own. The name must be an array with static
// storage, since a string literal cannot be a template argument.
template <const wchar_t* kModel>
class CopySecurityOn : public testing::Test {
protected:
    void SetUp() override {
        // The password operation makes the password edit visible, and the stamp gives the popup
        // one item to print. Without an item, OK and a change of tab would be refused.
        settings_.nCSE_CopyProtectOp = kCopySecurityPasswordCopy;
        settings_.bStamp = 1;
    }

    // Returns what the popup closed with, so that a test can tell IDOK from IDCANCEL.
    INT_PTR Run(const std::function<void(DialogUser)>& script) {
        return InPopup([this] { return ui::OpenCopySecurityDlg(nullptr, sheet_.Context()); }, script);
    }

    // Deciphers the field as it stands in the record. The characters are copied into the returned
    // string before the full expression ends, so nothing points into a temporary.
    std::wstring StoredPassword() const { return TextCipher(nullptr).GetPassword(settings_.CopyPassword).c_str(); }

    // Searches the whole field, its length and any unused tail included, for the text in clear. It
    // tries one byte per character and then the wide form: "Tiger42" is looked for as 7 bytes and
    // as 14. Narrowing cuts each character to a byte, so the text should be ASCII; an empty text
    // would be found in any field.
    bool StoredBytesHold(std::wstring_view text) const {
        const auto* bytes = reinterpret_cast<const char*>(&settings_.CopyPassword);
        const std::string_view stored(bytes, sizeof settings_.CopyPassword);
        const std::string narrow(text.begin(), text.end());
        const std::string wide(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
        return stored.find(narrow) != std::string_view::npos || stored.find(wide) != std::string_view::npos;
    }

    // Members are built in this order and destroyed in reverse, so the model is attached before
    // the sheet exists and stays until the sheet is gone.
    AttachedModel model_{kModel, ui::kUiLibrary};
    TestSheet sheet_;
    // Refers into sheet_ and must stay declared after it. What the popup changes is visible here
    // at once, even during a script.
    DocDMode& settings_ = sheet_.settings;
    MessageBoxes boxes_;
};

// The device model, whose copy protection the device does; its password has a rule of the data file.
using CopySecurity = CopySecurityOn<kDeviceModel>;
// A model that gives the password no rule, so that only its cipher limits it.
using CopySecurityWithoutRule = CopySecurityOn<kDriverModel>;

TEST_F(CopySecurity, TheOperationAndThePasswordAreLabelledByTheModelsTextsOfTheirKeys) {
    const std::pair<int, std::string_view> labels[] = {{IDC_CS_OPERATION_LABEL, "CopyProtect_op"},
                                                       {IDC_CS_PASSWORD_NOTE, "CSE_PasswordRange"}};
    Run([&](DialogUser user) {
        for (const auto& [id, key] : labels) {
            const std::wstring& text = model_->texts.dialogs["Dlg_CopyProtect2Edit"][key];
            // An empty model text would let an empty label pass the comparison that follows, so
            // the text itself has to be there.
            EXPECT_FALSE(text.empty()) << key;
            EXPECT_EQ(user.Text(id), text) << key;
        }
        user.Click(IDCANCEL);
    });
}

TEST_F(CopySecurity, ThePasswordRoundTripsEncipheredAndShownOnlyMasked) {
    EXPECT_EQ(Run([](DialogUser user) {
                  // The mask is checked by the window style, because reading the edit's text gives
                  // the real characters, as the second opening in this test shows.
                  EXPECT_TRUE(GetWindowLongW(GetDlgItem(user.Window(), IDC_CS_PASSWORD), GWL_STYLE) & ES_PASSWORD);
                  user.Type(IDC_CS_PASSWORD, L"Tiger42");
                  user.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(StoredPassword(), L"Tiger42");
    EXPECT_FALSE(StoredBytesHold(L"Tiger42"));
    EXPECT_LE(settings_.CopyPassword.length, 146);
    // Reopening shows that the popup deciphers the stored field into its edit, and not only that
    // the test can decipher it.
    Run([](DialogUser user) {
        EXPECT_EQ(user.Text(IDC_CS_PASSWORD), L"Tiger42");
        user.Click(IDCANCEL);
    });

    // On a model without the password's operation the edit is hidden, and OK leaves the password as it was.
    const auto bytes = std::to_array(settings_.CopyPassword.bytes);
    // This refers to the model's own table, so erasing the entry takes the operation away from the
    // next opening. The record is then moved to an operation that the list still has.
    OptionTable& operations = model_->options["CopyProtect_op"];
    std::erase_if(operations, [](const OptionRecord& option) { return option.nValue == kCopySecurityPasswordCopy; });
    settings_.nCSE_CopyProtectOp = kCopySecurityCopyGuard;
    EXPECT_EQ(Run([](DialogUser user) {
                  EXPECT_FALSE(user.IsShown(IDC_CS_PASSWORD));
                  user.Click(IDOK);
              }),
              IDOK);
    // Raw bytes are compared as well as the deciphered text, which also catches a field that was
    // written anew but still deciphers to the same password.
    EXPECT_EQ(std::to_array(settings_.CopyPassword.bytes), bytes);
    EXPECT_EQ(StoredPassword(), L"Tiger42");
}

// A cipher longer than the field is neither cut nor stored with a length that the field cannot hold.
TEST_F(CopySecurityWithoutRule, APasswordWhoseCipherDoesNotFitKeepsThePopup) {
    const auto before = settings_.CopyPassword;
    EXPECT_EQ(Run([&](DialogUser user) {
                  user.Type(IDC_CS_PASSWORD, std::wstring(80, L'x'));
                  user.Click(IDOK);
                  // The script goes on after a refused OK. The window still being visible tells
                  // that the 80 characters were turned down; the 71 typed next are accepted by the
                  // same popup.
                  EXPECT_TRUE(IsWindowVisible(user.Window()));
                  user.Type(IDC_CS_PASSWORD, std::wstring(71, L'y'));
                  user.Click(IDOK);
              }),
              IDOK);
    EXPECT_NE(std::to_array(settings_.CopyPassword.bytes), std::to_array(before.bytes));
    EXPECT_LE(settings_.CopyPassword.length, 146);
    EXPECT_EQ(StoredPassword(), std::wstring(71, L'y'));
}

TEST_F(CopySecurity, NothingToPrintIsRefusedAndTheClearedItemComesBack) {
    Run([](DialogUser user) {
        DialogUser items = user.ShownPage();
        // Two clicks bring the date item back to its earlier state. The stamp is therefore the
        // item cleared last, and it is the one that the refusal must check again.
        items.Click(IDC_CS_DATE_TIME);
        items.Click(IDC_CS_DATE_TIME);
        items.Click(IDC_CS_STAMP);
        EXPECT_FALSE(user.SwitchTab(IDC_CS_TABS, kDetailTab));
        EXPECT_TRUE(items.IsChecked(IDC_CS_STAMP));
        // The refusal has restored the stamp, so it is cleared once more to try OK, which makes
        // the same check as a change of tab.
        items.Click(IDC_CS_STAMP);
        user.Click(IDOK);
        EXPECT_TRUE(items.IsChecked(IDC_CS_STAMP));
        user.Click(IDCANCEL);
    });
    // One message for the refused tab and one for the refused OK; Cancel adds none.
    EXPECT_THAT(boxes_.Take(), testing::ElementsAre(testing::HasSubstr(L"at least one item"),
                                                    testing::HasSubstr(L"at least one item")));
}

TEST_F(CopySecurity, OpeningWithNothingToPrintPrintsTheFirstStampUntilCancel) {
    settings_.bStamp = 0;
    // A value other than the first stamp, so that both the replacement by 1 and the return to 5
    // can be seen.
    settings_.nFixedStamp = 5;
    // Every opening check is of the record with the stamp.
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    std::vector<uint8_t> checkedStamps;
    // Notes the record's stamp flag during each checking pass, since a look after the opening
    // would miss a pass that ran too early.
    checker.duringPass = [&](HWND) { checkedStamps.push_back(settings_.bStamp); };
    Run([&](DialogUser user) {
        // Each() also matches an empty list, so the list must first be shown to hold something.
        EXPECT_THAT(checkedStamps, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(1)));
        DialogUser items = user.ShownPage();
        EXPECT_TRUE(items.IsChecked(IDC_CS_STAMP));
        EXPECT_EQ(items.Chosen(IDC_CS_STAMP_LIST), 1);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(std::tuple(settings_.bStamp, settings_.nFixedStamp), std::tuple(uint8_t{0}, uint8_t{5}));

    // OK keeps the stamp, and leaves the kind of copy protection's stamp as it was.
    settings_.nStampType = 1;
    // The record again has no item, so this opening puts in stamp 1 as before, and this time OK
    // stores it.
    EXPECT_EQ(Run([](DialogUser user) { user.Click(IDOK); }), IDOK);
    EXPECT_EQ(std::tuple(settings_.bStamp, settings_.nFixedStamp, settings_.nStampType),
              std::tuple(uint8_t{1}, uint8_t{1}, uint8_t{1}));
}

// A page that comes to the front, or whose operation changes, is checked and shows what that check left.
TEST_F(CopySecurity, EachPageIsCheckedWhenItsTabComesToTheFrontOrTheOperationChanges) {
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    std::vector<std::pair<HWND, int>> passes;
    bool changesEffect = false;
    // The last entry of passes names what the running pass is for: a control's id after a change
    // of that control, or 0 when a page is checked as a whole.
    checker.duringPass = [&](HWND dialog) {
        passes.emplace_back(dialog, checker.passes.back());
        // Plays a rule that alters a setting during the check. The effect list must then show 1
        // and not the 0 it had before, so the page has to be filled after its check.
        if (changesEffect) settings_.nPattern = 1;
    };
    settings_.nPattern = 0;
    Run([&](DialogUser user) {
        // Drops the passes made while the popup opened, so that the comparison sees just those of
        // the tab change.
        passes.clear();
        changesEffect = true;
        // A failed ASSERT leaves the script and not the test, and it needs a lambda that returns
        // void.
        ASSERT_TRUE(user.SwitchTab(IDC_CS_TABS, kDetailTab));
        DialogUser detail = user.ShownPage();
        EXPECT_THAT(passes, testing::ElementsAre(std::pair(detail.Window(), 0)));
        EXPECT_EQ(detail.Chosen(IDC_CS_EFFECT), 1);

        passes.clear();
        user.Choose(IDC_CS_OPERATION, kCopySecurityCopyGuard);
        // The popup's own window is checked first, for the changed operation, and then the page in
        // front. The items page behind has no pass until its tab is chosen.
        EXPECT_THAT(passes,
                    testing::ElementsAre(std::pair(user.Window(), IDC_CS_OPERATION), std::pair(detail.Window(), 0)));

        passes.clear();
        ASSERT_TRUE(user.SwitchTab(IDC_CS_TABS, kItemsTab));
        EXPECT_THAT(passes, testing::ElementsAre(std::pair(user.ShownPage().Window(), 0)));
        user.Click(IDCANCEL);
    });
}

// Whether an icon that is shown stands in the row of the list.
bool IsIconShownBeside(DialogUser page, int listId) {
    const RECT list = ui::WindowRectOf(GetDlgItem(page.Window(), listId));
    return std::ranges::any_of(ui::GetStopIcons(page.Window()), [&](const ui::StopIconEntry& icon) {
        const HWND control = GetDlgItem(page.Window(), icon.controlId);
        // The entry's flag and the window's visibility must both hold; a control on a hidden page
        // is not visible.
        if (!icon.shown || !IsWindowVisible(control)) return false;
        const RECT place = ui::WindowRectOf(control);
        const LONG middle = (place.top + place.bottom) / 2;
        // The bottom edge belongs to the next row. For a list from 100 to 120, an icon from 102 to
        // 118 has its middle at 110 and counts, while a middle of 120 does not.
        return middle >= list.top && middle < list.bottom;
    });
}

// The notice that the operation prints no background stands beside the two lists that it disables.
TEST_F(CopySecurity, ARepeatedStampHasNoBackground) {
    settings_.nCSE_CopyProtectOp = kCopySecurityRepeatedStamp;
    Run([](DialogUser user) {
        ASSERT_TRUE(user.SwitchTab(IDC_CS_TABS, kDetailTab));
        DialogUser detail = user.ShownPage();
        EXPECT_FALSE(detail.IsEnabled(IDC_CS_PATTERN));
        EXPECT_FALSE(detail.IsEnabled(IDC_CS_EFFECT));
        // The two lists marked false make sure that the notice stays in the rows it concerns.
        for (const auto& [list, beside] : {std::pair{IDC_CS_PATTERN, true}, std::pair{IDC_CS_EFFECT, true},
                                           std::pair{IDC_CS_PLACEMENT, false}, std::pair{IDC_CS_SIZE, false}}) {
            EXPECT_EQ(IsIconShownBeside(detail, list), beside) << list;
        }
        // Changing the operation must free the lists on the page already open, without a new tab
        // change.
        user.Choose(IDC_CS_OPERATION, kCopySecurityCopyGuard);
        EXPECT_TRUE(detail.IsEnabled(IDC_CS_PATTERN));
        detail.Choose(IDC_CS_PATTERN, 3);
        user.Click(IDOK);
    });
    EXPECT_EQ(settings_.nBackPattern, 3);
    EXPECT_EQ(settings_.nCSE_CopyProtectOp, kCopySecurityCopyGuard);
}

// Each page's Defaults takes all that the page shows, also the date format and the start number that its popups set.
TEST_F(CopySecurity, EachPageTakesItsOwnDefaults) {
    const DocDMode& defaults = model_->DocDModeDefault;
    // Takes the first option that differs from the model's default, so the setup holds whatever
    // that default is: from {0, 1, 3}, a default of 1 gives 0 and a default of 0 gives 1. The
    // options need two different values, or the search could end without a result to dereference.
    const auto other = [](auto value, std::initializer_list<int> options) {
        return static_cast<decltype(value)>(
            *std::ranges::find_if(options, [&](int option) { return option != value; }));
    };
    settings_.bTimeDate = !defaults.bTimeDate;
    settings_.CP_DateTime.wDateFormat = defaults.CP_DateTime.wDateFormat + 1;
    settings_.CP_DateTime.bTimeFormat = !defaults.CP_DateTime.bTimeFormat;
    settings_.bSerialNo = !defaults.bSerialNo;
    settings_.bDistributionNumber = !defaults.bDistributionNumber;
    settings_.dwStartNumber = defaults.dwStartNumber + 7;
    settings_.bDigit = !defaults.bDigit;
    settings_.bJobNumber = !defaults.bJobNumber;
    settings_.nPatternSize = other(defaults.nPatternSize, {0, 1, 3});
    settings_.nAngle = other(defaults.nAngle, {0, 1, 2});
    settings_.nCPE_CP_Color = other(defaults.nCPE_CP_Color, {1, 6, 7});
    settings_.nCPE_CP_Placement = other(defaults.nCPE_CP_Placement, {0, 1});
    settings_.nBackPattern = other(defaults.nBackPattern, {1, 2});
    settings_.nPattern = other(defaults.nPattern, {0, 1});
    // The tuples copy the fields, so a page's settings are compared as one value at the moment of
    // the call.
    const auto items = [](const DocDMode& record) {
        return std::tuple(record.bStamp, record.nFixedStamp, record.bTimeDate, record.CP_DateTime.wDateFormat,
                          record.CP_DateTime.bTimeFormat, record.CP_DateTime.wTimeFormat, record.bSerialNo,
                          record.bDistributionNumber, record.dwStartNumber, record.bDigit, record.bJobNumber);
    };
    const auto details = [](const DocDMode& record) {
        return std::tuple(record.nPatternSize, record.nAngle, record.nCPE_CP_Color, record.nCPE_CP_Placement,
                          record.nBackPattern, record.nPattern);
    };
    EXPECT_EQ(Run([&](DialogUser user) {
                  user.ShownPage().Click(IDC_DEFAULTS);
                  EXPECT_EQ(items(settings_), items(defaults));
                  // The details must still stand off their defaults here: the button on the items
                  // page may not reset the other page.
                  EXPECT_NE(details(settings_), details(defaults));
                  // The defaults print nothing, and leaving the page prints the stamp: the user cleared no item.
                  EXPECT_FALSE(user.SwitchTab(IDC_CS_TABS, kDetailTab));
                  EXPECT_EQ(std::tuple(settings_.bStamp, settings_.bJobNumber),
                            std::tuple(uint8_t{1}, defaults.bJobNumber));
                  // The same switch now succeeds, because the refusal before it turned the stamp
                  // on.
                  ASSERT_TRUE(user.SwitchTab(IDC_CS_TABS, kDetailTab));
                  user.ShownPage().Click(IDC_DEFAULTS);
                  EXPECT_EQ(details(settings_), details(defaults));
                  user.Click(IDOK);
              }),
              IDOK);
}

// A stored value that none of a list's entries has leaves the list without a selection; OK keeps it and closes.
// So it is with the popup's own list of operations.
TEST_F(CopySecurity, AStoredValueThatNoEntryHasIsKeptAtOK) {
    constexpr uint8_t kUnlisted = 99;
    settings_.nPatternSize = kUnlisted;
    settings_.nCSE_CopyProtectOp = kUnlisted;
    EXPECT_EQ(Run([](DialogUser user) {
                  // -1 means that no entry is selected. It also confirms that 99 is a value the
                  // list does not offer.
                  EXPECT_EQ(user.Chosen(IDC_CS_OPERATION), -1);
                  ASSERT_TRUE(user.SwitchTab(IDC_CS_TABS, kDetailTab));
                  EXPECT_EQ(user.ShownPage().Chosen(IDC_CS_SIZE), -1);
                  user.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(std::tuple(settings_.nPatternSize, settings_.nCSE_CopyProtectOp), std::tuple(kUnlisted, kUnlisted));
}

TEST_F(CopySecurity, IsPhotographed) {
    settings_.bTimeDate = 1;
    // Turns on further items, with a start number, so that the picture shows the items page with
    // more than the stamp.
    settings_.bDistributionNumber = 1;
    settings_.dwStartNumber = 42;
    Run([](DialogUser user) {
        Photograph(user, L"copy-security");
        user.SwitchTab(IDC_CS_TABS, kDetailTab);
        Photograph(user, L"copy-security-detail");
    });
}

}  // namespace
}  // namespace orbelis::test
