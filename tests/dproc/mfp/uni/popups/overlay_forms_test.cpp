#include "resources/dialogs/overlay_forms.h"

#include <commctrl.h>
#include <commdlg.h>
#include <prsht.h>

#include "base/encoding.h"
#include "base/text.h"
#include "common/model/capabilities/feature_settings.h"
#include "common/model/model_context.h"
#include "common/model/resource_libraries.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/popups/overlay_delete.h"
#include "dproc/mfp/uni/popups/overlay_form_entries.h"
#include "dproc/mfp/uni/popups/overlay_form_list.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/watermarks.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/dialogs/scripted_checker.h"
#include "tests/support/files.h"
#include "tests/support/printer/test_printer.h"

extern "C" INT_PTR CALLBACK Prc_DocWOProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace orbelis::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class OverlayForms : public testing::Test {
protected:
    OverlayForms() {
        model_->pCapabilities->bOverlayInfoDelButton = false;
        for (const wchar_t* name : {L"Letterhead", L"Invoice"}) AddForm(name);
        ui::SaveSheetLists(sheet_.Context());
        settings_.bOverlay = 1;
        settings_.nFormListPos = 0;
    }

    // A form of A4 portrait, named `name` in its header and file.
    std::wstring WriteForm(const std::wstring& name) { return WriteForm(name, folder_); }
    std::wstring WriteForm(const std::wstring& name, const TemporaryFolder& folder) {
        FormFileHeader header = NewFormFileHeader();
        CopyText(header.ansiName, ToAnsi(name));
        header.width = 2100;
        header.height = 2970;
        header.orientation = FormOrientation::Portrait;
        const std::wstring path = folder / (name + L".QFO");
        WriteFileText(path, std::string_view(reinterpret_cast<const char*>(&header), sizeof header));
        return path;
    }

    void AddForm(const std::wstring& name) { Lists().formFiles.AddFormFile(WriteForm(name)); }

    ui::SheetLists& Lists() { return ui::LoadSheetLists(sheet_.Context()); }

    // The file dialog, which picks `chosen`.
    ui::FileDialog Picking(const std::wstring& chosen) {
        return [chosen](OPENFILENAMEW& dialog) { return CopyText({dialog.lpstrFile, dialog.nMaxFile}, chosen), true; };
    }

    INT_PTR Run(const std::function<void(DialogUser)>& script, const std::wstring& chosen = L"") {
        const ui::FileDialog pick = Picking(chosen);
        return InPopup([&] { return ui::OpenOverlayFormListDlg(nullptr, sheet_.Context(), pick); }, script);
    }

    AttachedModel model_{kDriverModel, ui::kUiLibrary};
    TemporaryFolder folder_;
    TestPrinter printer_;
    TestSheet sheet_{printer_.Handle()};
    const ui::SheetUse use_{*sheet_.Context()};
    DocDMode& settings_ = sheet_.settings;
    MessageBoxes boxes_{IDYES};
};

TEST_F(OverlayForms, AddingTakesTheNewFormAndNoFileThatIsNoForm) {
    const std::wstring logo = WriteForm(L"Logo");
    const std::wstring notes = folder_ / L"notes.QFO";
    WriteFileText(notes, "no form");
    const INT_PTR result = Run(
        [&](DialogUser user) {
            user.Click(IDC_FORM_ADD);
            EXPECT_THAT(user.Lines(IDC_FORM_LIST),
                        ElementsAre(L"Letterhead.QFO (Letterhead)", L"Invoice.QFO (Invoice)", L"Logo.QFO (Logo)"));
            EXPECT_EQ(user.PickedLine(IDC_FORM_LIST), 2);
            // The same file again is chosen, not listed twice.
            user.Pick(IDC_FORM_LIST, 0);
            user.Click(IDC_FORM_ADD);
            EXPECT_THAT(user.Lines(IDC_FORM_LIST), SizeIs(3));
            EXPECT_EQ(user.PickedLine(IDC_FORM_LIST), 2);
            user.Click(IDOK);
        },
        logo);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(settings_.nFormListPos, 2);
    EXPECT_EQ(ReadFormPaths(printer_.Handle()).back(), logo);

    // A file without a form's header changes nothing, not even the choice.
    settings_.nFormListPos = 1;
    Run(
        [](DialogUser user) {
            user.Click(IDC_FORM_ADD);
            EXPECT_EQ(user.PickedLine(IDC_FORM_LIST), 1);
            user.Click(IDCANCEL);
        },
        notes);
    EXPECT_EQ(settings_.nFormListPos, 1);
    EXPECT_THAT(Lists().formFiles.local, SizeIs(3));
}

