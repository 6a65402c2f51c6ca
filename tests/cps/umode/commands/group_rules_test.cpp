#include "cps/umode/rules/group_rules.h"

#include "common/cipher/text_cipher.h"
#include "common/stores/inter_sheet_store.h"
#include "common/stores/job_values.h"
#include "cps/umode/job/authentication.h"
#include "cps/umode/start_commands.h"
#include "tests/cps/umode/commands/job_fixture.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

using namespace render;
using GroupRulesTest = JobFixture;

#define F DOC_FIELD

std::string Entries(Job& job, std::string_view group) {
    return FindGroupRule(group)->Join(job, " ");
}

TEST_F(GroupRulesTest, PickTheEntriesForTheSettings) {
    const std::tuple<std::string_view, Changes, std::string_view> cases[] = {
        {"NonUI2", {}, "OsType32bit DrvVersion DrvLanguageUSA EnterLang"},
        {"JobRetention", {{F(nOutputMethod), 5}}, "SaveBox"},
        {"OutputMethod", {{F(nOutputMethod), 5}}, ""},
        {"JobRetention", {{F(nOutputMethod), 7}}, ""},
        {"OutputMethod", {{F(nOutputMethod), 7}}, "SaveBox"},
        {"OutputMethod", {{F(nOutputMethod), 3}}, "SecurePrint SecurePrintId SecPassword"},
        {"BoxHold", {{F(nOutputMethod), 7}}, "BoxFileName"},
        {"UserAuthentication", {}, "UserAuthenticationOFF"},
        {"UserAuthentication", {{F(nOutputMethod), 10}}, ""},
        {"XPS_Duplex", {{F(nDuplex), 2}, {F(nBinding), 0}}, "TwoSidedLongEdge"},
        {"XPS_Duplex", {{F(nDuplex), 2}, {F(nBinding), 2}, {F(nOrientation), 2}}, "TwoSidedLongEdge"},
        {"XPS_Duplex", {{F(nDuplex), 2}, {F(nBinding), 6}}, "TwoSidedShortEdge"},
        {"Duplex", {{F(nDuplex), 3}}, "DuplexOFF"},
        {"Layout", {{F(nDuplex), 3}}, "LayoutBooklet4in1"},
        {"Nup", {{F(bNup), 1}, {F(nNup), kNupPoster2x2}}, ""},
        {"OutPaperSize", {{F(nPaperSize), 515}}, "OutPaperCustomM"},
        {"Staple", {{F(bStaple), 1}, {F(nStapleMode), 6}}, "TwoStaplesRight"},
        {"Folding", {{F(bCenterStapleFold), 1}}, "FoldCntrFoldIn"},
        {"FrontCover", {{F(bFrontCover), 1}, {F(nFrontCoverMode), 5}}, "Print_Fcover_PJL"},
        {"PIBackCover", {{F(CoverMFP.bPIBCover), 1}, {F(CoverMFP.nPIBCoverTray), 1002}}, "PIBTray2"},
        {"LowDensity", {{F(nMonoDensity), -4}}, "LowDensityLevel2"},
        {"ColorSetting", {{F(nColorMatch), kColorMatchCustom}}, "Color_Custom"},
        {"Text_RGBColorMatch", {{F(nColorMatch), kColorMatchCad}}, "Text_Match"},
        {"Text_RGBColorMatch", {{F(nColorMatch), kColorMatchCustom}, {F(ColorChar.nColorChg), 2}}, "Text_Proof"},
        {"Text_Edge", {{F(nColorMatch), kColorMatchIcm}, {F(bTonerSave), 1}}, "Text_EdgeON"},
        {"ColAdj_PureBlack",
         {{F(ColorAdjustMFP.nMatchSettings), 1}, {F(ColorAdjustMFP.EachPhoto.Others.nPureBlack), 2}},
         "OT_Auto1 OT_PureBlack_ON2 OT_Auto3"},
        {"DateStamp", {{F(DateTimePageNo.bDateTime), 1}}, ""},
        {"CopyProtect", {{F(bCopyProtect), 1}, {F(bStamp), 0}, {F(bJobNumber), 1}}, "CopyProtectON"},
        {"CPE_CP_Pattern",
         {{F(bCopyProtect), 1}, {F(bStamp), 1}, {F(bCompositeMethod), 1}, {F(nCSE_CopyProtectOp), 4}},
         ""},
    };
    for (const auto& [group, changes, entries] : cases) EXPECT_EQ(Entries(StartJob(changes), group), entries) << group;
}

