/*
 * Plays a user working in the color profile dialog and checks what ends up on the printer and in
 * the sheet. SetUp registers office.icc as an RGB source and coated.icc as a destination; a test
 * then fills the fake device library if it needs one and hands Run a script that clicks and types
 * while the dialog is open. Checks inside the script look at the controls, and checks after Run
 * read the lists back from the printer. The model's capabilities are changed for some tests, so
 * each change has to be in place before Run and undone afterwards.
 */
#include "dproc/mfp/uni/popups/profile_manager.h"

#include <commctrl.h>

#include <cstring>
#include <utility>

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
// Holds only for the page that asks the device. The local page shows the simulations at index 1.
constexpr int kDestinationTab = 1;

// The record starts zeroed, so fields not named here are zero. The default location 0 is the one
// the dialog lists as "Hard Disk".
ResidentProfileRecord Profile(const wchar_t* file, const wchar_t* name, int location = 0) {
    ResidentProfileRecord profile{};
    RECORD_FIELD(ResidentProfileRecord, szDownloadName).SetText(profile, std::wstring_view(file));
    RECORD_FIELD(ResidentProfileRecord, szProfileName).SetText(profile, std::wstring_view(name));
    profile.dwSrcType = location;
    return profile;
}

// Keeps the order of the records, so comparisons with ElementsAre check the order of the list as
// well as its members.
std::vector<std::wstring> Files(const std::vector<ResidentProfileRecord>& profiles) {
    std::vector<std::wstring> files;
    for (const ResidentProfileRecord& profile : profiles) files.emplace_back(profile.szDownloadName);
    return files;
}

// Copying at most size minus one into a zeroed entry leaves a terminator even when the text is
// cut. The file goes to column4 and the name to column3, the reverse of the parameter order. The
// default "Prof_HDD" matches location 0 of Profile(), which is how office.icc on the device counts
// as the office.icc already registered. The colorSpace is a recognisable marker that the move test
// looks for in the stored record.
MibProfileEntry DeviceItem(const char* file, const char* name, const char* location = "Prof_HDD") {
    MibProfileEntry item{};
    std::strncpy(item.column3, name, sizeof item.column3 - 1);
    std::strncpy(item.column4, file, sizeof item.column4 - 1);
    std::strncpy(item.location, location, sizeof item.location - 1);
    item.colorSpace = 0x1234;
    return item;
}

// Plays the device's library.
class StoredProfiles : public ui::DeviceProfileSource {
public:
    // Gives the same answer whatever is asked, and returns a copy. Each item carries its kind, so
    // one answer serves both tabs. Tests set the items before Run.
    std::vector<std::pair<ProfileKind, MibProfileEntry>> Ask(const std::string&, const std::string&) override {
        return items;
    }

    std::vector<std::pair<ProfileKind, MibProfileEntry>> items;
};

class ProfileManager : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(WriteResidentProfiles(printer_.Handle(), ProfileKind::RgbSource,
                                          std::vector{Profile(L"office.icc", L"Office")}));
        ASSERT_TRUE(WriteResidentProfiles(printer_.Handle(), ProfileKind::Destination,
                                          std::vector{Profile(L"coated.icc", L"Coated")}));
        // Gives the entries a second place to choose, at index 1. TearDown takes the last element
        // off again, so a test must leave the end of this list as it found it.
        model_->pCapabilities->pProf_LocationList.push_back({{"Prof_Flash", 1, L"Flash Memory"}, {}});
        RebuildConstraintEngine();
    }

    void TearDown() override { model_->pCapabilities->pProf_LocationList.pop_back(); }

    // Returns the dialog's own result, IDOK or IDCANCEL where the script clicks one of them. A
    // failing ASSERT in a script leaves only the script, so the checks after Run are still carried
    // out.
    INT_PTR Run(const std::function<void(DialogUser)>& script) {
        return InPopup([this] { return ui::OpenColorProfileDlg(nullptr, sheet_.Context(), device_); }, script);
    }

    // Reads from the printer, not from the dialog or the sheet, so it shows what was really
    // written.
    std::vector<std::wstring> Stored(ProfileKind kind) const {
        return Files(ReadResidentProfiles(printer_.Handle(), kind));
    }

    AttachedModel model_{kDriverModel, ui::kUiLibrary};
    TestPrinter printer_;
    // Has to be declared after printer_, because it is built from the printer's handle and members
    // are constructed in order of declaration.
    TestSheet sheet_{printer_.Handle()};
    StoredProfiles device_;
    MessageBoxes boxes_{IDYES};
};

