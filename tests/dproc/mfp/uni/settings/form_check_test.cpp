/*
 * Runs CheckFormFile against a table of print jobs and checks both its verdict and the message
 * boxes it raises. The fixture registers two forms under the user's registry key; each row then
 * sets the model's capability, the printer's sharing option, the chosen forms and the answer a
 * user would give. The rows share one attached model and change it in place, so what one row
 * alters has to be set again by the next.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "common/exports/ui_exports.h"
#include "common/stores/user_key.h"
#include "generated/text_ids.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/files.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"
#include "tests/support/stores/store_samples.h"

namespace orbelis::test {
namespace {

using testing::AllOf;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Matcher;

// The user's list holds one shared form, then a local one; a third index is listed nowhere.
class FormCheck : public testing::Test {
protected:
    FormCheck() {
        // The total and the shared count go with the order of the entries: with 1 shared form out
        // of 2, Form1 is the shared one and Form2 the local one.
        const RegistryKey key = UserKeyPath(installed_.Handle()).Open(KeyMode::Create);
        key.Write(L"Form1", StoredValue::Text(WriteFormFile(shared_ / L"shared.QFO")));
        key.Write(L"Form2", StoredValue::Text(WriteFormFile(own_ / L"own.QFO")));
        key.Write(L"FormCount", StoredValue::Dword(2));
        key.Write(L"SharedFormCount", StoredValue::Dword(1));
    }

    // Members are built in this order before the constructor body runs, so the printer and both
    // folders exist when the registry entries are written.
    const AttachedModel model_;
    const TestPrinter installed_;
    const TemporaryFolder shared_;
    const TemporaryFolder own_;
};

// Positions count from 0 while the registry names count from 1: position 0 is Form1, position 1 is
// Form2, and position 2 lies just past a FormCount of 2.
constexpr int16_t kSharedForm = 0, kOwnForm = 1, kUnlistedForm = 2, kNoForm = -1;

// The answer matters for the first form alone. A second form that is not listed, or a shared form
// while sharing is off, stops the job although the row answers IDYES.
TEST_F(FormCheck, AMissingFormAsksAndAFormThatCannotBeSharedStopsTheJob) {
    const Matcher<std::wstring> asks = AllOf(HasSubstr(L"cannot be found"), HasSubstr(L"Print all the same?"));
    const Matcher<std::wstring> stops = AllOf(HasSubstr(L"cancelled"), HasSubstr(L"shared folder cannot be used"));
    const struct {
        const char* what;
        bool sharedForms;  // the model lets forms be shared
        bool sharing;      // and the printer shares them
        int16_t form;
        int16_t secondForm;  // or none
        int answer;
        BOOL mayPrint;
        std::vector<Matcher<std::wstring>> messages;
        bool questionTexts = true;
    } cases[] = {
        {"a local form", false, false, kOwnForm, kNoForm, IDNO, TRUE, {}},
        {"no form chosen, printed all the same", false, false, kNoForm, kNoForm, IDYES, TRUE, {asks}},
        {"no form chosen, not printed", false, false, kNoForm, kNoForm, IDNO, FALSE, {asks}},
        {"an unlisted form, printed all the same", true, false, kUnlistedForm, kNoForm, IDYES, TRUE, {asks}},
        {"a shared form while sharing is off", true, false, kSharedForm, kNoForm, IDYES, FALSE, {stops}},
        {"a shared form while sharing is on", true, true, kSharedForm, kNoForm, IDYES, TRUE, {}},
        {"a second form that is missing", true, true, kOwnForm, kUnlistedForm, IDYES, FALSE, {stops}},
        {"a second form that is the first", true, false, kOwnForm, kOwnForm, IDYES, TRUE, {}},
        {"a second shared form while sharing is off", true, false, kOwnForm, kSharedForm, IDYES, FALSE, {stops}},
        // Without the texts of the question nothing is asked, and the later checks decide.
        {"no form chosen, no question, nothing shared", false, false, kNoForm, kNoForm, IDYES, TRUE, {}, false},
        {"an unlisted form, no question", true, true, kUnlistedForm, kNoForm, IDYES, FALSE, {stops}, false},
    };
    // Copied before the loop, because a row without question texts overwrites this entry and a
    // later row could not get it back.
    const std::wstring question = model_->texts.MessageStr[kMessageFormMissing];
    for (const auto& [what, sharedForms, sharing, form, secondForm, answer, mayPrint, messages, questionTexts] :
         cases) {
        model_->pCapabilities->bOverlay_Shared = sharedForms;
        model_->texts.MessageStr.Set(kMessageFormMissing, questionTexts ? question : L"");
        DocDMode settings{.bOverlay = 1, .nFormListPos = form};
        settings.bEnable2p = secondForm != kNoForm;
        settings.nFormListPos2p = secondForm;
        DevOption options{};
        options.Overlay_Shared = sharing;
        if (sharing) CopyText(options.OverlaySharedFolder, shared_.Path());

        // Made anew for each row and before the call, so that it can answer the boxes of that row
        // and holds no others. An empty messages list therefore demands that no box was shown.
        MessageBoxes boxes(answer);
        EXPECT_EQ(CheckFormFile(installed_.Handle(), &settings, &options), mayPrint) << what;
        EXPECT_THAT(boxes.Take(), ElementsAreArray(messages)) << what;
    }
}

}  // namespace
}  // namespace orbelis::test
