// The middle server's popup, opened through its export as the plug-in opens it when a job starts.
#include <commctrl.h>
#include <windowsx.h>

#include <cstring>

#include "common/cipher/text_cipher.h"
#include "common/device/control_info.h"
#include "common/device/interim_ui_record.h"
#include "common/device/oapi_com.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/locals.h"
#include "common/exports/device_link.h"
#include "common/exports/ui_exports.h"
#include "common/model/capabilities/device_options.h"
#include "common/records/user_auth.h"
#include "common/stores/user_auth_store.h"
#include "dproc/mfp/uni/frame/stop_icons.h"
#include "dproc/mfp/uni/popups/authentication_work.h"
#include "dproc/mfp/uni/popups/middle_server_authentication.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "dproc/mfp/uni/ui_library.h"
#include "host/open_api/web_device_wire.h"
#include "platform/module.h"
#include "resources/dialog_ids.h"
#include "tests/support/device/simulated_web_device.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/dialogs/scripted_checker.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/dialogs/window_picture.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"
#include "tests/support/stores/store_samples.h"

namespace orbelis::test {
namespace {

using namespace ui;

// Each kind of item has its own range of control ids, and items of one kind count up in it in the
// server's order: the two text items get 5500 and 5501. A yes/no item takes two ids, one for each
// choice. A date takes six, from kWhen + kYear = 7000 to kWhen + kZone = 7005.
constexpr int kUserName = 5500, kPassword = 5501, kRoom = 6000, kColour = 6500, kFloor = 7500, kWhen = 7000;
// Offsets of a date's parts, added to kWhen for the input controls and to the date's first label
// id for its captions. The order matters: the tests also use it, less one, as the index of a
// stored part.
enum { kYear, kMonth, kDay, kHour, kMinute, kZone };
// The labels of a date's separators, behind its captions.
enum { kSlash1 = kZone + 1, kSlash2, kColon };
constexpr int kPublicUser = 999;
constexpr int kPublicUserIcon = 3324;
constexpr int kVerify = 2177;

// Makes a required text item of 1 to 20 characters. The role tells the user name and the password
// from other texts; 0 stands for neither. A caller that needs another text kind overwrites `kind`
// afterwards.
MiddleServerItem TextItem(std::string name, std::string key, uint8_t input, uint8_t role) {
    return {.name = std::move(name),
            .key = std::move(key),
            .role = role,
            .requirement = kRequired,
            .kind = static_cast<uint8_t>(ItemKind::Text),
            .inputKind = input,
            .characterClass = kPrintable,
            .minLength = 1,
            .maxLength = 20};
}

// One item of each of five kinds, with text twice, because the user name and the password are both
// texts. The order is part of what the tests rely on: it gives the control ids and the places in
// the stored record, so the name is entries[0] and the password entries[1]. itemCount is set by
// hand and has to follow the list.
MiddleServerSettings SampleServer() {
    MiddleServerSettings server{.serverName = "door", .itemCount = 6, .tail = "end"};
    server.items = {
        TextItem("Benutzer \xC3\xBC", "UsrName", kPlainInput, kInterimRoleUserName),
        TextItem("Kennwort", "UsrPass", kPasswordInput, kInterimRolePassword),
        {.name = "Room",
         .key = "Room",
         .requirement = kOptional,
         .kind = static_cast<uint8_t>(ItemKind::Number),
         .inputKind = kPlainInput,
         .minimum = 1,
         .maximum = 999},
        {.name = "Colour",
         .key = "Colour",
         .requirement = kOptional,
         .kind = static_cast<uint8_t>(ItemKind::YesNo),
         .number = 1,
         .choices = {"Yes", "No"}},
        {.name = "Floor",
         .key = "Floor",
         .requirement = kRequired,
         .kind = static_cast<uint8_t>(ItemKind::List),
         .entries = {{"F1", "First"}, {"F2", "Second"}}},
        {.name = "When",
         .key = "When",
         .requirement = kRequired,
         .kind = static_cast<uint8_t>(ItemKind::DateTime),
         .dateKind = 4},
    };
    return server;
}

// The entries of the lists carry no option: pick them by their place.
void Pick(DialogUser user, int listId, int index) {
    // Selecting an entry by message sends the dialog no notification, so the command that a user's
    // choice would cause is sent by hand. Without it the popup would not learn of the new
    // selection.
    const HWND list = GetDlgItem(user.Window(), listId);
    ComboBox_SetCurSel(list, index);
    FORWARD_WM_COMMAND(user.Window(), listId, list, CBN_SELENDOK, SendMessageW);
}

// Gives the place of the entry, or -1 when nothing is selected.
int Picked(DialogUser user, int listId) {
    return ComboBox_GetCurSel(GetDlgItem(user.Window(), listId));
}

// The entry of a time zone list whose value is this offset.
int ZoneEntry(DialogUser user, int hours, int minutes) {
    // An entry's value holds the minutes in the low word and the hours in the high word. One hour
    // ahead is 0x00010000; half an hour behind is hours 0 and minutes -30, thus 0x0000FFE2, so the
    // sign has to sit in the minutes. The cast brings the pointer-sized item data down to the 32
    // bits that MAKELONG gives. With no match the result is -1, which Pick would turn into an
    // empty selection.
    const HWND list = GetDlgItem(user.Window(), kWhen + kZone);
    for (int index = 0; index < ComboBox_GetCount(list); ++index) {
        if (static_cast<LONG>(ComboBox_GetItemData(list, index)) == MAKELONG(minutes, hours)) return index;
    }
    return -1;
}

// Every entry that the sample server asks for, as the user of this name gives them.
void Fill(DialogUser user, const wchar_t* name) {
    // Room and Colour are optional and stay as they are. The text "1" will do for every part of
    // the date, so two calls with the same name give the same entries, which the test of the
    // change mark relies on.
    user.Type(kUserName, name);
    user.Type(kPassword, L"pw");
    Pick(user, kFloor, 0);
    for (const int part : {kYear, kMonth, kDay, kHour, kMinute}) user.Type(kWhen + part, L"1");
    Pick(user, kWhen + kZone, ZoneEntry(user, 1, 0));
}

// The library is loaded at the first call and stays loaded for the life of the process, so the
// function pointers taken from it remain valid from test to test.
HMODULE UiLibrary() {
    static const HMODULE library = LoadLibraryW(InstalledPath(L"VELDRW_U.dll").c_str());
    return library;
}

// Opens the popup through the library's export, with the records kept at the printer, as at a
// job's start. Call makes the bare call, Run plays a script on the popup that it opens, and Stored
// and Entered read back what OK has written.
class MiddleServerPopup : public testing::Test {
protected:
    MiddleServerPopup() {
        // The control info and the renewal flag carry the same number, 7, which OK is later
        // expected to write into the stored record. The blank interim record has to exist too:
        // while there is control info but no such record, the call ends with IDCANCEL and nobody
        // is asked.
        WriteControlInfo(printer_.Handle(), 7, SampleServer());
        kRenewalFlag.Write(printer_.Handle(), 7);
        kInterimUITmp.Write(printer_.Handle(), InterimUIRecord{});
        settings_.nMiddleServerUserType = kUserRegistered;
    }

