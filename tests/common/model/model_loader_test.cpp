/*
 * Builds small device data files in memory, loads each into a fresh model and checks which option
 * tables, texts, ranges and watermarks come out. A test describes its sections with
 * DataFileBuilder; Load adds the required ones, writes the file to a temporary folder and runs
 * LoadModelData for the chosen library kind. Features travel in the file itself as the
 * FeatureSetting section, while variants are set around a load by a VariantSwitch object. Many
 * expectations name built-in values, so a change to a default table or text can break tests here
 * whose files do not mention it.
 */
#include "common/model/model_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/model/model_context.h"
#include "tests/common/model/option_listing.h"
#include "tests/support/data_file_builder.h"
#include "tests/support/files.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

using testing::ElementsAre;
using Options = std::vector<DataFileBuilder::Option>;

// The builder is taken by value, so a test can load the same one several times. The folder is
// local to the call: when a test looks at the model, it sees what the loader kept in it.
std::unique_ptr<ModelContext> Load(DataFileBuilder file, LibraryKind kind = LibraryKind::UserInterface) {
    const TemporaryFolder folder;
    WriteFileText(folder / kDeviceDataFileName, AsChars(file.Required().Image()));
    auto model = std::make_unique<ModelContext>();
    // The feature table is set up before the load, in the same order as in the test that calls
    // LoadModelData by hand.
    InitFeatureTable(*model);
    // EXPECT rather than ASSERT, because an ASSERT macro works only in a function that returns
    // void. After a failed load the test therefore goes on with the model as it stands.
    EXPECT_TRUE(LoadModelData(*model, folder.Path(), {.kind = kind}));
    return model;
}

// `Keys("A B")` gives the options A and B in that order, both with the text `Text`, for tests that
// look at keywords and numbers and not at texts.
Options Keys(std::string_view keys) {
    Options options;
    for (const std::string_view key : Split(keys, ' ')) options.push_back({std::string(key), L"Text"});
    return options;
}

// Starts a new file, onto which the tests chain further sections. The section is asked for even
// when the list is empty, as in the table rows that leave out their features.
DataFileBuilder WithFeatures(const std::vector<Setting>& features) {
    return DataFileBuilder().Settings("FeatureSetting", features);
}

TEST(ModelLoader, SectionsChooseAndOrderOptions) {
    // The first row shows three rules: `edged` is found in spite of its case, the result carries
    // the table's own spelling, and the file's order counts rather than the numbers, so EdgeD=2
    // comes before EdgeB=0. In the third row EdgeC comes out alone, although the first row proves
    // that the table knows EdgeD and EdgeB as well: they stand behind three other items there.
    const struct {
        const char* section;
        // A key that is foreign to a table is not treated alike everywhere: `Own` becomes Own=0 in
        // ColorSetting but is dropped from SimulationProf.
        const char* keys;
        // The table need not have the section's name, and one section can feed two tables:
        // Text_RGBProf fills both the table of that name and TextRGBProfShortOptions.
        TableName table;
        // Pairs of keyword and number as Listing prints them. An empty string means that the table
        // ends up empty, which is what the single key `Other` does to EdgeOptions. The list can
        // also be longer than the keys: the two keys of BindingEdge_PRN_Portrait give four
        // entries, with ShortEdgeTop=6 twice and no LongEdgeTop.
        const char* expected;
        // Rows without features rely on this default. Ovl_Host_CreateShare shows the difference:
        // it is left out in the row without features and comes out as 4 in the row with three
        // overlay settings.
        std::vector<Setting> features = {};
    } cases[] = {
        {"EdgeType_op", "edged EdgeB", "EdgeOptions", "EdgeD=2 EdgeB=0"},
        {"EdgeType_op", "Other", "EdgeOptions", ""},
        {"EdgeType_op", "A B EdgeC EdgeD EdgeB", "EdgeOptions", "EdgeC=1"},
        {"Overlay_Switch", "Ovl_Host_Print Ovl_Host_CreateShare Ovl_Nosetting", "Overlay_Switch",
         "Ovl_Host_Print=2 Ovl_Nosetting=0"},
        {"Overlay_Switch",
         "Ovl_Host_CreateShare",
         "Overlay_Switch",
         "Ovl_Host_CreateShare=4",
         {{"Overlay_DlgType", "SoftAndPrinter2Overlay"},
          {"SoftOverlay_DlgType", "TYPE2"},
          {"Overlay_Shared", "Enable"}}},
        {"BindingEdge_PRN_Portrait", "ShortEdgeTop LongEdgeTop", "BindingEdgePortraitOptions",
         "ShortEdgeTop=6 LongEdgeRight=1 ShortEdgeTop=6 ShortEdgeBottom=7"},
        {"Text_RGBProf", "Text_sRGB Img_PAL Text_PAL", "Text_RGBProf", "Text_sRGB=1 Img_PAL=0 Text_PAL=133"},
        {"Text_RGBProf", "Text_sRGB Text_PAL Text_CIERGB", "TextRGBProfShortOptions", "Text_sRGB=1 Text_PAL=133"},
        {"ColorSetting", "Color_Disable Own Color_CAD", "ColorSetting", "Color_Disable=9 Own=0 Color_CAD=6"},
        {"RGBProf", "sRGB DeviceRGB Third", "RGBProf", "sRGB=0 DeviceRGB=1"},
        {"SimulationProf", "Simu_None Own Simu_DIC", "SimulationProf", "Simu_None=0 Simu_DIC=5"},
        {"ImageCompression",
         "Comp_Reduction",
         "ImageCompression",
         "Comp_DeltaRow=3 Comp_JPEG=4",
         {{"ImageCompression", "Enable"}}},
        {"CPDE_String",
         "CPDE_Custom CPDE_String2",
         "CPEStringOptions",
         "CPDE_Custom=100 CPDE_String2=2",
         {{"CopyProtect", "Driver"}}},
        {"CPE_CP_Pattern", "CPE_CP_Pattern8", "CPEPatternOptions", "CPE_CP_Pattern8=8", {{"CopyProtect", "TYPE1"}}},
    };
    for (const auto& [section, keys, table, expected, features] : cases) {
        EXPECT_EQ(Listing(Load(WithFeatures(features).Options(section, Keys(keys)))->options[table]), expected)
            << section << ": " << keys;
    }
}

