#include "cpsui/normal/plugin/queries/function_lists.h"

#include "common/stores/form_list_store.h"
#include "common/stores/inter_sheet_store.h"
#include "common/stores/watermark_store.h"
#include "tests/cpsui/normal/plugin/plugin_fixture.h"
#include "tests/support/files.h"
#include "tests/support/stores/store_samples.h"

namespace orbelis::test {
namespace {

using namespace plugin;

constexpr int kUntouched = 0x55555555;

class FunctionLists : public PluginTest {
protected:
    template <class Entry>
    std::vector<Entry> List(int id) {
        std::vector<Entry> entries(GetListCount(printer.Handle(), id));
        std::ranges::fill(std::as_writable_bytes(std::span(entries)), std::byte{0x55});
        ListAnswer answer{.entries = entries.data()};
        EXPECT_EQ(GetFuncStatus(printer.Handle(), &answer, id), kStatusOk);
        EXPECT_EQ(std::tie(answer.headerSize, answer.count, answer.entrySize),
                  std::tuple(16u, entries.size(), sizeof(Entry)));
        return entries;
    }
};

TEST_F(FunctionLists, AnswerOptionStatesAndRefuseWhatTheyCannot) {
    Select("OpPunchKit", "OpPunchKit6");
    OptionStateAnswer state{};
    EXPECT_EQ(GetFuncStatus(printer.Handle(), &state, 1), kStatusOk);
    EXPECT_EQ(state.headerSize, 0u);
    EXPECT_EQ(GetFuncStatus(printer.Handle(), &state, 519), kStatusOk);
    EXPECT_EQ(std::tie(state.headerSize, state.valueIndex), std::tuple(44u, 2u));
    EXPECT_EQ(UserKey().Read(L"OptionIdList").bytes.size(), 260u);
    EXPECT_EQ(GetFuncStatus(printer.Handle(), &state, 522), kStatusNoSuchOption);
    EXPECT_EQ(GetFuncStatus(printer.Handle(), nullptr, kPaperList), kStatusNoBuffer);
    EXPECT_EQ(GetListCount(printer.Handle(), 519), 0);
    EXPECT_EQ(GetListCount(INVALID_HANDLE_VALUE, kPaperList), std::ssize(capabilities.pPaperSizeList));
}

TEST_F(FunctionLists, ListTheModelsPapersAndTheTrays) {
    const auto papers = List<NamedEntry>(kPaperList);
    const auto a4 = std::ranges::find_if(papers, [](auto& paper) { return TextOf(paper.displayName) == L"A4"; });
    EXPECT_THAT(std::wstring(a4->schemaName), testing::HasSubstr(L"ISOA4"));
    EXPECT_EQ(List<NamedEntry>(kOutPaperList).size(), capabilities.pOutPaperSizeList.size());
    const HalfPaperEntry folded = List<HalfPaperEntry>(kHalfPaperList).at(0);
    EXPECT_EQ(folded.halfLength, folded.width);

    ChangeOptions([](DevOption& options) {
        options.Trays[0] = {"InTray1", kTray1, kPaperA4, kOrientationLandscape, -1, -1, 0, 255};
        options.Trays[1] = {"Gone", 999, -1, 7, kMediaTypePlain};
        options.Trays[2] = {};
        options.CustomMediaList[19].media = kMediaTypePlain;
        options.UseServerForm = TRUE;
    });
    const auto trays = List<TrayPaperEntry>(kTrayPaperList);
    ASSERT_EQ(trays.size(), 2u);
    EXPECT_EQ(std::tuple(trays[0].length, trays[0].direction, TextOf(trays[0].mediaName)),
              std::tuple(297000, 1, L"Unknown"));
    EXPECT_EQ(std::tuple(trays[1].length, trays[1].direction, TextOf(trays[1].paperName)),
              std::tuple(0, kUntouched, L"Unknown"));
    const CustomMediaEntry custom = List<CustomMediaEntry>(kCustomMediaList).at(19);
    EXPECT_EQ(std::tuple(custom.number, TextOf(custom.mediaName)), std::tuple(20u, TextOf(trays[1].mediaName)));
    EXPECT_TRUE(List<UserPaperListEntry>(kUserPaperList).at(0).code & kPaperFormFlag);
}

TEST_F(FunctionLists, ListTheUsersWatermarksAndForms) {
    WatermarkRecord own = SampleWatermark(L"Mine");
    own.nStyle = kWatermarkBold;
    own.wFrame = 9;
    WritePrinterWatermarks(printer.Name(), std::array{SampleWatermark(L"Draft")});
    WriteUserWatermarks(printer.Handle(), std::array{own});
    const auto watermarks = List<WatermarkEntry>(kWatermarkList);
    ASSERT_EQ(watermarks.size(), 2u);
    EXPECT_TRUE(watermarks[0].shared);
    EXPECT_EQ(std::tuple(TextOf(watermarks[1].name), watermarks[1].style, watermarks[1].frame, watermarks[1].shared),
              std::tuple(L"Mine", 2, kUntouched, FALSE));

    const TemporaryFolder folder;
    const FormFileHeader header{.magic = {'Q', 'F', 'O', '3'},
                                .version = 1,
                                .ansiName = "Logo",
                                .width = 2100,
                                .height = 2970,
                                .color = DMCOLOR_COLOR,
                                .orientation = FormOrientation::Landscape};
    WriteFileText(folder / L"logo.qfo", AsChars(BytesOfRecord(header)));
    AppendFormPath(printer.Handle(), folder / L"logo.qfo");
    AppendFormPath(printer.Handle(), L"gone.qfo");
    const auto forms = List<FormEntry>(kFormList);
    const auto describe = [](const FormEntry& form) {
        return std::tuple(TextOf(form.displayName), TextOf(form.folder), form.landscape);
    };
    EXPECT_EQ(describe(forms.at(0)), std::tuple(L"logo.qfo (Logo)", folder.Path(), 1));
    EXPECT_STREQ(forms[0].paper, L"A4");
    EXPECT_EQ(describe(forms.at(1)), std::tuple(L"gone.qfo", L"", kUntouched));
    // A form that is gone has no header to tell its name or paper.
    constexpr wchar_t kUntouchedText = 0x5555;
    EXPECT_EQ(std::tuple(forms[1].formName[0], forms[1].paper[0]), std::tuple(kUntouchedText, kUntouchedText));
    EXPECT_STREQ(forms[1].path, L"gone.qfo");
}

// The caller made room for the count that it was told; the list may have grown since.
TEST_F(FunctionLists, AListThatGrewAfterItsCountIsNotWrittenPastTheCallersRoom) {
    WriteUserWatermarks(printer.Handle(), std::array{SampleWatermark(L"One")});
    const int told = GetListCount(printer.Handle(), kWatermarkList);
    WriteUserWatermarks(printer.Handle(), std::array{SampleWatermark(L"One"), SampleWatermark(L"Two")});

    std::vector<WatermarkEntry> entries(told + 1);
    std::ranges::fill(std::as_writable_bytes(std::span(entries)), std::byte{0x55});
    ListAnswer answer{.entries = entries.data()};
    EXPECT_EQ(GetFuncStatus(printer.Handle(), &answer, kWatermarkList), kStatusNoBuffer);
    EXPECT_EQ(answer.count, static_cast<uint32_t>(told));
    EXPECT_EQ(entries[told].style, kUntouched);

    EXPECT_EQ(GetListCount(printer.Handle(), kWatermarkList), told + 1);
    EXPECT_EQ(GetFuncStatus(printer.Handle(), &answer, kWatermarkList), kStatusOk);
    EXPECT_EQ(answer.count, static_cast<uint32_t>(told + 1));
    EXPECT_STREQ(entries[told].name, L"Two");
}

TEST_F(FunctionLists, ListThePerPageSettingsInTheCompanionsCodes) {
    InterSheetList list{
        L"Tabs", {ISPerPage{L"1-3", kPageTwoSided, kTrayManual, 262, FALSE}}, {kPaperLetter, {2159, 2794}, 0, 5}};
    list.pages[0].TabText.nPositionH = 0;
    list.pages[0].TabText.TextColor = RGB(0, 0, 255);
    SaveInterSheetList(printer.Handle(), 4, list);
    const InterSheetPageEntry page = List<InterSheetPageEntry>(kInterSheetPageList).at(0);
    EXPECT_EQ(std::tie(page.list, page.mode, page.tray, page.staple, page.punch, page.textHorizontal, page.textColor),
              std::tuple(4, 2, 15, 4, 1, 2, 12));
    const TabPaperEntry::Stock stock = List<TabPaperEntry>(kTabPaperList).at(3).stocks[1];
    EXPECT_EQ(std::tie(stock.letter, stock.width, stock.tabCount), std::tuple(TRUE, 215900, 5));
}

// A companion program is told what is stored: each page that a list counts, and no tab stock where none was stored.
TEST_F(FunctionLists, ListThePerPageSettingsAsStored) {
    SaveInterSheetList(printer.Handle(), 2,
                       {L"Two", {ISPerPage{L"5", kPageTwoSided}}, {kPaperLetter, {2159, 2794}, 0, 5}});
    ASSERT_TRUE(OpenPrinterUserKey(printer.Handle(), KeyMode::Create, L"InterSheetList2")
                    .Write(L"ISPageListNum", StoredValue::Dword(3)));
    const auto pages = List<InterSheetPageEntry>(kInterSheetPageList);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(std::tuple(pages[0].list, TextOf(pages[0].pages), pages[0].mode), std::tuple(2, L"5", 2));
    EXPECT_EQ(std::tuple(pages[2].list, TextOf(pages[2].pages), pages[2].mode, pages[2].staple),
              std::tuple(2, L"", 0, 1));

    const auto tabs = List<TabPaperEntry>(kTabPaperList);
    EXPECT_EQ(std::tie(tabs.at(1).stocks[0].tabCount, tabs[1].stocks[0].width), std::tuple(5, 215900));
    EXPECT_EQ(std::tie(tabs.at(6).stocks[0].letter, tabs[6].stocks[0].width, tabs[6].stocks[0].tabCount),
              std::tuple(FALSE, 0, 0));
}

}  // namespace
}  // namespace orbelis::test
