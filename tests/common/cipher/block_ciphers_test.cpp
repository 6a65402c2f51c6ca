/*
 * Checks the hash, the block ciphers and the padded ciphers built on them against published
 * vectors, against the openssl program and against each other. Hex turns vectors into arrays,
 * Pattern makes plain text of any length, and OpenSsl runs the outside tool on temporary files.
 * The later tests fix the rules on top of the ciphers: the padding, what happens to an incomplete
 * block, and which key material an id selects.
 */
#include <gtest/gtest.h>

#include "base/encoding.h"
#include "common/cipher/aes.h"
#include "common/cipher/padded_ciphers.h"
#include "common/cipher/sha256.h"
#include "tests/support/files.h"
#include "tests/support/outside_tool.h"

namespace orbelis::test {
namespace {

// The digits must give exactly as many bytes as the array holds: the copy does not check the
// array's end, and fewer would leave the rest unset.
template <class Array>
Array Hex(std::string_view digits) {
    Array bytes;
    std::ranges::copy(FromHex(digits).value(), bytes.begin());
    return bytes;
}

// Only the low eight bits are kept: at i = 7, 259 + 1 = 260 gives 4. Without i / 7 the text would
// repeat every 256 bytes.
std::string Pattern(size_t size) {
    std::string text;
    for (size_t i = 0; i < size; ++i) text += static_cast<char>(i * 37 + i / 7);
    return text;
}

// The caller's arguments follow the common ones. The data goes through files, so arbitrary bytes
// pass unchanged.
std::string OpenSsl(std::vector<std::string> arguments, std::string_view input) {
    const TemporaryFolder folder;
    WriteFileText(folder / L"in", input);
    arguments.insert(arguments.begin(),
                     {"openssl", "enc", "-in", UnixPath(folder / L"in"), "-out", UnixPath(folder / L"out")});
    ToolOutput(arguments);
    return ReadFileText(folder / L"out");
}

TEST(Sha256, GivesThePublishedDigests) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
        {"abc", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1"},
        {std::string(1'000'000, 'a'), "CDC76E5C9914FB9281A1C7E284D73E67F1809A48A497200E046D39CCC7112CD0"},
    };
    for (const auto& [message, digest] : cases) EXPECT_EQ(ToHex(Sha256(BytesOfText(message))), digest);
}

TEST(Aes, GivesThePublishedCipher) {
    const Aes256 aes(Hex<Aes256::Key>("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"));
    auto block = Hex<Aes256::Block>("00112233445566778899aabbccddeeff");
    // With a zero IV the first CBC block is the plain block cipher, which is what the vector
    // describes.
    aes.EncryptCbc(block, {});
    EXPECT_EQ(ToHex(block), "8EA2B7CA516745BFEAFC49904B496089");
}

TEST(Des, GivesThePublishedCipher) {
    auto block = Hex<DesKey>("4e0cc1c04a23d746");
    Des(Hex<DesKey>("0123456789abcdef")).Encrypt(block);
    EXPECT_EQ(ToHex(block), "3FA40E8A984D4815");
}

TEST(Des, AgreesWithOpenSsl) {
    // 1003 is 125 * 8 + 3, so five pad bytes are needed. openssl adds its own here, and the
    // comparison covers the padding as well.
    const std::string plain = Pattern(1003);
    const std::string key = ToHex(DesKeyFor({1, 0}));
    const Bytes cipher = DesEncrypt(BytesOfText(plain), Padding::Add, {1, 0});
    // Triple DES with three equal keys is DES, and needs no legacy provider.
    EXPECT_EQ(AsChars(cipher), OpenSsl({"-des-ede3", "-K", key + key + key}, plain));
    EXPECT_EQ(AsChars(DesDecrypt(cipher, Padding::Add, {1, 0})), plain);
}

TEST(Aes, AgreesWithOpenSslButForOurPadding) {
    const std::string plain = Pattern(1003);
    const CipherKeyRecord material = DefaultKeyMaterial();
    // The key is the SHA-256 of the material's first ten bytes. The IV is the first half of the
    // SHA-256 of its last ten: 32 hex digits, 16 bytes.
    const std::string key = ToHex(Sha256(std::span(material).first(10)));
    const std::string iv = ToHex(Sha256(std::span(material).last(10))).substr(0, 32);
    const Bytes cipher = AesCbcEncrypt(BytesOfText(plain), Padding::Add, material, {0, 0});
    // 1003 is 62 * 16 + 11, which leaves five bytes to fill. Ours hold 4, one less than their
    // count, where openssl would write 5; so the text is padded by hand and openssl told not to
    // pad.
    EXPECT_EQ(AsChars(cipher), OpenSsl({"-aes-256-cbc", "-nopad", "-K", key, "-iv", iv}, plain + "\4\4\4\4\4"));
    EXPECT_EQ(AsChars(AesCbcDecrypt(cipher, material, {0, 0})), plain);
}

// Of 20 bytes, DES takes two blocks of 8 and AES one of 16. Either way the last four are left as
// they were.
TEST(PaddedCiphers, WithoutPaddingTheTailStaysInTheClear) {
    const std::string plain = Pattern(20);
    EXPECT_EQ(AsChars(DesEncrypt(BytesOfText(plain), Padding::None, {})).substr(16), plain.substr(16));
    EXPECT_EQ(AsChars(AesCbcEncrypt(BytesOfText(plain), Padding::None, {}, {})).substr(16), plain.substr(16));
}

// A text of 5 bytes gets 11 pad bytes of value 10, and one of 15 gets a single 0. A full block
// gets a whole block more, so the last byte can be read as padding whatever the length.
TEST(PaddedCiphers, AesPadsWithTheCountOfPadBytesLessOne) {
    const struct {
        size_t length, padded;
        char padValue;
    } cases[] = {{0, 16, 15}, {5, 16, 10}, {15, 16, 0}, {16, 32, 15}};
    const CipherKeyRecord material = DefaultKeyMaterial();
    for (const auto& [length, padded, padValue] : cases) {
        SCOPED_TRACE(length);
        const std::string plain = Pattern(length);
        const Bytes cipher = AesCbcEncrypt(BytesOfText(plain), Padding::Add, material, {0, 0});
        ASSERT_EQ(cipher.size(), padded);
        const std::string padding(padded - length, padValue);
        // Padding by hand and enciphering without padding must give the same bytes, which checks
        // the pad bytes themselves and not just the size.
        EXPECT_EQ(cipher, AesCbcEncrypt(BytesOfText(plain + padding), Padding::None, material, {0, 0}));
        EXPECT_EQ(AsChars(AesCbcDecrypt(cipher, material, {0, 0})), plain);
    }
}

TEST(PaddedCiphers, AesTakesTheCallersMaterialOnlyWithKeyIdZero) {
    const std::string text = Pattern(48);
    const ByteView plain = BytesOfText(text);
    const CipherKeyRecord material = DefaultKeyMaterial();
    CipherKeyRecord otherIv = material;
    // Byte 15 lies outside the ten bytes that the key is made from, so only the IV changes.
    otherIv[15] ^= 1;
    const Bytes cipher = AesCbcEncrypt(plain, Padding::None, material, {0, 0});
    const Bytes withOtherIv = AesCbcEncrypt(plain, Padding::None, otherIv, {0, 0});
    // CBC chains the blocks, so another IV must change each of the three, not just the first.
    for (size_t block = 0; block < plain.size(); block += Aes256::kBlockSize) {
        EXPECT_FALSE(std::equal(cipher.begin() + block, cipher.begin() + block + Aes256::kBlockSize,
                                withOtherIv.begin() + block))
            << "block at " << block;
    }
    // With key id 1 the material passed in makes no difference, and the table's row passed in as
    // the caller's material under id 0 gives the same cipher.
    const Bytes fromTable = AesCbcEncrypt(plain, Padding::None, material, {1, 0});
    EXPECT_EQ(AesCbcEncrypt(plain, Padding::None, otherIv, {1, 0}), fromTable);
    EXPECT_EQ(AesCbcEncrypt(plain, Padding::None, AesKeyMaterialFor({1, 0}), {0, 0}), fromTable);
    EXPECT_NE(fromTable, cipher);
}

TEST(PaddedCiphers, PaddingThatClaimsTooMuchGivesNothing) {
    // A last byte of 16 would mean 17 pad bytes, more than the block holds.
    const Bytes cipher = AesCbcEncrypt(Bytes(16, 16), Padding::None, {}, {});
    EXPECT_TRUE(AesCbcDecrypt(cipher, {}, {}).empty());
    EXPECT_TRUE(AesCbcDecrypt({}, {}, {}).empty());
}

TEST(BuiltInKeys, UnknownIdsTakeTheDefaultRow) {
    // An unknown first id and an unknown second one lead to the same row, which is not the row of
    // {1, 0}.
    EXPECT_EQ(DesKeyFor({77, 0}), DesKeyFor({1, 77}));
    EXPECT_NE(DesKeyFor({77, 0}), DesKeyFor({1, 0}));
    EXPECT_NE(AesKeyMaterialFor({1, 1}), AesKeyMaterialFor({1, 0}));
}

}  // namespace
}  // namespace orbelis::test