TEST_F(OverlayForms, TheDetailsShowTheChosenFormsUnderTheirLabels) {
    settings_.bEnable2p = 1;
    settings_.nFormListPos2p = 1;
    Run([&](DialogUser user) {
        EXPECT_THAT(user.ItemTexts(IDC_FORM_DETAILS, 0),
                    ElementsAre(L"Overlay Name:", L"File Name:", L"Folder:", L"Paper Size:", L"Orientation:"));
        EXPECT_THAT(user.ItemTexts(IDC_FORM_DETAILS, 1),
                    ElementsAre(L"Letterhead", L"Letterhead.QFO", folder_.Path(), L"A4", L"Portrait"));
        EXPECT_EQ(user.ItemTexts(IDC_FORM_DETAILS, 2)[0], L"Invoice");
        // No row can be selected.
        EXPECT_FALSE(user.PickItem(IDC_FORM_DETAILS, 1));
        Photograph(user, L"overlay_form_list");
        user.Click(IDC_SECOND_FORM);
        EXPECT_EQ(user.ItemTexts(IDC_FORM_DETAILS, 2)[0], L"");
    });
}

// The first type of the list shows the details as text, with an empty line after the folder.
TEST_F(OverlayForms, TheFirstTypeShowsTheDetailsAsLinesAndTellsOfNeighbours) {
    model_->pCapabilities->nSoftOverlay_DlgType = 1;
    Run([&](DialogUser user) {
        EXPECT_FALSE(IsWindow(GetDlgItem(user.Window(), IDC_SECOND_FORM)));
        EXPECT_EQ(user.Text(IDC_FORM_INFO), L"Overlay Name:\tLetterhead\r\nFile Name:\tLetterhead.QFO\r\nFolder:\t" +
                                                folder_.Path() +
                                                L"\r\n\r\nPaper Size:\tA4\r\nOrientation:\tPortrait\r\n");
        EXPECT_FALSE(user.IsEnabled(IDC_FORM_PREVIOUS));
        EXPECT_TRUE(user.IsEnabled(IDC_FORM_NEXT));
        user.Pick(IDC_FORM_LIST, 1);
        EXPECT_TRUE(user.IsEnabled(IDC_FORM_PREVIOUS));
        EXPECT_FALSE(user.IsEnabled(IDC_FORM_NEXT));
        Photograph(user, L"overlay_form_list_first_type");
        // The two buttons step the choice through the list, and the details follow it.
        user.Click(IDC_FORM_PREVIOUS);
        EXPECT_EQ(user.PickedLine(IDC_FORM_LIST), 0);
        EXPECT_TRUE(user.Text(IDC_FORM_INFO).starts_with(L"Overlay Name:\tLetterhead\r\n"));
        EXPECT_FALSE(user.IsEnabled(IDC_FORM_PREVIOUS));
        user.Click(IDC_FORM_NEXT);
        EXPECT_EQ(user.PickedLine(IDC_FORM_LIST), 1);
        EXPECT_TRUE(user.Text(IDC_FORM_INFO).starts_with(L"Overlay Name:\tInvoice\r\n"));
        user.Click(IDOK);
    });
    EXPECT_EQ(settings_.nFormListPos, 1);
}