// Which of two sections gives a table its texts depends on the model's dialogs and on who protects copies.
TEST(ModelLoader, TheModelsFeaturesChooseWhichSectionsGiveTexts) {
    // Most rows have a counterpart that turns the answer round. Without features
    // DPE_PageNumSkipPages is read and DPE_PageNumPrintCover is not; with DateTimePage_DlgType set
    // to TYPE1 it is the other way about. Likewise CPE_String gives CPE_COPY its text under
    // CopyProtect TYPE1, but not once CopyProtect_DlgType is TYPE3, when CPE_StringTYPE3_op does.
    const struct {
        std::vector<Setting> features;
        const char* section;
        TableName table;
        // Serves both as the key in the file and as the option to look up. So the row that puts
        // CPDE_TextSize_Normal into CPE_TextSize has a key that fits the table, and only the
        // choice of section can keep its text out.
        const char* keyword;
        // False means that the option exists but has some other text than `Given`.
        bool given;
    } cases[] = {
        {{}, "DPE_PageNumSkipPages", "DPEPageNumSkipOptions", "DPE_PageNumSkip1st", true},
        {{}, "DPE_PageNumPrintCover", "DPEPageNumCoverOptions", "DPE_PageNumPrintBCover", false},
        {{{"DateTimePage_DlgType", "TYPE1"}},
         "DPE_PageNumPrintCover",
         "DPEPageNumCoverOptions",
         "DPE_PageNumPrintBCover",
         true},
        {{{"DateTimePage_DlgType", "TYPE1"}},
         "DPE_PageNumSkipPages",
         "DPEPageNumSkipOptions",
         "DPE_PageNumSkip1st",
         false},
        {{{"CopyProtect", "TYPE1"}}, "CPE_String", "CPEStringOptions", "CPE_COPY", true},
        {{{"CopyProtect", "TYPE1"}}, "CSE_String", "CSE_String_op", "CSE_COPY", false},
        {{{"CopyProtect", "TYPE2"}}, "CPE_String", "CPEStringOptions", "CPE_COPY", false},
        {{{"CopyProtect", "TYPE3"}}, "CSE_String", "CSE_String_op", "CSE_COPY", true},
        {{{"CopyProtect", "TYPE1"}, {"CopyProtect_DlgType", "TYPE3"}},
         "CPE_StringTYPE3_op",
         "CPEStringOptions",
         "CPE_COPY",
         true},
        {{{"CopyProtect", "TYPE1"}, {"CopyProtect_DlgType", "TYPE3"}},
         "CPE_String",
         "CPEStringOptions",
         "CPE_COPY",
         false},
        {{{"CopyProtect", "TYPE1"}}, "CPE_TextSize", "CPETextSizeOptions", "CPE_TextSize_Normal", true},
        {{{"CopyProtect", "Driver"}}, "CPDE_TextSize", "CPETextSizeOptions", "CPDE_TextSize_Normal", true},
        {{{"CopyProtect", "Driver"}}, "CPE_TextSize", "CPETextSizeOptions", "CPDE_TextSize_Normal", false},
        {{}, "Lumeview", "DeviceWebPageOptions", "DeviceWebPage", true},
    };
    for (const auto& [features, section, table, keyword, given] : cases) {
        const auto model = Load(WithFeatures(features).Options(section, {{keyword, L"Given"}}));
        const OptionRecord* option = FindOption(model->options[table], keyword);
        // The option must be there in the rows with `given` false too, since only its text depends
        // on the section. ASSERT ends the whole test, remaining rows included, before the next
        // line would use a null pointer.
        ASSERT_NE(option, nullptr) << section << ": " << keyword;
        EXPECT_EQ(option->szText == L"Given", given) << section << ": " << keyword;
    }
}

