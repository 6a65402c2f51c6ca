#include "dproc/mfp/uni/popups/copy_protect.h"

#include <windowsx.h>

#include <algorithm>
#include <cstring>

#include "base/encoding.h"
#include "base/owner.h"
#include "common/model/capabilities/feature_settings.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/popups/stamp_choices.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/copy_protect.h"
#include "resources/list_bitmap_ids.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/dialogs/help_topics.h"
#include "tests/support/dialogs/painted_entry.h"
#include "tests/support/dialogs/scripted_checker.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

constexpr int kItemsTab = 0, kMethodTab = 1;

// The popup of two pages, which neither sample model opens: the first draws the protection itself, the second has
// copy security. The second has the device's stamps.
class CopyProtect : public testing::Test {
protected:
    INT_PTR Run(const std::function<void(DialogUser)>& script) {
        return InPopup([this] { return ui::OpenCopyProtectDlg(nullptr, sheet_.Context()); }, script);
    }

    void SetUp() override {
        capabilities_.nCopyProtect = 1;
        capabilities_.nCopyProtect_DlgType = 1;
        settings_.bStamp = 1;
    }

    AttachedModel model_{kDeviceModel, ui::kUiLibrary};
    TestSheet sheet_;
    DocDMode& settings_ = sheet_.settings;
    MessageBoxes boxes_;
    ModelCapabilities& capabilities_ = *model_->pCapabilities;
};

// A device's list of the stamps that it keeps: entries of a slot number, a switch and a name.
std::vector<uint8_t> TintBlocks(std::initializer_list<std::tuple<uint32_t, bool, std::string_view>> entries) {
    std::vector<uint8_t> list(388);
    const auto count = static_cast<int16_t>(entries.size());
    std::memcpy(list.data(), &count, sizeof count);
    size_t at = 4;
    for (const auto& [number, enabled, name] : entries) {
        std::memcpy(&list[at], &number, sizeof number);
        list[at + 4] = enabled;
        std::memcpy(&list[at + 5], name.data(), std::min<size_t>(name.size(), 43));
        at += 48;
    }
    return list;
}

