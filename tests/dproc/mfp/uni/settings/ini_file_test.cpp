#include "dproc/mfp/uni/settings/ini_file.h"

#include <gtest/gtest.h>

#include "base/format.h"
#include "tests/support/files.h"

namespace orbelis::test {
namespace {

TEST(IniFile, ReadsAValueInTheGivenCodePage) {
    const std::pair<std::string, std::optional<std::wstring>> cases[] = {
        {"[INFO]\r\n KEY = a \x80 b \t", L"a \u20AC b"},
        {"[Info]\r\nKey=\"a\"", L"a"},
        {"[Info]\r\nKey=\"a", L"\"a"},
        {"[Info]\r\n;note=1\r\nKey=a", std::nullopt},
        {"[Info]\r\n\r\nKey=a", std::nullopt},
        {"[Info]\r\n[Other]\r\nKey=a", std::nullopt},
    };
    const TemporaryFolder folder;
    for (const auto& [content, value] : cases) {
        WriteFileText(folder / L"a.ini", content);
        EXPECT_EQ(ui::GetIniValue(folder / L"a.ini", 1252, L"Info", L"Key"), value) << content;
    }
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
