/*
 * Runs the three popups for pattern, stamp and copy security colours through their launchers, with
 * a script acting as the user. A test first puts values into the settings, the model's texts or
 * the capabilities, then opens a popup with Run. The script reads and works its controls while it
 * is open. What the launcher returned, the settings and the message boxes are checked afterwards,
 * so preparation has to come before Run. The fixture is built anew for each test, so changed texts
 * or capabilities in its model do not reach the next one.
 */
#include "dproc/mfp/uni/popups/copy_protect_colours.h"

#include <commctrl.h>

#include "base/encoding.h"
#include "common/dialogs/controls.h"
#include "common/model/capabilities/feature_settings.h"
#include "common/records/option_values.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/copy_protect_colours.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/dialogs/painted_entry.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

// The device model's data file gives the pattern a density from -1 to 1, and the stamp no range.
class CopyProtectColours : public testing::Test {
protected:
    // The launcher is called without an owner window, and the sheet's context is fetched only at
    // that call. What comes back is the launcher's own result, which the tests compare with IDOK
    // or IDCANCEL.
    INT_PTR Run(INT_PTR (*launcher)(HWND, const PageContext*), const std::function<void(DialogUser)>& script) {
        return InPopup([&] { return launcher(nullptr, sheet_.Context()); }, script);
    }

    // Members are built in this order and destroyed in reverse, so the model exists before the
    // sheet is built and until after it is gone.
    AttachedModel model_{kDeviceModel, ui::kUiLibrary};
    TestSheet sheet_;
    // A reference into sheet_, so it has to be declared after it. Writing here changes the sheet's
    // own settings, and a test that needs the earlier values must take a copy.
    DocDMode& settings_ = sheet_.settings;
    MessageBoxes boxes_;
};

