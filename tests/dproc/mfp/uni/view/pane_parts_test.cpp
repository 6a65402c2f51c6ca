// The pane's texts, its printer picture's record, its web page and its feature icons.
#include <gmock/gmock.h>

#include <functional>

#include "base/encoding.h"
#include "base/format.h"
#include "common/dialogs/locals.h"
#include "common/records/option_values.h"
#include "common/records/printer_view_info.h"
#include "dproc/mfp/uni/constraints/sheet_papers.h"
#include "dproc/mfp/uni/ui_library.h"
#include "dproc/mfp/uni/view/feature_icons.h"
#include "dproc/mfp/uni/view/preset_pane.h"
#include "dproc/mfp/uni/view/preview_texts.h"
#include "dproc/mfp/uni/view/printer_view_pane.h"
#include "resources/dialog_ids.h"
#include "resources/pane_bitmap_ids.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

namespace icons = bitmaps::icons;

class PanePartsTest : public testing::Test {
protected:
    AttachedModel model_{kDriverModel, ui::kUiLibrary};
    TestSheet sheet_;
    DocDMode& settings_ = sheet_.settings;
};

TEST(PreviewTexts, FormatsFixedPointWithoutTrailingZeros) {
    EXPECT_EQ(ui::FormatFixedPoint(2159, 10), L"215.9");
    EXPECT_EQ(ui::FormatFixedPoint(2100, 10), L"210");
    EXPECT_EQ(ui::FormatFixedPoint(850, 100), L"8.5");
    EXPECT_EQ(ui::FormatFixedPoint(8505, 1000), L"8.505");
    EXPECT_EQ(ui::FormatFixedPoint(1105, 100), L"11.05");
    EXPECT_EQ(ui::FormatFixedPoint(42, 1), L"42");
}

TEST(PreviewTexts, CutsLongTextsAndSurvivesEmptyOnesAndNarrowPlaces) {
    const HDC dc = GetDC(nullptr);
    const std::wstring text = L"A4 (210x297mm) with a very long name indeed";
    const std::wstring cut = ui::TruncateWithEllipsis(dc, text, 80);
    SIZE size{};
    GetTextExtentPoint32W(dc, cut.c_str(), static_cast<int>(cut.size()), &size);
    EXPECT_LE(size.cx, 80);
    EXPECT_TRUE(cut.ends_with(L"...") && text.starts_with(cut.substr(0, cut.size() - 3))) << ToUtf8(cut);
    EXPECT_EQ(ui::TruncateWithEllipsis(dc, L"", 80), L"");
    EXPECT_EQ(ui::TruncateWithEllipsis(dc, text, 2), L"...");
    EXPECT_EQ(ui::TruncateWithEllipsis(dc, text, -5), L"...");
    ReleaseDC(nullptr, dc);
}

TEST_F(PanePartsTest, DescribesAUserPaperWithItsSize) {
    settings_.nPaperSize = kPaperUser;
    settings_.byUnitInUserDefPaper = kUnitMillimetre;
    settings_.sizInUserDefPaperMM = {2159, 2794};
    const std::wstring line = ui::DescribePaper(settings_, sheet_.Context(), false);
    EXPECT_TRUE(line.ends_with(L" (215.9x279.4mm)")) << ToUtf8(line);

    // The unit of a user paper is that of its entry in the sheet's list.
    const ui::SheetUse use(*sheet_.Context());
    PaperSizeItem user;
    user.nValue = kPaperUser;
    user.szText = L"Custom";
    user.nUnit = kUnitInch;
    ui::SheetLocal<ui::SheetPaperLists>(sheet_.Context()).papers.push_back(user);
    settings_.sizInUserDefPaperIN = {8500, 11000};  // this model keeps thousandths
    const std::wstring inches = ui::DescribePaper(settings_, sheet_.Context(), false);
    EXPECT_EQ(inches, L"Custom (8.5x11\")");

    settings_.nOutPaperSize = kOutPaperSameAsOriginal;
    EXPECT_EQ(ui::DescribePaper(settings_, sheet_.Context(), true), inches);
}

