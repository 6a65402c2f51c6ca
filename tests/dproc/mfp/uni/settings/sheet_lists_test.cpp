/*
 * Checks what a sheet makes of stored lists and settings when it opens, applies or takes a preset.
 * Most tests put records on a test printer, open a TestSheet and call a load function with its
 * context; loading fills the sheet's lists and also corrects its settings. SaveSheetLists then
 * works from the same context, so it has to follow a load. The preset tests need no printer:
 * SerializeListSections reads text into CarriedLists, and PrinterLists::Replace takes those over.
 * Opening and presets keep to the same limits, 30 public and 20 private watermarks.
 */
#include "dproc/mfp/uni/settings/sheet_lists.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "common/model/capabilities/feature_settings.h"
#include "common/records/option_values.h"
#include "common/stores/watermark_store.h"
#include "dproc/mfp/uni/settings/list_sections.h"
#include "dproc/mfp/uni/ui_library.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

// The first case meets all the conditions and loses its password copy. Each other case breaks just
// one of them and keeps it, which shows that no condition can be left out.
TEST(SheetLists, APasswordCopyThatAConnectionCannotCarryIsDropped) {
    constexpr ui::SheetHost kConnection{.checkedPage = true, .connection = true, .vistaOrLater = true};
    const struct {
        const char* name;
        // The lambdas capture nothing, so they convert to a plain function pointer, and they work
        // on the records of their own pass through the references.
        void (*change)(ModelCapabilities&, DevOption&, ui::SheetHost&);
        bool dropped;
    } cases[] = {
        {"ColourModelSpoolingMetafiles", [](ModelCapabilities&, DevOption&, ui::SheetHost&) {}, true},
        {"MonochromeModel", [](ModelCapabilities& m, DevOption&, ui::SheetHost&) { m.bColorDevice = false; }, false},
        {"NoMetafiles", [](ModelCapabilities&, DevOption& o, ui::SheetHost&) { o.EMFSpool = 0; }, false},
        {"LocalPrinter", [](ModelCapabilities&, DevOption&, ui::SheetHost& h) { h.connection = false; }, false},
        {"BeforeVista", [](ModelCapabilities&, DevOption&, ui::SheetHost& h) { h.vistaOrLater = false; }, false},
        {"UncheckedPage", [](ModelCapabilities&, DevOption&, ui::SheetHost& h) { h.checkedPage = false; }, false},
        {"NoPasswordCopies", [](ModelCapabilities& m, DevOption&, ui::SheetHost&) { m.nCopyProtect = 1; }, false},
    };
    for (const auto& [name, change, dropped] : cases) {
        SCOPED_TRACE(name);
        // A model that spools no metafiles itself: only the colour and the device option count.
        ModelCapabilities model{};
        // A value of 2 here and of 3 in the next test lets the copy be dropped; the case that sets
        // 1 keeps it.
        model.nCopyProtect = 2;
        model.bColorDevice = true;
        model.bEMFSpool = false;
        DevOption options{};
        options.EMFSpool = 1;
        // A copy, so that a case's change to the host does not reach the next case.
        ui::SheetHost host = kConnection;
        change(model, options, host);
        DocDMode settings{};
        settings.bCopyProtect = 1;
        settings.nCSE_CopyProtectOp = kCopySecurityPasswordCopy;
        DocDMode snapshot{};
        // The snapshot's kind differs from the default kind passed below, so the result tells
        // which of the two was taken.
        snapshot.nCSE_CopyProtectOp = kCopySecurityRepeatedStamp;

        ui::DropUnusablePasswordCopy(settings, &snapshot, kCopySecurityCopyGuard, model, options, host);
        // A drop does two things: it switches copy protection off and puts the kind back to the
        // snapshot's. A settings record that is kept must show neither.
        EXPECT_EQ(settings.bCopyProtect, dropped ? 0 : 1);
        EXPECT_EQ(settings.nCSE_CopyProtectOp, dropped ? kCopySecurityRepeatedStamp : kCopySecurityPasswordCopy);
    }
}

TEST(SheetLists, ADroppedPasswordCopyWithoutASnapshotTakesTheDefaultKind) {
    ModelCapabilities model{};
    model.nCopyProtect = 3;
    model.bColorDevice = true;
    DevOption options{};
    options.EMFSpool = 1;
    const DocDMode neverTaken{};
    // A zeroed snapshot must count the same as none at all. The cast is needed because the
    // elements of the braced list must have one type, and a bare nullptr has its own.
    for (const DocDMode* snapshot : {&neverTaken, static_cast<const DocDMode*>(nullptr)}) {
        DocDMode settings{};
        settings.bCopyProtect = 1;
        settings.nCSE_CopyProtectOp = kCopySecurityPasswordCopy;
        ui::DropUnusablePasswordCopy(settings, snapshot, kCopySecurityCopyGuard, model, options,
                                     {.checkedPage = true, .connection = true, .vistaOrLater = true});
        EXPECT_EQ(std::tuple(settings.bCopyProtect, settings.nCSE_CopyProtectOp),
                  std::tuple(uint8_t{0}, uint8_t{kCopySecurityCopyGuard}));
    }
}

