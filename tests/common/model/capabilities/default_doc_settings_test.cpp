#include "common/model/capabilities/default_doc_settings.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "common/model/capabilities/default_paper.h"
#include "common/model/model_context.h"
#include "common/records/option_values.h"
#include "tests/support/data_file_builder.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

using testing::FieldsAre;

struct DefaultDocSettings : testing::Test {
    const DocDMode& Load(std::string_view paper = "") {
        const DataFileReader file = builder.Open();
        model = std::make_unique<ModelContext>();
        InitFeatureTable(*model);
        *model->pCapabilities = BuildModelCapabilities(file);
        LoadDefaultDocSettings(*model, file, paper);
        return model->DocDModeDefault;
    }

    DataFileBuilder builder;
    std::unique_ptr<ModelContext> model;
};

TEST_F(DefaultDocSettings, WithoutSections) {
    const DocDMode& doc = Load();
    EXPECT_EQ(TextOf(doc.szSeries), "T41");
    EXPECT_EQ(doc.sizInUserDefPaperIN, Size32(827, 1169));
    EXPECT_EQ(doc.WmkInfo.crColor, 0x808080);
    EXPECT_EQ(doc.nBinding, 14);
    EXPECT_EQ(doc.SubFontEntryNum, 9);
    EXPECT_EQ(doc.SubTTFontNameNumber[0], 489);
    EXPECT_EQ(doc.SubTTFontNameNumber[9], 0);
    wchar_t mincho[32] = {};
    MultiByteToWideChar(932, 0, doc.SubTTFontName[8], -1, mincho, 32);
    EXPECT_EQ(TextOf(mincho), L"ＭＳ Ｐ明朝");
    EXPECT_EQ(model->pCapabilities->nExcelJobCtrlDefault, 1);
    EXPECT_EQ(model->pCapabilities->nUserAuthentic_NoPassWordDefault, 2);
}

TEST_F(DefaultDocSettings, PaperAndTrays) {
    const auto tray = [&](const char* key, int bin) {
        return qpd::TrayItem{.head = builder.Head({key, L"", bin}), .present = 1};
    };
    builder
        .Items<qpd::PaperItem>(
            "PaperSize",
            {{{.key = builder.Text("A4"), .value = 9}},
             {{.key = builder.Text("Letter"), .value = 1, .width = 2159, .length = 2794, .margins = {1, 2, 3, 4}}}})
        .Items<qpd::OutPaperItem>("OutPaperSize", {{{.key = builder.Text("UsePaperSize"), .value = 357}}})
        .Items("InTray", std::vector{tray("InTrayAuto", 7), tray("InTray1", 257), tray("InTray2", 258)}, 2)
        .Value("MediaWeight", 300)
        .Settings("PaperSizeFigure", {{"FigureType", "MFP"}});
    const DocDMode& doc = Load("Letter");
    EXPECT_EQ(doc.nPaperSize, 1);
    EXPECT_THAT(doc.rcMargin, FieldsAre(1, 2, 3, 4));
    EXPECT_EQ(doc.sizOutPaper, Size16(2159, 2794));
    EXPECT_EQ(doc.sizOutUserDefPaperIN, Size32(8500, 11000));
    EXPECT_EQ(doc.nDefaultSource, 258);
    EXPECT_EQ(TextOf(doc.PTInfoEach[1].szKey), "InTray2");
    EXPECT_EQ(doc.PTInfoEach[1].nPaperWeight, 300);
    EXPECT_EQ(TextOf(doc.PTInfoEach[2].szKey), TextOf(BuiltInDocDMode().PTInfoEach[2].szKey));
}

TEST_F(DefaultDocSettings, LengthsAndTabSheetsFollowTheUsersPaper) {
    builder
        .Items<qpd::PaperItem>("PaperSize",
                               {{{.key = builder.Text("Letter"), .value = 1, .width = 2159, .length = 2794}},
                                {{.key = builder.Text("A4"), .value = 9}}})
        .Items<qpd::ValueItem>("TabPaperPaperSize",
                               {{.head = builder.Head({"TabSize8", L"", 1}), .sizes = {2284, 2794, 2159}}})
        .Range("TabPaperTextPosRange", -10, 10, 3);
    const uint8_t typed = IsUserLocaleInch() ? kUnitInch : kUnitMillimetre;
    for (const std::string_view paper : {"Letter", "A4"}) {
        const DocDMode& doc = Load(paper);
        EXPECT_THAT(
            std::tuple(doc.byUnitInUserDefPaper, doc.byUnitOutUserDefPaper, doc.byBindingUnit, doc.byImageShiftUnit),
            FieldsAre(typed, typed, typed, typed));
    }
    Load("Letter");
    EXPECT_THAT(model->tabPaperDefaults, FieldsAre(1, Size32(2284, 2794), 2159, 5, 15, 15, 5, 3));
    EXPECT_EQ(TextOf(model->DefaultTabText.TabText.szFontName), L"Arial");
    Load("A4");
    EXPECT_EQ(model->tabPaperDefaults.nPaperSize, ModelContext().tabPaperDefaults.nPaperSize)
        << "the model makes no A4 tabs";
}

