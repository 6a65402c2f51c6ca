#include "cps/umode/values/command_template.h"

#include "base/encoding.h"
#include "common/cipher/padded_ciphers.h"
#include "common/cipher/text_cipher.h"
#include "common/stores/job_values.h"
#include "tests/cps/umode/commands/job_fixture.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

using namespace render;

#define F DOC_FIELD

class CommandTemplateTest : public JobFixture {
protected:
    std::string Fill(Job& job, std::string_view text) { return FillCommandTemplate(job, text, prefixes); }
    std::string Value(Job& job, const std::string& name) { return Fill(job, "%s{UI(" + name + "),200,UTF8,}"); }
};

TEST_F(CommandTemplateTest, FollowsTheGrammar) {
    Job& job = StartJob({{F(nCopies), 123}});
    CopyText(settings.szEmailAddress, L"a\"<&\x01z");
    CopyText(settings.BoxFileName, L"\u00E4\u00F6\u00FC");
    CopyText(settings.szChapterPage, L"10,3-4,3,11-2000000");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("a\"\\\x4a\xZ1\q" ignored)", "a\"\\J\x01q"},
        {R"("one""two")", "one"},
        {"%s{NS(mspsk)}%s{NS(other)}A", "psk:A"},
        {"<%s{UI(Copies),2,UTF8,}>", "<12>"},
        {"<%s{UI(Copies),0,UTF8,}%s{API(Copies),3,UTF8,}%s{UI(Copies),3}%s{UI(Nothing),3,,}>", "<>"},
        {"5% %s{UI(Copies),3,,}", "5% %s{UI(Copies),3,,}"},
        {"a%s{UI(Copies),3,,", ""},
        {R"("<a b=\"\" c=\"\">%s{UI(BoxNum),9,,}</a>"/OMIT)", ""},
        {"a%s{UI(DriverJobId_XPS),26,,}", ""},
        {"%s{UI(EmailAddress),20,UTF8,}", "a&quot;&lt;&amp;z"},
        {"%s{UI(BoxFileName),5,UTF8,}", "\xC3\xA4\xC3\xB6"},
        {"%s{UI(BoxFileName),3,,}", "\xC3\xA4\xC3\xB6\xC3\xBC"},
        {"%s{UI(Chapter),11,,}", "3,4,10,11"},
    };
    for (const auto& [text, command] : cases) EXPECT_EQ(Fill(job, text), command) << text;
}

TEST_F(CommandTemplateTest, PlaceholdersGiveTheSettings) {
    const std::tuple<std::string, Changes, std::string_view> cases[] = {
        {"OutPaperSize", {{F(nPaperSize), kPaperA3}}, "psk:ISOA3"},
        {"MediaSizeHeight", {{F(nPaperSize), kPaperA3}}, "420000"},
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
    EXPECT_EQ(Value(StartJob({{F(ColorAdjustMFP.MatchAll.nBrightness), 5}}), "ColAdj_Brightness"), "+5");
}

TEST_F(CommandTemplateTest, SecretsFollowTheModelsCipher) {
    constexpr std::string_view kCommand = "%s{UI(SecPassword),99,UTF8,AES}";
    Job& job = StartJob();
    TextCipher(printer.Handle()).SetPassword(settings.SecPassword, L"a\r\nb");
    const auto cipher = [&] { return FromHex(Fill(job, kCommand)).value(); };

    DevOption withPassphrase{};
    SetEncryptedKeyText(printer.Handle(), "twenty letters of it", true, withPassphrase);
    WriteEncryptionKeyInfo(job.userKey, withPassphrase);
    CipherKeyRecord material;
    std::ranges::copy(std::string_view("twenty letters of it"), material.begin());
    EXPECT_EQ(AsChars(AesCbcDecrypt(cipher(), material, {.keyId = 0})), R"(a\\b)");

    model.pCapabilities->nMachineEncryption = MachineEncryption::Other;
    EXPECT_EQ(AsChars(DesDecrypt(cipher(), Padding::Add, {.keyId = 2})), R"(a\\b)" + std::string(60, '+'));

    model.pCapabilities->nMachineEncryption = MachineEncryption::Unstated;
    EXPECT_EQ(Fill(job, kCommand), R"(a\\b)");
    settings.SecPassword.length = INT16_MAX;  // a cipher that the field cannot hold gives no password
    EXPECT_EQ(Fill(job, kCommand), "");
}

}  // namespace
}  // namespace orbelis::test