// Covers both directions of the link between edit and slider: the density is slid and its edit
// follows, the contrast is typed and its slider follows. Starting both at 0 makes sure the 1 and
// the -2 found at the end came from the popup.
TEST_F(CopyProtectColours, SlideAndTypeTheDensityAndTheContrast) {
    settings_.nCPE_CP_Density = 0;
    settings_.nCPE_CP_Contrast = 0;
    const INT_PTR result = Run(ui::OpenCopyProtectColorDlg, [](DialogUser user) {
        EXPECT_EQ(user.Text(IDC_PATTERN_DENSITY_LIGHT), L"-1 Light");
        EXPECT_EQ(user.Text(IDC_PATTERN_DENSITY_DARK), L"Dark +1");
        EXPECT_EQ(user.Text(IDC_PATTERN_CONTRAST_MIN), L"-2");
        EXPECT_EQ(user.Text(IDC_PATTERN_CONTRAST_MAX), L"+2");
        user.Slide(IDC_PATTERN_DENSITY_TRACKBAR, 1);
        EXPECT_EQ(user.Text(IDC_PATTERN_DENSITY), L"1");
        user.Type(IDC_PATTERN_CONTRAST, L"-2");
        // Slider positions are in the units of the value itself, not counted from the left end:
        // typing -2 gives position -2, not 0.
        EXPECT_EQ(user.SliderPosition(IDC_PATTERN_CONTRAST_TRACKBAR), -2);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::tuple(settings_.nCPE_CP_Density, settings_.nCPE_CP_Contrast), std::tuple(int16_t{1}, int16_t{-2}));
}

// The cases are a number above the density's range (5 against 1), a sign without digits, and a
// number above the contrast's range (3 against 2). The lone minus is refused only at OK; it can be
// typed, as it may be the start of -1 or -2.
TEST_F(CopyProtectColours, OkNamesTheRangeOfWhatIsNoNumberInIt) {
    struct Case {
        int edit;
        const wchar_t* typed;
        const wchar_t* message;
    };
    for (const Case& c : {Case{IDC_PATTERN_DENSITY, L"5", L"density from -1 to 1"},
                          Case{IDC_PATTERN_CONTRAST, L"-", L"contrast from -2 to 2"},
                          Case{IDC_PATTERN_CONTRAST, L"3", L"contrast from -2 to 2"}}) {
        const INT_PTR result = Run(ui::OpenCopyProtectColorDlg, [&](DialogUser user) {
            user.Type(c.edit, c.typed);
            user.Click(IDOK);
            // The popup must still be open after the refused OK, with the focus back on the edit
            // that was wrong.
            EXPECT_EQ(user.FocusedControl(), c.edit);
            // Exactly one box per case is expected. The same boxes_ serves all three rounds, so
            // Take has to hand over the messages and leave none behind for the next round.
            EXPECT_THAT(boxes_.Take(), testing::ElementsAre(testing::HasSubstr(c.message)));
            user.Click(IDCANCEL);
        });
        // IDCANCEL comes from the script's last click. IDOK here would mean that the bad value had
        // been accepted and the popup closed at the first click.
        EXPECT_EQ(result, IDCANCEL) << c.typed;
    }
}

// A data file without the range's message keeps the popup on the edit in silence, rather than showing the common
// text alone.
TEST_F(CopyProtectColours, WithoutTheRangesMessageOkOnlyKeepsTheEdit) {
    // Emptying these two texts is expected to silence all four cases below, those of the stamp and
    // copy security included.
    model_->texts.MessageStr.Set(kMessagePatternDensityRange, L"");
    model_->texts.MessageStr.Set(kMessagePatternContrastRange, L"");
    struct Case {
        INT_PTR (*launcher)(HWND, const PageContext*);
        int edit;
        const wchar_t* typed;
    };
    // A stamp density of 1 is already out of range, because without a rule the stamp only takes 0.
    for (const Case& c : {Case{ui::OpenCopyProtectColorDlg, IDC_PATTERN_DENSITY, L"5"},
                          Case{ui::OpenCopyProtectColorDlg, IDC_PATTERN_CONTRAST, L"-"},
                          Case{ui::OpenStampColorDlg, IDC_STAMP_DENSITY, L"1"},
                          Case{ui::OpenCopySecurityColorDlg, IDC_SECURITY_CONTRAST, L"3"}}) {
        const INT_PTR result = Run(c.launcher, [&](DialogUser user) {
            user.Type(c.edit, c.typed);
            user.Click(IDOK);
            EXPECT_EQ(user.FocusedControl(), c.edit) << c.typed;
            user.Click(IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL) << c.typed;
        // Looked at after the popup has closed, so a box shown while cancelling would count too.
        EXPECT_THAT(boxes_.Take(), testing::IsEmpty()) << c.typed;
    }
}

TEST_F(CopyProtectColours, CancelPutsBackEveryByte) {
    // This has to be a copy: settings_ is a reference, and comparing it with itself would pass
    // whatever Cancel did.
    const DocDMode before = settings_;
    Run(ui::OpenCopySecurityColorDlg, [](DialogUser user) {
        user.Slide(IDC_SECURITY_CONTRAST_TRACKBAR, 2);
        user.Click(IDCANCEL);
    });
    EXPECT_TRUE(AreSame(settings_, before));
}

// The operation is set before the popup opens. The density is checked as well, to tell a locked
// contrast from a popup that is locked altogether.
TEST_F(CopyProtectColours, RepeatedStampsHaveNoContrast) {
    settings_.nCSE_CopyProtectOp = kCopySecurityRepeatedStamp;
    Run(ui::OpenCopySecurityColorDlg, [](DialogUser user) {
        EXPECT_FALSE(user.IsEnabled(IDC_SECURITY_CONTRAST));
        EXPECT_FALSE(user.IsEnabled(IDC_SECURITY_CONTRAST_TRACKBAR));
        EXPECT_TRUE(user.IsEnabled(IDC_SECURITY_DENSITY));
        user.Click(IDCANCEL);
    });
}

// Without permission each popup locks its colour, density and contrast and Defaults; the zero mark under the density
// is locked only in copy security.
TEST_F(CopyProtectColours, WithoutPermissionLockTheirValuesAndOnlyCopySecurityItsZeroMark) {
    // The zero mark is kept out of the list of locked ids, since its expected state differs
    // between the popups.
    struct Case {
        INT_PTR (*launcher)(HWND, const PageContext*);
        std::vector<int> locked;
        int zeroMark;
        bool zeroMarkLocked;
    };
    sheet_.DenyPermission();
    for (const Case& c :
         {Case{ui::OpenCopyProtectColorDlg,
               {2091, 2092, 2093, 2094, 2095, 2096, 2097, 2098, 2099, 2100, 2101, 2102, 2120, 2121},
               IDC_PATTERN_DENSITY_ZERO,
               false},
          Case{ui::OpenStampColorDlg, {2104, 2105, 2106, 2108, 2109, 2110, 2111, 2112}, IDC_STAMP_DENSITY_ZERO, false},
          Case{ui::OpenCopySecurityColorDlg,
               {3211, 3212, 3214, 3215, 3216, 3217, 3219, 3220, 3222, 3223, 3224, 3225, 3226, 3228},
               IDC_SECURITY_DENSITY_ZERO,
               true}}) {
        Run(c.launcher, [&](DialogUser user) {
            for (const int locked : c.locked) EXPECT_FALSE(user.IsEnabled(locked)) << locked;
            EXPECT_FALSE(user.IsEnabled(IDC_DEFAULTS));
            EXPECT_EQ(user.IsEnabled(c.zeroMark), !c.zeroMarkLocked) << c.zeroMark;
            // OK and Cancel stay usable, so the popup can still be left.
            for (const int usable : {IDOK, IDCANCEL}) EXPECT_TRUE(user.IsEnabled(usable)) << usable;
            user.Click(IDCANCEL);
        });
    }
}

// The marks under the density's zero and at the contrast's ends show the data file's texts where it has them, and
// the numbers otherwise.
TEST_F(CopyProtectColours, TheMarksAreTheModelsTextsOfTheirKeys) {
    // The key serves twice: it names the text in the data file and, in the second run, is itself
    // the text that is set.
    struct Mark {
        int id;
        std::string_view key;
        const wchar_t* number;
    };
    struct Case {
        INT_PTR (*launcher)(HWND, const PageContext*);
        std::string_view section;
        std::vector<Mark> marks;
    };
    const std::vector<Case> cases{
        {ui::OpenCopyProtectColorDlg,
         "Dlg_CPE_CP_ColorSetting",
         {{IDC_PATTERN_DENSITY_ZERO, "CPE_CP_Density_0", L"0"},
          {IDC_PATTERN_CONTRAST_MIN, "CPE_CP_Contrast_Min", L"-2"},
          {IDC_PATTERN_CONTRAST_MAX, "CPE_CP_Contrast_Max", L"+2"}}},
        {ui::OpenStampColorDlg, "Dlg_CPE_SS_ColorSetting", {{IDC_STAMP_DENSITY_ZERO, "CPE_SS_Density_0", L"0"}}},
        {ui::OpenCopySecurityColorDlg,
         "Dlg_CSE_CP_ColorSetting",
         {{IDC_SECURITY_DENSITY_ZERO, "CSE_CP_Density_0", L"0"},
          {IDC_SECURITY_CONTRAST_MIN, "CSE_CP_Contrast_Min", L"-2"},
          {IDC_SECURITY_CONTRAST_MAX, "CSE_CP_Contrast_Max", L"+2"}}},
    };
    for (const Case& c : cases) {
        // This run has to come before the texts are set, as the numbers show only while the
        // section has no text for the marks.
        Run(c.launcher, [&](DialogUser user) {
            for (const Mark& mark : c.marks) EXPECT_EQ(user.Text(mark.id), mark.number) << mark.key;
            user.Click(IDCANCEL);
        });
        DialogTexts& texts = model_->texts.dialogs.Add(c.section);
        // Each mark gets a different text, so two marks with swapped keys would be noticed.
        for (const Mark& mark : c.marks) texts.Set(mark.key, FromUtf8(mark.key));
        Run(c.launcher, [&](DialogUser user) {
            for (const Mark& mark : c.marks) EXPECT_EQ(user.Text(mark.id), FromUtf8(mark.key)) << mark.key;
            user.Click(IDCANCEL);
        });
    }
}

TEST_F(CopyProtectColours, TheZeroMarkStandsUnderTheThumbAtZero) {
    Run(ui::OpenCopyProtectColorDlg, [](DialogUser user) {
        // The thumb is brought to 0 first; its rectangle depends on the current position.
        user.Slide(IDC_PATTERN_DENSITY_TRACKBAR, 0);
        RECT thumb{};
        SendDlgItemMessageW(user.Window(), IDC_PATTERN_DENSITY_TRACKBAR, TBM_GETTHUMBRECT, 0,
                            reinterpret_cast<LPARAM>(&thumb));
        // The trackbar reports the thumb in its own client coordinates, while the mark is measured
        // in the dialog's. The RECT is passed as two points, hence the count of 2.
        MapWindowPoints(GetDlgItem(user.Window(), IDC_PATTERN_DENSITY_TRACKBAR), user.Window(),
                        reinterpret_cast<POINT*>(&thumb), 2);
        const RECT mark = ui::GetDlgItemClientRect(user.Window(), IDC_PATTERN_DENSITY_ZERO);
        // Compares the centres, as the mark and the thumb may differ in width. The tolerance of
        // one pixel absorbs the rounding of the two halvings.
        EXPECT_NEAR((mark.left + mark.right) / 2, (thumb.left + thumb.right) / 2, 1);
        user.Click(IDCANCEL);
    });
}

TEST_F(CopyProtectColours, TheStampWithoutARuleHasTheRangeZeroToZero) {
    // 0 is the only density within 0 to 0, so the OK below is not refused.
    settings_.nCPE_SS_Density = 0;
    Run(ui::OpenStampColorDlg, [](DialogUser user) {
        EXPECT_EQ(user.Text(IDC_STAMP_DENSITY_LIGHT), L"0 Light");
        // The dark end keeps its plus sign even at zero, and the light end has no sign there.
        EXPECT_EQ(user.Text(IDC_STAMP_DENSITY_DARK), L"Dark +0");
        user.Click(IDOK);
    });
}

// A colour model whose copy protection prints in black alone hides the colour, and the pattern and the stamp popup
// are named after the density; copy security keeps its texts. Both namings read the one section of their popup, in
// which the density naming has a caption of its own.
TEST_F(CopyProtectColours, AreNamedAfterTheDensityWhereCopyProtectionPrintsInBlackAlone) {
    // Copy security has the same caption in both fields, which is how the table says that its name
    // does not change.
    struct Case {
        INT_PTR (*launcher)(HWND, const PageContext*);
        int colour, densityLabel;
        const wchar_t *colourCaption, *densityCaption;
    };
    // Needs a name to live to the end of the test; a nameless temporary would be destroyed at the
    // end of this statement.
    const VariantSwitch colourModel({{"_PRP_QUALTY_MFP_C", true}});
    for (const Case& c :
         {Case{ui::OpenCopyProtectColorDlg, IDC_PATTERN_COLOUR, IDC_PATTERN_DENSITY_LABEL, L"Pattern Color",
               L"Pattern Density"},
          Case{ui::OpenStampColorDlg, IDC_STAMP_COLOUR, IDC_STAMP_DENSITY_LABEL, L"Stamp Color", L"Stamp Density"},
          Case{ui::OpenCopySecurityColorDlg, IDC_SECURITY_COLOUR, IDC_SECURITY_DENSITY_LABEL, L"Pattern Color",
               L"Pattern Color"}}) {
        for (const int type : {kTypeColor, kTypeMono}) {
            // Set before each opening. With kTypeMono the stamp popup must be called Stamp Density
            // and hide its colour list; copy security hides its list too but is still called
            // Pattern Color.
            model_->pCapabilities->nCopyProtectColor = type;
            Run(c.launcher, [&](DialogUser user) {
                EXPECT_EQ(ui::WindowText(user.Window()), type == kTypeMono ? c.densityCaption : c.colourCaption)
                    << type;
                EXPECT_EQ(user.Text(c.densityLabel), L"De&nsity:") << c.colourCaption << " " << type;
                EXPECT_EQ(user.IsShown(c.colour), type != kTypeMono) << c.colourCaption;
                user.Click(IDCANCEL);
            });
        }
    }
}

// Named after the density, the popups keep the labels of their colour sections; only the caption has its own key.
TEST_F(CopyProtectColours, NamedAfterTheDensityTheyTakeTheirColourSectionsTexts) {
    struct Case {
        INT_PTR (*launcher)(HWND, const PageContext*);
        std::string_view section, densityKey;
        int densityLabel;
        std::string_view caption;
    };
    const VariantSwitch colourModel({{"_PRP_QUALTY_MFP_C", true}});
    model_->pCapabilities->nCopyProtectColor = kTypeMono;
    for (const Case& c : {Case{ui::OpenCopyProtectColorDlg, "Dlg_CPE_CP_ColorSetting", "CPE_CP_Density",
                               IDC_PATTERN_DENSITY_LABEL, "Dlg_CPE_CP_DensitySetting"},
                          Case{ui::OpenStampColorDlg, "Dlg_CPE_SS_ColorSetting", "CPE_SS_Density",
                               IDC_STAMP_DENSITY_LABEL, "Dlg_CPE_SS_DensitySetting"}}) {
        DialogTexts& texts = model_->texts.dialogs.Add(c.section);
        // A text unlike the built-in label shows that the label is read from the colour section
        // even when the popup is named after the density.
        texts.Set(c.densityKey, L"Tone:");
        // Add has to return the section with the texts it already holds, the caption among them.
        // An empty caption would make the comparison below meaningless, so the test stops here.
        ASSERT_FALSE(texts[c.caption].empty()) << c.caption;
        Run(c.launcher, [&](DialogUser user) {
            EXPECT_EQ(ui::WindowText(user.Window()), texts[c.caption]);
            EXPECT_EQ(user.Text(c.densityLabel), L"Tone:") << c.section;
            user.Click(IDCANCEL);
        });
    }
}

// The first column in which an entry of the colour list differs from the list's background.
int FirstPaintedColumn(HWND dialog, int comboId, int index) {
    // Paints one entry into a 160 by 20 area and scans it column by column from the left, so the
    // result is the leftmost painted x in whatever row it lies. An entry with nothing painted
    // gives -1.
    constexpr SIZE kSize{160, 20};
    return PaintEntry(dialog, comboId, ODT_COMBOBOX, index, 0, kSize, [&](const DRAWITEMSTRUCT&, HDC dc) {
        for (int x = 0; x < kSize.cx; ++x) {
            for (int y = 0; y < kSize.cy; ++y) {
                if (GetPixel(dc, x, y) != GetSysColor(COLOR_WINDOW)) return x;
            }
        }
        return -1;
    });
}

// The pattern's and copy security's chips stand behind the room of a mark, in one column with those of marked
// colours; the stamp's chip stands where its mark would.
TEST_F(CopyProtectColours, ThePatternsChipsKeepTheRoomOfAMark) {
    struct Case {
        INT_PTR (*launcher)(HWND, const PageContext*);
        int combo;
    };
    int stampChip = -1;
    Run(ui::OpenStampColorDlg, [&](DialogUser user) {
        stampChip = FirstPaintedColumn(user.Window(), IDC_STAMP_COLOUR, 0);
        user.Click(IDCANCEL);
    });
    // Catches a blank entry as well as a script that never ran. It stands outside the script
    // because a fatal assertion in there would leave only the script, not the test.
    ASSERT_GE(stampChip, 0);
    // Half the horizontal dialog base unit plus the height of an icon item: with a base unit of 8,
    // that is 4 pixels more than kIconItemHeight. Measuring from the stamp's chip leaves the
    // margin common to the lists out of the sum.
    const int markRoom = LOWORD(GetDialogBaseUnits()) / 2 + ui::kIconItemHeight;
    for (const Case& c : {Case{ui::OpenCopyProtectColorDlg, IDC_PATTERN_COLOUR},
                          Case{ui::OpenCopySecurityColorDlg, IDC_SECURITY_COLOUR}}) {
        Run(c.launcher, [&](DialogUser user) {
            EXPECT_EQ(FirstPaintedColumn(user.Window(), c.combo, 0), stampChip + markRoom) << c.combo;
            user.Click(IDCANCEL);
        });
    }
}

TEST_F(CopyProtectColours, PaintTheirChipsWithoutLeaks) {
    // Opening the list and forcing the pending painting at once makes the entries draw before the
    // list is closed again.
    const auto paint = [](DialogUser user) {
        SendDlgItemMessageW(user.Window(), IDC_SECURITY_COLOUR, CB_SHOWDROPDOWN, TRUE, 0);
        RedrawWindow(user.Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        SendDlgItemMessageW(user.Window(), IDC_SECURITY_COLOUR, CB_SHOWDROPDOWN, FALSE, 0);
    };
    // One round goes uncounted, so that whatever is created once at the first opening is already
    // part of the number taken next.
    Run(ui::OpenCopySecurityColorDlg, paint);
    const auto before = HandlesInUse();
    // The counts must match exactly, so a single handle lost per opening would show up as 50.
    for (int round = 0; round < 50; ++round) Run(ui::OpenCopySecurityColorDlg, paint);
    EXPECT_EQ(HandlesInUse(), before);
}

// States no expectations of its own; each popup is opened with the fixture's initial settings and
// pictured under a name of its own.
TEST_F(CopyProtectColours, ArePhotographed) {
    Run(ui::OpenCopyProtectColorDlg, [](DialogUser user) { Photograph(user, L"copy-protect-colour"); });
    Run(ui::OpenStampColorDlg, [](DialogUser user) { Photograph(user, L"stamp-colour"); });
    Run(ui::OpenCopySecurityColorDlg, [](DialogUser user) { Photograph(user, L"copy-security-colour"); });
}

}  // namespace
}  // namespace orbelis::test
