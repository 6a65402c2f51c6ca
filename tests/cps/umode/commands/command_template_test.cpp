/*
 * Fills command templates for a print job and compares the commands with what the device should
 * get. StartJob makes a job from a list of changed document fields; a test may then write to
 * settings, state, the printer's data or the user's key, and Fill replaces the placeholders from
 * all of these. A placeholder gives a source, a name, a width, a character code and a cipher.
 * Enciphered values come out as hexadecimal text, which the last tests decipher again to see which
 * key was used.
 */
#include "cps/umode/values/command_template.h"

#include <functional>
#include <map>

#include "base/encoding.h"
#include "common/cipher/padded_ciphers.h"
#include "common/cipher/text_cipher.h"
#include "common/model/capabilities/input_tray_table.h"
#include "common/paper/length_units.h"
#include "common/paper/paper_codes.h"
#include "common/stores/job_values.h"
#include "common/stores/user_switches.h"
#include "cps/umode/document/command_text.h"
#include "cps/umode/document/document_text.h"
#include "cps/umode/job/authentication.h"
#include "cps/umode/rules/group_rules.h"
#include "platform/security.h"
#include "platform/spooler.h"
#include "tests/cps/umode/commands/job_fixture.h"
#include "tests/support/files.h"
#include "tests/support/outside_tool.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

using namespace render;

// Names a document field in the lists of changes below. It takes nested members and array elements
// too, as in F(PTInfoEach[0].nValue).
#define F DOC_FIELD

class CommandTemplateTest : public JobFixture {
protected:
    std::string Fill(Job& job, std::string_view text) { return FillCommandTemplate(job, text, prefixes); }
    // The width of 200 is more than the expected values below need, so a difference there is not a
    // matter of cutting. Tests of cutting call Fill with a width of their own.
    std::string Value(Job& job, const std::string& name) { return Fill(job, "%s{UI(" + name + "),200,UTF8,}"); }
};

// Every one of the last ten characters holds a place; its low four bits count unless they exceed 9.
TEST(DecimalDigits, CountTheLastTenCharactersByTheirLowBits) {
    // "x" is 0x78, whose low bits give 8. The "-" is 0x2D, whose low bits give 13, so it counts as
    // 0 but keeps its place and "1-2" is 102. Of eleven characters the first drops out, here the
    // 7.
    const std::pair<std::string_view, int> cases[] = {
        {"3", 3}, {"12", 12}, {"", 0}, {"x", 8}, {"1-2", 102}, {"71234567890", 1234567890},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(ParseDecimalDigits(text), number) << text;
}

TEST_F(CommandTemplateTest, FollowsTheGrammar) {
    Job& job = StartJob({{F(nCopies), 123}});
    // XML cannot hold the character 0x01, so it is left out, while the quote, "<" and "&" are
    // escaped.
    CopyText(settings.szEmailAddress, L"a\"<&\x01z");
    // Six bytes in UTF-8 but three in the ANSI code page. A width of 5 with UTF8 therefore keeps
    // two letters and does not split the third, and a width of 3 without it keeps them all.
    CopyText(settings.BoxFileName, L"\u00E4\u00F6\u00FC");
    // Ranges are spread out, sorted and freed of the second 3. The end at 2000000 does no harm,
    // because the width of 11 stops the list: ",12" would make it twelve characters long.
    CopyText(settings.szChapterPage, L"10,3-4,3,11-2000000");
    // Inside quotes a backslash escapes: \x4a is J, and in \xZ1 the Z counts as 0, which gives
    // 0x01. What follows the closing quote is ignored unless it is /OMIT, which drops the command
    // when its value is empty; within the quotes /OMIT is plain text. An unknown name, a width of
    // 0 or a placeholder with parts missing yields nothing but keeps the text around it, whereas a
    // placeholder that is not closed, or a job id that is not stored, empties the template.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("a\"\\\x4a\xZ1\q" ignored)", "a\"\\J\x01q"},
        {R"("one""two")", "one"},
        {"%s{NS(mspsk)}%s{NS(other)}A", "psk:A"},
        {"<%s{UI(Copies),2,UTF8,}>", "<12>"},
        {"<%s{UI(Copies),0,UTF8,}%s{API(Copies),3,UTF8,}%s{UI(Copies),3}%s{UI(Nothing),3,,}>", "<>"},
        {"5% %s{UI(Copies),3,,}", "5% %s{UI(Copies),3,,}"},
        {"a%s{UI(Copies),3,,", ""},
        {R"("<a b=\"\" c=\"\">%s{UI(BoxNum),9,,}</a>"/OMIT)", ""},
        {R"(x%s{UI(BoxNum),9,,}y"/OMIT)", ""},  // behind the quote, though the template has no opening one
        {R"("x/OMIT%s{UI(BoxNum),9,,}")", "x/OMIT"},
        {"a%s{UI(DriverJobId_XPS),26,,}", ""},
        {"%s{UI(EmailAddress),20,UTF8,}", "a&quot;&lt;&amp;z"},
        {"%s{UI(BoxFileName),5,UTF8,}", "\xC3\xA4\xC3\xB6"},
        {"%s{UI(BoxFileName),3,,}", "\xC3\xA4\xC3\xB6\xC3\xBC"},
        {"%s{UI(Chapter),11,,}", "3,4,10,11"},
    };
    for (const auto& [text, command] : cases) EXPECT_EQ(Fill(job, text), command) << text;
}

