#include "dproc/mfp/uni/settings/settings_result.h"

#include <gmock/gmock.h>

#include "tests/support/data_file_builder.h"

namespace orbelis::test {
namespace {

// The section keeps its texts as the labels of a chain of items.
DataFileReader ErrorTexts(const char* code10, const char* general) {
    DataFileBuilder builder;
    const qpd::Offset last = builder.Store(BytesOfRecord(
        qpd::TextItem{.key = builder.Text("ERMSG_XX"), .label = builder.Text(std::string_view(general))}));
    const qpd::Offset first = builder.Store(BytesOfRecord(
        qpd::TextItem{.key = builder.Text("ERMSG_10"), .label = builder.Text(std::string_view(code10)), .next = last}));
    return builder.Section("DDZEQ_ErrMsg", {.count = 2}, {}, first).Open();
}

// The texts are the process's: the first model's stay while it is loaded, and a model loaded after it has gone gives
// its own.
TEST(ErrorMessages, AreThoseOfTheFirstModelUntilItGoes) {
    ui::FreeErrorMessages();
    EXPECT_STREQ(ui::GetErrorMessage(10), "");
    ui::LoadErrorMessages(ErrorTexts("first model", "first general"));
    ui::LoadErrorMessages(ErrorTexts("second model", "second general"));
    EXPECT_STREQ(ui::GetErrorMessage(10), "first model");
    EXPECT_STREQ(ui::GetErrorMessage(16), "first general");

    ui::FreeErrorMessages();
    EXPECT_STREQ(ui::GetErrorMessage(10), "");
    ui::LoadErrorMessages(ErrorTexts("second model", "second general"));
    EXPECT_STREQ(ui::GetErrorMessage(10), "second model");
    EXPECT_STREQ(ui::GetErrorMessage(3), "second general");
    ui::FreeErrorMessages();
}

}  // namespace
}  // namespace orbelis::test