TEST(ModelLoader, SimulationProfilesKeepTheirDownloadSlots) {
    // Both calls get the same section with DIC before AUTO; only the feature differs, so any
    // difference in the listing comes from ColAdj_Simu_Order.
    const auto listing = [](DataFileBuilder file) {
        file.Options("ColAdj_SimulationProf", Keys("ColAdj_Simu_DIC ColAdj_Simu_AUTO"));
        return Listing(Load(file)->options["ColAdj_SimulationProf"]);
    };
    // With the feature the list starts in the file's order and the download slots follow from
    // number 128. The space at the end of the expected text makes sure that the number is 128 in
    // full and that a further entry comes after it.
    EXPECT_THAT(listing(WithFeatures({{"ColAdj_Simu_Order", "Enable"}})),
                testing::StartsWith("ColAdj_Simu_DIC=5 ColAdj_Simu_AUTO=7 ColAdj_SimuProf_DL01=128 "));
    // Without the feature the section does not reorder the list: TOYO=4 still stands before DIC=5,
    // and AUTO does not come between DIC and the first slot.
    EXPECT_THAT(listing({}), testing::HasSubstr("ColAdj_Simu_TOYO=4 ColAdj_Simu_DIC=5 ColAdj_SimuProf_DL01=128 "));
}

// A section that claims more items than the whole file could hold gives none, and the table that it would build or
// order keeps its built-in options rather than losing them.
TEST(ModelLoader, ASectionThatClaimsMoreItemsThanTheFileHoldsLeavesItsTableAsBuiltIn) {
    // This is 4,294,967,280 items, just 16 below two to the 32nd, so a size or end position worked
    // out from it in 32 bits can wrap round to a small number and seem to fit. The descriptor's
    // other fields keep their defaults.
    constexpr qpd::SectionDescriptor kOverclaimed{.count = 0xFFFFFFF0};
    const struct {
        const char* section;
        TableName table;
        std::vector<Setting> features = {};
        // Img_Destination is checked with the device library, which is the kind that the
        // destination tests further down use too.
        LibraryKind kind = LibraryKind::UserInterface;
    } cases[] = {
        {"Overlay_Switch", "Overlay_Switch"},
        {"HFE_HeaderPosition", "HFE_HeaderPosition"},
        {"SimulationProf", "SimulationProf"},
        {"ColorSetting", "ColorSetting"},
        {"Text_RGBProf", "TextRGBProfShortOptions"},
        {"ColAdj_SimulationProf", "ColAdj_SimulationProf", {{"ColAdj_Simu_Order", "Enable"}}},
        {"Img_Destination", "Img_Destination", {}, LibraryKind::Device},
    };
    for (const auto& [section, table, features, kind] : cases) {
        // The expected list comes from a load with the same features and kind and differs only in
        // the missing section, so this test does not depend on what the built-in options are.
        const std::string builtIn = Listing(Load(WithFeatures(features), kind)->options[table]);
        // Without this check an emptied table would pass wherever the built-in one is empty as
        // well.
        ASSERT_FALSE(builtIn.empty()) << section;
        EXPECT_EQ(Listing(Load(WithFeatures(features).Section(section, kOverclaimed), kind)->options[table]), builtIn)
            << section;
    }
    // The graphics profiles of the interface go without a section that can be read, as they go without any.
    EXPECT_EQ(Listing(Load(DataFileBuilder().Section("Graph_RGBProf", kOverclaimed))->options["Graph_RGBProf"]), "");
    // One file carries both bad sections, so neither may stop the other list from getting its
    // built-in entries.
    const auto watermarks = Load(DataFileBuilder().Section("Watermark", kOverclaimed).Section("WM_Font", kOverclaimed));
    const auto builtInWatermarks = Load(DataFileBuilder());
    EXPECT_EQ(watermarks->WatermarkPresets.size(), builtInWatermarks->WatermarkPresets.size());
    // Equal sizes alone would also hold for two empty lists.
    EXPECT_FALSE(watermarks->WatermarkPresets.empty());
    EXPECT_EQ(watermarks->FontFaceList, builtInWatermarks->FontFaceList);
    EXPECT_FALSE(watermarks->FontFaceList.empty());
}

TEST(ModelLoader, OptionTextsReachTheTablesThatRepeatThem) {
    const auto model = Load(DataFileBuilder()
                                .Options("Nup", {{"2UP", L"2 in 1"}, {"4up", std::wstring(60, L'x')}, {"5up", L"5"}})
                                .Options("NupStyle", {{"BottomToTop", L"Upwards"}})
                                .Options("DevOvlSurfaceSelName", {{"DevOvlDevSetting02", L"Second"}}));
    // The section is called Nup, yet its texts have to arrive in this table as well, where the key
    // `2UP` finds its option in spite of the case.
    const OptionTable& nup = model->options["NupOptionsNoPosterNT4"];
    EXPECT_EQ(nup[0].szText, L"2 in 1");
    // The text of 60 characters is cut to the 47 that the option keeps.
    EXPECT_EQ(nup[1].szText.size(), 47u);
    // The third item, `5up`, must not land on the third option: items are matched by key and not
    // by position, so `6up` keeps its built-in text.
    EXPECT_EQ(nup[2].szText, L"6up");
    EXPECT_EQ(model->options["NupStyleVerticalOptions"][1].szText, L"Upwards");
    EXPECT_EQ(model->options["DevOvlBackSelName"][1].szText, L"Second");
}

