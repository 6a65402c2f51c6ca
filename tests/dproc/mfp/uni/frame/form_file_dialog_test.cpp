#include "dproc/mfp/uni/frame/form_file_dialog.h"

#include <gmock/gmock.h>

#include <deque>

#include "base/owner.h"
#include "base/text.h"
#include "common/dialogs/controls.h"
#include "common/model/resource_libraries.h"
#include "common/stores/form_list_store.h"
#include "platform/module.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/form_file.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/dialogs/window_picture.h"
#include "tests/support/files.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

using namespace ui;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Writes nothing but the header, which is enough for the pane to show the form's name.
void WriteForm(const std::wstring& path, const char* name) {
    FormFileHeader header{.magic = {'Q', 'F', 'O', '3'}, .version = 1};
    CopyText(header.ansiName, name);
    // The size is given explicitly because the raw header holds zero bytes, at which a plain C
    // string would end.
    WriteFileText(path, std::string_view(reinterpret_cast<const char*>(&header), sizeof header));
}

TEST(FormFiles, AreProbedWithoutHarmToWhatIsThere) {
    const TemporaryFolder folder;
    WriteFileText(folder / L"kept.QFO", "form");
    // The probe has to leave no trace: an existing file keeps its content, and a new name is not
    // left behind as an empty file. A folder that does not exist makes the answer false.
    EXPECT_TRUE(CanCreateFile(folder / L"kept.QFO"));
    EXPECT_EQ(ReadFileText(folder / L"kept.QFO"), "form");
    EXPECT_TRUE(CanCreateFile(folder / L"new.QFO"));
    EXPECT_EQ(GetFileAttributesW((folder / L"new.QFO").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(CanCreateFile(folder / L"missing\\new.QFO"));
    // The length counts the embedded zeros: 16 characters of label, a zero, 5 of pattern and two
    // more zeros make 24. Without it the string would stop after the first 16.
    EXPECT_EQ(BuildFormFileFilter(), std::wstring(L"Form file(*.QFO)\0*.QFO\0\0", 24));
}

// The user of the file dialog: each time it is shown, the next answer, or a cancel when there is none.
class FormFileChoice : public testing::Test {
protected:
    FormFileChoice() { request_.printerName = printer_.Name().c_str(); }

    // The returned function works on the fixture itself, so both functions that Choose passes draw
    // from one queue and write one log. The folder is logged before the queue is looked at, so a
    // cancelled showing counts as well.
    FileDialog Answering() {
        return [this](OPENFILENAMEW& dialog) {
            shownIn_.push_back(dialog.lpstrInitialDir);
            if (answers_.empty()) return false;
            CopyText(std::span(dialog.lpstrFile, dialog.nMaxFile), answers_.front());
            answers_.pop_front();
            return true;
        };
    }

    bool Choose() { return ChooseFormFile(request_, printer_.Handle(), Answering(), Answering()); }

    const AttachedModel model_;
    const TestPrinter printer_;
    const TemporaryFolder shared_;
    const TemporaryFolder own_;
    FormFileRequest request_{};
    std::deque<std::wstring> answers_;
    std::vector<std::wstring> shownIn_;
    MessageBoxes boxes_{IDNO};
};

TEST_F(FormFileChoice, RefusesAnExtensionOfTwoLettersAndRemembersTheFolder) {
    answers_ = {own_ / L"letter.QF", own_ / L"letter.QFO"};
    ASSERT_TRUE(Choose());
    EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(L"letter.QF cannot")));
    // The refused name brings the dialog up a second time, and the queue's next answer is taken.
    EXPECT_EQ(shownIn_.size(), 2u);
    EXPECT_EQ(TextOf(request_.path), own_ / L"letter.QFO");
    EXPECT_EQ(GetFormInitialDir(printer_.Handle()), own_.Path() + L"\\");

    // With the path emptied and the queue used up, the dialog is cancelled, but its start folder
    // is still logged. That folder can no longer come from the path, so it shows what was
    // remembered for the printer.
    request_.path[0] = L'\0';
    EXPECT_FALSE(Choose());
    EXPECT_EQ(shownIn_.back(), own_.Path() + L"\\");
}

