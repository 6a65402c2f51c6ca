#include "dproc/mfp/uni/popups/save_easy_set.h"

#include "base/format.h"
#include "base/text.h"
#include "dproc/mfp/uni/settings/easy_set_list.h"
#include "dproc/mfp/uni/view/preset_pane.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/easy_set.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SaveEasySet : public testing::Test {
protected:
    explicit SaveEasySet(const host::PrinterModel& printer = host::kTarvosC450, const wchar_t* model = kDriverModel)
        : model_(model, ui::kUiLibrary), printer_(printer) {}

    INT_PTR Run(const std::function<void(DialogUser)>& script) {
        return InPopup([this] { return ui::OpenSaveEasySetDlg(nullptr, sheet_.Context()); }, script);
    }

    // Stores favourites of these names, as if saved before.
    void Store(size_t count, bool perUser) {
        ui::EasySetList list = ui::EasySetList::Load(printer_.Handle());
        for (size_t index = 0; index < count; ++index) {
            ui::SettingsFileHeader header =
                ui::MakeSettingsHeader(printer_.Handle(), Format(L"Stored %d", static_cast<int>(index)));
            list.AppendEasySet(ui::BuildEasySetFromSettings(header, settings_, ui::PrinterLists::ModelDefaults()),
                               perUser);
        }
        ASSERT_TRUE(perUser ? list.SaveUserEasySets(printer_.Handle()) : list.SavePrinterEasySets(printer_.Handle()));
    }

    // As the stores hold them now, "/user" marking the user's own.
    std::vector<std::wstring> Stored() const {
        std::vector<std::wstring> names;
        for (const ui::EasySetPreset& preset : ui::EasySetList::Load(printer_.Handle()).presets) {
            if (!preset.isDefault) names.push_back(std::wstring(preset.Name()) + (preset.perUser ? L"/user" : L""));
        }
        return names;
    }

    const ui::EasySetPreset* Find(std::wstring_view name, bool perUser) {
        static ui::EasySetList list;
        list = ui::EasySetList::Load(printer_.Handle());
        return list.FindEasySet(name, perUser);
    }

    AttachedModel model_;
    TestPrinter printer_;
    TestSheet sheet_{printer_.Handle()};
    ui::SheetUse use_{*sheet_.Context()};  // as the sheet's pages keep its list
    DocDMode& settings_ = sheet_.settings;
    MessageBoxes boxes_;
};