// The per-page columns offer the model's own tables, so that the texts of the data file and the marks of the
// constraint engine reach them; another model keeps tables of its own.
TEST(ModelLoader, PerPageColumnsOfferTheModelsOwnTables) {
    const auto model = Load(DataFileBuilder()
                                .Options("PerPageListTabPaper", {{"PPSTabUse", L"Tab paper"}})
                                .Options("PerPageListStapleEnd", {{"PPSStapling_ON", L"Staple"}})
                                .Options("PerPageListHolePunch", {{"PPSHolePunch_ON", L"Punch"}})
                                .Options("PerPageTabPosition", {{"TabContinue", L"Continue"}}));
    // Loaded from a file without these sections, to show below that marks set in the first model
    // do not leak into a second one that is alive at the same time.
    const auto other = Load(DataFileBuilder());
    const struct {
        // The column's name can differ from that of its table: PerPageListCaption offers
        // TabContinueOptions, whose text comes from the section PerPageTabPosition.
        const char* column;
        TableName table;
        const char* keyword;
        const wchar_t* text;
    } cases[] = {
        {"PerPageListTabPaper", "PerPageListTabPaper", "PPSTabUse", L"Tab paper"},
        {"PerPageListStapleEnd", "PerPageListStapleEnd", "PPSStapling_ON", L"Staple"},
        {"PerPageListHolePunch", "PerPageListHolePunch", "PPSHolePunch_ON", L"Punch"},
        {"PerPageListCaption", "TabContinueOptions", "TabContinue", L"Continue"},
    };
    for (const auto& [column, table, keyword, text] : cases) {
        SCOPED_TRACE(column);
        // The inner call finds the column's record, whose pValues is the table offered there; the
        // outer one finds the option in that table.
        OptionRecord* offered = FindOption(FindOption(model->PerPageListItems, column)->pValues, keyword);
        ASSERT_NE(offered, nullptr);
        EXPECT_EQ(offered->szText, text);
        // Compares addresses, not contents. A copy with the same text would pass the check above
        // but would miss marks that are set later.
        EXPECT_EQ(offered, FindOption(model->options[table], keyword));

        // The mark is set through the column of one model; the other must show it neither in its
        // table nor through its own column.
        offered->bMarked = true;
        EXPECT_FALSE(FindOption(other->options[table], keyword)->bMarked);
        EXPECT_FALSE(FindOption(FindOption(other->PerPageListItems, column)->pValues, keyword)->bMarked);
    }
}

// The data file has the last word on an option's text: an item with an empty text leaves the option without one.
TEST(ModelLoader, AnEmptyOptionTextReplacesTheBuiltInOne) {
    const auto model =
        Load(DataFileBuilder().Options("Nup", {{"2up", L""}, {"4up", L"First"}, {"4up", L""}, {"6up", L"Six"}}));
    const OptionTable& nup = model->options["Nup_op"];
    EXPECT_EQ(nup[0].szText, L"");
    // `4up` occurs twice, and the later, empty item replaces `First`.
    EXPECT_EQ(nup[1].szText, L"");
    EXPECT_EQ(nup[2].szText, L"Six");
    // The file has no item for `9up`. A missing item keeps the built-in text, in contrast to an
    // empty one.
    EXPECT_EQ(nup[3].szText, L"9up");
    // The empty text also reaches a second table that is fed by the same section.
    EXPECT_EQ(model->options["NupOptionsNoPoster"][0].szText, L"");
}

// The later item of a key wins, even when its text is empty.
TEST(ModelLoader, DialogTextsIgnoreCaseAndTheLaterOneWins) {
    const auto model = Load(
        DataFileBuilder()
            .Options("Property_0", {{"easysetdefaults", L"Factory"}, {"OK", L"First"}, {"OK", L"Second"}, {"OK", L""}})
            .Options("Dlg_SetNupStyle", {{"Nup", L"Popup"}, {"NupStyle", std::wstring(100, L'x')}})
            .Options("Property_2", {{"Nup", L"Page"}})
            .Options("Dlg_PerPageSetting", {{"PerPageListStaple", L"Stapling"}}));
    const ModelTexts& texts = model->texts;
    EXPECT_EQ(texts.szDefaultName, L"Factory");
    EXPECT_EQ(texts.szUntitled, L"Untitled");
    // A dialog or key that is not there reads as empty too, so what counts here is that neither
    // `First` nor `Second` is left after the last `OK` item.
    EXPECT_EQ(texts.dialogs["Property_0"]["ok"], L"");
    // Both Dlg_SetNupStyle and Property_2 give a text for Nup, and the one from Property_2 ends up
    // in the popup's entry.
    EXPECT_EQ(texts.dialogs["Dlg_SetNupStyle"]["Nup"], L"Page");
    // Dialog texts are cut at 63 characters, unlike option texts, which are cut at 47.
    EXPECT_EQ(texts.dialogs["Dlg_SetNupStyle"]["NupStyle"].size(), 63u);
    EXPECT_EQ(texts.dialogs["No_Such_Dialog"]["OK"], L"");
    // One item has two destinations: the title of the column and the text of the record in
    // PerPageListItems.
    EXPECT_EQ(texts.PerPageListColumns[4].szTitle, L"Stapling");
    EXPECT_EQ(FindOption(model->PerPageListItems, "PerPageListStaple")->szText, L"Stapling");
}

// The pages of the colour adjustment popup take their texts from its section, unless a section of their own has them.
TEST(ModelLoader, ColorAdjustPagesReadThePopupsSection) {
    const auto model = Load(DataFileBuilder()
                                .Options("Dlg_ColorAdjust", {{"ColAdj_Cyan", L"Cyan"}, {"ColAdj_Screen", L"Screen"}})
                                .Options("ColAdj_ColOther", {{"ColAdj_Screen", L"Own"}}));
    // The file gives no section for ColAdj_ColBalance, so the popup's text stands in.
    EXPECT_EQ(model->texts.dialogs["ColAdj_ColBalance"]["ColAdj_Cyan"], L"Cyan");
    // Both sections have this key here, and the page's own text wins over `Screen`.
    EXPECT_EQ(model->texts.dialogs["ColAdj_ColOther"]["ColAdj_Screen"], L"Own");
}

