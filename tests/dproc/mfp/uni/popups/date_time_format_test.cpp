/*
 * Runs the date and time format popup against its two possible records, the one of the
 * copy-protect text and the one of the date stamp. The opener's target decides which record is
 * edited, so the tests check both the edited record and that the other one stays as it was. Within
 * the popup the sample text serves as the probe: it is read after each step to see that the lists
 * and the time box act on it at once. The settings are compared after OK or Cancel has closed the
 * window.
 */
#include "dproc/mfp/uni/popups/date_time_format.h"

#include "resources/dialog_ids.h"
#include "resources/dialogs/date_time_format.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/dialogs/scripted_checker.h"

namespace orbelis::test {
namespace {

// These are the values stored in the record, not positions in the list: 4 is the fourth entry, at
// position 3. Choose and Chosen work with these values too.
constexpr int kDayMonthYear = 4;     // "[31/12/25]"
constexpr int kYearMonthDay = 0;     // "[25/12/31]"
constexpr int kTwentyFourHours = 2;  // "[13:45]"
constexpr int kTwelveHours = 1;      // "[1:45 PM]"

// PopupTest takes an opener with only a parent and a context, so the target is bound here.
INT_PTR OpenForCopyProtect(HWND parent, const PageContext* context) {
    return ui::OpenDateTimeFormatDlg(parent, context, ui::DateTimeTarget::CopyProtect);
}

// The same binding for the other record; the fixture's Run does not use it, so a test passes it to
// InPopup itself.
INT_PTR OpenForDateStamp(HWND parent, const PageContext* context) {
    return ui::OpenDateTimeFormatDlg(parent, context, ui::DateTimeTarget::DateStamp);
}

// The two records differ in all three fields, so a popup that read or wrote the wrong one would be
// noticed.
class DateTimeFormat : public PopupTest<OpenForCopyProtect> {
protected:
    void SetUp() override {
        // The time is off but has a format, which lets a test see that switching it on brings back
        // that format and not a default.
        settings_.CP_DateTime = {.wDateFormat = kDayMonthYear, .bTimeFormat = 0, .wTimeFormat = kTwentyFourHours};
        settings_.DPE_DateTime = {.wDateFormat = kYearMonthDay, .bTimeFormat = 1, .wTimeFormat = kTwelveHours};
    }
};

TEST_F(DateTimeFormat, ListsTheFormatsInTableOrderAndShowsTheSample) {
    const INT_PTR result = Run([](DialogUser user) {
        EXPECT_THAT(
            user.Entries(IDC_DATE_FORMAT),
            testing::ElementsAre(L"[25/12/31]", L"[31 Dec 2025]", L"[Dec 31, 2025]", L"[31/12/25]", L"[12/31/25]"));
        // The date alone has no trailing blank, and the time keeps its format while it is off.
        EXPECT_EQ(user.Text(IDC_DATE_TIME_SAMPLE), L"31/12/25");
        EXPECT_FALSE(user.IsEnabled(IDC_TIME_FORMAT));
        EXPECT_EQ(user.Chosen(IDC_TIME_FORMAT), kTwentyFourHours);

        // The click turns the time on: the list becomes usable and the sample gains a blank and
        // the time in the format kept so far.
        user.Click(IDC_PRINT_TIME);
        EXPECT_TRUE(user.IsEnabled(IDC_TIME_FORMAT));
        EXPECT_EQ(user.Text(IDC_DATE_TIME_SAMPLE), L"31/12/25 13:45");
        user.Choose(IDC_TIME_FORMAT, kTwelveHours);
        // The value 1 belongs to the third entry, as the sample below shows; taken as a position
        // it would give 31 Dec 2025.
        user.Choose(IDC_DATE_FORMAT, 1);
        EXPECT_EQ(user.Text(IDC_DATE_TIME_SAMPLE), L"Dec 31, 2025 1:45 PM");
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::tuple(settings_.CP_DateTime.wDateFormat, settings_.CP_DateTime.bTimeFormat,
                         settings_.CP_DateTime.wTimeFormat),
              std::tuple(uint16_t{1}, 1, uint16_t{kTwelveHours}));
    // The other record is left alone.
    EXPECT_EQ(settings_.DPE_DateTime.wDateFormat, kYearMonthDay);
    EXPECT_EQ(settings_.DPE_DateTime.wTimeFormat, kTwelveHours);
}

TEST_F(DateTimeFormat, TheLabelsAreTheModelsTextsOfTheirKeys) {
    Run([](DialogUser user) {
        ExpectModelTexts(user, "Dlg_DateTimeFormat",
                         {{IDC_DATE_FORMAT_LABEL, "DateFormat"}, {IDC_DATE_TIME_SAMPLE_LABEL, "DateTimePreview"}});
    });
}

TEST_F(DateTimeFormat, EditsTheDateStampRecordForItsOpener) {
    // Run always opens the copy-protect record, so this test goes through InPopup with the other
    // opener.
    const INT_PTR result = InPopup([this] { return OpenForDateStamp(nullptr, sheet_.Context()); },
                                   [](DialogUser user) {
                                       EXPECT_EQ(user.Text(IDC_DATE_TIME_SAMPLE), L"25/12/31 1:45 PM");
                                       // This record starts with the time on, so the click
                                       // switches it off and the sample loses the time together
                                       // with its blank.
                                       user.Click(IDC_PRINT_TIME);
                                       EXPECT_EQ(user.Text(IDC_DATE_TIME_SAMPLE), L"25/12/31");
                                       user.Click(IDOK);
                                   });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(settings_.DPE_DateTime.bTimeFormat, 0);
    EXPECT_EQ(settings_.CP_DateTime.wDateFormat, kDayMonthYear);
}

TEST_F(DateTimeFormat, PutsBackARefusedChangeAndEverythingOnCancel) {
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    const DocDMode before = settings_;
    const INT_PTR result = Run([&](DialogUser user) {
        // This change is accepted and the next refused, so the sample shows that a refusal undoes
        // only its own change, while Cancel later undoes the accepted one too.
        user.Choose(IDC_DATE_FORMAT, kYearMonthDay);
        checker.result = ui::CheckResult::Forbidden;
        user.Click(IDC_PRINT_TIME);
        EXPECT_FALSE(user.IsChecked(IDC_PRINT_TIME));
        EXPECT_EQ(user.Text(IDC_DATE_TIME_SAMPLE), L"25/12/31");
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(AreSame(settings_, before));
    // No pass when it opens: it leaves the opener's hints alone.
    EXPECT_THAT(checker.passes, testing::ElementsAre(IDC_DATE_FORMAT, IDC_PRINT_TIME));
}

TEST_F(DateTimeFormat, KeepsOpenWhileAFormatIsNoneOfTheModels) {
    // None of the listed formats has the value 9, so nothing is selected and the sample is empty.
    // OK then moves the focus to the list instead of closing, until a format is chosen.
    settings_.CP_DateTime.wDateFormat = 9;
    const INT_PTR result = Run([](DialogUser user) {
        EXPECT_EQ(user.Chosen(IDC_DATE_FORMAT), -1);
        EXPECT_EQ(user.Text(IDC_DATE_TIME_SAMPLE), L"");
        user.Click(IDOK);
        EXPECT_EQ(user.FocusedControl(), IDC_DATE_FORMAT);
        user.Choose(IDC_DATE_FORMAT, kYearMonthDay);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(settings_.CP_DateTime.wDateFormat, kYearMonthDay);
}

// Defaults puts back the three fields of the record that the popup edits, and nothing of the other record.
TEST_F(DateTimeFormat, DefaultsResetOnlyItsOwnRecord) {
    // Both defaults differ from the fixture's values in every field, so a reset that missed a
    // field or reached the other record would show.
    model_->DocDModeDefault.CP_DateTime = {.wDateFormat = 1, .bTimeFormat = 1, .wTimeFormat = kTwelveHours};
    model_->DocDModeDefault.DPE_DateTime = {.wDateFormat = 3, .bTimeFormat = 0, .wTimeFormat = kTwentyFourHours};
    const INT_PTR result = Run([](DialogUser user) {
        user.Click(IDC_DEFAULTS);
        EXPECT_EQ(
            std::tuple(user.Chosen(IDC_DATE_FORMAT), user.IsChecked(IDC_PRINT_TIME), user.Chosen(IDC_TIME_FORMAT)),
            std::tuple(1, true, kTwelveHours));
        // The default has the time on, so Defaults must also unlock the time list, which was grey
        // when the popup opened.
        EXPECT_TRUE(user.IsEnabled(IDC_TIME_FORMAT));
        EXPECT_EQ(user.Text(IDC_DATE_TIME_SAMPLE), L"Dec 31, 2025 1:45 PM");
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::tuple(settings_.CP_DateTime.wDateFormat, settings_.CP_DateTime.bTimeFormat,
                         settings_.CP_DateTime.wTimeFormat),
              std::tuple(uint16_t{1}, 1, uint16_t{kTwelveHours}));
    EXPECT_EQ(std::tuple(settings_.DPE_DateTime.wDateFormat, settings_.DPE_DateTime.bTimeFormat,
                         settings_.DPE_DateTime.wTimeFormat),
              std::tuple(uint16_t{kYearMonthDay}, 1, uint16_t{kTwelveHours}));
}

// A user who may not change the settings sees the formats and the sample, and can only leave.
TEST_F(DateTimeFormat, WithoutPermissionLocksTheFormatsAndDefaults) {
    sheet_.DenyPermission();
    Run([](DialogUser user) {
        // The sample and the labels go grey along with the lists, but their contents stay
        // readable.
        for (const int locked : {IDC_DATE_FORMAT_LABEL, IDC_DATE_FORMAT, IDC_PRINT_TIME, IDC_TIME_FORMAT,
                                 IDC_DATE_TIME_SAMPLE_LABEL, IDC_DATE_TIME_SAMPLE, IDC_DEFAULTS})
            EXPECT_FALSE(user.IsEnabled(locked)) << locked;
        for (const int usable : {IDOK, IDCANCEL, IDHELP}) EXPECT_TRUE(user.IsEnabled(usable)) << usable;
        user.Click(IDCANCEL);
    });
}

TEST_F(DateTimeFormat, IsPhotographed) {
    // The fixture has the time off; with it on, the picture shows the time list enabled and a
    // sample with both parts.
    settings_.CP_DateTime.bTimeFormat = 1;
    Run([](DialogUser user) { Photograph(user, L"date-time-format"); });
}

}  // namespace
}  // namespace orbelis::test
