// The frame at work in a real property sheet, on a page that has one row of each kind.
#include <commctrl.h>
#include <windowsx.h>

#include "common/dialogs/controls.h"
#include "common/records/option_values.h"
#include "common/settings/default_settings.h"
#include "dproc/mfp/uni/frame/hints.h"
#include "dproc/mfp/uni/frame/layout_diagnostic.h"
#include "dproc/mfp/uni/frame/stop_icons.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "dproc/mfp/uni/frame/tooltips.h"
#include "dproc/mfp/uni/popups/print_position.h"
#include "dproc/mfp/uni/tabs/shared_rows.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/print_position.h"
#include "tests/dproc/mfp/uni/frame/test_page.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/dialogs/scripted_checker.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/dialogs/window_picture.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

using namespace ui;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kCopiesMessage = 900;

struct PaneLog {
    int changes = 0;
};

const DialogDescriptor& TestPage() {
    static const Pane pane{.onChanged = [](Dialog& page) { ++page.Local<PaneLog>().changes; }};
    static const DialogDescriptor page{
        .kind = DialogKind::DocumentPage,
        .id = IDD_LAYOUT,
        .texts = "Property_2",
        .caption = "Prop_Layout",
        .diagnosticName = L"Test Tab",
        .rows = FinishingRows() + QualityRows() +
                Rows{
                    StampRow(),
                    Number(IDC_TEST_COPIES, "Copies", DOC_FIELD(nCopies),
                           [] {
                               return ValueRange{1, 99};
                           })
                        .Spinner(IDC_TEST_COPIES_SPINNER)
                        .RangeMessage(kCopiesMessage)
                        .Commits(Commit::CheckedOnLeave),
                    TextEdit(IDC_TEST_BOX_NUMBER, "BoxNum", DOC_FIELD(BoxNum)),
                    TextEdit(IDC_TEST_BOX_FILE, "BoxFileName", DOC_FIELD(BoxFileName)).ShownIf(IsOn(DOC_FIELD(bPunch))),
                    PopupButton(IDC_TEST_POSITION, "PrintPositionSetting", OpenPrintPositionDlg),
                },
        .panes = {&pane},
        .onChecked = MarkFinisherConflicts,
    };
    return page;
}

INT_PTR CALLBACK TestPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(TestPage, window, message, wParam, lParam);
}

// A page with rules of its own: a question after the rules, a list of locked controls, and what leaving reads.
struct Question {
    int asked = 0;
    bool answer = true;
};
Question question;

const DialogDescriptor& RulesPage() {
    static const DialogDescriptor page{
        .kind = DialogKind::DocumentPage,
        .id = IDD_LAYOUT,
        .texts = "Property_2",
        .caption = "Prop_Layout",
        .rows =
            {
                Check(IDC_STAPLE, "Staple", DOC_FIELD(bStaple)).ConfirmAfterCheck([](Dialog&) {
                    ++question.asked;
                    return question.answer;
                }),
                Check(IDC_PUNCH, "HolePunch", DOC_FIELD(bPunch)),
                Number(IDC_TEST_COPIES, "Copies", DOC_FIELD(nCopies),
                       [] {
                           return ValueRange{1, 99};
                       })
                    .Spinner(IDC_TEST_COPIES_SPINNER)
                    .EnabledIf(IsOn(DOC_FIELD(bPunch))),
                PopupButton(IDC_TEST_POSITION, "PrintPositionSetting", OpenPrintPositionDlg),
            },
        .page = {.leaveChecks = std::vector<int>{IDC_TEST_COPIES}},
        .locked = std::vector<int>{IDC_STAPLE, IDC_TEST_COPIES, IDC_DEFAULTS},
    };
    return page;
}

INT_PTR CALLBACK RulesPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(RulesPage, window, message, wParam, lParam);
}

