// The Device Options tab of the printer's properties, on a real property sheet.
#include "common/model/capabilities/device_options.h"

#include <commctrl.h>
#include <windowsx.h>

#include "common/cipher/text_cipher.h"
#include "common/dialogs/controls.h"
#include "common/model/resource_libraries.h"
#include "common/stores/printer_secrets.h"
#include "common/stores/user_auth_store.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/rows/list_box.h"
#include "dproc/mfp/uni/tabs/device_options_page.h"
#include "dproc/mfp/uni/ui_library.h"
#include "generated/text_ids.h"
#include "platform/os_version.h"
#include "platform/spooler.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/device_options.h"
#include "resources/dialogs/tray_media.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/dialogs/scripted_checker.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/dialogs/window_picture.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis {
namespace test {
namespace {

// The system that the tabs of this program see: Windows 7, as the prefix says, unless a test sets another.
OsVersion pinnedSystem{6, 1, VER_PLATFORM_WIN32_NT};

}  // namespace
}  // namespace test

OsVersion QueryOsVersion() {
    return test::pinnedSystem;
}

namespace test {
namespace {

DeviceOptionEntry Tray(int number) {
    const std::string name = "OpInTray" + std::to_string(number);
    return {{.szKeyword = name, .szText = L"Tray " + std::to_wstring(number)},
            {{.szKeyword = "Dis" + name, .nValue = 0, .szText = L"Off"},
             {.szKeyword = "Ena" + name, .nValue = 1, .szText = L"On"}}};
}

// The large-capacity unit of the sample models: its values name what is installed, and it has no number.
DeviceOptionEntry LargeCapacityUnit() {
    return {{.szKeyword = "OpInTrayUnit"},
            {{.szKeyword = "DisOpInTrayUnit"},
             {.szKeyword = "OpInTrayUnit3", .nValue = 1},
             {.szKeyword = "OpInTrayUnit4", .nValue = 2}}};
}

TEST(DeviceOptionValues, EnablingATrayEnablesThoseBelowAndDisablingOneDisablesThoseAbove) {
    const DeviceOptionList options = {
        Tray(2), Tray(3), Tray(4), {{.szKeyword = "OpHDD"}, {{}, {}}}, LargeCapacityUnit()};
    struct Case {
        size_t option;
        size_t value;
        std::vector<uint32_t> before;
        std::vector<uint32_t> after;
    };
    const Case cases[] = {
        {1, 1, {0, 0, 0, 0, 1}, {1, 1, 0, 0, 1}},  // tray 3 on: tray 2 too
        {0, 0, {1, 1, 1, 1, 1}, {0, 0, 0, 1, 1}},  // tray 2 off: 3 and 4 too, the hard disk stays
        {2, 1, {0, 0, 0, 0, 0}, {1, 1, 1, 0, 0}},
        {3, 0, {1, 0, 1, 1, 0}, {1, 0, 1, 0, 0}},  // no tray: nothing else moves
        {4, 1, {1, 1, 1, 1, 0}, {1, 1, 1, 1, 1}},  // the large-capacity unit: the numbered trays stay
        {4, 0, {1, 1, 1, 1, 2}, {1, 1, 1, 1, 0}},
    };
    for (const Case& test : cases) {
        DevOption current{.OptionCount = static_cast<uint32_t>(options.size())};
        std::ranges::copy(test.before, current.OptionIndex);
        ui::ChooseDeviceOptionValue(current, options, test.option, test.value);
        EXPECT_THAT(std::vector(current.OptionIndex, current.OptionIndex + options.size()),
                    testing::ElementsAreArray(test.after))
            << test.option << " to " << test.value;
    }
}

class DeviceOptions : public testing::Test {
protected:
    // A test may have widened the model's device options.
    DialogUser Open() {
        RebuildConstraintEngine();
        return DialogUser(sheet_.OpenPage(GetDialogResourceModule(), IDD_DEVICE_OPTIONS, Prc_PrnDeviceOptionProc));
    }

