#include <commctrl.h>

#include "base/file.h"
#include "base/owner.h"
#include "base/text.h"
#include "common/device/language_tag.h"
#include "common/dialogs/controls.h"
#include "common/exports/ui_exports.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/device_identity.h"
#include "dproc/mfp/uni/frame/folders.h"
#include "dproc/mfp/uni/frame/input_checks.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/option_marks.h"
#include "dproc/mfp/uni/frame/rotated_text.h"
#include "dproc/mfp/uni/frame/sample_texts.h"
#include "dproc/mfp/uni/frame/units.h"
#include "dproc/mfp/uni/frame/value_ranges.h"
#include "dproc/mfp/uni/frame/versions.h"
#include "generated/text_ids.h"
#include "platform/module.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/files.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

using namespace ui;
using enum Unit;

TEST(DialogControls, FollowTheChildrenOfTheDialog) {
    const UniqueWindow dialog(
        CreateWindowW(WC_DIALOG, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
    const auto add = [&](int id) {
        return CreateWindowW(L"Static", L"", WS_CHILD, 0, 0, 1, 1, dialog.Get(), reinterpret_cast<HMENU>(id), nullptr,
                             nullptr);
    };
    const HWND first = add(1), second = add(2);
    add(1);
    ui::DialogControls controls;
    controls.Follow(dialog.Get());
    EXPECT_EQ(controls.Find(1), first) << "the first of two with one id, as GetDlgItem";
    EXPECT_EQ(controls.Find(2), second);
    EXPECT_EQ(controls.Find(3), nullptr);

    const HWND third = add(3);
    DestroyWindow(second);
    const HWND another = CreateWindowW(L"Static", L"", WS_CHILD, 0, 0, 1, 1, dialog.Get(), nullptr, nullptr, nullptr);
    SetWindowLongPtrW(another, GWLP_ID, 2);
    SetWindowPos(another, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    controls.Follow(dialog.Get());
    EXPECT_EQ(controls.Find(3), third);
    EXPECT_EQ(controls.Find(2), another);
    SetWindowLongPtrW(first, GWLP_ID, 4);
    controls.Follow(dialog.Get());
    EXPECT_EQ(controls.Find(4), first);
    EXPECT_EQ(controls.Find(1), GetDlgItem(dialog.Get(), 1));
}

TEST(Units, ParseAsFarAsTheTextIsANumber) {
    const std::tuple<Unit, const wchar_t*, int> cases[] = {
        {HundredthInch, L" -1.5", -150},
        {HundredthInch, L"2.345", 234},
        {HundredthInch, L"7.", 700},
        {HundredthInch, L"+.05", 5},
        {HundredthInch, L"1.x5", 105},
        {TenthMm, L"-1.25", -12},
        {Millimetre, L"12.9", 12},
        {Plain, L"", 0},
        {ThousandthInch, L"99999999999999999999", INT_MAX},
    };
    for (const auto& [unit, text, value] : cases) EXPECT_EQ(ParseValueByUnit(unit, text), value);
    EXPECT_EQ(FormatValue(-5, TenthMm), L"-0.5");
    EXPECT_EQ(FormatValue(12003, ThousandthInch), L"12.003");
}

TEST(Units, AClampedBoundIsWrittenByWayOfTenthsOfAMillimetre) {
    const std::tuple<int, Unit, Unit, const wchar_t*> cases[] = {
        {2100, TenthMm, ThousandthInch, L"8.267"},
        {-50, TenthMm, ThousandthInch, L"-0.196"},  // cut toward zero, inside a least bound of -5 mm
        {-1, ThousandthInch, TenthMm, L"0.0"},
        {-1, HundredthInch, TenthMm, L"-0.2"},
        {50, TenthMm, HundredthInch, L"0.20"},
        {-50, TenthMm, HundredthInch, L"-0.19"},
        {-7, TenthMm, TenthMm, L"-0.7"},
        {-3, Millimetre, TenthMm, L"-3.0"},
        {-12, Plain, Plain, L"-12"},
        {5, Plain, TenthMm, L""},
        {5, TenthMm, Plain, L""},
    };
    for (const auto& [value, from, to, text] : cases)
        EXPECT_EQ(FormatValueByUnit(value, from, to), text) << value << " from " << int(from) << " to " << int(to);
}

TEST(Units, AConvertedRangeAdmitsNothingMore) {
    EXPECT_EQ(ConvertRange({10, 10}, Millimetre, HundredthInch), (ValueRange{40, 39}));
    EXPECT_EQ(ConvertRange({-10, -10}, Millimetre, HundredthInch), (ValueRange{-39, -40}));
    EXPECT_EQ(ConvertRange({25, 25}, TenthMm, Millimetre), (ValueRange{3, 3}));
    EXPECT_EQ(ConvertRange({1, 2}, Unit{9}, TenthMm), (ValueRange{1, 2}));
}

TEST(InputChecks, CutAndJudgeTexts) {
    EXPECT_EQ(CutToUtf8Bytes(L"\u3042\u3044\u3046\u3048\u304A", 10).size(), 3u);
    EXPECT_EQ(CutToUtf8Bytes(L"a\U0001F600", 4), L"a");
    EXPECT_TRUE(IsValid83FileName(L"ABC.TXT"));
    for (const wchar_t* name : {L"ABCDEFGHI.TXT", L"A.B.C", L"ABC", L"A+.B", L".TXT", L""})
        EXPECT_FALSE(IsValid83FileName(name));
}

// Rows of file name, display name and location, in a window that stands for the dialog.
class EntryLists {
public:
    EntryLists() {
        for (const int id : {kOverlayEntryControls.editedList, kOverlayEntryControls.otherList}) {
            const HWND list = CreateWindowW(WC_LISTVIEWW, L"", WS_CHILD | LVS_REPORT, 0, 0, 100, 100, parent_.Get(),
                                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
            for (int column = 0; column < 3; ++column) {
                LVCOLUMNW header{.mask = LVCF_WIDTH, .cx = 30};
                ListView_InsertColumn(list, column, &header);
            }
        }
        CreateWindowW(L"EDIT", L"", WS_CHILD, 0, 0, 10, 10, parent_.Get(),
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kOverlayEntryControls.fileNameEdit)), nullptr,
                      nullptr);
    }

    void Add(int listId, std::initializer_list<const wchar_t*> cells) {
        const HWND list = GetDlgItem(parent_.Get(), listId);
        const int row = ListView_GetItemCount(list);
        LVITEMW item{.mask = LVIF_TEXT, .iItem = row, .pszText = const_cast<wchar_t*>(*cells.begin())};
        ListView_InsertItem(list, &item);
        int column = 0;
        for (const wchar_t* cell : cells) ListView_SetItemText(list, row, column++, const_cast<wchar_t*>(cell));
    }

    // The last row of the edited list is the selected one, whose file name is typed.
    bool IsUnique(const wchar_t* typed) {
        const HWND edited = GetDlgItem(parent_.Get(), kOverlayEntryControls.editedList);
        ListView_SetItemState(edited, -1, 0, LVIS_SELECTED);
        ListView_SetItemState(edited, ListView_GetItemCount(edited) - 1, LVIS_SELECTED, LVIS_SELECTED);
        SetDlgItemTextW(parent_.Get(), kOverlayEntryControls.fileNameEdit, typed);
        return IsEntryNameUnique(parent_.Get(), kOverlayEntryControls);
    }

private:
    UniqueWindow parent_{CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr)};
};

TEST(InputChecks, AnEntryFileIsUniqueWithinItsLocation) {
    EntryLists lists;
    lists.Add(kOverlayEntryControls.otherList, {L"LOGO.OVL", L"Logo", L"Printer"});
    lists.Add(kOverlayEntryControls.editedList, {L"HEAD.OVL", L"Head", L"Hard disk"});
    lists.Add(kOverlayEntryControls.editedList, {L"", L"Logo", L"Hard disk"});
    EXPECT_TRUE(lists.IsUnique(L"logo.ovl"));  // the same file in another location
    EXPECT_FALSE(lists.IsUnique(L"head.ovl"));
    lists.Add(kOverlayEntryControls.editedList, {L"", L"Other", L"Printer"});
    EXPECT_FALSE(lists.IsUnique(L"Logo.ovl"));  // whatever the display name
    EXPECT_TRUE(lists.IsUnique(L"HEAD.OVL"));
}

TEST(Messages, AnUnfitFormatIsShownAsItStands) {
    const AttachedModel model;
    MessageBoxes boxes;
    model->texts.MessageStr.Set(900, L"%s%n");
    ShowMessageBoxById(nullptr, kMessageDriverCaption, 900, 0, MB_OK, {1, 2});
    EXPECT_FALSE(ShowMessageStrBox(nullptr, kMessageDriverCaption, 1000, MB_OK));
    EXPECT_THAT(boxes.Take(), testing::ElementsAre(L"%s%n"));
}

TEST(Messages, BreakTheirLinesAndKeepTextAndTailWithinOneTableText) {
    const AttachedModel model;
    MessageBoxes boxes;
    MessageStrTable& texts = model->texts.MessageStr;
    texts.Set(900, L"Two sentences.\\nThe second %d.");
    texts.Set(901, L" And %d more.");
    texts.Set(902, std::wstring(200, L'a'));
    texts.Set(903, std::wstring(200, L'b'));
    texts.Set(904, std::wstring(300, L'c'));
    for (const int noTail : {0, -1}) ShowMessageBoxById(nullptr, kMessageDriverCaption, 900, noTail, MB_OK, {2, 3});
    ShowMessageBoxById(nullptr, kMessageDriverCaption, 900, 901, MB_OK, {2, 3});
    ShowMessageBoxById(nullptr, kMessageDriverCaption, 902, 903, MB_OK);
    EXPECT_THAT(boxes.Take(), testing::ElementsAre(L"Two sentences. \nThe second 2.", L"Two sentences. \nThe second 2.",
                                                   L"Two sentences. \nThe second 2. And 3 more.",
                                                   std::wstring(200, L'a') + std::wstring(89, L'b')));
    EXPECT_EQ(boxes.lastCaption, GetMessageStr(kMessageDriverCaption));
    EXPECT_EQ(GetMessageStr(904), std::wstring(289, L'c'));
    EXPECT_FALSE(ShowMessageStrBox(nullptr, 905, 900, MB_OK)) << "a caption that the model lacks";
    EXPECT_TRUE(ShowMessageStrBox(nullptr, kMessageDriverCaption, 900, MB_OK));
    EXPECT_THAT(boxes.Take(), testing::ElementsAre(L"Two sentences. \nThe second %d."));
}

TEST(Messages, SplitAtTheFirstCommaOnly) {
    using Halves = std::pair<std::wstring_view, std::wstring_view>;
    EXPECT_EQ(SplitAtComma(L"A4,Letter"), Halves(L"A4", L"Letter"));
    EXPECT_EQ(SplitAtComma(L"A4,B5,Letter"), Halves(L"A4", L"B5,Letter"));
    EXPECT_EQ(SplitAtComma(L"A4"), Halves());
    EXPECT_EQ(SplitAtComma(L",Letter"), Halves(L"", L"Letter"));
}

TEST(Messages, TheModelLanguageIsTaggedByItsCodeOrItsNumber) {
    const AttachedModel model;
    for (const auto& [language, tag] :
         {std::pair(0x0011, L"JA"), {0x0409, L"EN-US"}, {0x042D, L"EU-ES"}, {0x0C0A, L"0C0A"}, {0x0abc, L"0ABC"}}) {
        model->pCapabilities->nCountry = language;
        EXPECT_EQ(GetModelLanguageTag(), tag) << language;
    }
}

TEST(ValueRanges, StepsAreCutTowardZeroAndCoarseColourMatchingIsNarrower) {
    const AttachedModel model;
    ModelCapabilities& capabilities = *model->pCapabilities;
    capabilities.nColAdj_BrightnessMin = -9;
    capabilities.nColAdj_BrightnessMax = 9;
    capabilities.nColAdj_ContrastMin = -7;
    capabilities.nColAdj_ContrastMax = 5;
    EXPECT_EQ(GetBrightnessStepRange(2), (ValueRange{-8, 8}));
    EXPECT_EQ(GetBrightnessStepRange(0), (ValueRange{-9, 9}));
    EXPECT_EQ(GetContrastStepRange(3), (ValueRange{-6, 3}));

    model->ranges.brightness = {-9, 9};
    model->ranges.contrast = {-8, 8};
    capabilities.bColorAdjust = true;
    for (const auto& [colour, type, brightness, contrast] : {std::tuple(true, 3, ValueRange{-3, 3}, ValueRange{-3, 3}),
                                                             {true, 2, ValueRange{-9, 9}, ValueRange{-8, 8}},
                                                             {false, 3, ValueRange{-9, 9}, ValueRange{-8, 8}}}) {
        const VariantSwitch variant({{"_PRP_QUALTY_MFP_C", colour}, {"_PRP_QUALTY_PRN_C", false}});
        capabilities.nColorAdjustType = type;
        EXPECT_EQ(GetBrightnessRange(), brightness) << colour << type;
        EXPECT_EQ(GetContrastRange(), contrast) << colour << type;
    }
}

TEST(SampleTexts, FollowTheStyleAndTakeNoForeignFormat) {
    const AttachedModel model;
    model->texts.szPageNumPreview = L"n";
    DocDMode settings{};
    settings.DateTimePageNo.nPN_ChapterNum = 2;
    settings.DateTimePageNo.nPN_StartNum = 7;
    const std::pair<int, const wchar_t*> styles[] = {{1, L"7/n"}, {2, L"7"}, {3, L"-7-"}, {4, L"2-7"}, {0, L"P7"}};
    for (const auto& [style, text] : styles) {
        settings.DateTimePageNo.bPN_PageNumFormat =
            static_cast<decltype(settings.DateTimePageNo.bPN_PageNumFormat)>(style);
        EXPECT_EQ(FormatPageNumberText(settings), text) << style;
    }
    EXPECT_EQ(FormatValueText(L"", 3, false), L"+3");
    EXPECT_EQ(FormatValueText(L"", -3, true), L"-3");
    EXPECT_EQ(FormatValueText(L"%d %%", 40, true), L"40 %");
    EXPECT_EQ(FormatValueText(L"%s%n", 40, true), L"%s%n");
}

TEST(SampleTexts, DropTheEnclosingCharactersOfDateAndTime) {
    EXPECT_EQ(FormatDateTimeSample(L"[25/12/31]", L"[13:45]", false), L"25/12/31");
    EXPECT_EQ(FormatDateTimeSample(L"[25/12/31]", L"[13:45]", true), L"25/12/31 13:45");
    // Too short to be enclosed: taken as it stands.
    EXPECT_EQ(FormatDateTimeSample(L"x", L"", true), L"x ");
    EXPECT_EQ(FormatDateTimeSample(L"[" + std::wstring(40, L'9') + L"]", L"[1]", true), std::wstring(31, L'9'));

    const AttachedModel model;
    DateTimeFormat format{.wDateFormat = 4, .bTimeFormat = 1, .wTimeFormat = 2};
    EXPECT_EQ(FormatDateTimeSample(*model, format), L"31/12/25 13:45");
    format.wTimeFormat = 9;
    EXPECT_EQ(FormatDateTimeSample(*model, format), std::nullopt);

    for (const auto& [number, plain, text] : {std::tuple{7, false, L"00000007"}, std::tuple{42, false, L"00000042"},
                                              std::tuple{42, true, L"42"}, std::tuple{99999999, false, L"99999999"}}) {
        EXPECT_EQ(FormatStartNumber(number, plain), text) << number;
    }
}

TEST(TextLimits, AreExportedByName) {
    const TestPrinter printer;
    const UniqueModule library(LoadLibraryW(InstalledPath(L"VELDRW_U.dll").c_str()));
    const auto checkText = FindExport<decltype(Prc_TBLimit_CheckString)>(library.Get(), "Prc_TBLimit_CheckString");
    const auto checkRange =
        FindExport<decltype(Prc_TBLimit_CheckMinMaxFromString)>(library.Get(), "Prc_TBLimit_CheckMinMaxFromString");
    EXPECT_TRUE(checkText("BoxFileName", L"report", 30, printer.Handle()));
    EXPECT_FALSE(checkText("BoxFileName", L"report", 5, printer.Handle()));
    EXPECT_FALSE(checkText("boxfile", L"a\"b", 30, printer.Handle()));
    EXPECT_TRUE(checkText("NoSuchRule", L"a\"b", 1, printer.Handle()));
    // A text at exactly the model's maximum is taken, one character more refused, however much the caller allows.
    for (const auto& [rule, maximum] : {std::pair("BoxFileName", 30), {"DepartmentName", 8}, {"WM_String", 128}}) {
        EXPECT_TRUE(checkText(rule, std::wstring(maximum, L'a').c_str(), 999, printer.Handle())) << rule;
        EXPECT_FALSE(checkText(rule, std::wstring(maximum + 1, L'a').c_str(), 999, printer.Handle())) << rule;
        EXPECT_FALSE(checkText(rule, std::wstring(maximum, L'a').c_str(), maximum - 1, printer.Handle())) << rule;
    }
    EXPECT_FALSE(checkRange("BoxNum", L"0", 0, 0, 0, printer.Handle()));
    EXPECT_TRUE(checkRange("BindShift_Front", L"1.96", 1, 3, 0, printer.Handle()));
    EXPECT_FALSE(checkRange("BindShift_Front", L"1.97", 1, 3, 0, printer.Handle()));
}

TEST(PageContext, ReachesWhatItsBlockHas) {
    const AttachedModel model;
    TestSheet sheet;
    PrinterBlock printerBlock(sheet.block);
    const PageContext printerPage{{.lParam = PageParam(printerBlock)}};
    EXPECT_EQ(GetSettingsRecord(&printerPage), &printerBlock.settings);
    EXPECT_EQ(GetCancelBackupRecord(&printerPage), GetCancelBackupRecord(sheet.Context()));

    OPTITEM spooling{.pName = MAKEINTRESOURCEW(419)};
    spooling.Sel = 1;
    EXPECT_TRUE(IsMetafileSpoolingOn(&printerPage));
    sheet.commonUi.pDrvOptItems = &spooling;
    sheet.commonUi.cDrvOptItems = 1;
    EXPECT_FALSE(IsMetafileSpoolingOn(&printerPage));

    const PageContext* own = GetPageContext(nullptr);
    EXPECT_TRUE(IsKind0Page(own) && GetSheetState(own) && GetCancelBackupRecord(own));
    EXPECT_FALSE(GetSettingsRecord(own) || GetDevOptionRecord(own) || GetPagePrinterHandle(own) ||
                 CanChangeSettings(own));
    EXPECT_FALSE(IsKind0Page(nullptr) || GetSheetState(nullptr) || IsMetafileSpoolingOn(nullptr));
    EXPECT_EQ(GetPagePrinterHandle(nullptr), INVALID_HANDLE_VALUE);
}

TEST(FinisherMarks, FollowTheBindingEdge) {
    const AttachedModel model;
    ModelCapabilities& capabilities = *model->pCapabilities;
    DocDMode settings = model->DocDModeDefault;
    settings.nBinding = kBindingTop;
    UpdateFinisherOptionFlags(capabilities, settings);
    EXPECT_TRUE(FindOption(capabilities.pStapleList, "TwoStaplesLeft")->bMarked);
    EXPECT_FALSE(FindOption(capabilities.pStapleList, "TwoStaplesTop")->bMarked);
}

TEST(MacAddress, IsGivenInEitherForm) {
    EXPECT_EQ(ConvertMacAddress("<BDC>0011223344AA", MacAddressForm::Typed), "00-11-22-33-44-AA");
    EXPECT_EQ(ConvertMacAddress("<UI_>00-11-22-33-44-AA", MacAddressForm::Digits), "0011223344AA");
    EXPECT_EQ(ConvertMacAddress("<UI_>00-11-22-33-44-A", MacAddressForm::Digits), "");
    EXPECT_EQ(ConvertMacAddress("<BD", MacAddressForm::Typed), "");
}

TEST(Folders, ShortNamesAreExpandedUpToTheShareOfTheServer) {
    const TemporaryFolder folder;
    const std::wstring inner = folder / L"Overlay forms of the office" + L"\\Forms for letters";
    ASSERT_TRUE(CreateDirectoryW((folder / L"Overlay forms of the office").c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW(inner.c_str(), nullptr));
    wchar_t shortPath[MAX_PATH];
    ASSERT_TRUE(GetShortPathNameW(inner.c_str(), shortPath, MAX_PATH));
    ASSERT_NE(std::wstring_view(shortPath).find(L'~'), std::wstring_view::npos) << shortPath;
    EXPECT_EQ(ExpandShortPath(JoinPath(shortPath, L"new~form.qfo")), JoinPath(inner, L"new~form.qfo"));
    EXPECT_EQ(ExpandShortPath(L"C:\\forms"), L"C:\\forms");
    // Neither a server nor its share is an entry of a folder: they stand as they are, with both backslashes.
    for (const wchar_t* network : {L"\\\\FILESE~1\\forms\\letter.qfo", L"\\\\files\\FORMS~1"}) {
        EXPECT_EQ(ExpandShortPath(network), network);
    }
}

TEST(OverlayShare, IsProbedOnlyWhenItIsOn) {
    const AttachedModel model;
    const TemporaryFolder folder;
    model->pCapabilities->bOverlay_Shared = true;
    const auto probe = [](bool on, const std::wstring& path) {
        DevOption options{.Overlay_Shared = on, .OverlayFolderState = 0x11};
        DEV_OPTION_FIELD(OverlaySharedFolder).SetText(options, path);
        CheckOverlayShareFolder(nullptr, nullptr, options);
        return IsOverlayShareFolderAccessible(options) + IsOverlayShareFolderWritable(options);
    };
    EXPECT_EQ(probe(true, folder.Path()), 2);
    EXPECT_EQ(probe(true, folder / L"missing"), 0);
    EXPECT_EQ(probe(false, folder.Path()), 0);
}

// The share's test file may be another computer's, testing the same share at that moment, or a user's own.
TEST(OverlayShare, ItsProbeLeavesAFileOfItsNameAsItWas) {
    const TemporaryFolder folder;
    const std::wstring name = folder / L"~wr@tst~.tmp";
    WriteFileText(name, "a user's notes");
    EXPECT_TRUE(IsFolderWritable(folder.Path()));
    EXPECT_EQ(ReadFileText(name), "a user's notes");
    WIN32_FIND_DATAW found{};
    int files = 0;
    const UniqueFind find(FindFirstFileW((folder / L"*").c_str(), &found));
    for (bool more = static_cast<bool>(find); more; more = FindNextFileW(find.Get(), &found))
        files += !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(files, 1) << "the probe leaves no file of its own behind";
}

TEST(Versions, ComeFromAllFourDataFiles) {
    const AttachedModel model;
    EXPECT_THAT(ReadDataFileVersions(*model), testing::FieldsAre(testing::Ne(L"1.2.6"), L"1", L"0", L"0", L"1", L"1"));
}

TEST(Rotation, KeepsItsWholeNumberArithmetic) {
    EXPECT_EQ(SinTenthDegree(0), 8);
    EXPECT_EQ(SinTenthDegree(900), 999);
    EXPECT_EQ(CosTenthDegree(3700), CosTenthDegree(100));
    EXPECT_THAT(RotatePoint({10, 10}, 90, {20, 10}), testing::FieldsAre(10, 0));
    EXPECT_EQ(ScaleHalfExtent(13, 1), 10);
    EXPECT_EQ(ScaleHalfExtent(13, -1), 9);
}

}  // namespace
}  // namespace orbelis::test