TEST(ModelLoader, MessagesGoByTheFirstNumberInTheirKey) {
    const auto model = Load(DataFileBuilder().Options("HintStr", {{"Hint12", L"First"},
                                                                  {"H12x", L"Second"},
                                                                  {"Tip", L"Zero"},
                                                                  {"Hint1000", L"Beyond"},
                                                                  {"Hint7", L"Seven"},
                                                                  {"Tip7", L""}}));
    // `Hint12` and `H12x` both come to number 12, whatever letters surround it, so the later item
    // replaces the earlier.
    EXPECT_EQ(model->texts.HintStr[12], L"Second");
    // `Tip7` also counts as 7, and its empty text replaces `Seven`.
    EXPECT_EQ(model->texts.HintStr[7], L"");
    // A key without a digit counts as number 0.
    EXPECT_EQ(model->texts.HintStr[0], L"Zero");
    // The message numbered 1000 is dropped. Reading a number outside the list, be it too high or
    // negative, gives an empty text.
    EXPECT_EQ(model->texts.HintStr[1000], L"");
    EXPECT_EQ(model->texts.HintStr[-1], L"");

    // The number is looked for only within the 31 characters of the key field.
    const auto cut = Load(DataFileBuilder().Options(
        "ToolChipStr", {{std::string(30, 'T') + "45", L"Cut"}, {std::string(31, 'T') + "6", L"Beyond the field"}}));
    // Thirty letters leave room for one more character, so `45` is read as 4. In the other key the
    // 31 letters fill the field, no digit is left, and the message goes to number 0.
    EXPECT_EQ(cut->texts.ToolChipStr[4], L"Cut");
    EXPECT_EQ(cut->texts.ToolChipStr[45], L"");
    EXPECT_EQ(cut->texts.ToolChipStr[6], L"");
    EXPECT_EQ(cut->texts.ToolChipStr[0], L"Beyond the field");
}

TEST(ModelLoader, VersionTextsComeFromThePageThatTheVariantShows) {
    const auto file =
        DataFileBuilder()
            .Options("Dlg_VersionInfo", {{"Version_Driver", L"Popup"}, {"copyright2b", std::wstring(99, L'c')}})
            .Options("Property_7", {{"Version", L"Page"}, {"Copyright1", L"Ours"}});
    const auto withOtherTab = Load(file);
    EXPECT_EQ(withOtherTab->texts.szVersionTitle, L"Popup");
    EXPECT_THAT(withOtherTab->texts.aszNoticeTexts, ElementsAre(L"", std::wstring(90, L'c'), L""));

    // A named object, so that it lives through the load that follows; the first load ran before it
    // existed.
    const VariantSwitch variants({{"OTHERTAB_ENABLE", false}});
    const auto withVersionTab = Load(file);
    EXPECT_EQ(withVersionTab->texts.szVersionTitle, L"Page");
    // The lines come from one page alone: the popup's second line does not show up beside the
    // page's first.
    EXPECT_THAT(withVersionTab->texts.aszNoticeTexts, ElementsAre(L"Ours", L"", L""));
}

