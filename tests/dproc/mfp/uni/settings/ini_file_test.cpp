/*
 * Writes small files into a temporary folder and checks how GetIniValue and IniSection read them:
 * which spellings of a section match, where a line or a section ends, and when there is no value.
 */
#include "dproc/mfp/uni/settings/ini_file.h"

#include <gtest/gtest.h>

#include "base/format.h"
#include "tests/support/files.h"

namespace orbelis::test {
namespace {

using namespace std::string_literals;

TEST(IniFile, ReadsAValueInTheGivenCodePage) {
    // A blank line, a semicolon line or another header before the key hides it, and a second
    // section of the same name is not searched. The last row needs the s suffix: a plain literal
    // would be cut at its zero byte, and the second Key line would not reach the file.
    const std::pair<std::string, std::optional<std::wstring>> cases[] = {
        {"[INFO]\r\n KEY = a \x80 b \t", L"a \u20AC b"},
        {"[Info]\r\nKey=\"a\"", L"a"},
        {"[Info]\r\nKey=\"a", L"\"a"},
        {"[Info]\r\n;note=1\r\nKey=a", std::nullopt},
        {"[Info]\r\n\r\nKey=a", std::nullopt},
        {"[Info]\r\n[Other]\r\nKey=a", std::nullopt},
        {"[Other]\r\nKey=a\r\n [info] \r\nKey=b\r\n", L"b"},
        {"[Info]\r\nOther=1\r\n[Info]\r\nKey=a", std::nullopt},
        {"[Info]\nKey=a", std::nullopt},
        {"[ Info ]\r\nKey=a", std::nullopt},
        {"[Info]\r\nKey=a\rb\n", L"a\rb\n"},
        {"[Info]\r\nKey=a\0\r\nKey=b"s, L"a"},
    };
    const TemporaryFolder folder;
    for (const auto& [content, value] : cases) {
        WriteFileText(folder / L"a.ini", content);
        EXPECT_EQ(ui::GetIniValue(folder / L"a.ini", 1252, L"Info", L"Key"), value) << content;
    }
    EXPECT_EQ(ui::GetIniValue(folder / L"missing.ini", 1252, L"Info", L"Key"), std::nullopt);
}

TEST(IniFile, ListsAnyNumberOfKeys) {
    std::string content = "[Info]\r\n";
    for (int i = 0; i < 300; ++i) content += Format("Key%d=x\r\n", i);
    const TemporaryFolder folder;
    WriteFileText(folder / L"a.ini", content);
    EXPECT_EQ(ui::IniSection(folder / L"a.ini", L"info").Keys().size(), 300u);
}

}  // namespace
}  // namespace orbelis::test