// A stored text is taken at its longest and left out one character later.
TEST_F(CommandTemplateTest, StoredTextsAreTakenUpToTheirLimits) {
    const VariantSwitch variants({{"_PRP_CONFIG_TYPE1", true}, {"_PRP_COVER_TYPE3", false}});
    Job& job = StartJob();
    const struct {
        std::string placeholder;
        std::function<void(const std::wstring&)> store;
        std::size_t limit;
    } cases[] = {
        {"HostName",
         [&](const std::wstring& text) { WritePrinterData(printer.Handle(), L"Host", StoredValue::Text(text)); }, 16},
        {"AccessNumber",
         [&](const std::wstring& text) {
             WritePrinterData(printer.Handle(), L"ChargeNumber", StoredValue::Text(text));
         },
         4},
        {"DriverJobId_XPS", [&](const std::wstring& text) { job.userKey.Write(kJobIdValue, StoredValue::Text(text)); },
         255},
    };
    for (const auto& [placeholder, store, limit] : cases) {
        // At the limit the whole text comes back, and one character later nothing, not a cut text:
        // 4 digits of AccessNumber are sent, 5 are not. The width of 999 lies above the three
        // limits, so it is not the field that cuts.
        for (const std::size_t length : {limit, limit + 1}) {
            store(std::wstring(length, L'7'));
            EXPECT_EQ(Fill(job, "%s{UI(" + placeholder + "),999,UTF8,}"),
                      length == limit ? std::string(length, '7') : std::string())
                << placeholder << " of " << length;
        }
    }
}

TEST_F(CommandTemplateTest, EscapedValuesReadBackAsTheyWere) {
    Job& job = StartJob();
    // An XML parser turns a bare CR LF into LF, and in an attribute it turns tabs and line breaks
    // into spaces. These characters survive only when they are written as character references.
    CopyText(settings.szEmailAddress, L"a\r\n\"b'\t<&>");
    const TemporaryFolder folder;
    // The same value stands once in an attribute and once as content, since a parser treats white
    // space differently in the two.
    WriteFileText(folder / L"command.xml",
                  Fill(job, R"(<a b=\"%s{UI(EmailAddress),20,UTF8,}\">%s{UI(EmailAddress),20,UTF8,}</a>)"));
    const std::string file = UnixPath(folder / L"command.xml");
    for (const char* text : {"string(/a)", "string(/a/@b)"})
        EXPECT_EQ(ToolOutput({"xmllint", "--xpath", text, file}), "a\r\n\"b'\t<&>\n") << text;  // a line of its own
}

TEST_F(CommandTemplateTest, ValuesAreCutWhereTheirFieldsSay) {
    Job& job = StartJob();
    // A field may be as long as its three digits say.
    const std::wstring cjk(200, L'\u4E2D');
    CopyText(state.szDocName, cjk);
    EXPECT_EQ(FromUtf8(Fill(job, "%s{API(JobName),999,UTF8,}")), cjk);
    // Each of these characters takes three bytes in UTF-8. Three of them fill nine of the ten
    // bytes, and a fourth would have to be split.
    EXPECT_EQ(FromUtf8(Fill(job, "%s{API(JobName),10,UTF8,}")), cjk.substr(0, 3));
    // Without UTF8 the field counts the bytes of the ANSI code page.
    CopyText(settings.szEmailAddress, L"\u00E4\u00F6\u00FC");
    // The width of 2 counts two ANSI bytes and so two letters, though what goes out is UTF-8 and
    // four bytes long.
    EXPECT_EQ(Fill(job, "%s{UI(EmailAddress),2,,}"), "\xC3\xA4\xC3\xB6");
}

TEST_F(CommandTemplateTest, ACommaListIsCutAtAnItemNotInsideOne) {
    Job& job = StartJob({{F(bCopyProtect), 1}, {F(bStamp), 1}, {F(nFixedStamp), 103}, {F(bTimeDate), 1}});
    CopyText(settings.szChapterPage, L"10,3-4,3,11-12");
    EXPECT_EQ(Fill(job, "%s{UI(Chapter),11,,}"), "3,4,10,11");
    // "3,4,10" has six characters and ",11" would make nine. The width of 8 has room for part of
    // that item, but 1 would be another chapter than 11.
    EXPECT_EQ(Fill(job, "%s{UI(Chapter),8,,}"), "3,4,10");
    // The two words take 14 of the 17 characters, and a third with its comma no longer fits.
    EXPECT_EQ(Fill(job, "%s{UI(CP_Pattern),17,,}"), "ARBITRARY,DATE");
}

TEST_F(CommandTemplateTest, OverlongTemplatesAreCut) {
    Job& job = StartJob();
    JobCommandGroup group{"Many", {{"List", ""}}};
    for (int index = 0; index < 60; ++index) {
        group.entries.push_back({"E" + std::to_string(index), std::to_string(index % 10)});
        // The first entry is the list itself and grows to "E0,E1" and so on up to E59, each name
        // standing for one digit.
        group.entries.front().text += (index ? ",E" : "E") + std::to_string(index);
    }
    // Fifty digits: the ten entries from E50 on are listed but not joined.
    EXPECT_EQ(JoinListedEntries(group, "List"), "01234567890123456789012345678901234567890123456789");
    group.entries.front().text = "E1,E2";
    // Index 2 is E1, because the list stands at 0 and E0 at 1.
    group.entries[2].text = std::string(3000, 'x');
    EXPECT_EQ(JoinListedEntries(group, "List").size(), 2048u);
    // Joining stops at 2048 characters, and filling the joined text gives one fewer.
    EXPECT_EQ(Fill(job, JoinListedEntries(group, "List")).size(), 2047u);
}

