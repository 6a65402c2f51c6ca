/*
 * Writes values to a real key under the current user and reads them back, then tries wrong types
 * and a key that does not exist. The fixture makes a uniquely named key for each test and deletes
 * it afterwards.
 */
#include "platform/registry.h"

#include <gmock/gmock.h>

#include "tests/support/files.h"

namespace orbelis {
namespace {

class Registry : public testing::Test {
protected:
    ~Registry() override { RegistryKey::CurrentUser().DeleteSubkey(path_); }

    // Declared before key_, which is created from it; members are initialised in this order.
    const std::wstring path_ = L"Software\\" + test::UniqueName(L"registry");
    const RegistryKey key_ = RegistryKey::Create(HKEY_CURRENT_USER, path_);
};

TEST_F(Registry, ValuesOfAnySizeComeBackAsWritten) {
    for (const std::size_t size : {0, 3, 100'000}) {
        const Bytes bytes(size, 7);
        ASSERT_TRUE(key_.Write(L"value", StoredValue::Binary(bytes)));
        const StoredValue value = key_.Read(L"value");
        EXPECT_TRUE(value);
        EXPECT_EQ(value.bytes, bytes);
    }
}

TEST_F(Registry, AValueOfAnotherTypeOrSizeIsNotTaken) {
    // Five bytes: two whole characters and half of a third, with no terminator. Reading it as text
    // drops the odd byte and gives "ab".
    key_.Write(L"unterminated", {REG_SZ, {'a', 0, 'b', 0, 'c'}});
    key_.Write(L"text", StoredValue::Text(L"x"));
    EXPECT_EQ(key_.Read(L"unterminated").AsText(), L"ab");
    EXPECT_FALSE(key_.Read(L"text").AsDword());
    EXPECT_FALSE(key_.Read(L"text").As<std::uint16_t>());
    EXPECT_FALSE(key_.Read(L"missing").AsText());
}

TEST_F(Registry, AMissingKeyHasNoValuesAndRefusesWrites) {
    const auto missing = RegistryKey::Open(key_.Get(), L"missing");
    // Checked first, while the error is still the one that Open left.
    EXPECT_EQ(GetLastError(), DWORD{ERROR_FILE_NOT_FOUND});
    EXPECT_FALSE(missing.Read(L"value"));
    EXPECT_FALSE(missing.Write(L"value", StoredValue::Dword(1)));
    EXPECT_THAT(missing.SubkeyNames(), testing::IsEmpty());
}

}  // namespace
}  // namespace orbelis