std::wstring ToolText(HWND tooltip, HWND window) {
    wchar_t text[1024]{};
    TTTOOLINFOW tool{.cbSize = TTTOOLINFOW_V2_SIZE, .hwnd = window, .lpszText = text};
    SendMessageW(tooltip, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
    return text;
}

class Page : public testing::Test {
protected:
    DialogUser Open() { return DialogUser(sheet_.OpenPage(GetModuleHandleW(nullptr), IDD_LAYOUT, TestPageProc)); }
    DialogUser OpenRules() {
        question = {};
        return DialogUser(sheet_.OpenPage(GetModuleHandleW(nullptr), IDD_LAYOUT, RulesPageProc));
    }
    static int Changes(DialogUser user) { return WindowLocal<PaneLog>(user.Window()).changes; }
    int OtherBin() const { return model_->pCapabilities->pOutputTrayList.back().nValue; }

    AttachedModel model_{kDeviceModel};
    ScriptedChecker& checker_ = ScriptedChecker::Install(*model_);
    TestSheet sheet_;
    DocDMode& settings_ = sheet_.settings;
    MessageBoxes boxes_;
};

TEST_F(Page, OpeningAndLeavingIsNoChange) {
    const DialogUser user = Open();
    EXPECT_EQ(user.Chosen(IDC_OUTPUT_TRAY), +settings_.nOutBin);
    EXPECT_TRUE(sheet_.LeavePage());
    EXPECT_FALSE(sheet_.IsApplyEnabled());
    EXPECT_THAT(checker_.passes, ElementsAre(0));
    EXPECT_EQ(sheet_.devMode.dmYResolution, 600) << "what follows from a row is derived all the same";
}

TEST_F(Page, AChangeMarksThePageAndShowsWhatItForces) {
    const DialogUser user = Open();
    EXPECT_FALSE(user.IsEnabled(IDC_STAPLE_MODE));
    EXPECT_FALSE(user.IsShown(IDC_TEST_BOX_FILE));
    checker_.duringPass = [this](HWND) {
        EXPECT_EQ(GetSettingsToDraw(sheet_.Context(), true)->bStaple, 0) << "the pictures wait for the verdict";
        settings_.bPunch = 1;
        settings_.nCopies = 5;
        checker_.restricted = {IDC_OUTPUT_TRAY};
    };
    user.Click(IDC_STAPLE);
    EXPECT_EQ(GetSettingsToDraw(sheet_.Context(), true)->bStaple, 1);
    EXPECT_TRUE(user.IsEnabled(IDC_STAPLE_MODE) && user.IsChecked(IDC_PUNCH) && user.IsShown(IDC_TEST_BOX_FILE));
    EXPECT_EQ(user.Text(IDC_TEST_COPIES), L"5");
    EXPECT_FALSE(user.IsEnabled(IDC_OUTPUT_TRAY) || user.IsEnabled(IDC_OUTPUT_TRAY_LABEL));
    EXPECT_THAT(checker_.passes, ElementsAre(0, IDC_STAPLE));
    EXPECT_TRUE(sheet_.IsApplyEnabled());
    EXPECT_EQ(Changes(user), 1);
}

TEST_F(Page, OnlyTwoResultsPutAChangeBack) {
    const DialogUser user = Open();
    ASSERT_TRUE(sheet_.LeavePage());
    const DocDMode before = settings_;
    for (const CheckResult result : {CheckResult::Declined, CheckResult::Forbidden}) {
        checker_.result = result;
        user.Choose(IDC_RESOLUTION, !before.byResolution);
        EXPECT_EQ(user.Chosen(IDC_RESOLUTION), before.byResolution);
        EXPECT_TRUE(AreSame(settings_, before));
        EXPECT_EQ(sheet_.devMode.dmYResolution, +before.nResoV);
    }
    EXPECT_FALSE(sheet_.IsApplyEnabled());
    checker_.result = CheckResult::PerPageDeclined;
    user.Choose(IDC_OUTPUT_TRAY, OtherBin());
    EXPECT_EQ(+settings_.nOutBin, OtherBin());
}

TEST_F(Page, ANumberIsJudgedWhenItIsLeft) {
    model_->texts.MessageStr.Set(kCopiesMessage, L"\\nFrom %d to %d.");
    const DialogUser user = Open();
    user.Type(IDC_TEST_COPIES, L"0");
    EXPECT_THAT(boxes_.Take(), IsEmpty());
    EXPECT_FALSE(sheet_.LeavePage());
    EXPECT_THAT(boxes_.Take(), ElementsAre(L"The value is out of range. \nFrom 1 to 99."));
    EXPECT_EQ(user.FocusedControl(), IDC_TEST_COPIES);

    checker_.result = CheckResult::Forbidden;
    user.Type(IDC_TEST_COPIES, L"4");
    user.Type(IDC_TEST_COPIES, L"42");
    EXPECT_EQ(+settings_.nCopies, 42);
    user.Leave(IDC_TEST_COPIES);
    EXPECT_EQ(user.Text(IDC_TEST_COPIES), L"1");

    user.Type(IDC_TEST_COPIES, L"7");
    EXPECT_FALSE(sheet_.LeavePage()) << "Enter must not get a forbidden number past the rules";
    EXPECT_EQ(+settings_.nCopies, 1);
}

TEST_F(Page, AListWithoutSelectionKeepsThePageUnlessItIsEmpty) {
    settings_.nOutBin = 12345;
    const DialogUser user = Open();
    EXPECT_FALSE(sheet_.LeavePage());
    EXPECT_EQ(user.FocusedControl(), IDC_OUTPUT_TRAY);
    model_->pCapabilities->pOutputTrayList.clear();
    Dialog::Of(user.Window())->Update();
    EXPECT_TRUE(sheet_.LeavePage());
}

TEST_F(Page, DefaultsCountOnlyWhenTheyChangeSomething) {
    const DialogUser user = Open();
    user.Click(IDC_DEFAULTS);
    EXPECT_EQ(Changes(user), 0);
    EXPECT_THAT(checker_.passes, ElementsAre(0)) << "no pass after Defaults that took nothing";
    user.Choose(IDC_OUTPUT_TRAY, OtherBin());
    settings_.bRotate180 = 1;
    user.Click(IDC_DEFAULTS);
    EXPECT_EQ(user.Chosen(IDC_OUTPUT_TRAY), +model_->DocDModeDefault.nOutBin);
    EXPECT_EQ(settings_.bRotate180, 1) << "not of this page";
    EXPECT_EQ(Changes(user), 2);
}

TEST_F(Page, DefaultsAreThePrintersOwn) {
    const TestPrinter printer(host::kTarvosC650);
    DocDMode defaults = settings_;
    defaults.nCopies = 9;
    ASSERT_TRUE(WritePrinterData(printer.Handle(), kDefaultOemDev, StoredValue::Binary(BytesOfRecord(defaults))));
    sheet_.params.hPrinter = printer.Handle();
    const DialogUser user = Open();
    user.Click(IDC_DEFAULTS);
    EXPECT_EQ(user.Text(IDC_TEST_COPIES), L"9");
}

TEST_F(Page, StaysWithItsOwnModelWhenAnotherIsAttached) {
    const DialogUser user = Open();
    ASSERT_TRUE(AttachModelByName(kDriverModel));
    checker_.duringPass = [this](HWND) { EXPECT_EQ(&CurrentModel(), &*model_); };
    user.Click(IDC_PUNCH);
    EXPECT_THAT(checker_.passes, ElementsAre(0, IDC_PUNCH));
}

TEST_F(Page, APopupCountsOnlyAfterOk) {
    const DialogUser user = Open();
    const int before = settings_.nPrintPosition;
    for (const int button : {IDCANCEL, IDOK}) {
        InPopup([&] { return user.Click(IDC_TEST_POSITION), 0; },
                [&](DialogUser popup) {
                    popup.Click(IDC_POSITION_BACK_EDGE);
                    EXPECT_EQ(GetSettingsToDraw(sheet_.Context(), true)->nPrintPosition, before);
                    popup.Click(button);
                });
        EXPECT_EQ(GetSettingsToDraw(sheet_.Context(), true)->nPrintPosition,
                  button == IDOK ? kPositionBackEdge : before);
        EXPECT_EQ(sheet_.IsApplyEnabled(), button == IDOK);
        // The favourites hear of the popup's OK only: after Cancel the settings are what a favourite gave them.
        EXPECT_EQ(Changes(user), button == IDOK ? 1 : 0);
    }
}

TEST_F(Page, ANestedPopupLeavesItsOpenersBackupAlone) {
    const DocDMode before = settings_;
    InPopup([&] { return OpenPrintPositionDlg(nullptr, sheet_.Context()); },
            [&](DialogUser outer) {
                outer.Click(IDC_POSITION_BACK_EDGE);
                InPopup([&] { return OpenPrintPositionDlg(outer.Window(), sheet_.Context()); },
                        [](DialogUser inner) { inner.Click(IDOK); });
            });
    EXPECT_TRUE(AreSame(settings_, before));
}

TEST_F(Page, WithoutPermissionNotEvenAForgedCommandChangesIt) {
    sheet_.DenyPermission();
    settings_.nCopies = 3;
    const DocDMode before = settings_;
    const DialogUser user = Open();
    CheckDlgButton(user.Window(), IDC_STAPLE, BST_CHECKED);
    for (const int id : {IDC_STAPLE, IDC_TEST_POSITION, IDC_DEFAULTS}) {
        EXPECT_FALSE(user.IsEnabled(id));
        SendMessageW(user.Window(), WM_COMMAND, id, 0);
    }
    EXPECT_TRUE(sheet_.LeavePage());
    EXPECT_TRUE(AreSame(settings_, before));
}

TEST_F(Page, AQuestionAfterTheRulesIsAskedOnlyOfAChangeThatTheyLetStand) {
    const DialogUser user = OpenRules();
    checker_.result = CheckResult::Forbidden;
    user.Click(IDC_STAPLE);
    EXPECT_EQ(std::tuple(question.asked, +settings_.bStaple), std::tuple(0, 0));
    checker_.result = CheckResult::Completed;
    question.answer = false;
    user.Click(IDC_STAPLE);
    EXPECT_EQ(std::tuple(question.asked, +settings_.bStaple), std::tuple(1, 0));
    EXPECT_FALSE(user.IsChecked(IDC_STAPLE));
    question.answer = true;
    user.Click(IDC_STAPLE);
    EXPECT_EQ(std::tuple(question.asked, +settings_.bStaple), std::tuple(2, 1));
}

TEST_F(Page, AListOfLockedControlsLocksThoseAndTheSpinnerOfAListedEdit) {
    sheet_.DenyPermission();
    settings_.bPunch = 1;
    const DialogUser user = OpenRules();
    for (const int id : {IDC_STAPLE, IDC_TEST_COPIES, IDC_TEST_COPIES_SPINNER, IDC_DEFAULTS}) {
        EXPECT_FALSE(user.IsEnabled(id)) << id;
    }
    EXPECT_TRUE(user.IsEnabled(IDC_PUNCH) && user.IsEnabled(IDC_TEST_POSITION));
    SendMessageW(user.Window(), WM_COMMAND, IDC_STAPLE, 0);
    EXPECT_EQ(settings_.bStaple, 0);
    user.Click(IDC_PUNCH);
    EXPECT_EQ(settings_.bPunch, 0) << "what the list leaves out is usable";
}

// What leaving reads is read whether it is enabled or not; a bad entry that the user cannot reach keeps nobody.
TEST_F(Page, LeavingReadsItsChecksAndPassesOverWhatCannotBeReached) {
    settings_.bPunch = 1;
    settings_.nCopies = 5;
    const DialogUser user = OpenRules();
    user.Type(IDC_TEST_COPIES, L"0");
    EXPECT_FALSE(sheet_.LeavePage());
    EXPECT_EQ(user.FocusedControl(), IDC_TEST_COPIES);
    boxes_.Take();
    user.Click(IDC_PUNCH);
    ASSERT_FALSE(user.IsEnabled(IDC_TEST_COPIES));
    EXPECT_TRUE(sheet_.LeavePage());
    EXPECT_EQ(settings_.nCopies, 5);
}

TEST_F(Page, StopIconsAndHintsComeAndGoWithThePasses) {
    model_->texts.HintStr.Set(900, L"One\\ntwo");
    const DialogUser user = Open();
    checker_.duringPass = [this](HWND page) {
        StopIconEntry& icon = *FindStopIcon(page, IDC_STAPLE_STOP);
        icon.shown = settings_.bPunch;
        icon.text = L"No\\nstaples";
        ClearPageHints();
        for (int times = 0; times < 2 * settings_.bPunch; ++times) AddPageHint(IDD_LAYOUT, 900);
    };
    for (const bool punch : {true, false, true}) {
        user.Click(IDC_PUNCH);
        for (const int id : {IDC_STAPLE_STOP, IDC_HINT_ICON, IDC_HINT_TEXT}) EXPECT_EQ(user.IsShown(id), punch) << id;
    }
    EXPECT_EQ(user.Text(IDC_HINT_TEXT), L"One\r\ntwo");
    EXPECT_EQ(ToolText(GetDialogTooltip(user.Window()), GetDlgItem(user.Window(), IDC_STAPLE_STOP)), L"No \nstaples");

    settings_.nDuplex = kDuplexBooklet;
    EXPECT_EQ(ComposePageHint(user.Window(), sheet_.Context(), IDD_LAYOUT),
              model_->texts.HintStr[75] + L"\r\nOne\r\ntwo");
}

// The pictures come from the resource library, drawn through their masks onto the page.
TEST_F(Page, StopIconAndHintIconAreDrawnOnThePage) {
    model_->texts.HintStr.Set(900, L"Why");
    const DialogUser user = Open();
    checker_.duringPass = [](HWND page) {
        FindStopIcon(page, IDC_STAPLE_STOP)->shown = true;
        ClearPageHints();
        AddPageHint(IDD_LAYOUT, 900);
    };
    user.Click(IDC_PUNCH);
    const UniqueBitmap picture = CaptureClientArea(user.Window());
    SavePicture(picture.Get(), L"page-stop-and-hint-icons");
    const auto count = [&](int controlId, auto isOfColour) {
        const RECT area = GetDlgItemClientRect(user.Window(), controlId);
        int pixels = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) pixels += isOfColour(PixelOf(picture.Get(), x, y));
        }
        return pixels;
    };
    const auto isRed = [](COLORREF colour) { return GetRValue(colour) > 150 && GetGValue(colour) < 100; };
    const auto isBlue = [](COLORREF colour) { return GetBValue(colour) > 150 && GetRValue(colour) < 120; };
    const auto isBlack = [](COLORREF colour) { return colour == RGB(0, 0, 0); };
    EXPECT_GT(count(IDC_STAPLE_STOP, isRed), 40);
    EXPECT_GT(count(IDC_HINT_ICON, isBlue), 40);
    for (const int id : {IDC_STAPLE_STOP, IDC_HINT_ICON}) {
        EXPECT_EQ(count(id, isBlack), 0) << id << ": the mask must let the page show through";
    }
}