TEST_F(CommandTemplateTest, PlaceholdersGiveTheSettings) {
    // An output paper that the model does not know falls back to the document's paper: the rows
    // that use it expect the name and height of A3.
    constexpr int kPaperNotInTheModel = 99;
    // CustomPaperWidthI is in inches times 100000: A4 is 210 mm or 8.268 inches, hence 826800. A
    // user paper of width 1 is raised to the smallest width, 90 mm or 3.543 inches, hence 354300.
    // Trays that are the same as the body are looked up in nDefaultSource. A shift to the left
    // turns the 5 into -5.
    const std::tuple<std::string, Changes, std::string_view> cases[] = {
        {"OutPaperSize", {{F(nPaperSize), kPaperA3}}, "psk:ISOA3"},
        {"MediaSizeHeight", {{F(nPaperSize), kPaperA3}}, "420000"},
        {"OutPaperSize", {{F(nPaperSize), kPaperA3}, {F(nOutPaperSize), kPaperNotInTheModel}}, "psk:ISOA3"},
        {"MediaSizeHeight", {{F(nPaperSize), kPaperA3}, {F(nOutPaperSize), kPaperNotInTheModel}}, "420000"},
        {"CustomPaperWidthI", {{F(nOutPaperSize), kPaperA4}}, "826800"},
        {"CustomPaperWidthI", {{F(nOutPaperSize), kPaperUser}, {F(sizOutUserDefPaperMM.cx), 1}}, "354300"},
        {"FrontCoverTray", {{F(nFrontCoverTray), kTraySameAsBody}, {F(nDefaultSource), kTray3}}, "qv:Tray3"},
        {"CarbonCopy_Tray", {{F(CarbonCopyTBL.bCopyTray1), 1}, {F(CarbonCopyTBL.bCopyTrayManual), 1}}, "Tray1,Manual"},
        {"Weight", {{F(nMediaType), 258}}, "120"},
        {"Weight", {{F(nMediaType), 265}}, "Undefined"},
        {"Binding", {{F(nBinding), kBindingAuto}, {F(nPaperSize), kPaperA3}}, "TOP"},
        {"Binding", {{F(nBinding), kBindingAuto}, {F(nPaperSize), kPaperA3}, {F(bLayout), 1}}, "LEFT"},
        {"ImgShiftMFP_BackH", {{F(ImgShiftBackSide.nX), 5}, {F(ImgShiftBackSide.byHShift), kImageShiftLeft}}, "-5"},
        {"Staple", {{F(bStaple), 1}, {F(nStapleMode), 6}}, "ANY2POINT"},
        {"PBTray", {{F(bPerfectBinding), 1}, {F(nCoverTray), 10}}, "PITRAY2,NOSET,NOSET,NOSET"},
        {"CP_Pattern",
         {{F(bCopyProtect), 1}, {F(bStamp), 1}, {F(nFixedStamp), 103}, {F(bTimeDate), 1}, {F(nTimeFormat), 1}},
         "ARBITRARY,DATE,TIME,OFF,OFF,OFF,OFF,OFF"},
        {"CP_PatIdx", {{F(bCopyProtect), 1}, {F(bStamp), 1}, {F(nFixedStamp), 103}}, "3,0,0,0,0,0,0,0"},
        {"ColAdj_SourceProfile_Text", {{F(nCharRGBColor), 135}}, "sRGBWin"},
        {"ServerSetting", {{F(nAuthServer), 7}}, "1"},
        {"PPSParam", {}, ""},
    };
    for (const auto& [name, changes, value] : cases) EXPECT_EQ(Value(StartJob(changes), name), value) << name;

    const VariantSwitch printerLine({{"_PRP_QUALTY_PRN_C", true}});
    // Under this switch a positive brightness is written with its sign.
    EXPECT_EQ(Value(StartJob({{F(ColorAdjustMFP.MatchAll.nBrightness), 5}}), "ColAdj_Brightness"), "+5");
}

