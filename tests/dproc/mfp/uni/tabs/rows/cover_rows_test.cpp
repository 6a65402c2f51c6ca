// The Cover Page page on a sheet of its own, for what no sample model has.
#include <functional>

#include "base/text.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/item_painting.h"
#include "common/dialogs/locals.h"
#include "common/exports/device_exports.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/constraints/host_environment.h"
#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "dproc/mfp/uni/tabs/cover_page.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/carbon_copy.h"
#include "resources/dialogs/cover.h"
#include "tests/dproc/mfp/uni/tabs/rows/page_fixture.h"
#include "tests/support/dialogs/window_picture.h"
#include "tests/support/siblings/sibling_doubles.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

using testing::ElementsAre;

using CoverPage = PageTest<ui::CoverPage, IDD_COVER>;

TEST_F(CoverPage, CarbonCopyWithoutATrayAsksForOneAndIsUndoneWholeWhenRefused) {
    const DocDMode before = settings_;
    const DialogUser page = Open();
    EXPECT_FALSE(page.IsEnabled(IDC_CARBON_COPY_DETAILS));
    InPopup([&] { return page.Click(IDC_CARBON_COPY), 0; }, [](DialogUser popup) { popup.Click(IDCANCEL); });
    EXPECT_THAT(boxes_.Take(), ElementsAre(L"No tray is left for the carbon copies, so they have been turned off."));
    EXPECT_FALSE(page.IsChecked(IDC_CARBON_COPY));
    EXPECT_TRUE(AreSame(settings_, before));

    InPopup([&] { return page.Click(IDC_CARBON_COPY), 0; },
            [](DialogUser popup) {
                popup.Click(IDC_CC_TRAY2);
                popup.Click(IDC_CC_ORDER_TRAY);
                popup.Click(IDOK);
            });
    EXPECT_EQ(std::tuple(settings_.CarbonCopyTBL.bCarbonCopy, settings_.CarbonCopyTBL.bCopyTray2), std::tuple(1, 1));
    EXPECT_TRUE(page.IsEnabled(IDC_CARBON_COPY_DETAILS));
    EXPECT_TRUE(sheet_.IsApplyEnabled());

    page.Click(IDC_CARBON_COPY);
    const CarbonCopySettings& defaults = model_->DocDModeDefault.CarbonCopyTBL;
    EXPECT_EQ(std::tuple(settings_.CarbonCopyTBL.bCopyTray2, settings_.CarbonCopyTBL.nCopyOrder),
              std::tuple(defaults.bCopyTray2, defaults.nCopyOrder));
}

// The carbon copy popup holds no picture of the page at the settings of its opening, whether the check or the button
// opened it: what it changes reaches the settings only at its OK.
TEST_F(CoverPage, TheCarbonCopyPopupKeepsNoSnapshotOfThePage) {
    const DialogUser page = Open();
    InPopup([&] { return page.Click(IDC_CARBON_COPY), 0; },
            [&](DialogUser popup) {
                EXPECT_FALSE(IsPopupOpen(sheet_.Context()));
                popup.Click(IDC_CC_TRAY2);
                popup.Click(IDC_CC_ORDER_TRAY);
                popup.Click(IDOK);
            });
    ASSERT_TRUE(page.IsEnabled(IDC_CARBON_COPY_DETAILS));
    InPopup([&] { return page.Click(IDC_CARBON_COPY_DETAILS), 0; },
            [&](DialogUser popup) {
                EXPECT_FALSE(IsPopupOpen(sheet_.Context()));
                popup.Click(IDCANCEL);
            });
    EXPECT_EQ(settings_.CarbonCopyTBL.bCopyTray2, 1);
}