// Each single text and column title comes from its own dialog's entry, cut to its field; one that the file does not
// give keeps its English default.
TEST(ModelLoader, SingleTextsAndColumnTitlesComeFromTheirDialogs) {
    const auto file =
        DataFileBuilder()
            .Options("Property_0", {{"EasySetUntitled", std::wstring(40, L'u')}})
            .Options("Dlg_PerPageSetting", {{"PPList_PrintTypeStart", L"Start"}, {"PPView_PageNumber", L"Page"}})
            .Options("Dlg_TabPaperSettings", {{"PPView_TabPositionNUM", L"Tabs"}, {"TabPaperViewGap", L"Spacing"}})
            .Options("Dlg_CreateOvlForm", {{"Dlg_CreateOvlForm", std::wstring(60, L'c')}})
            .Options("Dlg_ManageOvlForm", {{"OvlForm_LocationList", L"Where"}})
            .Options("Dlg_OverlayInfo", {{"OvlInfo_OtherPages", L"Others"}})
            .Options("Dlg_OverlayDelete", {{"OvlDel_Page", L"Every page"}})
            .Options("Dlg_ManageProfile", {{"Prof_Simulation", L"Simulated"}, {"Prof_LocationList", L"Place"}})
            .Options("Dlg_FontSetting", {{"PrinterFontNotUse", L"(unused)"}})
            .Options("Overlay", {{"Ovl_None", L"None"}, {"Ovl_Nothing", L"Nothing"}})
            .Options("DPE_PN_Preview", {{"dpe_pn_preview_pagenum", L"pages"}})
            .Options("connectionStr", {{"CustomMedia_2nd", L"(back)"}})
            .Options("Dlg_PaperSourceTraySetting", {{"MediaTypeList_Hole", L"Punched"}})
            .Options("Dlg_CustomMediaTypeSetting", {{"CustomMediaList_ID", L"#"}});
    const auto model = Load(file);
    const ModelTexts& texts = model->texts;
    // 40 characters are cut to 31. The fields differ in length: the form title below is cut to 47.
    EXPECT_EQ(texts.szUntitled, std::wstring(31, L'u'));
    // Property_0 is in the file but has no item for this text, so the default holds entry by entry
    // and not for a whole section.
    EXPECT_EQ(texts.szDefaultName, L"Default");
    // Two dialogs fill this one array: the fourth entry comes from Dlg_TabPaperSettings and the
    // first and last from Dlg_PerPageSetting. Entries without an item are empty.
    EXPECT_THAT(texts.aszPerPageViewTexts, ElementsAre(L"Start", L"", L"", L"Tabs", L"", L"Page"));
    EXPECT_EQ(texts.TabPaperViewLabels[2].szTitle, L"Spacing");
    EXPECT_EQ(texts.TabPaperViewLabels[3].szTitle, L"TextPostion");
    EXPECT_EQ(texts.szCreateFormTitle, std::wstring(47, L'c'));
    EXPECT_EQ(texts.szImportFormTitle, L"Import Overlay Form File");
    EXPECT_EQ(texts.OverlayFormColumns[2].szTitle, L"Where");
    EXPECT_EQ(texts.aszOverlayInfoLabels[8], L"Others");
    EXPECT_EQ(texts.aszOverlayInfoLabels[0], L"Overlay Name:");
    EXPECT_EQ(texts.aszOverlayPageLabels[0], L"Every page");
    EXPECT_EQ(texts.ProfileKindColumns[1].szTitle, L"Simulated");
    EXPECT_EQ(texts.ProfileListColumns[2].szTitle, L"Place");
    EXPECT_EQ(texts.szNotUsedText, L"(unused)");
    EXPECT_EQ(texts.szNoneText, L"Nothing") << "the last item of the section";
    EXPECT_EQ(texts.szPageNumPreview, L"pages");
    EXPECT_EQ(texts.szSide2Suffix, L"(back)");
    EXPECT_EQ(texts.MediaTypeListColumns[6].szTitle, L"Punched");
    EXPECT_EQ(texts.CustomMediaListColumns[0].szTitle, L"#");

    // An item that is there gives its text even when empty; one that is not keeps the default.
    const auto emptied = Load(DataFileBuilder().Options("connectionStr", {{"CustomMedia_2nd", L""}}));
    EXPECT_EQ(emptied->texts.szSide2Suffix, L"");
    EXPECT_EQ(Load(DataFileBuilder())->texts.szSide2Suffix, L"(Side2)");

    // The first kind of Configure page has no media lists of its own.
    const VariantSwitch variants({{"_PRP_CONFIG_TYPE1", true}});
    const auto withoutMediaLists = Load(file);
    // The file still says `(back)`, so the default shows that this variant does not read the
    // section at all. The two column titles below prove the same for theirs.
    EXPECT_EQ(withoutMediaLists->texts.szSide2Suffix, L"(Side2)");
    EXPECT_EQ(withoutMediaLists->texts.MediaTypeListColumns[6].szTitle, L"Hole");
    EXPECT_EQ(withoutMediaLists->texts.CustomMediaListColumns[0].szTitle, L"No.");
}

TEST(ModelLoader, RangesReplaceOnlyTheirOwnDefaults) {
    const auto model = Load(DataFileBuilder()
                                .Range("ImgShiftPrn_FrontH", -20, 20)
                                .Range("ImgShiftMFP_BackO", INT_MIN, INT_MAX)
                                .Range("PBSpinWidth", 5, 60));
    // The limits of this range are scaled by ten on the way in: -20 to 20 becomes -200 to 200.
    EXPECT_EQ(model->ranges.ImgShiftPrn_FrontH, (ValueRange{-200, 200}));
    // The widest limits come out as they went in. Ten times INT_MAX does not fit in an int, so
    // this guards against limits that wrap round.
    EXPECT_EQ(model->ranges.ImgShiftMFP_BackO, (ValueRange{INT_MIN, INT_MAX}));
    // This range is taken as it is, without scaling.
    EXPECT_EQ(model->ranges.PBSpinWidth, (ValueRange{5, 60}));
    EXPECT_EQ(model->ranges.BindShift_Front, (ValueRange{0, 50}));
    EXPECT_EQ(model->ranges.TABImageShift, (ValueRange{100, 150}));

    const auto withBoth = Load(DataFileBuilder().Range("PBSpinWidth", 5, 60).Range("TABImageShiftValue", 20, 250));
    // The entry TABImageShiftValue sets PBSpinWidth and wins over that range's own entry of 5 to
    // 60, while TABImageShift keeps its default of 100 to 150.
    EXPECT_EQ(withBoth->ranges.PBSpinWidth, (ValueRange{20, 250}));
    EXPECT_EQ(withBoth->ranges.TABImageShift, (ValueRange{100, 150}));
}

