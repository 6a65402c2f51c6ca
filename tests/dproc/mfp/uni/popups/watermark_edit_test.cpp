/*
 * Drives the watermark popup as a user would and checks what it leaves behind in the sheet's
 * settings and lists. A test may first prepare the stores, the model variant or the sheet's flags;
 * it then hands Run a script that clicks, types and picks while the popup is open. Checks of
 * controls stand inside the script, checks of the outcome mostly after it. The popup works on the
 * settings while it is open, and OK or Cancel decides whether the edits stay. The sheet lives
 * through the whole test, so a second Run finds what an earlier OK kept.
 */
#include "dproc/mfp/uni/popups/watermark_edit.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cstring>

#include "base/text.h"
#include "common/records/option_values.h"
#include "common/stores/watermark_store.h"
#include "dproc/mfp/uni/constraints/host_environment.h"
#include "dproc/mfp/uni/frame/layout_diagnostic.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "dproc/mfp/uni/frame/tooltips.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/watermark_edit.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/dialogs/help_topics.h"
#include "tests/support/dialogs/window_picture.h"
#include "tests/support/printer/test_printer.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// A COLORREF keeps blue in its high byte, 0x00BBGGRR, so this is pure blue and not red.
constexpr int kBlue = 0xFF0000;
// The value behind the combo's custom entry. It is a marker and no colour, so it must not end up
// in a record's crColor.
constexpr int kCustomColour = -1;

class WatermarkEdit : public testing::Test {
protected:
    // Opens the popup without an owner window, lets the script act on it and returns the code it
    // ended with, such as IDOK or IDCANCEL. A failed ASSERT inside a script leaves only the
    // script, not the test, so the returned code is worth checking afterwards.
    INT_PTR Run(const std::function<void(DialogUser)>& script) {
        return InPopup([this] { return ui::OpenWatermarkDlg(nullptr, sheet_.Context()); }, script);
    }

    // Asked for again at each use instead of being held, so that a check after Run reads the lists
    // as the popup left them.
    ui::SheetLists& Lists() { return ui::LoadSheetLists(sheet_.Context()); }

    // A private watermark, added after the model's public ones.
    static void AddPrivate(DialogUser user, const std::wstring& name) {
        user.Click(IDC_WM_ADD);
        // The click toggles the box, so it is made only while the box is checked: a new entry
        // starts as public where sharing is allowed, and as private where it is not.
        if (user.IsChecked(IDC_WM_PUBLIC)) user.Click(IDC_WM_PUBLIC);
        user.Type(IDC_WM_NAME, name);
        // A filler text; a test that cares about the text types its own over it. The popup stays
        // open with the new entry picked, and the caller still has to press OK to keep it.
        user.Type(IDC_WM_TEXT, L"TEXT");
    }

    // Members are built in the order of their declaration and destroyed in reverse, and later ones
    // draw on earlier ones: the sheet takes the printer's handle, use_ takes the sheet's context,
    // and settings_ refers into the sheet. Keep this order when adding a member.
    AttachedModel model_{kDriverModel, ui::kUiLibrary};
    TestPrinter printer_;
    TestSheet sheet_{printer_.Handle()};
    const ui::SheetUse use_{*sheet_.Context()};  // as the page that opens the popup keeps the sheet's lists
    DocDMode& settings_ = sheet_.settings;
    // Questions are answered with Yes unless a test sets another answer, so a click on Delete goes
    // through by default.
    MessageBoxes boxes_{IDYES};
};