TEST_F(OverlayForms, OnlyYesDeletesAndTheChoiceFollowsTheForms) {
    settings_.nFormListPos = 1;
    settings_.nFormListPos2p = 1;
    settings_.bEnable2p = 1;
    const INT_PTR result = Run([&](DialogUser user) {
        for (const int answer : {IDNO, IDCANCEL, 0}) {
            boxes_.answer = answer;
            user.Click(IDC_FORM_DELETE);
            EXPECT_THAT(user.Lines(IDC_FORM_LIST), SizeIs(2)) << answer;
        }
        boxes_.answer = IDYES;
        user.Click(IDC_FORM_DELETE);
        EXPECT_THAT(user.Lines(IDC_FORM_LIST), ElementsAre(L"Letterhead.QFO (Letterhead)"));
        EXPECT_EQ(user.PickedLine(IDC_FORM_LIST), 0);
        EXPECT_EQ(user.PickedLine(IDC_SECOND_FORM_LIST), 0);
        EXPECT_FALSE(user.IsChecked(IDC_SECOND_FORM));
        user.Click(IDCANCEL);
    });
    // Cancel after a deletion ends as OK: the list has changed.
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::tuple(settings_.nFormListPos, settings_.nFormListPos2p, settings_.bEnable2p), std::tuple(0, 0, 1));
    EXPECT_THAT(ReadFormPaths(printer_.Handle()), ElementsAre(folder_ / L"Letterhead.QFO"));
}

// Defaults give back the pages, the placement and the second form's switch in every form of the list, also where the
// template shows no switch, and ask the rules only when they change one of them.
TEST_F(OverlayForms, DefaultsGiveBackTheChoicesAndAskTheRulesOnlyWhenOneChanged) {
    struct Case {
        const char* form;
        int softDialogType;
        INT_PTR (*open)(HWND, const PageContext*);
    };
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    const DocDMode& defaults = model_->DocDModeDefault;
    for (const Case c :
         {Case{"details as text", 1,
               [](HWND owner, const PageContext*context) { return ui::OpenOverlayFormListDlg(owner, context); }},
          Case{"second form", 2,
               [](HWND owner, const PageContext*context) { return ui::OpenOverlayFormListDlg(owner, context); }},
          Case{"printer's forms", 2,
               [](HWND owner, const PageContext*context) { return ui::OpenOverlayFormEntriesDlg(owner, context); }}}) {
        model_->pCapabilities->nSoftOverlay_DlgType = c.softDialogType;
        settings_.nOverlay = defaults.nOverlay;
        settings_.nFormLaying = defaults.nFormLaying;
        settings_.bEnable2p = defaults.bEnable2p;
        InPopup([&] { return c.open(nullptr, sheet_.Context()); },
                [&](DialogUser user) {
                    checker.passes.clear();
                    user.Click(IDC_DEFAULTS);
                    EXPECT_THAT(checker.passes, IsEmpty()) << c.form;
                    settings_.bEnable2p = defaults.bEnable2p ? 0 : 1;
                    user.Click(IDC_DEFAULTS);
                    EXPECT_THAT(checker.passes, ElementsAre(0)) << c.form;
                    user.Click(IDOK);
                });
        EXPECT_EQ(settings_.bEnable2p, defaults.bEnable2p) << c.form;
    }
}

