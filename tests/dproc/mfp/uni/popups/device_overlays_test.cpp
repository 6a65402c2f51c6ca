/*
 * Covers the popup that shows the overlays stored in the device and puts them in order, and the
 * larger popup that assigns an overlay to the front and the back. Lists from the device are built
 * here byte by byte and handed to the popup's reader or placed in the sheet's state, so no device
 * is asked. The chosen order is kept per printer, and both popups use it: the first writes it on
 * OK, the second fills its combos from it. Helpers of the first fixture are shared with the
 * second, which derives from it and adds settings for the two sides.
 */
#include "dproc/mfp/uni/popups/device_overlays.h"

#include <commctrl.h>

#include <cstring>

#include "base/format.h"
#include "common/stores/user_key.h"
#include "dproc/mfp/uni/frame/rows/combo.h"
#include "dproc/mfp/uni/popups/device_overlay_order.h"
#include "dproc/mfp/uni/popups/device_overlays_popup.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/device_overlays.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/printer/test_printer.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using ui::OverlayOrder;

// After the four bytes at the head this leaves 18400 bytes, which is 184 for each of a hundred
// records.
constexpr size_t kListSize = 18404;

// A record of the device's list; each text fills its field to the last byte, without a terminator.
void PutRecord(std::string& list, size_t index, uint32_t number, std::string_view paper, std::string_view name) {
    // The first four bytes hold the count, so record 0 begins at byte 4.
    char* record = list.data() + 4 + index * ui::kDeviceOverlayRecordSize;
    // Fields not written below stay full of Z, so a reader that relied on a terminator would run
    // on into the next field.
    std::memset(record, 'Z', ui::kDeviceOverlayRecordSize);
    std::memcpy(record, &number, sizeof number);
    record[4] = 1;
    // The name takes bytes 5 to 36 and the paper 37 to 68. A text may have at most 32 characters;
    // one of exactly 32 leaves no terminating zero, which is the case that the name of overlay 100
    // tries.
    std::memset(record + 5, 0, 32);
    std::memcpy(record + 5, name.data(), name.size());
    std::memset(record + 37, 0, 32);
    std::memcpy(record + 37, paper.data(), paper.size());
    const uint16_t year = 2024;
    // Only the year is set. The two date parts behind it keep their eight Z each and appear like
    // that in the list.
    std::memcpy(record + 134, &year, sizeof year);
}

// Opens the order popup on a test printer. It does not build on PopupTest, because this opener
// also takes the overlay's number by reference.
class DeviceOverlayOrder : public testing::Test {
protected:
    // The number goes both ways: it names the overlay picked on opening, and after OK it holds the
    // one picked last.
    INT_PTR Run(int& number, const std::function<void(DialogUser)>& script) {
        return InPopup([&] { return ui::OpenDevOvlDevFileDlg(nullptr, sheet_.Context(), number); }, script);
    }

    // The device reports overlays 100, 3 and 7; 3 and 7 are of one paper.
    static void Report(DialogUser user) {
        std::string list(kListSize, '\0');
        // The head claims 300 records where the block has room for a hundred, so the reader must
        // bound the count by the block and not by the claim.
        const uint16_t claimed = 300;
        std::memcpy(list.data(), &claimed, sizeof claimed);
        // The records come as 100, 7, 3, so a row's place has to follow from the number in the
        // record and not from its position in the block.
        PutRecord(list, 0, 100, "A4", std::string(32, 'N'));
        PutRecord(list, 1, 7, "A3", "Seven");
        PutRecord(list, 2, 3, "A3", "Three");
        // Numbers run from 1 to 100, so this record with 0 and the next with 101 must be dropped;
        // taken as an index less one, they would fall just outside the rows.
        PutRecord(list, 3, 0, "A4", "None");
        PutRecord(list, 4, 101, "A4", "Beyond");
        // Past the hundredth record the claimed count would read beyond the block.
        ui::Dialog& dialog = *ui::Dialog::Of(user.Window());
        // The bytes go straight to the reader, as if the device had just answered, and Update then
        // shows the new details.
        ui::FormatDeviceOverlays(dialog, ui::SheetDeviceOverlays(dialog), BytesOfText(list));
        dialog.Update();
    }