TEST(PrinterWebPage, TakesOnlyHostNamesAndAddresses) {
    const std::pair<const char*, std::optional<std::wstring>> cases[] = {
        {"192.168.1.20", L"http://192.168.1.20/"},
        {"printer-3.example", L"http://printer-3.example/"},
        {"PRN_3F", L"http://PRN_3F/"},
        {"fe80::1%12", L"http://[fe80::1]/"},
        {"2001:db8::7", L"http://[2001:db8::7]/"},
        {"", std::nullopt},
        {"%4", std::nullopt},
        {"host/../../c$", std::nullopt},
        {"a\" & calc", std::nullopt},
        {"fe80::g", std::nullopt},
        {"evil.example/?x=", std::nullopt},
    };
    for (const auto& [address, page] : cases) EXPECT_EQ(ui::PrinterWebPage(address), page) << address;
}

TEST(PrinterView, SwitchNamesTheOtherPicture) {
    EXPECT_EQ(ui::ViewButtonTextKey(100, false), "ViewPrinter");
    EXPECT_EQ(ui::ViewButtonTextKey(101, true), "ViewPaper");
    EXPECT_EQ(ui::ViewButtonTextKey(105, true), "ViewQuality");
    EXPECT_EQ(ui::GetViewControl(101), IDC_PREVIEW);
    EXPECT_EQ(ui::GetViewControl(99), std::nullopt);
}

TEST_F(PanePartsTest, TellsThePrinterPictureTheChosenBinTrayAndFolds) {
    settings_.nOutBin = 272;
    settings_.bFolding = 0;
    settings_.nFoldingMode = 20;
    settings_.CoverMFP.bPIFCover = 1;
    settings_.CoverMFP.nPIFCoverTray = kTrayInserter2;
    settings_.nDefaultSource = kTray2;
    const PrinterViewInfo info = ui::BuildPrinterViewInfo(true, sheet_.Context());
    EXPECT_EQ(info.withSettings, 1);
    EXPECT_EQ(info.devOption, GetDevOptionRecord(sheet_.Context()));
    EXPECT_EQ(std::tuple(info.bin258, info.bin272, info.bin281), std::tuple(0u, 1u, 0u));
    EXPECT_EQ(std::tuple(info.inserterCover1, info.inserterCover2), std::tuple(0u, 1u));
    EXPECT_EQ(std::tuple(info.folding, info.fold20), std::tuple(0u, 0u)) << "fold modes count only while folding";
    EXPECT_STREQ(info.inputTray, "InTray2");

    settings_.bFolding = 1;
    EXPECT_EQ(ui::BuildPrinterViewInfo(true, sheet_.Context()).fold20, 1u);
    const PrinterViewInfo installed = ui::BuildPrinterViewInfo(false, sheet_.Context());
    EXPECT_EQ(std::tuple(installed.withSettings, installed.bin272, installed.inputTray[0]), std::tuple(0, 0u, '\0'));
}

TEST(PrinterView, ScrollsWithinTheRangeLessAPage) {
    const SCROLLINFO bar{.cbSize = sizeof bar, .nMin = 0, .nMax = 300, .nPage = 100, .nPos = 150};
    EXPECT_EQ(ui::NextScrollPosition(bar, SB_LINEDOWN), 160);
    EXPECT_EQ(ui::NextScrollPosition(bar, SB_PAGEUP), 50);
    EXPECT_EQ(ui::NextScrollPosition(bar, SB_PAGEDOWN), 200);
    EXPECT_EQ(ui::NextScrollPosition(bar, SB_BOTTOM), 200);
    EXPECT_EQ(ui::NextScrollPosition(bar, MAKEWPARAM(SB_THUMBTRACK, 280)), 200);
    EXPECT_EQ(ui::NextScrollPosition(bar, MAKEWPARAM(SB_THUMBPOSITION, 20)), 20);
    EXPECT_EQ(ui::NextScrollPosition(bar, SB_ENDSCROLL), std::nullopt);
}