TEST(SheetLists, AStoredUserNameThatItsRuleRefusesIsDroppedWhenAskedForOnItsOwn) {
    const AttachedModel model{kDriverModel, ui::kUiLibrary};
    const TestPrinter installed;
    // The model's defaults are the base, so that the user name is what sets this record apart from
    // them.
    DocDMode stored = model->DocDModeDefault;
    CopyText(stored.szUserName, std::wstring(70, L'u'));  // the rule takes 64 characters
    // Asserted because a failed save would leave no long name to refuse, and the empty name
    // expected below would prove nothing.
    ASSERT_TRUE(SaveUserSettingInfo(installed.Handle(), stored));
    for (const bool multifunction : {true, false}) {
        SCOPED_TRACE(multifunction ? "multifunction line" : "printer line");
        const VariantSwitch line({{"_PRP_QUALTY_MFP_C", multifunction}, {"_PRP_QUALTY_MFP_M", false}});
        // The sheet is made anew in each pass, so a name cleared in the first cannot make the
        // second succeed.
        TestSheet sheet(installed.Handle());
        ui::LoadSheetUserSettingInfo(sheet.Context());
        EXPECT_EQ(TextOf(sheet.settings.szUserName), L"");
    }
}

// The keys count from 0, so the last key of a list cut to 30 ends in 29. The other fields stay
// zero.
std::vector<WatermarkRecord> NamedWatermarks(size_t count, const char* prefix) {
    std::vector<WatermarkRecord> watermarks(count);
    for (size_t i = 0; i < count; ++i) CopyText(watermarks[i].szKey, prefix + std::to_string(i));
    return watermarks;
}

TEST(SheetLists, ASheetOpensWithNoMoreStoredWatermarksThanItHolds) {
    const AttachedModel model{kDriverModel, ui::kUiLibrary};
    const TestPrinter installed;
    // Both lists are stored five over what a sheet holds: 35 against 30 and 25 against 20.
    ASSERT_TRUE(WritePrinterWatermarks(installed.Name(), NamedWatermarks(35, "shared")));
    ASSERT_TRUE(WriteUserWatermarks(installed.Handle(), NamedWatermarks(25, "own")));
    TestSheet sheet(installed.Handle());
    const ui::SheetLists& lists = ui::LoadSheetLists(sheet.Context());
    EXPECT_EQ(lists.publicWatermarks.size(), 30u);
    EXPECT_EQ(lists.privateWatermarks.size(), 20u);
    // The order has an entry for each watermark that was kept, 30 + 20, and none for the ten that
    // were cut.
    EXPECT_EQ(lists.watermarkOrder.size(), 50u);
    // The last key shows that the cut takes the end of the list and keeps the first entries.
    EXPECT_EQ(TextOf(lists.publicWatermarks.back().szKey), "shared29");
    EXPECT_EQ(TextOf(lists.privateWatermarks.back().szKey), "own19");
}

// A cut record makes a whole stored list unreadable, and a sheet shows no more than it holds: neither may cost the
// user the stored watermarks when the sheet applies without a change to them. A change is written, also one that goes
// back to what the store had before the last apply.
TEST(SheetLists, ApplyingWritesBackOnlyTheWatermarkListsThatTheSheetChanged) {
    const AttachedModel model{kDriverModel, ui::kUiLibrary};
    const TestPrinter installed;
    const HANDLE printer = installed.Handle();
    ASSERT_TRUE(WritePrinterWatermarks(installed.Name(), NamedWatermarks(3, "shared")));
    ASSERT_TRUE(WriteUserWatermarks(printer, NamedWatermarks(25, "own")));
    // This replaces the second of the three good records with one that is a byte short. It has to
    // come after the whole list is written, which would otherwise overwrite it.
    WritePrinterData(printer, L"WaterMark2", StoredValue::Binary(Bytes(sizeof(WatermarkRecord) - 1)));

    TestSheet sheet(printer);
    // This must stay a reference: SaveSheetLists gets only the context, so it sees the changes
    // below only if they are made to the sheet's own lists.
    ui::SheetLists& lists = ui::LoadSheetLists(sheet.Context());
    ASSERT_TRUE(lists.publicWatermarks.empty());
    ASSERT_EQ(lists.privateWatermarks.size(), 20u);
    EXPECT_TRUE(ui::SaveSheetLists(sheet.Context()));
    // The third record and the count of 3 are still there, so the empty list that the sheet shows
    // was not written over them.
    EXPECT_EQ(ReadPrinterData(printer, L"WaterMark3").bytes.size(), sizeof(WatermarkRecord));
    EXPECT_EQ(ReadPrinterData(printer, L"WMInfoCnt").AsDword(), 3u);
    EXPECT_EQ(ReadUserWatermarks(printer).size(), 25u);
    EXPECT_EQ(ReadStoredWatermarkOrder(printer).size(), 20u) << "the order is stored as the sheet shows it";

    const std::vector<WatermarkRecord> shown = lists.privateWatermarks;
    lists.privateWatermarks.pop_back();
    EXPECT_TRUE(ui::SaveSheetLists(sheet.Context()));
    // The changed list replaces the stored one whole: 20 shown less one is 19, and the five that
    // the sheet never showed go too.
    EXPECT_EQ(ReadUserWatermarks(printer).size(), 19u);
    // This equals the list as it was loaded but not as it was last saved. A comparison with the
    // loaded list would find no change and leave 19 in the store.
    lists.privateWatermarks = shown;
    EXPECT_TRUE(ui::SaveSheetLists(sheet.Context()));
    EXPECT_EQ(ReadUserWatermarks(printer).size(), 20u);
}