TEST_F(Page, TheHintAreaKeepsItsTemplatePlaceWhileItIsHidden) {
    model_->texts.HintStr.Set(900, L"Why");
    const DialogUser user = Open();
    const auto place = [&](int id) { return GetDlgItemClientRect(user.Window(), id); };
    const auto show = [&](int pageId) { ShowPageHint(user.Window(), sheet_.Context(), pageId); };
    const auto isShrunk = [&](int id) { return Width(place(id)) == 0 && Height(place(id)) == 0; };
    const auto isAt = [&](int id, const RECT& where) {
        const RECT now = place(id);
        return EqualRect(&now, &where) != FALSE;
    };
    ASSERT_TRUE(isShrunk(IDC_HINT_TEXT)) << "nothing to say at first";

    AddPageHint(IDD_LAYOUT, 900);
    show(IDD_LAYOUT);
    const RECT icon = place(IDC_HINT_ICON);
    const RECT text = place(IDC_HINT_TEXT);
    EXPECT_GT(Width(text), 0);
    EXPECT_GE(Width(icon), 16);
    EXPECT_GE(Height(icon), 16) << "the icon grows to its picture's size";

    constexpr int kDialogWithoutHintArea = 9999;
    show(kDialogWithoutHintArea);
    EXPECT_TRUE(isAt(IDC_HINT_ICON, icon) && isAt(IDC_HINT_TEXT, text));
    ClearPageHints();
    show(IDD_LAYOUT);
    EXPECT_TRUE(isShrunk(IDC_HINT_ICON) && isShrunk(IDC_HINT_TEXT));
}

