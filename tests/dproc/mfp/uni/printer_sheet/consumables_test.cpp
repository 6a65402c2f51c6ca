// The consumables popup, with the real device library asking a simulated device over SNMP.
#include "dproc/mfp/uni/popups/consumables.h"

#include <commctrl.h>

#include <cstring>

#include "base/owner.h"
#include "common/dialogs/controls.h"
#include "common/exports/device_queries.h"
#include "dproc/mfp/uni/ui_library.h"
#include "platform/module.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/consumables.h"
#include "tests/support/device/simulated_device.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/dialogs/window_picture.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"
#include "tests/support/siblings/sibling_doubles.h"

namespace orbelis::test {
namespace {

ExportDoubles& doubles = SiblingDoubles();

// The dialogs are linked into this program, and every test of it finds the device library where the build puts it.
const bool kBuiltDeviceLibrary = (LookInBuiltLibrary(Sibling::Device), true);

// What tests/support/device/tarvos-c450.conf says of the supplies: levels of 25, 80 and 100 percent, one of unknown
// capacity, and the waste toner box with room left.
class Consumables : public testing::Test {
protected:
    INT_PTR Run(const std::function<void(DialogUser)>& script) {
        return InPopup([this] { return ui::OpenConsumablesDlg(nullptr, sheet_.Context()); }, script);
    }

    void AskAt(const std::string& address) { std::strcpy(sheet_.block.state.deviceAddress, address.c_str()); }

    static int BarPosition(DialogUser user, int n) {
        return static_cast<int>(SendDlgItemMessageW(user.Window(), IDC_SUPPLY_BAR(n), PBM_GETPOS, 0, 0));
    }

    static COLORREF BarColor(DialogUser user, int n) {
        return static_cast<COLORREF>(SendDlgItemMessageW(user.Window(), IDC_SUPPLY_BAR(n), PBM_GETBARCOLOR, 0, 0));
    }

    // Which of the name, the state, the bar and the percentage a row shows.
    static std::array<bool, 4> Shown(DialogUser user, int n) {
        return {user.IsShown(IDC_SUPPLY_NAME(n)), user.IsShown(IDC_SUPPLY_STATE(n)), user.IsShown(IDC_SUPPLY_BAR(n)),
                user.IsShown(IDC_SUPPLY_PERCENT(n))};
    }

    static constexpr std::array<bool, 4> kNameOnly = {true, false, false, false};
    static constexpr std::array<bool, 4> kLevel = {true, false, true, true};
    static constexpr std::array<bool, 4> kState = {true, true, false, false};
    static constexpr std::array<bool, 4> kNothing = {false, false, false, false};

