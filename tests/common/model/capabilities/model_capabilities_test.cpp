/*
 * Builds small data files in memory and checks the capabilities and lists read from them. Each
 * test fills a DataFileBuilder with sections, opens it and compares the resulting ranges, option
 * lists, papers, trays and media lists with what the file said. Much of the data is damaged on
 * purpose, with counts that are too large, texts without an end or offsets of 0, because the
 * reader must keep what is sound and stop there. The media type lists are a second stage: they
 * need the same file together with the capabilities built from it.
 */
#include "common/model/capabilities/model_capabilities.h"

#include <gmock/gmock.h>

#include <map>
#include <optional>

#include "base/text.h"
#include "common/model/capabilities/default_paper.h"
#include "common/model/capabilities/media_type_lists.h"
#include "tests/support/data_file_builder.h"

namespace orbelis::test {
namespace {

/// A list as "keyword=value keyword=value".
template <class Entry>
std::string Listed(const std::vector<Entry>& list) {
    // Looks at an entry as a plain OptionRecord, so lists of papers or resolutions print in the
    // same form as simple options.
    std::string text;
    for (const OptionRecord& entry : list) text += ' ' + entry.szKeyword + '=' + std::to_string(entry.nValue);
    // Removes the space in front of the first entry; an empty list gives an empty string.
    return std::string(Trim(text));
}

// Opens the builder at each call, so a test can build, add a section and build again.
ModelCapabilities Build(const DataFileBuilder& builder) {
    return BuildModelCapabilities(builder.Open());
}

TEST(ModelCapabilities, RangesAndDeviceFacts) {
    DataFileBuilder builder;
    const qpd::MachineRowItem row{"PrintableWidth", "3030"};
    // The second MachineInfo group claims the largest possible number of rows, which its data
    // cannot hold.
    builder.Range("Zoom", 0, 250)
        .Range("Copies", 1, 9999)
        .Section("UserLargePaper_Length", {}, BytesOfRecord(qpd::SizePair{4319, 4572}))
        .Items<qpd::CountryItem>("Country", {{17}})
        .Items<qpd::GroupItem>("MachineInfo", {{"Wide", 1, builder.Store(BytesOfRecord(row))}, {"Damaged", ~0u, 8}})
        .Settings("PaperSizeFigure", {{"FigureType", "MFP"}, {"FigureType", "Printer"}})
        .Settings("FeatureSetting", {{"MyTab_Open", "ONLY"}})
        .Settings("DevInfo", {{"PrintRateUnit", "ipm"},
                              {"PDLType", "PS3"},
                              {"MachineEncryption", "DES"},
                              {"dmColor", "UI_SelectColor"}});
    const ModelCapabilities caps = Build(builder);
    // The minimum of 0 in the file is replaced by the built-in 25, while the maximum of 250 is
    // kept.
    EXPECT_EQ(std::pair(caps.nZoomMin, caps.nZoomMax), std::pair(25, 250));
    EXPECT_EQ(caps.nCopiesMax, 9999);
    EXPECT_EQ(caps.nUserLargePaper_LengthMax, 4572);
    EXPECT_EQ(caps.nCountry, 17);
    // A later "Printer" item does not take back what "MFP" has set.
    EXPECT_TRUE(caps.bPaperFigureMFP);
    EXPECT_EQ(caps.nMyTab_OpenDefault, MyTabMode::Only);
    // Units match without regard to case: the file says "ipm".
    EXPECT_EQ(caps.nPrintRateUnit, 4);
    EXPECT_EQ(caps.nPDLType1, 3);
    // A method name other than the known ones still counts as encryption, of an unnamed kind.
    EXPECT_EQ(caps.nMachineEncryption, MachineEncryption::Other);
    EXPECT_EQ(caps.nColorType, ColorType::Selectable);
    ASSERT_EQ(caps.pMachineInfoList.size(), 2u);
    EXPECT_EQ(FindSetting(caps.pMachineInfoList[0].settings, "PrintableWidth"), "3030");
    // The damaged group keeps its place and name but has no settings, and the group before it is
    // unaffected.
    EXPECT_TRUE(caps.pMachineInfoList[1].settings.empty());
}

// Of these three ranges, a bound that is not above 0 takes the built-in value, each bound on its own.
TEST(ModelCapabilities, ARangeWithBuiltInBoundsTakesEachGivenBoundThatIsAboveZero) {
    using Bounds = std::pair<int, int>;
    struct Case {
        std::string_view section;
        std::optional<Bounds> given;  ///< minimum and maximum; nothing for a missing section
        Bounds kept;
    };
    // The bounds {500, 0} show the one exception. The missing maximum becomes 400, which is below
    // the minimum of 500, so both bounds return to the built-in 25 and 400 instead of forming a
    // reversed range.
    const Case cases[] = {
        {"Zoom", std::nullopt, {25, 400}},
        {"Zoom", Bounds{-5, 0}, {25, 400}},
        {"Zoom", Bounds{10, 300}, {10, 300}},
        {"Zoom", Bounds{50, 0}, {50, 400}},
        {"Zoom", Bounds{0, 250}, {25, 250}},
        {"Zoom", Bounds{500, 0}, {25, 400}},
        {"RoundOffCol_ThresholdVal", std::nullopt, {1, 20}},
        {"RoundOffCol_ThresholdVal", Bounds{3, 0}, {3, 20}},
        {"FoldPageFinish", std::nullopt, {1, 6}},
        {"FoldPageFinish", Bounds{2, 0}, {2, 6}},
    };
    for (const Case& test : cases) {
        DataFileBuilder builder;
        // Writes no section at all for the missing case, which is different from a section that
        // holds zeros.
        if (test.given) builder.Range(test.section, test.given->first, test.given->second);
        const ModelCapabilities caps = Build(builder);
        // Reads the three ranges in every case, and the name of the section then picks the pair to
        // compare.
        const std::map<std::string_view, Bounds> read = {
            {"Zoom", {caps.nZoomMin, caps.nZoomMax}},
            {"RoundOffCol_ThresholdVal", {caps.nRoundOffCol_ThresholdValMin, caps.nRoundOffCol_ThresholdValMax}},
            {"FoldPageFinish", {caps.nFoldPageFinishMin, caps.nFoldPageFinishMax}},
        };
        EXPECT_EQ(read.at(test.section), test.kept)
            << test.section << ' '
            << (test.given ? std::to_string(test.given->first) + ".." + std::to_string(test.given->second) : "missing");
    }
}

// The list is the last thing in the model's data, and its last item is cut off behind the value "Enable".
TEST(ModelCapabilities, AFeatureSettingCountThatRunsPastTheDataKeepsTheItemsBeforeIt) {
    const Setting settings[] = {{"Staple", "Enable"}, {"JobRetention", "Disable"}, {"HolePunch", "Enable"}};
    Bytes items;
    for (const auto& [name, value] : settings) {
        // Zero-filled first, so whatever follows the copied text in a field is a terminator.
        qpd::SettingItem item{};
        CopyText(item.name, name);
        CopyText(item.value, value);
        items.insert(items.end(), BytesOfRecord(item).begin(), BytesOfRecord(item).end());
    }
    // Leaves just 7 bytes of the last value field, the six letters of "Enable" and its zero. The
    // item is shorter than its record but its text is whole, so it must still be read.
    items.resize(items.size() - sizeof(qpd::SettingItem::value) + sizeof("Enable"));

    // 3 is the true number, 4 asks for one item too many, and the largest value would overflow a
    // size computed as count times item size.
    for (const std::uint32_t claimed : {3u, 4u, 0xFFFFFFFFu}) {
        DataFileBuilder builder;
        // Storing nothing yields the offset at which the next data will go. The section's header
        // and descriptor come first there, so its own bytes start behind both.
        const qpd::Offset body = builder.Store({}) + sizeof(qpd::SectionHeader) + sizeof(qpd::SectionDescriptor);
        // The body is one offset, then the list head it points to, then the items. These positions
        // are worked out by hand, so the order in which the bytes are joined below has to match.
        const qpd::Offset head = body + sizeof(qpd::Offset);
        const qpd::SettingListHead list{.count = claimed, .first = head + sizeof(qpd::SettingListHead)};
        Bytes section(BytesOfRecord(head).begin(), BytesOfRecord(head).end());
        section.insert(section.end(), BytesOfRecord(list).begin(), BytesOfRecord(list).end());
        section.insert(section.end(), items.begin(), items.end());
        // Must be the last thing added: data behind it would let the false counts run into other
        // bytes rather than past the end.
        builder.Section("FeatureSetting", {.count = 1, .table = body}, section);

        const ModelCapabilities caps = Build(builder);
        EXPECT_TRUE(caps.bStaple) << claimed;
        EXPECT_FALSE(caps.bJobRetention) << claimed;
        EXPECT_TRUE(caps.bHolePunch) << claimed;
    }
}

TEST(ModelCapabilities, TheCountryIsTheFirstItemWhateverTheCountAndMachineTextsAreCut) {
    DataFileBuilder builder;
    // Stored apart from its section, which refers to it through a table of offsets.
    const qpd::Offset country = builder.Store(BytesOfRecord(qpd::CountryItem{17}));
    qpd::MachineRowItem row{};
    // Fills the fields to the last byte, so there is no terminator and the reader has to stop at
    // the field's size.
    std::ranges::fill(row.name, 'k');
    std::ranges::fill(row.value, 'v');
    qpd::GroupItem machine{.count = 1, .first = builder.Store(BytesOfRecord(row))};
    std::ranges::fill(machine.name, 'm');
    // The count says 0 but the table has an item, and the country is still read.
    builder.Section("Country", {.count = 0, .table = builder.Store(BytesOfRecord(country))}, {})
        .Items<qpd::GroupItem>("MachineInfo", {machine});
    const ModelCapabilities caps = Build(builder);
    EXPECT_EQ(caps.nCountry, 17);
    ASSERT_EQ(caps.pMachineInfoList.size(), 1u);
    // One character less than the 32 bytes that a keyword takes with its terminator.
    EXPECT_EQ(caps.pMachineInfoList[0].name.size(), 31u);
    ASSERT_EQ(caps.pMachineInfoList[0].settings.size(), 1u);
    EXPECT_EQ(caps.pMachineInfoList[0].settings[0].name.size(), 31u);
    EXPECT_EQ(caps.pMachineInfoList[0].settings[0].value.size(), 127u);

    DataFileBuilder none;
    // The opposite case: the count says 1, but the table's entry is 0.
    none.Section("Country", {.count = 1, .table = none.Store(BytesOfRecord(qpd::Offset{0}))}, {});
    EXPECT_EQ(Build(none).nCountry, 0) << "an offset of 0 names no item";
}

TEST(ModelCapabilities, ListsCutTheirTextsAndEndAtAnEmptyKeyword) {
    // The empty second keyword ends the list, so "Hidden" must not appear. The first option is
    // longer than the fields it goes to.
    const std::vector<DataFileBuilder::Option> options = {
        {std::string(40, 'k'), std::wstring(60, L't'), 5, "psk:Name"}, {""}, {"Hidden"}};
    const ModelCapabilities caps =
        Build(DataFileBuilder().Options("Staple", options).Options("Folding", options).Options("MediaWeight", options));
    EXPECT_EQ(Listed(caps.pStapleList), std::string(31, 'k') + "=5");
    EXPECT_EQ(caps.pStapleList.at(0).szName, "psk:Name");
    // The same 60 characters are cut to 31 for Staple and 47 for Folding but kept whole for
    // MediaWeight, so the limit belongs to the list and not to the reader.
    EXPECT_EQ(caps.pStapleList.at(0).szText.size(), 31u);
    EXPECT_EQ(caps.pFoldingList.at(0).szText.size(), 47u);
    EXPECT_EQ(caps.pMediaWeightList.at(0).szText.size(), 60u);
}

TEST(ModelCapabilities, ValuesThatComeFromKeywordOrPosition) {
    DataFileBuilder builder;
    builder.Options("Smoothing_op", {{"Level2"}, {"Level10"}, {"Plain"}})
        .Options("NME_Density", {{"nme_density_dark"}, {"NME_Density_Light"}, {"Other"}})
        .Options("EasySet_Icon_CB", {{"Icon01", L"", 70}, {"Icon1_2", L"", 80}, {"Icon99999"}, {"Icon1234_5678_9012"}},
                 1)
        .Options("BindingEdge_MFP", {{"LeftBinding", L"", 9}})
        .Items<qpd::ResolutionItem>("Resolution",
                                    {{.head = builder.Head({"600", L"", 9}), .colorDepth = 8, .planes = 1},
                                     {.head = builder.Head({"1200", L"", 9})}});
    const ModelCapabilities caps = Build(builder);
    // Level2 takes its number from the keyword. Level10 gives 0, as does a keyword without a
    // number.
    EXPECT_EQ(Listed(caps.pSmoothing_opList), "Level2=2 Level10=0 Plain=0");
    EXPECT_EQ(Listed(caps.pNME_DensityList), "nme_density_dark=3 NME_Density_Light=1 Other=2");
    // The digits are joined and kept as a signed 16-bit number: Icon1_2 gives 12, and 99999 less
    // 131072, two times 65536, gives -31073.
    EXPECT_EQ(Listed(caps.pEasySet_Icon_CBList), "Icon01=1 Icon1_2=12 Icon99999=-31073 Icon1234_5678_9012=6676")
        << "the number of all the digits, in 16 bits";
    // The default at position 1 is the value stored in the file, 80, and not the 12 derived from
    // the keyword.
    EXPECT_EQ(caps.nEasySet_Icon_CBDefault, 80);
    // Resolutions are numbered by position; the 9 stored with both of them is ignored.
    EXPECT_EQ(Listed(caps.pResolutionList), "600=0 1200=1");
    // The item states a depth of 8 and one plane, but the entry holds 24 and 4.
    EXPECT_EQ(caps.pResolutionList.at(0).nColorDepth, 24);
    EXPECT_EQ(caps.pResolutionList.at(0).nPlanes, 4);
    // The stored 9 is not used here either. The value comes from a table that the caller may pass,
    // and is 0 without one.
    EXPECT_EQ(Listed(caps.pBindingEdge_MFPList), "LeftBinding=0");

    const OptionTable positions = {{"LeftBinding", 15}};
    EXPECT_EQ(Listed(BuildModelCapabilities(builder.Open(), {&positions}).pBindingEdge_MFPList), "LeftBinding=15");
}

TEST(ModelCapabilities, EachModelHasItsOwnBinCodes) {
    DataFileBuilder builder;
    builder.Options("FCoverTray", {{"FCover_Tray1"}, {"PIFTray2"}}).Options("PIFrontCover", {{"PIFTray2"}});
    // Copied before the tray codes are added, so the two models differ in nothing else.
    DataFileBuilder renumbered = builder;
    renumbered.Items<qpd::TrayItem>("ALL_InTray", {{renumbered.Head({"intray1", L"", 300})}});
    // FCover_Tray1 takes the bin code of InTray1, which this file changes from 257 to 300.
    // PIFTray2 gives 0 in this list and 1002 in the list of front covers.
    EXPECT_EQ(Listed(Build(renumbered).pFCoverTrayList), "FCover_Tray1=300 PIFTray2=0");
    EXPECT_EQ(Listed(Build(builder).pFCoverTrayList), "FCover_Tray1=257 PIFTray2=0");
    EXPECT_EQ(Listed(Build(builder).pPIFrontCoverList), "PIFTray2=1002");
}

TEST(ModelCapabilities, AnInTrayItemGivesTheRowOfItsKeywordItsCodeAndText) {
    DataFileBuilder builder;
    qpd::TrayItem second{builder.Head({"intray2", L"", 300})};
    // The text goes into the item's own name field, not into the option head, whose text is empty
    // here.
    std::ranges::copy(std::string_view("qv:Lower"), second.name);
    // InTray9 has no row in the built-in table, and the file cannot add one, so the item must have
    // no effect.
    const qpd::TrayItem unknown{builder.Head({"InTray9", L"", 301})};
    builder.Items("ALL_InTray", std::vector{second, unknown});

    const InputTrayTable builtIn;
    const ModelCapabilities caps = Build(builder);
    const auto trays = caps.inputTrays.Trays();
    ASSERT_EQ(trays.size(), builtIn.Trays().size());
    // Goes through the whole table, because a code written to the wrong row would not show in a
    // check of InTray2 alone.
    for (std::size_t row = 0; row < trays.size(); ++row) {
        const bool changed = trays[row].keyword == "InTray2";
        EXPECT_EQ(trays[row].bin, changed ? 300 : builtIn.Trays()[row].bin) << trays[row].keyword;
        EXPECT_EQ(trays[row].text, changed ? "qv:Lower" : "") << trays[row].keyword;
    }
}

// The text field of a tray holds 128 bytes and no terminator of its own.
TEST(InputTrayTable, ATrayKeepsItsTextUpToAZeroOrItsFieldSize) {
    const std::string full(kMaxTrayTextBytes, 'a');
    // The last text needs its length of 14, 8 letters, a zero and 5 more, since a plain literal
    // would already end at the zero.
    const std::pair<std::string, std::string> cases[] = {
        {full + "bc", full},
        {full, full},
        {std::string("qv:Lower\0Upper", 14), "qv:Lower"},
    };
    for (const auto& [given, kept] : cases) {
        InputTrayTable trays;
        trays.SetInputTrayText("InTray3", 300, given);
        const auto tray = std::ranges::find(trays.Trays(), "InTray3", &InputTray::keyword);
        EXPECT_EQ(tray->text, kept) << given.size();
    }
}

TEST(ModelCapabilities, MediaDialogTraysTakeTheKeysThatEndInTheirKeyword) {
    DataFileBuilder builder;
    const auto tray = [&](const char* key, int bin, int present) {
        return qpd::TrayItem{.head = builder.Head({key, L"Text", bin}), .present = present};
    };
    // InTray3 is marked as not present. InTray4 is present but no key in the dialog's list ends in
    // its keyword.
    builder
        .Items("InTray", std::vector{tray("InTray1", 257, 1), tray("InTray2", 258, 1), tray("InTray3", 259, 0),
                                     tray("InTray4", 260, 1)})
        .Options("MediaTypeList_Tray", {{"InTray1", L"Upper"}, {"List_intray2", L"Lower"}});
    const OptionTable trays = Build(builder).pMediaTypeList_TrayList;
    ASSERT_EQ(Listed(trays), "InTray1=257 List_intray2=258");
    // A key that is just the tray's keyword brings no text, so "Upper" is dropped. List_intray2 is
    // longer, matches without regard to case, and supplies both the keyword and the text.
    EXPECT_EQ(trays[0].szText, L"");
    EXPECT_EQ(trays[1].szText, L"Lower");
}

TEST(ModelCapabilities, AMediaDialogTrayWithoutAKeyEndsTheChain) {
    DataFileBuilder builder;
    builder.Items("InTray", std::vector{qpd::TrayItem{.head = builder.Head({"InTray1", L"", 257}), .present = 1},
                                        qpd::TrayItem{.head = builder.Head({"InTray2", L"", 258}), .present = 1}});
    // Items form a chain through their next offset, so a later item has to be stored first; the
    // nested calls below do this. A null key becomes offset 0, an item without a key.
    const auto item = [&](const char* key, qpd::Offset next) {
        return builder.Store(
            BytesOfRecord(qpd::TextItem{.key = key ? builder.Text(key) : 0, .text = builder.Text(L"T"), .next = next}));
    };
    // Taken before the chain is added, so that the second part starts with the two trays alone.
    DataFileBuilder longKeys = builder;
    const qpd::Offset first = item("List_InTray1", item(nullptr, item("List_InTray2", 0)));
    builder.Section("MediaTypeList_Tray", {.count = 3}, {}, first);
    // The walk stops at the item without a key even though the count is 3. List_InTray2 behind it
    // is not reached, and the second tray appears under its own keyword.
    EXPECT_EQ(Listed(Build(builder).pMediaTypeList_TrayList), "List_InTray1=257 InTray2=258");

    // A key is read to 127 characters, and matches by what is left of it.
    const qpd::Offset second = longKeys.Store(BytesOfRecord(
        qpd::TextItem{.key = longKeys.Text(std::string(121, 'x') + "InTray2"), .text = longKeys.Text(L"T")}));
    // This key is 120 + 9 = 129 characters long, and the cut to 127 removes the "zz", so it ends
    // in InTray1 and matches. The other one has 121 + 7 = 128 and loses its final "2", so InTray2
    // finds no key.
    const qpd::Offset head = longKeys.Store(BytesOfRecord(qpd::TextItem{
        .key = longKeys.Text(std::string(120, 'x') + "InTray1zz"), .text = longKeys.Text(L"T"), .next = second}));
    longKeys.Section("MediaTypeList_Tray", {.count = 2}, {}, head);
    // The matching key is shortened once more, to the 31 characters of a keyword, which leaves
    // nothing but the "x" filling.
    EXPECT_EQ(Listed(Build(longKeys).pMediaTypeList_TrayList), std::string(31, 'x') + "=257 InTray2=258");
}

TEST(ModelCapabilities, ColorLists) {
    DataFileBuilder builder;
    builder.Options("SelectColor", {{"2Color"}})
        .Options("SelectColor2", {{"Gray", L"", 1}})
        .Options("TwoColors", {{"Own"}});
    const ModelCapabilities caps = Build(builder);
    // SelectColor2 replaces SelectColor when both are present, yet two-color printing still counts
    // as selectable.
    EXPECT_EQ(Listed(caps.pSelectColorList), "Gray=1");
    EXPECT_TRUE(caps.b2ColorSelectable);
    // The file has its own TwoColors section, but without the feature setting the built-in list is
    // used.
    EXPECT_THAT(Listed(caps.pTwoColorsList), testing::StartsWith("BlackRed=0"));
    EXPECT_EQ(Listed(Build(builder.Settings("FeatureSetting", {{"TwoColors", "Enable"}})).pTwoColorsList), "Own=0");
}

TEST(ModelCapabilities, PapersAndTheDefaultOfACountry) {
    DataFileBuilder builder;
    std::vector<qpd::PaperItem> papers(3);
    papers[0].head = {.key = builder.Text("Letter"), .value = 1, .margins = {42, 42, 42, 42}};
    // A paper can name several countries, and their order within the paper does not matter:
    // country 1 is second here.
    papers[0].countries[0] = 2;
    papers[0].countries[1] = 1;
    papers[1].head = {.key = builder.Text("A4"), .value = 9};
    papers[1].half = {.key = "A5", .value = 11, .names = "psk:ISOA5"};
    papers[1].countries[0] = 1;
    papers[2].head = {.key = builder.Text("USERPAPER"),
                      .value = 256,
                      .width = 900,
                      .length = 1400,
                      .maxWidth = 3200,
                      .maxLength = 12000,
                      .margins = {1, 2, 3, 4},
                      .hasMargins = 1};
    // The final 1 makes A4 the default paper.
    const DataFileReader file = builder.Items("PaperSize", papers, 1).Open();
    const ModelCapabilities caps = BuildModelCapabilities(file);

    ASSERT_EQ(Listed(caps.pPaperSizeList), "Letter=1 A4=9 USERPAPER=256");
    // Margins count only with their flag; the 42s in the file are dropped.
    EXPECT_EQ(caps.pPaperSizeList[0].margins.left, 0) << "not flagged as given";
    EXPECT_FALSE(caps.pPaperSizeList[0].half.complete);
    // A4 describes its folded half and Letter does not, so just the former is complete.
    EXPECT_TRUE(caps.pPaperSizeList[1].half.complete);
    EXPECT_EQ(std::tuple(caps.nUserPaperMinLength, caps.nUserPaperMaxWidth, caps.rcUserPaperArea.bottom),
              std::tuple(1400, 3200, 4));
    // Letter and A4 both name country 1, and the earlier paper in the list wins.
    EXPECT_EQ(GetDefaultPaperNameForCountry(caps, file, 1), "Letter");
    // No country was given, so the default paper is used.
    EXPECT_EQ(GetDefaultPaperNameForCountry(caps, file, 0), "A4");
    EXPECT_EQ(FindPaperSizeRecord(file, "letter").value().value, 1);
    // An unknown name yields the record of the default paper, not a failure.
    EXPECT_EQ(FindPaperSizeRecord(file, "Tabloid").value().value, 9);
}

TEST(ModelCapabilities, APaperKeepsEachFlagAndOnlyTheGroupsThatItsFlagsGive) {
    DataFileBuilder builder;
    std::vector<qpd::PaperItem> papers(4);
    // The flag is 3 and not 1, to show that flags are copied as numbers and not reduced to true or
    // false.
    papers[0].head = {.key = builder.Text("A4"), .value = 9, .hasAltSize = 3, .altSize = {11, 12}};
    // Given without its flag, so it must not reach the entry, whereas the folded half below has
    // the flag and keeps its sizes.
    papers[0].head.dotSizes[0] = {600, 1, 2};
    papers[0].feed.printPosition = 2;
    papers[0].half = {.key = "A5", .value = 11, .names = "psk:ISOA5", .hasDotSizes = 1};
    papers[0].half.dotSizes[1] = {1200, 3, 4};
    // Leaves both fields without a terminator; what is read must not run on into the fields behind
    // them.
    std::ranges::fill(papers[0].half.key, 'k');
    std::ranges::fill(papers[0].half.names, 'n');
    papers[1].head = {.key = builder.Text("USERPAPER"), .value = 256, .length = 1400, .hasMargins = 1};
    papers[1].head.margins = {1, 2, 3, 4};
    // Point margins without their flag, beside plain margins that have theirs.
    papers[1].head.pointMargins = {5, 6, 7, 8};
    // The key has an offset, but its text is empty. That ends the list in the same way as in the
    // option lists.
    papers[2].head = {.key = builder.Store(BytesOfText(std::string_view("\0", 1))), .value = 1};
    papers[3].head = {.key = builder.Text("UserPaper"), .value = 256, .length = 1500, .hasPointMargins = 1};
    papers[3].head.margins = {9, 9, 9, 9};
    papers[3].head.pointMargins = {5, 6, 7, 8};
    const ModelCapabilities caps = Build(builder.Items("PaperSize", papers));

    ASSERT_EQ(Listed(caps.pPaperSizeList), "A4=9 USERPAPER=256") << "an empty keyword ends the list";
    const PaperSizeEntry& a4 = caps.pPaperSizeList[0];
    EXPECT_EQ(std::tuple(a4.hasDotSizes, a4.hasAltSize, a4.altSize[1], a4.bPrintPosition), std::tuple(0, 3, 12, 2));
    EXPECT_EQ(a4.dotSizes[0].resolution, 0);
    EXPECT_EQ(std::tuple(a4.half.hasDotSizes, a4.half.dotSizes[1].width), std::tuple(1, 3));
    EXPECT_EQ(std::tuple(a4.half.szKeyword.size(), a4.half.szName.size()), std::tuple(31u, 127u))
        << "the folded sheet's keyword and text end within their fields";
    EXPECT_EQ(caps.pPaperSizeList[1].pointMargins.left, 0);

    // The user paper after the end still gives its limits, and only the margins that it has.
    EXPECT_EQ(caps.nUserPaperMinLength, 1500);
    // The two groups come from different papers. 1 is from the first user paper, since the second
    // has no flag for its margins of 9, and 5 is from the second, which flags its point margins.
    EXPECT_EQ(std::tuple(caps.rcUserPaperArea.left, caps.anUserPaperExtra.left), std::tuple(1, 5));
}

TEST(MediaTypeLists, CopyTheModelsListsAndAddWhatHasAText) {
    DataFileBuilder builder;
    const auto size = [&](const char* key) { return qpd::OutPaperItem{{.key = builder.Text(key), .value = 9}}; };
    builder.Items("OutPaperSize", std::vector{size("UsePaperSize"), size("A4"), size("papersizetwice")})
        .Items<qpd::MediaTypeItem>("MediaType2", {{.head = builder.Head({"User1", L"Mine", 1001}), .name2 = "Plain"}})
        .Options("CustomMediaType", {{"user1"}, {"Other", L"Text", 5}})
        .Options("MediaTypeList_Orient", {{"MediaTypeList_Landscape", L"Wide"}, {"MediaTypeList_Orient_Unknown", L"?"}})
        .Options("MediaWeight", {{"Heavy", std::wstring(60, L'w'), 3}})
        .Options("MediaTypeList_Size", {{"MediaTypeList_Size_Unknown", std::wstring(60, L'u')}})
        .Options("MediaTypeList_Hole", {{"MediaTypeList_Hole_Unknown", L"?"}});
    // Without the required sections there are no lists at all, rather than lists that are partly
    // filled.
    EXPECT_FALSE(BuildMediaTypeLists(builder.Open(), Build(builder)));

    // Adds the required sections to the same builder, so the file opened below has them too.
    const ModelCapabilities caps = Build(builder.Required());
    // "user1" takes its value from the medium of that name, found without regard to case. "Other"
    // has no such medium and gets 0, not the 5 from its own item.
    EXPECT_EQ(Listed(caps.pCustomMediaTypeList), "user1=1001 Other=0");
    const MediaTypeLists lists = BuildMediaTypeLists(builder.Open(), caps).value();
    // UsePaperSize is left out, as it names no size of its own. The entry for an unknown size
    // comes from the dialog's texts and is added at the end with the value -1.
    EXPECT_EQ(Listed(lists.size), "A4=9 papersizetwice=9 MediaTypeList_Size_Unknown=-1");
    EXPECT_EQ(lists.size.back().szText, std::wstring(47, L'u'));
    EXPECT_EQ(Listed(lists.weight), "Heavy=3");
    // The capabilities keep 60 characters for a weight; the cut to 47 happens when the list is
    // copied here.
    EXPECT_EQ(lists.weight.at(0).szText, std::wstring(47, L'w'));
    EXPECT_EQ(Listed(lists.orient), "MediaTypeList_Landscape=2 MediaTypeList_Orient_Unknown=-1");
    EXPECT_EQ(lists.type.at(0).szKeyword2, "Plain");
    // Unknown is 255 in this column, while size and orientation use -1.
    EXPECT_EQ(Listed(lists.hole), "MediaTypeList_Hole_Unknown=255");
}

// A list ends at its first empty keyword, and an item without a text is left out, so that whatever follows moves up.
TEST(MediaTypeLists, AnEmptyKeywordOrAMissingTextEndsOrShortensAColumn) {
    DataFileBuilder builder;
    builder.Options("OutPaperSize", {{""}, {"A4", L"", 9}})
        .Options("MediaTypeList_Size", {{"MediaTypeList_Size_Unknown", L"?"}})
        .Options("MediaTypeList_Orient", {{"MediaTypeList_Portrait", L""}, {"MediaTypeList_Landscape", L"Wide"}})
        .Required();
    const DataFileReader file = builder.Open();
    const MediaTypeLists lists = BuildMediaTypeLists(file, BuildModelCapabilities(file)).value();
    // The empty keyword hides A4, but the entry for an unknown size is still added after the list
    // that ended early.
    EXPECT_EQ(Listed(lists.size), "MediaTypeList_Size_Unknown=-1");
    // Portrait has no text and is left out, so Landscape moves to the first row but keeps its
    // value of 2. A row number therefore cannot stand in for the value.
    EXPECT_EQ(Listed(lists.orient), "MediaTypeList_Landscape=2");
    EXPECT_EQ(Listed(lists.type), "");
}

}  // namespace
}  // namespace orbelis::test