// A page keeps its size; the line over its hint area goes with the hint.
TEST_F(Page, TheLineOverTheHintAreaShowsOnlyWithAHint) {
    model_->texts.HintStr.Set(900, L"Why");
    const DialogUser user = Open();
    const auto show = [&] { ShowPageHint(user.Window(), sheet_.Context(), IDD_LAYOUT); };
    EXPECT_FALSE(user.IsShown(IDC_SEPARATOR));
    AddPageHint(IDD_LAYOUT, 900);
    show();
    EXPECT_TRUE(user.IsShown(IDC_SEPARATOR));
    ClearPageHints();
    show();
    EXPECT_FALSE(user.IsShown(IDC_SEPARATOR));
}

TEST_F(Page, MarksOfAnEarlierBindingGoWhenThePageComesBack) {
    const auto isMarked = [this](const char* keyword) {
        return FindOption(model_->pCapabilities->pStapleList, keyword)->bMarked;
    };
    model_->pCapabilities->bBindingEdge = false;
    settings_.nBinding = kBindingTop;
    const DialogUser user = Open();
    ASSERT_TRUE(isMarked("TwoStaplesLeft"));
    ASSERT_TRUE(sheet_.LeavePage());
    settings_.nBinding = kBindingLeft;
    PSHNOTIFY activation{.hdr = {GetParent(user.Window()), 0, static_cast<UINT>(PSN_SETACTIVE)}};
    SendMessageW(user.Window(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&activation));
    EXPECT_FALSE(isMarked("TwoStaplesLeft"));
    EXPECT_TRUE(isMarked("TwoStaplesRight"));
}

