#include "dproc/mfp/uni/popups/profile_manager.h"

#include <commctrl.h>

#include "common/stores/profile_store.h"
#include "dproc/mfp/uni/frame/child_pages.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/profile_manager.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

using testing::ElementsAre;

constexpr int kRgbTab = 0;
constexpr int kDestinationTab = 1;

ResidentProfileRecord Profile(const wchar_t* file, const wchar_t* name, int location = 0) {
    ResidentProfileRecord profile{};
    RECORD_FIELD(ResidentProfileRecord, szDownloadName).SetText(profile, std::wstring_view(file));
    RECORD_FIELD(ResidentProfileRecord, szProfileName).SetText(profile, std::wstring_view(name));
    profile.dwSrcType = location;
    return profile;
}

std::vector<std::wstring> Files(const std::vector<ResidentProfileRecord>& profiles) {
    std::vector<std::wstring> files;
    for (const ResidentProfileRecord& profile : profiles) files.emplace_back(profile.szDownloadName);
    return files;
}

class ProfileManager : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(WriteResidentProfiles(printer_.Handle(), ProfileKind::RgbSource,
                                          std::vector{Profile(L"office.icc", L"Office")}));
        ASSERT_TRUE(WriteResidentProfiles(printer_.Handle(), ProfileKind::Destination,
                                          std::vector{Profile(L"coated.icc", L"Coated")}));
        model_->pCapabilities->pProf_LocationList.push_back({{"Prof_Flash", 1, L"Flash Memory"}, {}});
    }

    void TearDown() override { model_->pCapabilities->pProf_LocationList.pop_back(); }

    INT_PTR Run(const std::function<void(DialogUser)>& script) {
        return InPopup([this] { return ui::OpenColorProfileDlg(nullptr, sheet_.Context()); }, script);
    }

    std::vector<std::wstring> Stored(ProfileKind kind) const {
        return Files(ReadResidentProfiles(printer_.Handle(), kind));
    }

    AttachedModel model_{kDriverModel, ui::kUiLibrary};
    TestPrinter printer_;
    TestSheet sheet_{printer_.Handle()};
    MessageBoxes boxes_{IDYES};
};

TEST_F(ProfileManager, OkWritesTheListsOfBothTabs) {
    const INT_PTR result = Run([](DialogUser user) {
        DialogUser page = user.ShownPage();
        EXPECT_THAT(page.ItemTexts(IDC_PROFILES), ElementsAre(L"office.icc"));
        page.Click(IDC_PROFILE_NEW);
        EXPECT_EQ(page.PickedItem(IDC_PROFILES), 1);
        page.Type(IDC_PROFILE_FILE, L"photo.icc");
        page.Type(IDC_PROFILE_NAME, L"Photo");
        page.Choose(IDC_PROFILE_LOCATION, 1);
        EXPECT_THAT(page.ItemTexts(IDC_PROFILES, 2), ElementsAre(L"Hard Disk", L"Flash Memory"));

        ASSERT_TRUE(user.SwitchTab(IDC_PROFILE_TABS, kDestinationTab));
        EXPECT_THAT(page.ItemTexts(IDC_PROFILES), ElementsAre(L"coated.icc"));
        ASSERT_TRUE(page.PickItem(IDC_PROFILES, 0));
        EXPECT_EQ(page.Text(IDC_PROFILE_NAME), L"Coated");
        page.Click(IDC_PROFILE_REMOVE);
        EXPECT_TRUE(page.ItemTexts(IDC_PROFILES).empty());
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_THAT(Stored(ProfileKind::RgbSource), ElementsAre(L"office.icc", L"photo.icc"));
    EXPECT_EQ(ReadResidentProfiles(printer_.Handle(), ProfileKind::RgbSource).at(1).dwSrcType, 1);
    EXPECT_TRUE(Stored(ProfileKind::Destination).empty());
    // The sheet took the lists that were written, so that applying it does not write the old ones back.
    EXPECT_THAT(Files(ui::LoadSheetLists(sheet_.Context()).profiles[0]), ElementsAre(L"office.icc", L"photo.icc"));
}

// An entry without a file name, or with the name and place of another, keeps its tab, its selection and OK.
TEST_F(ProfileManager, AnInvalidEntryHoldsEverything) {
    Run([](DialogUser user) {
        DialogUser page = user.ShownPage();
        page.Click(IDC_PROFILE_NEW);
        EXPECT_FALSE(user.IsEnabled(IDOK));
        EXPECT_FALSE(user.IsEnabled(IDC_PROFILE_TABS));
        page.Type(IDC_PROFILE_FILE, L"OFFICE.ICC");
        EXPECT_FALSE(user.IsEnabled(IDOK));
        EXPECT_FALSE(page.IsEnabled(IDC_PROFILE_NEW));
        // The tabs are disabled, and asked all the same, the page refuses to be left.
        SendMessageW(page.Window(), ui::kPageMayLeave, 0, 0);
        EXPECT_EQ(GetWindowLongPtrW(page.Window(), DWLP_MSGRESULT), 1);
        EXPECT_FALSE(page.IsEnabled(IDC_PROFILES));
        const HWND list = GetDlgItem(page.Window(), IDC_PROFILES);
        ListView_SetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        EXPECT_EQ(page.PickedItem(IDC_PROFILES), 1) << "the entry keeps the selection";
        EXPECT_EQ(user.ShownTab(IDC_PROFILE_TABS), kRgbTab);
        page.Choose(IDC_PROFILE_LOCATION, 1);
        EXPECT_TRUE(user.IsEnabled(IDOK));
        EXPECT_TRUE(user.SwitchTab(IDC_PROFILE_TABS, kDestinationTab));
        user.Click(IDCANCEL);
    });
    EXPECT_THAT(Stored(ProfileKind::RgbSource), ElementsAre(L"office.icc"));
}

// Cancel writes nothing; the place for new entries stays as the page set it.
TEST_F(ProfileManager, CancelLeavesTheListsAndKeepsTheNewEntryPlace) {
    sheet_.settings.dwProfSrcType = 7;
    const INT_PTR result = Run([](DialogUser user) {
        DialogUser page = user.ShownPage();
        page.Click(IDC_PROFILE_NEW);
        page.Type(IDC_PROFILE_FILE, L"new.icc");
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_THAT(Stored(ProfileKind::RgbSource), ElementsAre(L"office.icc"));
    EXPECT_EQ(sheet_.settings.dwProfSrcType, model_->DocDModeDefault.dwProfSrcType);
}

TEST_F(ProfileManager, IsPhotographedAndLeaksNoHandles) {
    const auto use = [](DialogUser user) {
        DialogUser page = user.ShownPage();
        page.PickItem(IDC_PROFILES, 0);
        RedrawWindow(user.Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        user.SwitchTab(IDC_PROFILE_TABS, kDestinationTab);
    };
    Run([&](DialogUser user) {
        use(user);
        user.SwitchTab(IDC_PROFILE_TABS, kRgbTab);
        Photograph(user, L"color-profile-manager");
    });
    const auto before = HandlesInUse();
    for (int round = 0; round < 200; ++round) Run(use);
    EXPECT_EQ(HandlesInUse(), before);
}

}  // namespace
}  // namespace orbelis::test