TEST_F(ProfileManager, TheLabelsAreTheModelsTextsOfTheirKeys) {
    Run([](DialogUser user) {
        ExpectModelTexts(user.ShownPage(), "Dlg_ManageProfile",
                         {{IDC_DEVICE_PROFILES_LABEL, "Prof_Available"},
                          {IDC_PROFILE_MOVE, "Prof_Add"},
                          {IDC_PROFILE_MOVE_ALL, "Prof_AddAll"},
                          {IDC_PROFILES_LABEL, "Prof_DrvList"},
                          {IDC_PROFILE_GROUP, "Prof_Edit"}});
        user.Click(IDCANCEL);
    });
}

TEST_F(ProfileManager, OkWritesTheListsOfBothTabs) {
    const INT_PTR result = Run([](DialogUser user) {
        DialogUser page = user.ShownPage();
        EXPECT_THAT(page.ItemTexts(IDC_PROFILES), ElementsAre(L"office.icc"));
        page.Click(IDC_PROFILE_NEW);
        // The new entry goes below office.icc and is selected at once, so the typing that follows
        // fills row 1.
        EXPECT_EQ(page.PickedItem(IDC_PROFILES), 1);
        page.Type(IDC_PROFILE_FILE, L"photo.icc");
        page.Type(IDC_PROFILE_NAME, L"Photo");
        // Index 1 is the place added in SetUp. It appears in column 2 as "Flash Memory" and is
        // stored as dwSrcType 1.
        page.Choose(IDC_PROFILE_LOCATION, 1);
        EXPECT_THAT(page.ItemTexts(IDC_PROFILES, 2), ElementsAre(L"Hard Disk", L"Flash Memory"));

        // The switch succeeds because the new entry now has a file name of its own. The same page
        // object serves both tabs; only the list in it changes.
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
    // An emptied list is written too: coated.icc is gone from the printer, not merely from the
    // dialog.
    EXPECT_TRUE(Stored(ProfileKind::Destination).empty());
    // The sheet took the lists that were written, so that applying it does not write the old ones back.
    EXPECT_THAT(Files(ui::LoadSheetLists(sheet_.Context()).profiles[0]), ElementsAre(L"office.icc", L"photo.icc"));
}

// An entry without a file name, or with the name and place of another, keeps its tab, its selection and OK.
TEST_F(ProfileManager, AnInvalidEntryHoldsEverything) {
    Run([](DialogUser user) {
        DialogUser page = user.ShownPage();
        // The new entry has no file name yet, which alone is enough to disable OK and the tabs.
        page.Click(IDC_PROFILE_NEW);
        EXPECT_FALSE(user.IsEnabled(IDOK));
        EXPECT_FALSE(user.IsEnabled(IDC_PROFILE_TABS));
        // Differs from office.icc in case only and has the same place, so it counts as a
        // duplicate.
        page.Type(IDC_PROFILE_FILE, L"OFFICE.ICC");
        EXPECT_FALSE(user.IsEnabled(IDOK));
        EXPECT_FALSE(page.IsEnabled(IDC_PROFILE_NEW));
        // The tabs are disabled, and asked all the same, the page refuses to be left.
        SendMessageW(page.Window(), ui::kPageMayLeave, 0, 0);
        // A dialog procedure leaves its answer to a message in DWLP_MSGRESULT; 1 means the page
        // refuses.
        EXPECT_EQ(GetWindowLongPtrW(page.Window(), DWLP_MSGRESULT), 1);
        EXPECT_FALSE(page.IsEnabled(IDC_PROFILES));
        const HWND list = GetDlgItem(page.Window(), IDC_PROFILES);
        // The message reaches the list even though it is disabled for input, so the page itself
        // has to put the selection back on row 1.
        ListView_SetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        EXPECT_EQ(page.PickedItem(IDC_PROFILES), 1) << "the entry keeps the selection";
        EXPECT_EQ(user.ShownTab(IDC_PROFILE_TABS), kRgbTab);
        // The same file name at another place is no duplicate, so changing the location alone
        // frees OK and the tabs.
        page.Choose(IDC_PROFILE_LOCATION, 1);
        EXPECT_TRUE(user.IsEnabled(IDOK));
        EXPECT_TRUE(user.SwitchTab(IDC_PROFILE_TABS, kDestinationTab));
        user.Click(IDCANCEL);
    });
    EXPECT_THAT(Stored(ProfileKind::RgbSource), ElementsAre(L"office.icc"));
}

// Cancel writes nothing; the place for new entries stays as the page set it.
TEST_F(ProfileManager, CancelLeavesTheListsAndKeepsTheNewEntryPlace) {
    // Must differ from the model's default, or the last check could not tell that the page had set
    // the value. Cancel does not bring the 7 back.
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

// A device profile that the list has is not offered again; it is marked, and its file and place cannot be changed.
TEST_F(ProfileManager, MovesTheDeviceProfilesIntoTheList) {
    device_.items = {{ProfileKind::RgbSource, DeviceItem("office.icc", "Office")},
                     {ProfileKind::RgbSource, DeviceItem("vivid.icc", "Vivid")},
                     {ProfileKind::RgbSource, DeviceItem("proof.icc", "Proof")},
                     {ProfileKind::RgbSource, DeviceItem("lost.icc", "Lost", "Prof_Nowhere")},
                     {ProfileKind::Destination, DeviceItem("coated.icc", "Coated")}};
    Run([](DialogUser user) {
        DialogUser page = user.ShownPage();
        // Of the four RGB sources, office.icc is left out as already registered and lost.icc
        // because its place is not among the model's locations. The destination belongs to the
        // other tab.
        EXPECT_THAT(page.ItemTexts(IDC_DEVICE_PROFILES), ElementsAre(L"vivid.icc", L"proof.icc"));
        EXPECT_THAT(page.ItemTexts(IDC_DEVICE_PROFILES, 1), ElementsAre(L"Vivid", L"Proof"));
        ASSERT_TRUE(page.PickItem(IDC_PROFILES, 0));
        EXPECT_FALSE(page.IsEnabled(IDC_PROFILE_FILE)) << "a profile of the device";
        EXPECT_TRUE(page.IsEnabled(IDC_PROFILE_NAME));

        ASSERT_TRUE(page.PickItem(IDC_DEVICE_PROFILES, 1));
        page.Click(IDC_PROFILE_MOVE);
        EXPECT_THAT(page.ItemTexts(IDC_DEVICE_PROFILES), ElementsAre(L"vivid.icc"));
        EXPECT_THAT(page.ItemTexts(IDC_PROFILES), ElementsAre(L"office.icc", L"proof.icc"));
        // The moved row was the last one, so the selection falls back to the row that remains.
        EXPECT_EQ(page.PickedItem(IDC_DEVICE_PROFILES), 0);

        // Removing a profile of the device offers it again.
        page.PickItem(IDC_PROFILES, 0);
        page.Click(IDC_PROFILE_REMOVE);
        // office.icc returns to the front: the offer follows the device's order, not the order of
        // removal.
        EXPECT_THAT(page.ItemTexts(IDC_DEVICE_PROFILES), ElementsAre(L"office.icc", L"vivid.icc"));
        // The moved profiles are appended in the order offered. After proof.icc come office.icc
        // and vivid.icc, which is the order checked in the stored list.
        page.Click(IDC_PROFILE_MOVE_ALL);
        EXPECT_TRUE(page.ItemTexts(IDC_DEVICE_PROFILES).empty());
        EXPECT_FALSE(page.IsEnabled(IDC_PROFILE_MOVE_ALL));

        ASSERT_TRUE(user.SwitchTab(IDC_PROFILE_TABS, kDestinationTab));
        EXPECT_TRUE(page.ItemTexts(IDC_DEVICE_PROFILES).empty()) << "coated.icc is in the list already";
        user.Click(IDOK);
    });
    const auto stored = ReadResidentProfiles(printer_.Handle(), ProfileKind::RgbSource);
    EXPECT_THAT(Files(stored), ElementsAre(L"proof.icc", L"office.icc", L"vivid.icc"));
    uint32_t value = 0;
    // Reads four bytes by offset from proof.icc, the first record and one that came from the
    // device. The check depends on the record's layout; memcpy makes the read independent of
    // alignment.
    std::memcpy(&value, reinterpret_cast<const uint8_t*>(&stored.at(0)) + 168, sizeof value);
    EXPECT_EQ(value, 0x1234u) << "the device's value stays behind the location";
}

// An entry typed by hand that names a profile of the device, at its place, is a copy of one that is offered: it holds
// OK until it is named otherwise, and stays an entry of the user's own.
TEST_F(ProfileManager, AHandMadeEntryMayNotCopyADeviceProfile) {
    device_.items = {{ProfileKind::RgbSource, DeviceItem("vivid.icc", "Vivid")}};
    Run([](DialogUser user) {
        DialogUser page = user.ShownPage();
        page.Click(IDC_PROFILE_NEW);
        page.Type(IDC_PROFILE_FILE, L"VIVID.ICC");
        EXPECT_FALSE(user.IsEnabled(IDOK));
        // The file field stays editable and vivid.icc stays on offer, so typing a device profile's
        // name does not turn the entry into that profile. Otherwise the user could not correct the
        // name.
        EXPECT_TRUE(page.IsEnabled(IDC_PROFILE_FILE));
        EXPECT_THAT(page.ItemTexts(IDC_DEVICE_PROFILES), ElementsAre(L"vivid.icc"));
        page.Type(IDC_PROFILE_FILE, L"own.icc");
        EXPECT_TRUE(user.IsEnabled(IDOK));
        user.Click(IDCANCEL);
    });
}

// Where the device keeps its files by 8.3 names, a longer one holds OK.
TEST_F(ProfileManager, WhereTheModelWantsThemFileNamesAreShort) {
    const int fileNames = std::exchange(model_->pCapabilities->nColorProfile_FileName, 2);
    Run([](DialogUser user) {
        DialogUser page = user.ShownPage();
        page.Click(IDC_PROFILE_NEW);
        // Nine characters stand before the dot, one more than 8.3 allows; photo123.icc has exactly
        // eight.
        page.Type(IDC_PROFILE_FILE, L"photo1234.icc");
        EXPECT_FALSE(user.IsEnabled(IDOK));
        page.Type(IDC_PROFILE_FILE, L"photo123.icc");
        EXPECT_TRUE(user.IsEnabled(IDOK));
        user.Click(IDCANCEL);
    });
    model_->pCapabilities->nColorProfile_FileName = fileNames;
}

// All of the device's profiles move only when the list can take them all; one at a time, until it is full.
TEST_F(ProfileManager, MovingAllTakesNoMoreThanTheListHolds) {
    for (int n = 0; n < 10; ++n) {
        const std::string file = "device" + std::to_string(n) + ".icc";
        device_.items.push_back({ProfileKind::RgbSource, DeviceItem(file.c_str(), "Device")});
    }
    Run([](DialogUser user) {
        DialogUser page = user.ShownPage();
        EXPECT_EQ(page.ItemTexts(IDC_DEVICE_PROFILES).size(), 10u);
        EXPECT_FALSE(page.IsEnabled(IDC_PROFILE_MOVE_ALL)) << "ten and the one registered are eleven";
        // The list holds ten: office.icc and nine moved profiles fill it. Row 0 is picked each
        // time because the remaining rows move up.
        for (int moved = 0; moved < 9; ++moved) {
            ASSERT_TRUE(page.PickItem(IDC_DEVICE_PROFILES, 0));
            page.Click(IDC_PROFILE_MOVE);
        }
        EXPECT_EQ(page.ItemTexts(IDC_PROFILES).size(), 10u);
        // One profile is still offered and selected, so only the full list can be what disables
        // the button.
        ASSERT_TRUE(page.PickItem(IDC_DEVICE_PROFILES, 0));
        EXPECT_FALSE(page.IsEnabled(IDC_PROFILE_MOVE));
        EXPECT_FALSE(page.IsEnabled(IDC_PROFILE_NEW));
        user.Click(IDCANCEL);
    });
}

// A device may hold more profiles than a list can register: all of them are offered, and stay offered as others move.
TEST_F(ProfileManager, OffersEveryProfileThatTheDeviceHolds) {
    // Being static, it can be used in the script's lambda without a capture.
    static constexpr size_t kOnDevice = 20;  // as many as the device's file list names
    std::vector<std::wstring> files;
    for (size_t n = 0; n < kOnDevice; ++n) {
        const std::string file = "device" + std::to_string(n) + ".icc";
        device_.items.push_back({ProfileKind::RgbSource, DeviceItem(file.c_str(), "Device")});
        files.emplace_back(file.begin(), file.end());
    }
    Run([&files](DialogUser user) {
        DialogUser page = user.ShownPage();
        EXPECT_EQ(page.ItemTexts(IDC_DEVICE_PROFILES), files);
        // Takes the last row, index 19, so a list cut off at some smaller number would fail here.
        ASSERT_TRUE(page.PickItem(IDC_DEVICE_PROFILES, static_cast<int>(kOnDevice) - 1));
        page.Click(IDC_PROFILE_MOVE);
        EXPECT_THAT(page.ItemTexts(IDC_PROFILES), ElementsAre(L"office.icc", files.back()));
        // The expected offer shrinks along with the dialog's. This comes after the check above,
        // which still needs the last name.
        files.pop_back();
        EXPECT_EQ(page.ItemTexts(IDC_DEVICE_PROFILES), files);

        ASSERT_TRUE(page.PickItem(IDC_PROFILES, 1));
        page.Click(IDC_PROFILE_REMOVE);
        EXPECT_EQ(page.ItemTexts(IDC_DEVICE_PROFILES).size(), kOnDevice);
        user.Click(IDCANCEL);
    });
}

// The models of the fourth colour type keep their profiles with the driver: the page asks no device, its tabs are
// the RGB sources and the simulations, and OK writes those two.
TEST_F(ProfileManager, TheLocalPageKeepsSourcesAndSimulations) {
    // Set before Run so that the dialog opens with this type, and put back before the checks,
    // which need only the printer.
    const ColorType colorType = std::exchange(model_->pCapabilities->nColorType, static_cast<ColorType>(4));
    // Offered on purpose: if the page did use the device's answer, vivid.icc would be there to
    // show up.
    device_.items = {{ProfileKind::RgbSource, DeviceItem("vivid.icc", "Vivid")}};
    const INT_PTR result = Run([](DialogUser user) {
        DialogUser page = user.ShownPage();
        EXPECT_FALSE(page.IsShown(IDC_DEVICE_PROFILES));
        EXPECT_THAT(page.ItemTexts(IDC_PROFILES), ElementsAre(L"office.icc"));
        ASSERT_TRUE(user.SwitchTab(IDC_PROFILE_TABS, 1));
        // Empty because SetUp registers no simulation. The destinations keep coated.icc, since
        // this page does not write them.
        EXPECT_TRUE(page.ItemTexts(IDC_PROFILES).empty());
        page.Click(IDC_PROFILE_NEW);
        page.Type(IDC_PROFILE_FILE, L"press.icc");
        user.Click(IDOK);
    });
    model_->pCapabilities->nColorType = colorType;
    EXPECT_EQ(result, IDOK);
    EXPECT_THAT(Stored(ProfileKind::Simulation), ElementsAre(L"press.icc"));
    EXPECT_THAT(Stored(ProfileKind::RgbSource), ElementsAre(L"office.icc"));
    EXPECT_THAT(Stored(ProfileKind::Destination), ElementsAre(L"coated.icc"));
}

TEST_F(ProfileManager, IsPhotographedAndLeaksNoHandles) {
    const auto use = [](DialogUser user) {
        DialogUser page = user.ShownPage();
        page.PickItem(IDC_PROFILES, 0);
        // Paints the window and its children at once, so handles taken while drawing are part of
        // the count.
        RedrawWindow(user.Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        user.SwitchTab(IDC_PROFILE_TABS, kDestinationTab);
    };
    device_.items = {{ProfileKind::RgbSource, DeviceItem("vivid.icc", "Vivid")},
                     {ProfileKind::RgbSource, DeviceItem("office.icc", "Office")}};
    Run([&](DialogUser user) {
        use(user);
        user.SwitchTab(IDC_PROFILE_TABS, kRgbTab);
        user.ShownPage().PickItem(IDC_PROFILES, 0);
        Photograph(user, L"color-profile-manager");
    });
    // Counted after a first complete run, so that handles created once and then kept are not taken
    // for leaks. From here on, one handle lost per opening would add up to 200.
    const auto before = HandlesInUse();
    for (int round = 0; round < 200; ++round) Run(use);
    EXPECT_EQ(HandlesInUse(), before);
}

}  // namespace
}  // namespace orbelis::test