TEST_F(Page, AnOpenListShowsWhyAnEntryIsMarkedAndForgetsAnAbandonedChoice) {
    checker_.optionTip = L"Needs the finisher";
    const DialogUser user = Open();
    const HWND combo = GetDlgItem(user.Window(), IDC_OUTPUT_TRAY);
    const auto tipIsShown = [&] {
        for (HWND tip = nullptr; (tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr));) {
            const bool ours = GetWindowThreadProcessId(tip, nullptr) == GetCurrentThreadId();
            if (ours && ToolText(tip, user.Window()) == checker_.optionTip) return true;
        }
        return false;
    };
    const int chosen = user.Chosen(IDC_OUTPUT_TRAY);
    ComboBox_ShowDropdown(combo, TRUE);
    ComboBox_SetCurSel(combo, ComboBox_GetCount(combo) - 1);
    MSG tick;
    GetMessageW(&tick, user.Window(), WM_TIMER, WM_TIMER);
    DispatchMessageW(&tick);
    EXPECT_TRUE(tipIsShown());

    ComboBox_ShowDropdown(combo, FALSE);
    PumpMessages();
    EXPECT_FALSE(tipIsShown());
    EXPECT_EQ(user.Chosen(IDC_OUTPUT_TRAY), chosen);
}

TEST_F(Page, TextsObeyTheModelsRules) {
    settings_.bPunch = 1;
    const DialogUser user = Open();
    user.Type(IDC_TEST_BOX_FILE, L"a\"b" + std::wstring(40, L'c'));
    EXPECT_EQ(DOC_FIELD(BoxFileName).WideText(settings_), L"ab" + std::wstring(28, L'c'));

    for (const wchar_t* bad : {L"12a", L"0"}) {
        user.Type(IDC_TEST_BOX_NUMBER, bad);
        EXPECT_FALSE(sheet_.LeavePage());
        EXPECT_THAT(boxes_.Take(), ElementsAre(L"Enter a whole number. \nThe range is 1 to 999999999."));
    }
    user.Type(IDC_TEST_PASSPHRASE, L"short");
    EXPECT_FALSE(CheckEditByRule(user.Window(), IDC_TEST_PASSPHRASE, {}));
    EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(L"Enter 20 characters.")));
    EXPECT_EQ(user.FocusedControl(), IDC_TEST_PASSPHRASE);
}

