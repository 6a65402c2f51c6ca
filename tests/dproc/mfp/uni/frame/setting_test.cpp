/*
 * Checks that a setting named by a record type and a field reaches that field through a view, and
 * that a RecordCopy can be compared with the live records and put back. The fixture's view joins
 * the settings, the device options and the working records. The working record refers to entry_
 * itself, so a write through the view shows up in entry_, while a copy holds bytes of its own.
 */
#include "dproc/mfp/uni/frame/setting.h"

#include <gtest/gtest.h>

namespace orbelis::ui {
namespace {

struct Entry {
    int16_t count;
    int8_t step;
    wchar_t name[8];
};

struct Other {
    int32_t value;
};

class WorkingRecords : public testing::Test {
protected:
    RecordView View() { return {settings_, devOption_, working_}; }

    DocDMode settings_{};
    DevOption devOption_{};
    Entry entry_{3, -2, L"first"};
    // Built from entry_, which therefore has to stay declared above it.
    std::vector<WorkingRecord> working_{WorkingRecordOf(entry_)};
};

TEST_F(WorkingRecords, AreReadAndWrittenThroughTheirFields) {
    const Setting step(RECORD_FIELD(Entry, step));
    const Setting name(RECORD_FIELD(Entry, name));
    EXPECT_EQ(step.Get(View()), -2);
    step.Set(View(), 5);
    // Entry::name has room for 8 characters, so the text is cut to 7, "a name ", plus the
    // terminator.
    name.SetText(View(), L"a name that is too long");
    EXPECT_EQ(entry_.step, 5);
    EXPECT_EQ(name.Text(View()), L"a name ");
    EXPECT_EQ(View().Find<Entry>(), &entry_);
}

// A field of a record that the dialog does not have is there in name only.
TEST_F(WorkingRecords, OfAnotherTypeReadNothingAndTakeNothing) {
    const Setting missing(RECORD_FIELD(Other, value));
    missing.Set(View(), 7);
    EXPECT_EQ(missing.Get(View()), 0);
    EXPECT_TRUE(missing.Bytes(View()).empty());
    EXPECT_EQ(View().Find<Other>(), nullptr);
}

TEST_F(WorkingRecords, AreCopiedAndPutBackWithTheSettings) {
    const RecordCopy backup(View());
    entry_.count = 9;
    settings_.nCopies = 4;
    EXPECT_FALSE(backup.IsSameAs(View()));
    RecordCopy copy = backup;
    copy.CopyTo(View());
    EXPECT_TRUE(backup.IsSameAs(View()));
    EXPECT_EQ(std::tuple(entry_.count, settings_.nCopies), std::tuple(int16_t{3}, uint16_t{0}));
    // A copy's view is of its own bytes.
    Setting(RECORD_FIELD(Entry, count)).Set(copy.View(), 1);
    EXPECT_EQ(entry_.count, 3);
}

}  // namespace
}  // namespace orbelis::ui
