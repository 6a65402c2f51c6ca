// The dialogs of the device library, run as the UI library runs them: the colour settings popups as a dialog of the
// template whose every message goes to DDProc_DlgProc first, the tray media popups from the button of the Device
// Option page. A copy of the driver's files stands beside the library, with a stand-in of the UI library that refuses
// the changes a test names, or without any.
#include <commctrl.h>
#include <gmock/gmock.h>
#include <windowsx.h>

#include <cstring>
#include <filesystem>
#include <tuple>

#include "base/file.h"
#include "base/owner.h"
#include "base/text.h"
#include "common/dialogs/colour_variants.h"
#include "common/dialogs/controls.h"
#include "common/exports/device_exports.h"
#include "common/model/capabilities/model_capabilities.h"
#include "common/model/model_context.h"
#include "common/records/doc_dmode.h"
#include "common/stores/profile_store.h"
#include "dproc/mfp/uni/popups/device_color_settings.h"
#include "platform/module.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/colour_settings.h"
#include "resources/dialogs/tray_media.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/dialogs/window_picture.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

// The driver's files in a folder of their own; `withUi` puts the stand-in in place of the UI library.
std::wstring CopyOfDriver(bool withUi) {
    const std::filesystem::path bin(std::wstring(DirectoryOf(ModulePath(nullptr))));
    const std::filesystem::path folder = bin / (withUi ? L"device_dialogs_with_ui" : L"device_dialogs_alone");
    std::filesystem::create_directories(folder);
    const auto copy = [&](const std::filesystem::path& file) {
        const std::filesystem::path target = folder / file.filename();
        // The driver's files are read-only where they are installed, and so are their copies.
        SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (!CopyFileW(file.c_str(), target.c_str(), FALSE)) throw std::runtime_error("cannot copy the driver");
    };
    const std::filesystem::path installed(std::wstring(DirectoryOf(InstalledPath(L"VELDRW_D.dll"))));
    for (const auto& file : std::filesystem::directory_iterator(installed)) {
        if (file.is_regular_file() && !EqualsNoCase(file.path().filename().wstring(), L"VELDRW_U.dll")) copy(file);
    }
    const std::filesystem::path ui = folder / L"VELDRW_U.dll";
    SetFileAttributesW(ui.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(ui.c_str());
    if (withUi) copy(bin / L"ui_stand_in" / L"VELDRW_U.dll");
    return folder.wstring();
}

// The dialog callback has no room for data of its own, so the export of the loaded library is kept
// here. Load sets it, and it is good until the next Unload.
decltype(&DDProc_DlgProc) deviceProcedure = nullptr;
// Goes to the device library with each message. Run sets it, so popups opened by Run cannot be
// nested.
int openedTemplate = 0;

INT_PTR CALLBACK AsTheUiLibraryDoes(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    BOOL handled = FALSE;
    const INT_PTR result = deviceProcedure(openedTemplate, dialog, message, wParam, lParam, &handled);
    // A message that the library did not handle has to return FALSE, whatever the result says, so
    // that the dialog manager processes it.
    return handled ? result : FALSE;
}

ResidentProfileRecord Registered(const wchar_t* download, const wchar_t* name) {
    // Zeroed first, so that the bytes behind the short names are defined and SameBytes can compare
    // whole records.
    ResidentProfileRecord profile{};
    wcscpy(profile.szDownloadName, download);
    wcscpy(profile.szProfileName, name);
    return profile;
}

// Setting the selection by message sends the dialog no notice, so the one that a user's choice
// would cause is sent by hand. A line beyond the list fails before the notice goes out.
void ChooseLine(DialogUser user, int comboId, int line) {
    const HWND combo = GetDlgItem(user.Window(), comboId);
    ASSERT_NE(ComboBox_SetCurSel(combo, line), CB_ERR);
    SendMessageW(user.Window(), WM_COMMAND, MAKEWPARAM(comboId, CBN_SELENDOK), reinterpret_cast<LPARAM>(combo));
}

// Stricter than comparing the names: the bytes behind a terminator count too.
bool SameBytes(const ResidentProfileRecord& a, const ResidentProfileRecord& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class DeviceDialogs : public testing::Test {
protected:
    // Once for the program: the stand-in stays loaded once the device library has loaded it.
    static void SetUpTestSuite() {
        // GoogleTest calls this again for TrayMedia, which inherits it; the copies are kept, as
        // files cannot be replaced while they are loaded.
        if (!withUi_.empty()) return;
        withUi_ = CopyOfDriver(true);
        alone_ = CopyOfDriver(false);
    }

    void SetUp() override {
        ASSERT_TRUE(WriteResidentProfiles(printer_.Handle(), ProfileKind::RgbSource, kRegistered));
        Load(withUi_);
        Refuse(-1);
    }

    void TearDown() override { Unload(); }

    // Takes the three libraries of one folder in place of those loaded. In the folder without a UI
    // library ui_ stays null, which is allowed; a test must then not call Refuse or Checks.
    void Load(const std::wstring& folder) {
        Unload();
        device_ = LoadLibraryW(JoinPath(folder, L"VELDRW_D.dll").c_str());
        ui_ = LoadLibraryW(JoinPath(folder, L"VELDRW_U.dll").c_str());
        // Only the dialog templates are wanted, so no code of this library is run.
        templates_ = LoadLibraryExW(JoinPath(folder, L"VELDRW_S.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_TRUE(device_ && templates_);
        deviceProcedure = FindExport<decltype(DDProc_DlgProc)>(device_, "DDProc_DlgProc");
        ASSERT_TRUE(deviceProcedure);
    }

    void Unload() {
        // Gives back just the references taken by Load; a library that another one holds stays
        // loaded. The handles are cleared, as Load and TearDown both come here.
        for (HMODULE* module : {&device_, &ui_, &templates_}) {
            if (*module) FreeLibrary(*module);
            *module = nullptr;
        }
    }

    void Refuse(int controlId) const { FindExport<void WINAPI(int)>(ui_, "StandIn_Refuse")(controlId); }
    // The number may run on from earlier tests, so a test compares it with the one it took before.
    int Checks(int controlId) const { return FindExport<int WINAPI(int)>(ui_, "StandIn_CheckCount")(controlId); }

    // Opens the template from the driver's resources, with its messages going through
    // AsTheUiLibraryDoes. The script acts as the user and has to end with the click that closes
    // the popup, since DialogBoxParamW returns only then.
    INT_PTR Run(int templateId, const std::function<void(DialogUser)>& script) {
        // Set before the dialog is made: its first messages arrive during creation.
        openedTemplate = templateId;
        return InPopup(
            [&] {
                return DialogBoxParamW(templates_, MAKEINTRESOURCEW(templateId), nullptr, AsTheUiLibraryDoes,
                                       reinterpret_cast<LPARAM>(sheet_.Context()));
            },
            script);
    }

    static inline std::wstring withUi_, alone_;
    // The order counts: the tests expect Office at the first place behind the model's entries and
    // Proof at the second. Proof has no profile name, so its line shows the download name alone.
    static inline const std::vector<ResidentProfileRecord> kRegistered = {Registered(L"Office.icc", L"Office"),
                                                                          Registered(L"Proof.icc", L"")};

    TestPrinter printer_;
    AttachedModel model_{kDriverModel};
    TestSheet sheet_{printer_.Handle()};
    DocDMode& settings_ = sheet_.settings;
    HMODULE device_ = nullptr, ui_ = nullptr, templates_ = nullptr;
};

TEST_F(DeviceDialogs, OnlyTheColourPopupsAreTheDeviceLibrarys) {
    BOOL handled = FALSE;
    EXPECT_EQ(deviceProcedure(IDD_BASIC, nullptr, WM_COMMAND, IDOK, 0, &handled), 0);
    EXPECT_FALSE(handled);
}

// The model's two RGB sources come first, the registered profiles behind them.
TEST_F(DeviceDialogs, ARefusedProfileLeavesValueAndRecordAsTheyWere) {
    const DocDMode before = settings_;
    // Taken before the popup opens, so that the check at the end also shows that opening asks
    // nothing.
    const int checks = Checks(IDC_CS_IMAGE_RGB);
    Refuse(IDC_CS_IMAGE_RGB);
    Run(IDD_COLOR_SETTINGS_T4, [&](DialogUser user) {
        const int shown = ComboBox_GetCurSel(GetDlgItem(user.Window(), IDC_CS_IMAGE_RGB));
        EXPECT_THAT(
            user.Entries(IDC_CS_IMAGE_RGB),
            testing::ElementsAre(testing::_, testing::_, L"Office.icc (Office) Hard Disk", L"Proof.icc Hard Disk"));
        // The third line is the first registered profile, Office; the refusal has to bring the
        // list back to the line shown before.
        ChooseLine(user, IDC_CS_IMAGE_RGB, 2);
        EXPECT_EQ(ComboBox_GetCurSel(GetDlgItem(user.Window(), IDC_CS_IMAGE_RGB)), shown);
        EXPECT_TRUE(AreSame(settings_, before));
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(Checks(IDC_CS_IMAGE_RGB), checks + 1);
}

TEST_F(DeviceDialogs, AnAcceptedProfileTakesTheRegisteredRecordAndCancelPutsEveryByteBack) {
    const DocDMode before = settings_;
    EXPECT_EQ(Run(IDD_COLOR_SETTINGS_T4,
                  [&](DialogUser user) {
                      ChooseLine(user, IDC_CS_IMAGE_RGB, 3);
                      EXPECT_EQ(settings_.nImageRGBColor, 257);
                      EXPECT_TRUE(SameBytes(settings_.ImageRGBSc, kRegistered[1]));
                      // A source of the model's own has no download name, so the registered one's
                      // must go.
                      ChooseLine(user, IDC_CS_IMAGE_RGB, 0);
                      EXPECT_EQ(settings_.ImageRGBSc.szDownloadName[0], L'\0');
                      ChooseLine(user, IDC_CS_TEXT_MATCH, 1);
                      user.Click(IDC_CS_GRAPH_EDGE);
                      // Makes sure that there is something to put back; otherwise the comparison
                      // after the popup would prove nothing.
                      EXPECT_FALSE(AreSame(settings_, before));
                      user.Click(IDCANCEL);
                  }),
              IDCANCEL);
    EXPECT_TRUE(AreSame(settings_, before));
}

TEST_F(DeviceDialogs, OkKeepsTheChangesAndTheSimulationOfTypeFourNeverShows) {
    Run(IDD_COLOR_SETTINGS_T4, [&](DialogUser user) {
        SavePicture(CaptureClientArea(user.Window()).Get(), L"device-colour-settings");
        for (const int id : {IDC_CS_SIM, IDC_CS_MATCH_PAPER, IDC_CS_SIM_GRAY}) EXPECT_FALSE(user.IsShown(id));
        EXPECT_TRUE(user.IsShown(IDC_CS_GRAPH_EDGE));
        // The buttons take the simulation's place, and every list names its entries.
        const auto top = [&](int id) { return ui::GetDlgItemClientRect(user.Window(), id).top; };
        EXPECT_EQ(top(IDC_CS_DOWNLOAD), top(IDC_CS_SIM_GROUP));
        for (const int id : {IDC_CS_IMAGE_GRAY, IDC_CS_IMAGE_DEST, IDC_CS_IMAGE_SCREEN, IDC_CS_TEXT_GRAY,
                             IDC_CS_TEXT_DEST, IDC_CS_TEXT_SCREEN, IDC_CS_GRAPH_GRAY, IDC_CS_GRAPH_DEST}) {
            const std::vector<std::wstring> entries = user.Entries(id);
            EXPECT_TRUE(!entries.empty() && std::ranges::none_of(entries, &std::wstring::empty)) << id;
        }
        ChooseLine(user, IDC_CS_TEXT_RGB, 2);
        user.Click(IDC_CS_IMAGE_EDGE);
        user.Click(IDOK);
    });
    EXPECT_EQ(settings_.nCharRGBColor, 256);
    EXPECT_TRUE(SameBytes(settings_.CharRGBSc, kRegistered[0]));
    EXPECT_EQ(settings_.bImageEdgeEnhance, 1);
}

// The profile manager has put another profile where the stored one was: the popup shows the stored one, which is
// the one that prints, where it is now, and OK keeps it. A value without a record, as a ticket sets one, names the
// profile by its place.
TEST_F(DeviceDialogs, ARegisteredProfileIsFoundByItsDownloadNameAfterItMoved) {
    struct Case {
        int templateId, comboId;
        ProfileKind kind;
        TableName list;
        // Pointers to members let one loop check the photos' source and the simulation, which
        // differ in their fields.
        int16_t DocDMode::*value;
        ResidentProfileRecord DocDMode::*record;
        // The value of the first registered profile; the following ones count on from it.
        int firstRegistered;
    };
    const Case cases[] = {
        {IDD_COLOR_SETTINGS_T4, IDC_CS_IMAGE_RGB, ProfileKind::RgbSource, "Img_RGBProf", &DocDMode::nImageRGBColor,
         &DocDMode::ImageRGBSc, 256},
        {IDD_COLOR_SETTINGS_T1, IDC_CS_SIM, ProfileKind::Simulation, "SimulationProf", &DocDMode::nSimProfileMode,
         &DocDMode::SimProfile, 128},
    };
    for (const Case& test : cases) {
        // SetUp registers the RGB sources alone, so the simulation's list has to be written here.
        ASSERT_TRUE(WriteResidentProfiles(printer_.Handle(), test.kind, kRegistered));
        // The registered profiles stand behind the model's entries, so Proof is at this line plus
        // one.
        const int modelEntries = static_cast<int>(CurrentModel().options[test.list].size());
        // Proof stood at the first place, or a ticket named its place alone.
        for (const auto& [place, record] : {std::pair{0, kRegistered[1]}, std::pair{1, ResidentProfileRecord{}}}) {
            // With place 0 the value says 256 and means Office, but the record says Proof and
            // wins. With place 1 the record is empty, so 257 alone leads to Proof. For the
            // simulation the numbers are 128 and 129.
            settings_.*test.value = static_cast<int16_t>(test.firstRegistered + place);
            settings_.*test.record = record;
            Run(test.templateId, [&](DialogUser user) {
                EXPECT_EQ(ComboBox_GetCurSel(GetDlgItem(user.Window(), test.comboId)), modelEntries + 1)
                    << test.comboId << " " << place;
                user.Click(IDOK);
            });
            // OK writes the place found, so 256 has become 257, and an empty record has been
            // filled in.
            EXPECT_EQ(settings_.*test.value, test.firstRegistered + 1) << test.comboId << " " << place;
            EXPECT_TRUE(SameBytes(settings_.*test.record, kRegistered[1])) << test.comboId << " " << place;
        }
    }
}

// Graphics that follow the photos take the photos' matching, grey, screen and RGB source, with the source's record;
// those that follow the text take the text's.
TEST_F(DeviceDialogs, TheGraphicsRuleCopiesTheFollowedObject) {
    const auto last = [](DialogUser user, int id) { return static_cast<int>(user.Entries(id).size()) - 1; };
    Run(IDD_COLOR_SETTINGS_T1, [&](DialogUser user) {
        // Photos take the first lines and text the last, so that a copy from the wrong one shows;
        // the RGB sources are chosen the other way round.
        for (const int id : {IDC_CS_IMAGE_MATCH, IDC_CS_IMAGE_GRAY, IDC_CS_IMAGE_SCREEN}) ChooseLine(user, id, 0);
        for (const int id : {IDC_CS_TEXT_MATCH, IDC_CS_TEXT_GRAY, IDC_CS_TEXT_SCREEN})
            ChooseLine(user, id, last(user, id));
        ChooseLine(user, IDC_CS_IMAGE_RGB, last(user, IDC_CS_IMAGE_RGB));
        ChooseLine(user, IDC_CS_TEXT_RGB, 0);
        const ObjectColorSettings image = settings_.ColorImage, text = settings_.ColorChar;
        // One differing member is enough here; were all alike, the two buttons could not be told
        // apart.
        ASSERT_NE(std::tuple(image.nColorChg, image.nMkBlack, image.nScreen),
                  std::tuple(text.nColorChg, text.nMkBlack, text.nScreen));
        const auto graphics = [&] {
            return std::tuple(settings_.ColorGraphics.nColorChg, settings_.ColorGraphics.nMkBlack,
                              settings_.ColorGraphics.nScreen);
        };

        user.Click(IDC_CS_GRAPH_AS_IMAGE);
        EXPECT_EQ(settings_.nColorGraphics, 1);
        EXPECT_EQ(graphics(), std::tuple(image.nColorChg, image.nMkBlack, image.nScreen));
        EXPECT_EQ(settings_.nGraphicsRGBColor, settings_.nImageRGBColor);
        EXPECT_TRUE(SameBytes(settings_.GraphRGBSc, kRegistered.back())) << "the registered record is copied whole";

        user.Click(IDC_CS_GRAPH_AS_TEXT);
        EXPECT_EQ(settings_.nColorGraphics, 0);
        EXPECT_EQ(graphics(), std::tuple(text.nColorChg, text.nMkBlack, text.nScreen));
        EXPECT_EQ(settings_.nGraphicsRGBColor, settings_.nCharRGBColor);
        EXPECT_EQ(TextOf(settings_.GraphRGBSc.szProfileName), CurrentModel().options["Graph_RGBProf"][0].szText)
            << "a list entry is named by the graphics list's text";
        user.Click(IDOK);
    });
}

// The profile manager has taken away the stored profile: at its notice the list falls back to the model's first
// entry, which the settings then name.
TEST_F(DeviceDialogs, ARemovedProfileGivesWayToTheFirstEntryAtTheManagersNotice) {
    constexpr UINT kProfilesChanged = WM_USER + 100;
    settings_.nImageRGBColor = 257;
    settings_.ImageRGBSc = kRegistered[1];
    const OptionTable& sources = CurrentModel().options["Img_RGBProf"];
    ASSERT_FALSE(sources.empty());
    Run(IDD_COLOR_SETTINGS_T4, [&](DialogUser user) {
        const HWND combo = GetDlgItem(user.Window(), IDC_CS_IMAGE_RGB);
        EXPECT_EQ(ComboBox_GetCurSel(combo), static_cast<int>(sources.size()) + 1);
        ASSERT_TRUE(WriteResidentProfiles(printer_.Handle(), ProfileKind::RgbSource, std::span(kRegistered).first(1)));
        // SendMessageW returns once the popup has dealt with the notice, so the list can be
        // checked at once.
        SendMessageW(user.Window(), kProfilesChanged, 0, 0);
        EXPECT_EQ(user.Entries(IDC_CS_IMAGE_RGB).size(), sources.size() + 1);
        EXPECT_EQ(ComboBox_GetCurSel(combo), 0);
        EXPECT_EQ(settings_.nImageRGBColor, sources[0].nValue);
        EXPECT_EQ(TextOf(settings_.ImageRGBSc.szProfileName), sources[0].szText);
        EXPECT_EQ(settings_.ImageRGBSc.szDownloadName[0], L'\0');
        user.Click(IDOK);
    });
}

TEST_F(DeviceDialogs, WithoutPermissionEveryControlOfTheHelpTableIsDisabled) {
    sheet_.DenyPermission();
    Run(IDD_COLOR_SETTINGS_T4_OWN, [&](DialogUser user) {
        for (const int id : {IDC_CS_IMAGE_RGB, IDC_CS_TEXT_SCREEN, IDC_CS_GRAPH_EDGE, IDC_DEFAULTS})
            EXPECT_FALSE(user.IsEnabled(id)) << id;
        EXPECT_TRUE(user.IsEnabled(IDCANCEL));
        user.Click(IDCANCEL);
    });
}

TEST_F(DeviceDialogs, WithoutTheUiLibraryThePopupStillStoresItsChanges) {
    // From here on there is no UI library to ask, so nothing can refuse a change.
    Load(alone_);
    const OptionTable& sources = CurrentModel().options["Graph_RGBProf"];
    ASSERT_EQ(sources.size(), 2u);
    // Picks the entry that is not stored yet; choosing the stored one would show no change.
    const int line = sources[0].nValue == settings_.nGraphicsRGBColor ? 1 : 0;
    Run(IDD_COLOR_SETTINGS_T4_OWN, [&](DialogUser user) {
        EXPECT_EQ(user.Text(IDOK), L"OK");
        ChooseLine(user, IDC_CS_GRAPH_RGB, line);
        user.Click(IDOK);
    });
    EXPECT_EQ(settings_.nGraphicsRGBColor, sources[line].nValue);
}

// The template by the model's dialog type and the page's kind, and the hook id that the device library is asked with.
TEST(ColourSettingsTemplates, FollowTheDialogTypeAndThePage) {
    // Type 3 has no own-page template and shares that of type 1. Types without a template of their
    // own, here 0, 2 and 8, get the general one for their kind of page.
    const std::tuple<int, bool, int> kCases[] = {
        {1, false, IDD_COLOR_SETTINGS_T1},    {1, true, IDD_COLOR_SETTINGS_T1_OWN},
        {3, false, IDD_COLOR_SETTINGS_T3},    {3, true, IDD_COLOR_SETTINGS_T1_OWN},
        {4, false, IDD_COLOR_SETTINGS_T4},    {4, true, IDD_COLOR_SETTINGS_T4_OWN},
        {6, true, IDD_COLOR_SETTINGS_T6_OWN}, {7, false, IDD_COLOR_SETTINGS_T7},
        {2, false, IDD_COLOR_SETTINGS},       {8, true, IDD_COLOR_SETTINGS_OWN},
        {0, false, IDD_COLOR_SETTINGS}};
    for (const auto& [type, ownPage, expected] : kCases) {
        EXPECT_EQ(ui::DeviceColorSettingTemplate(type, ownPage), expected) << type << ownPage;
        // The template chosen must also be known together with its type, or the tests below would
        // find no variant for it.
        EXPECT_TRUE(FindColourVariant(expected, type)) << expected;
    }
    for (const auto* popup : ui::DeviceColorSettingPopups()) EXPECT_EQ(popup->hookId, 0) << popup->id;
}

TEST(ColourSettingsTemplates, DisableWhatTheirHelpListsSaveTheVariantsOwnExceptions) {
    // The lookup is dereferenced unchecked, so the pair of template and type has to exist.
    const auto disabled = [](int id, int type) { return DisabledWithoutPermission(*FindColourVariant(id, type)); };
    EXPECT_THAT(disabled(IDD_COLOR_SETTINGS_T1, 1), testing::Not(testing::Contains(IDC_CS_TEXT_RGB_LABEL)));
    EXPECT_THAT(disabled(IDD_COLOR_SETTINGS_T1, 1), testing::IsSupersetOf({IDC_CS_DEST_LABEL, IDC_CS_TEXT_RGB}));
    EXPECT_THAT(disabled(IDD_COLOR_SETTINGS_T4, 4),
                testing::AllOf(testing::Contains(IDC_CS_IMAGE_GROUP), testing::Contains(IDC_DEFAULTS),
                               testing::Not(testing::Contains(IDC_SEPARATOR))));
    // Dialog type 3 on the own block keeps its labels usable.
    EXPECT_THAT(disabled(IDD_COLOR_SETTINGS_T1_OWN, 3), testing::Not(testing::Contains(IDC_CS_IMAGE_RGB_LABEL)));
    // The same template with another type, which shows that both pick the variant.
    EXPECT_THAT(disabled(IDD_COLOR_SETTINGS_T1_OWN, 1), testing::Contains(IDC_CS_IMAGE_RGB_LABEL));
    const ui::HelpTable help = HelpTableOf(*FindColourVariant(IDD_COLOR_SETTINGS_T4, 4));
    ASSERT_GE(help.size(), 2u);
    EXPECT_EQ(std::pair(help.back().controlId, help.back().topic), std::pair(IDC_DEFAULTS, 9510));
}

// The profile download goes where a colour printer's model has no download manager, the profile manager where the
// model has none; only the popup of dialog type 4 leaves out the latter.
TEST(ColourSettingsTemplates, LeaveOutTheProfileButtonsThatTheModelHasNot) {
    ModelCapabilities capabilities;
    // Holds the capabilities by reference, so the flags cleared below take effect at the next
    // call.
    const auto hidden = [&](int id, int type) { return HiddenByModel(*FindColourVariant(id, type), capabilities); };
    EXPECT_THAT(hidden(IDD_COLOR_SETTINGS_T4, 4), testing::IsEmpty());
    capabilities.bColorSetting_DLMgr = false;
    EXPECT_THAT(hidden(IDD_COLOR_SETTINGS_T4, 4), testing::IsEmpty()) << "a multifunction model keeps it";
    {
        // For this block the model counts as a colour printer and not as a multifunction one.
        // Together with the flag cleared above, that takes the download button away.
        const VariantSwitch printer({{"_PRP_QUALTY_MFP_C", false}, {"_PRP_QUALTY_PRN_C", true}});
        for (const int id : {IDD_COLOR_SETTINGS_T1, IDD_COLOR_SETTINGS, IDD_COLOR_SETTINGS_T3, IDD_COLOR_SETTINGS_T4,
                             IDD_COLOR_SETTINGS_T5, IDD_COLOR_SETTINGS_T7})
            EXPECT_THAT(hidden(id, 0), testing::ElementsAre(IDC_CS_DOWNLOAD)) << id;
        EXPECT_THAT(hidden(IDD_COLOR_SETTINGS_T4_OWN, 4), testing::IsEmpty());
    }
    // The download flag is still off, but the switch has ended, so just the manager's two controls
    // are hidden.
    capabilities.bColorSetting_MngProf = false;
    EXPECT_THAT(hidden(IDD_COLOR_SETTINGS_T4, 4),
                testing::ElementsAre(IDC_CS_PROFILE_MANAGER_STOP, IDC_CS_PROFILE_MANAGER));
    EXPECT_THAT(hidden(IDD_COLOR_SETTINGS_T7, 7), testing::IsEmpty());
}

// The Device Option page of a printer sheet, in a window that stands for the sheet and counts its change notices.
class TrayMedia : public DeviceDialogs {
protected:
    void SetUp() override {
        DeviceDialogs::SetUp();
        SetWindowSubclass(sheetWindow_.get(), CountChanges, 0, reinterpret_cast<DWORD_PTR>(&changes_));
        // The page gets no WM_INITDIALOG here that could hand over the context, so it is put where
        // a dialog keeps its user data.
        SetWindowLongPtrW(page_.get(), DWLP_USER, reinterpret_cast<LONG_PTR>(printerSheet_.Context()));
    }

    static LRESULT CALLBACK CountChanges(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR changes) {
        // Counts and passes on, so the window still treats the message as it otherwise would.
        if (message == PSM_CHANGED) ++*reinterpret_cast<int*>(changes);
        return DefSubclassProc(window, message, wParam, lParam);
    }

    // Sends the page's button command as the UI library would. The count of change notices is not
    // set back, so a second call in one test returns the sum.
    INT_PTR Press(const std::function<void(DialogUser)>& script) {
        BOOL handled = FALSE;
        InPopup(
            [&] {
                return deviceProcedure(IDD_DEVICE_OPTIONS, page_.get(), WM_COMMAND, IDC_TRAY_MEDIA_SETTINGS, 0,
                                       &handled);
            },
            script);
        // The command opens the popup and is still reported as not handled.
        EXPECT_FALSE(handled);
        return changes_;
    }

    static std::wstring Cell(DialogUser user, int line, int column) {
        wchar_t text[260] = {};
        ListView_GetItemText(GetDlgItem(user.Window(), IDC_TM_LIST), line, column, text, std::size(text));
        return text;
    }

    static void PickTray(DialogUser user, int line) {
        // Unlike a combo box, a list view tells its parent when a message changes the selection,
        // so no notice is sent by hand.
        ListView_SetItemState(GetDlgItem(user.Window(), IDC_TM_LIST), line, LVIS_SELECTED, LVIS_SELECTED);
    }

    // A sheet of its own for the printer's page; the base's sheet_ holds the document settings for
    // the colour popups.
    PrinterTestSheet printerSheet_{printer_.Handle()};
    DevOption& devOption_ = printerSheet_.devOption;
    std::shared_ptr<HWND__> sheetWindow_{
        CreateWindowExW(0, L"#32770", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr),
        DestroyWindow};
    // Of the dialog class, which has room for DWLP_USER. Declared after the sheet window, so it is
    // destroyed first; the parent would otherwise take its child along and leave a dead handle to
    // destroy.
    std::shared_ptr<HWND__> page_{
        CreateWindowExW(0, L"#32770", L"", WS_CHILD, 0, 0, 100, 100, sheetWindow_.get(), nullptr, nullptr, nullptr),
        DestroyWindow};
    int changes_ = 0;
};

TEST_F(TrayMedia, TheLabelsAreTheModelsTextsOfTheirKeys) {
    const DialogTexts& texts = model_->texts.dialogs["Dlg_PaperSourceTraySetting"];
    Press([&](DialogUser user) {
        for (const auto& [id, key] :
             {std::pair{IDC_TM_LIST_LABEL, "MediaType_Info"}, std::pair{IDC_TM_SIZE_LABEL, "MediaType_Size"},
              std::pair{IDC_TM_ORIENT_LABEL, "MediaType_Orientation"},
              std::pair{IDC_TM_TYPE_LABEL, "MediaType_Paper"}}) {
            // Two empty texts would be equal, so the model has to have one for the key.
            EXPECT_FALSE(texts[key].empty()) << key;
            EXPECT_EQ(user.Text(id), texts[key]) << key;
        }
        user.Click(IDCANCEL);
    });
}

TEST_F(TrayMedia, CancelPutsBackEveryTraysPaperAndOkMarksThePageChanged) {
    const DevOption before = devOption_;
    // Both runs make the same changes, so the outcome differs by the closing button alone.
    const auto change = [&](DialogUser user) {
        EXPECT_GE(ListView_GetItemCount(GetDlgItem(user.Window(), IDC_TM_LIST)), 2);
        SavePicture(CaptureClientArea(user.Window()).Get(), L"tray-media");
        for (const int line : {0, 1}) {
            PickTray(user, line);
            ChooseLine(user, IDC_TM_SIZE, 0);
            ChooseLine(user, IDC_TM_TYPE, 1);
            EXPECT_EQ(Cell(user, line, 3), user.Entries(IDC_TM_TYPE)[1]);
        }
    };
    EXPECT_EQ(Press([&](DialogUser user) {
                  change(user);
                  user.Click(IDCANCEL);
              }),
              0);
    // The keys and codes of the trays are the list's; only the paper is the user's.
    for (size_t tray = 0; tray < kTrayCount; ++tray) {
        const auto paper = [](const TrayPaper& entry) {
            return std::tuple(entry.PaperSize, entry.PaperDir, entry.PaperType, entry.PaperWeight, entry.PaperColor,
                              entry.PaperPrePunched);
        };
        EXPECT_EQ(paper(devOption_.Trays[tray]), paper(before.Trays[tray])) << tray;
    }
    EXPECT_EQ(Press([&](DialogUser user) {
                  change(user);
                  user.Click(IDOK);
              }),
              1);
    // Shows that the second entry was not the tray's type before, so that the Cancel run had
    // something to put back as well.
    EXPECT_NE(devOption_.Trays[1].PaperType, before.Trays[1].PaperType);
}

TEST_F(TrayMedia, ARefusedTypeShowsTheOldOneInTheRowAndTheList) {
    Refuse(IDC_TM_TYPE);
    Press([&](DialogUser user) {
        PickTray(user, 1);
        const std::wstring shown = Cell(user, 1, 3);
        const int chosen = ComboBox_GetCurSel(GetDlgItem(user.Window(), IDC_TM_TYPE));
        // Picks a type other than the shown one, so that there is a change to refuse.
        ChooseLine(user, IDC_TM_TYPE, chosen == 0 ? 1 : 0);
        EXPECT_EQ(Cell(user, 1, 3), shown);
        EXPECT_EQ(ComboBox_GetCurSel(GetDlgItem(user.Window(), IDC_TM_TYPE)), chosen);
        user.Click(IDOK);
    });
}

// The chosen tray stands out in the highlight colours, across the list's whole width.
TEST_F(TrayMedia, TheChosenTrayIsDrawnHighlighted) {
    Press([&](DialogUser user) {
        const HWND list = GetDlgItem(user.Window(), IDC_TM_LIST);
        PickTray(user, 1);
        RECT line{};
        ListView_GetItemRect(list, 1, &line, LVIR_BOUNDS);
        const RECT client = ui::ClientRectOf(list);
        const UniqueDC dc(CreateCompatibleDC(nullptr));
        // A new memory DC starts with a monochrome bitmap of a single pixel, so a 32-bit one of
        // the list's size is needed to read colours back.
        const UniqueBitmap picture(CreateBitmap(client.right, client.bottom, 1, 32, nullptr));
        const auto selectedPicture = SelectInto(dc.Get(), picture.Get());
        // Has the popup draw the row in a given state and reads one pixel. It lies close to the
        // right edge at half height, so a fill that covered just the text would not reach it.
        const auto background = [&](UINT state) {
            const DRAWITEMSTRUCT item{.CtlType = ODT_LISTVIEW,
                                      .CtlID = IDC_TM_LIST,
                                      .itemID = 1,
                                      .itemAction = ODA_DRAWENTIRE,
                                      .itemState = state,
                                      .hwndItem = list,
                                      .hDC = dc.Get(),
                                      .rcItem = line,
                                      .itemData = 1};
            SendMessageW(user.Window(), WM_DRAWITEM, IDC_TM_LIST, reinterpret_cast<LPARAM>(&item));
            return GetPixel(dc.Get(), client.right - 2, (line.top + line.bottom) / 2);
        };
        EXPECT_EQ(background(ODS_SELECTED), GetSysColor(COLOR_HIGHLIGHT));
        // The row is still selected in the list, so the colour has to follow the state in the
        // message.
        EXPECT_EQ(background(0), GetSysColor(COLOR_WINDOW));
        user.Click(IDCANCEL);
    });
}

// The popup's own measure: a column is as wide as its title, the header's margins and 20 pixels; the tray column is
// at least as wide as its longest name. The last one takes the rest of the list, which the list's scroll bar decides.
TEST_F(TrayMedia, ColumnsFitTheirTitles) {
    constexpr int kTitlePadding = 20;
    Press([&](DialogUser user) {
        const HWND list = GetDlgItem(user.Window(), IDC_TM_LIST);
        const HWND header = ListView_GetHeader(list);
        const int columns = Header_GetItemCount(header);
        ASSERT_GE(columns, 3);
        const int margins = 2 * static_cast<int>(SendMessageW(header, HDM_GETBITMAPMARGIN, 0, 0));
        for (int column = 0; column < columns - 1; ++column) {
            wchar_t title[64] = {};
            LVCOLUMNW facts{.mask = LVCF_TEXT, .pszText = title, .cchTextMax = static_cast<int>(std::size(title))};
            ASSERT_TRUE(ListView_GetColumn(list, column, &facts));
            const int width = ListView_GetColumnWidth(list, column);
            // With a title 50 pixels wide and a margin of 6 on either side this is 50 + 12 + 20 =
            // 82.
            const int fitted = ListView_GetStringWidth(list, title) + margins + kTitlePadding;
            if (column == 0) {
                EXPECT_GE(width, fitted) << "the trays' names";
            } else {
                EXPECT_EQ(width, fitted) << "column " << column;
            }
        }
        user.Click(IDCANCEL);
    });
}

TEST_F(TrayMedia, OpeningBothKindsOfPopupAgainAndAgainLeavesNoHandleBehind) {
    const auto objects = [] {
        return std::pair(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS),
                         GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS));
    };
    const auto paint = [](DialogUser user) {
        // Makes the pending painting happen before the popup closes, so that the objects used for
        // drawing count as well.
        RedrawWindow(user.Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        user.Click(IDCANCEL);
    };
    const auto round = [&] {
        Press(paint);
        Run(IDD_COLOR_SETTINGS_T4, paint);
    };
    // The first round may create what then stays for good, such as libraries loaded on demand; it
    // comes before the count.
    round();
    const auto before = objects();
    // A handle lost in each round would raise the count by 30.
    for (int time = 0; time < 30; ++time) round();
    EXPECT_EQ(objects(), before);
}

}  // namespace
}  // namespace orbelis::test