TEST_F(DefaultDocSettings, EachKindOfDefault) {
    builder.Settings("FeatureSetting", {{"CopyProtect", "Driver"}, {"BCoverPrint", "Driver"}})
        .Value("Staple", 0x105)
        .Value("TwoColors", 3)
        .Range("BindShift_Front", 0, 0, 254)
        .Range("ImgShiftMFP_BackV", 0, 0, 10)
        .Range("ImgShiftMFP_BackO", 0, 0, 10)
        .Options("BindingEdge_MFP", {{"LeftBinding"}, {"topbinding"}}, 1)
        .Options("BCoverTray", {{"BCover_Manual"}})
        .Options("CPDE_String", {{"CPDE_Custom"}})
        .Options("Graphics", {{"Graph_MatchImage"}})
        .Options("ColorSetting", {{"NoSuchOption"}})
        .Options("Prof_Location", {{"Disk", L"", 6}})
        .Options("WM_Font", {{"A", L"Arial"}, {"G", L"Georgia"}}, 1)
        .Items<qpd::ResolutionItem>(
            "Resolution",
            {{builder.Head({"600"})}, {.head = builder.Head({"1200"}), .vertical = 1200, .colorDepth = 1}}, 1);
    const DocDMode& doc = Load();
    EXPECT_EQ(doc.nStapleMode, 5);
    EXPECT_EQ(doc.nSelectTwoColors, BuiltInDocDMode().nSelectTwoColors) << "the feature is off";
    EXPECT_EQ(doc.nBindingUp_Inch, 1000);
    EXPECT_EQ(doc.bBindingSame, 0);
    EXPECT_EQ(doc.ImgShiftBackSide.nY, 100);
    EXPECT_EQ(doc.ImgShiftBackSide.nY_Inch, 394);
    EXPECT_EQ(doc.ImgShiftBackSide.nOffset, BuiltInDocDMode().ImgShiftBackSide.nOffset) << "of another variant";
    EXPECT_EQ(doc.nBinding, 17);
    EXPECT_EQ(doc.nBackCoverTray, 4);
    EXPECT_EQ(doc.nFixedStamp, 100);
    EXPECT_EQ(doc.nColorGraphics, 1);
    EXPECT_EQ(doc.nColorMatch, BuiltInDocDMode().nColorMatch);
    EXPECT_EQ(doc.ImageRGBSc.dwSrcType, 6);
    EXPECT_EQ(TextOf(doc.szCPFontName), L"Georgia");
    EXPECT_EQ(std::vector<int>({doc.byResolution, doc.nResoV, doc.nBitsPixel}), std::vector({1, 1200, 1}));
    EXPECT_EQ(model->options.FindFeature("FrontCover_op")->size(), 2u);
    EXPECT_EQ(model->options.FindFeature("BackCover_op")->size(), 3u);
}

TEST_F(DefaultDocSettings, AStampRegisteredInTheDeviceIsChosenByItsSlot) {
    const DocDMode& initial = BuiltInDocDMode();
    struct Case {
        const char* stamp;
        int type, fixed, registered;
    };
    for (const Case& c : {Case{"CPE_DRAFT", kStampFixed, 6, initial.nRecordStamp},
                          Case{"cpe_machinesetting3", kStampFromMachine, initial.nFixedStamp, 3}}) {
        builder = DataFileBuilder();
        builder.Settings("FeatureSetting", {{"CopyProtect_DlgType", "TYPE3"}})
            .Options("CPE_StringTYPE3_op", {{c.stamp}});
        const DocDMode& doc = Load();
        EXPECT_EQ(std::tuple(int{doc.nStampType}, int{doc.nFixedStamp}, int{doc.nRecordStamp}),
                  std::tuple(c.type, c.fixed, c.registered))
            << c.stamp;
    }
}

