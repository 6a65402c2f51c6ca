#include "common/device_data/device_data_model.h"

#include <gtest/gtest.h>

#include <ranges>

#include "base/format.h"
#include "common/records/option_values.h"
#include "tests/support/data_file_builder.h"

namespace orbelis::test {
namespace {

struct Device {
    explicit Device(const DataFileBuilder& builder) : file(builder.Open()) {}

    DataFileReader file;
    InputTrayTable trays;
    CDeviceDataModel data{&file, trays};
};

// "Key Key=3": the keywords, with the values of those that have one.
std::string Describe(const OptionItems& items) {
    std::string text;
    for (const auto& item : items)
        text += item.value ? Format("%s=%d ", item.keyword, *item.value) : item.keyword + ' ';
    return std::string(Trim(text));
}

TEST(DeviceData, SettingsChooseAndFilterTheOptionsOfAFeature) {
    const struct {
        std::vector<Setting> settings;
        std::string_view feature, options;
    } cases[] = {
        {{}, "SelectColor", "FullColor=0 2Color=2"},
        {{{"2Color", "Disable"}, {"2Color", "Enable"}}, "SelectColor", "FullColor=0"},
        {{{"SelectColor", "Disable"}}, "SelectColor", ""},
        {{{"BindingEdge", "4Bind"}}, "BindingEdge", "LongEdgeLeft LongEdgeTop"},
        {{{"FCoverPrint", "Printer"}}, "BackCover", "Blank_BCover_PJL Blank_BCover_PJL"},
        // To remove an option is to remove its first item.
        {{{"FCoverPrint", "Driver"}}, "BackCover", "Blank_BCover Blank_BCover_PJL"},
        // Each section renames the options of its own group, an option once.
        {{{"CopyProtect", "TYPE2"}}, "CPE_String", "CPE_COPY CPE_MachineSetting3=103 CSE_COPY CSE_Custom"},
        {{{"CopyProtect", "TYPE3"}}, "CPE_TextSize", "CPE_TextSize_Large CSE_CP_Black"},
        {{{"CopyProtect", "TYPE1"}}, "CPE_String", "CPE_Custom"},
        {{}, "FCoverTray", "FCover_Auto=32767 FCover_Tray2=258"},
        {{}, "Thinning_op", "Level3=3"},
        {{}, "Rotate180", "OnThePage"},
        {{}, "MediaType", "Plain=1 Thick=2"},
        // A resolution's value is its place in the list.
        {{}, "Resolution", "600dpi=0 1200dpi=1"},
        {{}, "Unknown", ""},
    };
    for (const auto& [settings, feature, options] : cases) {
        DataFileBuilder builder;
        builder.Settings("FeatureSetting", settings)
            .Options("SelectColor", {{"FullColor"}, {"2Color", L"", 2}})
            .Options("BindingEdge_PRN_Portrait", {{"LongEdgeLeft"}})
            .Options("BindingEdge_PRN_Landscape", {{"LongEdgeTop"}})
            .Options("BackCover", {{"Blank_BCover"}, {"Blank_BCover_PJL"}, {"Blank_BCover_PJL"}})
            .Options("CSE_String", {{"CSE_COPY"}, {"CSE_MachineSetting3"}, {"CSE_COPY"}, {"CSE_Custom"}})
            .Options("CSE_TextSize", {{"CSE_TextSize_Large"}, {"CSE_CP_Black"}})
            .Options("CPE_String", {{"CPE_Custom"}})
            .Options("FCoverTray", {{"FCover_Auto"}, {"FCover_Tray2"}})
            .Options("Thinning_op", {{"Level3"}})
            .Options("Property_2", {{"OnThePage"}})
            .Options("MediaType2", {{"Plain", L"", 1}, {"Thick", L"", 2}})
            .Options("Resolution", {{"600dpi", L"", 7}, {"1200dpi", L"", 9}});
        EXPECT_EQ(Describe(Device(builder).data.GetFeatureOptions(feature)), options) << feature;
    }
}

TEST(DeviceData, ASettingIsMatchedExactlyAndTheFirstOfAKeyCounts) {
    DataFileBuilder builder;
    builder.Settings("FeatureSetting",
                     {{"Watermark", "disable"}, {"Empty", ""}, {"Twice", "First"}, {"Twice", "Last"}});
    const Device device(builder);
    EXPECT_TRUE(device.data.IsEnabled("Watermark"));
    EXPECT_EQ(device.data.GetValue("Twice"), "First");
    EXPECT_TRUE(device.data.IsValue("Twice", "First"));
    EXPECT_FALSE(device.data.IsValue("Empty", "")) << "an empty text names no value, not even an empty one";
}

TEST(DeviceData, TheFigureAndTheDeviceInformationAreNamedExactly) {
    const struct {
        std::vector<Setting> figure, device;
        FigureType figureType;
        std::string_view pdlType;
    } cases[] = {
        {{{"FigureType", "MFP"}, {"FigureType", "Printer"}},
         {{"PDLType", "PS"}, {"PDLType", "PCL"}},
         FigureType::Multifunction,
         "PCL"},
        {{{"FigureType", "Other"}, {"FigureType", "Printer"}},
         {{"PDLType", "PS"}, {"pdltype", "PCL"}},
         FigureType::Printer,
         "PS"},
        {{{"figuretype", "MFP"}, {"FigureType", "mfp"}}, {{"PDLTYPE", "PS"}}, FigureType::Unknown, ""},
    };
    for (const auto& [figure, device, figureType, pdlType] : cases) {
        DataFileBuilder builder;
        builder.Settings("PaperSizeFigure", figure).Settings("DevInfo", device);
        const Device model(builder);
        EXPECT_EQ(model.data.GetFigureType(), figureType) << pdlType;
        EXPECT_EQ(model.data.GetPdlType(), pdlType);
    }
}

TEST(DeviceData, TheVendorAndThePrintableWidthAreTheFirstAndTheLastOfTheirNames) {
    DataFileBuilder builder;
    builder.Settings("FeatureSetting", {{"CustomPaperType", "TYPE3"}})
        .Settings("DevInfo", {{"PrintableWidth", "2970"}, {"printablewidth", "1"}, {"PrintableWidth", " 3050mm"}})
        .Settings("RegistryKeySetting",
                  {{"vendorname", "Lower"}, {"VendorName", std::string(200, 'V')}, {"VendorName", "Later"}},
                  SettingLayout::Long);
    const Device device(builder);
    EXPECT_EQ(device.data.GetVendorName(), std::string(200, 'V')) << "a vendor's name may be longer than a setting's";
    EXPECT_EQ(device.data.GetCustomPaperWidthLimit(), 3050);
}

// Each limit is the pair of numbers right behind its section's descriptor; a model without the width has no limits.
TEST(DeviceData, TheLimitsOfLargeAndLongPaperNeedTheirWidth) {
    const auto pair = [](std::uint32_t minimum, std::uint32_t maximum) { return Words({minimum, maximum}); };
    const struct {
        std::vector<std::pair<std::string_view, std::string>> sections;
        std::array<int, 4> large, longLength;
    } cases[] = {
        {{{"UserLargePaper_Width", pair(2970, 3300)},
          {"UserLargePaper_Length", pair(4200, 4870)},
          {"UserLongLengthPaper_Width", pair(1000, 2970)},
          {"UserLongLengthPaper_Length", pair(4871, 12000)}},
         {2970, 3300, 4200, 4870},
         {1000, 2970, 4871, 12000}},
        {{{"UserLargePaper_Length", pair(4200, 4870)}, {"UserLongLengthPaper_Width", pair(1000, 2970)}},
         {0, 0, 0, 0},
         {1000, 2970, 0, 0}},
    };
    for (const auto& [sections, large, longLength] : cases) {
        DataFileBuilder builder;
        for (const auto& [name, body] : sections) builder.Section(name, {}, BytesOfText(body));
        const Device device(builder);
        const auto limits = [](const PaperRanges& ranges) {
            return std::array{ranges.width.minimum, ranges.width.maximum, ranges.length.minimum, ranges.length.maximum};
        };
        EXPECT_EQ(limits(device.data.GetLargePaperRanges()), large) << sections.size();
        EXPECT_EQ(limits(device.data.GetLongLengthPaperRanges()), longLength) << sections.size();
    }
}

TEST(DeviceData, ATabPaperIsTheFirstOfItsKeywordWrittenExactly) {
    DataFileBuilder builder;
    const auto tab = [&](std::string_view keyword, std::array<int, 3> sizes) {
        return qpd::ValueItem{.head = {.key = builder.Text(keyword)}, .sizes = {sizes[0], sizes[1], sizes[2]}};
    };
    builder.Items<qpd::ValueItem>("TabPaperPaperSize", {tab("a4tab", {1, 2, 3}), tab("A4Tab", {2230, 2970, 130}),
                                                        tab("A4Tab", {9, 9, 9}), tab("LTRTab", {2290, 2790, 125})});
    const Device device(builder);
    EXPECT_EQ(device.data.GetTabPaperSize("A4Tab"), (std::array{2230, 2970, 130}));
    EXPECT_EQ(device.data.GetTabPaperSize("LTRTab"), (std::array{2290, 2790, 125}));
    EXPECT_FALSE(device.data.GetTabPaperSize("A4TAB"));
    EXPECT_FALSE(Device(DataFileBuilder()).data.GetTabPaperSize("A4Tab"));
}

// A model whose data file could not be opened offers nothing, and every question about it is answered.
TEST(DeviceData, AModelWithoutItsFileIsEmpty) {
    const InputTrayTable trays;
    const CDeviceDataModel data(nullptr, trays);
    EXPECT_FALSE(data.HasSettings());
    EXPECT_FALSE(data.GetValue("PDLType"));
    EXPECT_FALSE(data.IsValue("CopyProtect", "TYPE2"));
    for (const std::string_view feature : {"InTray", "PaperSize", "MediaType", "SelectColor", "BindingEdge"}) {
        EXPECT_TRUE(data.GetFeatureOptions(feature).empty()) << feature;
        EXPECT_FALSE(data.IsOptionListKept(feature)) << feature;
    }
    EXPECT_EQ(data.GetTrayCount(), 0);
    EXPECT_EQ(std::tuple(data.GetVendorName(), data.GetPdlType(), data.GetSeparatorPageText()), std::tuple("", "", ""));
    EXPECT_EQ(data.GetFigureType(), FigureType::Unknown);
    EXPECT_EQ(data.GetEditLineCount(), 0);
    EXPECT_FALSE(data.GetCustomPaperWidthLimit());
    EXPECT_EQ(data.GetLargePaperRanges().width.maximum, 0);
    EXPECT_EQ(data.GetLongLengthPaperRanges().length.maximum, 0);
    EXPECT_FALSE(data.GetTabPaperSize("A4Tab"));
    EXPECT_FALSE(data.GetParameterRange("UserPaper_Width", true));
    EXPECT_FALSE(data.GetLengthRange("WM_Text"));
    EXPECT_TRUE(data.Papers().Options(PaperList::Input).empty());
    std::vector<Setting> values{{"TitleText", "kept"}};
    data.ReadSeparatorPageValues(values);
    EXPECT_EQ(values.at(0).value, "kept");
}

// The second side's label is the item's label, as a text list gives it, and not its wide text.
TEST(DeviceData, TheSecondSideOfACustomMediumIsLabelledWithoutAccessKeys) {
    struct Item {
        std::string_view key, label;
    };
    const struct {
        std::vector<Item> items;
        std::string_view label;
    } cases[] = {
        {{{"Other", "x"}, {"CustomMedia_2nd", " (&Side 2)"}, {"CustomMedia_2nd", "later"}}, " (Side 2)"},
        {{{"CustomMedia_2nd", "R&&D"}}, "RD"},
        {{{"customMedia_2nd", " (Side 2)"}}, ""},
        {{{"Other", "x"}}, ""},
        {{}, ""},
    };
    for (const auto& [items, label] : cases) {
        DataFileBuilder builder;
        qpd::Offset next = 0;
        for (const auto& [key, text] : items | std::views::reverse) {
            const qpd::TextItem item{.key = builder.Text(key),
                                     .label = builder.Text(text),
                                     .text = builder.Text(L"wide text"),
                                     .next = next};
            next = builder.Store(BytesOfRecord(item));
        }
        if (!items.empty())
            builder.Section("connectionStr", {.count = static_cast<std::uint32_t>(items.size())}, {}, next);
        EXPECT_EQ(Device(builder).data.GetCustomMediaLabel(), label) << label;
    }
}
TEST(DeviceData, RangesComeInTheUnitsOfTheTicket) {
    DataFileBuilder builder;
    builder.Settings("FeatureSetting", {{"WatermarkColor", "TypeMono"}})
        .Range("UserPaper_Width", 900, 3111, 2100)
        .Range("ImgShiftMFP_FrontH", 5, 254)
        .Range("BindShift_Front", 0, 50, 20)
        .Range("ImgShiftPrn_BackV", -254, 254, 127)
        .Range("UserPaper_Unit", 0, 2, 1)
        .Range("BindShift_Mode", 0, 3, 1);
    const Device device(builder);
    const struct {
        std::string_view section;
        bool inInches;
        std::array<int, 3> range;
    } cases[] = {
        {"UserPaper_Width", false, {900, 3111, 2100}},
        {"UserPaper_Width", true, {3543, 12248, 8268}},
        {"ImgShiftMFP_FrontH", false, {-10000, 10000, 0}},
        {"BindShift_Front", false, {0, 1968, 787}},
        {"WM_ColorSetting", false, {0, 255, 127}},
        // Only the shifts of the multifunction devices' sides are a distance without a direction.
        {"ImgShiftPrn_BackV", false, {-10000, 10000, 5000}},
        // What is neither a length nor a shift stays as the file gives it.
        {"UserPaper_Unit", true, {0, 2, 1}},
        {"BindShift_Mode", false, {0, 3, 1}},
    };
    for (const auto& [section, inInches, expected] : cases) {
        const DataRange range = device.data.GetParameterRange(section, inInches).value();
        EXPECT_EQ((std::array{range.minimum, range.maximum, range.defaultValue}), expected) << section;
    }
    EXPECT_FALSE(device.data.GetParameterRange("Zoom", false));
}

TEST(DeviceData, AnOutputPaperAndAFoldTakeAfterTheirInputPaper) {
    DataFileBuilder builder;
    qpd::PaperItem a4{.head = {.key = builder.Text("A4"), .value = 9, .width = 2100, .length = 2970},
                      .names = "Plain,Bleeding",
                      .half = {.key = "A5", .value = 11, .width = 1480, .length = 2100}};
    a4.head.pointMargins = {12, 24, 12, 24};
    a4.head.hasPointMargins = true;
    // Another paper that folds into the same sheet has that sheet's code as its own fold.
    qpd::PaperItem a4Long{.head = {.key = builder.Text("A4R"), .value = 10, .width = 2970, .length = 2100},
                          .half = {.key = "A5", .value = 11, .width = 1480, .length = 2100}};
    builder.Items<qpd::PaperItem>("PaperSize", {a4, a4Long});
    // Dot margins of which one is negative would print beside the sheet: the paper has the default margins.
    qpd::OutPaperItem card{.head = {.key = builder.Text("Card"), .value = 40, .width = 1000, .length = 1480}};
    card.head.dotMargins[0].margins = {50, 50, -10, 50};
    card.head.hasDotMargins = true;
    card.head.dotMargins[1].resolution = 1;
    builder.Items<qpd::OutPaperItem>(
        "OutPaperSize",
        {{{.key = builder.Text("OutA4"), .value = 9}}, {{.key = builder.Text("OutLetter"), .value = 1}}, card});
    const Device device(builder);
    const DevicePapers& papers = device.data.Papers();

    const PaperMetrics* output = papers.FindMetrics(PaperList::Output, "OutA4", kStandardDpi);
    ASSERT_TRUE(output);
    EXPECT_EQ(output->printableWidthDot, 4960 - 200);
    EXPECT_EQ(output->printableHeightDot, 7015 - 400);
    EXPECT_EQ(papers.GetFullBleedName(PaperList::Output, 9), "Bleeding");
    EXPECT_FALSE(papers.FindMetrics(PaperList::Output, "OutLetter", kStandardDpi));
    const PaperMetrics* cardMetrics = papers.FindMetrics(PaperList::Output, "Card", kStandardDpi);
    ASSERT_TRUE(cardMetrics);
    EXPECT_EQ(cardMetrics->marginDots.right, kDefaultMarginDots.right);
    EXPECT_EQ(cardMetrics->printableWidthDot, cardMetrics->widthDot - 200);
    EXPECT_FALSE(papers.FindMetrics(PaperList::Input, "A4", kHighDpi));
    // Without 1200 dpi, an output paper still has the second set that its record announces.
    EXPECT_TRUE(papers.FindMetrics(PaperList::Output, "Card", kHighDpi));
    EXPECT_EQ(papers.GetFoldedPaperCode(PaperList::Half, 9), 11);
    EXPECT_EQ(papers.GetFoldedPaperCode(PaperList::Half, 10), 11);
    EXPECT_EQ(papers.GetFoldedPaperCode(PaperList::Quarter, 9), std::nullopt);
}

// A section whose offset table names, after its first record, two that the file does not hold: one at no offset and
// one beyond the file's end. Padding lets the file claim room for them.
template <class Item>
void ItemsWithHoles(DataFileBuilder& builder, std::string_view name, const std::vector<Item>& items) {
    constexpr qpd::Offset kBeyondTheFile = 0x7FFF0000;
    std::vector<qpd::Offset> table;
    for (const Item& item : items) table.push_back(builder.Store(BytesOfRecord(item)));
    table.insert(table.begin() + 1, {0, kBeyondTheFile});
    builder.Store(Bytes(2 * sizeof(Item)));
    const qpd::Offset tableOffset =
        builder.Store({reinterpret_cast<const std::uint8_t*>(table.data()), table.size() * sizeof(qpd::Offset)});
    builder.Section(name, {static_cast<std::uint32_t>(table.size()), table.front(), tableOffset});
}

// A fold is measured, and its input paper folds into it, where the file gives its size, or else its dots.
TEST(DeviceData, AFoldIsMeasuredByItsSizeOrItsDots) {
    const struct {
        std::string_view key;
        int width, length;
        bool hasDotSizes;
        qpd::DotSize dots;
        std::optional<int> widthDot;
    } cases[] = {
        {"A5", 1480, 2100, false, {}, 3496},
        {"B6", 0, 0, true, {600, 3035, 4299}, 3035},
        {"A6", 0, 0, true, {600, 0, 0}, std::nullopt},
        {"C6", 0, 0, false, {}, std::nullopt},
    };
    DataFileBuilder builder;
    std::vector<qpd::PaperItem> papers;
    for (int code = 1; const auto& fold : cases) {
        qpd::PaperItem& paper = papers.emplace_back(qpd::PaperItem{
            .head = {.key = builder.Text(Format("Paper%d", code)), .value = code, .width = 2100, .length = 2970},
            .half = {
                .value = 100 + code, .width = fold.width, .length = fold.length, .hasDotSizes = fold.hasDotSizes}});
        CopyText(paper.half.key, fold.key);
        paper.half.dotSizes[0] = fold.dots;
        ++code;
    }
    builder.Items<qpd::PaperItem>("PaperSize", papers);
    const Device device(builder);
    const DevicePapers& folds = device.data.Papers();

    for (int code = 1; const auto& [key, width, length, hasDotSizes, dots, widthDot] : cases) {
        const PaperMetrics* metrics = folds.FindMetrics(PaperList::Half, key, kStandardDpi);
        EXPECT_EQ(metrics ? std::optional(metrics->widthDot) : std::nullopt, widthDot) << key;
        EXPECT_EQ(folds.GetFoldedPaperCode(PaperList::Half, code), widthDot ? std::optional(100 + code) : std::nullopt)
            << key;
        ++code;
    }
    EXPECT_EQ(Describe(folds.Options(PaperList::Half)), "A5=101 B6=102 A6=103 C6=104") << "each is offered";
}

// An option or a paper whose record is lost would be offered without a keyword, under a value it may not have.
TEST(DeviceData, ARecordThatTheFileDoesNotHoldIsNoOption) {
    DataFileBuilder builder;
    const auto option = [&](std::string_view key, int value) {
        return qpd::OptionItem{.head = builder.Head({std::string(key), L"", value})};
    };
    ItemsWithHoles<qpd::OptionItem>(builder, "Staple", {option("Off", 1), option("On", 2)});
    ItemsWithHoles<qpd::OptionItem>(builder, "FCoverTray", {option("FCover_Auto", 0), option("FCover_Tray2", 0)});
    ItemsWithHoles<qpd::OptionItem>(builder, "Collate", {option("Collate_Off", 4), option("Collate_On", 5)});
    ItemsWithHoles<qpd::OptionItem>(builder, "Resolution", {option("600dpi", 7), option("1200dpi", 9)});
    ItemsWithHoles<qpd::PaperItem>(builder, "PaperSize",
                                   {{.head = {.key = builder.Text("A4"), .value = 9, .width = 2100, .length = 2970}},
                                    {.head = {.key = builder.Text("A5"), .value = 11, .width = 1480, .length = 2100}}});
    ItemsWithHoles<qpd::OutPaperItem>(builder, "OutPaperSize",
                                      {{{.key = builder.Text("OutA4"), .value = 9}},
                                       {{.key = builder.Text("Card"), .value = 40, .width = 1000, .length = 1480}}});
    const Device device(builder);

    const struct {
        std::string_view feature;
        std::string options;
    } cases[] = {
        {"Staple", "Off=1 On=2"},
        {"FCoverTray", Format("FCover_Auto=%d FCover_Tray2=%d", kTraySameAsBody, kTray2)},
        {"Collate", "Collate_Off=4 Collate_On=5"},
        // A resolution's value is its record's place in the section, as in the model's list of resolutions.
        {"Resolution", "600dpi=0 1200dpi=3"},
        {"PaperSize", "A4=9 A5=11"},
        {"OutPaperSize", "OutA4=9 Card=40"},
    };
    for (const auto& [feature, options] : cases) {
        EXPECT_EQ(Describe(device.data.GetFeatureOptions(feature)), options) << feature;
    }
}

// The measures of a record whose keyword is lost would be those of whatever option has no keyword.
TEST(DeviceData, APaperWhoseKeywordCannotBeReadIsOfferedUnmeasured) {
    DataFileBuilder builder;
    const qpd::Offset beyondTheFile = 0x7FFF0000;
    builder.Items<qpd::PaperItem>("PaperSize",
                                  {{.head = {.key = beyondTheFile, .value = 9, .width = 2100, .length = 2970}},
                                   {.head = {.key = builder.Text("A5"), .value = 11, .width = 1480, .length = 2100}}});
    builder.Items<qpd::OutPaperItem>("OutPaperSize", {{{.key = 0, .value = 40, .width = 1000, .length = 1480}}});
    const Device device(builder);
    const DevicePapers& papers = device.data.Papers();

    for (const PaperList list : {PaperList::Input, PaperList::Output}) {
        ASSERT_FALSE(papers.Options(list).empty());
        EXPECT_EQ(papers.Options(list).front().keyword, "");
        EXPECT_FALSE(papers.FindMetrics(list, "", kStandardDpi));
    }
    EXPECT_EQ(Describe(papers.Options(PaperList::Input)), "=9 A5=11");
    EXPECT_TRUE(papers.FindMetrics(PaperList::Input, "A5", kStandardDpi));
}

TEST(DeviceData, PapersAreMeasuredAtBothResolutions) {
    DataFileBuilder builder;
    builder.Items<qpd::ResolutionItem>("Resolution", {{.horizontal = 1200, .vertical = 1200}});
    qpd::PaperItem a4{.head = {.key = builder.Text("A4"), .value = 9, .width = 2100, .length = 2970}};
    a4.head.dotMargins[1].resolution = 1200;
    qpd::PaperItem user{.head = {.key = builder.Text("UserPaper"), .value = 256, .width = 2100, .length = 2970}};
    builder.Items<qpd::PaperItem>("PaperSize", {a4, user});
    builder.Items<qpd::OutPaperItem>("OutPaperSize", {{{.key = builder.Text("UsePaperSize"), .value = 0}}});
    const qpd::TextItem text{.key = builder.Text("Orientation"), .label = builder.Text("&Landscape")};
    builder.Section("Property_1", {.count = 1}, {}, builder.Store(BytesOfRecord(text)));
    const Device device(builder);
    const DevicePapers& papers = device.data.Papers();

    const auto* a4Standard = papers.FindMetrics(PaperList::Input, "A4", kStandardDpi);
    const auto* a4High = papers.FindMetrics(PaperList::Input, "A4", kHighDpi);
    ASSERT_TRUE(a4Standard && a4High);
    EXPECT_EQ(std::tuple(a4Standard->width, a4Standard->height, a4Standard->widthDot, a4Standard->heightDot),
              std::tuple(21000, 29700, 4960, 7015));
    EXPECT_EQ(std::tuple(a4High->widthDot, a4High->heightDot), std::tuple(9921, 14031));
    const auto* half = papers.FindMetrics(PaperList::Half, "UserPaper", kStandardDpi);
    const auto* quarter = papers.FindMetrics(PaperList::Quarter, "UserPaper", kStandardDpi);
    ASSERT_TRUE(half && quarter);
    EXPECT_EQ(std::tuple(half->width, half->height), std::tuple(14850, 21000));
    EXPECT_EQ(std::tuple(quarter->width, quarter->height), std::tuple(14850, 10500));
    const auto* usePaper = papers.FindMetrics(PaperList::Output, "UsePaperSize", kHighDpi);
    ASSERT_TRUE(usePaper);
    EXPECT_EQ(usePaper->marginDots.left, 200);
    // A feature without a section of its own has the texts of its page, without their accelerators.
    EXPECT_EQ(device.data.GetFeatureOptions("Orientation").at(0).label, "Landscape");
}

// A tray option is named by its own tray, also where the model gives two trays one code.
TEST(DeviceData, ATrayOptionTakesTheNameOfItsOwnTray) {
    DataFileBuilder builder;
    builder.Options("FCoverTray", {{"FCover_Auto"}, {"FCover_Tray1"}, {"FCover_Tray2"}});
    Device device(builder);
    device.trays.SetInputTrayText("InTrayAuto", kTrayAuto, "Automatic");
    device.trays.SetInputTrayText("InTray1", kTray1, "Upper");
    device.trays.SetInputTrayText("InTray2", kTray1, "Lower");

    std::string named;
    for (const CTicketOptionItem& item : device.data.GetFeatureOptions("FCoverTray")) {
        named += Format("%s=%d:%s ", item.keyword, item.value.value_or(-1), item.schemaName);
    }
    EXPECT_EQ(Trim(named), Format("FCover_Auto=%d:Automatic FCover_Tray1=%d:Upper FCover_Tray2=%d:Lower",
                                  kTraySameAsBody, kTray1, kTray1));
}

// The device's texts replace the caller's, but a line that states nothing leaves the caller's in place.
TEST(DeviceData, TheSeparatorPageTakesTheTextsThatTheDeviceStates) {
    DataFileBuilder builder;
    qpd::SeparatorPageItem page{};
    page.lines[0] = {.label = builder.Text("Job"), .fontFace = builder.Text("Courier"), .fontSize = 0};
    page.lines[1] = {.label = builder.Text("End of job")};
    page.lines[2] = {.label = 0, .fontFace = builder.Text("Times"), .fontSize = 14};
    page.lines[3] = {.label = builder.Text("Host"), .fontSize = -3};
    page.lines[4] = {.label = builder.Text("Access"), .fontSize = 9};
    page.lines[5] = {.label = builder.Text("Sheets"), .fontFace = builder.Text(""), .fontSize = 1};
    builder.Items<qpd::SeparatorPageItem>("SeparatorPage", {page});
    const Device device(builder);

    std::vector<Setting> values = {
        {"TitleFontName", "Arial"},     {"TitleFontSizePoint", "36"},     {"TitleText", "SeparatePage(Start)"},
        {"UserFontName", "Arial"},      {"UserFontSizePoint", "18"},      {"UserSubjectText", "User Name"},
        {"CopyCountFontName", "Arial"}, {"CopyCountFontSizePoint", "18"}, {"CopyCountSubjectText", "Sheets Printed"},
        {"ModelFontName", "Arial"},     {"ModelFontSizePoint", "18"},     {"titletext", "kept"},
    };
    device.data.ReadSeparatorPageValues(values);
    const std::vector<Setting> expected = {
        {"TitleFontName", "Courier"},   {"TitleFontSizePoint", "36"},    {"TitleText", "Job"},
        {"UserFontName", "Times"},      {"UserFontSizePoint", "14"},     {"UserSubjectText", "User Name"},
        {"CopyCountFontName", "Arial"}, {"CopyCountFontSizePoint", "1"}, {"CopyCountSubjectText", "Sheets"},
        {"ModelFontName", "Arial"},     {"ModelFontSizePoint", "18"},    {"titletext", "kept"},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(values[i].value, expected[i].value) << expected[i].name;
    }
    EXPECT_EQ(device.data.GetSeparatorPageText(), "End of job");

    std::vector<Setting> defaults = {{"TitleText", "SeparatePage(Start)"}};
    const Device without(DataFileBuilder{});
    without.data.ReadSeparatorPageValues(defaults);
    EXPECT_EQ(defaults.front().value, "SeparatePage(Start)");
    EXPECT_EQ(without.data.GetSeparatorPageText(), "");
}

}  // namespace
}  // namespace orbelis::test
