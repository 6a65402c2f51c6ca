#include "common/settings/settings_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "common/settings/section_mapper.h"
#include "tests/support/files.h"

namespace orbelis::test {
namespace {

SettingsTextStore Parse(std::wstring_view text) {
    return SettingsTextStore::ParseSettingsText(text).value();
}

TEST(SettingsText, ReadsValues) {
    const std::pair<std::wstring, std::optional<std::wstring>> cases[] = {
        {L"[S]\r\n k \t= a=b ", L"a=b"},
        {L"[S]\r\nk=1\nj=2", L"1\nj=2"},
        {L" [S] ignored\r\nk=\"a\\r\\n\\\"\\'\\\\\\xb\\\"", L"a\r\n\"'\\b"},
        {L"[S]\r\nk=\"\"", L""},
        {L"[S]\r\nk=1\r\nk=2\r\n[S]\r\nk=3", L"1"},
        {L"[S]\r\n[]\r\n[\r\nk=1", L"1"},
        {L"[S]\r\nk=" + std::wstring(2000, L'x'), std::wstring(1023, L'x')},
        {L"[S]\r\nk=", std::nullopt},
        {L"[S]\r\nK=1\r\n;k=1", std::nullopt},
        {L"[ S ]\r\nk=1", std::nullopt},
        {L"[S]\r\n[S]\r\nk=1", std::nullopt},
        {std::wstring(L"[S]\r\n\0k=1", 9), std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(Parse(text).GetSettingsString(L"S", L"k"), value) << text;
}

TEST(SettingsText, ReadsNumbersFromTheFirst63CharactersOfTheValue) {
    const std::pair<std::wstring, std::optional<int>> cases[] = {
        {L"k=12ab", 12},
        {L"k=ab", 0},
        {L"k= -7 ", -7},
        {L"k=+7", 7},
        {L"k=" + std::wstring(61, L'0') + L"12", 12},
        {L"k=" + std::wstring(61, L'0') + L"123", 12},
        {L"k=" + std::wstring(63, L'0') + L"5", 0},
        {L"k=", std::nullopt},
        {L"j=1", std::nullopt},
    };
    for (const auto& [line, number] : cases)
        EXPECT_EQ(Parse(L"[S]\r\n" + line).GetSettingsInt(L"S", L"k"), number) << line;
}

TEST(SettingsText, KeepsItsShapeWhenChanged) {
    SettingsTextStore store = Parse(L"loose\r\n\r\n[A]\r\n  ; note\r\nx = 1\r\ny=2");
    store.SetSettingsInt(L"A", L"x", -3);
    store.SetSettingsString(L"A", L"z", L"it's\r\n");
    store.SetSettingsString(L"B", L"x", L"");
    EXPECT_FALSE(store.SetSettingsValue(L"B", L"y", L""));
    EXPECT_EQ(store.BuildSettingsText(),
              L"loose\r\n\r\n[A]\r\n  ; note\r\nx=-3\r\ny=2\r\nz=\"it\\'s\\r\\n\"\r\n\r\n[B]\r\nx=\"\"\r\n");
}

TEST(SettingsText, CopyOutlivesAndIgnoresItsSource) {
    auto source = std::make_optional(Parse(L"[A]\r\nk=1\r\nshort=2\r\n[B]\r\nk=3"));
    SettingsTextStore copy = *source;
    source->SetSettingsInt(L"A", L"k", 9);
    SettingsTextStore assigned = Parse(L"[C]\r\nx=1");
    assigned = copy;
    source.reset();
    for (const SettingsTextStore* store : {&copy, &assigned}) {
        EXPECT_EQ(store->GetSettingsInt(L"A", L"k"), 1);
        EXPECT_EQ(store->GetSettingsInt(L"A", L"short"), 2);
        EXPECT_EQ(store->GetSettingsInt(L"B", L"k"), 3);
        EXPECT_FALSE(store->HasSection(L"C"));
    }
    copy.SetSettingsInt(L"A", L"k", 5);
    EXPECT_EQ(copy.GetSettingsInt(L"A", L"k"), 5);
    EXPECT_EQ(assigned.GetSettingsInt(L"A", L"k"), 1);
}

TEST(SettingsText, FileIsUtf8WithAMark) {
    const TemporaryFolder folder;
    const std::wstring path = folder / L"a.qsf";
    std::string content = "[A]\r\nk=";
    for (int i = 0; i < 500; ++i) content += "\xE4\xB8\xAD";
    WriteFileText(path, content);
    ASSERT_TRUE(SettingsTextStore::ReadSettingsTextFile(path).value().WriteSettingsTextFile(path));
    EXPECT_EQ(ReadFileText(path), "\xEF\xBB\xBF" + content + "\r\n");

    WriteFileText(path, "\xEF\xBB\xBF");
    EXPECT_FALSE(SettingsTextStore::ReadSettingsTextFile(path));
}

TEST(SettingsText, AFileWithoutAPathIsRefusedAsAnArgument) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(SettingsTextStore::ReadSettingsTextFile(L""));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

// A key that the text cannot take, such as one without a name, makes the whole mapping fail, and the keys after it are
// still written.
TEST(SectionMapper, AKeyThatCannotBeWrittenFailsAndTheOthersGoOn) {
    int32_t number = 7;
    wchar_t wide[8] = L"wide";
    char narrow[8] = "narrow";
    std::optional<std::wstring> text = L"text";
    const std::pair<const char*, std::function<void(SectionMapper&)>> cases[] = {
        {"number", [&](SectionMapper& mapper) { mapper.Map(L"", number); }},
        {"wide text", [&](SectionMapper& mapper) { mapper.Map(L"", wide); }},
        {"8-bit text", [&](SectionMapper& mapper) { mapper.Map(L"", narrow); }},
        {"free text", [&](SectionMapper& mapper) { mapper.MapText(L"", text); }},
        {"count", [&](SectionMapper& mapper) { mapper.MapCount(L"", 3, 5); }},
    };
    for (const auto& [what, refused] : cases) {
        SettingsTextStore store;
        SectionMapper writer = SectionMapper::Writer(store);
        writer.Enter(L"S");
        refused(writer);
        writer.Map(L"after", number);
        SetLastError(ERROR_SUCCESS);
        EXPECT_FALSE(writer.Succeeded()) << what;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER)) << what;
        EXPECT_EQ(store.GetSettingsInt(L"S", L"after"), 7) << what;
    }

    SettingsTextStore store;
    SectionMapper writer = SectionMapper::Writer(store);
    writer.Enter(L"S");
    writer.Map(L"number", number);
    writer.MapText(L"text", text);
    EXPECT_TRUE(writer.Succeeded());
}

}  // namespace
}  // namespace orbelis::test
