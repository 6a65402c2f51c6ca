// Whatever a data file holds, an attach either fails or gives a model; it never crashes, hangs or harms another model.
#include <gtest/gtest.h>

#include <random>

#include "tests/support/files.h"
#include "tests/support/model/sample_models.h"

namespace orbelis::test {
namespace {

constexpr int kRounds = 2000;

class Vandal {
public:
    std::string Damage(std::string file) {
        if (Below(50) == 0) std::ranges::generate(file, [&] { return static_cast<char>(random_()); });
        // From one word, which leaves the frame whole and reaches the last loader, to hundreds.
        for (uint32_t count = 1 + Below(1 << Below(11)); count > 0; --count) {
            const uint32_t position = Below(file.size() / 4) * 4;
            const uint32_t word = BadWord(file, position);
            std::memcpy(&file[position], &word, sizeof word);
        }
        if (Below(10) == 0) file.resize(Below(file.size()));
        return file;
    }

private:
    uint32_t Below(size_t limit) { return random_() % limit; }

    // A word from close before is often an offset that leads back, and so into a loop.
    uint32_t BadWord(const std::string& file, uint32_t position) {
        const auto nearby = ByteReader(BytesOfText(file)).At<uint32_t>(position - 4 * Below(20));
        const uint32_t words[] = {
            0,           0xFFFFFFFF,         0x7FFFFFFF,         0x80000000,
            Below(2000), Below(file.size()), nearby.value_or(1), static_cast<uint32_t>(random_())};
        return words[Below(std::size(words))];
    }

    std::mt19937 random_{20240607};
};

TEST(DamagedDataFiles, NeverCrashOrHangAnAttach) {
    const std::string deviceFile = ReadFileText(DistPath(kDeviceDataFileName));
    const std::string ruleFile = ReadFileText(DistPath(kRuleFileName));
    const AttachedModel intact(kDriverModel);
    const size_t paperCount = intact->pCapabilities->pPaperSizeList.size();

    const TemporaryFolder folder;
    Vandal vandal;
    int loaded = 0;
    for (int round = 0; round < kRounds; ++round) {
        WriteFileText(folder / kDeviceDataFileName, vandal.Damage(deviceFile));
        WriteFileText(folder / kRuleFileName, vandal.Damage(ruleFile));
        // Not through the registry, which would hide an exception, such as that of an absurd allocation.
        ModelContext model{.wszModelName = round % 2 ? kDriverModel : kDeviceModel};
        InitFeatureTable(model);
        ASSERT_NO_THROW(loaded += LoadModelData(model, folder.Path(), {})) << "round " << round;
    }
    EXPECT_GT(loaded, kRounds / 4);
    EXPECT_LT(loaded, kRounds);
    EXPECT_TRUE(AttachModelByName(kDriverModel));
    EXPECT_EQ(CurrentModel().pCapabilities->pPaperSizeList.size(), paperCount);
}

}  // namespace
}  // namespace orbelis::test