TEST_F(PanePartsTest, ShowsTheBinOfBeforeAChangeWhileItIsChecked) {
    settings_.nOutBin = 272;
    DocDMode before = settings_;
    before.nOutBin = 274;
    GetSheetState(sheet_.Context())->settingsBeforeChange = &before;
    const PrinterViewInfo info = ui::BuildPrinterViewInfo(true, sheet_.Context());
    GetSheetState(sheet_.Context())->settingsBeforeChange = nullptr;
    EXPECT_EQ(std::tuple(info.bin272, info.bin274), std::tuple(0u, 1u));
}

// The pixels of an entry that `paint` draws on white, row by row.
using Pixels = std::vector<std::vector<COLORREF>>;

Pixels PaintedEntry(const RECT& place, const std::function<void(const DRAWITEMSTRUCT&)>& paint) {
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, place.right, place.bottom);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    FillRect(memory, &place, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    paint({.CtlType = ODT_COMBOBOX, .itemAction = ODA_DRAWENTIRE, .hDC = memory, .rcItem = place});
    Pixels pixels(place.bottom, std::vector<COLORREF>(place.right));
    for (LONG y = 0; y < place.bottom; ++y) {
        for (LONG x = 0; x < place.right; ++x) pixels[y][x] = GetPixel(memory, x, y);
    }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

constexpr COLORREF kWhite = RGB(255, 255, 255);

// The columns from `from` on of a preset's entry in the list.
Pixels PaintedListEntry(const ui::EasySetPreset& preset, LONG from) {
    Pixels pixels = PaintedEntry({0, 0, 240, 18}, [&](const DRAWITEMSTRUCT& item) {
        ui::DrawEasySetItemForeground(item, &preset, L"Monthly report");
    });
    for (std::vector<COLORREF>& row : pixels) row.erase(row.begin(), row.begin() + from);
    return pixels;
}

TEST_F(PanePartsTest, TheNamesOfTheListStandInOneColumnWithOrWithoutAnIcon) {
    ui::EasySetPreset plain, withIcon;
    withIcon.header.showsIcon = 1;
    withIcon.header.iconNumber = 3;
    const LONG pastTheIcons = LOWORD(GetDialogBaseUnits()) / 2 + 18 + 16;
    const Pixels name = PaintedListEntry(plain, pastTheIcons);
    ASSERT_TRUE(std::ranges::any_of(name, [](const auto& row) {
        return std::ranges::count(row, kWhite) < std::ssize(row);
    })) << "the name is drawn";
    EXPECT_EQ(name, PaintedListEntry(withIcon, pastTheIcons));
}

// An entry of the icon chooser is its icon alone, in the middle: the number that names it is not shown.
TEST_F(PanePartsTest, AnIconOfTheChooserStandsAloneInTheMiddle) {
    constexpr RECT kItem{0, 0, 66, 18};
    const Pixels pixels = PaintedEntry(kItem, [](const DRAWITEMSTRUCT& item) { ui::DrawEasySetIcon(item, 3); });
    const RECT icon{33 - 8, 9 - 8, 33 + 8, 9 + 8};
    for (LONG y = 0; y < kItem.bottom; ++y) {
        for (LONG x = 0; x < kItem.right; ++x) {
            if (!PtInRect(&icon, {x, y})) {
                ASSERT_EQ(pixels[y][x], kWhite) << x << ", " << y;
            }
        }
    }
}

// The model's order of the chooser numbers the icons of the strip from 1; a number past the strip names none.
TEST_F(PanePartsTest, TheModelsOrderOfIconsNumbersThemFromOne) {
    const int count = ui::GetEasySetIconCount();
    ASSERT_GT(count, 3);
    const auto entry = [](int16_t number) {
        EasySetIconEntry icon;
        icon.szKeyword = "Icon" + std::to_string(number);
        icon.nItemNumber = number;
        return icon;
    };
    model_->pCapabilities->pEasySet_Icon_CBList = {entry(3), entry(1), entry(static_cast<int16_t>(count)),
                                                   entry(static_cast<int16_t>(count + 1)), entry(0)};
    std::vector<std::pair<int, std::wstring>> choices;
    for (const OptionRecord& icon : ui::EasySetIconChoices(*model_->pCapabilities)) {
        choices.emplace_back(icon.nValue, icon.szText);
    }
    EXPECT_THAT(choices, testing::ElementsAre(std::pair(2, std::wstring(L"002")), std::pair(0, std::wstring(L"000")),
                                              std::pair(count - 1, Format(L"%03d", count - 1))));
}

class FeatureIconsTest : public PanePartsTest {
protected:
    FeatureIconsTest() {
        // A model without any of the flags.
        capabilities_.bJobRetention = capabilities_.bImageShift = capabilities_.bChapter = false;
        capabilities_.bDivideOutput = capabilities_.bFolding = capabilities_.bCenterStaple = false;
        capabilities_.bTrim = capabilities_.bSeparatePagePrint = capabilities_.bCarbonCopy = false;
        capabilities_.bOHP_Interleave = capabilities_.bOverlay = capabilities_.bUserAuthentication = false;
        capabilities_.bAccountTrack = capabilities_.bDateTimePage = capabilities_.bHeaderFooter = false;
        capabilities_.bPICover = capabilities_.bPerPageSetting = false;
        capabilities_.nCopyProtect = 0;
    }

    auto Plan() { return ui::PlanFeatureIcons({settings_, capabilities_}); }

    ModelCapabilities capabilities_ = *model_->pCapabilities;
};

TEST_F(FeatureIconsTest, ShowsOnlyCoversWatermarkAndColourWithoutFlags) {
    settings_.bFrontCover = settings_.bBackCover = 0;
    settings_.bWmk = 0;
    settings_.nColorMode = 0;
    settings_.nColorMatch = 2;
    const auto cells = Plan();
    std::vector<size_t> shown;
    for (size_t index = 0; index < cells.size(); ++index) {
        if (cells[index]) shown.push_back(index);
    }
    EXPECT_EQ(shown, (std::vector<size_t>{5, 8, 10}));
    EXPECT_EQ(cells[5]->pictures, std::vector{icons::kSheetsPlain});
    EXPECT_EQ(cells[8]->pictures, std::vector{icons::kWatermarkOff});
    EXPECT_EQ(cells[10]->pictures, std::vector{icons::kColorMatch[1][2]});
    EXPECT_EQ(cells[10]->tips, std::vector{162});
}

TEST_F(FeatureIconsTest, LaysCoversInTheirOrderWithTheirTips) {
    settings_.bFrontCover = 1;
    settings_.nFrontCoverMode = kCoverPrintTwoSided;
    settings_.bBackCover = 1;
    settings_.nBackCoverMode = kCoverBlank;
    const auto cover = Plan()[5];
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->pictures, (std::vector{icons::kBackBlank, icons::kSheetsCovered, icons::kFrontPrinted}));
    EXPECT_EQ(cover->tips, (std::vector{107, 109}));
}