TEST_F(FormFileChoice, AskesBeforeAFormLeavesTheSharedFolder) {
    const std::wstring before = GetFormInitialDir(printer_.Handle());
    request_.fixedFolder = TRUE;
    CopyText(request_.folder, shared_.Path());
    // The first answer leaves the shared folder and raises the question. The default reply IDNO
    // rejects it, so the dialog shows again in the shared folder and the second answer is taken.
    // The folder remembered for the printer stays as it was.
    answers_ = {own_ / L"elsewhere.QFO", shared_ / L"shared.QFO"};
    ASSERT_TRUE(Choose());
    EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(L"shares")));
    EXPECT_EQ(shownIn_, std::vector<std::wstring>(2, shared_.Path()));
    EXPECT_TRUE(request_.fixedFolder);
    EXPECT_EQ(GetFormInitialDir(printer_.Handle()), before);

    // With IDYES the same file is accepted at once: the request is no longer tied to the shared
    // folder, and the file's own folder is now remembered.
    boxes_.answer = IDYES;
    answers_ = {own_ / L"elsewhere.QFO"};
    ASSERT_TRUE(Choose());
    EXPECT_FALSE(request_.fixedFolder);
    EXPECT_EQ(GetFormInitialDir(printer_.Handle()), own_.Path() + L"\\");
}

TEST_F(FormFileChoice, OpensOnceWhereTheGivenFileLies) {
    request_.mode = FormFileMode::Open;
    CopyText(request_.path, own_ / L"old.QFO");
    // When opening, the two-letter extension that the other mode refuses passes without a message,
    // so there is one showing only. It starts in the folder of the given path, with the file name
    // cut off.
    answers_ = {own_ / L"x.QF"};
    ASSERT_TRUE(Choose());
    EXPECT_EQ(shownIn_, std::vector<std::wstring>{own_.Path() + L"\\"});
    EXPECT_THAT(boxes_.Take(), IsEmpty());
}

// A stand-in for the file dialog that holds the added pane, and answers what path is selected.
LRESULT CALLBACK FileDialogStandIn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A window procedure has no object to keep state in, so the path is static. WM_USER stores a
    // copy of it, and the sender's string need not outlive the call.
    static std::wstring selected;
    if (message == WM_USER) selected = reinterpret_cast<const wchar_t*>(lParam);
    if (message != CDM_GETFILEPATH) return DefWindowProcW(window, message, wParam, lParam);
    // Follows the message's convention: wParam is the room in characters, lParam the buffer, and
    // the result counts the closing zero, so a path of 10 characters returns 11.
    CopyText(std::span(reinterpret_cast<wchar_t*>(lParam), wParam), selected);
    return static_cast<LRESULT>(selected.size() + 1);
}