// Trays of carbon copies that are switched off, as a favourite may bring them, are the printer's own again once the
// page shows them; that changes nothing that is printed. Copies that are switched on keep theirs.
TEST_F(CoverPage, TheTraysOfCarbonCopiesThatAreOffAreTheDefaultOnes) {
    const CarbonCopySettings& defaults = model_->DocDModeDefault.CarbonCopyTBL;
    ASSERT_EQ(defaults.bCarbonCopy, 0);
    for (const uint8_t on : {0, 1}) {
        SCOPED_TRACE(on ? "on" : "off");
        TestSheet sheet;
        CarbonCopySettings& copies = sheet.settings.CarbonCopyTBL;
        copies.bCarbonCopy = on;
        copies.nCopyOrder = static_cast<int16_t>(defaults.nCopyOrder + 1);
        copies.bCopyTray2 = !defaults.bCopyTray2;
        copies.bCopyTrayManual = !defaults.bCopyTrayManual;
        const CarbonCopySettings before = copies;
        const DialogUser page(sheet.OpenPage(GetDialogResourceModule(), IDD_COVER, Procedure));
        const CarbonCopySettings expected = on ? before : defaults;
        EXPECT_EQ(std::tuple(copies.bCarbonCopy, copies.nCopyOrder, copies.bCopyTray2, copies.bCopyTrayManual),
                  std::tuple(on, expected.nCopyOrder, expected.bCopyTray2, expected.bCopyTrayManual));
        EXPECT_FALSE(sheet.IsApplyEnabled());
    }
}

TEST_F(CoverPage, TheCoversOfABookletComeFromOneTray) {
    capabilities_.bBookletPrint = capabilities_.bFCoverPrint = capabilities_.bBCoverPrint = true;
    ASSERT_GE(capabilities_.pFCoverTrayList.size(), 2u);
    settings_.nDuplex = kDuplexBooklet;
    settings_.bBackCover = 1;
    const DialogUser page = Open();
    EXPECT_TRUE(page.IsEnabled(IDC_BACK_COVER_TRAY));
    page.Click(IDC_FRONT_COVER);
    EXPECT_FALSE(page.IsEnabled(IDC_BACK_COVER_TRAY));
    EXPECT_TRUE(page.IsEnabled(IDC_BACK_COVER_TRAY_LABEL)) << "the label goes with the back cover";
    const int tray = capabilities_.pFCoverTrayList[1].nValue;
    page.Choose(IDC_FRONT_COVER_TRAY, tray);
    EXPECT_EQ(std::tuple(settings_.nFrontCoverTray, settings_.nBackCoverTray), std::tuple(tray, tray));
    EXPECT_TRUE(sheet_.LeavePage());
}