TEST_F(FeatureIconsTest, FoldsAndCopiesByTheirModes) {
    const VariantSwitch variant{
        {{"_PRP_FINISHER_TYPE2", true}, {"_PRP_FINISHER_TYPE1", false}, {"_PRP_FINISHER_DISABLE", false}}};
    capabilities_.bFolding = true;
    settings_.bFolding = 1;
    settings_.nFoldingMode = 16;
    const auto fold = Plan()[4];
    ASSERT_TRUE(fold);
    EXPECT_EQ(fold->pictures, std::vector{icons::kFoldOther});
    EXPECT_EQ(fold->tips, std::vector{51});

    settings_.nFoldingMode = 1;
    EXPECT_EQ(Plan()[4]->pictures, std::vector{icons::kFoldZ});

    capabilities_.bCarbonCopy = true;
    settings_.CarbonCopyTBL.bCarbonCopy = 1;
    settings_.CarbonCopyTBL.nCopyOrder = 2;
    const auto copy = Plan()[6];
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->pictures, std::vector{icons::kCarbonCopyOn});
    EXPECT_EQ(copy->tips, std::vector{0}) << "an empty line";
}

// Every kind of copy protection tells its state in its own lines, the driver's own too.
TEST_F(FeatureIconsTest, CopyProtectionTellsItsOwnState) {
    const VariantSwitch variant{{{"_PRP_SYNCMP_TYPE1", true}}};
    struct Case {
        int kind;
        uint8_t on, composite, operation;
        BitmapPair picture;
        int tip;
    };
    const Case cases[] = {
        {kCopyProtectByDriver, 0, 0, 0, icons::kCopyProtectOff, 226},
        {kCopyProtectByDriver, 1, 0, 0, icons::kCopyProtectOn, 228},
        {kCopyProtectByDriver, 1, 1, 0, icons::kCopyProtectComposite, 227},
        {1, 1, 1, 0, icons::kCopyProtectComposite, 227},
        {2, 0, 0, 0, icons::kDeviceCopyProtectOff, 245},
        {3, 1, 0, 4, icons::kDeviceCopyProtect[3], 249},
    };
    for (const Case& c : cases) {
        capabilities_.nCopyProtect = c.kind;
        settings_.bCopyProtect = c.on;
        settings_.bCompositeMethod = c.composite;
        settings_.nCSE_CopyProtectOp = c.operation;
        const auto cell = Plan()[9];
        ASSERT_TRUE(cell) << "case " << &c - cases;
        EXPECT_EQ(cell->pictures, std::vector{c.picture}) << "case " << &c - cases;
        EXPECT_EQ(cell->tips, std::vector{c.tip}) << "case " << &c - cases;
    }
}

