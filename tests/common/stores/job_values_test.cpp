#include "common/stores/job_values.h"

#include "tests/common/stores/store_test.h"

namespace orbelis::test {
namespace {

using JobValues = StoreTest;

// The rendering library reads the list as one block of fixed size, whatever the record claims.
TEST_F(JobValues, TheOptionListIsOneBlockOfACountAndAtMost64Ids) {
    for (const uint32_t count : {0u, 3u, 64u, 70u}) {
        SCOPED_TRACE(count);
        options.OptionCount = count;
        for (uint32_t i = 0; i < kMaxDeviceOptions; ++i) options.OptionIndex[i] = 100 + i;
        ASSERT_TRUE(WriteOptionIdList(Key(), options));
        const StoredValue stored = Key().Read(kOptionIdListValue);
        EXPECT_EQ(stored.type, static_cast<DWORD>(REG_BINARY));
        const auto list = stored.As<OptionIdList>();
        ASSERT_TRUE(list);
        const uint32_t kept = std::min<uint32_t>(count, kMaxDeviceOptions);
        EXPECT_EQ(list->count, kept);
        for (uint32_t i = 0; i < kMaxDeviceOptions; ++i) EXPECT_EQ(list->indexes[i], i < kept ? 100 + i : 0) << i;
    }
}

}  // namespace
}  // namespace orbelis::test