TEST_F(CoverPage, APerPageListShowsTheNameThatTheUserGaveIt) {
    const DialogUser page = Open();
    CopyText(ui::LoadSheetLists(sheet_.Context()).interSheetLists[1].InterSheetListName, L"Chapters");
    page.Click(IDC_PER_PAGE);
    PSHNOTIFY notice{{GetParent(page.Window()), 0, static_cast<UINT>(PSN_SETACTIVE)}};
    SendMessageW(page.Window(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
    EXPECT_THAT(page.Entries(IDC_PER_PAGE_LIST), testing::Contains(L"Chapters"));
    EXPECT_EQ(page.Entries(IDC_PER_PAGE_LIST)[0], L"List 1");
    EXPECT_TRUE(IsEntryPaintedAs(page.Window(), IDC_PER_PAGE_LIST, 1, [](const DRAWITEMSTRUCT& item) {
        ui::DrawSystemIconText(item, ui::MarkIconOf(*reinterpret_cast<const OptionRecord*>(item.itemData)),
                               L"Chapters");
    })) << "the entry is painted with its name";
    page.Choose(IDC_PER_PAGE_LIST, 2);
    EXPECT_EQ(settings_.CoverMFP.nPerPageList, 2);
}

// What Defaults takes is put to the rules, as any other change is: a rule forced by the front cover going off acts
// when Defaults switches it off. `open` opens the page.
void ExpectDefaultsCheckedAgainstTheRules(ModelContext& model, DocDMode& settings,
                                          const std::function<DialogUser()>& open) {
    ASSERT_EQ(model.DocDModeDefault.bFrontCover, 0);
    model.constraints.rules = {{RuleGroup::ForcedChange,
                                {{{"FrontCover", "FrontCoverOFF"}, RuleComparison::Equal}},
                                {0, kPostfixEnd},
                                {"Rotate180", ""},
                                {"Rotate180", "Rotate180ON"},
                                {{RuleActionCode::SetControlState}}}};
    settings.bFrontCover = 1;
    settings.bRotate180 = 0;
    const DialogUser page = open();
    ASSERT_EQ(settings.bRotate180, 0);
    page.Click(IDC_DEFAULTS);
    EXPECT_EQ(settings.bFrontCover, 0);
    EXPECT_EQ(settings.bRotate180, 1);
}

TEST_F(CoverPage, DefaultsAreCheckedAgainstTheRules) {
    ExpectDefaultsCheckedAgainstTheRules(*model_, settings_, [&] { return Open(); });
}

// Only the first type of the per-page popup is built: without it the button opens nothing.
TEST_F(CoverPage, ThePerPageButtonOpensOnlyTheFirstTypeOfItsPopup) {
    const DialogUser page = Open();
    page.Click(IDC_PER_PAGE);
    const auto edit = [&] { return page.Click(IDC_PER_PAGE_EDIT), 0; };
    InPopup(edit, [](DialogUser popup) { popup.Click(IDCANCEL); });
    const VariantSwitch variants({{"_DLG_PERPAGE_TYPE1", false}});
    // A popup that answers nothing would not even close, so the script ends it.
    EXPECT_THROW(InPopup(edit, [](DialogUser popup) { EndDialog(popup.Window(), IDCANCEL); }), std::runtime_error);
    EXPECT_TRUE(sheet_.LeavePage());
}

// Without permission the inserter's covers are as locked as the other covers; the per-page popup can still be looked
// at.
TEST_F(CoverPage, WithoutPermissionTheInsertersCoversAreLockedToo) {
    ASSERT_TRUE(capabilities_.bPICover);
    sheet_.DenyPermission();
    settings_.CoverMFP.bPIFCover = settings_.CoverMFP.bPIBCover = 1;
    const DialogUser page = Open();
    for (const int id :
         {IDC_FRONT_COVER, IDC_INSERT_FRONT, IDC_INSERT_FRONT_TRAY, IDC_INSERT_BACK, IDC_INSERT_BACK_TRAY}) {
        ASSERT_TRUE(page.IsShown(id)) << id;
        EXPECT_FALSE(page.IsEnabled(id)) << id;
    }
}

// The mode list of the interleaves follows the switch alone, whatever the copies: uncollated copies turn the switch off
// as the page comes to the front.
TEST_F(CoverPage, TheInterleaveModesFollowTheSwitch) {
    capabilities_.bOHPPrint = false;
    const DialogUser page = Open();
    ASSERT_TRUE(page.IsShown(IDC_OHP_MODE));
    settings_.nCopies = 2;
    settings_.bCollate = 0;
    for (const uint8_t on : {1, 0}) {
        settings_.bOHP = on;
        ui::Dialog::Of(page.Window())->Update();
        EXPECT_EQ(page.IsEnabled(IDC_OHP_MODE), on != 0);
    }
}

template <const ui::DialogDescriptor& (*kPage)()>
INT_PTR CALLBACK PageProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ui::RunDialogMessage(kPage, window, message, wParam, lParam);
}

// A transparency goes between the pages of one copy: on every type of the page, uncollated copies turn the
// interleaves off as the page comes to the front, and their modes with them. The own block leaves them to its program.
TEST_F(CoverPage, UncollatedCopiesTurnTheInterleavesOff) {
    capabilities_.bOHPPrint = false;
    const int kTransparency = FindOption(capabilities_.pMediaTypeList, "OHP")->nValue;
    struct Case {
        uint16_t copies;
        uint8_t collate;
        bool ownBlock;
        uint8_t interleaves;
    };
    constexpr Case kCases[] = {{3, 0, false, 0}, {3, 1, false, 1}, {1, 0, false, 1}, {3, 0, true, 1}};
    const std::pair<int, DLGPROC> pages[] = {{IDD_COVER, PageProcedure<ui::CoverPage>},
                                             {IDD_COVER_T1, PageProcedure<ui::CoverPageType1>},
                                             {IDD_COVER_POD, PageProcedure<ui::CoverPageType3>}};
    for (const auto& [templateId, procedure] : pages) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(testing::Message() << "page " << templateId << ", " << c.copies << " copies, collated "
                                            << int{c.collate} << (c.ownBlock ? ", own block" : ""));
            TestSheet sheet;
            if (c.ownBlock) sheet.block.marker = 0;
            const DialogUser page(sheet.OpenPage(GetDialogResourceModule(), templateId, procedure));
            ASSERT_TRUE(page.IsShown(IDC_OHP_MODE));
            DocDMode& settings = ui::Dialog::Of(page.Window())->Settings();
            settings.nCopies = c.copies;
            settings.bCollate = c.collate;
            settings.nDefaultSource = kTrayAuto;
            settings.nMediaType = settings.PTInfoAuto.nPaperType2 = static_cast<int16_t>(kTransparency);
            settings.bOHP = 1;
            PSHNOTIFY notice{{GetParent(page.Window()), 0, static_cast<UINT>(PSN_SETACTIVE)}};
            SendMessageW(page.Window(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
            EXPECT_EQ(settings.bOHP, c.interleaves);
            EXPECT_EQ(page.IsChecked(IDC_OHP), c.interleaves != 0);
            EXPECT_EQ(RowEnables(page.Window(), IDC_OHP_MODE), c.interleaves != 0);
        }
    }
}

TEST_F(CoverPage, WithoutModesTheInterleaveTrayTakesTheirPlace) {
    capabilities_.bOHP_Interleave_op = false;
    const DialogUser page = Open();
    EXPECT_FALSE(page.IsShown(IDC_OHP_MODE));
    EXPECT_TRUE(page.IsShown(IDC_OHP_TRAY));
    const RECT label = ui::GetDlgItemClientRect(page.Window(), IDC_OHP_TRAY_LABEL);
    const RECT mode = ui::GetDlgItemClientRect(page.Window(), IDC_OHP_MODE);
    EXPECT_NEAR(label.top, mode.top, 3) << "the icon before the label takes the top of the modes";
}

// A mode that its list lacks, as from another printer's settings, shows no entry, is kept, and keeps nobody on the
// page.
TEST_F(CoverPage, ACoverModeThatItsListLacksIsKept) {
    settings_.nFrontCoverMode = kCoverBlank;  // of the driver's covers, while this model's device makes them
    settings_.bBackCover = 1;
    settings_.nBackCoverMode = kCoverBlank;
    const DialogUser page = Open();
    EXPECT_EQ(page.Chosen(IDC_FRONT_COVER_MODE), -1);
    EXPECT_EQ(page.Chosen(IDC_BACK_COVER_MODE), -1);
    EXPECT_FALSE(sheet_.IsApplyEnabled());
    page.Click(IDC_FRONT_COVER);
    EXPECT_TRUE(sheet_.LeavePage());
    EXPECT_EQ(std::tuple(settings_.nFrontCoverMode, settings_.nBackCoverMode), std::tuple(kCoverBlank, kCoverBlank));
}

extern "C" INT_PTR CALLBACK Prc_DocCoverPageProc(HWND, UINT, WPARAM, LPARAM);
extern "C" INT_PTR CALLBACK Prc_DocCoverPageProc_T2(HWND, UINT, WPARAM, LPARAM);

// The page of the first type, which this build does not show: separator pages in place of the per-page lists and the
// inserter's covers.
class CoverPageType1 : public PageTest<ui::CoverPageType1, IDD_COVER_T1> {
protected:
    CoverPageType1() {
        capabilities_.bSeparatePagePrint = true;
        capabilities_.pSeparatePageTrayList = capabilities_.pOHPIntTrayList;
    }

    // As Open, after a test has changed the model's rules or lists.
    DialogUser OpenByExport() {
        RebuildConstraintEngine();
        return DialogUser(sheet_.OpenPage(GetDialogResourceModule(), IDD_COVER_T1, Prc_DocCoverPageProc));
    }
};

TEST_F(CoverPageType1, AnswersNothingUnlessItsVariantIsOn) {
    EXPECT_EQ(Prc_DocCoverPageProc(nullptr, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(sheet_.Context())), 0);
    const VariantSwitch variants({{"_PRP_COVER_TYPE2", false}, {"_PRP_COVER_TYPE1", true}});
    const DialogUser page = OpenByExport();
    EXPECT_NE(ui::Dialog::Of(page.Window()), nullptr);
    EXPECT_TRUE(page.IsShown(IDC_SEPARATOR_PAGE));
}

// The labels of the trays go with their lists on the page of the second type, and stay usable on that of the first.
TEST_F(CoverPageType1, TheLabelsOfTheTraysStayUsable) {
    for (const bool type1 : {false, true}) {
        SCOPED_TRACE(type1 ? "type 1" : "type 2");
        const VariantSwitch variants({{"_PRP_COVER_TYPE2", !type1}, {"_PRP_COVER_TYPE1", type1}});
        TestSheet sheet;
        const DialogUser page(type1 ? sheet.OpenPage(GetDialogResourceModule(), IDD_COVER_T1, Prc_DocCoverPageProc)
                                    : sheet.OpenPage(GetDialogResourceModule(), IDD_COVER, Prc_DocCoverPageProc_T2));
        ASSERT_FALSE(page.IsEnabled(IDC_FRONT_COVER_TRAY));
        for (const int label : {IDC_FRONT_COVER_TRAY_LABEL, IDC_BACK_COVER_TRAY_LABEL, IDC_OHP_TRAY_LABEL}) {
            EXPECT_EQ(page.IsEnabled(label), type1) << label;
        }
        EXPECT_EQ(page.IsEnabled(IDC_SEPARATOR_PAGE_TRAY_LABEL), type1) << "type 2 has none";
    }
}

TEST_F(CoverPageType1, SeparatorPagesTakeAModeAndATrayOnceSwitchedOn) {
    const VariantSwitch variants({{"_PRP_COVER_TYPE2", false}, {"_PRP_COVER_TYPE1", true}});
    ASSERT_GE(capabilities_.pSeparatePageTrayList.size(), 2u);
    const DialogUser page = OpenByExport();
    EXPECT_FALSE(page.IsEnabled(IDC_SEPARATOR_PAGE_MODE));
    EXPECT_FALSE(page.IsEnabled(IDC_SEPARATOR_PAGE_TRAY));
    EXPECT_EQ(page.Text(IDC_SEPARATOR_PAGE_TRAY_LABEL), L"Separator pa&ge tray:");

    page.Click(IDC_SEPARATOR_PAGE);
    EXPECT_EQ(settings_.CoverPrinter.bSeparator, 1);
    EXPECT_TRUE(page.IsEnabled(IDC_SEPARATOR_PAGE_MODE));
    EXPECT_TRUE(page.IsEnabled(IDC_SEPARATOR_PAGE_TRAY));
    EXPECT_EQ(page.Entries(IDC_SEPARATOR_PAGE_MODE).size(), 3u);
    page.Choose(IDC_SEPARATOR_PAGE_MODE, kSeparatorAfterCopy);
    const int tray = capabilities_.pSeparatePageTrayList[1].nValue;
    page.Choose(IDC_SEPARATOR_PAGE_TRAY, tray);
    EXPECT_EQ(std::tuple(settings_.CoverPrinter.nSeparatorMode, settings_.CoverPrinter.nSeparatorTray),
              std::tuple(kSeparatorAfterCopy, tray));
    EXPECT_TRUE(sheet_.IsApplyEnabled());
    EXPECT_FALSE(page.IsShown(IDC_PER_PAGE)) << "type 1 has no per-page lists";
    SavePicture(CaptureClientArea(GetParent(page.Window())).Get(), L"cover_page_type1");

    page.Click(IDC_DEFAULTS);
    EXPECT_EQ(settings_.CoverPrinter.bSeparator, model_->DocDModeDefault.CoverPrinter.bSeparator);
    EXPECT_EQ(settings_.CoverPrinter.nSeparatorMode, model_->DocDModeDefault.CoverPrinter.nSeparatorMode);
}

// Before Vista the print host of 32-bit programs cannot print separator pages for a page of its own.
TEST_F(CoverPageType1, TheOldPrintHostsOwnPageOffersNoSeparators) {
    const VariantSwitch variants({{"_PRP_COVER_TYPE2", false}, {"_PRP_COVER_TYPE1", true}});
    for (const bool vista : {true, false}) {
        SCOPED_TRACE(vista ? "Vista" : "before Vista");
        TestSheet sheet;
        sheet.block.marker = 0;
        ui::HostEnvironment& host = ui::GetHostEnvironment(sheet.Context());
        host.vista = vista;
        host.splwow = true;
        const DialogUser page(sheet.OpenPage(GetDialogResourceModule(), IDD_COVER_T1, Prc_DocCoverPageProc));
        EXPECT_EQ(RowEnables(page.Window(), IDC_SEPARATOR_PAGE), vista) << "a page of its own is locked besides";
    }
}

// Without permission the separator pages are as locked as the covers; the carbon copies' popup can still be looked at.
TEST_F(CoverPageType1, WithoutPermissionTheSeparatorPagesAreLockedToo) {
    const VariantSwitch variants({{"_PRP_COVER_TYPE2", false}, {"_PRP_COVER_TYPE1", true}});
    sheet_.DenyPermission();
    settings_.CoverPrinter.bSeparator = 1;
    settings_.bFrontCover = 1;
    const DialogUser page = OpenByExport();
    for (const int id : {IDC_FRONT_COVER, IDC_FRONT_COVER_MODE, IDC_SEPARATOR_PAGE, IDC_SEPARATOR_PAGE_MODE,
                         IDC_SEPARATOR_PAGE_TRAY_LABEL, IDC_SEPARATOR_PAGE_TRAY}) {
        ASSERT_TRUE(page.IsShown(id)) << id;
        EXPECT_FALSE(page.IsEnabled(id)) << id;
    }
}

extern "C" INT_PTR CALLBACK Prc_DocCoverPageProc_T3(HWND, UINT, WPARAM, LPARAM);

// The page of the third type, which this build does not show: only its procedure tells its variant.
class CoverPageType3 : public PageTest<ui::CoverPageType3, IDD_COVER_POD> {
protected:
    CoverPageType3() { capabilities_.bPICover_InsertPage = true; }

    // As Open, after a test has changed the model's rules or lists.
    DialogUser OpenByExport() {
        RebuildConstraintEngine();
        return DialogUser(sheet_.OpenPage(GetDialogResourceModule(), IDD_COVER_POD, Prc_DocCoverPageProc_T3));
    }
};

TEST_F(CoverPageType3, AnswersNothingUnlessItsVariantIsOn) {
    EXPECT_EQ(Prc_DocCoverPageProc_T3(nullptr, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(sheet_.Context())), 0);
    const VariantSwitch variants({{"_PRP_COVER_TYPE2", false}, {"_PRP_COVER_TYPE3", true}});
    const DialogUser page = OpenByExport();
    EXPECT_TRUE(page.IsShown(IDC_INSERT_FRONT_PAGE));
    EXPECT_NE(ui::Dialog::Of(page.Window()), nullptr);
}

std::vector<DWORD> hookedPages;

INT_PTR WINAPI RecordHookedPage(DWORD dialogId, HWND, UINT message, WPARAM, LPARAM, BOOL* handled) {
    if (message == WM_INITDIALOG) hookedPages.push_back(dialogId);
    *handled = FALSE;
    return 0;
}

// The device library knows the page by a number of its own, not by its template.
TEST_F(CoverPageType3, TellsTheDeviceLibraryItsPage) {
    const VariantSwitch variants({{"_PRP_COVER_TYPE2", false}, {"_PRP_COVER_TYPE3", true}});
    SiblingDoubles()["DDProc_DlgProc"] = reinterpret_cast<void*>(&RecordHookedPage);
    hookedPages.clear();
    OpenByExport();
    SiblingDoubles().clear();
    EXPECT_THAT(hookedPages, ElementsAre(IDD_COVER_T3));
}

TEST_F(CoverPageType3, AnInsertPageOutOfRangeKeepsTheUserOnThePageWhileItsCoverIsOn) {
    const VariantSwitch variants({{"_PRP_COVER_TYPE2", false}, {"_PRP_COVER_TYPE3", true}});
    const DialogUser page = OpenByExport();
    EXPECT_FALSE(page.IsEnabled(IDC_INSERT_FRONT_PAGE));
    page.Click(IDC_INSERT_FRONT);
    page.Click(IDC_INSERT_BACK);
    EXPECT_EQ(page.Text(IDC_INSERT_FRONT_PAGE_RANGE), L"[1...20]");
    page.Type(IDC_INSERT_FRONT_PAGE, L"21");
    page.Type(IDC_INSERT_BACK_PAGE, L"0");
    EXPECT_FALSE(sheet_.LeavePage());
    EXPECT_THAT(boxes_.Take(), ElementsAre(testing::HasSubstr(L"Enter a page from 1 to 20.")));
    EXPECT_EQ(page.FocusedControl(), IDC_INSERT_FRONT_PAGE) << "the front comes first";
    page.Type(IDC_INSERT_FRONT_PAGE, L"5");
    EXPECT_FALSE(sheet_.LeavePage());
    EXPECT_EQ(page.FocusedControl(), IDC_INSERT_BACK_PAGE);
    boxes_.Take();

    settings_.CoverMFP.nPIBCoverNum = 0;
    page.Click(IDC_INSERT_BACK);
    EXPECT_EQ(settings_.CoverMFP.nPIBCoverNum, model_->DocDModeDefault.CoverMFP.nPIBCoverNum);
    EXPECT_TRUE(sheet_.LeavePage());
    EXPECT_EQ(settings_.CoverMFP.nPIFCoverNum, 5);
}

// Without permission the inserter's covers and their pages are as locked as the other covers.
TEST_F(CoverPageType3, WithoutPermissionTheInsertersCoversAndTheirPagesAreLocked) {
    const VariantSwitch variants({{"_PRP_COVER_TYPE2", false}, {"_PRP_COVER_TYPE3", true}});
    sheet_.DenyPermission();
    settings_.CoverMFP.bPIFCover = settings_.CoverMFP.bPIBCover = 1;
    const DialogUser page = OpenByExport();
    for (const int id : {IDC_INSERT_FRONT, IDC_INSERT_FRONT_TRAY, IDC_INSERT_FRONT_PAGE, IDC_INSERT_FRONT_PAGE_SPINNER,
                         IDC_INSERT_BACK, IDC_INSERT_BACK_TRAY, IDC_INSERT_BACK_PAGE, IDC_INSERT_BACK_PAGE_SPINNER}) {
        ASSERT_TRUE(page.IsShown(id)) << id;
        EXPECT_FALSE(page.IsEnabled(id)) << id;
    }
    EXPECT_TRUE(sheet_.LeavePage());
}

TEST_F(CoverPageType3, DefaultsAreCheckedAgainstTheRules) {
    const VariantSwitch variants({{"_PRP_COVER_TYPE2", false}, {"_PRP_COVER_TYPE3", true}});
    ExpectDefaultsCheckedAgainstTheRules(*model_, settings_, [&] { return OpenByExport(); });
}

// As the page comes to the front nothing is fitted to its lists: a cover mode that its list lacks shows no entry, is
// kept, and keeps nobody on the page.
TEST_F(CoverPageType3, ACoverModeThatItsListLacksIsKept) {
    const VariantSwitch variants({{"_PRP_COVER_TYPE2", false}, {"_PRP_COVER_TYPE3", true}});
    settings_.bFrontCover = 1;
    settings_.nFrontCoverMode = kCoverBlank;  // of the driver's covers, while this model's device makes them
    const DialogUser page = OpenByExport();
    EXPECT_EQ(page.Chosen(IDC_FRONT_COVER_MODE), -1);
    EXPECT_TRUE(sheet_.LeavePage());
    EXPECT_EQ(settings_.nFrontCoverMode, kCoverBlank);
}

}  // namespace
}  // namespace orbelis::test