// A multifunction model has one user paper fewer, so that its last code is no user paper there.
TEST_F(GroupRulesTest, TheUserPapersOfAModelLineEndAtItsLastCode) {
    constexpr int kLastUserPaper = kPaperFirstCustom + 10;
    const std::tuple<bool, int, std::string_view> cases[] = {
        {true, kLastUserPaper - 1, "OutPaperCustomM"},
        {true, kLastUserPaper, "OutPaperSize"},
        {false, kLastUserPaper, "OutPaperCustomM"},
        {false, kLastUserPaper + 1, "OutPaperSize"},
    };
    for (const auto& [multifunction, paper, entries] : cases) {
        const VariantSwitch variants({{"_PRP_QUALTY_MFP_C", multifunction}, {"_PRP_QUALTY_MFP_M", false}});
        EXPECT_EQ(Entries(StartJob({{F(nPaperSize), paper}}), "OutPaperSize"), entries) << paper;
    }
}

TEST_F(GroupRulesTest, EveryGroupOfTheSampleModelsHasARule) {
    for (const JobCommandGroup& group : LoadCommandFile(model).startCommands) {
        EXPECT_TRUE(FindGroupRule(group.name) || group.name == "Embeded_2") << group.name;
    }
}

TEST_F(GroupRulesTest, TheFirstJobLanguageHasOtherStamps) {
    model.pCapabilities->nQVPJLVer = 1;
    Job& job =
        StartJob({{F(bHeadFooter), 1}, {F(DateTimePageNo.bDateTime), 1}, {F(DateTimePageNo.nDT_PagetoPrint), 2}});
    EXPECT_EQ(Entries(job, "DateStamp"), "DateStampFrntCvr");
    EXPECT_EQ(Entries(job, "HeaderFooter"), "");
    EXPECT_EQ(Entries(job, "CP_StampText"), "CP_StampTextOFF");
}

TEST_F(GroupRulesTest, AuthenticationFollowsTheDeviceAndTheUser) {
    const std::tuple<std::string_view, const char*, int, std::string_view> cases[] = {
        {kByDevice, "DevSSO_Dis", 1, "RecipientUser RecipientUserName RecipientPassword UserAuthSVType_None"},
        {kByServer, "DevSSO_Dis", 1,
         "RecipientUser RecipientUserName RecipientPassword UserAuthSVType_Numb ServerSetting"},
        {kByServer, "DevSSO_Ena", 1, "UserAuthSVType_None"},
        {kByServer, "DevSSO_Dis", 0, "PublicUser PublicUserPassword UserAuthSVType_None"},
        {kByMiddleServer, "DevSSO_Dis", 1, "UserAuthenticationOFF"},
    };
    for (const auto& [method, signOn, userType, entries] : cases) {
        SetOption("DevUserAuthentication", std::string(method));
        SetOption("DevSingleSignOn", signOn);
        EXPECT_EQ(Entries(StartJob({{F(nUserType), userType}, {F(nSingleSignOn), 1}}), "UserAuthentication"), entries);
    }
}

TEST_F(GroupRulesTest, TheMiddleServersControlsAreWrittenOneByOne) {
    model.pCapabilities->bInterimAuthenticSetting = true;
    SetOption("DevUserAuthentication", std::string(kByMiddleServer));
    // The middle server's texts are in the ANSI code page, and their fields count its bytes.
    InterimUIFields form{.entryCount = 2, .entries = {{"N\xE4me", kControlText}, {"Zone", kControlDateTime}}};
    const auto enter = [&](std::string_view text, std::uint8_t* field, void* length) {
        const Bytes cipher = TextCipher(printer.Handle()).EncryptUITextAes(text, 17).value();
        std::ranges::copy(cipher, field);
        *static_cast<std::uint8_t*>(length) = static_cast<std::uint8_t>(cipher.size());
    };
    enter("ann", form.entries[0].value, &form.entries[0].length);
    std::uint8_t* zone = form.entries[1].value;
    zone[0] = kDateTimeAndZone;
    enter("-5", zone + 100, zone + 118);
    enter("30", zone + 120, zone + 138);
    const UserAuth user{.nMiddleServerUserType = kUserRegistered};
    WriteUserAuth(StartJob().userKey, &user, &form);

    const JobCommandGroup group{"UserAuthentication",
                                {{"Interim_ControlID", "A"},
                                 {"Interim_String", "B"},
                                 {"Interim_TimeZoneMinute", "C"},
                                 {"A", "[%s{UI(InpControlNumber),2,,}%s{UI(InpControlID),3,UTF8,}]"},
                                 {"B", "%s{UI(InpStringValue),9,,}"},
                                 {"C", "%s{UI(InpDateTimeTZHour),3,,}:%s{UI(InpDateTimeTZMinute),3,,}"}}};
    EXPECT_EQ(WriteStartCommands(StartJob(), {group}, prefixes), "[1N\xC3\xA4m]ann[2Zon]-05:-30");
}

