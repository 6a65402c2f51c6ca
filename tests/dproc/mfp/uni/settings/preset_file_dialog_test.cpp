/*
 * Drives the system's file dialog through ShowPresetFileDialog, for import and for export, by
 * sending it the messages that a user's actions would cause. InPopup runs the dialog and hands its
 * window to a script, which works on it through FileDialogUser; the outcome is then read from the
 * return value, from record_ and from the boxes caught by boxes_. WriteFile makes the files to
 * import, mostly with one header field altered so that a single check decides. The filter test at
 * the end needs no dialog.
 */
#include "dproc/mfp/uni/settings/preset_file_dialog.h"

#include <commdlg.h>
#include <dlgs.h>

#include "base/text.h"
#include "common/dialogs/controls.h"
#include "common/model/model_context.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/settings/easy_set_list.h"
#include "host/core/printer_setup.h"
#include "resources/dialogs/preset_file.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/files.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

using namespace ui;

// EnumChildWindows also visits the children of children, so this reaches controls inside the
// hook's own dialog, which GetDlgItem on the root would not. Gives null when no control has the
// id.
HWND FindControl(HWND root, int id) {
    std::pair<int, HWND> wanted{id, nullptr};
    EnumChildWindows(
        root,
        [](HWND child, LPARAM data) WINAPI {
            // The callback cannot capture, so the id and the result travel through the LPARAM. The
            // pair lives on the caller's stack, which is enough because the enumeration ends
            // before EnumChildWindows returns.
            auto& [id, found] = *reinterpret_cast<std::pair<int, HWND>*>(data);
            if (GetDlgCtrlID(child) == id) found = child;
            // Returning FALSE ends the enumeration, so the first match is kept.
            return found ? FALSE : TRUE;
        },
        reinterpret_cast<LPARAM>(&wanted));
    return wanted.second;
}

// The system's file dialog with the favourite's name and comment below, as a user sees it.
class FileDialogUser {
public:
    // The window handed over may be a child of the file dialog, so this climbs to the top-level
    // window, where the file name field and the buttons are found.
    explicit FileDialogUser(DialogUser shown) : root_(GetAncestor(shown.Window(), GA_ROOT)) {}

    // The hook's dialog is recognised as the parent of the name field, so that field has to be a
    // direct child of it.
    HWND Hook() const { return GetParent(FindControl(root_, IDC_PRESET_NAME)); }
    std::wstring Text(int id) const { return WindowText(FindControl(root_, id)); }
    bool IsReadOnly(int id) const { return GetWindowLongW(FindControl(root_, id), GWL_STYLE) & ES_READONLY; }
    // IsWindowVisible gives FALSE for a window that has been destroyed, so this can still be asked
    // after the dialog has closed.
    bool IsOpen() const { return IsWindowVisible(root_); }

    void Type(int id, const std::wstring& text) const { SetWindowTextW(FindControl(root_, id), text.c_str()); }
    void TypeFileName(const std::wstring& path) const {
        // The file name field is a combo box or an edit control, depending on the dialog's style.
        // Both ids are set, and the call for the one that does not exist merely fails.
        SetDlgItemTextW(root_, cmb13, path.c_str());
        SetDlgItemTextW(root_, edt1, path.c_str());
    }
    // Sent, not posted: the call returns once the dialog has dealt with the command, including a
    // message box it raised, so a script can check the outcome on its next line.
    void Choose() const { SendMessageW(root_, WM_COMMAND, IDOK, 0); }
    void Cancel() const {
        // Does nothing when the dialog has closed already, so a script can end with Cancel whether
        // or not its choice was accepted.
        if (IsOpen()) SendMessageW(root_, WM_COMMAND, IDCANCEL, 0);
    }

    // Typing a folder opens it.
    void Open(const std::wstring& folder) const {
        TypeFileName(folder);
        Choose();
    }