TEST(FormFilePane, ShowsTheNameOfAFormAndHandsOnTheTypedOne) {
    const AttachedModel model;
    // Each way has the label of its own dialog's section.
    model->texts.dialogs.Add("Dlg_ImportOvlForm").Set("OvlImport_FormName", L"Form to &import:");
    model->texts.dialogs.Add("Dlg_CreateOvlForm").Set("OvlCreate_FormName", L"&New form's name:");
    const TemporaryFolder folder;
    WriteForm(folder / L"invoice.QFO", "Invoice");
    WriteFileText(folder / L"notes.QFO", "no form");

    const WNDCLASSW type{.lpfnWndProc = FileDialogStandIn, .lpszClassName = L"FileDialogStandIn"};
    RegisterClassW(&type);
    const UniqueWindow fileDialog(CreateWindowExW(0, type.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 60,
                                                  nullptr, nullptr, nullptr, nullptr));
    FormFileRequest request{.mode = FormFileMode::Open};
    OPENFILENAMEW dialog{
        .lStructSize = sizeof dialog, .hwndOwner = fileDialog.Get(), .lCustData = reinterpret_cast<LPARAM>(&request)};
    // The pane receives the OPENFILENAMEW as its creation parameter, as the system passes it to a
    // hook, and finds the request through lCustData.
    const auto openPane = [&] {
        return CreateDialogParamW(GetDialogResourceModule(), MAKEINTRESOURCEW(IDD_FORM_FILE_PANE), fileDialog.Get(),
                                  reinterpret_cast<DLGPROC>(FormFileDialogHook), reinterpret_cast<LPARAM>(&dialog));
    };
    const auto notify = [&](HWND pane, UINT code, const std::wstring& path) {
        // The path has to be set first, since the pane asks its parent for the selected file while
        // it handles the notification.
        SendMessageW(fileDialog.Get(), WM_USER, 0, reinterpret_cast<LPARAM>(path.c_str()));
        OFNOTIFYW notice{.hdr = {.hwndFrom = fileDialog.Get(), .code = code}, .lpOFN = &dialog};
        SendMessageW(pane, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
    };

    const HWND opening = openPane();
    ASSERT_TRUE(opening);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(opening, IDC_FORM_NAME)));
    EXPECT_EQ(DlgItemText(opening, IDC_FORM_NAME_LABEL), L"Form to &import:");
    notify(opening, CDN_SELCHANGE, folder / L"invoice.QFO");
    EXPECT_EQ(DlgItemText(opening, IDC_FORM_NAME), L"Invoice");
    // A file that is no form leaves the last name standing.
    notify(opening, CDN_SELCHANGE, folder / L"notes.QFO");
    EXPECT_EQ(DlgItemText(opening, IDC_FORM_NAME), L"Invoice");

    // The dialog structure points to this same request, so the next pane opens in the new mode: an
    // enabled name field and the other label.
    request.mode = FormFileMode::Save;
    const HWND saving = openPane();
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(saving, IDC_FORM_NAME)));
    EXPECT_EQ(DlgItemText(saving, IDC_FORM_NAME_LABEL), L"&New form's name:");
    SetDlgText(saving, IDC_FORM_NAME, L"Letterhead");
    // The typed name is expected in the request once the dialog confirms the file.
    notify(saving, CDN_FILEOK, folder / L"letter.QFO");
    EXPECT_STREQ(request.formName, L"Letterhead");
    EXPECT_EQ(SendDlgItemMessageW(saving, IDC_FORM_NAME, EM_GETLIMITTEXT, 0, 0), 31);
}

TEST(FormFileExport, ShowsTheSystemsDialogWithItsPane) {
    const TestPrinter printer;
    // The function found below is valid only while the library is loaded, so this owner has to
    // live to the end of the test.
    const UniqueModule library(LoadLibraryW(InstalledPath(L"VELDRW_U.dll").c_str()));
    const auto getFormFileName = FindExport<decltype(GetFormFileName)>(library.Get(), "GetFormFileName");
    ASSERT_TRUE(getFormFileName);
    EXPECT_FALSE(getFormFileName(nullptr));
    FormFileRequest request{.mode = FormFileMode::Save, .printerName = printer.Name().c_str()};
    bool paneShown = false;
    InPopup([&] { return getFormFileName(&request); },
            [&](DialogUser user) {
                const HWND fileDialog = GetAncestor(user.Window(), GA_ROOT);
                const HWND pane = FindWindowExW(fileDialog, nullptr, nullptr, nullptr);
                // GetDlgItem looks at direct children only, and the name field belongs to the pane
                // and not to the file dialog. So each child of the dialog is asked in turn whether
                // it holds the field.
                for (HWND child = pane; child; child = GetWindow(child, GW_HWNDNEXT)) {
                    paneShown = paneShown || GetDlgItem(child, IDC_FORM_NAME);
                }
                SavePicture(CaptureClientArea(fileDialog).Get(), L"form_file_dialog");
                // Posted, so that the callback can finish before the dialog acts on the cancel.
                PostMessageW(fileDialog, WM_COMMAND, IDCANCEL, 0);
            });
    EXPECT_TRUE(paneShown);
}

}  // namespace
}  // namespace orbelis::test
