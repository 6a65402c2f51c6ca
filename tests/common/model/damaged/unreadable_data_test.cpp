// A data file that cannot be read is named, and what a partly readable one holds is refused where it is not data.
#include <gtest/gtest.h>

#include "common/datafile/sections.h"
#include "tests/support/files.h"
#include "tests/support/model/sample_models.h"

namespace orbelis::test {
namespace {

// GoogleTest makes a new fixture for each test, so each one starts with an empty folder and an
// undamaged copy of the device file in memory.
class UnreadableData : public testing::Test {
protected:
    // The rule file is always the intact one, so a failed attach can be traced to the device file.
    void Install(std::string_view deviceFile) {
        WriteFileText(folder / kDeviceDataFileName, deviceFile);
        WriteFileText(folder / kRuleFileName, ReadFileText(DistPath(kRuleFileName)));
    }

    /// Both models' range section of that name, with these bounds in place of the given ones.
    static void SetRange(std::string& file, std::string_view section, DataRange given, DataRange damaged) {
        // Distance from the start of the section's name to its two bounds.
        constexpr std::size_t kBounds = sizeof(qpd::SectionHeader) + sizeof(qpd::SectionDescriptor) + 36;
        int found = 0;
        // The terminator is part of the search, so a longer name that merely begins with this one
        // does not match.
        for (std::size_t at = file.find(std::string(section) + '\0'); at != file.npos;
             at = file.find(std::string(section) + '\0', at + 1)) {
            std::int32_t bounds[2];
            // A zero byte must come before the name, or the tail of a longer name would match. The
            // size check keeps both bounds inside the file.
            if (at == 0 || file[at - 1] != '\0' || at + kBounds + sizeof bounds > file.size()) continue;
            std::memcpy(bounds, &file[at + kBounds], sizeof bounds);
            // The name can also occur where it heads no such section, so only a match followed by
            // the expected bounds is changed.
            if (bounds[0] != given.minimum || bounds[1] != given.maximum) continue;
            const std::int32_t replaced[] = {damaged.minimum, damaged.maximum};
            std::memcpy(&file[at + kBounds], replaced, sizeof replaced);
            ++found;
        }
        // Fails the test if the sample files change so that the damage no longer lands in both
        // models.
        ASSERT_EQ(found, 2) << section;
    }

    const TemporaryFolder folder;
    const std::string intact = ReadFileText(DistPath(kDeviceDataFileName));
};

TEST_F(UnreadableData, AFileThatGivesNoModelIsNamedWithWhatIsWrong) {
    // The registry is created before any file exists and kept throughout. Each attach must
    // therefore look at the folder again, and an earlier failure must not stick once the file is
    // whole.
    const ScopedRegistry registry({.kind = LibraryKind::Plugin}, folder.Path());
    EXPECT_FALSE(AttachModelByName(kDriverModel));
    EXPECT_EQ(DescribeModelFailure(kDriverModel), L"the data file " + folder / kDeviceDataFileName + L" is missing");

    Install(intact.substr(0, 1000));
    EXPECT_FALSE(AttachModelByName(kDriverModel));
    EXPECT_EQ(DescribeModelFailure(kDriverModel),
              L"the data file VELDRW_D.QPD is damaged: it is cut off, or its frame is broken");

    Install(intact);
    EXPECT_TRUE(AttachModelByName(kDriverModel));
    // Asked after a successful attach: with nothing wrong in the file, the description falls back
    // to the model not being built.
    EXPECT_EQ(DescribeModelFailure(kDriverModel), L"the model " + std::wstring(kDriverModel) + L" is not built");
    EXPECT_EQ(DescribeModelFailure(L""), L"the printer names no model");
}

// The copies of the sample models go from 1 to 9999, their watermark angle from -90 to 90.
TEST_F(UnreadableData, ARangeWhoseMaximumIsBelowItsMinimumKeepsItsDefault) {
    std::string damaged = intact;
    SetRange(damaged, "Copies", {1, 9999}, {9999, 1});
    // Only the maximum is damaged here, while the copies above have both bounds swapped.
    SetRange(damaged, "WM_Angle", {-90, 90}, {-90, -1224736678});
    Install(damaged);
    const AttachedModel model(kDriverModel, {}, folder.Path());

    EXPECT_EQ(ReadRangeSection(*model->dataFile, "Copies"), std::nullopt);
    EXPECT_EQ(ReadRangeSection(*model->dataFile, "WM_Angle"), std::nullopt);
    // The refused section must not reach the capabilities, where 9999 to 1 would leave no valid
    // number of copies.
    EXPECT_LE(model->pCapabilities->nCopiesMin, model->pCapabilities->nCopiesMax);
    // An undamaged section of the same file is still read, so the refusal concerns single sections
    // and not the file.
    const auto dimension = ReadRangeSection(*model->dataFile, "Zoom");
    ASSERT_TRUE(dimension);
    EXPECT_LE(dimension->minimum, dimension->maximum);
}

}  // namespace
}  // namespace orbelis::test