// The words of the job language for each setting, and the settings under which a value is not sent at all.
TEST_F(CommandTemplateTest, FormattersGiveTheWordsOfTheJobLanguage) {
    // MediaWeight and MediaColor are sent only with this capability; further down it is turned off
    // and both are empty.
    model.pCapabilities->bMediaTypeDetail = true;
    // One row of the tray table: nValue says which tray the row describes, and the other members
    // say what lies in it. A placeholder finds the row by the tray that the body or the cover
    // uses. With nValue 0 no row matches tray 1, and its colour is NOSET.
    const Changes tray1Media = {{F(nDefaultSource), kTray1},
                                {F(PTInfoEach[0].nValue), kTray1},
                                {F(PTInfoEach[0].nPaperWeight), 260},
                                {F(PTInfoEach[0].nPaperColor), 262},
                                {F(PTInfoEach[0].nPaperPrePunched), 1}};
    // The numbers are positions in a list and not the values themselves: nPunchNum 2 means three
    // holes, and nStapleMode 2 means OFF even with bStaple set. Date formats count from zero, so 3
    // is DATE4, but time format 2 is TIME2. nPattern runs the other way, 1 being EFFECT2 and 2
    // EFFECT1. With bCompositeMethod at 0 the contrast is CONTRASTN whatever nCPE_CP_Contrast
    // holds. A switch that is off gives OFF for HolePunch but an empty value for PBMode.
    const std::tuple<std::string, Changes, std::string_view> cases[] = {
        {"HolePunch", {{F(bPunch), 0}, {F(nPunchNum), 2}}, "OFF"},
        {"HolePunch", {{F(bPunch), 1}, {F(nPunchNum), 2}}, "3"},
        {"Staple", {{F(bStaple), 0}, {F(bCenterStapleFold), 1}}, "CENTER"},
        {"Staple", {{F(bStaple), 1}, {F(nStapleMode), 2}}, "OFF"},
        {"Duplex", {{F(nDuplex), kDuplexOneSided}}, "OFF"},
        {"Duplex", {{F(nDuplex), kDuplexTwoSided}}, "ON"},
        {"MediaWeight", tray1Media, "WEIGHT72_91"},
        {"MediaColor", tray1Media, "BLUE"},
        {"FCTrayMediaWeight",
         {{F(nFrontCoverTray), kTraySameAsBody}, tray1Media[0], tray1Media[1], tray1Media[2]},
         "WEIGHT72_91"},
        {"BCTrayMediaPrePunched", {{F(nBackCoverTray), kTray1}, tray1Media[1], tray1Media[4]}, "ON"},
        {"BCTrayMediaPrePunched", {{F(nBackCoverTray), kTray1}, tray1Media[1]}, "OFF"},
        {"FCTrayMediaColor", {{F(nFrontCoverTray), kTray1}, {F(PTInfoEach[0].nValue), 0}}, "NOSET"},
        {"OHPOpTray", {{F(nOHPTray), kTray1}}, "qv:Tray1"},
        {"ColAdj_SourceProfile_Img", {{F(nImageRGBColor), 0}}, "DEVICE"},
        {"ColAdj_SourceProfile_Graph", {{F(nGraphicsRGBColor), 200}}, "sRGB"},
        {"ColAdj_DestinationProf_Text", {{F(nCharDestColor), 0}}, "Automatic"},
        {"ColAdj_SimulationProf", {{F(nSimProfileMode), 3}}, "CommercialPress"},
        {"ColAdj_SimulationProf", {{F(nSimProfileMode), 0}}, "None"},
        {"PBMode", {{F(bPerfectBinding), 1}, {F(nCoverMode), 3}}, "2IN1"},
        {"PBMode", {{F(bPerfectBinding), 0}, {F(nCoverMode), 3}}, ""},
        {"PBDuplex", {{F(bPerfectBinding), 1}, {F(bCoverDuplex), 1}}, "ON"},
        {"PBSpin", {{F(bPerfectBinding), 1}, {F(nSpinWidth_mm), 12}}, "12"},
        {"TISInfo", {{F(bTABImageShift), 1}, {F(nTABWidth_mm), 15}}, "15"},
        {"DPE_DateTimeDate", {{F(DateTimePageNo.bDateTime), 1}, {F(DPE_DateTime.wDateFormat), 3}}, "DATE4"},
        {"DPE_DateTimeTime",
         {{F(DateTimePageNo.bDateTime), 1}, {F(DPE_DateTime.bTimeFormat), 1}, {F(DPE_DateTime.wTimeFormat), 2}},
         "TIME2"},
        {"DPE_DateTimeTime", {{F(DateTimePageNo.bDateTime), 1}, {F(DPE_DateTime.wTimeFormat), 2}}, "OFF"},
        {"DPE_DateTimeDate", {{F(DateTimePageNo.bDateTime), 0}}, ""},
        {"NumberingColor", {{F(nNumberingColor), 2}}, "BLUE"},
        {"NumberingColor", {{F(nNumberingColor), 3}}, "BLACK"},
        {"CP_Time", {{F(bTimeDate), 1}, {F(nTimeFormat), 2}}, "TIME2"},
        {"CP_Date2", {{F(bTimeDate), 1}, {F(CP_DateTime.wDateFormat), 1}}, "DATE2"},
        {"CP_PatSize", {{F(nPatternSize), 2}}, "SMALL"},
        {"CP_Angle", {{F(nAngle), 2}}, "315"},
        {"CP_Angle", {{F(nAngle), 1}}, "0"},
        {"CP_Effect", {{F(nPattern), 1}}, "EFFECT2"},
        {"CP_Effect", {{F(nPattern), 2}}, "EFFECT1"},
        {"CP_Composition", {{F(bCompositeMethod), 0}, {F(nCPE_SS_Placement), 1}}, "COMPOSITION2"},
        {"CP_Color", {{F(bCompositeMethod), 0}, {F(nCPE_SS_Color), 7}, {F(nCPE_CP_Color), 6}}, "CYAN"},
        {"CP_Density", {{F(bCompositeMethod), 1}, {F(nCPE_CP_Density), -1}}, "DENSITYL1"},
        {"CP_Contrast", {{F(bCompositeMethod), 0}, {F(nCPE_CP_Contrast), 1}}, "CONTRASTN"},
        {"CP_Contrast", {{F(bCompositeMethod), 1}, {F(nCPE_CP_Contrast), -2}}, "CONTRASTM2"},
        {"CP_Pattern2",
         {{F(bDistributionNumber), 1}, {F(bJobNumber), 1}, {F(bSerialNo), 1}},
         "SERIALNUMBER,NUMBERING,JOBID,OFF,OFF,OFF,OFF,OFF"},
        {"CP_Pattern",
         {{F(bCopyProtect), 1},
          {F(bStamp), 1},
          {F(nFixedStamp), 3},
          {F(bTimeDate), 1},
          {F(nTimeFormat), 1},
          {F(bSerialNo), 1}},
         "FIXED,DATE,TIME,SERIALNUMBER,OFF,OFF,OFF,OFF"},
        {"HFE_FootStartNum", {{F(dwHFE_StartNumber), 42}}, "42"},
        {"PublicUser", {}, "Public"},
        {"DateStampType", {}, "TYPE1"},
        {"MediaSizeWidth", {{F(nPaperSize), kPaperA3}}, "297000"},
    };
    for (const auto& [name, changes, value] : cases) EXPECT_EQ(Value(StartJob(changes), name), value) << name;

    // With these two numbers the name in szDownloadName is sent, where 135 or 3 in the same fields
    // gives a fixed word.
    Job& job = StartJob({{F(nCharRGBColor), 300}, {F(nSimProfileMode), 128}});
    CopyText(settings.CharRGBSc.szDownloadName, L"Own \u00E4");
    CopyText(settings.SimProfile.szDownloadName, L"Press");
    EXPECT_EQ(Value(job, "ColAdj_SourceProfile_Text"), "Own \xC3\xA4");
    EXPECT_EQ(Fill(job, "%s{UI(ColAdj_SourceProfile_Text),99,,}"), "Own \xC3\xA4");
    EXPECT_EQ(Value(job, "ColAdj_SimulationProf"), "Press");

    model.pCapabilities->bMediaTypeDetail = false;
    // The tray's row is the same as above; only the capability has changed, and the values are
    // empty rather than NOSET.
    EXPECT_EQ(Value(StartJob(tray1Media), "MediaWeight"), "");
    EXPECT_EQ(Value(StartJob(tray1Media), "MediaColor"), "");

    {
        const VariantSwitch printerLine({{"_PRP_QUALTY_PRN_C", true}});
        // The block ends the switch with its brace, so the lines after it run without it.
        EXPECT_EQ(Value(StartJob({{F(ColorAdjustMFP.MatchAll.nBrightness), -5}}), "ColAdj_Brightness"), "-5");
    }
    EXPECT_EQ(Value(StartJob({{F(ColorAdjustMFP.MatchAll.nContrast), 5}}), "ColAdj_Contrast"), "5");
    {
        const VariantSwitch mono({{"_PRP_QUALTY_MFP_M", true}});
        // Both fields are set to different values to show which one counts: under this switch it
        // is the mono brightness.
        EXPECT_EQ(Value(StartJob({{F(nMonoBrightness), -3}, {F(ColorAdjustMFP.MatchAll.nBrightness), 4}}),
                        "ColAdj_Brightness"),
                  "-3");
    }
    {
        const VariantSwitch covers({{"_PRP_COVER_TYPE3", true}});
        EXPECT_EQ(Value(StartJob({{F(CoverMFP.nPIFCoverNum), 2}}), "PIFrontPage"), "2");
        // The number of front inserts is sent as it is, but a back number of 1 gives an empty
        // value. MediaSizeWidth, 297000 for the same A3 in the table above, is not sent under this
        // switch either.
        EXPECT_EQ(Value(StartJob({{F(CoverMFP.nPIBCoverNum), 1}}), "PIBackPage"), "");
        EXPECT_EQ(Value(StartJob({{F(nPaperSize), kPaperA3}}), "MediaSizeWidth"), "");
    }
    {
        const VariantSwitch ownShift({{"_DLG_IMGSHIFT_TYPE1", true}});
        // The front shift has two fields too. Here nFrontImgShiftY wins and is sent with its own
        // sign, while without the switch ImgShiftFronSide.nY counts and byVShift 0 makes it
        // negative.
        EXPECT_EQ(Value(StartJob({{F(nFrontImgShiftY), -7}, {F(ImgShiftFronSide.nY), 3}}), "ImgShiftMFP_FrontV"), "-7");
    }
    EXPECT_EQ(Value(StartJob({{F(ImgShiftFronSide.nY), 3}, {F(ImgShiftFronSide.byVShift), 0}}), "ImgShiftMFP_FrontV"),
              "-3");

    // The page index counts from the number behind the name, and from 1 without one.
    Job& paged = StartJob();
    paged.perPage.current = 4;
    EXPECT_EQ(Value(paged, "PPSIndex3"), "7");
    EXPECT_EQ(Value(paged, "PPSIndex"), "5");
    // A 0 behind the name counts as no number, so this is 4 + 1 and not 4 + 0.
    EXPECT_EQ(Value(paged, "PPSIndex0"), "5");
}

