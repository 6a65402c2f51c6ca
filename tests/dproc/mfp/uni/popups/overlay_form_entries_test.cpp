/*
 * Drives the popup that lists a printer's own overlay forms, with the manager and the delete popup
 * that open from it, and checks what ends up in the settings, the sheet's lists and the printer's
 * stored data. Most tests script a user through nested modal popups: one callback acts on the
 * list, and a callback inside it acts on the popup that the list opened. A fake device source
 * stands in for the printer, so the forms on offer are fixed. A change to the list is kept even
 * when the list is then cancelled, which makes that Cancel end as IDOK. The last test leaves the
 * popups aside and checks how forms are read from a device.
 */
#include "dproc/mfp/uni/popups/overlay_form_entries.h"

#include <commctrl.h>

#include "base/bytes.h"
#include "base/owner.h"
#include "base/text.h"
#include "common/exports/device_queries.h"
#include "common/model/capabilities/feature_settings.h"
#include "common/settings/default_settings.h"
#include "dproc/mfp/uni/popups/manage_overlay_forms.h"
#include "dproc/mfp/uni/popups/overlay_delete.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "platform/registry.h"
#include "platform/spooler.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/overlay_forms.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/files.h"
#include "tests/support/printer/test_printer.h"
#include "tests/support/siblings/sibling_doubles.h"

namespace orbelis::test {
namespace {

using testing::ElementsAre;

// Builds one record of the form list. The location goes to dwSrcType, which together with the file
// name identifies an entry, so the same file name may occur once at each location.
FormListEntry Entry(const char* file, const char* form, int location, bool onDevice, bool stored) {
    FormListEntry entry{.dwSrcType = location, .onDevice = onDevice, .stored = stored};
    CopyText(entry.szFname, file);
    CopyText(entry.szFormName, form);
    return entry;
}

// A printer that keeps its forms itself: the list offers entries of them.
class PrinterForms : public testing::Test {
protected:
    // The position, the file name and the location in the settings all point at INVOICE, the
    // second entry. The tests rely on this agreement when they check that the chosen entry is
    // found again after the list has changed.
    PrinterForms() {
        model_->pCapabilities->nOverlay_DlgType = kPrinterOverlay;
        // LETTER is made by hand and INVOICE comes from the printer. The two are treated
        // differently when they are drawn, edited or removed.
        Lists().formEntries.entries = {Entry("LETTER", "Letterhead", 1, false, true),
                                       Entry("INVOICE", "Invoice", 1, true, true)};
        settings_.nFormListPos = 1;
        CopyText(settings_.szOvlFname_PS, L"INVOICE");
        settings_.dwOvlSrcType = 1;
    }

    ui::SheetLists& Lists() { return ui::LoadSheetLists(sheet_.Context()); }

    // Opens the list with a device that reports INVOICE and RECEIPT whatever handle it gets. As
    // INVOICE is already listed, the manager has just RECEIPT left to offer at first. The result
    // is the one the list popup ended with.
    INT_PTR Run(const std::function<void(DialogUser)>& script) {
        const ui::DeviceFormSource device = [](HANDLE) {
            return std::vector{Entry("INVOICE", "Invoice", 1, true, false),
                               Entry("RECEIPT", "Receipt", 1, true, false)};
        };
        return InPopup([&] { return ui::OpenOverlayFormEntriesDlg(nullptr, sheet_.Context(), device); }, script);
    }

    // The click opens a modal popup and comes back when that has closed, so the click itself is
    // what InPopup runs while the script acts on the manager. The comma gives InPopup the value it
    // expects, so this 0 says nothing about how the manager ended.
    static void Manage(DialogUser list, const std::function<void(DialogUser)>& script) {
        InPopup([&] { return list.Click(IDC_FORM_MANAGE), 0; }, script);
    }