    AttachedModel model_{kDriverModel, ui::kUiLibrary};
    TestPrinter printer_;
    PrinterTestSheet sheet_{printer_.Handle()};
    MessageBoxes boxes_;
};

TEST_F(Consumables, ShowEachSupplyAsTheDeviceReportsIt) {
    const SimulatedAgent agent("tarvos-c450", 150);
    AskAt(agent.Address());
    const INT_PTR result = Run([](DialogUser user) {
        SavePicture(CaptureClientArea(user.Window()).Get(), L"consumables");
        EXPECT_EQ(Shown(user, 1), kNameOnly);  // a heading, which the device is not asked for
        EXPECT_EQ(Shown(user, 2), kLevel);
        EXPECT_EQ(std::tuple(BarPosition(user, 2), user.Text(IDC_SUPPLY_PERCENT(2))), std::tuple(25, L"25%"));
        EXPECT_EQ(BarColor(user, 2), 0x00FFFF00u);
        EXPECT_EQ(user.Text(IDC_SUPPLY_PERCENT(3)), L"80%");
        EXPECT_EQ(Shown(user, 6), kNothing);  // not present: the name goes too
        EXPECT_EQ(Shown(user, 11), kState);
        EXPECT_EQ(user.Text(IDC_SUPPLY_STATE(11)), L"Ready");
        EXPECT_EQ(user.Text(IDC_SUPPLY_NAME(7)), L"    Cyan");  // an imaging unit, under its heading
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(boxes_.Take().empty());
}

TEST_F(Consumables, RefreshShowsTheNewLevelsAndKeepsTheOldOnesWhenTheDeviceHasGone) {
    std::optional<SimulatedAgent> agent(std::in_place, "tarvos-c450", 151);
    AskAt(agent->Address());
    Run([&](DialogUser user) {
        agent->Reconfigure({".1.3.6.1.2.1.43.11.1.1.9.1.1 integer 550", ".1.3.6.1.2.1.43.11.1.1.9.1.8 integer 0"});
        user.Click(IDC_REFRESH_SUPPLIES);
        EXPECT_EQ(std::tuple(BarPosition(user, 2), user.Text(IDC_SUPPLY_PERCENT(2))), std::tuple(55, L"55%"));
        EXPECT_EQ(user.Text(IDC_SUPPLY_STATE(11)), L"Full");
        EXPECT_EQ(user.Text(IDC_SUPPLY_NAME(7)), L"    Cyan") << "a sub-item stays indented";
        agent.reset();
        user.Click(IDC_REFRESH_SUPPLIES);
        EXPECT_EQ(user.Text(IDC_SUPPLY_PERCENT(2)), L"55%");
        EXPECT_EQ(Shown(user, 11), kState);
    });
}

// The device answers each row with the kind in `kinds`, and with the level in `levels`.
std::array<int32_t, 12> kinds;
std::array<int32_t, 12> levels;

void AnswerWithKinds() {
    levels.fill(5);
    doubles["MIB_IsModelOK"] = reinterpret_cast<void*>(+[](const char*, const char*) WINAPI -> BOOL { return TRUE; });
    doubles["MIB_MrkSupRequest"] =
        reinterpret_cast<void*>(+[](const char*, DWORD count, MibSupplyStatus* entries, const char*) WINAPI -> BOOL {
            for (DWORD n = 0; n < count && n < kinds.size(); ++n) {
                entries[n].kind = kinds[n];
                entries[n].level = levels[n];
            }
            return TRUE;
        });
}

// Each answer sets all of a row: one that a refresh left without a level, or took away, shows again as the device
// reports it.
TEST_F(Consumables, EachAnswerSetsTheWholeRow) {
    AnswerWithKinds();
    AskAt(LoopbackAddress(153));
    kinds = {0, 3, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0};
    Run([](DialogUser user) {
        EXPECT_EQ(Shown(user, 2), kNothing);
        EXPECT_EQ(Shown(user, 3), kNameOnly);
        EXPECT_EQ(Shown(user, 4), kLevel);
        kinds = {0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0};
        user.Click(IDC_REFRESH_SUPPLIES);
        EXPECT_EQ(Shown(user, 2), kLevel);
        EXPECT_EQ(user.Text(IDC_SUPPLY_PERCENT(2)), L"5%");
        EXPECT_EQ(Shown(user, 3), kState);
        EXPECT_EQ(Shown(user, 4), kNothing);
        EXPECT_EQ(Shown(user, 5), kNameOnly);
    });
    doubles.clear();
}

// Each of the five states has its own text; a code that is none of them shows no text, and the row no level.
TEST_F(Consumables, EachStateShowsItsText) {
    AnswerWithKinds();
    AskAt(LoopbackAddress(155));
    kinds.fill(2);
    levels = {1, 2, 3, 4, 5, 0, 6, -1, 5, 5, 5, 5};
    Run([](DialogUser user) {
        const std::wstring_view expected[] = {L"Empty", L"Nearly empty", L"Nearly full", L"Full", L"Ready", L"", L"",
                                              L""};
        for (int n = 1; n <= static_cast<int>(std::size(expected)); ++n) {
            EXPECT_EQ(user.Text(IDC_SUPPLY_STATE(n)), expected[n - 1]) << n;
            EXPECT_EQ(Shown(user, n), kState) << n;
        }
    });
    doubles.clear();
}

// The rows under a supply that the device does not have move up into its place, and back once it is there.
TEST_F(Consumables, ASupplyThatIsNotThereLeavesNoGap) {
    AnswerWithKinds();
    AskAt(LoopbackAddress(154));
    kinds = {0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    Run([](DialogUser user) {
        const auto top = [&](int id) { return ui::GetDlgItemClientRect(user.Window(), id).top; };
        std::array<LONG, 12> tops{};
        for (int n = 1; n <= 12; ++n) tops[n - 1] = top(IDC_SUPPLY_NAME(n));
        const LONG closeTop = top(IDCANCEL);
        kinds = {0, 1, 1, 1, 1, 3, 3, 3, 3, 3, 2, 0};
        user.Click(IDC_REFRESH_SUPPLIES);
        EXPECT_EQ(top(IDC_SUPPLY_NAME(5)), tops[4]);
        EXPECT_EQ(top(IDC_SUPPLY_NAME(11)), tops[5]);
        EXPECT_EQ(top(IDC_SUPPLY_STATE(11)), tops[5]) << "the state stands beside its name";
        EXPECT_EQ(top(IDC_SUPPLY_NAME(12)), tops[6]);
        EXPECT_EQ(top(IDCANCEL), closeTop - (tops[11] - tops[6])) << "the foot comes up under the last row";
        kinds = {0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 2, 0};
        user.Click(IDC_REFRESH_SUPPLIES);
        for (int n = 1; n <= 12; ++n) EXPECT_EQ(top(IDC_SUPPLY_NAME(n)), tops[n - 1]) << n;
        EXPECT_EQ(top(IDCANCEL), closeTop);
    });
    doubles.clear();
}

TEST_F(Consumables, WithoutAnAddressOrAModelOfThisDriverNothingIsRead) {
    Run([](DialogUser user) { EXPECT_EQ(Shown(user, 6), kNameOnly); });
    EXPECT_TRUE(boxes_.Take().empty());

    // The device library takes every device for one of its models; this one says no.
    doubles["MIB_IsModelOK"] = reinterpret_cast<void*>(+[](const char*, const char*) WINAPI -> BOOL { return FALSE; });
    const SimulatedAgent agent("tarvos-c450", 152);
    AskAt(agent.Address());
    Run([](DialogUser user) { EXPECT_EQ(Shown(user, 2), kNameOnly); });
    doubles.clear();
    EXPECT_THAT(boxes_.Take(), testing::ElementsAre(L"Printer is not support."));
    EXPECT_EQ(boxes_.lastCaption, printer_.Name());
}

// The device library's list ends at its end mark, whatever lies behind it: no row past it is taken for a sub-item.
TEST_F(Consumables, TheSupplyListEndsAtItsEndMark) {
    static constexpr MibSupplyRow kList[] = {
        {"Consumable1", 0, 0, 0, "", 0},
        {"Consumable8", kSupplyListEnd, 1, 0, "", 0},
        {"Consumable7", 3, 1, 0, "", 0},
        {"", kSupplyListEnd, 0, 0, "", 0},
    };
    doubles["GET_MrkSupItemList"] = reinterpret_cast<void*>(+[]() WINAPI { return kList; });
    Run([](DialogUser user) {
        EXPECT_EQ(user.Text(IDC_SUPPLY_NAME(7)), L"Cyan");
        EXPECT_EQ(user.Text(IDC_SUPPLY_NAME(8)), L"Magenta");
    });
    doubles.clear();
}

// Without a hint its icon is not shown, and its band is closed: the line over the buttons has moved up over it.
TEST_F(Consumables, TheHintIconIsBlankWithoutAHint) {
    Run([](DialogUser user) {
        ASSERT_TRUE(user.Text(IDC_HINT_TEXT).empty());
        EXPECT_FALSE(user.IsShown(IDC_HINT_ICON));
        EXPECT_FALSE(user.IsShown(IDC_HINT_TEXT));
        EXPECT_GT(ui::GetDlgItemClientRect(user.Window(), IDC_HINT_TEXT).bottom,
                  ui::GetDlgItemClientRect(user.Window(), IDC_SEPARATOR).top);
    });
}

}  // namespace
}  // namespace orbelis::test