// An output paper that follows the document is the document's own, whatever the layout would make of it, unless no
// user paper may be as large as the document's: then the model's default paper is sent in its place.
TEST_F(CommandTemplateTest, AnOutputPaperThatFollowsTheDocumentHasItsSize) {
    constexpr int16_t kOwnWidth = 2000;
    constexpr int16_t kBeyondAnyUserPaper = 32000;
    // The conversion gives thousandths of an inch, and the factor makes them the unit of
    // CustomPaperWidthI: 2000 tenths of a millimetre are 7874, sent as 787400.
    const auto inThousandths = [](int tenthMm) { return std::to_string(ConvertMetricToInch(tenthMm) * 100); };
    const PaperSizeEntry* defaultPaper = FindPaperSizeEntry(*model.pCapabilities, model.DocDModeDefault.nPaperSize);
    ASSERT_TRUE(defaultPaper);
    // If the two widths were equal, the cases below could not tell the document's paper from the
    // default one.
    ASSERT_NE(defaultPaper->nWidth, kOwnWidth);
    const Changes ownPaper = {{F(nPaperSize), kPaperUser}, {F(sizPaper.cx), kOwnWidth}};
    // Takes its list by value, so the paper is put in front of a copy and each case keeps its own
    // changes.
    const auto with = [&](Changes changes) {
        changes.insert(changes.begin(), ownPaper.begin(), ownPaper.end());
        return changes;
    };
    // kOutPaperTwice with a layout still gives 2000, not a doubled width. In the two cases that
    // are too wide, sizPaper.cx is a usable 2000, but the 32000 in sizInUserDefPaperMM.cx decides
    // and leads to the default paper.
    const std::tuple<std::string_view, Changes, std::string> cases[] = {
        {"computed", with({{F(nOutPaperSize), kOutPaperTwice}, {F(bLayout), 1}}), inThousandths(kOwnWidth)},
        {"same", with({{F(nOutPaperSize), kOutPaperAuto}, {F(sizInUserDefPaperMM.cx), kOwnWidth}}),
         inThousandths(kOwnWidth)},
        {"same and too wide",
         with({{F(nOutPaperSize), kOutPaperAuto}, {F(sizInUserDefPaperMM.cx), kBeyondAnyUserPaper}}),
         inThousandths(defaultPaper->nWidth)},
        {"as the original and too wide",
         with({{F(nOutPaperSize), kOutPaperSameAsOriginal}, {F(sizInUserDefPaperMM.cx), kBeyondAnyUserPaper}}),
         inThousandths(defaultPaper->nWidth)},
    };
    for (const auto& [output, changes, width] : cases)
        EXPECT_EQ(Value(StartJob(changes), "CustomPaperWidthI"), width) << output;
}

// The user that the plug-in verified is the one whose name and password go out, one line break as two backslashes.
TEST_F(CommandTemplateTest, RecipientValuesFollowTheLoginRules) {
    UserAuth user{.nUserType = kUserRegistered};
    CopyText(user.szUserName, L"ann");
    ASSERT_TRUE(TextCipher(printer.Handle()).SetPassword(user.UserPassword, L"a\r\nb"));
    // The verified user lies under the user's key of the printer. No middle server form goes with
    // it, hence the null.
    WriteUserAuth(StartJob().userKey, &user, nullptr);
    // Begins a new job for each call, so that it works with what the test has stored up to then.
    const auto values = [&](const char* code) {
        Job& job = StartJob();
        return Fill(
            job, std::string("%s{UI(RecipientUserName),99,") + code + ",}/%s{UI(RecipientPassword),99," + code + ",}");
    };
    EXPECT_EQ(values("UTF8"), R"(ann/a\\b)");
    EXPECT_EQ(values(""), R"(ann/a\\b)");

    // Simple authentication is what the plug-in left in the user's option list, not what the printer's record says.
    model.pCapabilities->bSimpleAuthentication = true;
    SetOption("OpSimpleAuth", "DisOpSimpleAuth");
    SetOption("OpSimpleAuth", "EnaOpSimpleAuth");
    // The option has been set, but the list under the user's key has not been written, so the
    // verified user still goes out.
    EXPECT_EQ(values("UTF8"), R"(ann/a\\b)");
    WriteOptionIdList(StartJob().userKey, devOption);
    // With the list written, the logon name replaces "ann" and the password is empty.
    EXPECT_EQ(values("UTF8"), ToUtf8(LogonUserName()) + "/");
}