    // The order of these members matters: the sheet is built from the printer's handle, and use_
    // and settings_ both refer to the sheet, so each has to be declared after what it needs.
    AttachedModel model_{kDriverModel, ui::kUiLibrary};
    TestPrinter printer_;
    TestSheet sheet_{printer_.Handle()};
    const ui::SheetUse use_{*sheet_.Context()};
    DocDMode& settings_ = sheet_.settings;
    // Questions are answered with Yes unless a test sets another answer before the click that
    // asks.
    MessageBoxes boxes_{IDYES};
};

TEST_F(PrinterForms, TheLabelsAreTheModelsTextsOfTheirKeys) {
    // The download manager's button belongs to this capability, and its label is among those
    // compared below.
    model_->pCapabilities->bPrinterOverlay_DLMgr = true;
    Run([](DialogUser list) {
        ExpectModelTexts(list, "Dlg_OverlayInfo",
                         {{IDC_FORM_MANAGE, "Ovl_ManageForm"},
                          {IDC_FORM_DELETE, "Ovl_Del"},
                          {IDC_FORM_DOWNLOAD_MANAGER, "Ovl_Download"}});
        Manage(list, [](DialogUser manager) {
            ExpectModelTexts(manager, "Dlg_ManageOvlForm",
                             {{IDC_DEVICE_FORMS_LABEL, "OvlForm_Available"},
                              {IDC_TAKE_FORM, "OvlForm_Add"},
                              {IDC_TAKE_ALL_FORMS, "OvlForm_AddAll"},
                              {IDC_LISTED_FORMS_LABEL, "OvlForm_DrvList"},
                              {IDC_FORM_ENTRY_GROUP, "OvlForm_Edit"}});
            manager.Click(IDCANCEL);
        });
        list.Click(IDCANCEL);
    });
}

// The list grows from two entries to four: RECEIPT is taken over from the printer and MEMO is made
// by hand. Between the two, a name that is already used at the same location has to lock both OK
// and New.
TEST_F(PrinterForms, TheManagerTakesOverFormsAndRefusesANameTwiceAtOneLocation) {
    const INT_PTR result = Run([this](DialogUser list) {
        EXPECT_THAT(list.Lines(IDC_FORM_LIST),
                    ElementsAre(L"LETTER (Letterhead) Hard Disk", L"INVOICE (Invoice) Hard Disk"));
        Manage(list, [](DialogUser manager) {
            // The printer's forms that the list lacks.
            EXPECT_THAT(manager.ItemTexts(IDC_DEVICE_FORMS), ElementsAre(L"RECEIPT"));
            // An edit of the list's entry ends the choice of a printer's form.
            EXPECT_TRUE(manager.PickItem(IDC_LISTED_FORMS, 0));
            EXPECT_TRUE(manager.PickItem(IDC_DEVICE_FORMS, 0));
            EXPECT_TRUE(manager.IsEnabled(IDC_TAKE_FORM));
            manager.Type(IDC_FORM_NAME_EDIT, L"Letter paper");
            EXPECT_FALSE(manager.IsEnabled(IDC_TAKE_FORM));
            // Puts back the name that the edit before has changed, since the list is later
            // expected to show LETTER (Letterhead) again. This is an edit as well, so the
            // printer's form has to be picked once more before it can be taken.
            manager.Type(IDC_FORM_NAME_EDIT, L"Letterhead");
            EXPECT_TRUE(manager.PickItem(IDC_DEVICE_FORMS, 0));
            manager.Click(IDC_TAKE_FORM);
            EXPECT_THAT(manager.ItemTexts(IDC_LISTED_FORMS), ElementsAre(L"LETTER", L"INVOICE", L"RECEIPT"));
            EXPECT_FALSE(manager.IsEnabled(IDC_FORM_FILE_NAME));  // a form of the printer keeps its name
            manager.Click(IDC_NEW_FORM);
            // Differs from LETTER in case alone, and still counts as the same file name at the
            // same location.
            manager.Type(IDC_FORM_FILE_NAME, L"letter");
            EXPECT_FALSE(manager.IsEnabled(IDOK));
            EXPECT_FALSE(manager.IsEnabled(IDC_NEW_FORM));
            manager.Type(IDC_FORM_FILE_NAME, L"MEMO");
            manager.Type(IDC_FORM_NAME_EDIT, L"Memo");
            EXPECT_TRUE(manager.IsEnabled(IDOK));
            manager.Click(IDOK);
        });
        EXPECT_THAT(list.Lines(IDC_FORM_LIST),
                    ElementsAre(L"LETTER (Letterhead) Hard Disk", L"INVOICE (Invoice) Hard Disk",
                                L"RECEIPT (Receipt) Hard Disk", L"MEMO (Memo) Hard Disk"));
        // The chosen entry is found again by its name and location.
        EXPECT_EQ(list.PickedLine(IDC_FORM_LIST), 1);
        list.Click(IDCANCEL);
    });
    // The list was cancelled, but the manager's OK had already changed the entries, so the caller
    // is told IDOK and all four forms are stored.
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(settings_.nFormListPos, 1);
    EXPECT_EQ(ReadFormPaths(printer_.Handle()).size(), 4u);
}

// The template shows neither the placement nor the second form, yet Defaults gives them back as the form files' list
// does, and a Cancel after the list has changed puts them back as they were.
TEST_F(PrinterForms, DefaultsAndCancelTakeThePlacementAndSecondFormThatTheTemplateHides) {
    // The defaults are 0 and the settings 1, so each of the two fields shows by itself whether
    // Defaults or Cancel has reached it.
    model_->DocDModeDefault.nFormLaying = 0;
    model_->DocDModeDefault.bEnable2p = 0;
    settings_.nFormLaying = 1;
    settings_.bEnable2p = 1;
    Run([](DialogUser list) {
        list.Click(IDC_DEFAULTS);
        list.Click(IDOK);
    });
    EXPECT_EQ(std::tuple(settings_.nFormLaying, settings_.bEnable2p), std::tuple(0, 0));

    // The first run has left both fields at 0. They are set again so that the second run has
    // something to restore.
    settings_.nFormLaying = 1;
    settings_.bEnable2p = 1;
    const INT_PTR result = Run([](DialogUser list) {
        list.Click(IDC_DEFAULTS);
        // The manager's OK counts as a change of the list even though no entry was touched. The
        // Cancel that follows therefore returns IDOK and still puts the two fields back to 1.
        Manage(list, [](DialogUser manager) { manager.Click(IDOK); });
        list.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::tuple(settings_.nFormLaying, settings_.bEnable2p), std::tuple(1, 1));
}

// The manager gives new entries the default location; the chosen entry keeps its own.
TEST_F(PrinterForms, AfterTheManagerTheChosenEntryIsFoundAtItsOwnLocation) {
    model_->pCapabilities->pOvlForm_LocationList.push_back({{"OvlForm_Flash", 2, L"Flash"}, {}});
    // The engine is built again because the model has just gained a location, which the settings
    // below make use of.
    RebuildConstraintEngine();
    // INVOICE is now listed twice, in row 1 at location 1 and in row 2 at location 2. A search by
    // name alone would stop at row 1, so the expected row 2 shows that the location is compared
    // too.
    Lists().formEntries.entries.push_back(Entry("INVOICE", "Invoice copy", 2, false, true));
    settings_.nFormListPos = 2;
    settings_.dwOvlSrcType = 2;
    Run([](DialogUser list) {
        Manage(list, [](DialogUser manager) { manager.Click(IDOK); });
        EXPECT_EQ(list.PickedLine(IDC_FORM_LIST), 2);
        list.Click(IDOK);
    });
    EXPECT_EQ(std::tuple(settings_.nFormListPos, settings_.dwOvlSrcType), std::tuple(2, 2));
}

// With a delete popup, it lists the entries without details; the list keeps its chosen entry by name and location.
TEST_F(PrinterForms, TheDeletePopupRemovesAnEntryAndTheChosenOneStays) {
    model_->pCapabilities->bOverlayInfoDelButton = true;
    const INT_PTR result = Run([](DialogUser list) {
        // Three levels are open here: the list, the delete popup over it, and the question that
        // boxes_ answers with Yes.
        InPopup([&] { return list.Click(IDC_FORM_DELETE), 0; },
                [](DialogUser popup) {
                    EXPECT_THAT(popup.Lines(IDC_DELETE_LIST),
                                ElementsAre(L"LETTER (Letterhead) Hard Disk", L"INVOICE (Invoice) Hard Disk"));
                    EXPECT_FALSE(popup.IsShown(IDC_DELETE_DETAILS));
                    popup.Pick(IDC_DELETE_LIST, 0);
                    popup.Click(IDC_DELETE_FORM);
                    EXPECT_THAT(popup.Lines(IDC_DELETE_LIST), ElementsAre(L"INVOICE (Invoice) Hard Disk"));
                    popup.Click(IDCANCEL);
                });
        EXPECT_THAT(list.Lines(IDC_FORM_LIST), ElementsAre(L"INVOICE (Invoice) Hard Disk"));
        // INVOICE has moved up from row 1 to row 0 with LETTER gone. The choice follows the entry
        // and does not stay at its old position.
        EXPECT_EQ(list.PickedLine(IDC_FORM_LIST), 0);
        list.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::tuple(settings_.nFormListPos, TextOf(settings_.szOvlFname_PS)), std::tuple(0, L"INVOICE"));
    EXPECT_EQ(ReadFormPaths(printer_.Handle()).size(), 1u);
}

// With the last entry gone no form is chosen: the name is cleared and the location is the default one. A No keeps the
// entry.
TEST_F(PrinterForms, DeletingTheLastEntryInTheDeletePopupChoosesNoForm) {
    // Leaves LETTER as the single entry, and the settings below are made to choose it.
    Lists().formEntries.entries.resize(1);
    settings_.nFormListPos = 0;
    CopyText(settings_.szOvlFname_PS, L"LETTER");
    settings_.dwOvlSrcType = 1;
    // The default location differs from the entry's 1, so a 3 at the end can have come from
    // nowhere but the model's defaults.
    model_->DocDModeDefault.dwOvlSrcType = 3;
    const INT_PTR result = InPopup([this] { return ui::OpenOverlayDeleteDlg(nullptr, sheet_.Context()); },
                                   [this](DialogUser popup) {
                                       EXPECT_EQ(popup.FocusedControl(), IDC_DELETE_CLOSE);
                                       // The same click is made twice with different answers:
                                       // after No the entry is still there, after Yes the list is
                                       // empty and both the list and the Delete button are locked.
                                       boxes_.answer = IDNO;
                                       popup.Click(IDC_DELETE_FORM);
                                       EXPECT_THAT(popup.Lines(IDC_DELETE_LIST), testing::SizeIs(1));
                                       boxes_.answer = IDYES;
                                       popup.Click(IDC_DELETE_FORM);
                                       EXPECT_THAT(popup.Lines(IDC_DELETE_LIST), testing::IsEmpty());
                                       EXPECT_FALSE(popup.IsEnabled(IDC_DELETE_LIST));
                                       EXPECT_FALSE(popup.IsEnabled(IDC_DELETE_FORM));
                                       popup.Click(IDCANCEL);
                                   });
    // Cancel reports IDOK, as the deletion has already been carried out.
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::tuple(settings_.nFormListPos, TextOf(settings_.szOvlFname_PS), settings_.dwOvlSrcType),
              std::tuple(-1, L"", 3));
    EXPECT_TRUE(ReadFormPaths(printer_.Handle()).empty());
}

// A pixel of a row of a list view, as the manager shows it: `x` from the row's left, `y` from its top.
COLORREF RowPixel(DialogUser user, int listId, int row, int x, int y) {
    const HWND list = GetDlgItem(user.Window(), listId);
    RECT bounds{};
    ListView_GetItemRect(list, row, &bounds, LVIR_BOUNDS);
    // A negative x counts back from the right edge. With a row from 0 to 200, -2 gives 198, the
    // last column but one, because the right edge of a RECT lies just outside it.
    POINT at{(x >= 0 ? bounds.left : bounds.right) + x, bounds.top + y};
    // The row's rectangle is in the list's client coordinates, while the picture is taken of the
    // whole popup's client area, so the point has to be moved from one to the other.
    MapWindowPoints(list, user.Window(), &at, 1);
    return PixelOf(CaptureClientArea(user.Window()).Get(), at.x, at.y);
}

// Two spots of a row are sampled. The one at 8, 8 lies within the mark of a printer's form, and
// the one at -2, 1 lies at the far end near the top, where the row's background shows.
TEST_F(PrinterForms, TheManagersRowsMarkThePrintersFormsAndGreyWhileANameIsRefused) {
    Run([this](DialogUser list) {
        Manage(list, [](DialogUser manager) {
            const COLORREF window = GetSysColor(COLOR_WINDOW);
            // The middle of the mark, in the case of the printer that it shows.
            EXPECT_NE(RowPixel(manager, IDC_DEVICE_FORMS, 0, 8, 8), window);
            EXPECT_NE(RowPixel(manager, IDC_LISTED_FORMS, 1, 8, 8), window);  // INVOICE, of the printer
            EXPECT_EQ(RowPixel(manager, IDC_LISTED_FORMS, 0, 8, 8), window);  // LETTER, made by hand
            EXPECT_EQ(RowPixel(manager, IDC_LISTED_FORMS, 0, -2, 1), window);
            manager.Click(IDC_NEW_FORM);
            // The new entry is row 2, and its name clashes with LETTER. While that lasts the other
            // rows turn to the button colour, and the row being edited takes the colour of an
            // inactive caption.
            manager.Type(IDC_FORM_FILE_NAME, L"letter");
            EXPECT_EQ(RowPixel(manager, IDC_LISTED_FORMS, 0, -2, 1), GetSysColor(COLOR_BTNFACE));
            EXPECT_EQ(RowPixel(manager, IDC_LISTED_FORMS, 2, -2, 1), GetSysColor(COLOR_INACTIVECAPTION));
            manager.Click(IDCANCEL);
        });
        list.Click(IDCANCEL);
    });
}

// Where a removed entry goes depends on where it came from. INVOICE returns to the printer's
// forms, behind RECEIPT, and can be taken again; LETTER is on no printer, so it disappears and the
// printer's forms stay as they were.
TEST_F(PrinterForms, RemovingGivesAPrintersFormBackAndDropsAHandMadeOneOnlyOnYes) {
    Run([this](DialogUser list) {
        Manage(list, [this](DialogUser manager) {
            EXPECT_TRUE(manager.PickItem(IDC_LISTED_FORMS, 1));
            boxes_.answer = IDNO;
            manager.Click(IDC_REMOVE_FORM);
            EXPECT_THAT(manager.ItemTexts(IDC_LISTED_FORMS), ElementsAre(L"LETTER", L"INVOICE"));
            boxes_.answer = IDYES;
            manager.Click(IDC_REMOVE_FORM);
            EXPECT_THAT(manager.ItemTexts(IDC_DEVICE_FORMS), ElementsAre(L"RECEIPT", L"INVOICE"));
            EXPECT_TRUE(manager.PickItem(IDC_LISTED_FORMS, 0));
            manager.Click(IDC_REMOVE_FORM);
            EXPECT_THAT(manager.ItemTexts(IDC_LISTED_FORMS), testing::IsEmpty());
            EXPECT_THAT(manager.ItemTexts(IDC_DEVICE_FORMS), ElementsAre(L"RECEIPT", L"INVOICE"));
            Photograph(manager, L"manage_overlay_forms");
            manager.Click(IDOK);
        });
        EXPECT_THAT(list.Lines(IDC_FORM_LIST), testing::IsEmpty());
        list.Click(IDOK);
    });
    // With every entry removed the choice is cleared as well, both the position and the file name,
    // so the settings name no form that the list lacks.
    EXPECT_EQ(settings_.nFormListPos, -1);
    EXPECT_EQ(TextOf(settings_.szOvlFname_PS), L"");
    // The printer's forms that nobody listed are forgotten when the manager closes.
    EXPECT_TRUE(Lists().formEntries.entries.empty());
}

// The edit takes a form name of 31 characters, and an entry holds 63: a longer name, as printers give them, is kept
// until the user edits it.
TEST_F(PrinterForms, TheManagerKeepsAFormNameLongerThanItsEditTakes) {
    // Fifty characters lie between the two limits: too long to be typed into the edit, but short
    // enough for the entry to hold in full.
    const std::string longName(50, 'N');
    CopyText(Lists().formEntries.entries[1].szFormName, longName);
    Run([&](DialogUser list) {
        Manage(list, [&](DialogUser manager) {
            EXPECT_TRUE(manager.PickItem(IDC_LISTED_FORMS, 1));
            EXPECT_EQ(manager.Text(IDC_FORM_NAME_EDIT), std::wstring(longName.begin(), longName.end()));
            // The limit of an edit control holds for what a user types and not for text that a
            // program sets, which is why the longer name above can be shown whole.
            EXPECT_EQ(SendDlgItemMessageW(manager.Window(), IDC_FORM_NAME_EDIT, EM_GETLIMITTEXT, 0, 0), 31);
            manager.Click(IDOK);
        });
        list.Click(IDOK);
    });
    const auto& entries = Lists().formEntries.entries;
    // Looks the entry up by its file name, so the test does not depend on where the manager's OK
    // puts it.
    const auto invoice = std::ranges::find(entries, std::string_view("INVOICE"),
                                           [](const FormListEntry& entry) { return TextOf(entry.szFname); });
    ASSERT_NE(invoice, entries.end());
    EXPECT_EQ(TextOf(invoice->szFormName), longName);
}

// As it opens, the hint says whether the printer has forms to take over; after a hand edit, what the edited entry's
// name lacks. Choosing and taking over leave it as it was.
TEST_F(PrinterForms, TheManagersHintTellsOfTheListsAndOfTheEditedName) {
    // The numbers under which the model keeps these hints. Each gets a text of its own below, so
    // the text on screen tells which hint was chosen.
    constexpr int kNoDeviceForms = 200, kDeviceForms = 201, kNoName = 202, kNameUsed = 204;
    for (const auto& [number, text] : {std::pair{kNoDeviceForms, L"None to take"},
                                       {kDeviceForms, L"Take them"},
                                       {kNoName, L"Name it"},
                                       {kNameUsed, L"Name used"}})
        model_->texts.HintStr.Set(number, text);
    Run([](DialogUser list) {
        Manage(list, [](DialogUser manager) {
            EXPECT_EQ(manager.Text(IDC_HINT_TEXT), L"Take them");
            EXPECT_TRUE(manager.PickItem(IDC_DEVICE_FORMS, 0));
            // Takes RECEIPT, the last form on offer. A hint worked out anew would now read "None
            // to take", so the unchanged text shows that taking over does not touch it.
            manager.Click(IDC_TAKE_ALL_FORMS);
            EXPECT_EQ(manager.Text(IDC_HINT_TEXT), L"Take them");
            // The new entry starts without a file name. The hint then follows the typing: no name,
            // a name already used, and finally nothing to complain of.
            manager.Click(IDC_NEW_FORM);
            EXPECT_EQ(manager.Text(IDC_HINT_TEXT), L"Name it");
            manager.Type(IDC_FORM_FILE_NAME, L"letter");
            EXPECT_EQ(manager.Text(IDC_HINT_TEXT), L"Name used");
            manager.Type(IDC_FORM_FILE_NAME, L"MEMO");
            EXPECT_EQ(manager.Text(IDC_HINT_TEXT), L"");
            EXPECT_TRUE(manager.PickItem(IDC_LISTED_FORMS, 0));
            EXPECT_EQ(manager.Text(IDC_HINT_TEXT), L"");
            manager.Click(IDCANCEL);
        });
        list.Click(IDCANCEL);
    });
}

// A new entry goes to the model's default location, even when the printer was given defaults of its own.
TEST_F(PrinterForms, ANewEntryGoesToTheModelsDefaultLocation) {
    // Two different values, so the location of the new entry tells which of the two defaults was
    // read.
    constexpr int32_t kModelLocation = 1, kPrinterLocation = 7;
    model_->DocDModeDefault.dwOvlSrcType = kModelLocation;
    DocDMode printerDefaults = settings_;
    printerDefaults.dwOvlSrcType = kPrinterLocation;
    // An assertion, because without the stored defaults the printer would have nothing to compete
    // with the model and the check at the end would prove nothing.
    ASSERT_TRUE(
        WritePrinterData(printer_.Handle(), ui::kDefaultOemDev, StoredValue::Binary(BytesOfRecord(printerDefaults))));
    Run([](DialogUser list) {
        Manage(list, [](DialogUser manager) {
            manager.Click(IDC_NEW_FORM);
            manager.Type(IDC_FORM_FILE_NAME, L"MEMO");
            manager.Click(IDOK);
        });
        list.Click(IDOK);
    });
    const auto& entries = Lists().formEntries.entries;
    const auto memo = std::ranges::find(entries, std::string_view("MEMO"),
                                        [](const FormListEntry& entry) { return TextOf(entry.szFname); });
    ASSERT_NE(memo, entries.end());
    // The location is the model's 1, although 7 is stored at the printer.
    EXPECT_EQ(memo->dwSrcType, kModelLocation);
}

// The question before a removal names the entry as its edits hold it: a printer's longer form name is cut to what
// the form name edit takes.
TEST_F(PrinterForms, TheRemovalQuestionCutsTheFormNameAsItsEditDoes) {
    constexpr size_t kFormNameEdit = 31;
    // The name has 35 characters. The first 31 are all the same letter and the rest spells TAIL,
    // so the question shows at once whether the cut was made and where.
    const std::string longName = std::string(kFormNameEdit, 'N') + "TAIL";
    CopyText(Lists().formEntries.entries[1].szFormName, longName);
    Run([&](DialogUser list) {
        Manage(list, [&](DialogUser manager) {
            EXPECT_TRUE(manager.PickItem(IDC_LISTED_FORMS, 1));
            // Empties the record of earlier boxes, so that the single text expected after the
            // click can be nothing but the question.
            boxes_.Take();
            // With No the entry stays, as this test is about the wording alone.
            boxes_.answer = IDNO;
            manager.Click(IDC_REMOVE_FORM);
            const auto texts = boxes_.Take();
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_NE(texts[0].find(std::wstring(kFormNameEdit, L'N')), std::wstring::npos) << texts[0];
            EXPECT_EQ(texts[0].find(L"TAIL"), std::wstring::npos) << texts[0];
            manager.Click(IDCANCEL);
        });
        list.Click(IDCANCEL);
    });
}

// The form list's own words for a download manager that is installed but does not start.
TEST_F(PrinterForms, ADownloadManagerThatDoesNotStartIsReportedAsTheJobsWarning) {
    model_->pCapabilities->bPrinterOverlay_DLMgr = true;
    const TemporaryFolder folder;
    // An empty file is enough to be found as installed, but Windows cannot run it, and that is the
    // case wanted here.
    WriteFileText(folder / L"VLPROFDL.EXE", "");
    const std::wstring programs = LR"(Software\Microsoft\Windows\CurrentVersion\App Paths\VLPROFDL.EXE)";
    // Set up before the key is created, so the key goes again however the test ends. It is also
    // declared after the folder and therefore runs first, while the folder that the key names
    // still exists. The key is machine-wide, so the test needs the right to write there.
    const ScopeExit uninstall(
        [&] { RegistryKey::Open(HKEY_LOCAL_MACHINE, L"", KEY_ALL_ACCESS).DeleteSubkey(programs); });
    RegistryKey::Create(HKEY_LOCAL_MACHINE, programs).Write(L"Path", StoredValue::Text(folder.Path()));
    Run([this](DialogUser list) {
        // An enabled button shows that the program was found through its registration. Otherwise
        // the click would not get as far as the failed start.
        ASSERT_TRUE(list.IsEnabled(IDC_FORM_DOWNLOAD_MANAGER));
        list.Click(IDC_FORM_DOWNLOAD_MANAGER);
        EXPECT_THAT(boxes_.Take(), ElementsAre(L"The download manager could not be started."));
        EXPECT_EQ(boxes_.lastCaption, L"Print Job");
        list.Click(IDCANCEL);
    });
}

// The printer's forms are its form files, and only a device that is a model of this driver is asked for them.
TEST(DeviceForms, AreTheFormFilesOfAModelOfThisDriver) {
    const AttachedModel model{kDriverModel, ui::kUiLibrary};
    // The doubles below are plain function pointers, whose lambdas cannot capture anything. What
    // they answer with or record is therefore static.
    static bool isModel = false;
    static int kind = -1;
    static MibOverlayEntry entry{};
    static MibOverlayList list{1, &entry};
    CopyText(entry.name, "INVOICE");
    CopyText(entry.text, "Invoice");
    const auto& locations = model->pCapabilities->pOvlForm_LocationList;
    // The label names the last location by its keyword, and the form is expected to carry that
    // location's number. A model without locations gives 0.
    if (!locations.empty()) CopyText(entry.label, locations.back().szKeyword);
    ExportDoubles& doubles = SiblingDoubles();
    // The plus turns the lambda into a function pointer, which can then be cast to the untyped
    // pointer that the table holds.
    doubles["MIB_IsModelOK"] =
        reinterpret_cast<void*>(+[](const char*, const char*) WINAPI -> BOOL { return isModel; });
    doubles["MIB_OverlayRequest"] =
        reinterpret_cast<void*>(+[](const char*, int asked, const char*) WINAPI -> MibOverlayList* {
            // Records what was asked for. It starts at -1, so an unchanged value proves that no
            // request was made.
            kind = asked;
            return &list;
        });
    // Frees nothing, because the list handed out above is static.
    doubles["MIB_FreeOverlayInfo"] = reinterpret_cast<void*>(+[](MibOverlayList*) WINAPI {});

    EXPECT_TRUE(ui::AskDeviceForms("127.0.0.1", "public").empty());
    EXPECT_EQ(kind, -1) << "a device of another driver is not asked";
    isModel = true;
    const std::vector<FormListEntry> forms = ui::AskDeviceForms("127.0.0.1", "public");
    EXPECT_EQ(kind, 1);
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_STREQ(forms[0].szFname, "INVOICE");
    EXPECT_STREQ(forms[0].szFormName, "Invoice");
    // A form fresh from the device is marked as the printer's and not yet as stored, just as the
    // fixture's fake device reports its forms.
    EXPECT_TRUE(forms[0].onDevice && !forms[0].stored);
    EXPECT_EQ(forms[0].dwSrcType, locations.empty() ? 0 : locations.back().nValue);
    doubles.clear();
}

}  // namespace
}  // namespace orbelis::test
