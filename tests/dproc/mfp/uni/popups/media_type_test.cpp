#include "dproc/mfp/uni/popups/media_type.h"

#include <commctrl.h>

#include "common/records/option_values.h"
#include "dproc/mfp/uni/constraints/constraint_engine.h"
#include "dproc/mfp/uni/dialog_catalog.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/media_type.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/dialogs/scripted_checker.h"

namespace orbelis::test {
namespace {

using TrayMediaType = PopupTest<ui::OpenTrayMediaTypeDlg>;
using AutoTrayMediaType = PopupTest<ui::OpenAutoTrayMediaTypeDlg>;

// Paper types by their keywords in the model's list.
int MediaTypeOf(std::string_view keyword) {
    return FindOption(CurrentModel().pCapabilities->pMediaTypeList, keyword)->nValue;
}

std::vector<const NamedOption*> Trays() {
    std::vector<const NamedOption*> trays;
    for (const NamedOption& tray : CurrentModel().pCapabilities->pInTrayList) {
        if (tray.nValue != kTrayAuto) trays.push_back(&tray);
    }
    return trays;
}

// Opened on the automatic tray, the popup works on the first tray after it that the constraints have not marked, and
// still leaves the settings' tray and media type as they were when it closes by OK.
TEST_F(TrayMediaType, OpensOnTheFirstUsableTrayAndLeavesTheSettingsTrayAlone) {
    const auto trays = Trays();
    ASSERT_GE(trays.size(), 3u);
    settings_.nDefaultSource = kTrayAuto;
    const int16_t mediaType = settings_.nMediaType;
    CurrentModel().pCapabilities->pInTrayList[1].bMarked = true;
    const auto& all = CurrentModel().pCapabilities->pInTrayList;
    const auto autoAt = std::ranges::find(all, kTrayAuto, &NamedOption::nValue) - all.begin();
    const auto expected = std::find_if(all.begin() + autoAt, all.end(), [](const NamedOption& tray) {
        return tray.nValue != kTrayAuto && !tray.bMarked;
    });
    ASSERT_NE(expected, all.end());
    EXPECT_EQ(Run([&](DialogUser user) {
                  const auto items = user.ItemTexts(IDC_MEDIA_TRAYS);
                  ASSERT_EQ(items.size(), trays.size());
                  EXPECT_EQ(items[user.PickedItem(IDC_MEDIA_TRAYS)], expected->szText);
                  user.Choose(IDC_MEDIA_TYPE, MediaTypeOf("Thick1"));
                  user.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(settings_.nDefaultSource, kTrayAuto);
    EXPECT_EQ(settings_.nMediaType, mediaType);
    const auto slot = std::ranges::find(settings_.PTInfoEach, expected->nValue, &PaperTypeInfo::nValue);
    ASSERT_NE(slot, std::end(settings_.PTInfoEach));
    EXPECT_EQ(slot->nPaperType2, MediaTypeOf("Thick1"));
}

// Without permission the trays can be stepped through, to see each one's media, and Defaults stays; the rest is locked.
TEST_F(TrayMediaType, WithoutPermissionTheTraysCanBeLookedAt) {
    sheet_.DenyPermission();
    settings_.nDefaultSource = static_cast<int16_t>(Trays()[0]->nValue);
    Run([](DialogUser user) {
        EXPECT_TRUE(user.IsEnabled(IDC_MEDIA_TRAYS) && user.IsEnabled(IDC_DEFAULTS));
        EXPECT_FALSE(user.IsEnabled(IDC_MEDIA_TYPE) || user.IsEnabled(IDC_MEDIA_TYPE_LABEL));
        EXPECT_TRUE(user.PickItem(IDC_MEDIA_TRAYS, 1));
        user.Click(IDCANCEL);
    });
}

// Each row edits its own tray's entry, and Cancel gives back every byte.
TEST_F(TrayMediaType, EachTrayKeepsItsOwnTypeAndCancelRestoresAll) {
    const auto trays = Trays();
    ASSERT_GE(trays.size(), 2u);
    settings_.nDefaultSource = static_cast<int16_t>(trays[0]->nValue);
    const DocDMode before = settings_;
    const auto script = [&](int button) {
        return [&, button](DialogUser user) {
            user.Choose(IDC_MEDIA_TYPE, MediaTypeOf("Thick1"));
            ASSERT_TRUE(user.PickItem(IDC_MEDIA_TRAYS, 1));
            EXPECT_NE(user.Chosen(IDC_MEDIA_TYPE), MediaTypeOf("Thick1"));
            EXPECT_EQ(user.ItemTexts(IDC_MEDIA_TRAYS, 1)[0],
                      FindOptionByValue(CurrentModel().pCapabilities->pMediaTypeList, MediaTypeOf("Thick1"))->szText);
            ASSERT_TRUE(user.PickItem(IDC_MEDIA_TRAYS, 0));
            EXPECT_EQ(user.Chosen(IDC_MEDIA_TYPE), MediaTypeOf("Thick1"));
            user.Click(button);
        };
    };
    EXPECT_EQ(Run(script(IDCANCEL)), IDCANCEL);
    EXPECT_TRUE(AreSame(settings_, before));
    EXPECT_EQ(Run(script(IDOK)), IDOK);
    EXPECT_EQ(settings_.PTInfoEach[0].nPaperType2, MediaTypeOf("Thick1"));
    EXPECT_EQ(settings_.PTInfoEach[1].nPaperType2, before.PTInfoEach[1].nPaperType2);
}

// A tray that the constraints take on their own terms keeps its media locked until another tray is picked; one that
// they refuse gives way to the tray before it.
TEST_F(TrayMediaType, ATrayThatTheConstraintsForceLocksItsMediaAndARefusedOneGoesBack) {
    const auto trays = Trays();
    ASSERT_GE(trays.size(), 3u);
    settings_.nDefaultSource = static_cast<int16_t>(trays[0]->nValue);
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    Run([&](DialogUser user) {
        checker.result = ui::CheckResult::Forbidden;
        ASSERT_TRUE(user.PickItem(IDC_MEDIA_TRAYS, 1));
        EXPECT_EQ(user.PickedItem(IDC_MEDIA_TRAYS), 1);
        EXPECT_FALSE(user.IsEnabled(IDC_MEDIA_TYPE));
        EXPECT_TRUE(user.IsShown(IDC_MEDIA_TYPE));

        checker.result = ui::CheckResult::Completed;
        ASSERT_TRUE(user.PickItem(IDC_MEDIA_TRAYS, 2));
        EXPECT_TRUE(user.IsEnabled(IDC_MEDIA_TYPE));

        checker.result = ui::CheckResult::Declined;
        user.PickItem(IDC_MEDIA_TRAYS, 0);
        EXPECT_EQ(user.PickedItem(IDC_MEDIA_TRAYS), 2);
        EXPECT_TRUE(user.IsEnabled(IDC_MEDIA_TYPE));
        user.Click(IDOK);
    });
}

// A paper type that the constraints refuse gives way to the old one, in the combo, in the row and in the settings.
TEST_F(TrayMediaType, ARefusedPaperTypeShowsTheOldOneAgain) {
    const auto trays = Trays();
    settings_.nDefaultSource = static_cast<int16_t>(trays[0]->nValue);
    const DocDMode before = settings_;
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    checker.result = ui::CheckResult::Forbidden;
    Run([&](DialogUser user) {
        const std::wstring oldText = user.ItemTexts(IDC_MEDIA_TRAYS, 1)[0];
        user.Choose(IDC_MEDIA_TYPE, MediaTypeOf("Thick1"));
        EXPECT_EQ(user.Chosen(IDC_MEDIA_TYPE), before.PTInfoEach[0].nPaperType2);
        EXPECT_EQ(user.ItemTexts(IDC_MEDIA_TRAYS, 1)[0], oldText);
        user.Click(IDOK);
    });
    EXPECT_EQ(checker.passes.back(), IDC_MEDIA_TYPE);
    EXPECT_TRUE(AreSame(settings_, before));
}

// The rows are painted across the list's whole width: a row that is no longer selected loses its highlight there
// too, beyond the last column.
TEST_F(TrayMediaType, ARowLeftLosesItsHighlightAcrossTheWholeList) {
    ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    capabilities.bMediaWeight = capabilities.bMediaColor = capabilities.bMediaPrePunched = false;
    settings_.nDefaultSource = static_cast<int16_t>(Trays()[0]->nValue);
    Run([](DialogUser user) {
        const HWND list = GetDlgItem(user.Window(), IDC_MEDIA_TRAYS);
        UpdateWindow(list);
        ASSERT_TRUE(user.PickItem(IDC_MEDIA_TRAYS, 1));
        UpdateWindow(list);
        RECT row{}, client{};
        ListView_GetItemRect(list, 0, &row, LVIR_BOUNDS);
        GetClientRect(list, &client);
        ASSERT_LT(row.right, client.right - 2) << "the columns leave room on the right";
        const HDC dc = GetDC(list);
        const COLORREF beyondColumns = GetPixel(dc, client.right - 2, (row.top + row.bottom) / 2);
        ReleaseDC(list, dc);
        EXPECT_NE(beyondColumns, GetSysColor(COLOR_HIGHLIGHT));
        user.Click(IDCANCEL);
    });
}

// What the device reports can only be read, and reads as part of the dialog's face: its first row right of the
// columns, and the list under its last row.
void ExpectDeviceReportOnTheFace(DialogUser user) {
    const HWND list = GetDlgItem(user.Window(), IDC_MEDIA_DEVICE_LIST);
    UpdateWindow(list);
    const int rows = ListView_GetItemCount(list);
    ASSERT_GT(rows, 0);
    RECT first{}, last{}, client{};
    ListView_GetItemRect(list, 0, &first, LVIR_BOUNDS);
    ListView_GetItemRect(list, rows - 1, &last, LVIR_BOUNDS);
    GetClientRect(list, &client);
    ASSERT_LT(last.bottom, client.bottom - 2) << "the list leaves room under its rows";
    const HDC dc = GetDC(list);
    const COLORREF inRow = GetPixel(dc, client.right - 2, (first.top + first.bottom) / 2);
    const COLORREF underRows = GetPixel(dc, client.right / 2, client.bottom - 2);
    ReleaseDC(list, dc);
    EXPECT_EQ(inRow, GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(underRows, GetSysColor(COLOR_BTNFACE));
}

TEST_F(TrayMediaType, TheDevicesReportStandsOnTheDialogsFace) {
    ASSERT_TRUE(CurrentModel().pCapabilities->bDlg_MediaType_DevStatus);
    Run(ExpectDeviceReportOnTheFace);
}

TEST_F(AutoTrayMediaType, TheDevicesReportStandsOnTheDialogsFace) {
    Run(ExpectDeviceReportOnTheFace);
}

TEST_F(TrayMediaType, TheReportTheTakeOverAndTheTraysAreLabelledByTheModel) {
    Run([](DialogUser user) {
        ExpectModelTexts(user, "Dlg_MediaType",
                         {{IDC_MEDIA_DEVICE_LABEL, "MediaInfo"},
                          {IDC_MEDIA_TAKE_OVER, "DevStatusCopy"},
                          {IDC_MEDIA_TRAYS_LABEL, "MediaSettings"}});
        user.Click(IDCANCEL);
    });
}

TEST_F(AutoTrayMediaType, TheReportIsLabelledByTheModel) {
    Run([](DialogUser user) {
        ExpectModelTexts(user, "Dlg_MediaTypeAuto", {{IDC_MEDIA_DEVICE_LABEL, "MediaInfo"}});
        user.Click(IDCANCEL);
    });
}

// The rules are asked, as the popup opens, of the tray that it opens on; the columns share the list's width.
TEST_F(TrayMediaType, OpensOnItsTrayBeforeItAsksTheRulesAndSharesTheWidthOutAmongTheColumns) {
    const auto trays = Trays();
    settings_.nDefaultSource = kTrayAuto;
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    std::vector<int> traysAsked;
    checker.duringPass = [&](HWND) { traysAsked.push_back(settings_.nDefaultSource); };
    Run([&](DialogUser user) {
        ASSERT_FALSE(traysAsked.empty());
        EXPECT_EQ(traysAsked.front(), trays[0]->nValue);
        const HWND list = GetDlgItem(user.Window(), IDC_MEDIA_TRAYS);
        RECT client{};
        GetClientRect(list, &client);
        EXPECT_EQ(ListView_GetColumnWidth(list, 0), client.right * 20 / 100 + 20);
        EXPECT_EQ(ListView_GetColumnWidth(list, 1), client.right * 25 / 100);
        user.Click(IDCANCEL);
    });
}

// The tray column has a given share of the width: a tray name that it cuts shows whole in a tip over its cell.
TEST_F(TrayMediaType, ATrayNameThatItsColumnCutsShowsInATip) {
    ASSERT_GE(Trays().size(), 2u);
    std::vector<NamedOption>& trays = model_->pCapabilities->pInTrayList;
    std::ranges::find(trays, Trays()[1]->nValue, &NamedOption::nValue)->szText = std::wstring(60, L'W');
    Run([&](DialogUser user) {
        const HWND list = GetDlgItem(user.Window(), IDC_MEDIA_TRAYS);
        const auto hover = [&](int item, int column) {
            RECT cell{};
            ListView_GetSubItemRect(list, item, column, LVIR_BOUNDS, &cell);
            SendMessageW(list, WM_MOUSEMOVE, 0, MAKELPARAM(cell.left + 30, (cell.top + cell.bottom) / 2));
            return IsTipShown();
        };
        EXPECT_FALSE(hover(0, 0)) << "a name that fits";
        EXPECT_TRUE(hover(1, 0));
        EXPECT_FALSE(hover(1, 1)) << "the paper type beside it fits";
        EXPECT_TRUE(hover(1, 0));
        SendMessageW(list, WM_MOUSELEAVE, 0, 0);
        EXPECT_FALSE(IsTipShown()) << "off the list";
        user.Click(IDCANCEL);
    });
}

// What the device does not know stays as it was.
TEST_F(TrayMediaType, TakingTheDevicesPaperLeavesWhatItDoesNotKnow) {
    const auto trays = Trays();
    ASSERT_FALSE(trays.empty());
    settings_.nDefaultSource = static_cast<int16_t>(trays[0]->nValue);
    TrayPaper& reported = sheet_.block.devOption.Trays[0];
    reported.PaperType = MediaTypeOf("Thick1");
    reported.PaperWeight = -1;
    reported.PaperColor = -1;
    reported.PaperPrePunched = 255;
    const PaperTypeInfo before = settings_.PTInfoEach[0];
    Run([](DialogUser user) {
        user.Click(IDC_MEDIA_TAKE_OVER);
        EXPECT_EQ(user.Chosen(IDC_MEDIA_TYPE), MediaTypeOf("Thick1"));
        user.Click(IDOK);
    });
    EXPECT_EQ(settings_.PTInfoEach[0].nPaperType2, MediaTypeOf("Thick1"));
    EXPECT_EQ(settings_.PTInfoEach[0].nPaperWeight, before.nPaperWeight);
    EXPECT_EQ(settings_.PTInfoEach[0].nPaperColor, before.nPaperColor);
    EXPECT_EQ(settings_.PTInfoEach[0].nPaperPrePunched, before.nPaperPrePunched);
}

// Without the device's report the popup has neither its list nor its button, and is shorter by their room.
TEST_F(TrayMediaType, WithoutTheDevicesReportItsListGoesAndThePopupShrinks) {
    LONG tall = 0;
    Run([&](DialogUser user) {
        EXPECT_TRUE(user.IsShown(IDC_MEDIA_DEVICE_LIST));
        RECT frame{};
        GetWindowRect(user.Window(), &frame);
        tall = frame.bottom - frame.top;
        Photograph(user, L"tray-media-type");
    });
    CurrentModel().pCapabilities->bDlg_MediaType_DevStatus = false;
    Run([&](DialogUser user) {
        for (const int id : {IDC_MEDIA_DEVICE_LIST, IDC_MEDIA_DEVICE_LABEL, IDC_MEDIA_TAKE_OVER})
            EXPECT_FALSE(user.IsShown(id)) << id;
        EXPECT_TRUE(user.IsShown(IDC_MEDIA_TYPE_LABEL));
        RECT frame{}, ok{};
        GetWindowRect(user.Window(), &frame);
        GetWindowRect(GetDlgItem(user.Window(), IDOK), &ok);
        EXPECT_LT(frame.bottom - frame.top, tall);
        EXPECT_LT(ok.bottom, frame.bottom);
    });
}

// Without permission the trays can still be looked through; what they hold cannot be changed.
TEST_F(TrayMediaType, WithoutPermissionTheTraysStayOpenToLookThrough) {
    sheet_.DenyPermission();
    Run([](DialogUser user) {
        EXPECT_TRUE(user.IsEnabled(IDC_MEDIA_TRAYS));
        EXPECT_TRUE(user.IsEnabled(IDC_MEDIA_DEVICE_LIST)) << "what the device reports can be scrolled through";
        for (const int id :
             {IDC_MEDIA_TRAYS_LABEL, IDC_MEDIA_TYPE, IDC_MEDIA_TYPE_LABEL, IDC_MEDIA_TAKE_OVER, IDC_MEDIA_DEVICE_LABEL})
            EXPECT_FALSE(user.IsEnabled(id)) << id;
        user.PickItem(IDC_MEDIA_TRAYS, 1);
        EXPECT_EQ(user.PickedItem(IDC_MEDIA_TRAYS), 1);
        user.Click(IDCANCEL);
    });
}

// A model without weights, colours or pre-punched kinds shows only the type.
TEST_F(AutoTrayMediaType, ShowsOnlyTheChoicesThatTheModelHasAndKeepsTheMediaTypeInStep) {
    ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    capabilities.bMediaWeight = capabilities.bMediaColor = capabilities.bMediaPrePunched = false;
    EXPECT_EQ(Run([](DialogUser user) {
                  EXPECT_TRUE(user.IsShown(IDC_MEDIA_TYPE));
                  for (const int id : {IDC_MEDIA_WEIGHT, IDC_MEDIA_WEIGHT_LABEL, IDC_MEDIA_COLOR, IDC_MEDIA_HOLE})
                      EXPECT_FALSE(user.IsShown(id)) << id;
                  Photograph(user, L"auto-tray-media-type");
                  user.Choose(IDC_MEDIA_TYPE, MediaTypeOf("Thick1"));
                  user.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(settings_.PTInfoAuto.nPaperType2, MediaTypeOf("Thick1"));
    EXPECT_EQ(settings_.nMediaType, MediaTypeOf("Thick1"));
}

// The model's own rules, with `first` before them, on a model that keeps a paper type for each tray; the job is
// two-sided from Tray 1, and every tray holds plain paper.
void RuleMediaPerTray(DocDMode& settings, std::vector<ConstraintRule> first = {}) {
    ModelContext& model = CurrentModel();
    model.pCapabilities->bMediaTypeDetail = true;
    std::vector<ConstraintRule>& rules = model.constraints.rules;
    ASSERT_EQ(rules.front().group, RuleGroup::ForcedChange);
    rules.insert(rules.begin(), first.begin(), first.end());
    ui::InstallConstraintEngine(model, ui::AllDialogs());
    settings.nDefaultSource = static_cast<int16_t>(Trays()[0]->nValue);
    settings.nDuplex = kDuplexTwoSided;
    settings.PTInfoAuto.nPaperType2 = MediaTypeOf("Plain");
    for (PaperTypeInfo& tray : settings.PTInfoEach) tray.nPaperType2 = MediaTypeOf("Plain");
}

ConstraintRule Forcing(RuleTarget value, RuleCondition condition) {
    return {RuleGroup::ForcedChange, {condition},      {0, kPostfixEnd},
            {value.feature, ""},     std::move(value), {{RuleActionCode::SetControlState}}};
}

// The row of a tray in the list, and its entry in the settings.
int RowOf(std::string_view keyword) {
    const auto trays = Trays();
    return static_cast<int>(std::ranges::find(trays, keyword, &NamedOption::szKeyword) - trays.begin());
}

PaperTypeInfo& EntryOf(DocDMode& settings, int row) {
    return *std::ranges::find(settings.PTInfoEach, Trays()[row]->nValue, &PaperTypeInfo::nValue);
}

// A value that no entry of its list has, as from a job of another model, shows no entry and stays as it is at OK.
TEST_F(AutoTrayMediaType, AValueThatTheListsLackIsKeptAtOK) {
    constexpr int16_t kUnlisted = 999;
    settings_.PTInfoAuto.nPaperWeight = kUnlisted;
    EXPECT_EQ(Run([](DialogUser user) {
                  EXPECT_EQ(user.Chosen(IDC_MEDIA_WEIGHT), -1);
                  user.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(settings_.PTInfoAuto.nPaperWeight, kUnlisted);
}

TEST_F(TrayMediaType, AValueThatTheListsLackIsKeptAtOK) {
    constexpr int16_t kUnlisted = 999;
    settings_.nDefaultSource = static_cast<int16_t>(Trays()[0]->nValue);
    EntryOf(settings_, 0).nPaperColor = kUnlisted;
    EXPECT_EQ(Run([](DialogUser user) {
                  EXPECT_EQ(user.Chosen(IDC_MEDIA_COLOR), -1);
                  user.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(EntryOf(settings_, 0).nPaperColor, kUnlisted);
}

// Picking a tray is judged as a change of the job's tray: a tray that the rules rule out is refused, and its paper
// cannot be changed, but no rule forces anything for the tray picked, since the job's tray is the one that the popup
// opened with.
TEST_F(TrayMediaType, PickingATrayIsRefusedByTheRulesOfTheTrayButForcesNothing) {
    RuleMediaPerTray(settings_,
                     {Forcing({"DoubleSides", "Simplex"}, {{"InTray", "InTrayManual"}, RuleComparison::Equal})});
    const DeviceOptionList& options = *CurrentModel().pDeviceOptions;
    const size_t unit = FindDeviceOption(options, "OpInTrayUnit").value();
    sheet_.block.devOption.OptionIndex[unit] = FindOption(options[unit].pValues, "DisOpInTrayUnit")->nValue;
    const int bypass = RowOf("InTrayManual"), largeTray = RowOf("InTrayLCT");
    ASSERT_LT(std::max(bypass, largeTray), static_cast<int>(Trays().size()));
    Run([&](DialogUser user) {
        ASSERT_TRUE(user.PickItem(IDC_MEDIA_TRAYS, bypass));
        EXPECT_EQ(+settings_.nDuplex, kDuplexTwoSided);
        EXPECT_TRUE(user.IsEnabled(IDC_MEDIA_TYPE));
        EXPECT_THAT(boxes_.Take(), testing::IsEmpty());

        ASSERT_TRUE(user.PickItem(IDC_MEDIA_TRAYS, largeTray));
        EXPECT_THAT(boxes_.Take(), testing::ElementsAre(testing::HasSubstr(L"tray is not installed")));
        EXPECT_EQ(user.PickedItem(IDC_MEDIA_TRAYS), largeTray);
        EXPECT_FALSE(user.IsEnabled(IDC_MEDIA_TYPE));
        user.Click(IDOK);
    });
    EXPECT_EQ(settings_.nDefaultSource, Trays()[0]->nValue);
}

// Once a rule has moved the job to another tray, the rules still judge the paper of the tray that is being edited.
TEST_F(TrayMediaType, TheRulesJudgeThePaperOfTheEditedTrayWhenTheJobHasAnother) {
    RuleMediaPerTray(settings_,
                     {Forcing({"InTray", "InTrayManual"}, {{"MediaType", "Thick1"}, RuleComparison::Equal})});
    boxes_.answer = IDYES;
    Run([&](DialogUser user) {
        ASSERT_TRUE(user.PickItem(IDC_MEDIA_TRAYS, 1));
        user.Choose(IDC_MEDIA_TYPE, MediaTypeOf("Thick1"));
        ASSERT_EQ(settings_.nDefaultSource, kTrayManual);
        EXPECT_EQ(user.PickedItem(IDC_MEDIA_TRAYS), 1);

        user.Choose(IDC_MEDIA_TYPE, MediaTypeOf("OHP"));
        EXPECT_THAT(boxes_.Take(), testing::Contains(testing::HasSubstr(L"one-sided")));
        EXPECT_EQ(+settings_.nDuplex, kDuplexOneSided);
        user.Click(IDOK);
    });
    EXPECT_EQ(EntryOf(settings_, 1).nPaperType2, MediaTypeOf("OHP"));
}

// The popup of the automatic tray is judged by the paper of that tray, whichever tray the job has.
TEST_F(AutoTrayMediaType, TheRulesJudgeThePaperOfTheAutomaticTray) {
    RuleMediaPerTray(settings_);
    boxes_.answer = IDYES;
    Run([](DialogUser user) {
        user.Choose(IDC_MEDIA_TYPE, MediaTypeOf("OHP"));
        user.Click(IDOK);
    });
    EXPECT_THAT(boxes_.Take(), testing::ElementsAre(testing::HasSubstr(L"one-sided")));
    EXPECT_EQ(+settings_.nDuplex, kDuplexOneSided);
    EXPECT_EQ(settings_.PTInfoEach[0].nPaperType2, MediaTypeOf("Plain"));
}

TEST_F(TrayMediaType, LeavesNoHandlesBehind) {
    ExpectNoLeaks(50, [](DialogUser user) { user.PickItem(IDC_MEDIA_TRAYS, 1); });
}

TEST_F(AutoTrayMediaType, WithoutPermissionOnlyWhatTheDeviceReportsStaysOpen) {
    sheet_.DenyPermission();
    Run([](DialogUser user) {
        EXPECT_TRUE(user.IsEnabled(IDC_MEDIA_DEVICE_LIST));
        for (const int id : {IDC_MEDIA_DEVICE_LABEL, IDC_MEDIA_TYPE, IDC_MEDIA_TYPE_LABEL, IDC_DEFAULTS})
            EXPECT_FALSE(user.IsEnabled(id)) << id;
        user.Click(IDCANCEL);
    });
}

TEST_F(AutoTrayMediaType, LeavesNoHandlesBehind) {
    ExpectNoLeaks(50);
}

}  // namespace
}  // namespace orbelis::test
