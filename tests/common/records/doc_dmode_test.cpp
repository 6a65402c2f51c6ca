#include "common/records/doc_dmode.h"

#include <gtest/gtest.h>

#include "base/bytes.h"
#include "common/records/devmode.h"
#include "common/records/doc_keys.h"
#include "common/records/user_setting_info.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

TEST(FieldRef, NumbersKeepTheirWidthAndSign) {
    const struct {
        DocField field;
        int written, read;
    } cases[] = {
        {DOC_FIELD(nNup), 300, 44},
        {DOC_FIELD(nNup), -1, 255},
        {DOC_FIELD(nMonoDensity), 200, -56},
        {DOC_FIELD(WmkInfo.nAngle), -45, -45},
        {DOC_FIELD(WmkInfo.wSize), -1, 65535},
        {DOC_FIELD(PTInfoEach[3].nValue), INT_MIN, INT_MIN},
        {DOC_FIELD(szCPText), 7, 0},
        {DocField(), 7, 0},
    };
    for (const auto& [field, written, read] : cases) {
        DocDMode record{};
        field.Set(record, written);
        EXPECT_EQ(field.Get(record), read) << field.offset;
        field.Set(record, 0);
        EXPECT_EQ(std::ranges::count(BytesOfRecord(record), 0), sizeof record) << field.offset;
    }
}

TEST(FieldRef, TextsStayWithinTheirField) {
    DocDMode record;
    std::memset(&record, 'x', sizeof record);
    EXPECT_EQ(DOC_FIELD(szAccessNumber).AnsiText(record), "xxxx");
    DOC_FIELD(szExpenseCode).SetText(record, L"0123456789");
    EXPECT_STREQ(record.szExpenseCode, L"01234567");
    EXPECT_EQ(record.ExpenseCodePassword.bytes[0], 'x');
}

TEST(DocKeys, AreFoundByNameAndNeverOverlap) {
    std::set<size_t> covered;
    for (const DocKey& key : DocKeys()) {
        EXPECT_EQ(FindDocKey(key.name), &key);
        for (size_t i = 0; i < key.field.size; ++i) covered.insert(key.field.offset + i);
    }
    EXPECT_EQ(covered.size(), 6192u);
    EXPECT_EQ(FindDocKey("PTInfoEach[9].nPaperColor")->field.offset, 627);
    EXPECT_EQ(FindDocKey("SubPrnFontName[26]")->field.offset, 7131);
    EXPECT_EQ(FindDocKey("ncopies"), nullptr);
}

#pragma pack(push, 1)
struct FullDevMode {
    DEVMODEW devMode{.dmSize = sizeof(DEVMODEW), .dmDriverExtra = 11 + sizeof(DocDMode)};
    uint8_t corePart[11] = {0, 0, 0, 0, 0, 0, 0, 0, 11};
    DocDMode record = BuiltInDocDMode();
};
#pragma pack(pop)

TEST(DevMode, RecordIsFoundOnlyWhenAllOfItIsThere) {
    FullDevMode full;
    EXPECT_EQ(FindSizedDocDModeInDevMode(&full.devMode), &full.record);
    full.record.dwSize = 1;
    EXPECT_EQ(FindSizedDocDModeInDevMode(&full.devMode), nullptr);
    EXPECT_EQ(FindDocDModeInDevMode(&full.devMode), &full.record);
    --full.devMode.dmDriverExtra;
    EXPECT_EQ(FindDocDModeInDevMode(&full.devMode), nullptr);
}

TEST(DevMode, ForeignOrDamagedRecordsAreInvalid) {
    const struct {
        const char* change;
        void (*apply)(FullDevMode&);
        bool valid;
        bool afterChecksum = false;  ///< the change comes after the checksum is set
    } cases[] = {
        {"request word", [](FullDevMode& full) { full.record.dwApplyRequest1 = 1; }, true},
        {"core size", [](FullDevMode& full) { full.corePart[8] = 12; }, false},
        {"second size", [](FullDevMode& full) { full.record.dwRecordSize = 0; }, false},
        {"series", [](FullDevMode& full) { full.record.szSeries[2] = '2'; }, false},
        {"language", [](FullDevMode& full) { full.record.szLanguage[2] = '3'; }, false},
        {"checksum", [](FullDevMode& full) { ++full.record.dwChecksum; }, false, true},
        {"field after the checksum", [](FullDevMode& full) { ++full.record.nCopies; }, false, true},
    };
    for (const auto& [change, apply, valid, afterChecksum] : cases) {
        FullDevMode full;
        if (!afterChecksum) apply(full);
        SetDocDModeChecksum(full.record);
        if (afterChecksum) apply(full);
        EXPECT_EQ(IsDocDModeValid(&full.devMode, full.record, BuiltInDocDMode()), valid) << change;
    }
}