    // Used without a script where no popup may appear: the call then has to come back by itself.
    // The last argument is the job's device record, which is null here; the Verify test builds its
    // own arguments to pass one.
    int Call() {
        const auto popup =
            FindExport<decltype(Popup_MiddleServerAuthenticDlg)>(UiLibrary(), "Popup_MiddleServerAuthenticDlg");
        HANDLE handle = printer_.Handle();
        UserSettingPopupArgs arguments{&settings_, &options_, &handle, nullptr};
        return popup(&arguments);
    }

    INT_PTR Run(const std::function<void(DialogUser)>& script) {
        return InPopup([&] { return Call(); }, script);
    }

    // The store holds plain bytes, so the fields are copied out of them and not read through a
    // cast pointer. There must be a stored record, or value() throws.
    InterimUIFields Stored() const {
        InterimUIFields fields;
        const InterimUIRecord record = kInterimUITmp.Read(printer_.Handle()).value();
        std::memcpy(&fields, record.data(), sizeof fields);
        return fields;
    }

    // The length comes from the stored record, so it is held between 0 and the size of the value
    // before it is used as a byte count. The text is copied into a string before the deciphered
    // buffer goes out of scope.
    std::string Entered(const InterimUIEntry& entry) const {
        const ByteView stored(entry.value, std::clamp<int>(entry.length, 0, sizeof entry.value));
        return std::string(TextCipher(printer_.Handle()).DecryptUITextAes(stored).View());
    }

