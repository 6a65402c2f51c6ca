/*
 * Checks how print tickets become driver settings, and in places how settings become tickets
 * again. Most tests build a small ticket from Feature, Valued and Private fragments, wrap it with
 * TicketOf, read it through a BoundProvider and compare single fields of DocDMode. Others write
 * settings to a ticket and read them back, or call the provider's interface directly to see its
 * error codes. Standard features, private features and their parameters are tested alone and in
 * conflict, and malformed input has to leave the settings as they were.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "cpsui/normal/ticket/converter/print_schema_converter.h"
#include "tests/cpsui/normal/ticket/bound_provider.h"
#include "tests/support/data_file_builder.h"

namespace orbelis::test {
namespace {

// The base gives the tests Defaults, Read, Write, DevModeOf and provider by their bare names, and
// googletest builds a new fixture for each test, so no binding is shared between them.
class ReadTicket : public testing::Test, protected BoundProvider {};

// The ticket is just the content, since TicketOf adds the root element; the value is what the
// field must hold once that content has been read.
struct Reading {
    std::string ticket;
    DocField field;
    int value;
};

// Each reading gets a document of its own, so one ticket can be listed several times to check
// several fields without one reading affecting the next.
void ExpectReadings(const BoundProvider& bound, std::initializer_list<Reading> readings) {
    for (const auto& [ticket, field, value] : readings)
        EXPECT_EQ(field.Get(bound.Read(TicketOf(ticket))), value) << ticket;
}

// Puts the feature and its option in the private namespace: Private("PageQVdmDuplexType",
// "Booklet") selects ns0000:Booklet in ns0000:PageQVdmDuplexType.
std::string Private(std::string_view feature, std::string_view option) {
    return Feature(Format("ns0000:%s", feature), Format("ns0000:%s", option));
}

// A parameter feature that refers to its value otherwise than through its "Ref" scored property.
std::string StrayParameter(std::string_view name, std::string_view value, std::string_view holder) {
    std::string xml = PrivateParameter(name, value);
    ReplaceAll(xml, R"(<psf:ScoredProperty name="ns0000:Ref">)", holder);
    // With an empty holder the opening tag is gone, so the closing one must go too, or the XML
    // would not be well formed.
    ReplaceAll(xml, "</psf:ScoredProperty>", holder.empty() ? "" : "</psf:ScoredProperty>");
    return xml;
}

// Both measures are in thousandths of a millimetre, and the settings keep tenths: a height of
// 200000 is read as 2000.
std::string CustomSize(std::string_view width, std::string_view height) {
    return Feature("psk:PageMediaSize", "psk:CustomMediaSize") +
           Valued("ParameterInit", "psk:PageMediaSizeMediaSizeWidth", width) +
           Valued("ParameterInit", "psk:PageMediaSizeMediaSizeHeight", height);
}

TEST(StandardFeatures, ReachThePrivateSettingsOfEveryModel) {
    // The option is the meaningless qv:Any here and in the n-up feature below, so the values can
    // come from nowhere but the scored properties.
    const std::string resolution =
        Valued("ScoredProperty", "psk:ResolutionX", "1200") + Valued("ScoredProperty", "psk:ResolutionY", "1200");
    // One feature feeds two settings: four pages per sheet switch bNup on and also choose kNup4.
    const std::string nup =
        Feature("psk:JobNUpAllDocumentsContiguously", "qv:Any", Valued("ScoredProperty", "psk:PagesPerSheet", "4"));
    // Binds a provider anew for each sample, because the catalogue of features depends on the
    // model.
    for (const host::PrinterModel& sample : host::kSampleModels) {
        ExpectReadings(
            BoundProvider(sample),
            {
                {Feature("psk:PageOrientation", "psk:Landscape"), DOC_FIELD(nOrientation), kOrientationLandscape},
                {Feature("psk:PageMediaSize", "psk:ISOA3"), DOC_FIELD(nPaperSize), kPaperA3},
                {Feature("psk:PageMediaSize", "qv:UserForm3"), DOC_FIELD(nPaperSize), 4100},
                {CustomSize("100000", "200000"), DOC_FIELD(nPaperSize), kPaperUser},
                {CustomSize("100000", "200000"), DOC_FIELD(sizInUserDefPaperMM.cy), 2000},
                {Feature("psk:PageInputBin", "qv:Tray2"), DOC_FIELD(nDefaultSource), kTray2},
                {Feature("psk:PageMediaType", "psk:Transparency"), DOC_FIELD(nMediaType), 265},
                {Valued("ParameterInit", "psk:JobCopiesAllDocuments", "12"), DOC_FIELD(nCopies), 12},
                {Feature("psk:DocumentCollate", "psk:Collated"), DOC_FIELD(bCollate), 1},
                {Feature("psk:JobDuplexAllDocumentsContiguously", "psk:TwoSidedLongEdge"), DOC_FIELD(nDuplex),
                 kDuplexTwoSided},
                {Feature("psk:PageOutputColor", "psk:Grayscale"), DOC_FIELD(nColorMode), kColorModeGrayscale},
                {Feature("psk:PageResolution", "qv:Any", resolution), DOC_FIELD(byResolution), 1},
                {nup, DOC_FIELD(bNup), 1},
                {nup, DOC_FIELD(nNup), kNup4},
            });
    }
}

// The two sources are merged rather than ranked. Landscape beats a private Portrait, and Color
// beats a private Grayscale, but Color leaves 2Color alone, as that is already a kind of colour,
// and OneSided leaves Booklet alone.
TEST_F(ReadTicket, AStandardFeatureOverridesThePrivateOneWhereItSaysMore) {
    const std::string color = Feature("psk:PageOutputColor", "psk:Color");
    const std::string oneSided = Feature("psk:JobDuplexAllDocumentsContiguously", "psk:OneSided");
    ExpectReadings(
        *this,
        {
            {Feature("psk:PageOrientation", "psk:Landscape") + Private("PageQVdmPaperOrientation", "Portrait"),
             DOC_FIELD(nOrientation), kOrientationLandscape},
            {color + Private("JobQVdmPrintQualityColorMode", "Grayscale"), DOC_FIELD(nColorMode), kColorModeForcedFull},
            {color + Private("JobQVdmPrintQualityColorMode", "2Color"), DOC_FIELD(nColorMode), 2},
            {oneSided + Private("PageQVdmDuplexType", "Booklet"), DOC_FIELD(nDuplex), kDuplexBooklet},
        });
}

// Where the device makes booklets, the standard duplex holds also for a ticket that says nothing of the booklet's
// border and binding.
TEST(StandardDuplex, HoldsWithoutTheBookletsSubFeatures) {
    const BoundProvider bound(host::kTarvosC650);
    const std::string twoSided = Feature("psk:JobDuplexAllDocumentsContiguously", "psk:TwoSidedLongEdge");
    // Here the standard feature contradicts the private Simplex and wins, unlike OneSided beside a
    // private Booklet.
    ExpectReadings(bound, {{twoSided + Private("PageQVdmDuplexType", "Simplex"), DOC_FIELD(nDuplex), kDuplexTwoSided}});
}

// The product's features are known by their namespace, whatever prefix the ticket gives it.
TEST(StandardDuplex, MakesABookletWhereTheProductsLayoutSaysSo) {
    const BoundProvider bound(host::kTarvosC650);
    const std::string content = Feature("psk:JobDuplexAllDocumentsContiguously", "psk:TwoSidedLongEdge") +
                                Private("PageQVdmDuplexType", "Simplex") + Feature("tv:JobLayout", "tv:Booklet");
    // Spelt out in full so that the prefix tv can be bound to the product's namespace; the reader
    // has to compare namespace URIs, not the prefix text, to find JobLayout.
    const Document ticket =
        LoadDomDocument(Format(R"(<psf:PrintTicket version="1" xmlns:psf="%s" xmlns:psk="%s" xmlns:xsi="%s" )"
                               R"(xmlns:xsd="%s" xmlns:ns0000="%s" xmlns:tv="%s">%s</psf:PrintTicket>)",
                               xmlns::kFramework, xmlns::kKeywords, xmlns::kSchemaInstance, xmlns::kSchema,
                               xmlns::kDevmode, xmlns::kProduct, content));
    EXPECT_EQ(bound.Read(ticket).nDuplex, kDuplexBooklet);
}

// Only an option of the private namespace is one of a private feature's: any other leaves the setting as it was, and
// so does a value of a type that is no number or text, and a parameter that its feature does not refer to through the
// scored property "Ref".
TEST_F(ReadTicket, AnOptionOrValueOfAnotherKindIsNoneOfThePrivateFeatures) {
    // The field and default value that the refused options must leave behind.
    const Reading unchanged{{}, DOC_FIELD(bPrintPreview), Defaults().bPrintPreview};
    // The default has to differ from the 1 that ON gives, or the refused options could not be told
    // from the accepted one.
    ASSERT_EQ(unchanged.value, 0);
    ExpectReadings(
        *this, {
                   {Feature("ns0000:JobQVdmPrintPreview", "ns0000:ON"), DOC_FIELD(bPrintPreview), 1},
                   {Feature("ns0000:JobQVdmPrintPreview", "ON"), unchanged.field, unchanged.value},
                   {Feature("ns0000:JobQVdmPrintPreview", "psk:ON"), unchanged.field, unchanged.value},
                   {Feature("ns0000:JobQVdmPrintPreview", "ns0000:"), unchanged.field, unchanged.value},
                   {PrivateParameter("PageQVdmCopies", "7"), DOC_FIELD(nCopies), 7},
                   {PrivateParameter("PageQVdmCopies", "7", "QName"), DOC_FIELD(nCopies), Defaults().nCopies},
                   {StrayParameter("PageQVdmCopies", "7", ""), DOC_FIELD(nCopies), Defaults().nCopies},
                   {StrayParameter("PageQVdmCopies", "7", R"(<psf:ScoredProperty name="ns0000:Other">)"),
                    DOC_FIELD(nCopies), Defaults().nCopies},
                   {StrayParameter("PageQVdmCopies", "7", R"(<psf:ScoredProperty name="psk:Ref">)"), DOC_FIELD(nCopies),
                    Defaults().nCopies},
               });
}

// The half and the quarter of the sheet are what the layout filter puts combined pages on.
TEST_F(ReadTicket, ValidationCarriesANewPaperIntoWhatTheFiltersRead) {
    // Dots are at 600 dpi and cut down: 210 mm is 4960, less 100 at either side is 4760. Widths
    // and heights are in hundredths of a millimetre. A custom A4 sheet has no named half, so its
    // half is 29700 / 2 = 14850 wide and its quarter 14850 by 10500, while A3 is divided into the
    // named A4 and A5 with their own measures.
    const struct {
        std::string standard;
        const char *paper, *widthDot, *printableWidthDot, *half, *halfWidth, *quarter, *quarterWidth, *quarterHeight;
    } cases[] = {
        {CustomSize("210000", "297000"), "UserPaper", "4960", "4760", "UserPaper", "14850", "UserPaper", "14850",
         "10500"},
        {Feature("psk:PageMediaSize", "psk:ISOA3"), "ISOA3", "7015", "6815", "A4", "21000", "A5", "14800", "21000"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.paper);
        // The private ISOA5 disagrees with the standard size on purpose: if validation kept it,
        // the dots and the halves below would be those of A5. UsePaperSize makes the output paper
        // follow the paper.
        const Document document = TicketOf(each.standard + Private("PageQVdmPaperSize", "ISOA5") +
                                           Private("PageQVdmOutputPaperSize", "UsePaperSize"));
        // Corrects the document in place, so it must run before the ticket is read below.
        // S_NO_CONFLICT is expected although the private paper size is replaced.
        EXPECT_EQ(provider.Provider().ValidatePrintTicket(document.Get()), S_NO_CONFLICT);

        const plugin::CPrintTicketDom ticket(*document.Get());
        EXPECT_EQ(ticket.ReadSelectedOption("PageQVdmPaperSize"), each.paper);
        EXPECT_EQ(PropertyOf(ticket, "PageQVdmPaperSize", "WidthDot"), each.widthDot);
        EXPECT_EQ(PropertyOf(ticket, "PageQVdmOutputPaperSize", "PrintableWidthDot"), each.printableWidthDot);
        EXPECT_EQ(ticket.ReadSelectedOption("PageQVdmOutputHalfPaperSize"), each.half);
        EXPECT_EQ(PropertyOf(ticket, "PageQVdmOutputHalfPaperSize", "Width"), each.halfWidth);
        EXPECT_EQ(ticket.ReadSelectedOption("PageQVdmOutputQuarterPaperSize"), each.quarter);
        EXPECT_EQ(PropertyOf(ticket, "PageQVdmOutputQuarterPaperSize", "Width"), each.quarterWidth);
        EXPECT_EQ(PropertyOf(ticket, "PageQVdmOutputQuarterPaperSize", "Height"), each.quarterHeight);
    }
}

// One parameter can set several fields. A shift of -120 thousandths of an inch is stored as the
// amount 120, as 30 tenths of a millimetre (120 * 0.254 = 30.48, cut) and as the direction
// kImageShiftLeft, so the sign lives in the direction alone. List numbers differ by feature:
// List0003 becomes the zero-based position 2, but List0002 of a colour profile becomes 256 + 2 =
// 258.
TEST_F(ReadTicket, FieldsThatGoWithAValueFollowIt) {
    const std::string shift = PrivateParameter("PageQVdmImageShiftLengthFrontHorizontal", "-120");
    ExpectReadings(*this, {
                              {shift, DOC_FIELD(ImgShiftFronSide.nX_Inch), 120},
                              {shift, DOC_FIELD(ImgShiftFronSide.nX), 30},
                              {shift, DOC_FIELD(ImgShiftFronSide.byHShift), kImageShiftLeft},
                              {PrivateParameter("PageQVdmBindShiftLengthBack", "1000"), DOC_FIELD(nBindingDown), 25},
                              {Private("JobQVdmOverlayList", "List0003"), DOC_FIELD(nFormListPos), 2},
                              {Private("JobQVdmPrintQualityColoradjustRGBColorProfileModeForText", "List0002"),
                               DOC_FIELD(nGraphicsRGBColor), 258},
                          });
    // The ticket selects the custom size itself, so its width has to reach the public DEVMODE too,
    // as must the tray.
    const Document ticket = TicketOf(Private("PageQVdmPaperSize", "UserPaper") + Private("PageQVdmInputTray", "TRAY3") +
                                     PrivateParameter("PageQVdmOrgUserPaperSettingWidthMM", "1234"));
    const host::DevMode read = provider.ToDevMode(ticket.Get(), defaults);
    EXPECT_EQ(read.Public().dmPaperWidth, 1234);
    EXPECT_EQ(read.Public().dmDefaultSource, kTray3);
}

// Each level of a custom colour is the integer parameter that its scored property names after itself; a property that
// refers to another parameter, or to a value of another type, says nothing of its level, and the colour stays as it
// was.
TEST_F(ReadTicket, ACustomColourIsReadFromTheParametersItsLevelsNameAfterThemselves) {
    constexpr std::string_view kColor = "ns0000:PageQVdmWatermarkTextFontColor";
    // Builds a Custom colour with levels 1, 2 and 3, where green alone can be given a wrong
    // reference or a wrong type. An empty greenReference means the proper one.
    const auto ticketOf = [&](std::string_view greenReference, std::string_view greenType = "integer") {
        std::string properties;
        std::string parameters;
        for (const auto& [level, value] : {std::pair{"R", "1"}, {"G", "2"}, {"B", "3"}}) {
            const std::string name = Format("%s%sCustom", kColor, level);
            // The proper reference is the property's own name with Ref after it, such as
            // ns0000:PageQVdmWatermarkTextFontColorGCustomRef.
            const std::string reference =
                *level == 'G' && !greenReference.empty() ? std::string(greenReference) : name + "Ref";
            properties += Format(R"(<psf:ScoredProperty name="%s"><psf:ParameterRef name="%s"/></psf:ScoredProperty>)",
                                 name, reference);
            // Green's parameter is defined under its proper name even when the reference points
            // elsewhere, so a refusal is due to the reference and not to an absent value.
            parameters += Valued("ParameterInit", name + "Ref", value, *level == 'G' ? greenType : "integer");
        }
        return Feature(kColor, "ns0000:Custom", properties) + parameters;
    };
    const Reading unchanged{{}, DOC_FIELD(WmkInfo.crColor), Defaults().WmkInfo.crColor};
    // Red is the lowest byte and the top byte is FF, so levels 1, 2, 3 give 0xFF030201. The wrong
    // references lead to integers that do exist, blue's 3 and the 9 copies, and are still refused;
    // one bad level rejects the whole colour, not just green.
    ExpectReadings(*this, {
                              {ticketOf(""), DOC_FIELD(WmkInfo.crColor), static_cast<int>(0xFF030201)},
                              {ticketOf(Format("%sBCustomRef", kColor)), unchanged.field, unchanged.value},
                              {ticketOf("ns0000:PageQVdmCopiesRef") + PrivateParameter("PageQVdmCopies", "9"),
                               unchanged.field, unchanged.value},
                              {ticketOf("", "string"), unchanged.field, unchanged.value},
                              {ticketOf("", "decimal"), unchanged.field, unchanged.value},
                          });
}

// The face is the text of the option's "Text" property, and only a text names one.
TEST_F(ReadTicket, AFontFaceIsReadOnlyFromAText) {
    // The value is the same in each call and is valid both as a text and as an integer, so the
    // declared type alone decides the outcome.
    const auto faceOf = [&](std::string_view type) {
        const std::string ticket =
            Feature("ns0000:PageQVdmWatermarkTextFontName", "ns0000:Font0001",
                    Valued("ScoredProperty", "ns0000:PageQVdmWatermarkTextFontNameText", "12345", type));
        return std::wstring(TextOf(Read(TicketOf(ticket)).WmkInfo.szFontName));
    };
    const std::wstring before(TextOf(Defaults().WmkInfo.szFontName));
    // Were this already the default face, the refusals below would prove nothing.
    ASSERT_NE(before, L"12345");
    EXPECT_EQ(faceOf("string"), L"12345");
    EXPECT_EQ(faceOf("integer"), before);
    EXPECT_EQ(faceOf("QName"), before);
}

// A blank or a sign after the prefix means that no number follows. A list name then counts as
// number 0, giving 256 or 128 for the profiles, while a paper name is refused. Text after the
// digits is ignored: List3rd is still position 2. A paper number must contain kPaperFormFlag:
// 12289 is 8192 + 4096 + 1 and passes, 8192 does not.
TEST_F(ReadTicket, ANumberInAnOptionNameIsTheDigitsRightAfterItsPrefix) {
    const Reading unchanged{{}, DOC_FIELD(nPaperSize), Defaults().nPaperSize};
    ExpectReadings(*this, {
                              {Private("JobQVdmOverlayList", "List 3"), DOC_FIELD(nFormListPos), 0},
                              {Private("JobQVdmOverlayList", "List+3"), DOC_FIELD(nFormListPos), 0},
                              {Private("JobQVdmOverlayList", "List3rd"), DOC_FIELD(nFormListPos), 2},
                              {Private("JobQVdmPrintQualityColoradjustRGBColorProfileModeForText", "List"),
                               DOC_FIELD(nGraphicsRGBColor), 256},
                              {Private("JobQVdmPrintQualityColoradjustDestinationProfileModeForText", "List"),
                               DOC_FIELD(nCharDestColor), 128},
                              {Private("PageQVdmPaperSize", "UserPaper 4098"), unchanged.field, unchanged.value},
                              {Private("PageQVdmPaperSize", "UserPaper-4098"), unchanged.field, unchanged.value},
                              {Private("PageQVdmPaperSize", "UserPaper4096"), DOC_FIELD(nPaperSize), 4096},
                              {Private("PageQVdmPaperSize", "UserPaper12289"), DOC_FIELD(nPaperSize), 12289},
                              {Private("PageQVdmPaperSize", "UserPaper8192"), unchanged.field, unchanged.value},
                          });
}

// This code is the flag with nothing added. Its number must still be written out, because a bare
// UserPaper selects the custom size, kPaperUser, instead.
TEST_F(ReadTicket, AUserPaperWrittenAsTheFirstCodeReadsBack) {
    DocDMode settings = Defaults();
    settings.nPaperSize = kPaperFormFlag;
    const Document ticket = Write(settings);
    EXPECT_EQ(plugin::CPrintTicketDom(*ticket.Get()).ReadSelectedOption("PageQVdmPaperSize"), "UserPaper4096");
    EXPECT_EQ(Read(ticket).nPaperSize, kPaperFormFlag);
}

// The measures of the custom size are those of the public settings too only when the ticket selects that size, not
// when the settings it is read into did.
TEST_F(ReadTicket, TheCustomSizeIsTheTicketsChoice) {
    DocDMode settings = Defaults();
    settings.nPaperSize = kPaperUser;
    // The base already has the custom size selected, while the ticket below gives a width without
    // selecting any paper.
    const host::DevMode base = DevModeOf(settings);
    const Document ticket = TicketOf(PrivateParameter("PageQVdmOrgUserPaperSettingWidthMM", "1234"));
    host::DevMode read = provider.ToDevMode(ticket.Get(), base);
    EXPECT_EQ(read.PluginRecord<DocDMode>().sizInUserDefPaperMM.cx, 1234);
    EXPECT_EQ(read.Public().dmPaperWidth, base.Public().dmPaperWidth);
    // Shows that the public width could have changed, so the equality above is not met by chance.
    EXPECT_NE(base.Public().dmPaperWidth, 1234);
}

// Offsets and intervals are rounded differently: -3 becomes 0 as an offset on either side but -1
// as an interval. The negative sign must survive the conversion, as -100 giving -24 shows.
TEST_F(ReadTicket, AnOffsetOfTheImageShiftIsRoundedWithItsSign) {
    ExpectReadings(
        *this,
        {
            {PrivateParameter("PageQVdmImageShiftLengthFrontOffset", "-3"), DOC_FIELD(ImgShiftFronSide.nOffset), 0},
            {PrivateParameter("PageQVdmImageShiftLengthBackOffset", "-3"), DOC_FIELD(ImgShiftBackSide.nOffset), 0},
            {PrivateParameter("PageQVdmImageShiftLengthBackOffset", "-100"), DOC_FIELD(ImgShiftBackSide.nOffset), -24},
            {PrivateParameter("PageQVdmImageShiftLengthFrontInterval", "-3"), DOC_FIELD(ImgShiftFronSide.nInterval),
             -1},
        });
}

// An option name that occurs twice stands for its first value, whatever the model's dialogs store.
TEST(RepeatedOptionNames, StandForTheirFirstValue) {
    const BoundProvider c450(host::kTarvosC450);
    ExpectReadings(c450, {{Private("JobQVdmOverlayPrintPages", "1stPageOnly"), DOC_FIELD(nOverlay), 3}});
    DocDMode settings = c450.Defaults();
    // The dialogs' own value for the first page is not the 3 that the name reads as, so writing it
    // selects no option rather than a name that would read back as something else.
    settings.nOverlay = kOverlayOnFirstPageOnly;
    const Document ticket = c450.Write(settings);
    EXPECT_EQ(plugin::CPrintTicketDom(*ticket.Get()).ReadSelectedOption("JobQVdmOverlayPrintPages"), std::nullopt);
}

// "Blank" names the driver's blank cover and the device's alike. The C650's device makes its covers, and its dialogs
// store the device's, which alone becomes a job command: whatever reads a ticket back, an application's ticket or
// the driver's own on its way through the system, must give the device's again, so that the cover reaches the device.
TEST(RepeatedOptionNames, ABlankCoverReadsBackAsTheModelsOwn) {
    // The mode is a feature nested in the cover's feature, beside the option that switches the
    // cover on.
    const auto cover = [](std::string_view which) {
        return Format(R"(<psf:Feature name="ns0000:JobQVdm%sCover"><psf:Option name="ns0000:ON"/>)"
                      R"(<psf:Feature name="ns0000:JobQVdm%sCoverMode"><psf:Option name="ns0000:Blank"/></psf:Feature>)"
                      R"(</psf:Feature>)",
                      which, which);
    };
    // The job commands that the driver's ticket carries: whether the device is asked for each blank cover.
    const auto commands = [](const Document& ticket) {
        // Searches the serialised text, so it depends on the writer using the prefix qv and
        // putting no white space between the feature and its option.
        const std::string xml = XmlOf(ticket);
        const auto asks = [&](std::string_view which) {
            return xml.find(Format(R"(name="qv:Job%sCover"><psf:Option name="qv:Blank"/>)", which)) != xml.npos;
        };
        return std::pair(asks("Front"), asks("Back"));
    };
    // Pairs each model with the value its Blank must read as, and with whether a job command is
    // expected: the C650 takes kCoverBlankByDevice and asks the device, the C450 takes kCoverBlank
    // and does not.
    for (const auto& [sample, blank, byDevice] : {std::tuple{&host::kTarvosC650, kCoverBlankByDevice, true},
                                                  std::tuple{&host::kTarvosC450, kCoverBlank, false}}) {
        const BoundProvider bound(*sample);
        SCOPED_TRACE(ToUtf8(sample->name));
        // An application's ticket.
        const DocDMode read = bound.Read(TicketOf(cover("Front") + cover("Back")));
        using Covers = std::tuple<int, int, int, int>;
        EXPECT_EQ(Covers(read.bFrontCover, read.nFrontCoverMode, read.bBackCover, read.nBackCoverMode),
                  Covers(1, blank, 1, blank));
        // Goes one step past the settings: the stored mode could look right and yet not produce
        // the command in the ticket that is written next.
        EXPECT_EQ(commands(bound.Write(read)), std::pair(byDevice, byDevice)) << "from the application's ticket";

        // The dialog's settings, through the driver's own ticket and back, as the system converts it on its way.
        DocDMode dialog = bound.Defaults();
        // On this model the default modes must already be the device's blank, before the test sets
        // them itself.
        if (byDevice) {
            EXPECT_EQ(Covers(1, dialog.nFrontCoverMode, 1, dialog.nBackCoverMode), Covers(1, blank, 1, blank));
        }
        dialog.bFrontCover = dialog.bBackCover = 1;
        dialog.nFrontCoverMode = dialog.nBackCoverMode = static_cast<uint8_t>(blank);
        const Document written = bound.Write(dialog);
        EXPECT_EQ(commands(written), std::pair(byDevice, byDevice)) << "the dialog's own ticket";
        const DocDMode again = bound.Read(written);
        EXPECT_EQ(Covers(again.bFrontCover, again.nFrontCoverMode, again.bBackCover, again.nBackCoverMode),
                  Covers(1, blank, 1, blank));
        // A second pass through writing and reading must not turn the device's cover into the
        // driver's.
        EXPECT_EQ(commands(bound.Write(again)), std::pair(byDevice, byDevice)) << "written from what was read back";
    }
}

// A text that the machine keeps is a field of its own where the copy protection is the driver's; with the device's copy
// security every text, the machine's among them, is one number in the field of the fixed texts.
TEST(CopyProtectionTexts, GoWhereTheModelKeepsThem) {
    using Stamp = std::tuple<int, int, int>;
    const auto stampOf = [](const DocDMode& settings) {
        return Stamp(settings.nStampType, settings.nFixedStamp, settings.nRecordStamp);
    };
    for (const host::PrinterModel* sample : {&host::kTarvosC450, &host::kTarvosC650}) {
        const BoundProvider bound(*sample);
        SCOPED_TRACE(ToUtf8(sample->name));
        const bool isDevices = bound.catalog.Device().HasCopySecurity();
        // The type and both text numbers start at values that the options below do not give, so a
        // field that should be left alone still shows its 5.
        DocDMode before = bound.Defaults();
        before.nStampType = kStampFromMachine;
        before.nFixedStamp = before.nRecordStamp = 5;
        const auto read = [&](std::string_view option) {
            const Document ticket = TicketOf(Private("JobQVdmCopyProtectStringType", option));
            return stampOf(bound.provider.ToDevMode(ticket.Get(), bound.DevModeOf(before)).PluginRecord<DocDMode>());
        };
        EXPECT_EQ(read("COPY"), Stamp(kStampFixed, 2, 5));
        // Where the device has copy security, the machine's third text is 100 + 3 = 103 among the
        // fixed texts and nRecordStamp keeps its 5. Otherwise nRecordStamp takes the 3, the type
        // stays kStampFromMachine and nFixedStamp keeps its 5.
        EXPECT_EQ(read("MachineSetting3"), isDevices ? Stamp(kStampFixed, 103, 5) : Stamp(kStampFromMachine, 5, 3));
        EXPECT_EQ(read("NoSuchText"), stampOf(before));

        // The dialogs' choice of the machine's third text, through the driver's own ticket and back.
        DocDMode chosen = bound.Defaults();
        chosen.bCopyProtect = chosen.bStamp = 1;
        chosen.nStampType = isDevices ? kStampFixed : kStampFromMachine;
        (isDevices ? chosen.nFixedStamp : chosen.nRecordStamp) = isDevices ? 103 : 3;
        // Both models write the same option name although they store the choice in different
        // fields, so the ticket's wording does not depend on the model.
        const Document written = bound.Write(chosen);
        EXPECT_EQ(plugin::CPrintTicketDom(*written.Get()).ReadSelectedOption("JobQVdmCopyProtectStringType"),
                  "MachineSetting3");
        EXPECT_EQ(stampOf(bound.Read(written)), stampOf(chosen));
    }
}

// Where one mode chooses between the forms on the host and those in the device, the mode says whether forms are
// printed, and a ticket's switch changes nothing.
TEST(OverlayPrint, IsTheTicketsOnlyWhereNoModeChoosesTheForms) {
    for (const host::PrinterModel* sample : {&host::kTarvosC450, &host::kTarvosC650}) {
        const BoundProvider bound(*sample);
        SCOPED_TRACE(ToUtf8(sample->name));
        const bool hasModes = bound.catalog.Device().HasOverlayModes();
        // Tries both starting values, with a ticket that asks for the opposite, so that an ignored
        // switch and an obeyed one give different results in each round.
        for (const uint8_t before : {0, 1}) {
            DocDMode settings = bound.Defaults();
            settings.bOverlay = before;
            const Document ticket = TicketOf(Private("JobQVdmOverlayPrint", before ? "OFF" : "ON"));
            const DocDMode read =
                bound.provider.ToDevMode(ticket.Get(), bound.DevModeOf(settings)).PluginRecord<DocDMode>();
            EXPECT_EQ(read.bOverlay, hasModes ? before : !before);
        }
    }
}

// A ticket has the custom size in thousandths of an inch; the settings keep it so for a multifunction device, and in
// hundredths for a printer.
TEST(CustomSizeInInches, IsKeptInTheUnitOfTheModelsFigure) {
    // 8268 thousandths of an inch is the 210 mm width of A4. A printer keeps 8268 / 10 = 826, cut
    // and not rounded, so it writes back 8260 and loses the last digit; a multifunction device
    // returns the number intact.
    const struct {
        const char* figure;
        int stored, written;
    } cases[] = {{"Printer", 826, 8260}, {"MFP", 8268, 8268}};
    for (const auto& [figure, stored, written] : cases) {
        SCOPED_TRACE(figure);
        const DataFileReader file = DataFileBuilder().Settings("PaperSizeFigure", {{"FigureType", figure}}).Open();
        const InputTrayTable trays;
        const CDeviceDataModel device(&file, trays);
        const plugin::FeatureCatalog catalog(device);
        plugin::CUserRegistrySource lists(nullptr);
        plugin::FontList fonts;
        DEVMODEW devMode{};
        DocDMode settings{};
        // Works on the devMode and settings passed to it, not on copies of its own: the stored
        // width is read from settings directly below.
        plugin::CPrintSchemaConverter converter({catalog, lists, fonts}, devMode, settings);
        const plugin::FeatureInfo& width = catalog["PageQVdmOrgUserPaperSettingWidth"];
        converter.SetNumber(width, 8268);
        EXPECT_EQ(settings.sizInUserDefPaperIN.cx, stored);
        EXPECT_EQ(converter.GetNumber(width), written);
    }
}

TEST_F(ReadTicket, PrefixesDoNotMatter) {
    DocDMode settings = Defaults();
    settings.nOrientation = kOrientationLandscape;
    settings.nScale = 77;
    std::string xml = XmlOf(Write(settings));
    // The order matters: ns0000 has to become mine before psk takes over the name ns0000, or the
    // private and the standard names would end up under one prefix.
    for (const auto& [from, to] : {std::pair{"ns0000", "mine"}, {"psk", "ns0000"}, {"psf", "f"}, {"xsi", "i"}}) {
        ReplaceAll(xml, Format("%s:", from), Format("%s:", to));
        // The declarations need a replacement of their own, since there the prefix is followed by
        // an equals sign and not a colon.
        ReplaceAll(xml, Format("xmlns:%s=", from), Format("xmlns:%s=", to));
    }
    const Document ticket = LoadDomDocument(xml);
    host::DevMode again = DevModeOf(settings);
    // Writes into the renamed ticket, so the writer too has to find the existing features by
    // namespace.
    provider.WriteTicket(again, ticket.Get());
    // By now ns0000 stands for the standard keywords, so this turns the standard orientation
    // alone. The private one, under mine, still says Landscape and has to give way.
    ReplaceAll(xml = XmlOf(ticket), "\"ns0000:Landscape\"", "\"ns0000:Portrait\"");

    const DocDMode read = Read(LoadDomDocument(xml));
    // The scale is a private setting, so it shows that the features under mine are still
    // recognised.
    EXPECT_EQ(read.nScale, 77);
    EXPECT_EQ(read.nOrientation, kOrientationPortrait);
}

TEST_F(ReadTicket, NonsenseChangesNothing) {
    // Each entry combines faults of one sort or more: unknown names, an option without the private
    // prefix, a feature without an option, numbers out of range or too large for an int, values of
    // the wrong type, a Custom colour without levels and a face name of 32 characters.
    const std::string nonsense[] = {
        Private("NoSuchFeature", "ON") + Private("PageQVdmNin1Type", "5in1") +
            Private("PageQVdmPaperSize", "UserPaper0012"),
        Feature("ns0000:PageQVdmRotate180", "psk:ON") + R"(<psf:Feature name="ns0000:JobQVdmOffset"/>)",
        PrivateParameter("PageQVdmCopies", "0") + PrivateParameter("PageQVdmScalingScale", "99999999999"),
        PrivateParameter("PageQVdmCopies", "many", "string") + PrivateParameter("PageQVdmWatermarkAngle", "70000"),
        PrivateParameter("PageQVdmCopies", "5", "QName") +
            Valued("ParameterInit", "ns0000:PageQVdmScalingScaleRef", "50"),
        Valued("ParameterInit", "psk:JobCopiesAllDocuments", "-3") + CustomSize("-1", "2147483647"),
        Feature("psk:PageMediaSize", "qv:UserForm2147483647") + Private("PageQVdmWatermarkTextFontColor", "Custom"),
        Feature("ns0000:PageQVdmWatermarkTextFontName", "ns0000:Font0001",
                Valued("ScoredProperty", "ns0000:PageQVdmWatermarkTextFontNameText", std::string(32, 'f'), "string")),
    };
    const DocDMode before = Defaults();
    for (const std::string& ticket : nonsense) {
        const DocDMode read = Read(TicketOf(ticket));
        // Compares the whole record byte by byte, so a change to a setting that no entry mentions
        // is caught too.
        EXPECT_EQ(std::memcmp(&read, &before, sizeof read), 0) << ticket;
    }
    // A text is stored only where it fits with its terminator: cut, it would name another box.
    for (const size_t length : {5000, 17, 16}) {
        const DocDMode read = Read(TicketOf(PrivateParameter("JobQVdmBoxNum", std::string(length, '7'), "string")));
        const std::wstring expected = length == 16 ? std::wstring(16, L'7') : std::wstring(TextOf(before.BoxNum));
        EXPECT_EQ(TextOf(read.BoxNum), expected) << length;
        EXPECT_EQ(read.bPaperOption1, before.bPaperOption1);
    }
}

// The ticket from such a DEVMODE is refused: it would pass for one of the settings.
TEST_F(ReadTicket, ADevModeThatIsNotWholeIsLeftAloneAndSoIsTheTicket) {
    // The first two rows are one byte short in one half and have no field to spoil; the other two
    // have the right sizes and a changed record.
    const struct {
        ULONG publicSize, privateSize;
        DocField spoilt;
    } cases[] = {
        {sizeof(DEVMODEW) - 1, sizeof(DocDMode), {}},
        {sizeof(DEVMODEW), sizeof(DocDMode) - 1, {}},
        {sizeof(DEVMODEW), sizeof(DocDMode), DOC_FIELD(dwVersion)},
        {sizeof(DEVMODEW), sizeof(DocDMode), DOC_FIELD(nScale)},
    };
    // Asks for a setting that is off by default, so a ticket applied by mistake would show in
    // bRotate180.
    const Document ticket = TicketOf(Private("PageQVdmRotate180", "ON"));
    const std::string before = XmlOf(ticket);
    for (const auto& [publicSize, privateSize, spoilt] : cases) {
        DEVMODEW devMode = defaults.Public();
        DocDMode settings = Defaults();
        spoilt.Set(settings, 2);
        auto& object = provider.Provider();
        // The two directions answer differently. Reading into an unusable DEVMODE reports S_OK and
        // changes nothing, while writing from one fails with E_INVALIDARG, and the ticket must
        // then be textually the same.
        EXPECT_EQ(object.ConvertPrintTicketToDevMode(ticket.Get(), publicSize, &devMode, privateSize, &settings), S_OK);
        EXPECT_EQ(object.ConvertDevModeToPrintTicket(publicSize, &devMode, privateSize, &settings, ticket.Get()),
                  E_INVALIDARG);
        EXPECT_FALSE(settings.bRotate180);
        EXPECT_EQ(XmlOf(ticket), before);
    }
}

TEST_F(ReadTicket, TheProviderRefusesWhatItCannotServe) {
    auto& object = provider.Provider();
    OEMPTOPTS options{};
    // Starts above zero so that the refused call can be seen to reset it.
    INT count = 5;
    BSTR* namespaces = nullptr;
    EXPECT_EQ(object.BindPrinter(core.Printer(), 2, &options, &count, &namespaces), E_VERSION_NOT_SUPPORTED);
    EXPECT_EQ(count, 0);
    // Version 1 passes the version check, so here the missing printer is what is refused.
    EXPECT_EQ(object.BindPrinter(nullptr, 1, &options, &count, &namespaces), E_HANDLE);
    EXPECT_EQ(object.ValidatePrintTicket(nullptr), E_POINTER);
    // A document without a root element fails, while a ticket with a root and no features is
    // valid. The provider still serves that ticket after the two refused bindings above.
    EXPECT_EQ(object.ValidatePrintTicket(CreateDomDocument().Get()), E_FAIL);
    EXPECT_EQ(object.ValidatePrintTicket(TicketOf("").Get()), S_NO_CONFLICT);
    EXPECT_EQ(object.CompletePrintCapabilities(nullptr, CreateDomDocument().Get()), E_FAIL);
}

}  // namespace
}  // namespace orbelis::test
