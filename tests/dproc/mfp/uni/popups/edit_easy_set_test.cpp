/*
 * Runs the favourites editor against a test printer and sheet, drives its controls from a script,
 * and compares what was stored and what the sheet holds afterwards. The fixture stores two
 * favourites, Draft and Report, before a test body starts. A test may then change the sheet's list
 * or the host environment, opens the popup through Run, and reads the result back from the printer
 * with Stored or EasySetList::Load. Checks inside a script see the editor while it is open, and
 * checks after Run see what OK or Cancel left behind. The last test needs none of this and
 * compares the popup's help topics directly.
 */
#include "dproc/mfp/uni/popups/edit_easy_set.h"

#include <commctrl.h>

#include "base/format.h"
#include "base/text.h"
#include "dproc/mfp/uni/constraints/host_environment.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/popups/easy_set_options.h"
#include "dproc/mfp/uni/settings/easy_set_list.h"
#include "dproc/mfp/uni/view/preset_pane.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/easy_set.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/dialogs/help_topics.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EditEasySet : public testing::Test {
protected:
    EditEasySet() {
        ui::EasySetList list;
        for (const auto& [name, copies] : {std::pair{L"Draft", 2}, std::pair{L"Report", 3}}) {
            DocDMode settings = CurrentModel().DocDModeDefault;
            settings.nCopies = static_cast<int16_t>(copies);
            ui::SettingsFileHeader header = ui::MakeSettingsHeader(printer_.Handle(), name);
            // Marks copies as part of the favourite. The options popup shows this switch as its
            // checked copies box, and one of the tests expects it to be still 1 after a save.
            header.switches.copies = 1;
            list.AppendEasySet(ui::BuildEasySetFromSettings(header, settings, ui::PrinterLists::ModelDefaults()), true);
        }
        // EXPECT rather than ASSERT, because the ASSERT macros return from the function they stand
        // in, which does not compile in a constructor. A failed save is therefore reported, but
        // the test body still runs.
        EXPECT_TRUE(list.SaveUserEasySets(printer_.Handle()));
        // As the favourites pane of the sheet's tab has read them, and applied the one that the settings name.
        ui::SheetEasySetList(sheet_.Context());
    }

    // Opens the editor without an owner window on the fixture's sheet while the script works its
    // controls, and returns the editor's own result, such as IDOK. The scripts end by clicking a
    // button that closes the editor.
    INT_PTR Run(const std::function<void(DialogUser)>& script) {
        return InPopup([this] { return ui::OpenEditEasySetDlg(nullptr, sheet_.Context()); }, script);
    }

    // The stored favourites in their order, "/user" marking the user's own, with the copies they set.
    std::vector<std::wstring> Stored() const {
        // Loads from the printer again instead of looking at the sheet's list, so that changes
        // held in memory but never saved do not show up here.
        std::vector<std::wstring> names;
        const DocDMode& defaults = CurrentModel().DocDModeDefault;
        for (const ui::EasySetPreset& preset : ui::EasySetList::Load(printer_.Handle()).presets) {
            // The default favourite is left out, so the expected lists name just the favourites
            // that were saved.
            if (preset.isDefault) continue;
            const auto applied = ui::LoadSettingsBundleFromPreset(printer_.Handle(), preset, defaults, {});
            // Report of the user's own with 3 copies gives "Report/user 3"; a shared one would
            // give "Report 3". Settings that cannot be loaded give -1 copies, so the comparison
            // fails visibly instead of dereferencing an empty result.
            names.push_back(std::wstring(preset.Name()) + (preset.perUser ? L"/user " : L" ") +
                            std::to_wstring(applied ? applied->settings.nCopies : -1));
        }
        return names;
    }

    // Members are built in the order of declaration and destroyed in reverse, and the order
    // matters here: the sheet takes the printer's handle, and use_ takes the sheet's context.
    AttachedModel model_{kDriverModel, ui::kUiLibrary};
    TestPrinter printer_;
    TestSheet sheet_{printer_.Handle()};
    ui::SheetUse use_{*sheet_.Context()};
    // Message boxes are answered with Yes, so a click on Delete goes through without the script
    // having to confirm it. Take hands out the texts shown so far.
    MessageBoxes boxes_{IDYES};
};