    static void ClickColumn(DialogUser user, int column) {
        // Built as the list view itself would report a click on a header, where no item is
        // concerned and the column is in iSubItem. SendMessage returns only after the popup has
        // handled it, so the structure may live on the stack.
        NMLISTVIEW click{.hdr = {GetDlgItem(user.Window(), IDC_OVERLAY_ORDER), IDC_OVERLAY_ORDER,
                                 static_cast<UINT>(LVN_COLUMNCLICK)},
                         .iItem = -1,
                         .iSubItem = column};
        SendMessageW(user.Window(), WM_NOTIFY, IDC_OVERLAY_ORDER, reinterpret_cast<LPARAM>(&click));
    }

    static std::vector<int> Numbers(DialogUser user) {
        std::vector<int> numbers;
        // The first column begins with the overlay's number; stoi reads the leading digits and
        // throws if there are none.
        for (const std::wstring& text : user.ItemTexts(IDC_OVERLAY_ORDER)) numbers.push_back(std::stoi(text));
        return numbers;
    }

    // The order without any sorting, 1 to 100, which is also what a stored order falls back to
    // when it is unusable.
    static std::vector<int> Ascending() {
        std::vector<int> numbers(ui::kDeviceOverlayCount);
        for (int i = 0; i < ui::kDeviceOverlayCount; ++i) numbers[i] = i + 1;
        return numbers;
    }

    // Members are built from top to bottom: the sheet needs the printer's handle and the use needs
    // the sheet's context, so this order must stay.
    AttachedModel model_{kDriverModel, ui::kUiLibrary};
    TestPrinter printer_;
    TestSheet sheet_{printer_.Handle()};
    const ui::SheetUse use_{*sheet_.Context()};
};

TEST_F(DeviceOverlayOrder, TheDevicesListIsReadWithinItsBounds) {
    int number = 0;
    Run(number, [](DialogUser user) {
        Report(user);
        const std::vector<std::wstring> names = user.ItemTexts(IDC_OVERLAY_ORDER, 1);
        // In unsorted order overlay n is in row n - 1, so row 99 is overlay 100. Its name ends
        // after 32 characters although no zero follows, and the star marks an overlay that the
        // device reported.
        EXPECT_EQ(names[99], L"*" + std::wstring(32, L'N'));
        EXPECT_EQ(names[6], L"*Seven");
        EXPECT_EQ(user.ItemTexts(IDC_OVERLAY_ORDER, 2)[6], L"A3");
        // An unterminated keyword matches none, and a date needs all its parts.
        EXPECT_EQ(user.ItemTexts(IDC_OVERLAY_ORDER, 3)[6], L"Unknown");
        EXPECT_EQ(user.ItemTexts(IDC_OVERLAY_ORDER, 6)[6],
                  Format(L"2024/%s/%s", std::wstring(8, L'Z'), std::wstring(8, L'Z')));
        // A number that the device did not report is off.
        EXPECT_EQ(user.ItemTexts(IDC_OVERLAY_ORDER, 2)[0], L"-");
        user.Click(IDCANCEL);
    });
}

TEST_F(DeviceOverlayOrder, SortsAscendingDescendingAndBackWithTiesByNumber) {
    int number = 0;
    Run(number, [](DialogUser user) {
        Report(user);
        ClickColumn(user, 2);  // paper: "-" for the 97 unreported ones, then A3, A3, A4
        std::vector<int> numbers = Numbers(user);
        // Overlays 3 and 7 share a paper, and 7 was reported first, so their order here comes from
        // the number alone.
        EXPECT_THAT(std::vector(numbers.end() - 3, numbers.end()), ElementsAre(3, 7, 100));
        EXPECT_EQ(numbers.front(), 1);
        ClickColumn(user, 2);
        numbers = Numbers(user);
        // Descending turns the papers round but not the ties: A4 comes first, then 3 before 7, and
        // the unreported ones still start with 1 and 2.
        EXPECT_THAT(std::vector(numbers.begin(), numbers.begin() + 3), ElementsAre(100, 3, 7));
        EXPECT_THAT(std::vector(numbers.begin() + 3, numbers.begin() + 5), ElementsAre(1, 2));
        // The third click on the same column ends the sorting and restores the order by number.
        ClickColumn(user, 2);
        EXPECT_EQ(Numbers(user), Ascending());
        Photograph(user, L"device_overlay_order");
        user.Click(IDCANCEL);
    });
}