    void Set(std::string_view option, std::string_view value) {
        const DeviceOptionList& options = *model_->pDeviceOptions;
        const auto entry = std::ranges::find(options, option, &DeviceOptionEntry::szKeyword);
        ASSERT_NE(entry, options.end());
        const auto found = std::ranges::find(entry->pValues, value, &OptionRecord::szKeyword);
        ASSERT_NE(found, entry->pValues.end());
        options_.OptionIndex[entry - options.begin()] = static_cast<uint32_t>(found - entry->pValues.begin());
    }

    // The line of the list that shows an option.
    int LineOf(DialogUser page, std::string_view option) const {
        const DeviceOptionList& options = *model_->pDeviceOptions;
        const auto entry = std::ranges::find(options, option, &DeviceOptionEntry::szKeyword);
        const HWND list = GetDlgItem(page.Window(), IDC_DEVICE_OPTION_LIST);
        for (int line = 0; line < ListBox_GetCount(list); ++line) {
            if (ListBox_GetItemData(list, line) == entry - options.begin()) return line;
        }
        return -1;
    }

    AttachedModel model_{kDriverModel, ui::kUiLibrary};
    TestPrinter printer_;
    PrinterTestSheet sheet_{printer_.Handle()};
    DevOption& options_ = sheet_.devOption;
    MessageBoxes boxes_;
};

TEST_F(DeviceOptions, EveryOptionWithAChoiceIsListedSingleSignOnToo) {
    DeviceOptionList& options = *model_->pDeviceOptions;
    model_->pCapabilities->bSingleSignOn = false;
    options.push_back({{.szKeyword = "DevSingleSignOn", .szText = L"Single Sign-On"},
                       {{.szKeyword = "DevSSO_Dis", .szText = L"Off"}, {.szKeyword = "DevSSO_Ena", .nValue = 1}}});
    options.push_back({{.szKeyword = "OpOnlyOne"}, {{.szKeyword = "OpOnlyOne_Ena"}}});
    options_.OptionCount = static_cast<uint32_t>(options.size());
    const DialogUser page = Open();
    EXPECT_GE(LineOf(page, "DevSingleSignOn"), 0);
    EXPECT_EQ(LineOf(page, "OpOnlyOne"), -1) << "one value offers no choice";
}

// The device's single sign-on is listed on every model, but only a model that offers it sets the values' column by it.
TEST_F(DeviceOptions, SingleSignOnWidensTheValuesColumnOnlyWhereTheModelOffersIt) {
    DeviceOptionList& options = *model_->pDeviceOptions;
    options.push_back({{.szKeyword = "DevSingleSignOn", .szText = L"Single sign-on with the directory of the company"},
                       {{.szKeyword = "DevSSO_Dis", .szText = L"Off"}, {.szKeyword = "DevSSO_Ena", .nValue = 1}}});
    options_.OptionCount = static_cast<uint32_t>(options.size());
    int columns[2] = {};
    for (const bool offered : {false, true}) {
        model_->pCapabilities->bSingleSignOn = offered;
        const DialogUser page = Open();
        columns[offered] = ui::ValueColumnOf(page.Window(), IDC_DEVICE_OPTION_LIST);
    }
    EXPECT_LT(columns[false], columns[true]);
    EXPECT_GT(columns[false], 0);
}

TEST_F(DeviceOptions, WithoutAuthenticationThePublicUserCannotBeChosen) {
    Set("DevUserAuthentication", "DevUserAuthentic_Dis");
    DialogUser page = Open();
    SavePicture(CaptureClientArea(page.Window()).Get(), L"device-options");
    const HWND list = GetDlgItem(page.Window(), IDC_DEVICE_OPTION_LIST);
    // Both lines in view
    ListBox_SetTopIndex(list, std::min(LineOf(page, "DevUserAuthentication"), LineOf(page, "DevPublicUser")));
    UpdateWindow(list);
    const UniqueBitmap drawn = CaptureClientArea(list);
    const auto isGrey = [&](std::string_view option) {
        RECT line{};
        ListBox_GetItemRect(list, LineOf(page, option), &line);
        for (int x = line.left; x < line.right; ++x) {
            for (int y = line.top; y < line.bottom; ++y) {
                if (PixelOf(drawn.Get(), x, y) == GetSysColor(COLOR_GRAYTEXT)) return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(isGrey("DevPublicUser"));
    EXPECT_FALSE(isGrey("DevUserAuthentication"));
    page.Pick(IDC_DEVICE_OPTION_LIST, LineOf(page, "DevPublicUser"));
    EXPECT_FALSE(page.IsEnabled(IDC_DEVICE_OPTION_VALUE));
    page.Pick(IDC_DEVICE_OPTION_LIST, LineOf(page, "DevUserAuthentication"));
    EXPECT_TRUE(page.IsEnabled(IDC_DEVICE_OPTION_VALUE));
    EXPECT_EQ(ui::GetDevUserAuthenticationMode(options_, *model_->pDeviceOptions), 1);
}

// The selected line reads as selected: its texts in the highlight's text colour, on the highlight all along.
TEST_F(DeviceOptions, TheSelectedLineIsDrawnInTheHighlightColours) {
    DialogUser page = Open();
    const HWND list = GetDlgItem(page.Window(), IDC_DEVICE_OPTION_LIST);
    const int chosen = LineOf(page, "DevUserAuthentication");
    page.Pick(IDC_DEVICE_OPTION_LIST, chosen);
    ListBox_SetTopIndex(list, chosen);
    UpdateWindow(list);
    const UniqueBitmap drawn = CaptureClientArea(list);
    SavePicture(drawn.Get(), L"device-options-selected-line");
    RECT line{};
    ListBox_GetItemRect(list, chosen, &line);
    int highlight = 0, text = 0, windowText = 0, other = 0;
    for (int x = line.left + 1; x < line.right - 1; ++x) {
        for (int y = line.top + 1; y < line.bottom - 1; ++y) {
            const COLORREF pixel = PixelOf(drawn.Get(), x, y);
            if (pixel == GetSysColor(COLOR_HIGHLIGHT)) {
                ++highlight;
            } else if (pixel == GetSysColor(COLOR_HIGHLIGHTTEXT)) {
                ++text;
            } else if (pixel == GetSysColor(COLOR_WINDOWTEXT)) {
                ++windowText;
            } else {
                ++other;
            }
        }
    }
    EXPECT_EQ(windowText, 0);
    // Glyphs take a small part of a line, and a box behind them would be a large one.
    EXPECT_GT(text, 20);
    EXPECT_LT(text + other, highlight / 5);
}

// The options' list ends on a whole line, and the tray list has room for every tray of the model.
TEST_F(DeviceOptions, TheListsShowWholeLinesAndEveryTray) {
    const DialogUser page = Open();
    const HWND options = GetDlgItem(page.Window(), IDC_DEVICE_OPTION_LIST);
    RECT inside{};
    GetClientRect(options, &inside);
    EXPECT_EQ(inside.bottom % ListBox_GetItemHeight(options, 0), 0);
    const HWND trays = GetDlgItem(page.Window(), IDC_TRAY_MEDIA_LIST);
    ASSERT_GT(ListView_GetItemCount(trays), 4);
    EXPECT_GE(ListView_GetCountPerPage(trays), ListView_GetItemCount(trays));
}

// The tab's tray popup folds away its empty row and its empty hint band, the band once, though the popup comes to the
// front while it folds: its buttons stay inside it.
TEST_F(DeviceOptions, TheTrayPopupShowsItsButtonsWhole) {
    model_->pCapabilities->bPaperSourceTraySetting = true;
    DialogUser page = Open();
    InPopup(
        [&] {
            page.Click(IDC_TRAY_MEDIA_SETTINGS);
            return INT_PTR{0};
        },
        [&](DialogUser popup) {
            ASSERT_EQ(popup.Text(IDC_HINT_TEXT), L"");
            ASSERT_FALSE(popup.IsShown(IDC_TM_HOLE) || popup.IsShown(IDC_TM_COLOR)) << "the last row is empty";
            RECT gap{.bottom = 12};
            MapDialogRect(popup.Window(), &gap);
            EXPECT_LT(ui::GetDlgItemClientRect(popup.Window(), IDC_SEPARATOR).top -
                          ui::GetDlgItemClientRect(popup.Window(), IDC_TM_TYPE).bottom,
                      gap.bottom)
                << "the line follows the last combo";
            const RECT client = ui::ClientRectOf(popup.Window());
            for (const int id : {IDOK, IDCANCEL, IDHELP}) {
                const RECT button = ui::GetDlgItemClientRect(popup.Window(), id);
                RECT inside{};
                IntersectRect(&inside, &button, &client);
                EXPECT_TRUE(EqualRect(&inside, &button)) << id << " stands outside the popup";
            }
        });
}

TEST_F(DeviceOptions, AChosenValueShowsInTheListAndApplyStoresIt) {
    Set("DevUserAuthentication", "DevUserAuthentic_Dis");
    DialogUser page = Open();
    const int line = LineOf(page, "DevUserAuthentication");
    page.Pick(IDC_DEVICE_OPTION_LIST, line);
    const DeviceOptionEntry& option =
        *std::ranges::find(*model_->pDeviceOptions, "DevUserAuthentication", &DeviceOptionEntry::szKeyword);
    const OptionRecord& byServer =
        *std::ranges::find(option.pValues, "DevUserAuthentic_GeneralSV", &OptionRecord::szKeyword);
    page.Choose(IDC_DEVICE_OPTION_VALUE, byServer.nValue);
    EXPECT_THAT(page.Lines(IDC_DEVICE_OPTION_LIST)[line], testing::EndsWith(L"\t" + byServer.szText));
    EXPECT_TRUE(sheet_.IsApplyEnabled());
    model_->pCapabilities->bDefaultAuthTypeSetting = true;
    sheet_.Apply();
    EXPECT_EQ(kAuthType.Read(printer_.Handle()), 2);
}

TEST_F(DeviceOptions, ThePassphraseAndTheDriversPasswordAreStoredEnciphered) {
    model_->pCapabilities->bEncryptionKey = true;
    CopyText(sheet_.block.state.drvUserPassText, L"device-secret");
    DialogUser page = Open();
    page.Click(IDC_USER_PASSPHRASE);
    page.Type(IDC_PASSPHRASE, L"job-secret-of-twenty");
    sheet_.Apply();
    const std::string_view stored(reinterpret_cast<const char*>(options_.EncryptionKeyData),
                                  sizeof options_.EncryptionKeyData);
    EXPECT_EQ(stored.find("job-secret"), std::string_view::npos);
    const TextCipher cipher(printer_.Handle());
    EXPECT_EQ(cipher.DecryptUIText(ByteView(options_.EncryptionKeyData, options_.EncryptionKeyLen)).View(),
              "job-secret-of-twenty");
    const DrvUserPassRecord driver = GetOpenAPIDrvUserPass(printer_.Handle()).value();
    EXPECT_EQ(cipher.DecryptUIText(*driver.Stored()).View(), "device-secret");
}

// The model's rule takes a passphrase of exactly 20 characters, and no quotation mark.
TEST_F(DeviceOptions, AnOwnPassphraseKeepsTheTabUntilItIsAsTheModelsRuleSays) {
    model_->pCapabilities->bEncryptionKey = true;
    DialogUser page = Open();
    page.Click(IDC_USER_PASSPHRASE);
    page.Type(IDC_PASSPHRASE, L"short");
    page.Click(IDC_USER_PASSPHRASE);
    EXPECT_TRUE(sheet_.LeavePage()) << "no passphrase of the user's own";
    EXPECT_THAT(boxes_.Take(), testing::IsEmpty());

    page = Open();
    page.Click(IDC_USER_PASSPHRASE);
    page.Type(IDC_PASSPHRASE, L"short");
    EXPECT_FALSE(sheet_.LeavePage());
    EXPECT_THAT(boxes_.Take(), testing::ElementsAre(testing::HasSubstr(L"Enter 20 characters.")));
    EXPECT_EQ(page.FocusedControl(), IDC_PASSPHRASE);

    page.Type(IDC_PASSPHRASE, L"\"" + std::wstring(20, L'k'));
    EXPECT_EQ(page.Text(IDC_PASSPHRASE), std::wstring(20, L'k'));
    EXPECT_TRUE(sheet_.LeavePage());
    EXPECT_THAT(boxes_.Take(), testing::IsEmpty());
}

TEST_F(DeviceOptions, EnablingATrayShowsTheTraysBelowItEnabled) {
    DeviceOptionList& options = *model_->pDeviceOptions;
    options.push_back(Tray(2));
    options.push_back(Tray(3));
    options_.OptionCount = static_cast<uint32_t>(options.size());
    DialogUser page = Open();
    page.Pick(IDC_DEVICE_OPTION_LIST, LineOf(page, "OpInTray3"));
    page.Choose(IDC_DEVICE_OPTION_VALUE, 1);
    const std::vector<std::wstring> lines = page.Lines(IDC_DEVICE_OPTION_LIST);
    EXPECT_EQ(lines[LineOf(page, "OpInTray2")], L"Tray 2\tOn");
    EXPECT_EQ(lines[LineOf(page, "OpInTray3")], L"Tray 3\tOn");
    EXPECT_TRUE(sheet_.IsApplyEnabled());
}

// The way of authentication may be too long for its column; its tip shows over the value and goes off the list.
TEST_F(DeviceOptions, ALongWayOfAuthenticationShowsInATipOverItsValueOnly) {
    DeviceOptionEntry& option =
        *std::ranges::find(*model_->pDeviceOptions, "DevUserAuthentication", &DeviceOptionEntry::szKeyword);
    std::ranges::find(option.pValues, "DevUserAuthentic_Dis", &OptionRecord::szKeyword)->szText =
        std::wstring(80, L'W');
    Set("DevUserAuthentication", "DevUserAuthentic_Dis");
    DialogUser page = Open();
    const HWND list = GetDlgItem(page.Window(), IDC_DEVICE_OPTION_LIST);
    RECT line{};
    ListBox_GetItemRect(list, LineOf(page, "DevUserAuthentication"), &line);
    const auto moveTo = [](HWND window, int x, int y) { SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); };
    moveTo(list, line.left + 2, line.top + 2);
    EXPECT_FALSE(IsTipShown()) << "over the option's name";
    moveTo(list, line.right - 4, line.top + 2);
    EXPECT_TRUE(IsTipShown());
    moveTo(page.Window(), 1, 1);
    EXPECT_FALSE(IsTipShown()) << "off the list";
}

TEST_F(DeviceOptions, WithoutAWebToolThePageStays) {
    options_.Lumeview = 99;
    Open();
    EXPECT_FALSE(sheet_.LeavePage());
    options_.Lumeview = 0;
    Open();
    EXPECT_TRUE(sheet_.LeavePage());
}

// The core writes the installed options and the free memory into a job from its own items, which the plug-in hides:
// leaving the tab brings them in step with the device options, and Apply keeps the free memory in the printer's data.
// A host that tracks changes does both itself.
TEST_F(DeviceOptions, LeavingTheTabTellsTheCoreWhatIsInstalled) {
    OPTITEM items[2] = {};
    sheet_.document.commonUi.pDrvOptItems = items;
    sheet_.document.commonUi.cDrvOptItems = std::size(items);
    Set("OpHDD", "EnaOpHDD");
    for (const bool tracking : {true, false}) {
        items[0] = {
            .cbSize = sizeof(OPTITEM), .Level = 2, .Flags = OPTIF_HIDE, .pName = const_cast<wchar_t*>(L"Hard Disk")};
        items[1] = {.cbSize = sizeof(OPTITEM), .Level = 1, .pName = MAKEINTRESOURCEW(400)};
        items[1].Sel = 5;
        sheet_.block.changeTracking = tracking;
        Open();
        ASSERT_TRUE(sheet_.LeavePage());
        EXPECT_EQ(items[0].Sel, tracking ? 0 : 1) << tracking;
        sheet_.Apply();
        EXPECT_EQ(ReadPrinterData(printer_.Handle(), L"FreeMem").AsDword(), tracking ? std::nullopt : std::optional(5u))
            << tracking;
    }
}

// A plug-in whose apply leaves a free memory of its own in the printer's data.
constexpr DWORD kPluginFreeMemory = 7;

LONG APIENTRY ApplyWritingFreeMemory(CPSUICBPARAM* call, OEMCUIPPARAM* commonUi) {
    if (call->Reason == CPSUICB_REASON_APPLYNOW) {
        WritePrinterData(commonUi->hPrinter, L"FreeMem", StoredValue::Dword(kPluginFreeMemory));
    }
    return CPSUICB_ACTION_NONE;
}

// The core's choice is written once the plug-in has applied the sheet, and so is what the printer keeps.
TEST_F(DeviceOptions, TheFreeMemoryIsWrittenAfterThePluginHasApplied) {
    OPTITEM item{.cbSize = sizeof(OPTITEM), .Level = 1, .pName = MAKEINTRESOURCEW(400)};
    item.Sel = 5;
    sheet_.document.commonUi.pDrvOptItems = &item;
    sheet_.document.commonUi.cDrvOptItems = 1;
    sheet_.document.commonUi.OEMCUIPCallback = ApplyWritingFreeMemory;
    Open();
    sheet_.Apply();
    EXPECT_EQ(ReadPrinterData(printer_.Handle(), L"FreeMem").AsDword(), 5u);
}

// A plug-in whose apply leaves a way of authentication and a driver's password of its own.
constexpr uint8_t kPluginAuthType = 9;
constexpr std::string_view kPluginDriverPassword = "plugin-secret";

LONG APIENTRY ApplyWritingAccount(CPSUICBPARAM* call, OEMCUIPPARAM* commonUi) {
    if (call->Reason == CPSUICB_REASON_APPLYNOW) {
        kAuthType.Write(commonUi->hPrinter, kPluginAuthType);
        const TextCipher cipher(commonUi->hPrinter);
        SetOpenAPIDrvUserPass(commonUi->hPrinter,
                              cipher.EncryptUIText(kPluginDriverPassword, DrvUserPassRecord::kCapacity).value());
    }
    return CPSUICB_ACTION_NONE;
}

// The way of authentication and the driver's own password are written once the plug-in has applied the sheet, and
// so are what the printer keeps.
TEST_F(DeviceOptions, TheAccountIsWrittenAfterThePluginHasApplied) {
    model_->pCapabilities->bDefaultAuthTypeSetting = true;
    Set("DevUserAuthentication", "DevUserAuthentic_GeneralSV");
    CopyText(sheet_.block.state.drvUserPassText, L"device-secret");
    sheet_.document.commonUi.OEMCUIPCallback = ApplyWritingAccount;
    Open();
    sheet_.Apply();
    EXPECT_EQ(kAuthType.Read(printer_.Handle()), 2);
    const DrvUserPassRecord driver = GetOpenAPIDrvUserPass(printer_.Handle()).value();
    EXPECT_EQ(TextCipher(printer_.Handle()).DecryptUIText(*driver.Stored()).View(), "device-secret");
}

// Leaving the middle server forgets what it had sent and what the user entered for it, unless a job is starting
// with those entries.
TEST_F(DeviceOptions, ApplyForgetsTheMiddleServerWhenTheWayOfAuthenticationLeavesIt) {
    model_->pCapabilities->bDefaultAuthTypeSetting = true;
    model_->pCapabilities->bInterimAuthenticSetting = true;
    DeviceOptionEntry& option =
        *std::ranges::find(*model_->pDeviceOptions, "DevUserAuthentication", &DeviceOptionEntry::szKeyword);
    option.pValues.push_back({.szKeyword = "DevUserAuthentic_InterSV", .nValue = 99, .szText = L"By a Middle Server"});
    for (const bool jobStarting : {false, true}) {
        const HANDLE printer = printer_.Handle();
        kInterimUI.Write(printer, InterimUIRecord{1});
        kUpdateFlag.Write(printer, 0);
        if (jobStarting) kInterimUITmp.Write(printer, InterimUIRecord{2});
        Set("DevUserAuthentication", "DevUserAuthentic_InterSV");
        DialogUser page = Open();
        page.Pick(IDC_DEVICE_OPTION_LIST, LineOf(page, "DevUserAuthentication"));
        page.Choose(IDC_DEVICE_OPTION_VALUE,
                    std::ranges::find(option.pValues, "DevUserAuthentic_Dis", &OptionRecord::szKeyword)->nValue);
        sheet_.Apply();
        EXPECT_EQ(kInterimUI.Read(printer).has_value(), jobStarting) << jobStarting;
        EXPECT_EQ(kUpdateFlag.Read(printer), jobStarting ? 0u : 1u) << jobStarting;
    }
}

// Without permission the tab is there to look at: what it would change is locked, and its captions, warnings, lists
// and the ways to the device's pages stay as they are.
TEST_F(DeviceOptions, WithoutPermissionOnlyWhatChangesTheDeviceOptionsIsLocked) {
    model_->pCapabilities->bEncryptionKey = true;
    model_->pCapabilities->bPaperSourceTraySetting = true;
    model_->pCapabilities->bCustomMediaType = true;
    sheet_.DenyPermission();
    const DialogUser page = Open();
    for (const int locked :
         {IDC_DEVICE_OPTION_VALUE, IDC_ACQUIRE_NOW, IDC_TRAY_MEDIA_REFRESH, IDC_CUSTOM_MEDIA_TYPES,
          IDC_ACQUISITION_SETTINGS, IDC_WEB_TOOL, IDC_WEB_TOOL_OPEN, IDC_USER_PASSPHRASE, IDC_PASSPHRASE})
        EXPECT_FALSE(page.IsEnabled(locked)) << locked;
    for (const int open : {IDC_DEVICE_OPTION_LIST, IDC_DEVICE_OPTION_LIST_LABEL, IDC_DEVICE_OPTION_VALUE_LABEL,
                           IDC_TRAY_MEDIA_LABEL, IDC_TRAY_MEDIA_LIST, IDC_WEB_TOOL_LABEL, IDC_DEVICE_WEB_PAGE,
                           IDC_CONSUMABLES, IDC_WEB_PAGE_WARNING, IDC_CONSUMABLES_WARNING, IDC_WEB_TOOL_WARNING})
        EXPECT_TRUE(page.IsEnabled(open)) << open;
}

// Coming to the front, the tab finds the printer's address and asks the device before it judges the options, so that
// the marks and hints that the rules give are those of what it found.
TEST_F(DeviceOptions, TheRulesJudgeWhatTheTabFoundOnComingToTheFront) {
    options_.AutoAcquisition = 0;
    options_.CustomAcquisition = kAddressStored;
    CopyText(options_.IPAddress, L"192.0.2.7");
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    std::optional<std::string> addressAtTheFirstPass;
    checker.duringPass = [&](HWND) {
        if (!addressAtTheFirstPass) addressAtTheFirstPass = sheet_.block.state.deviceAddress;
    };
    const DialogUser page(sheet_.OpenPage(GetDialogResourceModule(), IDD_DEVICE_OPTIONS, Prc_PrnDeviceOptionProc));
    EXPECT_EQ(addressAtTheFirstPass, "192.0.2.7");
    EXPECT_EQ(checker.passes.front(), 0);
}

// Windows NT 4.0 gives the list the system's GUI font and warns of itself once, as the tab opens.
TEST_F(DeviceOptions, OnWindowsNt4TheTabWarnsAndListsInTheSystemsFont) {
    const ScopeExit restore([system = pinnedSystem] { pinnedSystem = system; });
    const auto listFont = [](const DialogUser& page) {
        return GetWindowFont(GetDlgItem(page.Window(), IDC_DEVICE_OPTION_LIST));
    };
    const DialogUser current = Open();
    EXPECT_THAT(boxes_.Take(), testing::IsEmpty());
    EXPECT_NE(listFont(current), GetStockObject(DEFAULT_GUI_FONT));

    pinnedSystem = {4, 0, VER_PLATFORM_WIN32_NT};
    const DialogUser old = Open();
    EXPECT_THAT(boxes_.Take(), testing::ElementsAre(ui::GetMessageStr(kMessageOldSystemDeviceOptions)));
    EXPECT_EQ(boxes_.lastCaption, ui::GetMessageStr(kMessageOldSystemCaption));
    EXPECT_EQ(listFont(old), GetStockObject(DEFAULT_GUI_FONT));
}

}  // namespace
}  // namespace test
}  // namespace orbelis