TEST_F(Page, StampsOfTheDeviceAreListedOnceTheyHaveAName) {
    model_->options["CPEStringOptions"] = {
        {.nValue = 1, .szText = L"Copy"},
        {.nValue = 1, .szText = L"Ours", .bDeviceSlot = true, .bReported = true},
        {.nValue = 2, .bDeviceSlot = true, .bReported = true},
    };
    settings_.nStampType = settings_.nRecordStamp = settings_.nFixedStamp = 1;
    const DialogUser user = Open();
    EXPECT_THAT(user.Entries(IDC_STAMP), ElementsAre(L"Copy", L"*Ours"));
    EXPECT_EQ(user.Text(IDC_STAMP), L"*Ours");
    user.Choose(IDC_STAMP, 1);
    EXPECT_EQ(settings_.nStampType, 0);
}

TEST_F(Page, TheFirstPageSpeaksForTheSheet) {
    const DeviceOptionList& options = *model_->pDeviceOptions;
    const int authentication = FindDeviceOption(options, "DevUserAuthentication").value();
    sheet_.block.devOption.OptionIndex[authentication] =
        FindOption(options[authentication].pValues, "DevUserAuthentic_Engin")->nValue;
    settings_.nUserType = kUserRegistered;
    const HWND tabs = PropSheet_GetTabControl(GetParent(Open().Window()));
    EXPECT_THAT(ToolText(TabCtrl_GetToolTips(tabs), tabs), HasSubstr(L"posters\r\nTwo-sided"));
    EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(L"no user name")));
    Open();
    EXPECT_THAT(boxes_.Take(), IsEmpty());
}