TEST_F(DeviceOverlayOrder, OkStoresTheSortedOrderAndHandsBackThePickIncludingNumberHundred) {
    int number = 5;
    const INT_PTR result = Run(number, [](DialogUser user) {
        EXPECT_EQ(user.PickedItem(IDC_OVERLAY_ORDER), 4);
        // The first click sorts ascending, which changes nothing here, and the second descending.
        // The pick follows its overlay: number 5 moves from row 4 to row 100 - 5 = 95.
        ClickColumn(user, 0);
        ClickColumn(user, 0);  // descending: 100 first
        EXPECT_EQ(user.PickedItem(IDC_OVERLAY_ORDER), 95);
        EXPECT_TRUE(user.PickItem(IDC_OVERLAY_ORDER, 0));
        user.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(number, 100);
    std::vector<int> descending = Ascending();
    std::ranges::reverse(descending);
    // OK has written the order of the rows as they stood, so reading it back for this printer
    // gives 100 down to 1.
    EXPECT_THAT(ui::ReadOverlayOrder(printer_.Handle()), ElementsAreArray(descending));
}

TEST_F(DeviceOverlayOrder, AStoredOrderThatNamesANumberTwiceOrOutOfRangeIsNotUsed) {
    // The base order is 100 down to 1, so each case spoils one place. A 1 at position 1 replaces
    // 99 and doubles the 1 at the end, 101 is above the range, and 0 replaces the 50 in the
    // middle.
    for (const auto& [position, value] : {std::pair{1, 1u}, std::pair{99, 101u}, std::pair{50, 0u}}) {
        std::array<uint32_t, ui::kDeviceOverlayCount> stored;
        // Descending on purpose: the fallback is ascending, so a spoiled order that was used after
        // all would be told apart from it.
        for (uint32_t i = 0; i < stored.size(); ++i) stored[i] = 100 - i;
        stored[position] = value;
        // Written directly as a binary value, which puts an order in the store without going
        // through WriteOverlayOrder.
        OpenPrinterUserKey(printer_.Handle(), KeyMode::Create, L"DevOvlDevFile\\")
            .Write(L"Order", StoredValue::Binary(BytesOfRecord(stored)));
        EXPECT_THAT(ui::ReadOverlayOrder(printer_.Handle()), ElementsAreArray(Ascending())) << position;
    }
}

// What the sheet read over the web interface as it opened is the device's list, until the user asks again.
TEST_F(DeviceOverlayOrder, TheListThatTheSheetFetchedIsShown) {
    std::string list(kListSize, '\0');
    const uint16_t count = 1;
    std::memcpy(list.data(), &count, sizeof count);
    PutRecord(list, 0, 7, "A3", "Seven");
    SheetState& sheet = *GetSheetState(sheet_.Context());
    // The copy below fills the sheet's buffer completely, so the sizes must agree before it runs.
    ASSERT_EQ(list.size(), sizeof sheet.overlayList);
    std::memcpy(sheet.overlayList, list.data(), list.size());
    // The flag tells the popup that the buffer holds a list; it is set, like the buffer, before
    // the popup opens.
    sheet.overlayListFetched = true;
    int number = 0;
    Run(number, [](DialogUser user) {
        ui::Dialog& dialog = *ui::Dialog::Of(user.Window());
        // No device library is there to ask.
        EXPECT_TRUE(ui::QueryDeviceOverlayList(dialog, false));
        dialog.Update();
        EXPECT_EQ(user.ItemTexts(IDC_OVERLAY_ORDER, 1)[6], L"*Seven");
        EXPECT_EQ(user.ItemTexts(IDC_OVERLAY_ORDER, 2)[6], L"A3");
        user.Click(IDCANCEL);
    });
}

TEST_F(DeviceOverlayOrder, TheListIsLabelledByTheModelsText) {
    int number = 0;
    Run(number, [](DialogUser user) {
        ExpectModelTexts(user, "Dlg_DevOvlDevFile", {{IDC_OVERLAY_ORDER_LABEL, "DevOvlDevFileList"}});
        user.Click(IDCANCEL);
    });
}

// Takes over the printer, the sheet and the helpers, and hides the base's Run with one that opens
// the larger popup.
class DeviceOverlaysPopup : public DeviceOverlayOrder {
protected:
    // The front prints and the back does not, and they differ in number, colour and density, so a
    // value copied from one to the other can be recognised. The back's density of 0 lies below the
    // usual least value of 20.
    DeviceOverlaysPopup() {
        overlays_ = {.bDevOvlSurfacePrint = 1,
                     .DevOvlSurface = {.nDevOvlNo = 5, .nDevOvlColor = 1, .nDevOvlDensity = 50},
                     .bDevOvlBackPrint = 0,
                     .DevOvlBack = {.nDevOvlNo = 9, .nDevOvlColor = 2, .nDevOvlDensity = 0}};
    }

    INT_PTR Run(const std::function<void(DialogUser)>& script) {
        return InPopup([&] { return ui::OpenDevOverlayDlg(nullptr, sheet_.Context()); }, script);
    }

    // A reference into the sheet's settings, so what the popup stores on OK can be read here
    // without a copy back.
    DeviceOverlaySettings& overlays_ = sheet_.settings.DevOvlInfo;
    MessageBoxes boxes_;
};

// Rows of a small font are as tall as an icon; those of a large one lose some of their padding.
void ExpectRowHeights(DialogUser user, int listId) {
    RECT row{};
    ListView_GetItemRect(GetDlgItem(user.Window(), listId), 0, &row, LVIR_BOUNDS);
    EXPECT_EQ(row.bottom - row.top, 16) << listId;
    // The pairs follow one rule, the proposed height less 6 but at least 16: 22 gives 16, 23 gives
    // 17 and 30 gives 24, while 13 is raised to 16.
    for (const auto& [proposed, height] : {std::pair{13u, 16u}, {22u, 16u}, {23u, 17u}, {30u, 24u}}) {
        MEASUREITEMSTRUCT measure{.CtlType = ODT_LISTVIEW, .CtlID = static_cast<UINT>(listId), .itemHeight = proposed};
        // Asking the popup directly tries heights of other fonts without creating them. The field
        // carries the proposal in and the answer out.
        SendMessageW(user.Window(), WM_MEASUREITEM, listId, reinterpret_cast<LPARAM>(&measure));
        EXPECT_EQ(measure.itemHeight, height) << listId << " " << proposed;
    }
}

// Each side names its own labels.
TEST_F(DeviceOverlaysPopup, TheLabelsAreTheModelsTextsOfTheirKeys) {
    Run([](DialogUser user) {
        ExpectModelTexts(user, "Dlg_DevOverlayInfo",
                         {{IDC_DEVICE_OVERLAYS_LABEL, "DevOverlayInfoList"},
                          {IDC_DEVICE_OVERLAYS_READ, "DevOvlGetDevInfo"},
                          {IDC_FRONT_OVERLAY_NAME_LABEL, "DevOvlSurfaceSelName"},
                          {IDC_BACK_OVERLAY_NAME_LABEL, "DevOvlBackSelName"},
                          {IDC_FRONT_OVERLAY_ORDER, "DevOvlSurfaceDev"},
                          {IDC_BACK_OVERLAY_ORDER, "DevOvlBackDev"},
                          {IDC_FRONT_OVERLAY_DENSITY_LABEL, "DevOvlSurfaceSelDensity"},
                          {IDC_BACK_OVERLAY_DENSITY_LABEL, "DevOvlBackSelDensity"},
                          {IDC_FRONT_OVERLAY_PLACEMENT_LABEL, "DevOvlSurfaceSelPlacement"},
                          {IDC_BACK_OVERLAY_PLACEMENT_LABEL, "DevOvlBackSelPlacement"}});
        user.Click(IDCANCEL);
    });
}

TEST_F(DeviceOverlaysPopup, BothListsMeasureTheirRowsByTheFont) {
    Run([](DialogUser user) {
        ExpectRowHeights(user, IDC_DEVICE_OVERLAYS);
        // The click does not return until the order popup has closed, so it runs inside a second
        // InPopup whose script works that inner window. The comma only gives the lambda a result
        // to return.
        InPopup([&] { return user.Click(IDC_FRONT_OVERLAY_ORDER), 0; },
                [](DialogUser order) {
                    ExpectRowHeights(order, IDC_OVERLAY_ORDER);
                    order.Click(IDCANCEL);
                });
        user.Click(IDCANCEL);
    });
}

TEST_F(DeviceOverlaysPopup, TheBackTakesEveryChoiceOfTheFrontWhileItIsTheSame) {
    const INT_PTR result = Run([](DialogUser user) {
        // The back is off at the start, so it is switched on before it is tied to the front.
        user.Click(IDC_BACK_OVERLAY);
        user.Click(IDC_SAME_OVERLAY);
        EXPECT_FALSE(user.IsEnabled(IDC_BACK_OVERLAY_NAME));
        EXPECT_FALSE(user.IsEnabled(IDC_BACK_OVERLAY_DENSITY));
        user.Choose(IDC_FRONT_OVERLAY_NAME, 12);
        user.Type(IDC_FRONT_OVERLAY_DENSITY, L"70");
        // Leaving the field is what ends the typing, as when a user moves on to another control.
        user.Leave(IDC_FRONT_OVERLAY_DENSITY);
        user.Click(IDOK);
    });
    // Number and density were chosen while the sides were tied; colour 1 was not, so the back has
    // also taken over what the front already had. Its own 9, 2 and 0 are gone.
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(std::tuple(overlays_.DevOvlBack.nDevOvlNo, overlays_.DevOvlBack.nDevOvlColor,
                         overlays_.DevOvlBack.nDevOvlDensity),
              std::tuple(12, 1, 70));
}

TEST_F(DeviceOverlaysPopup, OkNeedsASideAndClampsTheDensityOfASideThatDoesNotPrint) {
    const INT_PTR result = Run([this](DialogUser user) {
        // The back is off already, so this leaves no side to print and OK must ask for one and
        // stay open.
        user.Click(IDC_FRONT_OVERLAY);
        user.Click(IDOK);
        EXPECT_THAT(boxes_.Take(), ElementsAre(testing::HasSubstr(L"Choose a side")));
        EXPECT_TRUE(IsWindowVisible(user.Window()));
        user.Click(IDC_FRONT_OVERLAY);
        // A density that does not apply, over the content, is not asked for.
        user.Choose(IDC_FRONT_OVERLAY_PLACEMENT, 2);
        EXPECT_FALSE(user.IsEnabled(IDC_FRONT_OVERLAY_DENSITY));
        // Placement 2 has locked the density, so the placement goes back to 0 before a number can
        // be typed.
        user.Choose(IDC_FRONT_OVERLAY_PLACEMENT, 0);
        user.Type(IDC_FRONT_OVERLAY_DENSITY, L"5");
        user.Click(IDOK);
        EXPECT_THAT(boxes_.Take(), ElementsAre(testing::HasSubstr(L"from 20 to 100")));
        user.Type(IDC_FRONT_OVERLAY_DENSITY, L"40");
        user.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    // The back's 0 became 20 without a message, because the user is asked only about a side that
    // prints.
    EXPECT_EQ(std::tuple(overlays_.DevOvlSurface.nDevOvlDensity, overlays_.DevOvlBack.nDevOvlDensity),
              std::tuple(40, 20));
}

// Each side's density keeps within the model's bounds for that side: the one that the user types is questioned, the
// one of a side that does not print is brought into them.
TEST_F(DeviceOverlaysPopup, EachSideTakesTheModelsBoundsOfItsDensity) {
    // The first range is the front's and the second the back's; they differ from each other and
    // from 20 to 100, so a mixed-up or fixed bound would show.
    model_->ranges.devOverlayA = {30, 90};
    model_->ranges.devOverlayB = {25, 80};
    const INT_PTR result = Run([this](DialogUser user) {
        user.Type(IDC_FRONT_OVERLAY_DENSITY, L"95");
        user.Click(IDOK);
        EXPECT_THAT(boxes_.Take(), ElementsAre(testing::HasSubstr(L"from 30 to 90")));
        // The upper bound itself is accepted, while 95 was questioned; the back's 0 rises to its
        // own least value, 25.
        user.Type(IDC_FRONT_OVERLAY_DENSITY, L"90");
        user.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(std::tuple(overlays_.DevOvlSurface.nDevOvlDensity, overlays_.DevOvlBack.nDevOvlDensity),
              std::tuple(90, 25));
}

// Without permission the details and every choice of the two sides go grey, while the boxes that frame the sides
// stay; OK keeps what the settings hold.
TEST_F(DeviceOverlaysPopup, WithoutPermissionTheDetailsAndTheChoicesAreLockedButNotTheFrames) {
    // The fixture's 0 would be raised to 20 by OK, and the comparison at the end would then fail
    // for a reason that has nothing to do with permission.
    overlays_.DevOvlBack.nDevOvlDensity = 30;
    sheet_.DenyPermission();
    const DeviceOverlaySettings before = overlays_;
    const INT_PTR result = Run([](DialogUser user) {
        for (const int id : {IDC_DEVICE_OVERLAYS_LABEL, IDC_DEVICE_OVERLAYS, IDC_FRONT_OVERLAY, IDC_FRONT_OVERLAY_NAME,
                             IDC_FRONT_OVERLAY_DENSITY, IDC_FRONT_OVERLAY_DENSITY_SPINNER,
                             IDC_FRONT_OVERLAY_DENSITY_RANGE, IDC_BACK_OVERLAY, IDC_SAME_OVERLAY,
                             IDC_DEVICE_OVERLAY_PAGES_LABEL, IDC_DEVICE_OVERLAY_PAGES, IDC_DEFAULTS}) {
            EXPECT_FALSE(user.IsEnabled(id)) << id;
        }
        // This button is not shown in every case, so its lock is checked only where it is.
        if (user.IsShown(IDC_DEVICE_OVERLAYS_READ)) {
            EXPECT_FALSE(user.IsEnabled(IDC_DEVICE_OVERLAYS_READ));
        }
        for (const int id : {IDC_FRONT_OVERLAY_GROUP, IDC_BACK_OVERLAY_GROUP, IDOK, IDCANCEL, IDHELP}) {
            EXPECT_TRUE(user.IsEnabled(id)) << id;
        }
        user.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(std::memcmp(&overlays_, &before, sizeof before), 0);
}

TEST_F(DeviceOverlaysPopup, AColourModelWhoseOverlaysHaveOneColourOffersNoColour) {
    const VariantSwitch colour({{"_PRP_QUALTY_MFP_C", true}});
    // The model counts as a colour one in both rounds; only the overlays' own colour capability
    // decides whether the four controls appear.
    for (const auto& [offered, shown] : {std::pair{0, false}, std::pair{kTypeColor, true}}) {
        model_->pCapabilities->nPrinter2OverlayColor = offered;
        Run([shown](DialogUser user) {
            for (const int control : {IDC_FRONT_OVERLAY_COLOR_LABEL, IDC_FRONT_OVERLAY_COLOR,
                                      IDC_BACK_OVERLAY_COLOR_LABEL, IDC_BACK_OVERLAY_COLOR}) {
                EXPECT_EQ(user.IsShown(control), shown) << control;
            }
            user.Click(IDCANCEL);
        });
    }
}

TEST_F(DeviceOverlaysPopup, TheStoredOrderOrdersTheCombosAndTheOrderPopupPicks) {
    OverlayOrder order;
    // Stored before the popup opens, since the combos are filled from it: position 0 holds 100 and
    // position 99 holds 1.
    for (int i = 0; i < ui::kDeviceOverlayCount; ++i) order[i] = ui::kDeviceOverlayCount - i;
    ASSERT_TRUE(ui::WriteOverlayOrder(printer_.Handle(), order));
    const INT_PTR result = Run([this](DialogUser user) {
        EXPECT_EQ(user.Entries(IDC_FRONT_OVERLAY_NAME).size(), 100u);
        // The selection goes by the overlay's number and not by its place: 5 is selected although
        // it now stands at position 95.
        EXPECT_EQ(ui::GetSelectedOption(user.Window(), IDC_FRONT_OVERLAY_NAME)->nValue, 5);
        const HWND names = GetDlgItem(user.Window(), IDC_FRONT_OVERLAY_NAME);
        const auto first = reinterpret_cast<const OptionRecord*>(SendMessageW(names, CB_GETITEMDATA, 0, 0));
        EXPECT_EQ(first->nValue, 100);
        InPopup([&] { return user.Click(IDC_FRONT_OVERLAY_ORDER), 0; },
                [](DialogUser popup) {
                    EXPECT_EQ(popup.PickedItem(IDC_OVERLAY_ORDER), 95);
                    ClickColumn(popup, 0);  // ascending
                    // After the ascending sort row 1 holds overlay 2, which becomes the front's
                    // number.
                    EXPECT_TRUE(popup.PickItem(IDC_OVERLAY_ORDER, 1));
                    popup.Click(IDOK);
                });
        // OK in the inner popup changed the stored order, so both combos must be filled again, not
        // just the one whose button was clicked.
        for (const int combo : {IDC_FRONT_OVERLAY_NAME, IDC_BACK_OVERLAY_NAME}) {
            const HWND list = GetDlgItem(user.Window(), combo);
            const auto now = reinterpret_cast<const OptionRecord*>(SendMessageW(list, CB_GETITEMDATA, 0, 0));
            EXPECT_EQ(now->nValue, 1);
        }
        // Refilling the back's combo must not lose its choice: 9 has moved to another position but
        // stays selected.
        EXPECT_EQ(ui::GetSelectedOption(user.Window(), IDC_BACK_OVERLAY_NAME)->nValue, 9);
        Photograph(user, L"device_overlays");
        user.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(overlays_.DevOvlSurface.nDevOvlNo, 2);
}

}  // namespace
}  // namespace orbelis::test
