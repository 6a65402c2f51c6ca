#include "base/encoding.h"
#include "base/text.h"
#include "common/stores/custom_paper_store.h"
#include "common/stores/inter_sheet_store.h"
#include "common/stores/profile_store.h"
#include "common/stores/watermark_store.h"
#include "platform/security.h"
#include "tests/common/stores/store_test.h"

namespace orbelis::test {
namespace {

using ListStores = StoreTest;

TEST_F(ListStores, KeyOfAConnectionLiesUnderItsServerAndOneTooLongIsRefused) {
    const std::wstring driver = installed.UserKeyPath().substr(std::size(L"Software\\") + model->szMakerName.size());
    EXPECT_TRUE(UserKeyPath(driver, L"\\\\server\\printer").Open(KeyMode::Create));
    EXPECT_THAT(Key(L"server").SubkeyNames(), testing::ElementsAre(L"printer"));
    EXPECT_FALSE(UserKeyPath(driver, std::wstring(250, L'a') + L'\\' + std::wstring(250, L'b')).Open(KeyMode::Create));
}

TEST_F(ListStores, ImpersonatedUserAndNamedAccountReachTheSameHive) {
    Key().Write(L"Mark", StoredValue::Dword(1));
    ASSERT_TRUE(ImpersonateSelf(SecurityImpersonation));
    const ScopeExit revert(RevertToSelf);
    EXPECT_TRUE(ImpersonatedUserSid());
    EXPECT_TRUE(OpenPrinterUserKey(printer, KeyMode::Read).Read(L"Mark"));

    wchar_t computer[MAX_PATH];
    DWORD length = std::size(computer);
    GetComputerNameW(computer, &length);
    EXPECT_TRUE(UserKeyPath(printer).OpenFor({LogonUserName(), computer}, KeyMode::Read).Read(L"Mark"));
}

// A list is another user's only when the account is named with its system; otherwise it is the caller's own.
TEST_F(ListStores, APerPageListOfAnAccountNamedInPartIsTheCallersOwn) {
    ASSERT_TRUE(SaveInterSheetList(printer, 2, InterSheetList{L"Report", std::vector<ISPerPage>(2)}));
    wchar_t computer[MAX_PATH];
    DWORD length = std::size(computer);
    GetComputerNameW(computer, &length);
    for (const Account& account :
         {Account{LogonUserName(), computer}, Account{L"", computer}, Account{LogonUserName()}}) {
        const InterSheetList loaded = LoadInterSheetList(printer, 2, &account);
        EXPECT_EQ(TextOf(loaded.InterSheetListName), L"Report") << account.name << L"|" << account.system;
        EXPECT_EQ(loaded.pages.size(), 2u);
    }
}

TEST_F(ListStores, PerPageListEndsAtAGapAndGetsEveryRowOnce) {
    InterSheetList list{L"Report", std::vector<ISPerPage>(5)};
    list.pages[0].nIndex = list.pages[1].nIndex = 9;
    ASSERT_TRUE(SaveInterSheetList(printer, 3, list));
    Key(L"InterSheetList3").DeleteValue(L"ISPageListData4");
    Key(L"InterSheetList3").Write(L"ISPageListNum", StoredValue::Dword(0xFFFFFFFF));

    InterSheetList loaded = LoadInterSheetList(printer, 3);
    ASSERT_EQ(loaded.pages.size(), 3u);
    EXPECT_EQ(std::tuple(+loaded.pages[0].nIndex, +loaded.pages[1].nIndex, +loaded.pages[2].nIndex),
              std::tuple(2, 3, 1));
    EXPECT_FALSE(InitInterSheetListRecord(loaded, 3));

    EXPECT_EQ(loaded.TabPaper.nNumberOfTab, 5) << "a list stored without its tab stock takes the model's";
    loaded.TabPaper.nGap = 21;
    ASSERT_TRUE(SaveInterSheetList(printer, 3, loaded));
    EXPECT_EQ(LoadInterSheetList(printer, 3).TabPaper.nGap, model->tabPaperDefaults.nGap);

    InterSheetList missing = LoadInterSheetList(printer, 4);
    EXPECT_TRUE(InitInterSheetListRecord(missing, 4));
    EXPECT_EQ(missing.TabPaper.nNumberOfTab, 5);
    EXPECT_TRUE(ReadStoredInterSheetList(printer, 4).pages.empty());
    EXPECT_THAT(Key().SubkeyNames(), testing::Not(testing::Contains(L"InterSheetList4")))
        << "reading a list that was never stored leaves no key behind";
}

TEST_F(ListStores, DefaultWatermarksReplaceOnlyAShorterListAndABadRecordSpoilsAll) {
    const std::size_t presets = model->WatermarkPresets.size();
    ASSERT_GT(presets, 1u);
    // A list of as many records as the presets, or more, is the user's and stays; a shorter one is replaced.
    for (const std::size_t stored : {std::size_t{25}, presets, presets - 1, std::size_t{0}}) {
        ASSERT_TRUE(WritePrinterWatermarks(installed.Name(), std::vector(stored, SampleWatermark(L"Ours"))));
        ASSERT_TRUE(WriteDefaultWatermarks(printer));
        const auto read = ReadPrinterWatermarks(printer);
        const bool kept = stored >= presets;
        ASSERT_EQ(read.size(), kept ? stored : presets) << stored;
        EXPECT_EQ(TextOf(read.front().szWmkTitle) == L"Ours", kept) << stored;
    }

    WritePrinterData(printer, L"WaterMark2", StoredValue::Binary(Bytes(448)));
    EXPECT_TRUE(ReadPrinterWatermarks(printer).empty());
}

TEST_F(ListStores, AShorterPublicListLeavesItsOldRecordsEmpty) {
    ASSERT_TRUE(WritePrinterWatermarks(installed.Name(), std::vector(3, SampleWatermark(L"Old"))));
    ASSERT_TRUE(WritePrinterWatermarks(installed.Name(), std::vector{SampleWatermark(L"New")}));
    for (const wchar_t* name : {L"WaterMark2", L"WaterMark3"}) {
        const StoredValue stale = ReadPrinterData(printer, name);
        EXPECT_EQ(stale.type, DWORD{REG_BINARY}) << ToUtf8(name);
        EXPECT_TRUE(stale.bytes.empty()) << ToUtf8(name);
    }
    const auto read = ReadPrinterWatermarks(printer);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(TextOf(read[0].szWmkTitle), L"New");
}

TEST_F(ListStores, WatermarkOrderDropsTheDeletedAndAppendsTheNew) {
    const std::vector publicOnes{SampleWatermark(L"Draft", "WM_1"), SampleWatermark(L"Copy", "WM_2")};
    const std::vector privateOnes{SampleWatermark(L"Mine"), SampleWatermark(L"New")};
    ASSERT_TRUE(WriteUserWatermarks(printer, std::vector(3, privateOnes[0])));
    ASSERT_TRUE(WriteUserWatermarks(printer, privateOnes));
    EXPECT_FALSE(Key().Read(L"WaterMark3"));

    ASSERT_TRUE(WriteWatermarkOrder(
        printer, std::vector{InitNamedItem(privateOnes[0], false), InitNamedItem(SampleWatermark(L"Gone"), false),
                             InitNamedItem(SampleWatermark(L"Renamed", "WM_2"), true)}));
    EXPECT_TRUE(Key(L"WMOrder").Read(L"WMOrder00"));
    EXPECT_EQ(DescribeOrder(ReadWatermarkOrder(printer, publicOnes, ReadUserWatermarks(printer))),
              L"-Mine +Renamed +Draft -New");
}

TEST(WatermarkOrder, AWatermarkNamedTwiceIsListedOnceAndAFullListKeepsEveryWatermark) {
    const std::vector publicOnes{SampleWatermark(L"Draft", "WM_1"), SampleWatermark(L"Copy", "WM_2")};
    const std::vector privateOnes{SampleWatermark(L"Mine")};
    const WatermarkOrderRecord mine = InitNamedItem(privateOnes[0], false);
    EXPECT_EQ(DescribeOrder(CompleteWatermarkOrder(std::vector{mine, InitNamedItem(publicOnes[1], true), mine},
                                                   publicOnes, privateOnes)),
              L"-Mine +Copy +Draft");

    // A full sheet: 30 public and 20 private watermarks, and an order that names the first one 50 times.
    std::vector<WatermarkRecord> shared, own;
    for (int i = 0; i < 30; ++i) shared.push_back(SampleWatermark(L"Shared" + std::to_wstring(i)));
    for (int i = 0; i < 20; ++i) own.push_back(SampleWatermark(L"Own" + std::to_wstring(i)));
    const auto order = CompleteWatermarkOrder(std::vector(50, InitNamedItem(shared[0], true)), shared, own);
    ASSERT_EQ(order.size(), kMaxWatermarkOrder);
    for (const WatermarkRecord& watermark : own) {
        EXPECT_TRUE(std::ranges::any_of(order, [&](const auto& entry) { return IsSameItemName(entry, watermark); }))
            << ToUtf8(TextOf(watermark.szWmkTitle));
    }
}

TEST_F(ListStores, StoredCountsAreCutToTheCapacity) {
    ASSERT_TRUE(WriteResidentProfiles(printer, ProfileKind::Simulation, std::vector<ResidentProfileRecord>{{L"SWOP"}}));
    Key(L"Printer Resident\\Simulation Profiles").Write(L"ICCSmNum", StoredValue::Dword(1000));
    const auto profiles = ReadResidentProfiles(printer, ProfileKind::Simulation);
    ASSERT_EQ(profiles.size(), 12u);
    EXPECT_STREQ(profiles[0].szProfileName, L"SWOP");

    ASSERT_TRUE(WriteCustomPaperData(printer, {.PaperCount = 11}));
    EXPECT_EQ(ReadCustomPaperData(printer).value().PaperCount, 10);
}

}  // namespace
}  // namespace orbelis::test
