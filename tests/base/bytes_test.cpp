#include "base/bytes.h"

#include <gtest/gtest.h>

#include "base/file.h"
#include "base/owner.h"
#include "tests/support/files.h"
#include "tests/support/outside_tool.h"

namespace orbelis {
namespace {

TEST(ByteReader, NeverReadsBeyondItsBytes) {
    const Bytes bytes{1, 2, 0, 'a', 'b'};
    ByteReader reader(bytes);
    EXPECT_EQ(reader.At<std::uint16_t>(1), 2);
    EXPECT_FALSE(reader.At<std::uint32_t>(2));
    EXPECT_FALSE(reader.BytesAt(0xFFFFFFFF, 2));
    EXPECT_FALSE(reader.TextAt<char>(3, 10));
    EXPECT_EQ(reader.TextAt<char>(3, 2), "ab");
    EXPECT_FALSE(reader.NextArray<std::uint32_t>(0x40000001));  // 4 bytes, were the product to wrap
    EXPECT_EQ(reader.Next<std::uint16_t>(), 0x0201);
}

TEST(File, AFailedReplacementLeavesTheOldFileAndNothingElse) {
    const test::TemporaryFolder folder;
    const std::wstring path = folder / L"settings";
    test::WriteFileText(path, "old");
    {
        const UniqueHandle lock(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_FALSE(ReplaceWholeFile(path, BytesOfText("new")));
    }
    EXPECT_EQ(test::ReadFileText(path), "old");
    EXPECT_EQ(test::ToolOutput({"ls", test::UnixPath(folder.Path())}), "settings\n");
    EXPECT_FALSE(ReadWholeFile(path, 2));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_FILE_TOO_LARGE});
}

}  // namespace
}  // namespace orbelis
