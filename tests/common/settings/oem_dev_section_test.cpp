#include "common/settings/oem_dev_section.h"

#include <gtest/gtest.h>

#include "base/format.h"
#include "common/records/doc_keys.h"
#include "common/records/option_values.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

DocDMode Read(const std::wstring& lines, const OemDevScope& scope = {}, const ModelCapabilities& capabilities = {}) {
    DocDMode settings = BuiltInDocDMode();
    settings.PTInfoEach[2] = {.nValue = kTray3, .nPaperType2 = 270};
    EXPECT_TRUE(ReadOemDevOnly(SettingsTextStore::ParseSettingsText(L"[OEMDEV]\r\n" + lines).value(), settings,
                               capabilities, scope));
    return settings;
}

SettingsTextStore Write(const DocDMode& settings, SettingsMode mode, const ModelCapabilities& capabilities = {}) {
    SettingsTextStore store;
    WriteOemDevOnly(store, settings, capabilities, mode);
    return store;
}

TEST(OemDevSection, EveryKeyThatIsWrittenComesBack) {
    DocDMode settings{};
    for (const DocKey& key : DocKeys()) {
        key.field.Set(settings, -key.field.offset | 1);
        key.field.SetText(settings, key.name);
        key.field.SetText(settings, std::wstring(600, L'\u4e2d'));
    }
    settings.SubFontEntryNum = 27;
    const std::wstring text = Write(settings, SettingsMode::File).BuildSettingsText();
    DocDMode copy{};
    ASSERT_TRUE(ReadOemDevOnly(SettingsTextStore::ParseSettingsText(text).value(), copy, {}));
    EXPECT_EQ(Write(copy, SettingsMode::File).BuildSettingsText(), text);
    EXPECT_TRUE(text.starts_with(L"[OEMDEV]\r\nnOrientation=185\r\nnPaperSize=-73\r\n"));
}

TEST(OemDevSection, ModeAndVariantChooseTheKeys) {
    for (const bool on : {false, true}) {
        const VariantSwitch variants({{"_PRP_COVER_TYPE1", on}});
        const SettingsTextStore store = Write({}, on ? SettingsMode::Preset : SettingsMode::File);
        const auto has = [&](std::wstring_view key) { return store.GetSettingsValue(kOemDevSection, key).has_value(); };
        EXPECT_EQ(has(L"bPassthruOff"), on);
        EXPECT_NE(has(L"nOutputMethod"), on);
        EXPECT_EQ(has(L"CoverPrinter.bSeparator"), on);
        EXPECT_NE(has(L"CoverMFP.bPIFCover"), on);
    }
}

TEST(OemDevSection, SwitchesAndFixedSettingsKeepTheirFields) {
    const std::wstring lines =
        L"nOrientation=2\r\nnCopies=12abc\r\nnColorMode=1\r\nnDefaultSource=259\r\nnMediaType=260";
    const DocDMode all = Read(lines);
    EXPECT_EQ(std::vector<int>({all.nOrientation, all.nCopies, all.nColorMode, all.nMediaType}),
              std::vector({2, 12, 1, 260}));

    ModelCapabilities capabilities;
    capabilities.bPaperSourceTraySetting = true;
    const DocDMode some = Read(lines, {SettingsMode::Preset, {.copies = 1}, {1, {{"selectcolor"}}}}, capabilities);
    EXPECT_EQ(std::vector<int>({some.nOrientation, some.nCopies, some.nColorMode, some.nMediaType}),
              std::vector({1, 12, 0, 270}));
}

TEST(OemDevSection, DependentFieldsFollow) {
    const DocDMode settings = Read(L"sizPaper.cx=1480\r\nsizOutPaper.cx=9\r\nSubFontEntryNum=900");
    EXPECT_EQ(settings.sizOutPaper.cx, 1480);
    EXPECT_EQ(settings.SubFontEntryNum, 27);
}

// A byte or a 16-bit field is widened by its own sign, and a value read keeps only the bits that fit the field.
TEST(OemDevSection, NumbersFollowTheirFieldsWidthAndSign) {
    DocDMode settings{};
    settings.bCollate = 200;
    settings.nMonoDensity = static_cast<int8_t>(200);
    settings.nCopies = UINT16_MAX;
    settings.nPaperSize = -2;
    const SettingsTextStore store = Write(settings, SettingsMode::File);
    const std::pair<const wchar_t*, std::wstring_view> written[] = {
        {L"bCollate", L"200"}, {L"nMonoDensity", L"-56"}, {L"nCopies", L"65535"}, {L"nPaperSize", L"-2"}};
    for (const auto& [key, text] : written)
        EXPECT_EQ(store.GetSettingsValue(kOemDevSection, key).value_or(L""), text) << key;

    const DocDMode read = Read(
        L"bCollate=300\r\nbJobOffset=-1\r\nnPrintPosition=abc\r\nnMonoDensity=200\r\n"
        L"nCopies=65537\r\nnPaperSize=+7x");
    EXPECT_EQ(std::vector<int>({read.bCollate, read.bJobOffset, read.nPrintPosition, read.nMonoDensity, read.nCopies,
                                read.nPaperSize}),
              std::vector({44, 255, 0, -56, 1, 7}));
}

// A preset that leaves the trays' paper types alone takes the media type of its tray's entry, and only when there is
// one; with the automatic tray its own media type counts.
TEST(OemDevSection, MediaTypeFollowsTheTrayOnlyWhenAnEntryHasIt) {
    ModelCapabilities capabilities;
    capabilities.bPaperSourceTraySetting = true;
    const OemDevScope preset{SettingsMode::Preset, {}};
    const std::pair<int, int> cases[] = {{kTray3, 270}, {kTray4, kMediaTypePlain}, {kTrayAuto, 260}};
    for (const auto& [tray, mediaType] : cases) {
        const DocDMode settings = Read(Format(L"nDefaultSource=%d\r\nnMediaType=260", tray), preset, capabilities);
        EXPECT_EQ(settings.nMediaType, mediaType) << tray;
    }
    capabilities.bMediaTypeDetail = true;
    EXPECT_EQ(Read(Format(L"nDefaultSource=%d\r\nnMediaType=260", kTray3), preset, capabilities).nMediaType, 260);
}

TEST(OemDevSection, AnsiTextThatDoesNotFitFailsAlone) {
    DocDMode settings{};
    std::ranges::fill(settings.szQVSectionName, 'x');
    EXPECT_FALSE(
        ReadOemDevOnly(SettingsTextStore::ParseSettingsText(L"[OEMDEV]\r\nszQVSectionName=123456789\r\nbNup=1").value(),
                       settings, {}));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_STREQ(settings.szQVSectionName, "xxxxxxxx");
    EXPECT_EQ(settings.bNup, 1);
}

TEST(OemDevSection, PasswordCopyIsWrittenAsOff) {
    ModelCapabilities capabilities;
    capabilities.nCopyProtect = 2;
    const DocDMode settings{.bCopyProtect = 1, .nCSE_CopyProtectOp = kCopySecurityPasswordCopy};
    EXPECT_EQ(Write(settings, SettingsMode::File, capabilities).GetSettingsInt(kOemDevSection, L"bCopyProtect"), 0);
    EXPECT_EQ(Write(settings, SettingsMode::File).GetSettingsInt(kOemDevSection, L"bCopyProtect"), 1);
}

}  // namespace
}  // namespace orbelis::test