// Files or entries: either way a sheet without forms opens with overlay printing off.
TEST(SheetLists, ASheetWithoutFormsSwitchesOverlayPrintingOff) {
    const AttachedModel model{kDriverModel, ui::kUiLibrary};
    const TestPrinter installed;
    for (const int mode : {kSoftOverlay, kPrinterOverlay}) {
        SCOPED_TRACE(mode);
        // The mode is set before the sheet is loaded, as loading decides by it which settings to
        // correct.
        model->pCapabilities->nOverlay_DlgType = mode;
        TestSheet sheet(installed.Handle());
        sheet.settings.bOverlay = 1;
        sheet.settings.nOverlay_Switch_op = kOverlayModePrint;
        CopyText(sheet.settings.szOvlFname_PS, L"INVOICE");
        ASSERT_EQ(ui::LoadSheetLists(sheet.Context()).FormCount(), 0u);
        EXPECT_EQ(sheet.settings.bOverlay, 0);
        // What else is reset depends on the mode. Soft overlay sets the switch to none and keeps
        // the form's name; printer overlay keeps the switch and empties the name.
        EXPECT_EQ(sheet.settings.nOverlay_Switch_op, mode == kSoftOverlay ? kOverlayModeNone : kOverlayModePrint);
        EXPECT_EQ(TextOf(sheet.settings.szOvlFname_PS), mode == kSoftOverlay ? L"INVOICE" : L"");
    }
}

TEST(SheetLists, APresetBringsNoMoreWatermarksThanASheetHolds) {
    ui::PrinterLists lists;
    // Replace does the cutting itself, as no sheet or printer is involved here.
    lists.Replace({.privateWatermarks = NamedWatermarks(25, "own"), .publicWatermarks = NamedWatermarks(35, "shared")},
                  DevOption{});
    EXPECT_EQ(lists.publicWatermarks.size(), 30u);
    EXPECT_EQ(lists.privateWatermarks.size(), 20u);
    EXPECT_EQ(lists.watermarkOrder.size(), 50u);
    EXPECT_EQ(TextOf(lists.publicWatermarks.back().szKey), "shared29");
}

TEST(SheetLists, AWatermarkListThatAPresetLacksStays) {
    // The private section is there with a count of 0, and the public section is missing
    // altogether.
    const auto text = SettingsTextStore::ParseSettingsText(L"[Watermark_Private]\r\nWMInfoCnt=0\r\n");
    ASSERT_TRUE(text);
    ui::CarriedLists carried;
    SectionMapper reader = SectionMapper::Reader(*text);
    ui::SerializeListSections(reader, carried, {.watermarks = 1, .publicWatermarks = 1});
    // Both lists are asked for, but a missing section leaves its optional unset, while a count of
    // 0 sets it to an empty list. Replace depends on that difference.
    EXPECT_FALSE(carried.publicWatermarks);
    ASSERT_TRUE(carried.privateWatermarks);

    ui::PrinterLists lists{.publicWatermarks = std::vector<WatermarkRecord>(2),
                           .privateWatermarks = std::vector<WatermarkRecord>(3)};
    lists.Replace(carried, DevOption{});
    // The unset list leaves the two public watermarks alone; the set but empty one clears the
    // three private ones.
    EXPECT_EQ(lists.publicWatermarks.size(), 2u);
    EXPECT_TRUE(lists.privateWatermarks.empty());
}

}  // namespace
}  // namespace orbelis::test