TEST(ModelLoader, ReadsVendorAndWebLinks) {
    const auto model = Load(DataFileBuilder()
                                .Settings("ConsumSetting", {{"url", "first"}, {"URL", "second"}}, SettingLayout::Long)
                                .Settings("RegistryKeySetting", {{"vendorname", "Maker"}}, SettingLayout::Long)
                                .Section("ZetShop"));
    // The keys `url` and `URL` are the same setting, and the later one wins.
    EXPECT_EQ(model->szConsumablesUrl, "second");
    EXPECT_EQ(model->szMakerName, L"Maker");
    // The section ZetShop is in the file with a default descriptor only, and its mere presence
    // does not turn the link on.
    EXPECT_FALSE(model->bSuppliesShopLink);

    const auto unnamed =
        Load(DataFileBuilder().Settings("RegistryKeySetting", {{"VendorName", ""}}, SettingLayout::Long));
    EXPECT_EQ(unnamed->szMakerName, L"Orbelis") << "an empty vendor name is none";
}

TEST(ModelLoader, StaplePositionsLearnWhichBindingTheyNeed) {
    const auto model = Load(DataFileBuilder().Options("Staple", Keys("TwoStaplesLeft twostaplesright")));
    const auto& staples = model->pCapabilities->pStapleList;
    // Each staple position holds rules by edge. Neither of the two replaces anything at index 0,
    // while the first has the replacement 6 at index 1.
    EXPECT_FALSE(staples[0].edgeRules[0].replaces);
    EXPECT_EQ(staples[0].edgeRules[1].replacement, 6);
    EXPECT_FALSE(staples[1].edgeRules[0].replaces);
}

// The second watermark is the choice of none; `defaultIndex` chooses the one that the default settings start with.
DataFileBuilder WithWatermarks(const char* colorDevice, int count, std::size_t defaultIndex = 0) {
    DataFileBuilder file;
    std::vector<qpd::WatermarkItem> items;
    // With a count of 3 the keys are WM_0, WM_None and WM_2. Strings go through the `file` that is
    // to hold the items, and the text of 200 characters is longer than the record's field.
    for (int index = 0; index < count; ++index) {
        items.push_back({.key = file.Text(index == 1 ? "WM_None" : "WM_" + std::to_string(index)),
                         .title = file.Text(L"Title " + std::to_wstring(index)),
                         .text = file.Text(std::wstring(200, L't')),
                         .color = RGB(0, 0, 255),
                         .angle = -45,
                         .repeat = 1});
    }
    return file.Items("Watermark", items, defaultIndex).Settings("DevInfo", {{"ColorDevice", colorDevice}});
}

TEST(ModelLoader, WatermarksLeaveOutTheNoneItemAndKeepWithinTheirFields) {
    const auto model = Load(WithWatermarks("TRUE", 25).Options("WM_Font", {{"A", L"Arial"}, {"T", L"Times"}}, 1));
    // Of 25 items, 24 remain without the none item, so the expected 19 shows that the list has an
    // upper limit as well. ASSERT, because the next line takes the second entry.
    ASSERT_EQ(model->WatermarkPresets.size(), 19u);
    const WatermarkRecord& second = model->WatermarkPresets[1];
    // WM_None stood at the second place, so WM_2 moves up into it.
    EXPECT_STREQ(second.szKey, "WM_2");
    EXPECT_EQ(TextOf(second.szWmkStr).size(), 128u);
    // RGB(0, 0, 255) is 0xFF0000, since blue is the high byte of a COLORREF. The unary plus hands
    // the macro a plain value instead of a reference to the record's field.
    EXPECT_EQ(+second.crColor, 0xFF0000);
    EXPECT_EQ(+second.nAngle, -45);
    EXPECT_EQ(second.bMultiStamp, 1);
    // The none item is left out of the presets, but its title is kept as a text.
    EXPECT_EQ(model->texts.szNoneText2, L"Title 1");
    EXPECT_THAT(model->FontFaceList, ElementsAre(L"Arial", L"Times"));
    // The section's default index is 1, which chooses the second font.
    EXPECT_STREQ(model->DefaultWatermark.szFontName, L"Times");
}

TEST(ModelLoader, WatermarksOfAMonochromeModelAreGray) {
    const auto model = Load(WithWatermarks("FALSE", 1));
    // The file asks for blue, so the gray must come from ColorDevice being FALSE.
    EXPECT_EQ(+model->WatermarkPresets.at(0).crColor, 0x808080);
    EXPECT_EQ(+model->DefaultWatermark.crColor, 0x808080);
}

// On a model whose watermarks print in one colour only, every watermark takes the colour of the default settings.
TEST(ModelLoader, WatermarksOfAMonochromeVariantTakeTheDefaultColour) {
    const struct {
        VariantSwitch::States variants;
        std::vector<Setting> features;
    } cases[] = {
        {{{"_PRP_QUALTY_MFP_M", true}}, {}},
        {{{"_PRP_QUALTY_PRN_M", true}}, {}},
        {{{"_PRP_QUALTY_MFP_C", true}}, {{"WatermarkColor", "TypeMono"}}},
    };
    for (const auto& [states, features] : cases) {
        const VariantSwitch variants(states);
        // ColorDevice is TRUE in all three cases, so a changed colour cannot come from that
        // setting. Index 1 makes the none item the default.
        const auto model = Load(WithWatermarks("TRUE", 3, 1).Settings("FeatureSetting", features));
        const WatermarkRecord& current = model->DocDModeDefault.WmkInfo;
        // If the default settings had the file's colour, the comparisons below would hold without
        // any colour having been replaced.
        ASSERT_NE(+current.crColor, 0xFF0000) << "the file's colour";
        ASSERT_EQ(model->WatermarkPresets.size(), 2u) << states.begin()->first;
        for (const WatermarkRecord& preset : model->WatermarkPresets) {
            EXPECT_EQ(+preset.crColor, +current.crColor) << states.begin()->first;
        }
        EXPECT_EQ(+model->DefaultWatermark.crColor, +current.crColor) << states.begin()->first;
        EXPECT_EQ(model->DefaultWatermark.bMultiStamp, current.bMultiStamp) << states.begin()->first;
    }
    // A colour model of the colour variant keeps the file's colours.
    const VariantSwitch variants({{"_PRP_QUALTY_MFP_C", true}});
    EXPECT_EQ(+Load(WithWatermarks("TRUE", 1))->WatermarkPresets.at(0).crColor, 0xFF0000);
}