TEST_F(GroupRulesTest, ThePerPageListIsWrittenWithoutItsConflicts) {
    const InterSheetList list{
        .pages = {{.szPageNumber = L"2-3", .nPrintType = kPageTwoSided, .nPaperSource = kTray2, .nStaple = 262},
                  {.szPageNumber = L"4", .fgConflict = 1},
                  {.szPageNumber = L"7", .nPaperSource = kTrayAuto, .fgStapleEnd = 1, .fgUseTabPaper = 1}},
        .TabPaper = {.nNumberOfTab = 3}};
    ASSERT_TRUE(SaveInterSheetList(printer.Handle(), 2, list));
    const JobCommandGroup group{"Embeded_1",
                                {{"PerPageSet", "A"}, {"A", "%s{UI(PPSIndex3),3,,}=%s{UI(PPSParam2),99,,};"}}};
    Job& job = StartJob({{F(CoverMFP.bUsePerPageSet), 1}, {F(CoverMFP.nPerPageList), 2}});
    EXPECT_EQ(WriteStartCommands(job, {group, {"Embeded_3", group.entries}, {"Embeded_12", group.entries}}, prefixes),
              "3=PRINT,LEFT,ON,Tray2,PAPER,NORMAL,NONE,OFF,NONE,RIGHT1POINT,OFF,CONT,2-3;"
              "4=BLANK,LEFT,OFF,AutoSelect,TAB,NORMAL,NONE,OFF,TAB3,OFF,OFF,END,7;");
}

// Punch codes 1 to 3 name the count of holes alone; a page punched as the job is gets as many holes as the job.
TEST_F(GroupRulesTest, APageThatIsPunchedAsTheJobGetsTheJobsHoles) {
    model.pCapabilities->bPPS_HolePunch = true;
    const InterSheetList list{
        .pages = {{.szPageNumber = L"2", .nPrintType = kPageOneSided, .nHolePunch = kFinishAsBody},
                  {.szPageNumber = L"3", .nPrintType = kPageOneSided, .nHolePunch = 1}}};
    ASSERT_TRUE(SaveInterSheetList(printer.Handle(), 2, list));
    const JobCommandGroup group{"Embeded_1", {{"PerPageSet", "A"}, {"A", "%s{UI(PPSParam2),99,,};"}}};
    for (const auto& [punch, holes] : {std::pair{1, "2"}, {2, "3"}, {3, "4"}, {10, "4"}}) {
        Job& job = StartJob(
            {{F(CoverMFP.bUsePerPageSet), 1}, {F(CoverMFP.nPerPageList), 2}, {F(bPunch), 1}, {F(nPunchNum), punch}});
        const std::string page = std::string("PRINT,LEFT,OFF,AutoSelect,PAPER,NORMAL,NONE,OFF,NONE,OFF,") + holes;
        EXPECT_EQ(WriteStartCommands(job, {group}, prefixes), page + ",CONT,2;" + page + ",CONT,3;") << punch;
    }
}

TEST_F(GroupRulesTest, ThePaperAndChapterGroupsReadTheUsersPerPageList) {
    const InterSheetList list{.pages = {{.szPageNumber = L"2", .nPrintType = kPageTwoSided, .nPaperSource = kTray2}}};
    ASSERT_TRUE(SaveInterSheetList(printer.Handle(), 2, list));
    const auto group = [](const char* name, const char* entry) {
        return JobCommandGroup{name, {{entry, "T"}, {"T", "[%s{UI(PPSParam),99,,}]"}}};
    };
    Job& job = StartJob({{F(CoverMFP.bUsePerPageSet), 1},
                         {F(CoverMFP.nPerPageList), 2},
                         {F(bChapterMode), 1},
                         {F(nPaperSize), kPaperA4}});
    CopyText(settings.szChapterPage, L"3");
    const std::string pages =
        WriteStartCommands(job, {group("OutPaperSize", "OutPaperSize"), group("Chapter", "ChapterON")}, prefixes);
    EXPECT_THAT(pages, testing::MatchesRegex(R"(\[PRINT,.*,2\]\[PRINT,.*,2\])"));
}

TEST_F(GroupRulesTest, AnImpossibleCustomMediumIsResetInItsOwnTraySlot) {
    devOption.CustomMediaList[0].media = FindOption(model.pCapabilities->pMediaTypeList, "OHP")->nValue;
    WriteDevOptionRecord(printer.Handle(), devOption);
    StartJob({{F(nMediaType), kMediaTypeFirstCustom},
              {F(nDefaultSource), kTray1},
              {F(PTInfoEach[0].nValue), kTray1},
              {F(PTInfoEach[0].nPaperType2), kMediaTypeFirstCustom}},
             Occasion::Conversion);
    EXPECT_EQ(int{settings.nMediaType}, int{model.DocDModeDefault.nMediaType});
    EXPECT_EQ(int{settings.PTInfoEach[0].nPaperType2}, int{settings.nMediaType});
}

}  // namespace
}  // namespace orbelis::test