TEST_F(Page, AnApplyRequestAppliesTheSheetUnasked) {
    static int applied;
    sheet_.commonUi.OEMCUIPCallback = [](PCPSUICBPARAM parameter, OEMCUIPPARAM*) WINAPI -> LONG {
        return applied += parameter->Reason == CPSUICB_REASON_APPLYNOW;
    };
    settings_.dwApplyRequest1 = 1;
    Open();
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(+settings_.dwApplyRequest1, 0u);
}

TEST_F(Page, TheLayoutDiagnosticNamesWhatDoesNotFit) {
    const DialogUser user = Open();
    Dialog& page = *Dialog::Of(user.Window());
    SetDlgText(user.Window(), IDC_OUTPUT_TRAY_LABEL, L"&Sort && staple");
    EXPECT_THAT(DiagnoseLayout(page, 2), Contains(L"Check!! \"Sort & staple\"\n"));
    EXPECT_THAT(DiagnoseLayout(page, 2), testing::Not(Contains(HasSubstr(L"Ok"))));
    EXPECT_THAT(DiagnoseLayout(page, 3),
                Contains(testing::AllOf(testing::StartsWith(L"Ok        OutputTray Combo -- \""),
                                        testing::EndsWith(L"Mrgn: 23, MrgnAdd: 20]#\n"))));
}

// A control's text is judged by its first 256 characters, as they stand before the mnemonics go.
TEST_F(Page, TheLayoutDiagnosticTakesTheStartOfALongText) {
    const DialogUser user = Open();
    Dialog& page = *Dialog::Of(user.Window());
    SetDlgText(user.Window(), IDC_OUTPUT_TRAY_LABEL, L"&&" + std::wstring(300, L'W'));
    EXPECT_THAT(DiagnoseLayout(page, 2), Contains(L"Check!! \"&" + std::wstring(254, L'W') + L"\"\n"));
}

TEST_F(Page, AVariantPageTakesTheHintsOfItsOwnTemplate) {
    const VariantSwitch variants({{"_PRP_FINISHER_POD", true}});
    model_->texts.HintStr.Set(900, L"Variant");
    AddPageHint(IDD_FINISHING, 75);
    AddPageHint(IDD_FINISHING_POD, 900);
    EXPECT_EQ(ComposePageHint(nullptr, sheet_.Context(), IDD_FINISHING), L"Variant");
}

TEST(ConstraintItems, ComeFromTheRows) {
    DialogDescriptor twin = TestPage();
    twin.id = IDD_BASIC;
    const auto items = CollectConstraintItems(std::array{&TestPage(), &std::as_const(twin), &PrintPositionPopup()});
    const auto itemOf = [&](int id) { return *std::ranges::find(items, id, &ConstraintItemTemplate::controlId); };
    EXPECT_THAT(itemOf(IDC_OUTPUT_TRAY),
                testing::FieldsAre(ElementsAre(IDD_LAYOUT, IDD_BASIC), IDC_OUTPUT_TRAY, ControlType::DropDownList,
                                   "OutputTray", "", IDC_OUTPUT_TRAY_STOP, ElementsAre(IDC_OUTPUT_TRAY_LABEL)));
    EXPECT_EQ(itemOf(IDC_POSITION_CENTER).option, "PrnPos_Center");
}

}  // namespace
}  // namespace orbelis::test