// Without its device options a model is not built, and the loading stops before the messages and the media types.
TEST(ModelLoader, StopsWhereTheDeviceOptionsAreMissing) {
    DataFileBuilder file;
    // These sections are present, though only with default descriptors, and Required() is not
    // called, so the failure is put down to the device options and not to one of these.
    for (const char* name : {"OutPaperSize", "MediaType2", "MediaWeight", "MediaColor", "MediaPrePunched"}) {
        file.Section(name);
    }
    file.Options("MessageStr", {{"Msg1", L"Message"}}).Options("Property_1", {{"Zoom", L"Page"}});
    const TemporaryFolder folder;
    WriteFileText(folder / kDeviceDataFileName, AsChars(file.Image()));
    ModelContext model;
    InitFeatureTable(model);
    EXPECT_FALSE(LoadModelData(model, folder.Path(), {.kind = LibraryKind::UserInterface}));
    EXPECT_EQ(model.loadFailure, L"the data file VELDRW_D.QPD is damaged: its device options cannot be read");
    // The file does have this message and the page text below; both stay empty because the loading
    // ended before them.
    EXPECT_EQ(model.texts.MessageStr[1], L"");
    EXPECT_EQ(model.texts.dialogs["Property_1"]["Zoom"], L"");
}

TEST(ModelLoader, EachLibraryLoadsItsShare) {
    const auto file = DataFileBuilder()
                          .Options("MessageStr", {{"Msg1", L"Message"}})
                          .Options("Dlg_ColorSetting", {{"Text", L"Dialog"}})
                          .Options("Property_1", {{"Zoom", L"Page"}});
    const auto texts = [&](LibraryKind kind) {
        const auto model = Load(file, kind);
        const ModelTexts& all = model->texts;
        // An absent text is empty, so the joined string shows which of the three were loaded. Each
        // kind in the checks below adds one part to that of the kind before it.
        return all.MessageStr[1] + all.dialogs["Dlg_ColorSetting"]["Text"] + all.dialogs["Property_1"]["Zoom"];
    };
    EXPECT_EQ(texts(LibraryKind::Rendering), L"");
    EXPECT_EQ(texts(LibraryKind::Plugin), L"Message");
    EXPECT_EQ(texts(LibraryKind::Device), L"MessageDialog");
    EXPECT_EQ(texts(LibraryKind::UserInterface), L"MessageDialogPage");

    // The same file gives 16 graphics profiles to the device library and, as the last check shows,
    // none to the interface.
    EXPECT_EQ(Load(file, LibraryKind::Device)->options["Graph_RGBProf"].size(), 16u);

    // The device dialogs' destinations: a keyword that the list does not know leaves no gap before a known one.
    const auto destinations = Load(DataFileBuilder()
                                       .Options("Img_Destination", Keys("Img_DestOwn Img_DestAuto"))
                                       .Options("Text_Destination", Keys("Text_DestOwn")),
                                   LibraryKind::Device);
    EXPECT_EQ(Listing(destinations->options["Img_Destination"]), "Img_DestAuto=0");
    // With nothing but an unknown keyword the list ends up empty, whereas Graph_Destination, which
    // has no section here, keeps its built-in entry.
    EXPECT_EQ(Listing(destinations->options["Text_Destination"]), "");
    EXPECT_EQ(Listing(destinations->options["Graph_Destination"]), "Graph_DestAuto=0");
    EXPECT_EQ(Load(file, LibraryKind::UserInterface)->options["Graph_RGBProf"].size(), 0u);
}

// A destination keeps its built-in keyword, and its built-in text when the item has none; a named text replaces it.
TEST(ModelLoader, DestinationsKeepTheirOwnKeywordAndText) {
    const auto builtIn = Load(DataFileBuilder(), LibraryKind::Device);
    DataFileBuilder file;
    // The item names a key and leaves its text field unset, which is not the same as giving an
    // empty string.
    file.Items("Img_Destination", std::vector<qpd::TextItem>{{.key = file.Text("IMG_DESTAUTO")}})
        .Options("Text_Destination", {{"Text_DestAuto", L"Automatic"}});
    const auto model = Load(file, LibraryKind::Device);
    const OptionRecord& image = model->options["Img_Destination"].at(0);
    // The file writes the key in capitals; the record keeps the spelling of the built-in list.
    EXPECT_EQ(image.szKeyword, "Img_DestAuto");
    EXPECT_EQ(image.szText, builtIn->options["Img_Destination"].at(0).szText);
    EXPECT_EQ(model->options["Text_Destination"].at(0).szText, L"Automatic");
}

}  // namespace
}  // namespace orbelis::test