TEST_F(FeatureIconsTest, LaysTheOutputMethodOverThePrinter) {
    capabilities_.bJobRetention = true;
    settings_.nOutputMethod = kOutputSecurePrint;
    EXPECT_EQ(Plan()[0]->pictures, (std::vector{icons::kPrint, icons::kSecure}));
    settings_.nOutputMethod = kOutputTouchAndPrint;
    EXPECT_EQ(Plan()[0]->tips, std::vector{9});
}

// Until the device has told its header and footer settings the cell follows the switch; then it says what the job
// prints: what it asks for itself, and what the device's setting that it names holds. A device without settings
// prints none.
TEST_F(FeatureIconsTest, HeadersAndFootersFollowTheDevicesSettingsOnceTheyAreKnown) {
    const VariantSwitch variant{{{"_PRP_SYNCMP_TYPE1", true}}};
    capabilities_.bHeaderFooter = true;
    ui::DeviceHeaderFooters device{.fetched = true};
    device.details[1].footer.jobNumber = true;
    struct Case {
        const ui::DeviceHeaderFooters* device;
        bool none;       // the device said that it has no settings
        uint8_t on;      // bHeadFooter
        uint8_t header;  // bHFE_PrintHeader
        int16_t named;   // nHFE_DevSetting
        BitmapPair picture;
        int tip;
    };
    const Case cases[] = {
        {nullptr, false, 1, 0, 2, icons::kHeaderAndFooter, 234},
        {nullptr, false, 0, 0, 2, icons::kHeaderFooterNone, 233},
        {&device, true, 1, 0, 2, icons::kHeaderFooterNone, 233},
        {&device, false, 1, 0, 2, icons::kFooterOnly, 235},
        {&device, false, 1, 1, 2, icons::kHeaderAndFooter, 234},
        {&device, false, 1, 1, 1, icons::kHeaderOnly, 236},
        {&device, false, 1, 0, 1, icons::kHeaderFooterNone, 233},
        {&device, false, 0, 1, 2, icons::kHeaderFooterNone, 233},
    };
    for (const Case& c : cases) {
        device.none = c.none;
        settings_.bHeadFooter = c.on;
        settings_.bHFE_PrintHeader = c.header;
        settings_.bHFE_PrintFooter = 0;
        settings_.nHFE_DevSetting = c.named;
        const auto cell =
            ui::PlanFeatureIcons({.settings = settings_, .capabilities = capabilities_, .headerFooters = c.device})[14];
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->pictures, std::vector{c.picture}) << "case " << &c - cases;
        EXPECT_EQ(cell->tips, std::vector{c.tip}) << "case " << &c - cases;
    }
}

}  // namespace
}  // namespace orbelis::test