// Under a login without password, the middle server's login control gets the logon name, in UTF-8 whatever the
// placeholder asks for, and its other controls what the user entered.
TEST_F(CommandTemplateTest, TheDefaultLoginControlGetsTheLogonName) {
    model.pCapabilities->bUserAuthentic_NoPassWord = true;
    model.pCapabilities->nUserAuthentic_NoPassWord = 1;
    // The login without password takes all three: the capability, its number and this value stored
    // with the printer.
    WritePrinterData(printer.Handle(), L"NoPassWord", StoredValue::Dword(1));
    InterimUIFields form{.entryCount = 2};
    for (InterimUIEntry& control : std::span(form.entries, 2)) {
        control.kind = kControlText;
        const Bytes cipher = TextCipher(printer.Handle()).EncryptUITextAes("entered", 17).value();
        // The value is a field of raw bytes with room to spare; only length tells how many of them
        // belong to the cipher.
        std::ranges::copy(cipher, control.value);
        control.length = static_cast<std::int16_t>(cipher.size());
    }
    // Both controls hold the same entered text and differ in their keys alone, so the key decides
    // which of them gets the logon name.
    CopyText(form.entries[0].szKey, model.pCapabilities->szUseDefaultLoginControlID);
    CopyText(form.entries[1].szKey, "Other");
    const UserAuth user{.nMiddleServerUserType = kUserRegistered};
    WriteUserAuth(StartJob().userKey, &user, &form);

    Job& job = StartJob();
    EXPECT_EQ(Fill(job, "%s{UI(InpStringValue),99,,}"), ToUtf8(LogonUserName()));
    job.controlIndex = 1;
    EXPECT_EQ(Fill(job, "%s{UI(InpStringValue),99,,}"), "entered");
    // A flag that is neither 0 nor 1 counts as 0.
    WritePrinterData(printer.Handle(), L"NoPassWord", StoredValue::Dword(2));
    // A new job starts at control 0 again, the one that got the logon name above. It now gives the
    // entered text.
    EXPECT_EQ(Fill(StartJob(), "%s{UI(InpStringValue),99,,}"), "entered");
}

// A registered user keeps a server that the device's way of authentication lets them choose; where they chose the
// device itself, it is server 101.
// The values that the user entered for the middle server go out as the device reads them, in the ANSI code page.
TEST_F(CommandTemplateTest, EnteredValuesOfTheMiddleServerAreNumbers) {
    const TextCipher cipher(printer.Handle());
    // Takes the field by reference so that sizeof gives the size of the array. The text is
    // enciphered to fit that size, and length gets the number of cipher bytes.
    const auto store = [&](auto& field, std::int16_t& length, std::string_view text) {
        const Bytes enciphered = cipher.EncryptUITextAes(text, sizeof field).value();
        std::ranges::copy(enciphered, std::begin(field));
        length = static_cast<std::int16_t>(enciphered.size());
    };
    // Twelve are announced, but InpControlCount below expects 10, so the count that is sent is
    // capped.
    InterimUIFields form{.entryCount = 12};
    InterimUIEntry& when = form.entries[0];
    when.kind = kControlDateTime;
    InterimDateTimeValue date{.dateKind = kDateTimeAndZone};
    store(date.year, date.yearLength, "2026");
    // Month, day, hour and minute, then hours and minutes of the time zone. The day is left empty
    // on purpose and has to stay empty, not become "00".
    const std::string_view parts[] = {"7", "", "9", "5", "-5", "30"};
    for (std::size_t index = 0; index < std::size(parts); ++index)
        store(date.parts[index].text, date.parts[index].length, parts[index]);
    // The value holds the bytes of the structure, so date must be complete before it is copied; a
    // later change to it would not reach the form.
    std::memcpy(when.value, &date, sizeof date);
    CopyText(when.szKey, "When");
    for (const auto& [index, kind, text] :
         {std::tuple(1, kControlNumber, "0042"), std::tuple(2, kControlToggle, "0")}) {
        InterimNumberValue number{};
        store(number.text, number.length, text);
        form.entries[index].kind = static_cast<std::uint8_t>(kind);
        std::memcpy(form.entries[index].value, &number, sizeof number);
    }
    // A kind that has no word in the job language: its InpControlType is empty.
    form.entries[3].kind = 7;
    CopyText(form.szTail, "Screen9");
    const UserAuth user{.nMiddleServerUserType = kUserRegistered};
    WriteUserAuth(StartJob().userKey, &user, &form);

    Job& job = StartJob();
    // Single digits are filled up to two, so 7 becomes 07 and -5 becomes -05. The sign stands only
    // with the hours of the time zone but holds for its minutes too, so 30 goes out as -30. The
    // control at index 0 has the number 1.
    const std::pair<std::string, std::string_view> ofDate[] = {
        {"InpControlCount", "10"},      {"InpControlNumber", "1"},
        {"InpControlID", "When"},       {"InpControlType", "DATEANDTIME4"},
        {"InpDateTimeYear", "2026"},    {"InpDateTimeMonth", "07"},
        {"InpDateTimeDay", ""},         {"InpDateTimeHour", "09"},
        {"InpDateTimeMinute", "05"},    {"InpDateTimeTZHour", "-05"},
        {"InpDateTimeTZMinute", "-30"}, {"InterimScreenID", "Screen9"},
    };
    for (const auto& [name, value] : ofDate) EXPECT_EQ(Value(job, name), value) << name;
    job.controlIndex = 1;
    EXPECT_EQ(Value(job, "InpControlType"), "NUMERIC");
    EXPECT_EQ(Value(job, "InpNumericValue"), "42");
    // A number read as a toggle is true unless it is 0: 42 gives true here, and the "0" of the
    // next control gives false.
    EXPECT_EQ(Value(job, "InpToggleValue"), "true");
    job.controlIndex = 2;
    EXPECT_EQ(Value(job, "InpControlType"), "TOGGLE");
    EXPECT_EQ(Value(job, "InpToggleValue"), "false");
    job.controlIndex = 3;
    EXPECT_EQ(Value(job, "InpControlType"), "");
}