TEST_F(DefaultDocSettings, CoversAreBlankByTheDeviceExceptOnTheFirstCoverPage) {
    builder.Settings("FeatureSetting", {{"FCoverPrint", "Driver"}});
    EXPECT_EQ(Load().nBackCoverMode, 4);
    const VariantSwitch variants({{"_PRP_COVER_TYPE1", true}});
    EXPECT_EQ(Load().nBackCoverMode, 1);
}

TEST_F(DefaultDocSettings, TheWatermarkIsGreyOnAMonochromeModel) {
    builder.Range("WM_TextDensity", 0, 0, 55)
        .Items<qpd::WatermarkItem>("Watermark",
                                   {{.key = builder.Text("WM_None")},
                                    {.key = builder.Text("WM_001"),
                                     .text = builder.Text(std::wstring(200, L'w')),
                                     .color = 0xFF,
                                     .angle = -45}},
                                   1);
    EXPECT_EQ(Load().WmkInfo.crColor, 0xC8C8C8);

    builder.Settings("DevInfo", {{"ColorDevice", "TRUE"}});
    const DocDMode& doc = Load();
    EXPECT_EQ(doc.wWmkListPos, 1);
    EXPECT_EQ(doc.WmkInfo.crColor, 0xFF);
    EXPECT_EQ(doc.WmkInfo.nAngle, -45);
    EXPECT_EQ(TextOf(doc.WmkInfo.szWmkStr).size(), 128u);
}

// The darker the density, the darker the grey; it is held to a byte.
TEST_F(DefaultDocSettings, TheWatermarkDensityOfAMonochromeModelIsAGrey) {
    for (const auto& [density, color] : {std::pair(300, 0x000000), std::pair(0, 0xFFFFFF), std::pair(-1, 0xFFFFFF)}) {
        builder = DataFileBuilder();
        builder.Range("WM_TextDensity", -10, 400, density);
        EXPECT_EQ(Load().WmkInfo.crColor, color) << density;
    }
}

TEST_F(DefaultDocSettings, NoWatermarkByDefaultOnlyChoosesItsPosition) {
    builder.Settings("DevInfo", {{"ColorDevice", "TRUE"}})
        .Items<qpd::WatermarkItem>("Watermark",
                                   {{.key = builder.Text("WM_001"), .text = builder.Text(L"Draft")},
                                    {.key = builder.Text("wm_none"), .text = builder.Text(L"None"), .color = 0xFF}},
                                   1);
    const DocDMode& doc = Load();
    EXPECT_EQ(doc.wWmkListPos, 1);
    const WatermarkRecord& initial = BuiltInDocDMode().WmkInfo;
    EXPECT_EQ(std::tuple(TextOf(doc.WmkInfo.szWmkStr), doc.WmkInfo.crColor),
              std::tuple(TextOf(initial.szWmkStr), initial.crColor));
}

TEST_F(DefaultDocSettings, WithoutAPaperTheUserPaperIsA4InThousandthsOnAMultifunctionModel) {
    builder.Settings("PaperSizeFigure", {{"FigureType", "MFP"}});
    const DocDMode& doc = Load();
    EXPECT_EQ(doc.sizInUserDefPaperIN, Size32(8268, 11693));
    EXPECT_EQ(doc.sizServerPaper, Size16(2100, 2970));
}

TEST_F(DefaultDocSettings, TheResolutionIsFoundAmongTheFilesItemsAndPerPageDefaultsAreShort) {
    const std::string longKey(40, 'r');
    builder
        .Items<qpd::ResolutionItem>("Resolution",
                                    {{builder.Head({"600"})},
                                     {builder.Head({""})},
                                     {.head = builder.Head({longKey}), .horizontal = 0x10000 + 2400, .colorDepth = 8}},
                                    2)
        .Range("PPSInsertPage", 0, 0x20000, 0x10000 + 7)
        .Value("PerPageListStaple", 0x10000 + 3);
    const DocDMode& doc = Load();
    EXPECT_EQ(std::tuple(int{doc.byResolution}, int{doc.nResoH}, int{doc.nBitsPixel}), std::tuple(2, 2400, 24));
    EXPECT_EQ(std::tuple(model->nPPSInsertPageDefault, model->nPerPageListStapleDefault), std::tuple(7, 3));
}

}  // namespace
}  // namespace orbelis::test
