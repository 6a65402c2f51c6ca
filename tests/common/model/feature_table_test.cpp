/*
 * Checks the built-in option tables and the two ways to reach them: FindFeature, which takes a
 * feature keyword in any case and follows links, and the index operator, which gives the table
 * stored under a name. The last test covers OptionList, the view that lets the lookup functions
 * work on records of different sizes.
 */
#include "common/model/feature_table.h"

#include <gtest/gtest.h>

#include "tests/common/model/option_listing.h"

namespace orbelis::test {
namespace {

TEST(FeatureTable, OnlyTheDataFileFeaturesLackOptions) {
    const FeatureTable options = FeatureTable::BuiltIn();
    std::string without;
    for (const std::string_view keyword : kFeatureKeywords) {
        const OptionTable* table = options.FindFeature(keyword);
        // A keyword without a table counts the same as one with an empty table. The names come out
        // in keyword order, each followed by a space, hence the space that ends the expected text.
        if (!table || table->empty()) without += std::string(keyword) + " ";
    }
    EXPECT_EQ(without, "PaperSize OutPaperSize MediaType InTray Resolution DeviceOption SelectColor TwoColors ");
}

TEST(FeatureTable, FindsFeaturesWhateverTheirCaseButNoOtherTable) {
    const FeatureTable options = FeatureTable::BuiltIn();
    EXPECT_EQ(Listing(*options.FindFeature("orientation")), "Portrait=1 Landscape=2");
    EXPECT_EQ(Listing(*options.FindFeature("2ColorGradation")), "2ColorGradationOFF=0 2ColorGradationON=1");
    // The values run against the names here: OFF is 1 and ON is 0.
    EXPECT_EQ(Listing(*options.FindFeature("FontSubstitute")), "FontSubstituteOFF=1 FontSubstituteON=0");
    EXPECT_EQ(options.FindFeature("EdgeOptions"), nullptr);
    // The start of a keyword is not enough for a match.
    EXPECT_EQ(options.FindFeature("Orient"), nullptr);
}

// Numbers are padded to two digits but may grow to three. A time zone keeps its hours in the upper
// 16 bits and its minutes in the lower: +1230 is 12 * 65536 + 30 = 786462, and -1130 is -11 *
// 65536 + 30 = -720866. With zero hours the minutes carry the sign, so -0030 is -30 in 16 bits,
// 65506.
TEST(FeatureTable, GeneratesNumberedAndDerivedOptions) {
    const struct {
        TableName table;
        size_t size;
        const char* keyword;
        int value;
    } cases[] = {
        {"DevOvlBackSelName", 100, "DevOvlDevSetting09", 9},
        {"DevOvlBackSelName", 100, "DevOvlDevSetting10", 10},
        {"DevOvlBackSelName", 100, "DevOvlDevSetting100", 100},
        {"PerPageListSlots", 10, "PerPageList10", 10},
        {"CP_RegistStamp_op", 8, "RecordStamp_108", 8},
        {"ColAdj_RGBProf", 16, "ColAdj_RGBProf_DL10", 265},
        {"Img_RGBProf", 16, "Img_BlueAdjust", 141},
        {"NupOptionsNoPosterNT4", 5, "16up", 5},
        {"InterimTimeZoneOptions", 52, "InterimDATCTZ-1130", -720866},
        {"InterimTimeZoneOptions", 52, "InterimDATCTZ-0030", 65506},
        {"InterimTimeZoneOptions", 52, "InterimDATCTZ+0030", 30},
        {"InterimTimeZoneOptions", 52, "InterimDATCTZ+1230", 786462},
    };
    const FeatureTable options = FeatureTable::BuiltIn();
    for (const auto& [table, size, keyword, value] : cases) {
        SCOPED_TRACE(keyword);
        EXPECT_EQ(options[table].size(), size);
        const OptionRecord* option = FindOption(options[table], keyword);
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->nValue, value);
    }
    EXPECT_EQ(options["InterimTimeZoneOptions"][1].szText, L"-12:00");
}

TEST(FeatureTable, ALinkChangesWhatTheFeatureOffersButNotItsOwnTable) {
    FeatureTable options = FeatureTable::BuiltIn();
    options.LinkFeature("FrontCover_op", "FrontCoverOptionsPJL");
    EXPECT_EQ(Listing(*options.FindFeature("FrontCover_op")), "Blank_FCover_PJL=4 Print_FCover_PJL=5");
    // The index operator ignores the link and still gives the three options of the feature's own
    // table.
    EXPECT_EQ(options["FrontCover_op"].size(), 3u);
}

TEST(OptionList, ReachesTheRecordsOfAnyKindOfList) {
    // Larger than OptionRecord, so a list that stepped by the base size would look for the second
    // record inside the first one's extra bytes.
    struct Wide : OptionRecord {
        char more[100] = {};
    };
    std::vector<Wide> records{{{"First", 1}}, {{"Second", 2}}};
    const OptionList list = records;
    EXPECT_EQ(Listing(list), "First=1 Second=2");
    // The list refers to the vector's own records, so a mark set through it shows up there.
    FindOptionByValue(list, 2)->bMarked = true;
    EXPECT_TRUE(records[1].bMarked);
    EXPECT_EQ(FindOption(OptionList(), "First"), nullptr);
}

}  // namespace
}  // namespace orbelis::test
