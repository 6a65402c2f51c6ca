/*
 * Exercises the favourites of a document sheet: installing factory presets, storing presets per
 * printer and per user, ordering them, applying them to a sheet and telling which one is current.
 * The tests write through the list and preset functions, or straight into the registry where they
 * need damaged data, and then load everything afresh. Applying works on a sheet that holds its own
 * settings, lists and device options, so stores change only when something is saved. Presets of
 * the printer and of the user live side by side and may share a name.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "base/format.h"
#include "base/text.h"
#include "common/dialogs/locals.h"
#include "dproc/mfp/uni/settings/easy_set_selection.h"
#include "dproc/mfp/uni/settings/factory_presets.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "dproc/mfp/uni/ui_library.h"
#include "tests/support/data_file_builder.h"
#include "tests/support/files.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"
#include "tests/support/stores/store_samples.h"

namespace orbelis::test {
namespace {

using namespace ui;
using testing::ElementsAre;

// What the plug-in gives the pages of a document sheet.
struct Sheet {
    // `params`, `commonUi` and `block` hold pointers to other members of the same object, so a
    // copied sheet would still point into the one it was copied from. `page` is built from `block`
    // before this body runs; the body then completes the block through the members themselves.
    Sheet(HANDLE printer, const DocDMode& start) : settings(start) {
        params.hPrinter = printer;
        block.devOption = CurrentModel().DevOptionDefault;
        block.sheetParams = &params;
        block.commonUi = &commonUi;
    }

    DocDMode settings;
    DEVMODEW devMode{};
    // Takes the address of `settings`, so a preset applied through the page shows up directly in
    // that member.
    OEMUIPSPARAM params{.pOEMDM = &settings, .dwFlags = DM_USER_DEFAULT};
    OEMCUIPPARAM commonUi{.pPublicDM = &devMode};
    DocumentBlock block;
    PageContext page{{.lParam = PageParam(block)}};
    SheetUse use{page};
};

class EasySets : public testing::Test {
protected:
    EasySets() { WriteDefaultWatermarks(printer); }

    // Gives a preset that is in no list and in no store. With no switches passed they stay zero,
    // which matters to tests that look at single groups after applying.
    EasySetPreset Preset(std::wstring_view name, const DocDMode& settings, PresetSectionSwitches switches = {},
                         const PrinterLists& lists = PrinterLists::ModelDefaults()) const {
        SettingsFileHeader header = MakeSettingsHeader(printer, name);
        header.switches = switches;
        return BuildEasySetFromSettings(header, settings, lists);
    }

    // Loads from the stores on each call, so it shows what was saved and not what a test still
    // holds in memory. A preset of the user gets a suffix: "Same" stored in both places reads as
    // "Same" and "Same/user".
    std::vector<std::wstring> StoredNames() const {
        std::vector<std::wstring> names;
        for (const EasySetPreset& preset : EasySetList::Load(printer).presets) {
            names.push_back(preset.isDefault ? L"default"
                                             : std::wstring(preset.Name()) + (preset.perUser ? L"/user" : L""));
        }
        return names;
    }

    RegistryKey Key() const { return RegistryKey::Create(HKEY_CURRENT_USER, installed.UserKeyPath()); }

    // The order of these members counts: the handle comes from the installed printer and the
    // settings from the attached model, so both sources must be declared first.
    const AttachedModel model{kDriverModel, kUiLibrary};
    const TestPrinter installed;
    const HANDLE printer = installed.Handle();
    DocDMode settings = model->DocDModeDefault;
};

TEST_F(EasySets, ANewPrinterGetsTheFactoryPresetsThatFitItOnce) {
    const TemporaryFolder folder;
    // Writes a preset file with a header of its own and bNup set to 1, by which its settings can
    // be recognised later. A driver name replaces the header's model only where one is given.
    const auto ship = [&](std::wstring_view fileName, std::wstring_view name, std::wstring_view driver = {}) {
        SettingsFileHeader header = MakeSettingsHeader(printer, name);
        if (!driver.empty()) CopyText(header.model, driver);
        SettingsTextStore store;
        WriteSettingsHeader(store, header);
        store.SetSettingsValue(kOemDevSection, L"bNup", L"1");
        ASSERT_TRUE(store.WriteSettingsTextFile(folder / fileName));
    };
    // Four files, of which one may get through. The first has no name and takes "Save paper" from
    // the data file; the second bears that same name already; the third is made for another
    // driver. The fourth does exist in the folder, so that its refusal cannot come from a missing
    // file.
    ship(L"nameless", L"");
    ship(L"twin", L"Save paper");
    ship(L"foreign", L"Foreign", L"Another driver");
    ship(L"outside", L"Outside");
    // Entry D resolves to the file `outside` in the same folder, but by way of a parent step in
    // its path, and is not accepted in that form.
    const DataFileReader file =
        DataFileBuilder()
            .Options("EasySet", {{"A", L"nameless"}, {"B", L"twin"}, {"C", L"foreign"}, {"D", L"x\\..\\outside"}})
            .Options("EasySetName_A", {{"name", L"Save paper"}, {"comment", L"Two\\nlines"}})
            .Open();
    // Set to 0 ahead of the installation. It is not set again before the second call, which gets
    // an empty data file and has to succeed without touching the presets already there.
    WritePrinterData(printer, L"SetEasySetPreset", StoredValue::Dword(0));

    ASSERT_TRUE(InstallFactoryPresets(printer, file, folder.Path()));
    ASSERT_TRUE(InstallFactoryPresets(printer, DataFileBuilder().Open(), folder.Path()));

    EasySetList list = EasySetList::Load(printer);
    EXPECT_EQ(list.CountEasySets(false), 2u);  // with the default one
    ASSERT_TRUE(list.FindEasySet(L"Save paper", false));
    // The data file writes the line break as a backslash and an n; the header holds a carriage
    // return and a line feed.
    EXPECT_EQ(TextOf(list.FindEasySet(L"Save paper", false)->header.comment), L"Two\r\nlines");
    // The settings of the first preset are stored apart as a whole record. bNup comes from the
    // preset file and the favourite's name from the data file, so both sources must have been
    // merged by then.
    const DocDMode first = ReadPrinterData(printer, kEasySetFirstOemDev).As<DocDMode>().value();
    EXPECT_EQ(first.bNup, 1);
    EXPECT_EQ(TextOf(first.szFavoriteName), L"Save paper");
}

// A factory preset without a comment leaves its wording to the data file, even where that has none for it: it then
// serves the model's language, and its watermark is the model's of the same key.
TEST_F(EasySets, AFactoryPresetWithoutACommentIsTheModelsOwn) {
    const TemporaryFolder folder;
    SettingsFileHeader header = MakeSettingsHeader(printer, L"Drafts");
    // With the language blank, the tag found later can only have been filled in during the
    // installation.
    CopyText(header.language, L"");
    SettingsTextStore store;
    WriteSettingsHeader(store, header);
    // The key names a watermark of the model while the title contradicts it. The title has to give
    // way to the model's.
    store.SetSettingsValue(kOemDevSection, L"WmkInfo.szKey", L"WM_001");
    store.SetSettingsValue(kOemDevSection, L"WmkInfo.szWmkTitle", L"Stale");
    ASSERT_TRUE(store.WriteSettingsTextFile(folder / L"drafts"));
    const DataFileReader file = DataFileBuilder().Options("EasySet", {{"A", L"drafts"}}).Open();
    WritePrinterData(printer, L"SetEasySetPreset", StoredValue::Dword(0));

    ASSERT_TRUE(InstallFactoryPresets(printer, file, folder.Path()));
    EasySetList list = EasySetList::Load(printer);
    const EasySetPreset* preset = list.FindEasySet(L"Drafts", false);
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(TextOf(preset->header.language), GetModelLanguageTag());
    const DocDMode first = ReadPrinterData(printer, kEasySetFirstOemDev).As<DocDMode>().value();
    EXPECT_EQ(TextOf(first.WmkInfo.szWmkTitle), TextOf(model->WatermarkPresets.front().szWmkTitle));
    EXPECT_NE(TextOf(first.WmkInfo.szWmkTitle), L"Stale");
}

// The data file's comment of a factory preset has its escapes resolved, and is cut to the header's field without ever
// ending in half a line break.
TEST_F(EasySets, AFactoryPresetsCommentFromTheDataFileKeepsItsLineBreaksWhole) {
    // The header keeps 255 characters. 253 and a line break make exactly 255 and stay whole; 254
    // and a line break make 256, and since the cut would leave a lone carriage return, that goes
    // too and 254 remain. 254 followed by "yz" simply lose the z. In the first case a doubled
    // backslash becomes one, \r vanishes, \q becomes q and the single backslash at the end is
    // dropped.
    const struct {
        std::wstring written;
        std::wstring stored;
    } cases[] = {
        {L"a\\\\b\\rc\\qd\\", L"a\\bcqd"},
        {std::wstring(253, L'x') + L"\\ntail", std::wstring(253, L'x') + L"\r\n"},
        {std::wstring(254, L'x') + L"\\ntail", std::wstring(254, L'x')},
        {std::wstring(254, L'x') + L"yz", std::wstring(254, L'x') + L"y"},
    };
    for (const auto& [written, stored] : cases) {
        // Three of the cases begin with the same eight characters, so the length is what tells
        // them apart in a failure.
        SCOPED_TRACE(testing::PrintToString(written.substr(0, 8)) + " of " + std::to_string(written.size()));
        const TemporaryFolder folder;
        SettingsTextStore store;
        WriteSettingsHeader(store, MakeSettingsHeader(printer, L"Drafts"));
        ASSERT_TRUE(store.WriteSettingsTextFile(folder / L"drafts"));
        const DataFileReader file = DataFileBuilder()
                                        .Options("EasySet", {{"A", L"drafts"}})
                                        .Options("EasySetName_A", {{"comment", written}})
                                        .Open();
        WritePrinterData(printer, L"SetEasySetPreset", StoredValue::Dword(0));
        ASSERT_TRUE(InstallFactoryPresets(printer, file, folder.Path()));
        const EasySetPreset* preset = EasySetList::Load(printer).FindEasySet(L"Drafts", false);
        ASSERT_NE(preset, nullptr);
        EXPECT_EQ(TextOf(preset->header.comment), stored);
    }
}

TEST_F(EasySets, AreStoredInChunksAndStaleChunksGo) {
    // Builds one user preset whose header and text together take `size` bytes, two for each x,
    // saves it, compares the text after loading and returns the number of chunks stored.
    const auto saveBlobOf = [&](size_t size) {
        EasySetList list;
        list.AppendEasySet(
            {MakeSettingsHeader(printer, L"Big"), std::wstring((size - sizeof(SettingsFileHeader)) / 2, L'x')}, true);
        EXPECT_TRUE(list.SaveUserEasySets(printer));
        EXPECT_EQ(EasySetList::Load(printer).presets.back().text, list.presets.back().text);
        return Key().Read(L"EasySetDataCnt").AsDword();
    };
    // A chunk holds 16384 bytes, so 16386 need a second one with the remaining 2.
    EXPECT_EQ(saveBlobOf(16386), 2u);
    EXPECT_EQ(Key().Read(L"EasySetData0002").bytes.size(), 2u);
    // Exactly one full chunk must not start an empty second one, and the second one left from the
    // save before has to be deleted.
    EXPECT_EQ(saveBlobOf(16384), 1u);
    EXPECT_FALSE(Key().Read(L"EasySetData0002"));

    // An empty chunk is read like any other: it adds nothing and the reading goes on.
    const StoredValue whole = Key().Read(L"EasySetData0001");
    Key().Write(L"EasySetData0001", StoredValue::Binary({}));
    Key().Write(L"EasySetData0002", whole);
    Key().Write(L"EasySetDataCnt", StoredValue::Dword(2));
    EXPECT_THAT(StoredNames(), ElementsAre(L"default", L"Big/user"));
}

TEST_F(EasySets, AreStoredAsNoDefaultPresetEvenWhenCopiedFromIt) {
    EasySetList list;
    EasySetPreset copy = LoadDefaultEasySet(printer);
    // This clears the flag in memory only; the header copied from the default preset stays as it
    // is. Saving has to write 0 there, or the copy could come back as a default preset.
    copy.isDefault = false;
    CopyText(copy.header.name, L"Copy");
    list.AppendEasySet(std::move(copy), true);
    ASSERT_TRUE(list.SaveUserEasySets(printer));
    const EasySetList loaded = EasySetList::Load(printer);
    const EasySetPreset& stored = loaded.presets.back();
    EXPECT_EQ(stored.Name(), L"Copy");
    EXPECT_EQ(stored.header.defaultPreset, 0);
}

TEST_F(EasySets, KeepTheUsersOrderAndSurviveADamagedNeighbour) {
    EasySetList list = EasySetList::Load(printer);
    // The loaded list starts with the default preset, so it now reads default, Same, Same/user,
    // Last/user.
    for (const auto& [name, perUser] : {std::pair{L"Same", false}, {L"Same", true}, {L"Last", true}}) {
        list.AppendEasySet(Preset(name, settings), perUser);
    }
    ASSERT_TRUE(list.SavePrinterEasySetsByName(installed.Name()) && list.SaveUserEasySets(printer));
    // Last/user is already saved but is taken out before the order is written. Reversed, the order
    // names Same/user, Same and default; a preset that the order does not know is put behind them.
    list.presets.pop_back();
    list.presets.reverse();
    ASSERT_TRUE(list.SaveEasySetOrder(printer));
    // The digit before the comma tells the two presets of one name apart: 1 for the user's, 0 for
    // the printer's.
    EXPECT_EQ(Key().Read(L"EasySetOrder01").AsText(), L"1,Same");
    EXPECT_THAT(StoredNames(), ElementsAre(L"Same/user", L"Same", L"default", L"Last/user"));

    // With one chunk fewer the end of the stored data is lost. The last preset disappears, while
    // the user's preset before it still loads and keeps its place in the order.
    Key().Write(L"EasySetDataCnt", StoredValue::Dword(Key().Read(L"EasySetDataCnt").AsDword().value() - 1));
    EXPECT_THAT(StoredNames(), ElementsAre(L"Same/user", L"Same", L"default"));
}

TEST_F(EasySets, OrderEntriesNameAtMostAWholePresetName) {
    const std::wstring longest(31, L'n');
    EasySetList list;
    list.AppendEasySet(Preset(L"Shared", settings), false);
    for (const std::wstring& name : {std::wstring(L"Mine"), longest}) list.AppendEasySet(Preset(name, settings), true);
    ASSERT_TRUE(list.SavePrinterEasySets(printer) && list.SaveUserEasySets(printer));

    // Had the first entry been cut instead of ignored, the longest name would lead the list. The
    // third, at 73 characters, is within the limit and still finds that preset by the 31
    // characters a name can have.
    const std::wstring kEntries[] = {
        L"1," + longest + std::wstring(90, L'x'),               // longer than an entry may be: not read
        L"0,Shared", L"1," + longest + std::wstring(40, L'x'),  // the name is its first 31 characters
    };
    for (size_t i = 0; i < std::size(kEntries); ++i)
        Key().Write(Format(L"EasySetOrder%02d", i + 1), StoredValue::Text(kEntries[i]));
    Key().Write(L"EasySetOrderCnt", StoredValue::Dword(std::size(kEntries)));
    // The default preset and Mine are named by no entry and follow after the ordered ones.
    EXPECT_THAT(StoredNames(), ElementsAre(L"Shared", longest + L"/user", L"default", L"Mine/user"));
}

TEST_F(EasySets, ApplyOnlyTheGroupsThatTheirSwitchesName) {
    PrinterLists lists = PrinterLists::ModelDefaults();
    // The preset carries changes in many groups, but its switches name only copies and watermarks.
    // The rest must stay at what the sheet began with: portrait, and no pages in the first list.
    lists.privateWatermarks = {SampleWatermark(L"Mine")};
    CopyText(lists.privateWatermarks[0].szFontName, L"No Such Face");
    lists.interSheetLists[0].pages.resize(2);
    settings.nOrientation = kOrientationLandscape;
    settings.nCopies = 7;
    settings.bWmk = settings.bOverlay = 1;
    settings.WmkInfo = lists.privateWatermarks[0];
    EasySetPreset preset = Preset(L"Handout", settings, {.copies = 1, .watermarks = 1}, lists);
    // The preset was built outside a list, so its owner is set by hand; applying records it as the
    // favourite kind.
    preset.perUser = true;

    Sheet sheet(printer, model->DocDModeDefault);
    ASSERT_TRUE(ApplyEasySet(preset, &sheet.page));
    EXPECT_EQ(sheet.settings.nOrientation, kOrientationPortrait);
    EXPECT_EQ(sheet.devMode.dmCopies, 7);
    EXPECT_EQ(sheet.settings.nFavoriteKind, kFavoriteOfUser);
    EXPECT_STREQ(sheet.settings.szFavoriteName, L"Handout");
    EXPECT_EQ(sheet.settings.bOverlay, 0) << "there is no form";
    // Positions count the public watermarks first, so the first private one comes right behind the
    // model's presets. Its font is not installed and is replaced by that of the default watermark.
    EXPECT_EQ(sheet.settings.wWmkListPos, model->WatermarkPresets.size());
    EXPECT_STREQ(sheet.settings.WmkInfo.szFontName, model->DefaultWatermark.szFontName);
    EXPECT_TRUE(LoadSheetLists(&sheet.page).interSheetLists[0].pages.empty());

    // Applying a preset puts its watermarks into the sheet's lists. The user's store stays empty
    // until the lists are saved, so a sheet that is dropped leaves no trace there.
    EXPECT_TRUE(ReadUserWatermarks(printer).empty());
    ASSERT_TRUE(SaveSheetLists(&sheet.page));
    EXPECT_EQ(ReadUserWatermarks(printer).size(), 1u);
}

TEST_F(EasySets, TheDefaultPresetRestoresEverySectionThatTheModelHas) {
    // What the default preset covers depends on the capabilities, so both are set before it is
    // loaded: one group is switched on by them and one off.
    model->pCapabilities->bPerPageSetting = true;
    model->pCapabilities->bOverlay = false;
    DocDMode changed = settings;
    // One change in each of several groups, and two pages in a list below, so that a group left
    // out of the restoring shows.
    changed.nOrientation = kOrientationLandscape;
    changed.nCopies = 7;
    changed.rcMargin.left += 50;
    changed.PTInfoEach[0].nPaperType2 += 1;
    Sheet sheet(printer, changed);
    LoadSheetLists(&sheet.page).interSheetLists[0].pages.resize(2);

    const EasySetPreset preset = LoadDefaultEasySet(printer);
    EXPECT_EQ(preset.header.switches.interSheetLists, 1);
    EXPECT_EQ(preset.header.switches.overlayForms, 0);
    ASSERT_TRUE(ApplyEasySet(preset, &sheet.page));
    EXPECT_EQ(std::tuple(sheet.settings.nOrientation, sheet.settings.nCopies, sheet.settings.rcMargin.left,
                         sheet.settings.PTInfoEach[0].nPaperType2),
              std::tuple(settings.nOrientation, settings.nCopies, settings.rcMargin.left,
                         settings.PTInfoEach[0].nPaperType2));
    EXPECT_EQ(sheet.settings.nFavoriteKind, kFavoriteOfModel);
    EXPECT_TRUE(LoadSheetLists(&sheet.page).interSheetLists[0].pages.empty());
}

TEST_F(EasySets, NamedPresetIsCurrentOnlyWhileItGivesTheSettings) {
    // A new sheet for each question, so that no list loaded for earlier settings can answer for
    // the present ones.
    const auto currentFor = [&](const DocDMode& start) {
        Sheet sheet(printer, start);
        const EasySetList list = LoadEasySetList(&sheet.page);
        return list.current ? std::wstring(list.current->Name()) : L"";
    };
    EXPECT_EQ(currentFor(settings), model->texts.szDefaultName);

    // The settings now differ from the default preset and name no favourite, so nothing is
    // current.
    settings.bTonerSave = 1;
    EXPECT_EQ(currentFor(settings), L"");
    EasySetList list;
    list.AppendEasySet(Preset(L"Thrifty", settings), true);
    ASSERT_TRUE(list.SaveUserEasySets(printer));
    CopyText(settings.szFavoriteName, L"Thrifty");
    settings.nFavoriteKind = kFavoriteOfUser;
    // Writes a character further along in a text field. The favourite still counts as current, so
    // this difference must not enter the comparison.
    settings.szChapterPage[9] = L'x';
    EXPECT_EQ(currentFor(settings), L"Thrifty");
    // The name is the same, but it is now sought among the printer's presets, which have no
    // Thrifty.
    settings.nFavoriteKind = kFavoriteOfPrinter;
    EXPECT_EQ(currentFor(settings), L"");
}

// The shared form that the settings chose is gone from the folder. The sheet looks again only where the folder was in
// reach when last probed: a folder out of reach keeps the forms listed from it, and no favourite waits for it.
TEST_F(EasySets, ApplyingListsTheSharedFolderAgainOnlyWhileItIsInReach) {
    model->pCapabilities->nOverlay_DlgType = kSoftOverlay;
    model->pCapabilities->bOverlay_Shared = true;
    const TemporaryFolder shared;
    // `formAfter` is the form's position after applying: 0 means that the vanished form is still
    // listed and chosen, kNoForm that the choice was dropped and the overlay switched off with it.
    const struct {
        const char* what;
        uint8_t sharing;
        uint32_t folderState;
        int16_t formAfter;
    } cases[] = {
        {"in reach", 1, kOverlayFolderReachable, kNoForm},
        {"out of reach", 1, 0, 0},
        {"sharing off", 0, kOverlayFolderReachable, kNoForm},
    };
    for (const auto& [what, sharing, folderState, formAfter] : cases) {
        // Written again in each round, because the round before deleted it.
        const std::wstring form = WriteFormFile(shared / L"a.QFO");
        settings.bOverlay = 1;
        settings.nFormListPos = 0;
        Sheet sheet(printer, settings);
        // A reference into the sheet's block, so that later changes to sharing and folder state
        // reach the page.
        DevOption& options = sheet.block.devOption;
        options.Overlay_Shared = 1;
        CopyText(options.OverlaySharedFolder, shared.Path());
        // The form has to be listed while its file still exists. Without this first listing there
        // would be no old entry for the out-of-reach case to keep.
        ASSERT_EQ(LoadSheetLists(&sheet.page).formFiles.shared.size(), 1u) << what;
        std::filesystem::remove(std::filesystem::path(form));
        options.Overlay_Shared = sharing;
        options.OverlayFolderState = folderState;

        ASSERT_TRUE(ApplyEasySet(Preset(L"Letter", settings), &sheet.page)) << what;
        EXPECT_EQ(sheet.settings.nFormListPos, formAfter) << what;
        EXPECT_EQ(sheet.settings.bOverlay, formAfter != kNoForm) << what;
    }
}

TEST_F(EasySets, ComeFromAFileUnderANewName) {
    const TemporaryFolder folder;
    // The text goes through parsing and writing once, so the comparison below also covers the way
    // through a file.
    ASSERT_TRUE(
        SettingsTextStore::ParseSettingsText(Preset(L"Old", settings).text)->WriteSettingsTextFile(folder / L"a.qsf"));
    const EasySetPreset preset = LoadEasySetFromFile(folder / L"a.qsf", L"New").value();
    EXPECT_TRUE(preset.header.IsOurs());
    EXPECT_STREQ(preset.header.language, L"EN");
    // Compared with a preset built under the new name from the start, so a remnant of the old name
    // in the text would show.
    EXPECT_EQ(preset.text, Preset(L"New", settings).text);
}

TEST_F(EasySets, SheetHoldsOnlySoManyWatermarks) {
    // Both stores get five more than a sheet takes, 30 of the printer's and 20 of the user's.
    WritePrinterWatermarks(installed.Name(), std::vector(35, SampleWatermark(L"Ours")));
    WriteUserWatermarks(printer, std::vector(25, SampleWatermark(L"Mine")));
    Sheet sheet(printer, settings);
    EXPECT_EQ(LoadSheetLists(&sheet.page).publicWatermarks.size(), 30u);
    EXPECT_EQ(LoadSheetLists(&sheet.page).privateWatermarks.size(), 20u);
}

TEST_F(EasySets, FormOnAnotherMachineIsNotOpenedOnAFilesWord) {
    const TemporaryFolder folder;
    const std::wstring local = WriteFormFile(folder / L"a.QFO");
    // The first path has a prefix that begins with two backslashes, as a network path does, and is
    // left out even though it leads to an existing local file. The third differs from the second
    // only in case and counts as the same form, so one entry remains, in the spelling that came
    // first.
    CarriedLists carried{.forms = std::vector<OverlayFormRecord>(3)};
    CopyText((*carried.forms)[0].szPath, L"\\\\?\\" + local);
    CopyText((*carried.forms)[1].szPath, local);
    CopyText((*carried.forms)[2].szPath, ToLower(local));
    PrinterLists lists;
    lists.Replace(carried, {});
    ASSERT_EQ(lists.FormCount(), 1u);
    EXPECT_EQ(lists.formFiles.local[0].path, local);
}

}  // namespace
}  // namespace orbelis::test