TEST_F(EditEasySet, MovedAndRenamedFavouritesKeepTheirSettings) {
    const DocDMode before = sheet_.settings;
    const INT_PTR result = Run([](DialogUser user) {
        // The default favourite, Draft and Report.
        EXPECT_EQ(user.Lines(IDC_EASYSET_LIST).size(), 3u);
        user.Pick(IDC_EASYSET_LIST, 2);
        EXPECT_EQ(user.Text(IDC_EASYSET_NAME), L"Report");
        user.Click(IDC_EASYSET_UP);
        EXPECT_EQ(user.PickedLine(IDC_EASYSET_LIST), 1);
        user.Type(IDC_EASYSET_NAME, L"Monthly");
        // Picking another line before OK checks that the typed name is kept when the fields change
        // over to a different favourite.
        user.Pick(IDC_EASYSET_LIST, 2);
        EXPECT_EQ(user.Text(IDC_EASYSET_NAME), L"Draft");
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_THAT(Stored(), ElementsAre(L"Monthly/user 3", L"Draft/user 2"));
    // Picking favourites in the editor must not leave their copies, 2 or 3, in the settings of the
    // sheet.
    EXPECT_TRUE(AreSame(sheet_.settings, before));
}

TEST_F(EditEasySet, CancelLeavesTheStoresAndTheSettingsAsTheyWere) {
    const DocDMode before = sheet_.settings;
    const auto stored = Stored();
    Run([this](DialogUser user) {
        user.Pick(IDC_EASYSET_LIST, 1);
        user.Type(IDC_EASYSET_NAME, L"Renamed");
        user.Click(IDC_EASYSET_DOWN);
        user.Click(IDC_EASYSET_DELETE);
        // The question names the favourite as just typed, not as stored: Draft is called Renamed
        // here, although nothing has been saved yet.
        EXPECT_THAT(boxes_.Take(), ElementsAre(testing::AllOf(testing::StartsWith(ui::GetMessageStr(6)),
                                                              testing::EndsWith(L"Favorite: Renamed"))));
        EXPECT_EQ(boxes_.lastCaption, ui::GetMessageStr(5));
        // Three lines less the deleted one. The deletion has happened in the editor, which makes
        // the unchanged store after Cancel meaningful.
        EXPECT_EQ(user.Lines(IDC_EASYSET_LIST).size(), 2u);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(Stored(), stored);
    EXPECT_TRUE(AreSame(sheet_.settings, before));
}

// While the editor shows a favourite the sheet holds its settings; they are those of the sheet again when the editor
// closes, also where they are not the settings of the favourite that the sheet names.
TEST_F(EditEasySet, TheSettingsComeBackAsTheyWereWhenTheSheetsFavouriteIsShown) {
    ui::EasySetList& list = ui::SheetEasySetList(sheet_.Context());
    list.current = list.FindEasySet(L"Report", true);
    ASSERT_NE(list.current, nullptr);
    // Makes the sheet differ from the favourite it names: 5 copies against Report's 3. With equal
    // values the test could not tell restored settings from those of the favourite.
    sheet_.settings.nCopies = 5;
    const DocDMode before = sheet_.settings;
    // Both ways of closing have to restore the settings. The second pass opens the editor on the
    // state that the first one left, so it also relies on Report still being current.
    for (const int button : {IDCANCEL, IDOK}) {
        Run([this, button](DialogUser user) {
            EXPECT_EQ(user.Text(IDC_EASYSET_NAME), L"Report");
            // Read while the editor is open: the sheet's 5 copies have given way to the 3 of the
            // favourite shown.
            EXPECT_EQ(sheet_.settings.nCopies, 3);
            user.Click(button);
        });
        EXPECT_TRUE(AreSame(sheet_.settings, before)) << button;
    }
}

TEST_F(EditEasySet, ANameIsUniqueInItsStoreAndTheDefaultOneStaysAsItIs) {
    const INT_PTR result = Run([this](DialogUser user) {
        user.Pick(IDC_EASYSET_LIST, 0);
        EXPECT_FALSE(user.IsEnabled(IDC_EASYSET_NAME));
        EXPECT_FALSE(user.IsEnabled(IDC_EASYSET_DELETE));
        user.Pick(IDC_EASYSET_LIST, 2);
        user.Type(IDC_EASYSET_NAME, L"");
        EXPECT_FALSE(user.IsEnabled(IDOK));
        // With an empty name the list is locked too, so the user cannot leave the unnamed
        // favourite by picking another one.
        EXPECT_FALSE(user.IsEnabled(IDC_EASYSET_LIST));
        user.Type(IDC_EASYSET_NAME, L"Draft");
        user.Click(IDOK);
        EXPECT_EQ(boxes_.Take().size(), 1u);
        EXPECT_EQ(user.FocusedControl(), IDC_EASYSET_NAME);
        // Deleting the duplicate removes the conflict, so the second OK closes the editor and
        // Draft alone remains.
        user.Click(IDC_EASYSET_DELETE);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_THAT(Stored(), ElementsAre(L"Draft/user 2"));
}

// The hint says why the selected favourite stays as it is, and that a favourite needs a name.
TEST_F(EditEasySet, TheHintTellsWhatTheSelectedFavouriteAllows) {
    // Gives the four hints short texts of the test's own, so that the checks tell them apart
    // without depending on the model's wording.
    for (const auto& [number, text] :
         {std::pair{33, L"Fixed"}, {34, L"Administrators only"}, {35, L"Unnamed"}, {36, L"Named"}})
        model_->texts.HintStr.Set(number, text);
    model_->pCapabilities->nDlg_EasySet = kEasySetTypeWithOptions;
    // Picks before it reads, because the hint belongs to the selected line.
    const auto hintOf = [](const DialogUser& user, int line) {
        user.Pick(IDC_EASYSET_LIST, line);
        return user.Text(IDC_HINT_TEXT);
    };
    Run([&](DialogUser user) {
        EXPECT_EQ(hintOf(user, 0), L"Fixed");  // the default one, which comes with the model
        EXPECT_EQ(hintOf(user, 2), L"Named");
        user.Type(IDC_EASYSET_NAME, L"");
        EXPECT_EQ(user.Text(IDC_HINT_TEXT), L"Unnamed");
        user.Click(IDCANCEL);
    });
    ui::GetHostEnvironment(sheet_.Context()).administrator = false;
    Run([&](DialogUser user) {
        EXPECT_EQ(hintOf(user, 0), L"Administrators only");
        EXPECT_EQ(hintOf(user, 1), L"Named");  // the user's own
        user.Click(IDCANCEL);
    });
}

// Every tab of the summary has rows; the last two end with their lists under separators.
TEST_F(EditEasySet, TheSummaryShowsTheWatermarkAndQualityTabs) {
    Run([](DialogUser user) {
        user.Pick(IDC_EASYSET_LIST, 1);
        // The summary starts folded away, so it has to be unfolded before its tabs are visited and
        // photographed.
        user.Click(IDC_EASYSET_SUMMARY_TOGGLE);
        const HWND tabs = GetDlgItem(user.Window(), IDC_EASYSET_SUMMARY_TABS);
        for (int tab = 0; tab < TabCtrl_GetItemCount(tabs); ++tab) {
            // ASSERT returns from the lambda it stands in, not from the test around it.
            ASSERT_TRUE(user.SwitchTab(IDC_EASYSET_SUMMARY_TABS, tab));
            EXPECT_FALSE(user.ItemTexts(IDC_EASYSET_SUMMARY).empty()) << tab;
            wchar_t title[64] = {};
            // The tab control writes the title into the buffer given here, so cchTextMax has to
            // match the size of title, 64 characters.
            TCITEMW item{.mask = TCIF_TEXT, .pszText = title, .cchTextMax = 64};
            TabCtrl_GetItem(tabs, tab, &item);
            if (std::wstring_view(title) == L"Watermarks/Forms") Photograph(user, L"favorite-summary-watermarks");
            if (std::wstring_view(title) == L"Quality") Photograph(user, L"favorite-summary-quality");
        }
        user.Click(IDCANCEL);
    });
}

// A favourite whose settings cannot be read has no summary: the rows of the one shown before it do not stay.
TEST_F(EditEasySet, ADamagedFavouriteShowsNoRowsOfAnother) {
    ui::EasySetList& list = ui::SheetEasySetList(sheet_.Context());
    ui::EasySetPreset damaged = list.presets.back();
    std::ranges::copy(std::wstring_view(L"Damaged"), damaged.header.name);
    // Removing the text is what makes the settings unreadable; the header stays intact, so the
    // favourite can still be listed and picked by name.
    damaged.text.clear();
    // Added to the sheet's list in memory and not saved, as the editor works from that list.
    list.AppendEasySet(damaged, true);
    Run([](DialogUser user) {
        user.Click(IDC_EASYSET_SUMMARY_TOGGLE);
        user.Pick(IDC_EASYSET_LIST, 1);
        // Rows must be there first, or finding none for the damaged favourite would prove nothing
        // about clearing them.
        ASSERT_FALSE(user.ItemTexts(IDC_EASYSET_SUMMARY).empty());
        // The damaged favourite was appended last: with the default one, Draft and Report before
        // it there are four lines, and its index is 3.
        const int last = static_cast<int>(user.Lines(IDC_EASYSET_LIST).size()) - 1;
        user.Pick(IDC_EASYSET_LIST, last);
        ASSERT_EQ(user.Text(IDC_EASYSET_NAME), L"Damaged");
        EXPECT_THAT(user.ItemTexts(IDC_EASYSET_SUMMARY), IsEmpty());
        user.Click(IDCANCEL);
    });
}

// The summary opens folded away; its toggle unfolds it below the fields and folds it again.
TEST_F(EditEasySet, TheToggleUnfoldsTheSummaryAndFoldsItAgain) {
    Run([](DialogUser user) {
        // The top edge of the OK button in screen coordinates serves as the measure of folding: it
        // moves down when the summary unfolds and must return to exactly the same place.
        const auto okTop = [&] {
            RECT place{};
            GetWindowRect(GetDlgItem(user.Window(), IDOK), &place);
            return place.top;
        };
        const LONG folded = okTop();
        EXPECT_FALSE(user.IsShown(IDC_EASYSET_SUMMARY_TABS));
        EXPECT_FALSE(user.IsShown(IDC_EASYSET_SUMMARY));
        user.Click(IDC_EASYSET_SUMMARY_TOGGLE);
        EXPECT_TRUE(user.IsShown(IDC_EASYSET_SUMMARY_TABS));
        EXPECT_TRUE(user.IsShown(IDC_EASYSET_SUMMARY));
        EXPECT_GT(okTop(), folded);
        // The text read back includes the ampersand that marks the access key, and R stays that
        // key in both states of the toggle.
        EXPECT_EQ(user.Text(IDC_EASYSET_SUMMARY_TOGGLE), L"Hide Summa&ry");
        user.Click(IDC_EASYSET_SUMMARY_TOGGLE);
        EXPECT_FALSE(user.IsShown(IDC_EASYSET_SUMMARY_TABS));
        EXPECT_EQ(okTop(), folded);
        EXPECT_EQ(user.Text(IDC_EASYSET_SUMMARY_TOGGLE), L"Show Summa&ry");
        user.Click(IDCANCEL);
    });
}

// The options of a favourite open over the editor, on the editor's sheet, and go with the favourite at OK.
TEST_F(EditEasySet, TheOptionsOfAFavouriteGoWithIt) {
    bool paper = false;
    const INT_PTR result = Run([&](DialogUser user) {
        user.Pick(IDC_EASYSET_LIST, 1);
        // Opens a second popup from within the editor's script: the click on Options is the action
        // that opens it, and the inner script works it. The comma expression is there just to give
        // the action a number to return.
        InPopup([&] { return user.Click(IDC_EASYSET_OPTIONS), 0; },
                [&](DialogUser options) {
                    EXPECT_TRUE(options.IsChecked(IDC_EASYSET_APPLY_COPIES));
                    options.Click(IDC_EASYSET_APPLY_PAPER);
                    // Reads the state after the click instead of assuming it, so the test holds
                    // whether the paper box started checked or not.
                    paper = options.IsChecked(IDC_EASYSET_APPLY_PAPER);
                    options.Click(IDOK);
                });
        // OK in the options closes just that popup; the check below reads the printer after the
        // editor has been confirmed as well.
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    const auto stored = ui::EasySetList::Load(printer_.Handle()).presets;
    const auto draft = std::ranges::find(stored, std::wstring_view(L"Draft"), &ui::EasySetPreset::Name);
    ASSERT_NE(draft, stored.end());
    EXPECT_EQ(draft->header.switches.paper, paper);
    EXPECT_EQ(draft->header.switches.copies, 1);
}

// The all-groups button and Defaults of the options change only what the user may choose: without administrator
// access the shared watermarks stay as they were, and show unchecked, and so do the colour profiles for everyone.
TEST_F(EditEasySet, TheOptionsChangeOnlyWhatTheUserMayChoose) {
    ui::GetHostEnvironment(sheet_.Context()).administrator = false;
    ui::EasySetList& list = ui::SheetEasySetList(sheet_.Context());
    for (ui::EasySetPreset& preset : list.presets) {
        // Both switches begin as 1 and are saved that way, so a button that cleared them would be
        // noticed.
        preset.header.switches.publicWatermarks = preset.header.switches.colorProfiles = 1;
    }
    ASSERT_TRUE(list.SaveUserEasySets(printer_.Handle()));
    // Returns the stored switches of Draft as numbers, one for each byte. If Draft is missing the
    // list is empty and the comparison fails, without touching the end iterator. The bytes are
    // copied out before the loaded presets go out of scope.
    const auto storedSwitches = [this] {
        const auto stored = ui::EasySetList::Load(printer_.Handle()).presets;
        const auto draft = std::ranges::find(stored, std::wstring_view(L"Draft"), &ui::EasySetPreset::Name);
        const auto bytes = draft == stored.end() ? ByteView() : BytesOfRecord(draft->header.switches);
        return std::vector<int>(bytes.begin(), bytes.end());
    };
    // The order of the two passes matters. The first stores eight ones, so the second has
    // something to clear: Defaults turns six of them to 0, and the two that remain 1 are the
    // switches set above, which this user may not change.
    for (const auto& [button, expected] : {std::pair{IDC_EASYSET_APPLY_ALL, std::vector{1, 1, 1, 1, 1, 1, 1, 1}},
                                           std::pair{IDC_DEFAULTS, std::vector{0, 0, 0, 0, 0, 0, 1, 1}}}) {
        Run([button](DialogUser user) {
            user.Pick(IDC_EASYSET_LIST, 1);
            InPopup([&] { return user.Click(IDC_EASYSET_OPTIONS), 0; },
                    [&](DialogUser options) {
                        EXPECT_FALSE(options.IsChecked(IDC_EASYSET_APPLY_SHARED_WATERMARKS));
                        options.Click(button);
                        EXPECT_FALSE(options.IsChecked(IDC_EASYSET_APPLY_SHARED_WATERMARKS)) << button;
                        options.Click(IDOK);
                    });
            user.Click(IDOK);
        });
        EXPECT_EQ(storedSwitches(), expected) << button;
    }
}

// A file becomes one of the user's own favourites, so with twenty of them there is no room to import one until one
// is deleted.
TEST_F(EditEasySet, WithTwentyOwnFavouritesNoneCanBeImported) {
    ui::EasySetList& list = ui::SheetEasySetList(sheet_.Context());
    // A copy, not a pointer into the list, since the loop below makes that list grow.
    const ui::EasySetPreset draft = *list.FindEasySet(L"Draft", true);
    // Fills up to the limit whatever the fixture stored. With two favourites present and room for
    // twenty, it adds eighteen, More 0 to More 17, each under a name of its own.
    for (int index = 0; list.CountStoredEasySets(true) < ui::kMaxUserEasySets; ++index) {
        ui::EasySetPreset more = draft;
        CopyText(more.header.name, Format(L"More %d", index));
        list.AppendEasySet(std::move(more), true);
    }
    Run([this](DialogUser user) {
        user.Pick(IDC_EASYSET_LIST, 1);
        EXPECT_FALSE(user.IsEnabled(IDC_EASYSET_IMPORT));
        EXPECT_TRUE(user.IsEnabled(IDC_EASYSET_EXPORT));
        EXPECT_TRUE(user.IsEnabled(IDC_EASYSET_SHARED)) << "one of the user's own may still become shared";
        user.Click(IDC_EASYSET_DELETE);
        // The button follows the list as it stands in the editor: nineteen are left after the
        // deletion, and nothing has been saved yet.
        EXPECT_TRUE(user.IsEnabled(IDC_EASYSET_IMPORT));
        user.Click(IDCANCEL);
    });
}

// A favourite whose icon the model does not offer, such as one made for another model, shows no icon chosen; OK
// takes the first icon for it rather than keep the editor open.
TEST_F(EditEasySet, AnIconThatTheModelLacksGivesWayToTheFirstAtOk) {
    ui::EasySetList& list = ui::SheetEasySetList(sheet_.Context());
    // A reference, so the changes below reach the entry in the sheet's own list that the editor
    // will show.
    ui::EasySetPreset& report = *list.FindEasySet(L"Report", true);
    report.header.showsIcon = 1;
    report.header.iconNumber = 9999;
    const std::vector<OptionRecord> icons = ui::EasySetIconChoices(*model_->pCapabilities);
    // The replacement is the first of these icons, so the test needs the model to offer at least
    // one.
    ASSERT_FALSE(icons.empty());
    const INT_PTR result = Run([](DialogUser user) {
        user.Pick(IDC_EASYSET_LIST, 2);
        EXPECT_EQ(user.Text(IDC_EASYSET_NAME), L"Report");
        // No entry is chosen, since number 9999 matches none of the choices.
        EXPECT_EQ(user.Chosen(IDC_EASYSET_ICON), -1);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    const auto stored = ui::EasySetList::Load(printer_.Handle()).presets;
    const auto found = std::ranges::find(stored, std::wstring_view(L"Report"), &ui::EasySetPreset::Name);
    ASSERT_NE(found, stored.end());
    EXPECT_EQ(found->header.iconNumber, icons.front().nValue);
    // Just the icon number is replaced; the favourite goes on showing an icon.
    EXPECT_EQ(found->header.showsIcon, 1);
}

// The label of the room that is left tells of the list, and the summary's tabs have help of their own.
TEST_F(EditEasySet, TheLabelsAreTheModelsTextsOfTheirKeys) {
    Run([](DialogUser user) {
        // Pairs controls with the keys of their texts, looked up under the name of the dialog.
        // Controls that are not listed are not compared.
        ExpectModelTexts(user, "Dlg_EditEasySet",
                         {{IDC_EASYSET_ROOM_LABEL, "EditEasy_List"},
                          {IDC_EASYSET_UP, "EditEasy_Up"},
                          {IDC_EASYSET_DOWN, "EditEasy_Down"},
                          {IDC_EASYSET_DELETE, "EditEasy_Del"},
                          {IDC_EASYSET_IMPORT, "EditEasy_Import"},
                          {IDC_EASYSET_EXPORT, "EditEasy_Export"},
                          {IDC_EASYSET_SHOW_ICON, "EditEasy_Icon"},
                          {IDC_EASYSET_SHARED, "EditEasy_Sharing"},
                          {IDC_EASYSET_OPTIONS, "EditEasy_Option"}});
        user.Click(IDCANCEL);
    });
    PresetSectionSwitches options{};
    // Opened directly with switches that are all zero, without going through the editor, because
    // the labels do not depend on a favourite.
    InPopup([&] { return ui::OpenEasySetOptDlg(nullptr, sheet_.Context(), options); },
            [](DialogUser user) {
                ExpectModelTexts(user, "Dlg_EasySetOpt",
                                 {{IDC_EASYSET_OPTIONS_GROUP, "EasyOpt_CallItem"},
                                  {IDC_EASYSET_APPLY_PAPER, "EasyOpt_Paper"},
                                  {IDC_EASYSET_APPLY_COPIES, "EasyOpt_Copies"},
                                  {IDC_EASYSET_APPLY_PAPER_TYPES, "EasyOpt_PaperTypeList"},
                                  {IDC_EASYSET_APPLY_FORMS, "EasyOpt_OverlayList"},
                                  {IDC_EASYSET_APPLY_PER_PAGE, "EasyOpt_PerPageList"},
                                  {IDC_EASYSET_APPLY_WATERMARKS, "EasyOpt_WMList"},
                                  {IDC_EASYSET_APPLY_SHARED_WATERMARKS, "EasyOpt_WMPub"},
                                  {IDC_EASYSET_APPLY_ALL, "EasyOpt_SelectAll"}});
                user.Click(IDCANCEL);
            });
}

// A plain TEST, as the topics are read from the popup's description and need no printer or sheet.
// It has a suite name of its own because GoogleTest does not allow TEST and TEST_F to share one.
TEST(EditEasySetHelp, TellsOfEachControlByItsTopic) {
    // A label shares the topic of the field it describes, so both stand in one group, such as the
    // name label and the name field at 9720.
    ExpectHelpTopics(ui::EditEasySetPopup(), {{{IDC_EASYSET_ROOM_LABEL, IDC_EASYSET_LIST}, 9650},
                                              {{IDC_EASYSET_ROOM}, 9660},
                                              {{IDC_EASYSET_UP}, 9670},
                                              {{IDC_EASYSET_DOWN}, 9680},
                                              {{IDC_EASYSET_DELETE}, 9690},
                                              {{IDC_EASYSET_IMPORT}, 9700},
                                              {{IDC_EASYSET_EXPORT}, 9710},
                                              {{IDC_EASYSET_NAME_LABEL, IDC_EASYSET_NAME}, 9720},
                                              {{IDC_EASYSET_SHOW_ICON, IDC_EASYSET_ICON}, 9740},
                                              {{IDC_EASYSET_SHARED}, 9750},
                                              {{IDC_EASYSET_COMMENT_LABEL, IDC_EASYSET_COMMENT}, 9730},
                                              {{IDC_EASYSET_OPTIONS}, 9760},
                                              {{IDC_EASYSET_SUMMARY_TOGGLE}, 9770},
                                              {{IDC_EASYSET_SUMMARY_TABS}, 9780}});
}

}  // namespace
}  // namespace orbelis::test