    // Members are built in this order: the model has to be attached before the settings and the
    // options copy their defaults from it, and all of them stand before the constructor's body
    // writes the records.
    AttachedModel model_{kDriverModel};
    TestPrinter printer_;
    DocDMode settings_ = model_->DocDModeDefault;
    DevOption options_ = model_->DevOptionDefault;
    MessageBoxes boxes_;
};

TEST_F(MiddleServerPopup, OkStoresTheEntriesEnciphered) {
    const INT_PTR result = Run([](DialogUser user) {
        // Label ids start at 5000, so this is the label of the first item. The star is put behind
        // the name of a required item.
        EXPECT_EQ(user.Text(kUserName - 5500 + 5000), L"Benutzer \u00FC *") << "names are UTF-8";
        EXPECT_TRUE(GetWindowLongW(GetDlgItem(user.Window(), kPassword), GWL_STYLE) & ES_PASSWORD);
        user.Type(kUserName, L"ada");
        user.Type(kPassword, L"hunter2-ms");
        user.Type(kRoom, L"42");
        user.Click(kColour + 1);
        Pick(user, kFloor, 1);
        for (const auto& [part, text] :
             {std::pair{kYear, L"2027"}, {kMonth, L"1"}, {kDay, L"31"}, {kHour, L"23"}, {kMinute, L"5"}}) {
            user.Type(kWhen + part, text);
        }
        // The hours of this zone are 0, so a sign kept with the hours alone would be lost. The
        // second popup below checks that the same entry is selected again.
        Pick(user, kWhen + kZone, ZoneEntry(user, 0, -30));
        SavePicture(CaptureClientArea(user.Window()).Get(), L"middle-server-authentication");
        user.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(settings_.nMiddleServerUserType, kUserRegistered);
    const InterimUIFields stored = Stored();
    EXPECT_EQ(stored.entryCount, 6);
    EXPECT_STREQ(stored.szServerName, "door");
    EXPECT_EQ(stored.renewalCount, 7u);
    EXPECT_EQ(Entered(stored.entries[0]), "ada");
    EXPECT_EQ(Entered(stored.entries[1]), "hunter2-ms");
    // Deciphering above shows that the password can be had back; this search of the raw record
    // shows that it does not also stand there in plain text. Part of the password is enough to
    // find it.
    EXPECT_FALSE(HoldsText(AsChars(BytesOfRecord(stored)), L"hunter2"));

    // The next job shows the name again, and asks for the password anew only where the item says so.
    Run([](DialogUser user) {
        EXPECT_EQ(user.Text(kUserName), L"ada");
        EXPECT_EQ(user.Text(kPassword), L"hunter2-ms");
        EXPECT_EQ(user.Text(kRoom), L"42");
        EXPECT_TRUE(user.IsChecked(kColour + 1));
        EXPECT_EQ(Picked(user, kFloor), 1);
        EXPECT_EQ(user.Text(kWhen + kDay), L"31");
        EXPECT_EQ(Picked(user, kWhen + kZone), ZoneEntry(user, 0, -30)) << "half an hour behind comes back";
    });
}

// The script changes both things that OK would write, the entries and the kind of user, so the two
// comparisons at the end have something to catch.
TEST_F(MiddleServerPopup, CancelLeavesEveryByteAsItWas) {
    const InterimUIRecord before = kInterimUITmp.Read(printer_.Handle()).value();
    const DocDMode settings = settings_;
    const INT_PTR result = Run([](DialogUser user) {
        user.Type(kUserName, L"ada");
        user.Type(kPassword, L"hunter2-ms");
        user.Click(kPublicUser);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(kInterimUITmp.Read(printer_.Handle()), before);
    EXPECT_EQ(std::memcmp(&settings, &settings_, sizeof settings), 0);
}

TEST_F(MiddleServerPopup, VerifyLogsInWithWhatIsEnteredAndKeepsNoneOfIt) {
    SetEnvironmentVariableA(wire::kTimeoutVariable, "500");
    WebDeviceScenario scenario;
    SetCapability(scenario.capability, "MiddleServer", "None", false, 7);
    scenario.accounts = {{.user = "ada", .password = "hunter2-ms"}};
    SimulatedWebDevice device(91, scenario);
    // The popup finds the device through these options: the address of the simulated one is put
    // where a stored address is read, so the login that Verify makes arrives in its journal.
    options_.CustomAcquisition = kAddressStored;
    std::ranges::copy(device.Address(), options_.IPAddress);
    // An option's place in the model's list is also its index in OptionIndex, and what is stored
    // there is the nValue of the chosen entry, not the entry's place.
    const int position = FindDeviceOption(*model_->pDeviceOptions, "DevUserAuthentication").value();
    options_.OptionIndex[position] =
        FindOption((*model_->pDeviceOptions)[position].pValues, "DevUserAuthentic_GeneralSV")->nValue;

    // The job's record, as the capability check leaves it.
    const auto create = FindExport<decltype(OAPICom_Create)>(UiLibrary(), "OAPICom_Create");
    const auto remove = FindExport<decltype(OAPICom_Delete)>(UiLibrary(), "OAPICom_Delete");
    auto* com = static_cast<OAPICom*>(create());
    // The flags mark both blocks as present, and the blocks are copied from the scenario that the
    // simulated device answers from, so the record and the device agree.
    com->configurationCached = com->capabilityCached = 1;
    std::memcpy(com->configuration, &scenario.configuration, sizeof scenario.configuration);
    std::memcpy(com->capability, &scenario.capability, sizeof scenario.capability);
    const InterimUIRecord before = kInterimUITmp.Read(printer_.Handle()).value();

    HANDLE handle = printer_.Handle();
    UserSettingPopupArgs arguments{&settings_, &options_, &handle, com};
    const auto popup =
        FindExport<decltype(Popup_MiddleServerAuthenticDlg)>(UiLibrary(), "Popup_MiddleServerAuthenticDlg");
    std::vector<std::wstring> told;
    InPopup([&] { return popup(&arguments); },
            [&](DialogUser user) {
                ASSERT_TRUE(user.IsEnabled(kVerify));
                user.Type(kUserName, L"ada");
                user.Type(kPassword, L"wrong");
                Pick(user, kFloor, 0);
                for (const auto& [part, text] :
                     {std::pair{kYear, L"2027"}, {kMonth, L"1"}, {kDay, L"31"}, {kHour, L"23"}, {kMinute, L"5"}}) {
                    user.Type(kWhen + part, text);
                }
                Pick(user, kWhen + kZone, ZoneEntry(user, 0, -30));
                user.Click(kVerify);
                user.Type(kPassword, L"hunter2-ms");
                user.Click(kVerify);
                // The boxes are collected while the popup is still open, so the list holds exactly
                // what the two clicks on Verify told.
                told = boxes_.Take();
                user.Click(IDCANCEL);
            });
    remove(com);
    // Stops the test before told[0] and told[1] are read if a box is missing; the journal in the
    // message then shows how far the device was reached.
    ASSERT_EQ(told.size(), 2u) << testing::PrintToString(device.Journal());
    EXPECT_NE(told[0], told[1]) << "a refused login and an accepted one";
    const auto logins = device.Journal("OAPILogin");
    ASSERT_EQ(logins.size(), 2u) << testing::PrintToString(told) << testing::PrintToString(device.Journal());
    // The second login is the one with the right password. The typed month 1 and minute 5 are sent
    // with two digits, as 01 and 05, and the zone half an hour behind closes the value with -30.
    EXPECT_THAT(logins[1],
                testing::AllOf(testing::HasSubstr("|UsrName=ada|"), testing::HasSubstr("|UsrPass=hunter2-ms|"),
                               testing::HasSubstr("|When=2027,01,31,23,05,00,-30")));
    EXPECT_EQ(kInterimUITmp.Read(printer_.Handle()), before) << "Verify stores nothing";
    EXPECT_THAT(device.OpenAccesses(), testing::IsEmpty());
}

// Checking goes through the items in order and stops at the first one that fails. At the first OK
// the floor and the date are empty as well, yet there is one box and the focus goes to the
// password. At the second the day is also empty, but the month before it is what gets the focus.
TEST_F(MiddleServerPopup, AMissingEntryKeepsItOpenAndThePublicUserNeedsNone) {
    Run([this](DialogUser user) {
        user.Type(kUserName, L"ada");
        user.Click(IDOK);
        // Take empties the list, so the next count covers the second OK alone.
        EXPECT_EQ(boxes_.Take().size(), 1u) << "the password is missing";
        EXPECT_EQ(user.FocusedControl(), kPassword);
        user.Type(kPassword, L"pw");
        Pick(user, kFloor, 0);
        user.Type(kWhen + kYear, L"2027");
        user.Type(kWhen + kMonth, L"13");
        user.Click(IDOK);
        EXPECT_EQ(boxes_.Take().size(), 1u) << "no thirteenth month";
        EXPECT_EQ(user.FocusedControl(), kWhen + kMonth);
        user.Click(kPublicUser);
        EXPECT_FALSE(user.IsEnabled(kPassword));
        // The month still reads 13 and the password box is disabled: as the public user, OK goes
        // through without checking the items.
        user.Click(IDOK);
    });
    EXPECT_EQ(settings_.nMiddleServerUserType, kUserPublic);
}

TEST_F(MiddleServerPopup, WithoutAStoredRecordTheJobIsNotAskedAndWithoutItemsOnlyThePublicUserIs) {
    kInterimUITmp.Delete(printer_.Handle());
    EXPECT_EQ(Call(), IDCANCEL);

    // With the control info gone as well, the popup does open, but the controls of the items are
    // hidden. One message is shown, and OK can choose nothing but the public user.
    OpenAuthGroupKey(printer_.Handle(), AuthGroup::MiddleServerSetting).DeleteValue(L"ControlInfo");
    Run([](DialogUser user) {
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(user.Window(), kUserName)));
        user.Click(IDOK);
    });
    EXPECT_EQ(boxes_.Take().size(), 1u);
    EXPECT_EQ(settings_.nMiddleServerUserType, kUserPublic);
}

// The controls that are shown, where they are in the client area.
std::vector<std::pair<HWND, RECT>> ShownControls(HWND dialog) {
    // Both corners are mapped at once from the screen to the dialog's client area. Controls of no
    // size are left out, since they cover nothing and could not overlap.
    std::vector<std::pair<HWND, RECT>> shown;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT place;
        GetWindowRect(child, &place);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
        if (IsWindowVisible(child) && !IsRectEmpty(&place)) shown.emplace_back(child, place);
    }
    return shown;
}

// A group box or an etched frame, which stand around other controls.
bool IsFrame(HWND control) {
    // The type is a number within the style bits, not a single flag, so it is masked out and
    // compared whole. A check box also shares bits with BS_GROUPBOX, and a plain bit test would
    // take it for a frame.
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    if (IsWindowOfClass(control, WC_STATICW)) return (style & SS_TYPEMASK) == SS_ETCHEDFRAME;
    return IsWindowOfClass(control, WC_BUTTONW) && (style & BS_TYPEMASK) == BS_GROUPBOX;
}

TEST_F(MiddleServerPopup, TenItemsTakeColumnsWithoutOverlapAndElevenAreNotShown) {
    MiddleServerSettings server{.serverName = "door", .itemCount = 10};
    for (int i = 0; i < 10; ++i) {
        server.items.push_back({.name = "Item " + std::to_string(i),
                                .key = "K" + std::to_string(i),
                                .requirement = kOptional,
                                .kind = static_cast<uint8_t>(ItemKind::YesNo),
                                .choices = {"Yes", "No"}});
    }
    WriteControlInfo(printer_.Handle(), 7, server);
    Run([](DialogUser user) {
        RECT client;
        GetClientRect(user.Window(), &client);
        // The height is what forces the columns: ten items must fit into 700 pixels and not run on
        // down the screen.
        EXPECT_LE(client.bottom, 700);
        const auto shown = ShownControls(user.Window());
        for (const auto& [control, place] : shown) {
            RECT inside;
            // A control lies wholly inside the client area exactly when its intersection with that
            // area is the control's own rectangle.
            EXPECT_TRUE(IntersectRect(&inside, &place, &client) && EqualRect(&inside, &place)) << GetDlgCtrlID(control);
            for (const auto& [other, otherPlace] : shown) {
                RECT shared;
                // Comparing the handles lets each pair be looked at once and keeps a control from
                // being held against itself. Frames are passed over because they are meant to
                // surround others. Rectangles that only touch along an edge do not intersect.
                const bool apart = control >= other || IsFrame(control) || IsFrame(other) ||
                                   !IntersectRect(&shared, &place, &otherPlace);
                EXPECT_TRUE(apart) << GetDlgCtrlID(control) << " overlaps " << GetDlgCtrlID(other);
            }
        }
        // Each yes/no item has two ids, so nine items come before kColour + 18, which is the first
        // choice of the tenth item.
        EXPECT_GT(GetDlgItemClientRect(user.Window(), kColour + 18).left,
                  GetDlgItemClientRect(user.Window(), kColour).right)
            << "the last items stand in a column of their own";
    });

    // The count alone is raised, with no eleventh item in the list. Call is used without a script,
    // as no popup is to open.
    server.itemCount = 11;
    WriteControlInfo(printer_.Handle(), 7, server);
    EXPECT_EQ(Call(), IDCANCEL);
}

// The captions and separators of a date and the choice of no time zone are the model's texts of the popup's table.
TEST_F(MiddleServerPopup, ADateTakesItsCaptionsAndSeparatorsFromTheModel) {
    // The five items before the date take one label id each, 5000 to 5004, so its own labels begin
    // at 5005. The colon, at offset 8, is therefore 5013.
    constexpr int kWhenLabels = 5005;
    const std::pair<int, const wchar_t*> texts[] = {
        {kYear, L"Year"},      {kMonth, L"Month"}, {kDay, L"Day"},  {kHour, L"Hour"}, {kMinute, L"Minute"},
        {kZone, L"Time zone"}, {kSlash1, L"-"},    {kSlash2, L"-"}, {kColon, L":"},
    };
    Run([&](DialogUser user) {
        for (const auto& [offset, text] : texts) EXPECT_EQ(user.Text(kWhenLabels + offset), text) << offset;
        const HWND zones = GetDlgItem(user.Window(), kWhen + kZone);
        wchar_t first[32] = {};
        // Reading an entry's text takes no buffer size, so the length is checked first. It does
        // not count the closing null, hence "less than" and not "at most".
        ASSERT_LT(ComboBox_GetLBTextLen(zones, 0), static_cast<int>(std::size(first)));
        ComboBox_GetLBText(zones, 0, first);
        EXPECT_STREQ(first, L"(None)");
        user.Click(IDCANCEL);
    });
}

// The kinds that the sample server leaves out: each takes the ids of its own range, shows and stores its value under
// its key, and a date of date kind 3 shows its hour and minute alone, which are all that it checks.
TEST_F(MiddleServerPopup, EachKindTakesTheIdsOfItsRangeAndADateOfTimeShowsOnlyTheTime) {
    // The first two items take the labels 5000 and 5001. The fixed text takes two, 5002 for its
    // name and 5003 for its value, which moves the first label of the date to 5004.
    constexpr int kProject = 8500, kCostCentre = 9000, kNoteValue = 5003, kTimeLabels = 5004;
    MiddleServerItem project = TextItem("Project", "Project", kPlainInput, 0);
    project.kind = static_cast<uint8_t>(ItemKind::Text9);
    MiddleServerItem costCentre = TextItem("Cost centre", "Cost", kPlainInput, 0);
    costCentre.kind = static_cast<uint8_t>(ItemKind::Text10);
    MiddleServerSettings server{.serverName = "door", .itemCount = 4};
    server.items = {
        project,
        costCentre,
        {.name = "Note", .key = "Note", .kind = static_cast<uint8_t>(ItemKind::FixedText), .text = "Hall B"},
        {.name = "Time",
         .key = "Time",
         .requirement = kRequired,
         .kind = static_cast<uint8_t>(ItemKind::DateTime),
         .dateKind = 3}};
    WriteControlInfo(printer_.Handle(), 7, server);
    ASSERT_TRUE(StoreInterimUIInfo(printer_.Handle(), server));

    const INT_PTR result = Run([&](DialogUser user) {
        EXPECT_EQ(user.Text(kNoteValue), L"Hall B");
        for (const int part : {kHour, kMinute}) EXPECT_TRUE(user.IsShown(kWhen + part)) << part;
        for (const int part : {kYear, kMonth, kDay, kZone}) EXPECT_FALSE(user.IsShown(kWhen + part)) << part;
        // A separator is shown only between parts that are shown: the colon stands between hour
        // and minute, while the two date separators go with the year, month and day.
        EXPECT_TRUE(user.IsShown(kTimeLabels + kColon));
        EXPECT_FALSE(user.IsShown(kTimeLabels + kSlash1) || user.IsShown(kTimeLabels + kSlash2));
        user.Type(kProject, L"P-7");
        user.Type(kCostCentre, L"CC 12");
        user.Type(kWhen + kHour, L"7");
        user.Type(kWhen + kMinute, L"30");
        user.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK) << "only the shown parts of the time are asked for";
    const InterimUIFields stored = Stored();
    ASSERT_EQ(stored.entryCount, 4);
    EXPECT_EQ(Entered(stored.entries[0]), "P-7");
    EXPECT_EQ(Entered(stored.entries[1]), "CC 12");
    // The fixed text is stored enciphered like the typed ones, although the user cannot enter it.
    EXPECT_EQ(Entered(stored.entries[2]), "Hall B");
    // A date's value is not one enciphered text but a structure of parts, each with its own length
    // and cipher text, so Entered cannot read it. The hour is parts[2] and the minute parts[3].
    InterimDateTimeValue time;
    std::memcpy(&time, stored.entries[3].value, sizeof time);
    const auto part = [&](const InterimNumberValue& value) {
        const ByteView sealed(value.text, std::clamp<int>(value.length, 0, sizeof value.text));
        return std::string(TextCipher(printer_.Handle()).DecryptUITextAes(sealed).View());
    };
    EXPECT_EQ(part(time.parts[kHour - 1]), "7");
    EXPECT_EQ(part(time.parts[kMinute - 1]), "30");
}

// For a page of the printing preferences the popup works on the sheet's interim record.
class MiddleServerPage : public testing::Test {
protected:
    MiddleServerPage() {
        WriteControlInfo(printer_.Handle(), 7, SampleServer());
        kRenewalFlag.Write(printer_.Handle(), 7);
        sheet_.settings.nMiddleServerUserType = kUserRegistered;
    }

    INT_PTR Run(const std::function<void(DialogUser)>& script) {
        return InPopup(
            [&] {
                return RunMiddleServerAuthentic(sheet_.Context(), nullptr, sheet_.settings, sheet_.block.devOption,
                                                printer_.Handle(), nullptr);
            },
            script);
    }

    // Reads the first entry, the user name, from the sheet's lists and not from the printer's
    // store. It can be called once an OK has left a record there; before that, value() may have
    // nothing to give.
    std::string EnteredName() {
        InterimUIFields fields;
        std::memcpy(&fields, LoadSheetLists(sheet_.Context()).interimUI.value().data(), sizeof fields);
        const InterimUIEntry& entry = fields.entries[0];
        const ByteView stored(entry.value, std::clamp<int>(entry.length, 0, sizeof entry.value));
        return std::string(TextCipher(printer_.Handle()).DecryptUITextAes(stored).View());
    }

    // Each member uses the ones before it: the sheet is opened on the printer's handle, and page_
    // holds the sheet's context. They go in the opposite order, so the page lets go of the sheet
    // first.
    AttachedModel model_{kDriverModel, ui::kUiLibrary};
    TestPrinter printer_;
    TestSheet sheet_{printer_.Handle()};
    SheetUse page_{*sheet_.Context()};  // as an open page holds it
    MessageBoxes boxes_;
};

// A device that refuses public users says so by the mark beside the check box, which it keeps off.
TEST_F(MiddleServerPage, TheMarkBesideThePublicUserTellsThatTheDeviceRefusesThem) {
    const DeviceOptionList& list = *model_->pDeviceOptions;
    const int position = FindDeviceOption(list, "DevPublicUser").value();
    const MessageStrTable& tips = model_->texts.ToolChipStr;
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused);
        const char* access = refused ? "DevPublicUserAccess_NG" : "DevPublicUserAccess_OK";
        sheet_.block.devOption.OptionIndex[position] = FindOption(list[position].pValues, access)->nValue;
        Run([&](DialogUser user) {
            // The icon's entry exists in both cases. What changes with the device's answer is
            // whether it is shown and what it says: two texts of the model on separate lines, or
            // none.
            const StopIconEntry* icon = FindStopIcon(user.Window(), kPublicUserIcon);
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(user.IsShown(kPublicUserIcon), refused);
            EXPECT_EQ(icon->text, refused ? tips[2] + L"\r\n" + tips[339] : L"");
            EXPECT_EQ(user.IsEnabled(kPublicUser), !refused);
            if (refused) SavePicture(CaptureClientArea(user.Window()).Get(), L"middle-server-public-refused");
            user.Click(IDCANCEL);
        });
    }
}

TEST_F(MiddleServerPage, OkKeepsTheEntriesInTheSheetAndCancelPutsThemBack) {
    EXPECT_EQ(Run([&](DialogUser user) {
                  Fill(user, L"bea");
                  user.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(EnteredName(), "bea");
    // Copied after the first OK, so Cancel has to bring back what that OK left, not the state in
    // which the sheet was opened.
    const DocDMode settings = sheet_.settings;
    EXPECT_EQ(Run([&](DialogUser user) {
                  Fill(user, L"cy");
                  user.Click(kPublicUser);
                  user.Click(IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(EnteredName(), "bea");
    EXPECT_TRUE(AreSame(sheet_.settings, settings));
}

// OK that takes other entries marks the sheet's user as changed, so that the boxes listed for the previous one are no
// longer offered; OK with the entries as they were leaves the mark alone.
TEST_F(MiddleServerPage, OnlyOtherEntriesMarkTheUserAsChanged) {
    const auto accept = [](const wchar_t* name) {
        return [name](DialogUser user) {
            Fill(user, name);
            user.Click(IDOK);
        };
    };
    // A reference to the sheet's own flag, so it follows each run. The test clears it between
    // runs, because the popup sets the mark but does not take it back.
    bool& changed = SheetLocal<UserChange>(sheet_.Context()).changed;
    ASSERT_EQ(Run(accept(L"bea")), IDOK);
    EXPECT_TRUE(changed);
    changed = false;
    // The same texts are typed again in full, so typing alone must not count as a change; the
    // entries have to differ.
    ASSERT_EQ(Run(accept(L"bea")), IDOK);
    EXPECT_FALSE(changed) << "the same entries";
    ASSERT_EQ(Run(accept(L"cy")), IDOK);
    EXPECT_TRUE(changed);
    changed = false;
    ASSERT_EQ(Run([](DialogUser user) {
                  user.Click(kPublicUser);
                  user.Click(IDOK);
              }),
              IDOK);
    EXPECT_TRUE(changed) << "the public user";
}

// Under simple authentication the device takes its users without a password: the middle server's password item
// shows none and takes none, whether its box hides what is typed or shows it.
TEST_F(MiddleServerPage, UnderSimpleAuthenticationThePasswordIsNeitherShownNorTyped) {
    DeviceOptionList& list = *model_->pDeviceOptions;
    // The new option's value is the list's size before it is added, which is its place in the
    // list. With 40 options it gets 40 and the count becomes 41, so its OptionIndex slot is the
    // next one, set to 0, the value of its one entry.
    list.push_back({{"OpSimpleAuth", std::ssize(list)}});
    list.back().pValues.push_back({"EnaOpSimpleAuth", 0});
    DevOption& options = sheet_.block.devOption;
    options.OptionCount = static_cast<uint32_t>(list.size());
    options.OptionIndex[list.back().nValue] = 0;
    bool& simple = model_->pCapabilities->bSimpleAuthentication;
    for (const uint8_t input : {kPasswordInput, kPlainInput}) {
        SCOPED_TRACE(input);
        MiddleServerSettings server = SampleServer();
        server.items[1].inputKind = input;
        WriteControlInfo(printer_.Handle(), 7, server);
        // The first run stores a password with simple authentication off. Otherwise the box would
        // be empty in the second run anyway, and the check would prove nothing.
        simple = false;
        ASSERT_EQ(Run([](DialogUser user) {
                      Fill(user, L"bea");
                      user.Click(IDOK);
                  }),
                  IDOK);
        simple = true;
        Run([](DialogUser user) {
            EXPECT_EQ(user.Text(kPassword), L"");
            EXPECT_FALSE(user.IsEnabled(kPassword));
            // The user name stays open, which shows that the password item alone is locked and not
            // the whole popup.
            EXPECT_TRUE(user.IsEnabled(kUserName));
            user.Click(IDCANCEL);
        });
    }
}

// On a job's own records the popup asks no rule, also when the public user is switched on and off.
TEST_F(MiddleServerPage, AtAJobsStartNoRuleIsAsked) {
    const ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    // This fixture leaves the printer without an interim record, and at a job's start the popup
    // would then end with IDCANCEL at once.
    kInterimUITmp.Write(printer_.Handle(), InterimUIRecord{});
    DocDMode settings = sheet_.settings;
    const INT_PTR result = InPopup(
        [&] {
            // The null context is what makes this a job's start: there is no sheet, so the popup
            // works on the printer's record and on the settings passed in.
            return RunMiddleServerAuthentic(nullptr, nullptr, settings, sheet_.block.devOption, printer_.Handle(),
                                            nullptr);
        },
        [](DialogUser user) {
            // Three clicks switch the box on, off and on again. Both directions are tried, and the
            // popup closes with the public user chosen.
            user.Click(kPublicUser);
            user.Click(kPublicUser);
            user.Click(kPublicUser);
            user.Click(IDOK);
        });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(settings.nMiddleServerUserType, kUserPublic);
    EXPECT_THAT(checker.passes, testing::IsEmpty());
}

TEST_F(MiddleServerPopup, LeaksNothing) {
    const auto inUse = [] {
        return std::tuple(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS),
                          GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS));
    };
    const auto script = [](DialogUser user) {
        user.Type(kPassword, L"x");
        // Paints at once whatever is waiting to be drawn, so that the drawing code runs in each
        // round and anything it fails to release is counted.
        RedrawWindow(user.Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        user.Click(IDCANCEL);
    };
    // One run before counting lets everything that is made once and then kept come into being.
    // After that the numbers must be exactly equal: one object lost per popup would show as 200.
    Run(script);
    const auto before = inUse();
    for (int round = 0; round < 200; ++round) Run(script);
    EXPECT_EQ(inUse(), before);
}

TEST_F(MiddleServerPage, VerifyLeavesNoStoredEntriesWhereThereWereNone) {
    WebDeviceScenario scenario;
    SetCapability(scenario.capability, "MiddleServer", "None", false, 7);
    DevOption& options = sheet_.block.devOption;
    const int position = FindDeviceOption(*model_->pDeviceOptions, "DevUserAuthentication").value();
    options.OptionIndex[position] =
        FindOption((*model_->pDeviceOptions)[position].pValues, "DevUserAuthentic_GeneralSV")->nValue;
    OAPICom* com = CreateOAPICom();
    com->configurationCached = com->capabilityCached = 1;
    std::memcpy(com->configuration, &scenario.configuration, sizeof scenario.configuration);
    std::memcpy(com->capability, &scenario.capability, sizeof scenario.capability);
    // Makes sure that nothing is stored beforehand, so a record found at the end could only come
    // from Verify.
    kInterimUITmp.Delete(printer_.Handle());

    InPopup(
        [&] {
            return RunMiddleServerAuthentic(sheet_.Context(), nullptr, sheet_.settings, options, printer_.Handle(),
                                            com);
        },
        [&](DialogUser user) {
            user.Type(kUserName, L"bea");
            user.Type(kPassword, L"pw");
            Pick(user, kFloor, 0);
            for (const int part : {kYear, kMonth, kDay, kHour, kMinute}) user.Type(kWhen + part, L"1");
            Pick(user, kWhen + kZone, ZoneEntry(user, 1, 0));
            user.Click(kVerify);
            EXPECT_EQ(boxes_.Take().size(), 1u);
            user.Click(IDCANCEL);
        });
    // Deleted once the popup has closed, as the popup was given the pointer and uses the record
    // for Verify.
    DeleteOAPICom(com);
    // The entries are stored for the check and removed after it, whatever it answered (here, in a process without
    // the device library beside it, that no login could be made).
    EXPECT_FALSE(kInterimUITmp.Read(printer_.Handle())) << "what was entered for the check is not kept";
}

}  // namespace
}  // namespace orbelis::test