// The tip of a tool that the dialog holds over an area of its own.
std::wstring TipOf(HWND dialog, int toolId) {
    // Zeroed, so that a tool without a tip gives an empty string and not stray characters.
    wchar_t text[1024]{};
    // The tooltip control finds a tool by its window and id together, so both must be those it was
    // added with. The V2 size leaves out the structure's last, reserved member, which older common
    // controls do not accept.
    TTTOOLINFOW tool{
        .cbSize = TTTOOLINFOW_V2_SIZE, .hwnd = dialog, .uId = static_cast<UINT_PTR>(toolId), .lpszText = text};
    SendMessageW(ui::GetDialogTooltip(dialog), TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
    return text;
}

// The limit bounds what a user can type; it says nothing about how many characters the record
// behind the edit can hold.
size_t LimitOf(HWND dialog, int editId) {
    return static_cast<size_t>(SendDlgItemMessageW(dialog, editId, EM_GETLIMITTEXT, 0, 0));
}

TEST_F(WatermarkEdit, TheLabelsAreTheModelsTextsOfTheirKeys) {
    Run([](DialogUser user) {
        ExpectModelTexts(user, "Dlg_Watermark",
                         {{IDC_WM_LIST_GROUP, "WM_Current"},
                          {IDC_WM_PUBLIC, "WM_Sharing"},
                          {IDC_WM_TEXT_LABEL, "WM_String"},
                          {IDC_WM_GREY_LABEL, "WM_TextDensity"},
                          {IDC_WM_GREY_LIGHT, "WM_DensityLight"},
                          {IDC_WM_GREY_DARK, "WM_DensityThick"},
                          {IDC_WM_X_LABEL, "WM_Pos_X"},
                          {IDC_WM_Y_LABEL, "WM_Pos_Y"},
                          {IDC_WM_CENTER, "WM_Pos_Center"}});
        user.Click(IDCANCEL);
    });
}

// The popup is opened twice: first as the colour model, then with the variant switched, to show
// that one set of controls takes the place of the other.
TEST_F(WatermarkEdit, AMonochromeModelSlidesAGreyFromWhiteToBlackInPlaceOfTheColours) {
    Run([](DialogUser user) {
        EXPECT_TRUE(user.IsShown(IDC_WM_COLOR));
        EXPECT_FALSE(user.IsShown(IDC_WM_GREY));
        EXPECT_FALSE(user.IsShown(IDC_WM_GREY_SAMPLE));
        user.Click(IDCANCEL);
    });
    // Declared after the first Run, so that the popup above still sees a colour model; it stays in
    // force until the test ends.
    const VariantSwitch monochrome({{"_PRP_QUALTY_MFP_C", false}, {"_PRP_QUALTY_MFP_M", true}});
    ASSERT_FALSE(ui::IsColorWatermarkModel());
    std::vector<int32_t> greys;
    const INT_PTR result = Run([&](DialogUser user) {
        AddPrivate(user, L"Grey");
        EXPECT_FALSE(user.IsShown(IDC_WM_COLOR));
        EXPECT_TRUE(user.IsShown(IDC_WM_GREY));
        EXPECT_TRUE(user.IsShown(IDC_WM_GREY_SAMPLE));
        EXPECT_EQ(user.Text(IDC_WM_GREY_LIGHT), L"Light");
        // The grey is 255 less the position, in all three channels: 0 gives white, 255 gives
        // black, and 96 gives 255 - 96 = 159.
        for (const int position : {0, 255, 96}) {
            user.Slide(IDC_WM_GREY, position);
            // Read while the popup is still open: a move of the slider reaches the settings at
            // once, before OK.
            greys.push_back(settings_.WmkInfo.crColor);
        }
        // The picture has to be taken before OK, which closes the window.
        SavePicture(CaptureClientArea(user.Window()).Get(), L"watermark_edit_monochrome");
        user.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_THAT(greys, ElementsAre(0xFFFFFF, 0, RGB(159, 159, 159)));
    EXPECT_EQ(Lists().privateWatermarks.back().crColor, RGB(159, 159, 159));
}

TEST_F(WatermarkEdit, TheTrackbarsOfThePositionTellWhatTheyMove) {
    Run([](DialogUser user) {
        EXPECT_TRUE(user.IsShown(IDC_WM_Y_INFO));
        EXPECT_TRUE(user.IsShown(IDC_WM_X_INFO));
        EXPECT_THAT(TipOf(user.Window(), IDC_WM_Y_INFO), HasSubstr(L"up or down"));
        EXPECT_THAT(TipOf(user.Window(), IDC_WM_X_INFO), HasSubstr(L"left or right"));
        // A page of a trackbar is a tenth of its way from the centre.
        for (const int trackbar : {IDC_WM_X_TRACKBAR, IDC_WM_Y_TRACKBAR}) {
            EXPECT_EQ(SendDlgItemMessageW(user.Window(), trackbar, TBM_GETPAGESIZE, 0, 0), 10) << trackbar;
            EXPECT_EQ(SendDlgItemMessageW(user.Window(), trackbar, TBM_GETLINESIZE, 0, 0), 1) << trackbar;
        }
        user.Click(IDCANCEL);
    });
    // The trackbars and their scales have the help of the icons that explain them, the edits their own.
    ExpectHelpTopics(ui::WatermarkEditPopup(),
                     {{{IDC_WM_X_TRACKBAR, IDC_WM_Y_TRACKBAR, IDC_WM_X_LOWEST, IDC_WM_X_HIGHEST, IDC_WM_Y_LOWEST,
                        IDC_WM_Y_HIGHEST, IDC_WM_X_INFO, IDC_WM_Y_INFO},
                       5190},
                      {{IDC_WM_X, IDC_WM_X_SPINNER, IDC_WM_X_LABEL, IDC_WM_X_UNIT}, 5210},
                      {{IDC_WM_Y, IDC_WM_Y_SPINNER, IDC_WM_Y_LABEL, IDC_WM_Y_UNIT}, 5220}});
}

// The public watermarks of another machine's printer are kept only from the user's default settings, so that only
// there may an administrator add, share or delete them.
TEST_F(WatermarkEdit, OnAnotherMachinesPrinterOnlyTheDefaultSettingsSharePublicWatermarks) {
    const struct {
        const char* name;
        bool userDefault;
        bool connection;
        bool shares;
    } cases[] = {
        {"own printer, document settings", false, false, true},
        {"connection, default settings", true, true, true},
        {"connection, document settings", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The sheet is shared by all rounds, so both conditions are set anew before the popup
        // opens and no case inherits them from the one before.
        sheet_.params.dwFlags = c.userDefault ? DM_USER_DEFAULT : 0;
        ui::GetHostEnvironment(sheet_.Context()).connection = c.connection;
        Run([&](DialogUser user) {
            user.Click(IDC_WM_ADD);
            // One flag answers both checks: where sharing is allowed a new entry starts as public
            // and the box can be changed; elsewhere it starts as private and the box is locked.
            EXPECT_EQ(user.IsChecked(IDC_WM_PUBLIC), c.shares);
            EXPECT_EQ(user.IsEnabled(IDC_WM_PUBLIC), c.shares);
            user.Click(IDCANCEL);
        });
    }
}

// With the layout check on, Help measures each name of the list and each choice of the combos.
TEST_F(WatermarkEdit, ItsLayoutReportMeasuresTheListAndTheCombos) {
    Run([](DialogUser user) {
        const std::vector<std::wstring> report = ui::DiagnoseLayout(*ui::Dialog::Of(user.Window()), 1);
        ASSERT_FALSE(report.empty());
        EXPECT_EQ(report.front(), L"********** Edit Watermark Tab Start  ********************\n");
        const auto measured = [&](std::wstring_view name) {
            // The leading space and the quote after the dashes tie the match to the end of a
            // label, so a name that merely occurs elsewhere in a line is not counted.
            return std::ranges::count_if(report, [&](const std::wstring& line) {
                return line.find(L" " + std::wstring(name) + L" -- \"") != std::wstring::npos;
            });
        };
        const int names = ListBox_GetCount(GetDlgItem(user.Window(), IDC_WM_LIST));
        // With an empty list the comparison below would hold as 0 == 0 and prove nothing.
        ASSERT_GT(names, 0);
        EXPECT_EQ(measured(L"Watermark List"), names);
        EXPECT_EQ(measured(L"WM_Style Combo"), ComboBox_GetCount(GetDlgItem(user.Window(), IDC_WM_STYLE)));
        EXPECT_EQ(measured(L"WM_Box Combo"), ComboBox_GetCount(GetDlgItem(user.Window(), IDC_WM_FRAME)));
        user.Click(IDCANCEL);
    });
}

// A host that tracks changes lets the name and the text take twice as many characters.
TEST_F(WatermarkEdit, NameAndTextTakeSixtyCharactersWhereTheHostTracksChanges) {
    for (const bool tracking : {false, true}) {
        SCOPED_TRACE(tracking);
        sheet_.block.changeTracking = tracking;
        const size_t limit = tracking ? 60 : 30;
        // Null where the model has no rule for this edit; the host's limit then applies to the
        // text as it does to the name.
        const TextLimitRule* rule = ui::FindTextLimitRule(IDC_WM_TEXT);
        const INT_PTR result = Run([&](DialogUser user) {
            // Seventy characters exceed both limits, so the edit has to cut them. The letter
            // differs between the rounds because the first OK keeps its entry, and a second one of
            // the same name would be refused.
            AddPrivate(user, std::wstring(70, tracking ? L'L' : L'S'));
            EXPECT_EQ(LimitOf(user.Window(), IDC_WM_NAME), limit);
            EXPECT_EQ(LimitOf(user.Window(), IDC_WM_TEXT), rule ? rule->maxLength : limit)
                << "the model's rule decides";
            user.Click(IDOK);
        });
        ASSERT_EQ(result, IDOK);
        // The title holds 31 of them.
        EXPECT_EQ(TextOf(settings_.WmkInfo.szWmkTitle).size(), tracking ? 31u : 30u);
    }
}

// The printed watermark is laid out character by character, so no size is too large for the paper: OK keeps even
// the largest text at the largest size, and asks for no smaller one, at each of the model's resolutions.
TEST_F(WatermarkEdit, NoSizeIsTooLargeForThePaperAtOk) {
    // Goes on counting through all rounds, as each OK keeps its entry in the same sheet and the
    // names must differ.
    int count = 0;
    for (const ResolutionEntry& resolution : model_->pCapabilities->pResolutionList) {
        SCOPED_TRACE(resolution.nVertical);
        settings_.nResoV = static_cast<int16_t>(resolution.nVertical);
        const INT_PTR result = Run([&](DialogUser user) {
            AddPrivate(user, L"Large " + std::to_wstring(++count));
            user.Type(IDC_WM_TEXT, std::wstring(30, L'W'));
            user.Type(IDC_WM_SIZE, L"600");
            user.Click(IDOK);
        });
        EXPECT_EQ(result, IDOK);
        // An empty record shows that OK asked nothing, neither about the size nor about the name.
        EXPECT_THAT(boxes_.Take(), testing::IsEmpty());
        EXPECT_EQ(settings_.WmkInfo.wSize, 600);
    }
}

TEST_F(WatermarkEdit, AnEditedWatermarkReachesTheSettingsAndTheSheetsListsAtOk) {
    // The size before the addition is also the zero-based index of the entry appended next, which
    // is how wWmkListPos is checked below.
    const size_t before = Lists().watermarkOrder.size();
    const INT_PTR result = Run([](DialogUser user) {
        AddPrivate(user, L"Proof");
        user.Type(IDC_WM_TEXT, L"PROOF");
        user.Type(IDC_WM_SIZE, L"48");
        user.Type(IDC_WM_ANGLE, L"-30");
        user.Choose(IDC_WM_COLOR, kBlue);
        user.Type(IDC_WM_Y, L"40");
        // The vertical trackbar has its lowest value at the top, so its sign is the reverse of the
        // edit's: 40 in the edit stands at -40, and a slide to -70 writes 70 back.
        EXPECT_EQ(user.SliderPosition(IDC_WM_Y_TRACKBAR), -40);
        user.Slide(IDC_WM_Y_TRACKBAR, -70);
        EXPECT_EQ(user.Text(IDC_WM_Y), L"70");
        user.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    const WatermarkRecord& chosen = settings_.WmkInfo;
    EXPECT_EQ(TextOf(chosen.szWmkTitle), L"Proof");
    EXPECT_EQ(TextOf(chosen.szWmkStr), L"PROOF");
    // The y is 70, from the slide, which came after the typed 40.
    EXPECT_EQ(std::tuple(chosen.wSize, chosen.nAngle, chosen.crColor, chosen.ptWmkPos.y),
              std::tuple(48, -30, kBlue, 70));
    ASSERT_THAT(Lists().watermarkOrder, SizeIs(before + 1));
    EXPECT_EQ(settings_.wWmkListPos, before);
    EXPECT_EQ(TextOf(Lists().watermarkOrder.back().szName), L"Proof");
    ASSERT_THAT(Lists().privateWatermarks, SizeIs(1));
    // Compares the records byte for byte, so the entry in the list and the one in the settings
    // must agree in every field, not just in those checked above.
    EXPECT_EQ(std::memcmp(&Lists().privateWatermarks[0], &chosen, sizeof chosen), 0);
}

TEST_F(WatermarkEdit, NamesAreShortEnoughToTellApartAndUniqueAmongOneKind) {
    const INT_PTR result = Run([this](DialogUser user) {
        AddPrivate(user, std::wstring(40, L'N'));
        // The line in the list follows the name as it is typed, and 40 characters are cut to 30.
        EXPECT_EQ(user.Lines(IDC_WM_LIST).back(), std::wstring(30, L'N'));
        user.Type(IDC_WM_NAME, L"");
        // A refused OK leaves the popup open, with the entry still picked, so the script can
        // correct the name and go on.
        user.Click(IDOK);
        EXPECT_THAT(boxes_.Take(), ElementsAre(L"This entry cannot be used. \nEnter a name for the watermark."));
        user.Type(IDC_WM_NAME, L"Mine");
        // A duplicate can be typed freely; it is refused only at OK, which then moves the focus to
        // the name.
        AddPrivate(user, L"Mine");
        user.Click(IDOK);
        // Take also empties the record of boxes, so the message of the first refusal does not
        // appear here again.
        EXPECT_THAT(boxes_.Take(), ElementsAre(L"The name \"Mine\" is already used. \n \nEnter another name."));
        EXPECT_EQ(user.FocusedControl(), IDC_WM_NAME);
        user.Type(IDC_WM_NAME, L"Mine too");
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_THAT(Lists().privateWatermarks, SizeIs(2));
    EXPECT_EQ(TextOf(Lists().privateWatermarks[1].szWmkTitle), L"Mine too");
}

// A rename keeps the entry's data; only a Yes deletes it.
TEST_F(WatermarkEdit, RenamedEntriesKeepTheirDataAndOnlyYesDeletes) {
    Run([this](DialogUser user) {
        AddPrivate(user, L"First");
        user.Type(IDC_WM_SIZE, L"99");
        user.Type(IDC_WM_NAME, L"Renamed");
        const int line = user.PickedLine(IDC_WM_LIST);
        // Picking another line and coming back makes the controls load from the entry, so the
        // checks below read what was stored and not what was left in the edits.
        user.Pick(IDC_WM_LIST, 0);
        user.Pick(IDC_WM_LIST, line);
        EXPECT_EQ(user.Text(IDC_WM_NAME), L"Renamed");
        EXPECT_EQ(user.Text(IDC_WM_SIZE), L"99");
        const size_t lines = user.Lines(IDC_WM_LIST).size();
        // Besides No, a closed box (IDCANCEL) and a box that could not be shown, for which
        // MessageBox returns 0, must leave the entry in place.
        for (const int answer : {IDNO, IDCANCEL, 0}) {
            boxes_.answer = answer;
            user.Click(IDC_WM_DELETE);
            EXPECT_THAT(user.Lines(IDC_WM_LIST), SizeIs(lines)) << answer;
        }
        boxes_.answer = IDYES;
        user.Click(IDC_WM_DELETE);
        EXPECT_THAT(user.Lines(IDC_WM_LIST), SizeIs(lines - 1));
        // The deleted entry was the last line, so the line above it is picked next.
        EXPECT_EQ(user.PickedLine(IDC_WM_LIST), line - 1);
        user.Click(IDOK);
    });
    EXPECT_THAT(Lists().privateWatermarks, SizeIs(0));
}

TEST_F(WatermarkEdit, CancelLeavesTheSettingsAndTheListsAlone) {
    // A copy, since settings_ refers to the very structure that the popup changes while it is
    // open.
    const DocDMode before = settings_;
    const size_t count = Lists().watermarkOrder.size();
    const INT_PTR result = Run([](DialogUser user) {
        AddPrivate(user, L"Gone");
        user.Type(IDC_WM_SIZE, L"20");
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(AreSame(settings_, before));
    EXPECT_THAT(Lists().watermarkOrder, SizeIs(count));
}

TEST_F(WatermarkEdit, OkWithAnEmptyListKeepsTheSheetsLists) {
    WatermarkRecord solo{};
    CopyText(solo.szWmkTitle, L"Solo");
    CopyText(solo.szWmkStr, L"SOLO");
    // Stored before the lists are read, so that this single record makes up the whole list and one
    // Delete empties it.
    ASSERT_TRUE(WritePrinterWatermarks(printer_.Name(), std::vector{solo}));
    ASSERT_THAT(Lists().watermarkOrder, SizeIs(1));
    const INT_PTR result = Run([](DialogUser user) {
        user.Click(IDC_WM_DELETE);
        EXPECT_THAT(user.Lines(IDC_WM_LIST), SizeIs(0));
        // With no entry left there is nothing to name, so the edit is disabled.
        EXPECT_FALSE(user.IsEnabled(IDC_WM_NAME));
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    // The deletion is not carried over: the sheet still lists the entry, while the watermark
    // chosen in the settings has become blank.
    ASSERT_THAT(Lists().watermarkOrder, SizeIs(1));
    EXPECT_EQ(TextOf(Lists().publicWatermarks.at(0).szWmkTitle), L"Solo");
    EXPECT_EQ(TextOf(settings_.WmkInfo.szWmkTitle), L"");
}

// A predefined watermark stays public and cannot be deleted; Defaults gives back the model's own values for its key.
TEST_F(WatermarkEdit, APredefinedWatermarkStaysAndDefaultsGiveItsOwnValuesBack) {
    ASSERT_FALSE(model_->WatermarkPresets.empty());
    const WatermarkRecord& preset = model_->WatermarkPresets.back();
    Run([&](DialogUser user) {
        const auto lines = user.Lines(IDC_WM_LIST);
        const auto at = std::ranges::find(lines, std::wstring(TextOf(preset.szWmkTitle)));
        // The position is worked out from this iterator, so the script must stop here if the title
        // is not in the list.
        ASSERT_NE(at, lines.end());
        user.Pick(IDC_WM_LIST, static_cast<int>(at - lines.begin()));
        EXPECT_TRUE(user.IsChecked(IDC_WM_PUBLIC));
        EXPECT_FALSE(user.IsEnabled(IDC_WM_PUBLIC));
        EXPECT_FALSE(user.IsEnabled(IDC_WM_DELETE));
        // Both values are changed first, so that Defaults has something to undo.
        user.Type(IDC_WM_SIZE, L"33");
        user.Type(IDC_WM_ANGLE, L"12");
        user.Click(IDC_DEFAULTS);
        EXPECT_EQ(user.Text(IDC_WM_SIZE), std::to_wstring(preset.wSize));
        EXPECT_EQ(user.Text(IDC_WM_ANGLE), std::to_wstring(preset.nAngle));
        user.Click(IDOK);
    });
    // OK stores the preset byte for byte, so Defaults must have restored the whole record and not
    // only the size and the angle.
    EXPECT_EQ(std::memcmp(&settings_.WmkInfo, &preset, sizeof preset), 0);
}

// A colour that none of the model's colours is, as a grey taken from a monochrome model, shows as the custom entry
// and stays as it is.
TEST_F(WatermarkEdit, AColourOfNoEntryShowsAsTheCustomOneAndStays) {
    constexpr int32_t kGrey = RGB(128, 128, 128);
    WatermarkRecord grey{};
    CopyText(grey.szWmkTitle, L"Grey");
    CopyText(grey.szWmkStr, L"GREY");
    CopyText(grey.szFontName, L"Arial");
    grey.nStyle = 1;
    grey.wSize = 72;
    grey.wFrame = 1;
    grey.crColor = kGrey;
    // Kept in the user's store, so the popup lists it beside the public entries.
    ASSERT_TRUE(WriteUserWatermarks(printer_.Handle(), std::vector{grey}));
    const INT_PTR result = Run([&](DialogUser user) {
        const auto lines = user.Lines(IDC_WM_LIST);
        const auto at = std::ranges::find(lines, std::wstring(L"Grey"));
        ASSERT_NE(at, lines.end());
        user.Pick(IDC_WM_LIST, static_cast<int>(at - lines.begin()));
        // CB_ERR is -1, the same number as the custom value, so this shows that an entry really is
        // selected before its value is checked.
        EXPECT_NE(ComboBox_GetCurSel(GetDlgItem(user.Window(), IDC_WM_COLOR)), CB_ERR);
        EXPECT_EQ(user.Chosen(IDC_WM_COLOR), kCustomColour);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    // The record keeps the real grey; the custom entry's -1 must not replace it at OK.
    EXPECT_EQ(settings_.WmkInfo.crColor, kGrey);
}

TEST_F(WatermarkEdit, AFullListTakesNoMoreAndSaysWhy) {
    // Both kinds are filled to their limits, and the two together make up kMaxWatermarkOrder
    // lines.
    std::vector<WatermarkRecord> shared(kMaxPublicWatermarks), own(kMaxPrivateWatermarks);
    for (size_t index = 0; index < shared.size(); ++index) {
        // Numbered from 0, as names of one kind have to differ.
        CopyText(shared[index].szWmkTitle, L"Shared " + std::to_wstring(index));
        CopyText(shared[index].szWmkStr, L"S");
    }
    for (size_t index = 0; index < own.size(); ++index) {
        CopyText(own[index].szWmkTitle, L"Own " + std::to_wstring(index));
        CopyText(own[index].szWmkStr, L"O");
    }
    ASSERT_TRUE(WritePrinterWatermarks(printer_.Name(), shared));
    ASSERT_TRUE(WriteUserWatermarks(printer_.Handle(), own));
    Run([](DialogUser user) {
        EXPECT_THAT(user.Lines(IDC_WM_LIST), SizeIs(kMaxWatermarkOrder));
        EXPECT_FALSE(user.IsEnabled(IDC_WM_ADD));
        // The stop sign beside the disabled button is what tells the user why nothing can be
        // added.
        EXPECT_TRUE(user.IsShown(IDC_WM_ADD_STOP));
    });
}

}  // namespace
}  // namespace orbelis::test