TEST(DocDMode, ChecksumIsTheWrappingSumOfTheWordsBeforeIt) {
    DocDMode record{.dwSize = 0xFFFFFFFF, .dwOsPlatformId = 3, .reserved8252 = {9}};
    EXPECT_FALSE(VerifyDocDModeChecksum(record));
    SetDocDModeChecksum(record);
    EXPECT_EQ(record.dwChecksum, 2u);
}

TEST(UserSettingInfo, SecurePrintIdIsMovedUnlessTheVariantHasNone) {
    for (const bool type1 : {false, true}) {
        const VariantSwitch variants({{"_DLG_USRSET_TYPE1", type1}});
        const DocDMode settings{.SecurePrintId = L"job", .szUserName = L"ada"};
        UserSettingInfo info{};
        CopySettingsToUserInfo(info, settings);
        DocDMode copy{};
        CopyUserInfoToSettings(copy, info);
        EXPECT_STREQ(copy.szUserName, L"ada");
        EXPECT_STREQ(copy.SecurePrintId, type1 ? L"" : L"job");
    }
}

// UserSettingInfo and DocDMode are both stored, so the bytes that move between them are fixed by offset.
TEST(UserSettingInfo, MovesExactlyItsFieldsBothWays) {
    struct Moved {
        size_t info, settings, size;
        bool withSecurePrintId;  // not on the variant without one
    };
    // Neighbouring fields that move together are one run.
    constexpr Moved kMoved[] = {
        {0, 7552, 1, false},   {2, 7554, 324, false},  {326, 7878, 192, false}, {518, 1362, 2, false},
        {520, 770, 34, true},  {554, 804, 164, false}, {718, 3392, 148, false}, {964, 8076, 1, false},
        {965, 8075, 1, false}, {968, 8080, 4, false},  {972, 8084, 37, false},
    };
    const auto pattern = [](size_t offset) { return static_cast<uint8_t>(offset % 251 + 1); };
    // The offset of the first byte that differs, or the size when none does.
    const auto firstDifference = [](ByteView bytes, const Bytes& expected) {
        return static_cast<size_t>(std::ranges::mismatch(bytes, expected).in1 - bytes.begin());
    };
    Bytes filledBytes(sizeof(DocDMode));
    for (size_t offset = 0; offset < filledBytes.size(); ++offset) filledBytes[offset] = pattern(offset);
    const DocDMode filled = RecordOfBytes<DocDMode>(std::optional(filledBytes)).value();
    for (const bool type1 : {false, true}) {
        SCOPED_TRACE(type1 ? "_DLG_USRSET_TYPE1" : "full variant");
        const VariantSwitch variants({{"_DLG_USRSET_TYPE1", type1}});
        UserSettingInfo info{};
        CopySettingsToUserInfo(info, filled);
        DocDMode copy{};
        CopyUserInfoToSettings(copy, info);
        Bytes expectedInfo(sizeof info), expectedCopy(sizeof copy);
        for (const Moved& field : kMoved) {
            if (type1 && field.withSecurePrintId) continue;
            for (size_t i = 0; i < field.size; ++i) {
                expectedInfo[field.info + i] = pattern(field.settings + i);
                expectedCopy[field.settings + i] = pattern(field.settings + i);
            }
        }
        EXPECT_EQ(firstDifference(BytesOfRecord(info), expectedInfo), sizeof info);
        EXPECT_EQ(firstDifference(BytesOfRecord(copy), expectedCopy), sizeof copy);
    }
}

}  // namespace
}  // namespace orbelis::test