    // What the dialog tells its hook when the user selects a file of the open folder.
    void Select(const std::wstring& name) const {
        TypeFileName(name);
        // Just the notification header is filled in and the other members are null. The name must
        // therefore stand in the file name field before this is sent.
        OFNOTIFYW notice{{root_, 0, static_cast<UINT>(CDN_SELCHANGE)}};
        SendMessageW(Hook(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
    }

private:
    HWND root_;
};

class PresetFileDialog : public testing::Test {
protected:
    // A settings file of this printer, as another may have written it.
    std::wstring WriteFile(std::wstring_view fileName,
                           const std::function<void(SettingsFileHeader&)>& edit = {}) const {
        // Starts from a header that fits printer_, so that whatever edit changes is the one thing
        // that differs.
        SettingsFileHeader header = MakeSettingsHeader(printer_.Handle(), L"From file", L"Its comment");
        if (edit) edit(header);
        // The file is made by the same steps that build a favourite, then parsed and written, so
        // that the dialog reads a complete settings file and not just a header.
        const EasySetPreset preset =
            BuildEasySetFromSettings(header, model_->DocDModeDefault, PrinterLists::ModelDefaults());
        const std::wstring path = folder_ / fileName;
        EXPECT_TRUE(SettingsTextStore::ParseSettingsText(preset.text)->WriteSettingsTextFile(path));
        return path;
    }

    // Whether the user got the file, after the script has chosen one or left the dialog open.
    bool Import(const std::function<void(FileDialogUser)>& script) {
        // InPopup works with a dialog's INT_PTR result, so the bool is wrapped on the way in and
        // compared with 0 on the way out.
        return InPopup([&] { return INT_PTR{ShowPresetFileDialog(record_)}; },
                       [&](DialogUser shown) { script(FileDialogUser(shown)); }) != 0;
    }

    AttachedModel model_;
    TestPrinter printer_;
    TemporaryFolder folder_;
    EasySetList presets_;
    // Declared after printer_ and presets_ because its initializer takes the handle of the one and
    // the address of the other.
    PresetFileDialogRecord record_{.printer = printer_.Handle(), .presets = &presets_};
    MessageBoxes boxes_;
};

TEST_F(PresetFileDialog, ImportsAFileOfThisPrinterUnderTheGivenName) {
    const std::wstring path = WriteFile(L"office.qsf");
    EXPECT_TRUE(Import([&](FileDialogUser user) {
        EXPECT_EQ(WindowText(GetAncestor(user.Hook(), GA_ROOT)),
                  model_->texts.dialogs["Dlg_ImportEasySet"]["Dlg_ImportEasySet"]);
        EXPECT_FALSE(user.IsReadOnly(IDC_PRESET_NAME));
        const DialogTexts& texts = model_->texts.dialogs["Dlg_ImportEasySet"];
        EXPECT_FALSE(texts["ImportEasyFile_Name"].empty());
        EXPECT_EQ(user.Text(IDC_PRESET_NAME_LABEL), texts["ImportEasyFile_Name"]);
        EXPECT_EQ(user.Text(IDC_PRESET_COMMENT_LABEL), texts["ImportEasyFile_Comment"]);
        // The folder is opened first because the names selected next are bare ones, looked up in
        // the open folder.
        user.Open(folder_.Path());
        user.Select(L"office.qsf");
        EXPECT_EQ(user.Text(IDC_PRESET_NAME), L"From file");
        EXPECT_EQ(user.Text(IDC_PRESET_COMMENT), L"Its comment");
        // Selecting a file that cannot be read must clear the name taken over from the file before
        // it.
        user.Select(L"missing.qsf");
        EXPECT_EQ(user.Text(IDC_PRESET_NAME), L"");

        // Typed without the extension, while the file on disk is office.qsf. The name and comment
        // typed next must win over those stored in the file.
        user.TypeFileName(folder_ / L"office");
        user.Type(IDC_PRESET_NAME, L"Office");
        user.Type(IDC_PRESET_COMMENT, L"For letters");
        user.Choose();
    }));
    EXPECT_TRUE(boxes_.Take().empty());
    EXPECT_TRUE(EqualsNoCase(record_.file, path)) << "found with the settings file's extension";
    EXPECT_EQ(record_.name, L"Office");
    EXPECT_EQ(record_.comment, L"For letters");
}

TEST_F(PresetFileDialog, RefusesWhatItCannotRead) {
    const auto text = [](int number) { return GetMessageStr(number); };
    // Added before any dialog opens, so that the row importing under this name meets a favourite
    // that exists.
    presets_.AppendEasySet({MakeSettingsHeader(printer_.Handle(), L"Taken")}, true);
    const std::wstring good = WriteFile(L"good.qsf");
    const std::wstring driver = DriverNameOf(printer_.Handle());
    const std::wstring system = GetDriverEnvironment(printer_.Handle());
    // A foreign language, another format number and a file that does not exist share one message.
    // A foreign model or system gets a message naming both the file's value and this printer's.
    // The two rows with the good file fail on the favourite's name alone, once empty and once in
    // use.
    const struct {
        std::wstring file;
        std::wstring name;
        std::wstring message;
    } cases[] = {
        {WriteFile(L"language.qsf", [](auto& header) { CopyText(header.language, L"JA"); }), L"A", text(89)},
        {WriteFile(L"format.qsf", [](auto& header) { header.versionnum = 2; }), L"A", text(89)},
        {WriteFile(L"model.qsf", [](auto& header) { CopyText(header.model, L"Another Printer"); }), L"A",
         FormatOrKeep(text(256), {L"Another Printer", std::wstring_view(driver)})},
        {WriteFile(L"system.qsf", [](auto& header) { CopyText(header.system, L"Windows 4.0"); }), L"A",
         FormatOrKeep(text(87), {L"Windows 4.0", std::wstring_view(system)})},
        {good, L"", text(30)},
        {good, L"Taken", text(31)},
        {folder_ / L"nothing.qsf", L"A", text(89)},
    };
    for (const auto& [file, name, message] : cases) {
        SCOPED_TRACE(file);
        EXPECT_FALSE(Import([&](FileDialogUser user) {
            user.TypeFileName(file);
            user.Type(IDC_PRESET_NAME, name);
            user.Choose();
            // A refusal leaves the dialog open for another try, so the script has to cancel it.
            EXPECT_TRUE(user.IsOpen());
            user.Cancel();
        }));
        const auto shown = boxes_.Take();
        // Stops the test here if the count is wrong, since the next line reads the first element.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], message);
        EXPECT_EQ(boxes_.lastCaption, model_->texts.dialogs["Dlg_ImportEasySet"]["Dlg_ImportEasySet"]);
    }

    EXPECT_TRUE(Import([&](FileDialogUser user) {
        user.TypeFileName(good);
        user.Type(IDC_PRESET_NAME, L"taken");
        user.Choose();
    })) << "a name that differs in case is another";
}

TEST_F(PresetFileDialog, AsksAboutAnotherVersion) {
    const std::wstring old = WriteFile(L"old.qsf", [](auto& header) { CopyText(header.version, L"1.0.0"); });
    // The question is asked in both rounds, and the answer alone decides: No makes the import
    // fail, Yes lets the same file through. Cancel closes a dialog that is still open after No and
    // does nothing after Yes.
    for (const int answer : {IDNO, IDYES}) {
        boxes_.answer = answer;
        EXPECT_EQ(Import([&](FileDialogUser user) {
                      user.TypeFileName(old);
                      user.Type(IDC_PRESET_NAME, L"Old");
                      user.Choose();
                      user.Cancel();
                  }),
                  answer == IDYES);
        EXPECT_THAT(boxes_.Take(), testing::ElementsAre(testing::HasSubstr(L"1.0.0")));
    }
}

TEST_F(PresetFileDialog, AMonochromeDriverReadsTheFilesOfItsColourTwin) {
    const TestPrinter mono({.driverName = L"Orbelis Tarvos C450 Mono"});
    // The record was set up for the fixture's printer and has to be pointed at the monochrome one
    // before the dialog opens.
    record_.printer = mono.Handle();
    // The name without Mono and the driver's own full name are accepted. The comparison minds case
    // and takes whole names, so the lower-case name and the one short of its last digit are
    // refused.
    const std::pair<const wchar_t*, bool> cases[] = {
        {L"Orbelis Tarvos C450", true},
        {L"Orbelis Tarvos C450 Mono", true},
        {L"orbelis tarvos c450", false},
        {L"Orbelis Tarvos C45", false},
    };
    for (const auto& [model, accepted] : cases) {
        // WriteFile fills the header for printer_, so the system is replaced along with the model;
        // otherwise a difference there could cause the refusal instead of the model name.
        const std::wstring file = WriteFile(L"twin.qsf", [&](auto& header) {
            CopyText(header.model, model);
            CopyText(header.system, GetDriverEnvironment(mono.Handle()));
        });
        EXPECT_EQ(Import([&](FileDialogUser user) {
                      user.TypeFileName(file);
                      user.Type(IDC_PRESET_NAME, L"Twin");
                      user.Choose();
                      user.Cancel();
                  }),
                  accepted)
            << model;
        EXPECT_EQ(boxes_.Take().size(), accepted ? 0u : 1u);
    }
}

TEST_F(PresetFileDialog, ExportsUnderTheFavouritesName) {
    // The proposed file has folders in front of it; the dialog must show the bare name Office.
    record_ = {.import = false,
               .file = L"..\\..\\Office",
               .name = L"Office",
               .comment = L"For letters",
               .printer = printer_.Handle()};
    const std::wstring path = folder_ / L"office.qsf";
    EXPECT_TRUE(InPopup([&] { return INT_PTR{ShowPresetFileDialog(record_)}; },
                        [&](DialogUser shown) {
                            const FileDialogUser user(shown);
                            EXPECT_EQ(DlgItemText(GetAncestor(user.Hook(), GA_ROOT), cmb13), L"Office")
                                << "no folder of its own";
                            EXPECT_TRUE(user.IsReadOnly(IDC_PRESET_NAME) && user.IsReadOnly(IDC_PRESET_COMMENT));
                            const DialogTexts& texts = model_->texts.dialogs["Dlg_ExportEasySet"];
                            EXPECT_FALSE(texts["ExportEasyFile_Comment"].empty());
                            EXPECT_EQ(user.Text(IDC_PRESET_NAME_LABEL), texts["ExportEasyFile_Name"]);
                            EXPECT_EQ(user.Text(IDC_PRESET_COMMENT_LABEL), texts["ExportEasyFile_Comment"]);
                            EXPECT_EQ(user.Text(IDC_PRESET_NAME), L"Office");
                            EXPECT_EQ(user.Text(IDC_PRESET_COMMENT), L"For letters");
                            user.TypeFileName(folder_ / L"office");
                            user.Choose();
                        }));
    EXPECT_TRUE(EqualsNoCase(record_.file, path));
}

// Bars become zeros and two more zeros are added, since the file dialog takes an empty string as
// the end of its filter list. The first text has 15 characters and so gives 17. The limit cuts the
// text before the two zeros are added: 3 keeps abc and gives 5. The expected strings state their
// length because a literal would otherwise end at its first zero.
TEST(PresetFileFilter, IsSeparatedByZeros) {
    EXPECT_EQ(ReplaceBarsWithNul(L"Settings|*.QSF|", 260), std::wstring(L"Settings\0*.QSF\0\0\0", 17));
    EXPECT_EQ(ReplaceBarsWithNul(L"Settings|*.QSF", 260), std::wstring(L"Settings\0*.QSF\0\0", 16));
    EXPECT_EQ(ReplaceBarsWithNul(L"abc|def", 3), std::wstring(L"abc\0\0", 5));
}

}  // namespace
}  // namespace orbelis::test
