/*
 * Checks what the feature catalog, and the filter and paper options built on it, make of a model's
 * data file. A DataFileBuilder describes the file, the opened reader and a tray table feed a
 * CDeviceDataModel, and the FeatureCatalog is built from that model. The objects are declared in
 * this order, so that each is destroyed before those it was built from.
 */
#include "cpsui/normal/ticket/converter/feature_catalog.h"

#include <gtest/gtest.h>

#include "common/records/option_values.h"
#include "cpsui/normal/ticket/converter/paper_options.h"
#include "cpsui/normal/ticket/filter_features.h"
#include "tests/cpsui/normal/ticket/bound_provider.h"
#include "tests/support/data_file_builder.h"

namespace orbelis::test {
namespace {

// The copies of the vocabulary go from 1 to 9999, by default 1.
TEST(FeatureCatalog, ARangeOfTheDataFileCountsOnlyWhenItHoldsItsDefault) {
    // A range counts when minimum <= default <= maximum. 0..0 with default 0 therefore stays,
    // though it holds a single number, while 0..0 with default 1 does not. The last two rows are
    // reversed and can hold nothing. A refused range is replaced as a whole: its limits are not
    // kept with a corrected default.
    const struct {
        int minimum, maximum, defaultValue;
        DataRange range;
    } cases[] = {
        {1, 99, 2, {1, 99, 2}},
        {0, 0, 0, {0, 0, 0}},
        {0, 0, 1, {1, 9999, 1}},
        {99, 1, 2, {1, 9999, 1}},
        {-90, -1224736678, 0, {1, 9999, 1}},
    };
    for (const auto& [minimum, maximum, defaultValue, range] : cases) {
        SCOPED_TRACE(Format("%d..%d, %d", minimum, maximum, defaultValue));
        const DataFileReader file = DataFileBuilder().Range("Copies", minimum, maximum, defaultValue).Open();
        const InputTrayTable trays;
        const CDeviceDataModel device(&file, trays);
        const DataRange given = plugin::FeatureCatalog(device)["PageQVdmCopies"].limits.range;
        // Compares the three numbers as tuples, so one expectation covers the whole range.
        EXPECT_EQ(std::tie(given.minimum, given.maximum, given.defaultValue),
                  std::tie(range.minimum, range.maximum, range.defaultValue));
    }
}

TEST(FeatureCatalog, AModelsSettingsDecideWhichFeaturesItHas) {
    // The box number needs BoxSave to be present and not "Disable": "Anything" will do, but a
    // model without the setting lacks the feature. The word has to match in case too, since
    // Rotate180 with "disable" stays available. The rows with "Other" show what a model has when
    // the setting in question is missing.
    const struct {
        Setting setting;
        std::string_view feature;
        bool available;
    } cases[] = {
        {{"BoxSave", "Enable"}, "JobQVdmBoxNum", true},
        {{"BoxSave", "Disable"}, "JobQVdmBoxNum", false},
        {{"BoxSave", "Anything"}, "JobQVdmBoxNum", true},
        {{"Other", "Enable"}, "JobQVdmBoxNum", false},
        {{"Other", "Enable"}, "JobQVdmTray0001_MediaType", true},
        {{"Other", "Enable"}, "JobQVdmTray0002_MediaType", false},
        {{"Other", "Enable"}, "JobQVdmPrintQualityICMMethod", false},
        {{"Rotate180", "disable"}, "PageQVdmRotate180", true},
        {{"Engine2in1", "Disable"}, "JobQVdmCombinationType", false},
        {{"Overlay_DlgType", "SoftAndPrinter2Overlay"}, "JobQVdmOverlayList", true},
        {{"Overlay_DlgType", "SoftAndPrinter2Overlay"}, "JobQVdmOverlayDevOvlPages", false},
    };
    for (const auto& [setting, feature, available] : cases) {
        // The lists are the same for each row. InTray1 is the one numbered tray among them, so
        // Tray0001 has a media type and Tray0002 has none.
        const DataFileReader file = DataFileBuilder()
                                        .Settings("FeatureSetting", {setting})
                                        .Options("InTray", {{"InTrayAuto"}, {"InTray1"}, {"InTrayManual"}})
                                        .Options("Overlay_Switch", {{"Ovl_Host_Print"}})
                                        .Open();
        const InputTrayTable trays;
        const CDeviceDataModel device(&file, trays);
        EXPECT_EQ(plugin::FeatureCatalog(device)[feature].available, available) << feature << ", " << setting.value;
    }
}

// Rather than taking the device's staples as its options, as a list of which no row names an item would.
TEST(FeatureCatalog, ASwitchKeepsItsOwnOptionsBesideTheListThatItSwitches) {
    const DataFileReader file =
        DataFileBuilder().Options("Staple", {{"OneStapleLeftTop", L"", 3}, {"TwoStaplesLeft", L"", 5}}).Open();
    const InputTrayTable trays;
    const CDeviceDataModel device(&file, trays);
    const plugin::FeatureCatalog catalog(device);
    // Keeps the catalog's order, so the expectations below check that as well.
    const auto names = [&](std::string_view feature) {
        std::vector<std::string> names;
        for (const plugin::OptionEntry& option : catalog[feature].entries) names.push_back(option.name);
        return names;
    };
    EXPECT_EQ(names("PageQVdmStaple"), (std::vector<std::string>{"OFF", "ON"}));
    // The options go by names of their own and not by the file's keywords: OneStapleLeftTop is
    // offered as 1StapleLeftTop.
    EXPECT_EQ(names("PageQVdmStapleType"), (std::vector<std::string>{"1StapleLeftTop", "2StaplesLeft"}));
}

// Name and value together, in the catalog's order, because a list from the file may change the
// values while the names stay.
std::vector<std::pair<std::string, int>> OptionsOf(const plugin::FeatureCatalog& catalog, std::string_view feature) {
    std::vector<std::pair<std::string, int>> options;
    for (const plugin::OptionEntry& option : catalog[feature].entries) options.emplace_back(option.name, option.value);
    return options;
}

using Options = std::vector<std::pair<std::string, int>>;

// A list of keywords, which the model reads anew each time, leaves a choice with the options of its table, even where
// the keywords give numbers; a list with values of its own gives them to the options that it names.
TEST(FeatureCatalog, OnlyAKeptListChangesTheOptionsOfAChoice) {
    // Of these lists only OutputOrder carries values, 7 and 9; the other two are bare keywords.
    const DataFileReader file = DataFileBuilder()
                                    .Options("Smoothing_op", {{"TYPE1"}, {"TYPE9"}})
                                    .Options("OutputOrder", {{"FaceDown", L"", 7}, {"Extra", L"", 9}})
                                    .Options("Resolution", {{"600dpi8bit"}, {"1200dpi1bit"}})
                                    .Open();
    const InputTrayTable trays;
    const CDeviceDataModel device(&file, trays);
    // States the premise first: if the model began to keep keyword lists, this would fail here and
    // not merely as a puzzling difference in the options.
    EXPECT_FALSE(device.IsOptionListKept("Smoothing_op"));
    EXPECT_TRUE(device.IsOptionListKept("OutputOrder"));
    const plugin::FeatureCatalog catalog(device);
    // The file names TYPE1 and TYPE9, yet the choice keeps TYPE1 to TYPE3 with their values 1 to
    // 3: TYPE9 is not added, and TYPE2 and TYPE3 are not dropped.
    EXPECT_EQ(OptionsOf(catalog, "JobQVdmSmoothingType"), (Options{{"TYPE1", 1}, {"TYPE2", 2}, {"TYPE3", 3}}));
    // The settings hold a resolution by its place in the model's list, so the options take those places.
    EXPECT_EQ(OptionsOf(catalog, "JobQVdmPrintQualityResolution"), (Options{{"1200dpi1bit", 1}, {"600dpi8bit", 0}}));
}

// The tab papers are named after the input papers of the same name only on models that set tab paper up.
TEST(FeatureCatalog, TabPapersTakeTheInputPapersNamesWhereTheModelHasTabPaper) {
    for (const std::string_view setting : {"TYPE1", "Enable", "Disable", ""}) {
        DataFileBuilder builder;
        // The key is a text stored in the builder, so it has to come from the same builder that
        // the item is added to. That is why the builder is a named object here.
        const qpd::PaperItem tab{.head = {.key = builder.Text("A4Tab"), .value = 9, .width = 2225, .length = 2970},
                                 .names = "qv:A4Tab"};
        std::vector<Setting> settings;
        // An empty entry of the loop stands for a model that lacks the setting, not for one that
        // has it with an empty value.
        if (!setting.empty()) settings.push_back({"PPS_TabPaperSetting", std::string(setting)});
        builder.Settings("FeatureSetting", settings)
            .Items<qpd::PaperItem>("PaperSize", {tab})
            .Options("TabPaperPaperSize", {{"TabSizeA4", L"", 9}});
        const DataFileReader file = builder.Open();
        const InputTrayTable trays;
        const CDeviceDataModel device(&file, trays);
        const plugin::FeatureCatalog catalog(device);
        const plugin::OptionEntry* paper = catalog["PageQVdmPaperSize"].FindByName("FBA4TAB");
        ASSERT_TRUE(paper);
        // Without this, two empty names would be equal and the comparison below would pass without
        // showing anything.
        ASSERT_FALSE(paper->schemaName.empty());
        const plugin::OptionEntry* tabPaper = catalog["JobQVdmPerPageSettingTabPaperSizeIndex1"].FindByName("FBA4TAB");
        ASSERT_TRUE(tabPaper);
        const bool named = setting == "TYPE1" || setting == "Enable";
        EXPECT_EQ(tabPaper->schemaName, named ? paper->schemaName : "") << setting;
    }
}

// Without its A4 tab paper a model tells the filters of neither; that fails nothing else of the ticket.
TEST(FilterFeatures, TheLetterTabPaperIsToldOnlyAfterTheA4One) {
    for (const bool hasA4 : {true, false}) {
        std::vector<DataFileBuilder::Option> tabs{{"TabSize8", L"", 1}};
        // TabSize8 is in the list in both rounds, so when its feature is missing the cause can
        // only be the missing A4 paper.
        if (hasA4) tabs.insert(tabs.begin(), {"TabSizeA4", L"", kPaperA4});
        const DataFileReader file = DataFileBuilder().Options("TabPaperPaperSize", tabs).Open();
        const InputTrayTable trays;
        const CDeviceDataModel device(&file, trays);
        const plugin::FeatureCatalog catalog(device);
        const ComApartment apartment;
        const Document document = TicketOf("");
        plugin::CPrintTicketDom ticket(*document.Get());
        plugin::ElementWriter writer(ticket);
        plugin::WriteTabPaperInfo(catalog, writer);
        for (const char* feature :
             {"JobQVdmPerPageTabSizeA4PaperInfoForFilter", "JobQVdmPerPageTabSize8PaperInfoForFilter"}) {
            EXPECT_EQ(ticket.ReadSelectedOption(feature).has_value(), hasA4) << feature;
        }
    }
}

TEST(PaperOptions, ATabPaperLosesItsMarginsToFullBleedAsTheOtherPapersDo) {
    DataFileBuilder builder;
    const qpd::PaperItem tab{.head = {.key = builder.Text("A4Tab"), .value = kPaperA4, .width = 2225, .length = 2970},
                             .names = "Plain,Bleeding"};
    builder.Settings("FeatureSetting", {{"FullBleed", "Enable"}}).Items<qpd::PaperItem>("PaperSize", {tab});
    const DataFileReader file = builder.Open();
    const InputTrayTable trays;
    const CDeviceDataModel device(&file, trays);
    const plugin::FeatureCatalog catalog(device);
    DocDMode settings{};
    settings.byResolution = 5;  // 600 dpi
    for (const bool fullBleed : {false, true}) {
        settings.bFullBleed = fullBleed;
        // Built anew in each round, after the flag is set. The flag is the one thing that differs
        // between the rounds.
        const plugin::PaperOptions papers(catalog, nullptr, settings, 0);
        const auto option = papers.GetOption(catalog["JobQVdmPerPageSettingTabPaperSizeIndex1"], kPaperA4);
        ASSERT_TRUE(option);
        // The properties are read by position below, so a changed count has to stop the test
        // before an index means something else.
        ASSERT_EQ(option->properties.size(), 8u);
        const auto property = [&](size_t index) { return std::get<int>(option->properties[index].value); };
        // Each comparison checks both directions: the margin must be 0 with full bleed and must
        // not be 0 without it. Likewise the printable width may equal property 2 only when no
        // margin is taken off.
        EXPECT_EQ(property(4) == 0, fullBleed) << "MarginDotX";
        EXPECT_EQ(property(6) == property(2), fullBleed) << "PrintableWidthDot";
    }
}

}  // namespace
}  // namespace orbelis::test