TEST_F(CommandTemplateTest, TheServerSettingIsOneThatTheUserMayChoose) {
    const VariantSwitch otherTab({{"OTHERTAB_ENABLE", true}});
    model.pCapabilities->bUserAuthentic_UseEngine = true;
    // A server that the user may not choose is replaced by 1. A registered user's choice of the
    // device gives 101 with engine type 0 but 1 with type 2. A public user's server 5 is not kept:
    // it becomes 1, or 101 when the engine is to be used. With a middle server in the method, 5 is
    // replaced as well, and kAuthServerLast is sent as 20.
    const struct {
        int engineType;
        std::string_view method;
        DWORD useEngine;
        int userType;
        int server;
        std::string_view value;
    } cases[] = {
        {0, kByDeviceOrServer, 0, kUserRegistered, kAuthServerDevice, "101"},
        {0, kByDeviceOrServer, 0, kUserPublic, 5, "1"},
        {0, kByDeviceOrServer, 1, kUserPublic, 5, "101"},
        {0, kByDeviceOrMiddleServer, 0, kUserRegistered, 5, "1"},
        {2, kByDeviceOrServer, 0, kUserRegistered, kAuthServerLast, "20"},
        {2, kByDeviceOrServer, 0, kUserRegistered, kAuthServerDevice, "1"},
        {2, kByDeviceOrMiddleServer, 0, kUserRegistered, 5, "1"},
        {2, kByServer, 1, kUserRegistered, 5, "5"},
    };
    for (const auto& [engineType, method, useEngine, userType, server, value] : cases) {
        model.pCapabilities->nUserAuthentic_UseEngine = engineType;
        SetOption("DevUserAuthentication", std::string(method));
        // Model, option and the user's switch are set before StartJob, so that the job begins with
        // all three in place. The switch is written only if the user's key of the printer exists.
        SetAuthUseEngine(printer.Handle(), useEngine);
        EXPECT_EQ(Value(StartJob({{F(nUserType), userType}, {F(nAuthServer), server}}), "ServerSetting"), value)
            << engineType << " " << method << " " << useEngine << " " << userType << " " << server;
    }
}

TEST_F(CommandTemplateTest, APaperIsNamedByOneOfItsNames) {
    FindOptionByValue(model.pCapabilities->pPaperSizeList, kPaperA3)->szName = "psk:ISOA3,qv:ISOA3Edge";
    // This device prints to no edge.
    EXPECT_EQ(Value(StartJob({{F(nPaperSize), kPaperA3}, {F(bFullBleed), 1}}), "OutPaperSize"), "psk:ISOA3");
    // The name is put back for whatever uses the list next. A failed EXPECT_EQ does not leave the
    // test, so this line is reached then too.
    FindOptionByValue(model.pCapabilities->pPaperSizeList, kPaperA3)->szName = "psk:ISOA3";
}

TEST_F(CommandTemplateTest, AnIllFormedCommandIsLeftOutAlone) {
    const auto ticket = LoadDomDocument(R"(<f:PrintTicket xmlns:f="urn:f"><f:Feature name="kept"/></f:PrintTicket>)");
    DocumentText text(ticket.Get());
    // The second command has no end tag. Parsed as one text, the three would fail together; taken
    // one by one, only "b" is lost. The prefix f is declared on the root alone, so the commands
    // depend on the ticket for it.
    const std::string commands[] = {"<f:Feature name=\"a\"/>", "<f:Feature name=\"b\">", "<f:Feature name=\"c\"/>"};
    text.AppendEach(commands);
    text.Store();
    // The names are searched for with their quotes, since a bare "a" would also be found inside
    // other words.
    const std::wstring stored = XmlTextOf(ticket.Get());
    for (const wchar_t* name : {L"\"kept\"", L"\"a\"", L"\"c\""})
        EXPECT_NE(stored.find(name), stored.npos) << ToAnsi(name);
    EXPECT_EQ(stored.find(L"\"b\""), stored.npos);
}

TEST_F(CommandTemplateTest, ATrayOfTheDataFileSetsTheRowOfItsWholeName) {
    InputTrayTable trays;
    // InTray10 begins with InTray1. If only the start of the name were compared, this would
    // overwrite the row of tray 1, which is checked to be unchanged.
    trays.SetInputTrayText("InTray10", 300, "qv:Tray10");
    // The case of the letters does not matter: this sets the row InTray2.
    trays.SetInputTrayText("intray2", 302, "qv:Second");
    const auto row = [&](std::string_view keyword) {
        // The result is used without a check, so the keyword has to be one that the table holds.
        return *std::ranges::find(trays.Trays(), keyword, &InputTray::keyword);
    };
    EXPECT_EQ(row("InTray1").bin, kTray1);
    EXPECT_EQ(row("InTray1").text, "");
    EXPECT_EQ(row("InTray2").bin, 302);
    EXPECT_EQ(row("InTray2").text, "qv:Second");
}

TEST_F(CommandTemplateTest, FinishingValuesSayWhatTheFinishingEntriesSay) {
    const std::map<std::string, std::string> holes = {
        {"HolePunchOFF", "OFF"}, {"TwoHoles", "2"}, {"ThreeHoles", "3"}, {"FourHoles", "4"}};
    // On the left is what the group rule writes, on the right the word of the placeholder. Two
    // entries may share one word, as both forms of Left1Point do.
    const std::map<std::string, std::string> staples = {{"FinishNone", "OFF"},
                                                        {"FinishLeft1Point", "LEFT1POINT"},
                                                        {"FinishRight1Point", "RIGHT1POINT"},
                                                        {"FinishAny2Point", "ANY2POINT"},
                                                        {"CenterStaple", "CENTER"},
                                                        {"FinishLeft1PointZero", "LEFT1POINT"}};
    // The rule and the placeholder work out the same setting separately, so they are compared at
    // each position from 0 to 13. at() throws for an entry that is not in the map, so an entry new
    // to the rule does not pass unnoticed.
    for (int position = 0; position <= 13; ++position) {
        Job& punched = StartJob({{F(bPunch), 1}, {F(nPunchNum), position}});
        EXPECT_EQ(Value(punched, "HolePunch"), holes.at(FindGroupRule("HolePunch")->Join(punched, " "))) << position;
        Job& stapled = StartJob({{F(bStaple), 1}, {F(nStapleMode), position}});
        EXPECT_EQ(Value(stapled, "Staple"), staples.at(FindGroupRule("Finish")->Join(stapled, " "))) << position;
    }
}

