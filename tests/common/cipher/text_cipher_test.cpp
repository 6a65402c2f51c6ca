/*
 * Checks how texts, passwords and data are enciphered for a printer and where the key comes from.
 * Settings of method, key id and model id choose the cipher; under key id 0 the key comes from
 * material stored with the printer, otherwise from the built-in keys. The first tests need no
 * printer and pass a null handle, the middle ones write and read the printer's InitDataBackup
 * value, and the last ones build data files to see how the settings are read from them.
 */
#include "common/cipher/text_cipher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <numeric>

#include "tests/support/data_file_builder.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

using enum CipherMethod;

// An empty cipherSize stands for a refusal. AES adds at least one byte and rounds up to 16: 15
// characters give 16 bytes, 16 give 32. Des gives 72 for 7 characters and for 64 alike. A result
// larger than the capacity is refused, not cut.
TEST(TextCipher, TextsComeBackOrAreRefused) {
    const struct {
        CipherMethod method;
        std::string text;
        size_t capacity;
        std::optional<size_t> cipherSize;
    } cases[] = {
        {None, "secret", 73, 16},
        {None, std::string(16, 'x'), 31, std::nullopt},
        {Des, "se+cret", 73, 72},
        {Des, std::string(64, 'x'), 72, 72},
        {Des, "secret", 71, std::nullopt},
        {Aes, "", 16, 16},
        {Aes, std::string(15, 'x'), 16, 16},
        {Aes, std::string(16, 'x'), 32, 32},
        {Aes, std::string(16, 'x'), 31, std::nullopt},
        // The capacity that just fits, and one less.
        {Aes, std::string(15, 'x'), 15, std::nullopt},
        {Aes, std::string(31, 'x'), 32, 32},
        {Aes, std::string(32, 'x'), 48, 48},
        {Aes, std::string(32, 'x'), 47, std::nullopt},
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

// A search that finds nothing returns an empty range at the end of the haystack.
bool Contains(ByteView haystack, ByteView needle) {
    return std::ranges::search(haystack, needle).begin() != haystack.end();
}

TEST(TextCipher, PasswordsAreEncipheredUnderEveryMethod) {
    const std::wstring_view password = L"\u0100pass+";
    for (const CipherMethod method : {None, Des, Aes}) {
        const TextCipher cipher(nullptr, {method, 2});
        SecretText<162> field{};
        ASSERT_TRUE(cipher.SetPassword(field, password));
        // Six characters of two bytes are 12 bytes, which padding brings to 16.
        EXPECT_EQ(field.length, 16);
        // Looks for the bytes of "pass", the middle of the password.
        EXPECT_FALSE(Contains(field.bytes, BytesOfText(password.substr(1, 4))));
        // The refused password must leave the field alone: the next line still reads the first one
        // from it.
        EXPECT_FALSE(cipher.SetPassword(field, std::wstring(81, L'x')));
        EXPECT_EQ(cipher.GetPassword(field).View(), password);
        // A negative length in a stored field must give an empty password and not be taken for a
        // size.
        field.length = -5;
        EXPECT_TRUE(cipher.GetPassword(field).empty());
    }
}

// With None or Des as the method, these two calls ignore the ids 2 and 3 and give what AES gives
// with key id 1 and model id 0. None sends EncryptUIText the same way; only with Aes do the given
// ids count.
TEST(TextCipher, FieldsOutsideTheModelsCipherTakeTheBuiltInKey) {
    const TextCipher builtIn(nullptr, {Aes, 1, 0});
    for (const CipherMethod method : {None, Des}) {
        const TextCipher cipher(nullptr, {method, 2, 3});
        EXPECT_EQ(cipher.EncryptUITextAes("abc", 80), builtIn.EncryptUIText("abc", 80));
        EXPECT_EQ(cipher.EncryptUIData(BytesOfText("abc"), 80), builtIn.EncryptUIData(BytesOfText("abc"), 80));
    }
    EXPECT_EQ(TextCipher(nullptr, {None, 2, 3}).EncryptUIText("abc", 80), builtIn.EncryptUIText("abc", 80));
    EXPECT_NE(TextCipher(nullptr, {Aes, 2, 3}).EncryptUIData(BytesOfText("abc"), 80),
              builtIn.EncryptUIData(BytesOfText("abc"), 80));
}

TEST(TextCipher, PasswordsThatOlderVersionsLeftInTheClearAreStillRead) {
    SecretText<146> field{};
    std::ranges::copy(BytesOfText(std::wstring_view(L"old")), field.bytes);
    // The length covers the whole field. 146 is no multiple of 8 or 16, so it cannot be the size
    // of a padded cipher text. The zeros after "old" end the text.
    field.length = sizeof field.bytes;
    EXPECT_EQ(TextCipher(nullptr, {Des}).GetPassword(field).View(), L"old");
}

TEST(TextCipher, EachPrinterHasItsOwnKeyMaterial) {
    const TestPrinter first;
    const TestPrinter second;
    // The record is ten bytes written as 20 hex digits. The first shows that a byte from the far
    // end is added: 0xF0 + 0x11 = 0x101, of which 01 is kept. The other nine meet zeros and stay
    // F1 to F9.
    Bytes material(64);
    std::iota(material.begin(), material.begin() + 10, 0xF0);
    material.back() = 0x11;
    WritePrinterData(first.Handle(), L"InitDataBackup", StoredValue::Binary(material));
    // 41 bytes are one too few and give no record. The 42 ones written below are just enough, and
    // each byte becomes 1 + 1 = 02.
    WritePrinterData(second.Handle(), L"InitDataBackup", StoredValue::Binary(Bytes(41)));
    EXPECT_EQ(AsChars(GetUIKeyRecord(first.Handle()).value()), "01F1F2F3F4F5F6F7F8F9");
    EXPECT_EQ(GetUIKeyRecord(second.Handle()), std::nullopt);
    WritePrinterData(second.Handle(), L"InitDataBackup", StoredValue::Binary(Bytes(42, 1)));
    EXPECT_EQ(AsChars(GetUIKeyRecord(second.Handle()).value()), "02020202020202020202");
    // Read again after the other printer's material has changed, to show that the two stay apart.
    EXPECT_EQ(AsChars(GetUIKeyRecord(first.Handle()).value()), "01F1F2F3F4F5F6F7F8F9");

    const auto encipher = [](const TestPrinter& printer, int keyId) {
        return TextCipher(printer.Handle(), {Aes, keyId}).EncryptUIText("abc", 16);
    };
    // Key id 0 takes each printer's own material, so the same text differs between them; key id 1
    // takes the built-in key and gives the same on both.
    EXPECT_NE(encipher(first, 0), encipher(second, 0));
    EXPECT_EQ(encipher(first, 1), encipher(second, 1));
}

TEST(TextCipher, KeyMaterialIsMadeOnlyForAModelWithKeyIdZero) {
    const AttachedModel model;
    const TestPrinter printer;
    // Any value found after this call would have been written by it, as the printer is new.
    model->cipher.dwEncKeyID = 1;
    CreateUIKeyMaterial(printer.Handle());
    EXPECT_FALSE(ReadPrinterData(printer.Handle(), L"InitDataBackup"));

    model->cipher.dwEncKeyID = 0;
    CreateUIKeyMaterial(printer.Handle());
    const StoredValue first = ReadPrinterData(printer.Handle(), L"InitDataBackup");
    EXPECT_EQ(first.type, static_cast<DWORD>(REG_BINARY));
    EXPECT_EQ(first.bytes.size(), 64u);
    const auto record = GetUIKeyRecord(printer.Handle());
    ASSERT_TRUE(record);
    EXPECT_TRUE(std::ranges::all_of(*record, [](uint8_t c) { return std::isdigit(c) || (c >= 'A' && c <= 'F'); }));
    // A second call replaces the stored material, so a text enciphered earlier under key id 0 can
    // no longer be read.
    CreateUIKeyMaterial(printer.Handle());
    EXPECT_NE(ReadPrinterData(printer.Handle(), L"InitDataBackup").bytes, first.bytes) << "new random material";
}

// The head of the cipher's list is two words, which may be the last of the file.
TEST(CipherSettings, AListHeadOfTwoWordsAtTheEndOfTheFileIsRead) {
    DataFileBuilder builder;
    qpd::SettingItem item{};
    CopyText(item.name, "Encryption");
    CopyText(item.value, "AES");
    const qpd::Offset first = builder.Store(BytesOfRecord(item));
    // Storing nothing tells where the next record will land. The table word has to hold the offset
    // of a list head that is not stored yet, so that offset is worked out from the sizes of what
    // comes between: the word itself, the section's header and its descriptor.
    const qpd::Offset tableWord = builder.Store({});
    const qpd::Offset head =
        tableWord + sizeof(qpd::Offset) + sizeof(qpd::SectionHeader) + sizeof(qpd::SectionDescriptor);
    builder.Section("UI_Encryption", {.count = 1, .table = builder.Store(BytesOfRecord(head))});
    // Confirms that the head landed where the table word says. It is stored last, so the file ends
    // with its two words: a count of one and the offset of the item.
    ASSERT_EQ(builder.Store(BytesOfRecord(qpd::CipherListHead{1, first})), head);
    EXPECT_EQ(LoadCipherSettings(builder.Open()).dwEncryption, CipherMethod::Aes);
}

// The lower-case "encryption" and "des" are understood and win over "AESX", and " 7x" reads as 7.
// Loading passes over the key id 0 and ends with 1, while ReadCipherSettings gives the 0 as it
// stands.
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
