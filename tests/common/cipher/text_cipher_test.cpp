#include "common/cipher/text_cipher.h"

#include <gtest/gtest.h>

#include <numeric>

#include "tests/support/data_file_builder.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

using enum CipherMethod;

TEST(TextCipher, TextsComeBackOrAreRefused) {
    const struct {
        CipherMethod method;
        std::string text;
        size_t capacity;
        std::optional<size_t> cipherSize;
    } cases[] = {
        {None, "secret", 73, 6},
        {Des, "se+cret", 73, 72},
        {Des, std::string(64, 'x'), 72, 72},
        {Des, "secret", 71, std::nullopt},
        {Aes, "", 16, 16},
        {Aes, std::string(15, 'x'), 16, 16},
        {Aes, std::string(16, 'x'), 32, 32},
        {Aes, std::string(16, 'x'), 31, std::nullopt},
    };
    for (const auto& [method, text, capacity, cipherSize] : cases) {
        const TextCipher cipher(nullptr, {method});
        const auto bytes = cipher.EncryptUIText(text, capacity);
        ASSERT_EQ(bytes ? std::optional(bytes->size()) : std::nullopt, cipherSize) << text;
        if (bytes) {
            EXPECT_EQ(cipher.DecryptUIText(*bytes).View(), text);
        }
    }
}

TEST(TextCipher, PasswordsSurviveEveryMethod) {
    for (const CipherMethod method : {None, Des, Aes}) {
        const TextCipher cipher(nullptr, {method});
        SecretText<162> field{};
        ASSERT_TRUE(cipher.SetPassword(field, L"\u0100pass+"));
        EXPECT_EQ(field.length, method == Aes ? 16 : 162);
        EXPECT_FALSE(cipher.SetPassword(field, std::wstring(82, L'x')));
        EXPECT_EQ(cipher.GetPassword(field).View(), L"\u0100pass+");
        field.length = -5;
        EXPECT_TRUE(cipher.GetPassword(field).empty());
    }
}

TEST(TextCipher, MiddleServerTextsUseAesOnADesModel) {
    EXPECT_EQ(TextCipher(nullptr, {Des, 2, 3}).EncryptUITextAes("abc", 80),
              TextCipher(nullptr, {Aes, 1, 0}).EncryptUIText("abc", 80));
}

TEST(TextCipher, EachPrinterHasItsOwnKeyMaterial) {
    const TestPrinter first;
    const TestPrinter second;
    Bytes material(64);
    std::iota(material.begin(), material.begin() + 10, 0xF0);
    material.back() = 0x11;
    WritePrinterData(first.Handle(), L"InitDataBackup", StoredValue::Binary(material));
    WritePrinterData(second.Handle(), L"InitDataBackup", StoredValue::Binary(Bytes(41)));
    EXPECT_EQ(AsChars(GetUIKeyRecord(first.Handle()).value()), "01F1F2F3F4F5F6F7F8F9");
    EXPECT_EQ(GetUIKeyRecord(second.Handle()), std::nullopt);

    const auto encipher = [](const TestPrinter& printer, int keyId) {
        return TextCipher(printer.Handle(), {Aes, keyId}).EncryptUIText("abc", 16);
    };
    EXPECT_NE(encipher(first, 0), encipher(second, 0));
    EXPECT_EQ(encipher(first, 1), encipher(second, 1));
}

TEST(CipherSettings, OnlyLoadingIgnoresIdsBelowOne) {
    const DataFileReader file =
        DataFileBuilder()
            .Settings("UI_Encryption",
                      {{"Encryption", "AESX"}, {"encryption", "des"}, {"EncKeyID", "0"}, {"ModelID", " 7x"}},
                      SettingLayout::Cipher)
            .Open();
    const CipherSettings loaded = LoadCipherSettings(file);
    EXPECT_EQ(std::tuple(loaded.dwEncryption, loaded.dwEncKeyID, loaded.dwModelID), std::tuple(Des, 1, 7));
    EXPECT_EQ(ReadCipherSettings(file, {}).dwEncKeyID, 0);
}

}  // namespace
}  // namespace orbelis::test
