/*
 * Tests the rules for fields that are kept as ANSI text: cutting to a number of bytes, e-mail
 * addresses and account codes. The first two take the code page as an argument, so their results
 * do not hang on the system's own.
 */
#include "dproc/mfp/uni/popups/ansi_fields.h"

#include <gmock/gmock.h>

namespace orbelis::test {
namespace {

using namespace ui;

constexpr UINT kWestern = 1252;
constexpr UINT kJapanese = 932;

TEST(AnsiFields, AreCutBetweenCharacters) {
    const std::wstring japanese = L"\u3042\u3044\u3046";  // two bytes each in code page 932
    // The limit counts bytes: of three two-byte characters, 5 bytes keep two, since the fifth
    // would hold half a character, and 1 byte keeps none.
    const struct {
        std::wstring text;
        size_t maxBytes;
        UINT codePage;
        std::wstring_view kept;
    } cases[] = {
        {L"abcde", 4, kWestern, L"abcd"},
        {L"abc", 4, kWestern, L"abc"},
        {japanese, 4, kJapanese, L"\u3042\u3044"},
        {japanese, 5, kJapanese, L"\u3042\u3044"},
        {L"a" + japanese, 4, kJapanese, L"a\u3042"},
        {japanese, 1, kJapanese, L""},
        {L"", 4, kJapanese, L""},
    };
    for (const auto& [text, maxBytes, codePage, kept] : cases) {
        EXPECT_EQ(WithinAnsiBytes(text, maxBytes, codePage), kept) << maxBytes;
    }
    // The first two characters take 1 + 2 bytes; a third would make 5.
    EXPECT_EQ(ToAnsiWithin(L"a" + japanese, 4, kJapanese), "a\x82\xA0");
}

TEST(AnsiFields, AnEmailAddressHasOneAtSignBetweenSingleBytes) {
    // An empty address passes. The last one fails because its first character takes two bytes in
    // code page 932.
    const std::pair<std::wstring_view, bool> cases[] = {
        {L"", true},
        {L"name@example.com", true},
        {L"a@b", true},
        {L"@example.com", false},
        {L"name@", false},
        {L"name@@example.com", false},
        {L"a@b@c", false},
        {L"name", false},
        {L"\u3042@example.com", false},
    };
    for (const auto& [address, valid] : cases) {
        EXPECT_EQ(IsValidEmailAddress(address, kJapanese), valid) << testing::PrintToString(std::wstring(address));
    }
}

// The cases fit one rule: a code is empty, or has four characters whose leading digits make at
// least 2. "12ab" counts as 12 and passes, "0001" as 1 and "a123" as 0 fail, and "123" is too
// short.
TEST(AnsiFields, AnAccountCodeIsJudgedByItsLeadingDigits) {
    const std::pair<std::string_view, bool> cases[] = {
        {"", true},      {"0002", true}, {"9999", true}, {"12ab", true},  {"0001", false},
        {"0000", false}, {"12", false},  {"123", false}, {"a123", false}, {"1", false},
    };
    for (const auto& [code, accepted] : cases) EXPECT_EQ(IsAcceptedAccountCode(code), accepted) << code;
}

}  // namespace
}  // namespace orbelis::test