TEST_F(SaveEasySet, OkStoresTheSettingsAsTheSheetsCurrentFavourite) {
    const DocDMode& defaults = CurrentModel().DocDModeDefault;
    settings_.bJobOffset = !defaults.bJobOffset;
    settings_.nCopies = 7;
    const INT_PTR result = Run([](DialogUser user) {
        EXPECT_TRUE(user.IsChecked(IDC_EASYSET_SHARED));
        EXPECT_TRUE(user.IsEnabled(IDC_EASYSET_SHARED));
        EXPECT_TRUE(user.IsChecked(IDC_EASYSET_SHOW_ICON));
        EXPECT_EQ(user.Text(IDC_EASYSET_ICON), L"000");
        user.Choose(IDC_EASYSET_ICON, 12);
        user.Type(IDC_EASYSET_NAME, L"Seven copies");
        user.Type(IDC_EASYSET_COMMENT, L"For the board");
        user.Click(IDC_EASYSET_SHOW_ICON);
        EXPECT_FALSE(user.IsEnabled(IDC_EASYSET_ICON));
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_THAT(boxes_.Take(), IsEmpty());
    EXPECT_THAT(Stored(), ElementsAre(L"Seven copies"));

    const ui::EasySetPreset* stored = Find(L"Seven copies", false);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(TextOf(stored->header.comment), L"For the board");
    EXPECT_EQ(TextOf(stored->header.version), L"1.2.6");
    // The icon stays chosen although it is not shown; the plain popup applies no groups of settings.
    EXPECT_EQ(stored->header.showsIcon, 0);
    EXPECT_EQ(stored->header.iconNumber, 12);
    EXPECT_EQ(std::memcmp(&stored->header.switches, "\0\0\0\0\0\0\0\0", 8), 0);

    const ui::EasySetList& list = ui::SheetEasySetList(sheet_.Context());
    ASSERT_NE(list.current, nullptr);
    EXPECT_EQ(list.current->Name(), L"Seven copies");
    const auto applied = ui::LoadSettingsBundleFromPreset(printer_.Handle(), *list.current, defaults, {});
    ASSERT_TRUE(applied);
    EXPECT_EQ(applied->settings.bJobOffset, settings_.bJobOffset);
    EXPECT_EQ(applied->settings.nCopies, defaults.nCopies);
}

TEST_F(SaveEasySet, ANameIsUniqueInItsStoreOnly) {
    Store(1, false);
    const INT_PTR result = Run([this](DialogUser user) {
        user.Click(IDOK);
        EXPECT_THAT(boxes_.Take(), ElementsAre(L"This entry cannot be used. \nEnter a name for the favorite."));
        EXPECT_EQ(user.FocusedControl(), IDC_EASYSET_NAME);

        user.Type(IDC_EASYSET_NAME, L"Stored 0");
        user.Click(IDOK);
        EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(L"\"Stored 0\" is already used")));

        user.Click(IDC_EASYSET_SHARED);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_THAT(Stored(), ElementsAre(L"Stored 0", L"Stored 0/user"));
}

TEST_F(SaveEasySet, TheLimitsCountTheStoredFavouritesAndNotTheDefaultOne) {
    struct Case {
        size_t shared, personal;
        bool sharedChecked, sharedEnabled;
    };
    for (const Case& each : {Case{29, 0, true, true}, Case{30, 19, false, false}, Case{0, 20, true, false}}) {
        Store(each.shared, false);
        Store(each.personal, true);
        const TestSheet sheet(printer_.Handle());
        InPopup([&] { return ui::OpenSaveEasySetDlg(nullptr, sheet.Context()); },
                [&](DialogUser user) {
                    EXPECT_EQ(user.IsChecked(IDC_EASYSET_SHARED), each.sharedChecked) << each.shared;
                    EXPECT_EQ(user.IsEnabled(IDC_EASYSET_SHARED), each.sharedEnabled) << each.shared;
                });
        ASSERT_TRUE(ui::EasySetList().SavePrinterEasySets(printer_.Handle()));
        ASSERT_TRUE(ui::EasySetList().SaveUserEasySets(printer_.Handle()));
    }
}

TEST_F(SaveEasySet, CancelStoresNothing) {
    const ui::EasySetPreset* current = ui::SheetEasySetList(sheet_.Context()).current;
    EXPECT_EQ(Run([](DialogUser user) {
                  user.Type(IDC_EASYSET_NAME, L"Never");
                  user.Click(IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_THAT(Stored(), IsEmpty());
    EXPECT_EQ(ui::SheetEasySetList(sheet_.Context()).current, current);
}

// A store that cannot be written leaves the list as it was, and the popup open.
TEST_F(SaveEasySet, AFailedWriteIsUndoneAndTold) {
    const ui::EasySetList& list = ui::SheetEasySetList(sheet_.Context());
    const ui::EasySetPreset* current = list.current;
    const INT_PTR result = Run([this](DialogUser user) {
        user.Type(IDC_EASYSET_NAME, L"Lost");
        ASSERT_TRUE(DeletePrinter(printer_.Handle()));
        user.Click(IDOK);
        EXPECT_THAT(boxes_.Take(), testing::SizeIs(1));
        EXPECT_TRUE(IsWindow(user.Window()));
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(list.current, current);
    EXPECT_EQ(list.CountStoredEasySets(false), 0u);
}

TEST_F(SaveEasySet, TheLabelsAreTheModelsTextsOfTheirKeys) {
    Run([](DialogUser user) {
        ExpectModelTexts(user, "Dlg_SaveEasySet",
                         {{IDC_EASYSET_NAME_LABEL, "SaveEasy_Name"},
                          {IDC_EASYSET_COMMENT_LABEL, "SaveEasy_Comment"},
                          {IDC_EASYSET_SHOW_ICON, "SaveEasy_Icon"},
                          {IDC_EASYSET_SHARED, "SaveEasy_Sharing"}});
        user.Click(IDCANCEL);
    });
}

class SaveEasySetWithOptions : public SaveEasySet {
protected:
    SaveEasySetWithOptions() : SaveEasySet(host::kTarvosC650, kDeviceModel) {}
};

TEST_F(SaveEasySetWithOptions, TheChosenGroupsAreStoredAndDefaultsClearThem) {
    const INT_PTR result = Run([](DialogUser user) {
        user.Type(IDC_EASYSET_NAME, L"All of it");
        EXPECT_FALSE(user.IsChecked(IDC_EASYSET_APPLY_PAPER));
        EXPECT_FALSE(user.IsEnabled(IDC_EASYSET_APPLY_SHARED_WATERMARKS));
        user.Click(IDC_EASYSET_APPLY_ALL);
        for (const int id : {IDC_EASYSET_APPLY_PAPER, IDC_EASYSET_APPLY_COPIES, IDC_EASYSET_APPLY_WATERMARKS,
                             IDC_EASYSET_APPLY_SHARED_WATERMARKS}) {
            EXPECT_TRUE(user.IsChecked(id)) << id;
        }
        user.Click(IDC_DEFAULTS);
        EXPECT_FALSE(user.IsChecked(IDC_EASYSET_APPLY_COPIES));
        EXPECT_EQ(user.Text(IDC_EASYSET_NAME), L"All of it");
        user.Click(IDC_EASYSET_APPLY_COPIES);
        user.Click(IDC_EASYSET_APPLY_WATERMARKS);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    const ui::EasySetPreset* stored = Find(L"All of it", false);
    ASSERT_NE(stored, nullptr);
    const PresetSectionSwitches& switches = stored->header.switches;
    EXPECT_EQ(switches.paper, 0);
    EXPECT_EQ(switches.copies, 1);
    EXPECT_EQ(switches.watermarks, 1);
    EXPECT_EQ(switches.publicWatermarks, 0);
    EXPECT_EQ(switches.colorProfiles, 0);
}

// The popup with the options names its texts apart from the plain one, its Defaults button too.
TEST_F(SaveEasySetWithOptions, TheLabelsAreTheModelsTextsOfTheirKeys) {
    Run([](DialogUser user) {
        ExpectModelTexts(user, "Dlg_SaveEasySet2",
                         {{IDC_EASYSET_NAME_LABEL, "SaveEasy2_Name"},
                          {IDC_EASYSET_COMMENT_LABEL, "SaveEasy2_Comment"},
                          {IDC_EASYSET_SHOW_ICON, "SaveEasy2_Icon"},
                          {IDC_EASYSET_SHARED, "SaveEasy2_Sharing"},
                          {IDC_EASYSET_OPTIONS_GROUP, "SaveEasy2_CallItem"},
                          {IDC_EASYSET_APPLY_PAPER, "SaveEasy2_Paper"},
                          {IDC_EASYSET_APPLY_COPIES, "SaveEasy2_Copies"},
                          {IDC_EASYSET_APPLY_PAPER_TYPES, "SaveEasy2_PaperTypeList"},
                          {IDC_EASYSET_APPLY_FORMS, "SaveEasy2_OverlayList"},
                          {IDC_EASYSET_APPLY_PER_PAGE, "SaveEasy2_PerPageList"},
                          {IDC_EASYSET_APPLY_WATERMARKS, "SaveEasy2_WMList"},
                          {IDC_EASYSET_APPLY_SHARED_WATERMARKS, "SaveEasy2_WMPub"},
                          {IDC_EASYSET_APPLY_ALL, "SaveEasy2_SelectAll"},
                          {IDC_DEFAULTS, "SaveEasy2_Default"}});
        user.Click(IDCANCEL);
    });
}

}  // namespace
}  // namespace orbelis::test