TEST_F(CommandTemplateTest, TheMachineChoosesTheKey) {
    constexpr std::string_view kCommand = "%s{UI(SecPassword),99,UTF8,AES}";
    SetOption("OpMachine", "TarvosC650");
    Job& job = StartJob();
    TextCipher(printer.Handle()).SetPassword(settings.SecPassword, L"secret");
    // Deciphers the command with the key that is expected. With another key the result would not
    // be "secret", so the text proves which key was taken.
    const auto decrypted = [&](KeyIds key, const CipherKeyRecord& material = DefaultKeyMaterial()) -> std::string {
        return std::string(AsChars(AesCbcDecrypt(FromHex(Fill(job, kCommand)).value(), material, key)));
    };
    std::vector<MachineInfoEntry>& machines = model.pCapabilities->pMachineInfoList;
    // machines refers to the model's own list, so a copy is needed to put it back after each part.
    const std::vector<MachineInfoEntry> kept = machines;
    // Its own entry, not the one of a name that begins alike.
    machines = {{"TarvosC65", {{"EncryptionKey", "Tarvos1"}}}, {"TarvosC650", {{"EncryptionKey", "Tarvos2"}}}};
    // The entry TarvosC65 comes first and would give Tarvos1 if a matching start were enough.
    EXPECT_EQ(decrypted({.keyId = 2}), "secret");
    // An empty code name is the start of every name.
    machines = {{"TarvosC650", {{"EncryptionKey", ""}}}};
    EXPECT_EQ(decrypted({.keyId = 1, .modelId = 1}), "secret");
    machines = kept;

    // A user's key shorter than the material is filled with zeros.
    DevOption withPassphrase{};
    SetEncryptedKeyText(printer.Handle(), "short key", true, withPassphrase);
    WriteEncryptionKeyInfo(job.userKey, withPassphrase);
    // The braces set the record to zeros, and these must fill the places behind the nine
    // characters of the key.
    CipherKeyRecord material{};
    std::ranges::copy(std::string_view("short key"), material.begin());
    EXPECT_EQ(decrypted({.keyId = 0}, material), "secret");

    // A length of -1 is no key of the user's, whatever the data holds: the machine's own serves again.
    machines = {{"TarvosC650", {{"EncryptionKey", "Tarvos2"}}}};
    withPassphrase.EncryptionKeyLen = -1;
    WriteEncryptionKeyInfo(job.userKey, withPassphrase);
    EXPECT_EQ(decrypted({.keyId = 2}), "secret");
    machines = kept;
}

TEST_F(CommandTemplateTest, SecretsFollowTheModelsCipher) {
    constexpr std::string_view kCommand = "%s{UI(SecPassword),99,UTF8,AES}";
    Job& job = StartJob();
    TextCipher(printer.Handle()).SetPassword(settings.SecPassword, L"a\r\nb");
    // Fills the template anew on each call. The job is begun once, and the changes to the user's
    // key and to the model's cipher below still take effect.
    const auto cipher = [&] { return FromHex(Fill(job, kCommand)).value(); };

    DevOption withPassphrase{};
    SetEncryptedKeyText(printer.Handle(), "twenty letters of it", true, withPassphrase);
    WriteEncryptionKeyInfo(job.userKey, withPassphrase);
    CipherKeyRecord material;
    std::ranges::copy(std::string_view("twenty letters of it"), material.begin());
    EXPECT_EQ(AsChars(AesCbcDecrypt(cipher(), material, {.keyId = 0})), R"(a\\b)");

    model.pCapabilities->nMachineEncryption = MachineEncryption::Other;
    // The placeholder still says AES, but the model's cipher decides, here DES with key 2. The
    // four characters of the password are filled up with "+" to 64.
    EXPECT_EQ(AsChars(DesDecrypt(cipher(), Padding::Add, {.keyId = 2})), R"(a\\b)" + std::string(60, '+'));
    {
        // The device gets the whole cipher, whose 72 bytes no field of a printer has room for.
        const VariantSwitch printerLine({{"_PRP_QUALTY_PRN_C", true}});
        const std::string hex = Fill(job, "%s{UI(SecPassword),16,UTF8,DES}");
        // The 64 characters and one more block of 8 make 72 bytes, and two hexadecimal digits for
        // each make 144. The width of 16 does not cut them.
        EXPECT_EQ(hex.size(), 144u);
        EXPECT_EQ(AsChars(DesDecrypt(FromHex(hex).value(), Padding::Add, {.keyId = 2})),
                  R"(a\\b)" + std::string(60, '+'));
    }
    // A value that cannot be had goes out neither plain nor enciphered.
    EXPECT_EQ(Fill(job, "a%s{UI(PPSInsertPages),99,UTF8,DES}"), "");
    // Without a cipher the missing value is merely empty, and the letter before it stays.
    EXPECT_EQ(Fill(job, "a%s{UI(PPSInsertPages),99,UTF8,}"), "a");

    model.pCapabilities->nMachineEncryption = MachineEncryption::Unstated;
    // A model that states no cipher gets the password as plain text, although the placeholder asks
    // for AES.
    EXPECT_EQ(Fill(job, kCommand), R"(a\\b)");
    settings.SecPassword.length = INT16_MAX;  // a cipher that the field cannot hold gives no password
    EXPECT_EQ(Fill(job, kCommand), "");
}

}  // namespace
}  // namespace orbelis::test