TEST_F(OverlayForms, CancelWithoutAChangeOfTheFormsPutsAllBack) {
    const DocDMode before = settings_;
    const INT_PTR result = Run([](DialogUser user) {
        user.Pick(IDC_FORM_LIST, 1);
        user.Choose(IDC_FORM_PLACEMENT, 1);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(AreSame(settings_, before));
}

// Through the delete popup: its Cancel after a deletion, then the list's Cancel, keep the Add and the deletion.
TEST_F(OverlayForms, TheLabelsAreTheModelsTextsOfTheirKeys) {
    model_->pCapabilities->bOverlayInfoDelButton = true;
    Run([](DialogUser user) {
        ExpectModelTexts(
            user, "Dlg_OverlayInfo",
            {{IDC_FORM_ADD, "Ovl_Browse"}, {IDC_FORM_DELETE, "Ovl_Del"}, {IDC_FORM_DETAILS_LABEL, "OvlInfo_Info"}});
        InPopup([&] { return user.Click(IDC_FORM_DELETE), 0; },
                [](DialogUser popup) {
                    ExpectModelTexts(popup, "Dlg_OverlayDelete",
                                     {{IDC_DELETE_LIST_LABEL, "OvlDel_SelectForm"},
                                      {IDC_DELETE_FORM, "OvlDel_Del"},
                                      {IDC_DELETE_DETAILS_LABEL, "OvlDel_Info"}});
                    popup.Click(IDCANCEL);
                });
        user.Click(IDCANCEL);
    });
}

TEST_F(OverlayForms, TheDeletePopupLeavesNoStaleFormAndItsOpenerEndsWithOk) {
    model_->pCapabilities->bOverlayInfoDelButton = true;
    settings_.bEnable2p = 1;
    settings_.nFormListPos2p = 2;
    const std::wstring logo = WriteForm(L"Logo");
    const INT_PTR result = Run(
        [&](DialogUser user) {
            user.Click(IDC_FORM_ADD);
            const INT_PTR deleted = InPopup([&] { return user.Click(IDC_FORM_DELETE), 0; },
                                            [&](DialogUser popup) {
                                                EXPECT_THAT(popup.Lines(IDC_DELETE_LIST), SizeIs(3));
                                                popup.Pick(IDC_DELETE_LIST, 2);
                                                EXPECT_EQ(popup.ItemTexts(IDC_DELETE_DETAILS, 1)[0], L"Logo");
                                                Photograph(popup, L"overlay_delete");
                                                popup.Click(IDC_DELETE_FORM);
                                                EXPECT_THAT(popup.Lines(IDC_DELETE_LIST), SizeIs(2));
                                                popup.Click(IDCANCEL);
                                            });
            EXPECT_EQ(deleted, 0);
            EXPECT_THAT(user.Lines(IDC_FORM_LIST), SizeIs(2));
            EXPECT_EQ(user.PickedLine(IDC_FORM_LIST), 0);
            EXPECT_EQ(user.PickedLine(IDC_SECOND_FORM_LIST), 0);
            EXPECT_EQ(user.ItemTexts(IDC_FORM_DETAILS, 2)[0], L"Letterhead");
            user.Click(IDCANCEL);
        },
        logo);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::tuple(settings_.nFormListPos, settings_.nFormListPos2p), std::tuple(0, 0));
    EXPECT_THAT(Lists().formFiles.local, SizeIs(2));
}

// A form is printed only at a resolution of its own class: when the chosen form went, none of another class takes its
// place, and the user is led to Add.
TEST_F(OverlayForms, AfterTheDeletePopupNoFormOfAnotherClassIsChosen) {
    model_->pCapabilities->bOverlayInfoDelButton = true;
    ResolutionEntry& resolution = model_->pCapabilities->pResolutionList[0];
    resolution.szKeyword = "600dpi_8bit";
    settings_.byResolution = static_cast<uint8_t>(resolution.nValue);
    Run([](DialogUser user) {
        InPopup([&] { return user.Click(IDC_FORM_DELETE), 0; },
                [](DialogUser popup) {
                    popup.Pick(IDC_DELETE_LIST, 0);
                    popup.Click(IDC_DELETE_FORM);
                    popup.Click(IDCANCEL);
                });
        EXPECT_THAT(user.Lines(IDC_FORM_LIST), SizeIs(1));
        EXPECT_EQ(user.PickedLine(IDC_FORM_LIST), -1);
        EXPECT_EQ(user.FocusedControl(), IDC_FORM_ADD);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(settings_.nFormListPos, -1);
}

// Without a deletion nothing has changed: the list keeps its choice, and its Cancel puts all back.
TEST_F(OverlayForms, TheDeletePopupClosedWithoutADeletionChangesNothing) {
    model_->pCapabilities->bOverlayInfoDelButton = true;
    const INT_PTR result = Run([](DialogUser user) {
        InPopup([&] { return user.Click(IDC_FORM_DELETE), 0; },
                [](DialogUser popup) {
                    popup.Pick(IDC_DELETE_LIST, 1);
                    popup.Click(IDC_DELETE_CLOSE);
                });
        EXPECT_EQ(user.PickedLine(IDC_FORM_LIST), 0);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(settings_.nFormListPos, 0);
}

// Whichever form the settings choose, the popup starts at the first, and shows its details; the focus is on Close.
TEST_F(OverlayForms, TheDeletePopupStartsAtTheFirstForm) {
    model_->pCapabilities->bOverlayInfoDelButton = true;
    settings_.nFormListPos = 1;
    InPopup([this] { return ui::OpenOverlayDeleteDlg(nullptr, sheet_.Context()); },
            [](DialogUser popup) {
                EXPECT_EQ(popup.FocusedControl(), IDC_DELETE_CLOSE);
                EXPECT_EQ(popup.PickedLine(IDC_DELETE_LIST), 0);
                EXPECT_EQ(popup.ItemTexts(IDC_DELETE_DETAILS, 1)[0], L"Letterhead");
                popup.Click(IDC_DELETE_CLOSE);
            });
    EXPECT_EQ(settings_.nFormListPos, 0);
}

// Choosing a form in the delete popup tells the rules, but their answer does not take the choice back: it only says
// which form the details show and Delete takes.
TEST_F(OverlayForms, TheDeletePopupsChoiceStandsWhateverTheRulesAnswer) {
    model_->pCapabilities->bOverlayInfoDelButton = true;
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    for (const ui::CheckResult result : {ui::CheckResult::Declined, ui::CheckResult::Forbidden}) {
        checker.result = result;
        InPopup([this] { return ui::OpenOverlayDeleteDlg(nullptr, sheet_.Context()); },
                [&](DialogUser popup) {
                    checker.passes.clear();
                    popup.Pick(IDC_DELETE_LIST, 1);
                    EXPECT_THAT(checker.passes, ElementsAre(0, IDC_DELETE_LIST));
                    EXPECT_EQ(popup.PickedLine(IDC_DELETE_LIST), 1);
                    EXPECT_EQ(popup.ItemTexts(IDC_DELETE_DETAILS, 1)[0], L"Invoice");
                    popup.Click(IDC_DELETE_CLOSE);
                });
        EXPECT_EQ(settings_.nFormListPos, 1) << static_cast<int>(result);
    }
}

// A shared form belongs to everyone and cannot be deleted here; a form whose file is gone shows no details, and can
// still be taken off the list.
TEST_F(OverlayForms, TheDeletePopupKeepsSharedFormsAndDeletesOneWithoutAHeader) {
    model_->pCapabilities->bOverlayInfoDelButton = true;
    const TemporaryFolder shared;
    model_->pCapabilities->bOverlay_Shared = true;
    DevOption& options = sheet_.block.devOption;
    options.Overlay_Shared = 1;
    CopyText(options.OverlaySharedFolder, shared.Path());
    WriteForm(L"Memo", shared);
    Lists().RefreshSharedForms(options);
    std::filesystem::remove(std::filesystem::path(folder_ / L"Invoice.QFO"));
    const INT_PTR result = InPopup(
        [this] { return ui::OpenOverlayDeleteDlg(nullptr, sheet_.Context()); },
        [](DialogUser popup) {
            EXPECT_THAT(popup.Lines(IDC_DELETE_LIST),
                        ElementsAre(L"Memo.QFO (Memo)", L"Letterhead.QFO (Letterhead)", L"Invoice.QFO (Invoice)"));
            EXPECT_FALSE(popup.IsEnabled(IDC_DELETE_FORM));
            popup.Pick(IDC_DELETE_LIST, 1);
            EXPECT_TRUE(popup.IsEnabled(IDC_DELETE_FORM));
            EXPECT_EQ(popup.ItemTexts(IDC_DELETE_DETAILS, 1)[0], L"Letterhead");
            popup.Pick(IDC_DELETE_LIST, 2);
            EXPECT_TRUE(popup.IsEnabled(IDC_DELETE_FORM));
            EXPECT_EQ(popup.ItemTexts(IDC_DELETE_DETAILS, 1)[0], L"");
            popup.Click(IDC_DELETE_FORM);
            EXPECT_THAT(popup.Lines(IDC_DELETE_LIST), SizeIs(2));
            EXPECT_EQ(popup.PickedLine(IDC_DELETE_LIST), 0);
            EXPECT_FALSE(popup.IsEnabled(IDC_DELETE_FORM));
            popup.Click(IDC_DELETE_CLOSE);
        });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(settings_.nFormListPos, 0);
    EXPECT_THAT(Lists().formFiles.local, SizeIs(1));
}

// A user who may not change the settings may still look at the details of each form and close the popup.
TEST_F(OverlayForms, WithoutPermissionTheDeletePopupLocksTheListAndTheDeletionOnly) {
    model_->pCapabilities->bOverlayInfoDelButton = true;
    sheet_.DenyPermission();
    InPopup(
        [this] { return ui::OpenOverlayDeleteDlg(nullptr, sheet_.Context()); },
        [](DialogUser popup) {
            for (const int locked : {IDC_DELETE_LIST_LABEL, IDC_DELETE_LIST, IDC_DELETE_DETAILS_LABEL, IDC_DELETE_FORM})
                EXPECT_FALSE(popup.IsEnabled(locked)) << locked;
            for (const int usable : {IDC_DELETE_DETAILS, IDC_DELETE_CLOSE, IDCANCEL})
                EXPECT_TRUE(popup.IsEnabled(usable)) << usable;
            popup.Click(IDC_DELETE_CLOSE);
        });
}

// The title of a column of a list view.
std::wstring ColumnTitle(DialogUser user, int listId, int column) {
    wchar_t text[64]{};
    LVCOLUMNW header{.mask = LVCF_TEXT, .pszText = text, .cchTextMax = static_cast<int>(std::size(text))};
    ListView_GetColumn(GetDlgItem(user.Window(), listId), column, &header);
    return text;
}

// With a second form the first page alone is what the first form gets: "First Page" reads as "First Page Only" in the
// combo and over the details, and stays the value of the first page. The combo ends before the first option of no
// value, wherever the model puts it.
TEST_F(OverlayForms, TheFirstPageReadsAsTheFirstPageOnlyWhereASecondFormCanBeChosen) {
    settings_.nOverlay = kOverlayOnFirstPage;
    const INT_PTR result = Run([](DialogUser user) {
        EXPECT_THAT(user.Entries(IDC_FORM_PAGES),
                    ElementsAre(L"All Pages", L"First Page Only", L"Even Pages", L"Odd Pages"));
        EXPECT_EQ(ColumnTitle(user, IDC_FORM_DETAILS, 1), L"First Page Only");
        user.Choose(IDC_FORM_PAGES, kOverlayOnAllPages);
        user.Click(IDC_SECOND_FORM);
        EXPECT_EQ(ColumnTitle(user, IDC_FORM_DETAILS, 1), L"First Page");
        EXPECT_EQ(ColumnTitle(user, IDC_FORM_DETAILS, 2), L"Other Pages");
        user.Click(IDC_SECOND_FORM);
        user.Choose(IDC_FORM_PAGES, kOverlayOnFirstPage);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(settings_.nOverlay, kOverlayOnFirstPage);

    model_->pCapabilities->nSoftOverlay_DlgType = 1;
    Run([](DialogUser user) {
        EXPECT_THAT(user.Entries(IDC_FORM_PAGES),
                    ElementsAre(L"All Pages", L"First Page", L"Even Pages", L"Odd Pages"));
    });
    OptionTable& pages = model_->options["Ovl_Pages"];
    std::rotate(pages.begin() + 1, pages.begin() + 4, pages.begin() + 5);
    Run([](DialogUser user) { EXPECT_THAT(user.Entries(IDC_FORM_PAGES), ElementsAre(L"All Pages")); });
}

// Without permission every choice of either type is locked, the label of the details with them; the details stay
// readable.
TEST_F(OverlayForms, WithoutPermissionTheListLocksItsChoicesAndLeavesTheDetails) {
    settings_.bEnable2p = 1;
    settings_.nFormListPos2p = 1;
    sheet_.DenyPermission();
    const std::vector<int> locked{IDC_FORM_LIST_LABEL,      IDC_FORM_LIST,        IDC_FORM_ADD,
                                  IDC_FORM_DELETE,          IDC_FORM_PAGES_LABEL, IDC_FORM_PAGES,
                                  IDC_FORM_PLACEMENT_LABEL, IDC_FORM_PLACEMENT,   IDC_DEFAULTS};
    Run([&](DialogUser user) {
        for (const int control : {IDC_FORM_DETAILS_LABEL, IDC_SECOND_FORM, IDC_SECOND_FORM_LIST}) {
            EXPECT_FALSE(user.IsEnabled(control)) << control;
        }
        for (const int control : locked) EXPECT_FALSE(user.IsEnabled(control)) << control;
        for (const int control : {IDC_FORM_DETAILS, IDOK, IDCANCEL}) EXPECT_TRUE(user.IsEnabled(control)) << control;
        user.Click(IDOK);
    });
    model_->pCapabilities->nSoftOverlay_DlgType = 1;
    Run([&](DialogUser user) {
        for (const int control : {IDC_FORM_INFO_LABEL, IDC_FORM_INFO, IDC_FORM_PREVIOUS, IDC_FORM_NEXT}) {
            EXPECT_FALSE(user.IsEnabled(control)) << control;
        }
        for (const int control : locked) EXPECT_FALSE(user.IsEnabled(control)) << control;
        user.Click(IDOK);
    });
}

// The delete popup keeps its own idea of a change: an Add before it still makes the list's Cancel end as OK.
TEST_F(OverlayForms, AnAddOutlivesTheDeletePopupAndTheListsCancel) {
    model_->pCapabilities->bOverlayInfoDelButton = true;
    const std::wstring logo = WriteForm(L"Logo");
    const INT_PTR result = Run(
        [](DialogUser user) {
            user.Click(IDC_FORM_ADD);
            const INT_PTR closed = InPopup([&] { return user.Click(IDC_FORM_DELETE), 0; },
                                           [](DialogUser popup) { popup.Click(IDCANCEL); });
            EXPECT_EQ(closed, 0);
            EXPECT_EQ(user.PickedLine(IDC_FORM_LIST), 2);
            user.Click(IDCANCEL);
        },
        logo);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(settings_.nFormListPos, 2);
    EXPECT_EQ(ReadFormPaths(printer_.Handle()).back(), logo);
}

TEST_F(OverlayForms, AStoredChoiceThatNamesNoFormFallsBack) {
    settings_.nFormListPos = 7;
    Run([](DialogUser user) { user.Click(IDOK); });
    EXPECT_EQ(std::tuple(settings_.bOverlay, settings_.nFormListPos), std::tuple(1, 0));

    Lists().formFiles.local.clear();
    ui::SaveSheetLists(sheet_.Context());
    settings_.nFormListPos = 0;
    Run([](DialogUser user) {
        EXPECT_FALSE(user.IsEnabled(IDC_FORM_LIST));
        EXPECT_FALSE(user.IsEnabled(IDC_FORM_DELETE));
        user.Click(IDOK);
    });
    EXPECT_EQ(std::tuple(settings_.bOverlay, settings_.nFormListPos), std::tuple(0, -1));
}

// Where the host's forms and the device's overlays are chosen by a mode, the mode that prints the host's forms takes
// the first form when none is chosen as the tab comes to the front, so that the tab can be left.
TEST_F(OverlayForms, TheModeThatPrintsFormsTakesTheFirstWhenNoneIsChosen) {
    model_->pCapabilities->nOverlay_DlgType = kSoftAndPrinter2Overlay;
    settings_.nOverlay_Switch_op = kOverlayModePrint;
    settings_.nFormListPos = kNoForm;
    const DialogUser page(sheet_.OpenPage(GetDialogResourceModule(), IDD_WATERMARKS, Prc_DocWOProc));
    EXPECT_EQ(std::tuple(settings_.nFormListPos, page.PickedLine(IDC_OVERLAY_FORMS)), std::tuple(0, 0));
    EXPECT_TRUE(sheet_.LeavePage());
    EXPECT_THAT(boxes_.Take(), IsEmpty());
}

// A first form and another for the other pages are shown as two, each under its label, only while both are chosen:
// with either missing the tab ends the two-form choice and offers the whole list again.
TEST_F(OverlayForms, TheTwoFormDisplayEndsWhereAFormIsMissing) {
    model_->pCapabilities->nOverlay_DlgType = kSoftOverlay;
    for (const auto& [first, others] : {std::pair{0, -1}, {-1, 1}}) {
        SCOPED_TRACE(first);
        settings_.bOverlay = 1;
        settings_.bEnable2p = 1;
        settings_.nFormListPos = static_cast<int16_t>(first);
        settings_.nFormListPos2p = static_cast<int16_t>(others);
        const DialogUser page(sheet_.OpenPage(GetDialogResourceModule(), IDD_WATERMARKS, Prc_DocWOProc));
        EXPECT_EQ(settings_.bEnable2p, 0);
        EXPECT_TRUE(page.IsShown(IDC_OVERLAY_FORMS));
        EXPECT_FALSE(page.IsShown(IDC_OVERLAY_INFO));
        EXPECT_THAT(page.Lines(IDC_OVERLAY_FORMS), SizeIs(2));
        EXPECT_TRUE(sheet_.LeavePage());
    }
}

// The Watermarks/Forms tab reads the shared folder again whenever it comes to the front, and keeps the chosen form by
// its file wherever the form is listed now.
TEST_F(OverlayForms, TheTabFindsWhatCameToTheSharedFolderWhileItWasBehind) {
    const TemporaryFolder shared;
    model_->pCapabilities->bOverlay_Shared = true;
    DevOption& options = sheet_.block.devOption;
    options.Overlay_Shared = 1;
    CopyText(options.OverlaySharedFolder, shared.Path());
    WriteForm(L"Memo", shared);
    const DialogUser page(sheet_.OpenPage(GetDialogResourceModule(), IDD_WATERMARKS, Prc_DocWOProc));
    EXPECT_THAT(page.Lines(IDC_OVERLAY_FORMS),
                ElementsAre(L"Memo.QFO (Memo)", L"Letterhead.QFO (Letterhead)", L"Invoice.QFO (Invoice)"));
    EXPECT_EQ(page.PickedLine(IDC_OVERLAY_FORMS), 1);

    ASSERT_TRUE(sheet_.LeavePage());
    WriteForm(L"Agenda", shared);
    NMHDR activation{GetParent(page.Window()), 0, static_cast<UINT>(PSN_SETACTIVE)};
    SendMessageW(page.Window(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&activation));
    const std::vector<std::wstring> lines = page.Lines(IDC_OVERLAY_FORMS);
    ASSERT_THAT(lines, SizeIs(4));
    EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 2),
                testing::UnorderedElementsAre(L"Agenda.QFO (Agenda)", L"Memo.QFO (Memo)"));
    EXPECT_THAT(std::vector(lines.begin() + 2, lines.end()),
                ElementsAre(L"Letterhead.QFO (Letterhead)", L"Invoice.QFO (Invoice)"));
    EXPECT_EQ(std::tuple(page.PickedLine(IDC_OVERLAY_FORMS), settings_.nFormListPos), std::tuple(2, 2));
    // What the list counts is what is stored for the print path.
    EXPECT_EQ(ReadFormPaths(printer_.Handle()).at(2), folder_ / L"Letterhead.QFO");
}

TEST_F(OverlayForms, TheTabsDownloadManagerButtonFollowsTheModelAndWarnsWhenTheProgramIsMissing) {
    model_->szDLManagerFileName = "absent-download-manager.exe";
    {
        const DialogUser page(sheet_.OpenPage(GetDialogResourceModule(), IDD_WATERMARKS, Prc_DocWOProc));
        EXPECT_FALSE(page.IsShown(IDC_OVERLAY_DOWNLOAD_MANAGER));
    }
    model_->pCapabilities->bPrinterOverlay_DLMgr = true;
    const DialogUser page(sheet_.OpenPage(GetDialogResourceModule(), IDD_WATERMARKS, Prc_DocWOProc));
    ASSERT_TRUE(page.IsShown(IDC_OVERLAY_DOWNLOAD_MANAGER));
    EXPECT_TRUE(page.IsEnabled(IDC_OVERLAY_DOWNLOAD_MANAGER));
    page.Click(IDC_OVERLAY_DOWNLOAD_MANAGER);
    EXPECT_THAT(boxes_.Take(), ElementsAre(testing::HasSubstr(L"could not be started")));
    EXPECT_EQ(boxes_.lastCaption, L"Download Manager");
}

// Whatever the font makes of the template's height, the watermark list cuts no row in half.
TEST_F(OverlayForms, TheTabsWatermarkListShowsWholeRows) {
    const DialogUser page(sheet_.OpenPage(GetDialogResourceModule(), IDD_WATERMARKS, Prc_DocWOProc));
    const HWND list = GetDlgItem(page.Window(), IDC_WATERMARK_LIST);
    const LRESULT row = SendMessageW(list, LB_GETITEMHEIGHT, 0, 0);
    RECT client{};
    GetClientRect(list, &client);
    ASSERT_GT(row, 0);
    EXPECT_GE(client.bottom / row, 2);
    EXPECT_EQ(client.bottom % row, 0);
}

}  // namespace
}  // namespace orbelis::test