TEST_F(CopyProtect, OpeningWithNothingToPrintPrintsTheFirstStampUntilCancel) {
    settings_.bStamp = 0;
    settings_.nStampType = 1;
    settings_.nFixedStamp = 4;
    // The opening check is of the record with the stamp.
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    std::vector<uint8_t> checkedStamps;
    checker.duringPass = [&](HWND) { checkedStamps.push_back(settings_.bStamp); };
    Run([&](DialogUser user) {
        EXPECT_THAT(checkedStamps, testing::ElementsAre(1));
        DialogUser items = user.ShownPage();
        EXPECT_TRUE(items.IsChecked(IDC_CP_STAMP));
        EXPECT_EQ(items.Chosen(IDC_STAMP), 1);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(std::tuple(settings_.bStamp, settings_.nStampType, settings_.nFixedStamp),
              std::tuple(uint8_t{0}, uint8_t{1}, uint8_t{4}));
}

TEST_F(CopyProtect, ARefusedChangeOnAPagePutsTheWholeRecordBack) {
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    checker.result = ui::CheckResult::Forbidden;
    // What a rule's dependent change would do.
    checker.duringPass = [&](HWND) {
        if (checker.passes.back() != 0) settings_.nCPE_SS_Color = 7;
    };
    const DocDMode before = settings_;
    Run([&](DialogUser user) {
        ASSERT_TRUE(user.SwitchTab(IDC_CP_TABS, kMethodTab));
        DialogUser method = user.ShownPage();
        method.Click(IDC_CP_HIDDEN_PATTERN);
        method.Choose(IDC_CP_EFFECT, 1);
        EXPECT_TRUE(AreSame(settings_, before));
        user.Click(IDOK);
    });
    EXPECT_TRUE(AreSame(settings_, before));
}

TEST_F(CopyProtect, ShowsTheDistributionNumberAsPrintedAndTheDevicesStampNames) {
    ui::MergeDeviceTintBlockNames(
        model_->options["CPEStringOptions"],
        TintBlocks({{3, true, "Dept-A"}, {4, true, ""}, {5, false, "Off"}, {9, true, "None"}}));
    settings_.bDistributionNumber = 1;
    settings_.dwStartNumber = 42;
    settings_.nStampType = 1;
    settings_.nRecordStamp = 3;
    Run([](DialogUser user) {
        DialogUser items = user.ShownPage();
        EXPECT_EQ(items.Text(IDC_CP_START_NUMBER), L"00000042");
        const auto stamps = items.Entries(IDC_STAMP);
        EXPECT_THAT(stamps, testing::Contains(L"*Dept-A"));
        // A slot that the device named with nothing is left out; the others keep their names.
        EXPECT_EQ(stamps.size(), 15u);
        EXPECT_EQ(stamps.at(items.Chosen(IDC_STAMP) >= 0 ? 10 : 0), L"*Dept-A");
        user.Click(IDCANCEL);
    });
    settings_.bDigit = 1;
    Run([](DialogUser user) {
        EXPECT_EQ(user.ShownPage().Text(IDC_CP_START_NUMBER), L"42");
        user.Click(IDCANCEL);
    });
}

// The device numbers its stamps among the slots of a list; a name longer than a stamp shows is cut.
TEST_F(CopyProtect, TheDevicesNamesGoToTheirSlotsCutTo31Characters) {
    OptionTable& stamps = model_->options["CPEStringOptions"];
    const auto slot = [&](int number) {
        int counted = 0;
        const auto found = std::ranges::find_if(
            stamps, [&](const OptionRecord& stamp) { return stamp.bDeviceSlot && ++counted == number; });
        return found == stamps.end() ? nullptr : &*found;
    };
    ASSERT_NE(slot(5), nullptr);
    const std::wstring fifth = slot(5)->szText;
    const std::string longName(40, 'N');
    ui::MergeDeviceTintBlockNames(stamps, TintBlocks({{2, true, longName}, {5, false, "Off"}, {9, true, "None"}}));
    EXPECT_EQ(slot(2)->szText, std::wstring(31, L'N'));
    EXPECT_TRUE(slot(2)->bReported);
    EXPECT_EQ(slot(5)->szText, fifth);
    EXPECT_FALSE(slot(5)->bReported);
}

TEST_F(CopyProtect, TheSecondTypeComposesOnlyAHiddenPattern) {
    capabilities_.nCopyProtect_DlgType = 2;
    settings_.bCompositeMethod = 0;
    Run([](DialogUser user) {
        ASSERT_TRUE(user.SwitchTab(IDC_CP_TABS, kMethodTab));
        DialogUser method = user.ShownPage();
        EXPECT_EQ(GetDlgCtrlID(method.Window()), 0);
        EXPECT_EQ(GetDlgItem(method.Window(), IDC_CP_HIDDEN_PATTERN), nullptr);
        method.Choose(IDC_CP_EFFECT, 1);
        user.Click(IDOK);
    });
    EXPECT_EQ(std::tuple(settings_.nPattern, settings_.bCompositeMethod), std::tuple(uint8_t{1}, uint8_t{0}));
}

// A page is checked when its tab comes to the front, and shows what that check left; the composition, made hidden
// behind the print items, is not checked before.
TEST_F(CopyProtect, EachPageIsCheckedWhenItsTabComesToTheFront) {
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    settings_.nPattern = 0;
    checker.duringPass = [&](HWND) {
        if (checker.passes.size() == 2) settings_.nPattern = 1;
    };
    Run([&](DialogUser user) {
        EXPECT_THAT(checker.passes, testing::ElementsAre(0));
        ASSERT_TRUE(user.SwitchTab(IDC_CP_TABS, kMethodTab));
        EXPECT_THAT(checker.passes, testing::ElementsAre(0, 0));
        EXPECT_EQ(user.ShownPage().Chosen(IDC_CP_EFFECT), 1);
        ASSERT_TRUE(user.SwitchTab(IDC_CP_TABS, kItemsTab));
        EXPECT_THAT(checker.passes, testing::ElementsAre(0, 0, 0));
        user.Click(IDCANCEL);
    });
}

// The group of the composition that is not chosen is greyed whole: its frame, labels, lists and button.
TEST_F(CopyProtect, TheCompositionNotChosenIsGreyedWhole) {
    const std::vector<int> pattern{
        IDC_CP_PATTERN_GROUP,      IDC_CP_EFFECT_LABEL, IDC_CP_EFFECT,      IDC_CP_PLACEMENT_LABEL, IDC_CP_PLACEMENT,
        IDC_CP_BACK_PATTERN_LABEL, IDC_BACK_PATTERN,    IDC_CP_COLOR_LABEL, IDC_CP_COLOR,           IDC_CP_COLOR_EDIT};
    const std::vector<int> stamp{IDC_CP_STAMP_GROUP,       IDC_CP_STAMP_PLACEMENT_LABEL, IDC_CP_STAMP_PLACEMENT,
                                 IDC_CP_STAMP_COLOR_LABEL, IDC_CP_STAMP_COLOR,           IDC_CP_STAMP_COLOR_EDIT};
    settings_.bCompositeMethod = 1;
    Run([&](DialogUser user) {
        ASSERT_TRUE(user.SwitchTab(IDC_CP_TABS, kMethodTab));
        DialogUser method = user.ShownPage();
        for (const int chosen : {IDC_CP_HIDDEN_PATTERN, IDC_CP_VISIBLE_STAMP}) {
            method.Click(chosen);
            const bool composes = chosen == IDC_CP_HIDDEN_PATTERN;
            for (const int id : pattern) EXPECT_EQ(method.IsEnabled(id), composes) << chosen << " " << id;
            for (const int id : stamp) EXPECT_EQ(method.IsEnabled(id), !composes) << chosen << " " << id;
        }
        user.Click(IDCANCEL);
    });
}

// A stamp colour that the rules mark shows its mark in place of its chip; an unmarked one shows its chip.
TEST_F(CopyProtect, AMarkedStampColourShowsItsMarkInPlaceOfItsChip) {
    settings_.bCompositeMethod = 0;
    Run([&](DialogUser user) {
        ASSERT_TRUE(user.SwitchTab(IDC_CP_TABS, kMethodTab));
        const DialogUser method = user.ShownPage();
        const HWND combo = GetDlgItem(method.Window(), IDC_CP_STAMP_COLOR);
        int index = 0;
        while (index < ComboBox_GetCount(combo) &&
               reinterpret_cast<const OptionRecord*>(ComboBox_GetItemData(combo, index))->nValue != kStampColorMagenta)
            ++index;
        ASSERT_LT(index, ComboBox_GetCount(combo));
        auto& magenta = *reinterpret_cast<OptionRecord*>(ComboBox_GetItemData(combo, index));

        const UniqueDC dc(CreateCompatibleDC(nullptr));
        const UniqueBitmap picture(CreateBitmap(120, 16, 1, 32, nullptr));
        const auto selected = SelectInto(dc.Get(), picture.Get());
        const auto magentaPixels = [&](bool marked) {
            magenta.bMarked = marked;
            const DRAWITEMSTRUCT item{.CtlType = ODT_COMBOBOX,
                                      .CtlID = IDC_CP_STAMP_COLOR,
                                      .itemID = static_cast<UINT>(index),
                                      .itemAction = ODA_DRAWENTIRE,
                                      .hwndItem = combo,
                                      .hDC = dc.Get(),
                                      .rcItem = {0, 0, 120, 16},
                                      .itemData = reinterpret_cast<ULONG_PTR>(&magenta)};
            SendMessageW(method.Window(), WM_DRAWITEM, IDC_CP_STAMP_COLOR, reinterpret_cast<LPARAM>(&item));
            int count = 0;
            for (int x = 0; x < 120; ++x) {
                for (int y = 0; y < 16; ++y) {
                    const COLORREF pixel = GetPixel(dc.Get(), x, y);
                    count += GetRValue(pixel) > 200 && GetGValue(pixel) < 60 && GetBValue(pixel) > 100;
                }
            }
            return count;
        };
        EXPECT_GT(magentaPixels(false), 0);
        EXPECT_EQ(magentaPixels(true), 0);
        magenta.bMarked = false;
        user.Click(IDCANCEL);
    });
}

// A stored value that none of a list's entries has leaves the list without a selection; OK keeps it and closes, on
// either page.
TEST_F(CopyProtect, AStoredValueThatNoEntryHasIsKeptAtOK) {
    constexpr uint8_t kUnlisted = 99;
    settings_.bCompositeMethod = 1;
    settings_.nPatternSize = kUnlisted;
    settings_.nPattern = kUnlisted;
    EXPECT_EQ(Run([](DialogUser user) {
                  EXPECT_EQ(user.ShownPage().Chosen(IDC_CP_SIZE), -1);
                  ASSERT_TRUE(user.SwitchTab(IDC_CP_TABS, kMethodTab));
                  EXPECT_EQ(user.ShownPage().Chosen(IDC_CP_EFFECT), -1);
                  user.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(std::tuple(settings_.nPatternSize, settings_.nPattern), std::tuple(kUnlisted, kUnlisted));
}

// Defaults of the second type's composition give back what the first type's would, though the page shows less.
TEST_F(CopyProtect, DefaultsOfTheSecondTypeReachWhatItDoesNotShow) {
    capabilities_.nCopyProtect_DlgType = 2;
    const DocDMode defaults = settings_;
    settings_.bCompositeMethod = defaults.bCompositeMethod ? 0 : 1;
    settings_.nBackPattern = static_cast<uint8_t>(defaults.nBackPattern == 3 ? 4 : 3);
    settings_.nCPE_SS_Placement = defaults.nCPE_SS_Placement ? 0 : 1;
    settings_.nCPE_SS_Color =
        static_cast<int16_t>(defaults.nCPE_SS_Color == kStampColorCyan ? kStampColorMagenta : kStampColorCyan);
    settings_.nCPE_CP_Density = static_cast<int16_t>(defaults.nCPE_CP_Density + 1);
    settings_.nCPE_CP_Contrast = static_cast<int16_t>(defaults.nCPE_CP_Contrast + 1);
    settings_.nCPE_SS_Density = static_cast<int16_t>(defaults.nCPE_SS_Density + 1);
    Run([](DialogUser user) {
        ASSERT_TRUE(user.SwitchTab(IDC_CP_TABS, kMethodTab));
        user.ShownPage().Click(IDC_DEFAULTS);
        user.Click(IDOK);
    });
    EXPECT_EQ(
        std::tuple(settings_.bCompositeMethod, settings_.nBackPattern, settings_.nCPE_SS_Placement,
                   settings_.nCPE_SS_Color, settings_.nCPE_CP_Density, settings_.nCPE_CP_Contrast,
                   settings_.nCPE_SS_Density),
        std::tuple(defaults.bCompositeMethod, defaults.nBackPattern, defaults.nCPE_SS_Placement, defaults.nCPE_SS_Color,
                   defaults.nCPE_CP_Density, defaults.nCPE_CP_Contrast, defaults.nCPE_SS_Density));
}

// Defaults of the print items give back what their popups edit too: the date format and the start number.
TEST_F(CopyProtect, DefaultsOfThePrintItemsReachTheFormatsThatTheirPopupsEdit) {
    model_->DocDModeDefault.bStamp = 1;
    const DocDMode defaults = model_->DocDModeDefault;
    settings_.CP_DateTime.wDateFormat = static_cast<uint16_t>(defaults.CP_DateTime.wDateFormat == 2 ? 3 : 2);
    settings_.CP_DateTime.bTimeFormat = defaults.CP_DateTime.bTimeFormat ? 0 : 1;
    settings_.CP_DateTime.wTimeFormat = static_cast<uint16_t>(defaults.CP_DateTime.wTimeFormat == 1 ? 2 : 1);
    settings_.dwStartNumber = defaults.dwStartNumber + 41;
    settings_.bDigit = defaults.bDigit ? 0 : 1;
    settings_.bSerialNo = defaults.bSerialNo ? 0 : 1;
    Run([](DialogUser user) {
        user.ShownPage().Click(IDC_DEFAULTS);
        user.Click(IDOK);
    });
    EXPECT_EQ(
        std::tuple(settings_.CP_DateTime.wDateFormat, settings_.CP_DateTime.bTimeFormat,
                   settings_.CP_DateTime.wTimeFormat, settings_.dwStartNumber, settings_.bDigit, settings_.bSerialNo),
        std::tuple(defaults.CP_DateTime.wDateFormat, defaults.CP_DateTime.bTimeFormat, defaults.CP_DateTime.wTimeFormat,
                   defaults.dwStartNumber, defaults.bDigit, defaults.bSerialNo));
}

// Where the copy protection prints in one colour on a colour printer, its colour buttons set the density alone.
TEST_F(CopyProtect, InOneColourTheColourButtonsSetTheDensity) {
    const VariantSwitch colour({{"_PRP_QUALTY_MFP_C", true}});
    for (const auto& [printing, pattern, stamp] :
         {std::tuple(kTypeMono, L"Densi&ty...", L"Dens&ity..."), std::tuple(kTypeColor, L"Co&lor...", L"C&olor...")}) {
        capabilities_.nCopyProtectColor = printing;
        Run([&](DialogUser user) {
            ASSERT_TRUE(user.SwitchTab(IDC_CP_TABS, kMethodTab));
            DialogUser method = user.ShownPage();
            EXPECT_EQ(method.Text(IDC_CP_COLOR_EDIT), pattern);
            EXPECT_EQ(method.Text(IDC_CP_STAMP_COLOR_EDIT), stamp);
            user.Click(IDCANCEL);
        });
    }
}

// Without permission the popups of the date format, the start number and the colours stay open to look at; they lock
// their own controls.
TEST_F(CopyProtect, WithoutPermissionItsPopupsCanStillBeOpened) {
    sheet_.DenyPermission();
    settings_.bTimeDate = 1;
    settings_.bDistributionNumber = 1;
    settings_.bCompositeMethod = 1;
    Run([](DialogUser user) {
        DialogUser items = user.ShownPage();
        EXPECT_TRUE(items.IsEnabled(IDC_CP_DATE_TIME_FORMAT) && items.IsEnabled(IDC_CP_START_NUMBER_EDIT));
        EXPECT_FALSE(items.IsEnabled(IDC_CP_DATE_TIME) || items.IsEnabled(IDC_STAMP) || items.IsEnabled(IDC_CP_SIZE));
        ASSERT_TRUE(user.SwitchTab(IDC_CP_TABS, kMethodTab));
        DialogUser method = user.ShownPage();
        EXPECT_TRUE(method.IsEnabled(IDC_CP_COLOR_EDIT));
        EXPECT_FALSE(method.IsEnabled(IDC_CP_HIDDEN_PATTERN) || method.IsEnabled(IDC_CP_EFFECT));
        user.Click(IDCANCEL);
    });
}

// The second type prints no numbers: the distribution number, with its stop icon and start number, and the job
// number are not shown, whatever the record holds.
TEST_F(CopyProtect, TheSecondTypeShowsNoNumbers) {
    capabilities_.nCopyProtect_DlgType = 2;
    settings_.bDistributionNumber = 1;
    settings_.bJobNumber = 1;
    Run([](DialogUser user) {
        DialogUser items = user.ShownPage();
        for (const int id : {IDC_CP_DISTRIBUTION_STOP, IDC_CP_DISTRIBUTION, IDC_CP_START_NUMBER_LABEL,
                             IDC_CP_START_NUMBER, IDC_CP_START_NUMBER_EDIT, IDC_CP_JOB_NUMBER}) {
            EXPECT_FALSE(items.IsShown(id)) << id;
        }
        EXPECT_TRUE(items.IsShown(IDC_CP_SERIAL_NUMBER));
        user.Click(IDCANCEL);
    });
}

// The driver's own copy protection, as the first sample model has it.
class DriverCopyProtect : public PopupTest<ui::OpenCopyProtectDlg> {};

TEST_F(DriverCopyProtect, AStampOfTheUsersOwnNeedsItsText) {
    constexpr int kOwnText = 100;
    settings_.szCPText[0] = L'\0';
    EXPECT_EQ(Run([&](DialogUser user) {
                  EXPECT_TRUE(user.IsShown(IDC_CP_OWN_TEXT)) << "no gap is left under the stamp";
                  EXPECT_FALSE(user.IsEnabled(IDC_CP_OWN_TEXT));
                  user.Choose(IDC_STAMP, kOwnText);
                  ASSERT_TRUE(user.IsEnabled(IDC_CP_OWN_TEXT));
                  EXPECT_EQ(user.FocusedControl(), IDC_CP_OWN_TEXT) << "choosing the stamp leads on to its text";
                  user.Choose(IDC_STAMP, 1);
                  EXPECT_TRUE(user.IsShown(IDC_CP_OWN_TEXT));
                  EXPECT_FALSE(user.IsEnabled(IDC_CP_OWN_TEXT));
                  user.Choose(IDC_STAMP, kOwnText);
                  user.Click(IDOK);
                  EXPECT_EQ(user.FocusedControl(), IDC_CP_OWN_TEXT);
                  EXPECT_THAT(boxes_.Take(), testing::ElementsAre(testing::HasSubstr(L"text of the stamp")));
                  user.Type(IDC_CP_OWN_TEXT, std::wstring(30, L'Q'));
                  user.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(std::wstring(settings_.szCPText), std::wstring(30, L'Q'));
    EXPECT_EQ(settings_.nFixedStamp, kOwnText);
}

// The stamp text keeps all the characters that its field holds, and no more.
TEST_F(DriverCopyProtect, AStampTextIsStoredAsLongAsItsFieldHolds) {
    constexpr int kOwnText = 100;
    constexpr size_t kHeld = std::size(DocDMode{}.szCPText) - 1;
    for (const size_t typed : {kHeld, kHeld + 9}) {
        SCOPED_TRACE(typed);
        const std::wstring text = std::wstring(typed - 1, L'Q') + L'Z';
        ASSERT_EQ(Run([&](DialogUser user) {
                      user.Choose(IDC_STAMP, kOwnText);
                      EXPECT_GT(SendDlgItemMessageW(user.Window(), IDC_CP_OWN_TEXT, EM_GETLIMITTEXT, 0, 0), kHeld)
                          << "the model's rule lets the edit take more";
                      user.Type(IDC_CP_OWN_TEXT, text);
                      user.Click(IDOK);
                  }),
                  IDOK);
        EXPECT_EQ(std::wstring(settings_.szCPText), text.substr(0, kHeld));
    }
}

// The driver draws the background pattern itself, and its list shows each pattern's picture beside its name: the
// picture of its value, or the first for a value without one.
TEST_F(DriverCopyProtect, ShowsEachBackgroundPatternWithItsPicture) {
    Run([](DialogUser user) {
        const std::vector<std::wstring> names = user.Entries(IDC_BACK_PATTERN);
        ASSERT_FALSE(names.empty());
        const HWND list = GetDlgItem(user.Window(), IDC_BACK_PATTERN);
        EXPECT_EQ(SendMessageW(list, CB_GETITEMHEIGHT, 0, 0), ui::kPictureItemHeight);
        for (int index = 0; index < static_cast<int>(names.size()); ++index) {
            const auto* pattern = reinterpret_cast<const OptionRecord*>(SendMessageW(list, CB_GETITEMDATA, index, 0));
            ASSERT_TRUE(pattern);
            const bool own = pattern->nValue >= 1 && pattern->nValue <= bitmaps::kBackPatternCount;
            const ui::ItemPicture picture{bitmaps::kBackPatternStrip, own ? pattern->nValue - 1 : 0};
            EXPECT_TRUE(IsEntryPaintedAs(user.Window(), IDC_BACK_PATTERN, index, [&](const DRAWITEMSTRUCT& item) {
                ui::DrawItemWithBitmap(item, picture, names[index]);
            })) << index;
        }
        user.Click(IDCANCEL);
    });
}

// The driver's popup names the lists that it shares with the tabbed popup by keys of its own in its section of the data
// file; the tabbed popup's keys there name nothing.
TEST_F(DriverCopyProtect, NamesItsListsByItsOwnKeys) {
    const struct {
        int label;
        std::string_view key, tabbedKey;
    } labels[] = {
        {IDC_CP_SIZE_LABEL, "CPDE_TextSize", "CPE_TextSize"},
        {IDC_CP_ANGLE_LABEL, "CPDE_TextAngle", "CPE_TextAngle"},
        {IDC_CP_EFFECT_LABEL, "CPDE_Effect", "CPE_CP_Effect"},
        {IDC_CP_PLACEMENT_LABEL, "CPDE_Placement", "CPE_CP_Placement"},
        {IDC_CP_BACK_PATTERN_LABEL, "CPDE_Pattern", "CPE_CP_Pattern"},
        {IDC_CP_COLOR_LABEL, "CPDE_Color", "CPE_CP_Color"},
    };
    DialogTexts& texts = model_->texts.dialogs.Add("Dlg_CopyProtectDrvEdit");
    for (const auto& [label, key, tabbedKey] : labels) {
        texts.Set(key, FromAnsi(key));
        texts.Set(tabbedKey, L"not this one");
    }
    Run([&](DialogUser user) {
        for (const auto& [label, key, tabbedKey] : labels) EXPECT_EQ(user.Text(label), FromAnsi(key)) << key;
        user.Click(IDCANCEL);
    });
}

// The driver's popup has the controls of both pages of the tabbed popup, and help topics of its own for them.
TEST(DriverCopyProtectHelp, TellsOfEachControlByThePopupsOwnTopic) {
    ExpectHelpTopics(ui::CopyProtectDriverPopup(), {{{IDC_CP_EFFECT_LABEL, IDC_CP_EFFECT}, 5831},
                                                    {{IDC_CP_PLACEMENT_LABEL, IDC_CP_PLACEMENT}, 5832},
                                                    {{IDC_CP_BACK_PATTERN_LABEL, IDC_BACK_PATTERN}, 5833},
                                                    {{IDC_CP_COLOR_LABEL, IDC_CP_COLOR}, 5834},
                                                    {{IDC_CP_STAMP_LABEL, IDC_STAMP, IDC_CP_OWN_TEXT}, 5835},
                                                    {{IDC_CP_FONT_LABEL, IDC_CP_FONT}, 5836},
                                                    {{IDC_CP_SIZE_LABEL, IDC_CP_SIZE}, 5837},
                                                    {{IDC_CP_ANGLE_LABEL, IDC_CP_ANGLE}, 5838}});
}

TEST_F(CopyProtect, IsPhotographed) {
    settings_.bTimeDate = 1;
    settings_.bDistributionNumber = 1;
    Run([](DialogUser user) {
        Photograph(user, L"copy-protect");
        user.SwitchTab(IDC_CP_TABS, kMethodTab);
        Photograph(user, L"copy-protect-method");
    });
}

TEST_F(DriverCopyProtect, IsPhotographed) {
    Run([](DialogUser user) { Photograph(user, L"copy-protect-driver"); });
}

}  // namespace
}  // namespace orbelis::test
