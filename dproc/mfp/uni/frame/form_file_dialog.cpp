/*
 * Runs the system's open or save dialog for overlay forms, with an extra pane for the form's name.
 * GetFormFileName attaches the printer's model and calls ChooseFormFile, which fills an
 * OPENFILENAMEW and, for saving, shows the dialog again until the path is acceptable or the user
 * cancels. The FormFileRequest is the shared state: its path is the dialog's own buffer, and the
 * hook reaches it through lCustData to fill in the form name. The model must be attached first,
 * because the titles, the filter and the pane's texts come from it.
 */
#include "dproc/mfp/uni/frame/form_file_dialog.h"

#include <algorithm>
#include <array>

#include "base/encoding.h"
#include "base/guard.h"
#include "base/owner.h"
#include "base/text.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/help.h"
#include "common/model/model_context.h"
#include "common/model/model_registry.h"
#include "common/model/resource_libraries.h"
#include "common/stores/form_list_store.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "generated/text_ids.h"
#include "platform/os_version.h"
#include "platform/spooler.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/form_file.h"

namespace orbelis::ui {
namespace {

// Counts the dot: ".abc" has 4 characters and passes, ".ab" is refused.
constexpr size_t kMinExtensionWithDot = 4;
constexpr size_t kMaxFormNameLength = 31;
constexpr int kFormNameHelp = 9620;
constexpr int kReadOnlyFormNameHelp = 9621;

struct PathParts {
    std::wstring folder;  // with its trailing backslash
    std::wstring name;
    std::wstring extension;  // with its dot
};

// The three parts joined give the path again. A dot counts only after the last separator: in
// "C:\a.b\form" the dot is at 4 and the name starts at 7, so the extension is empty. With several
// dots the last one decides, so "a.b.ext" splits into "a.b" and ".ext".
PathParts SplitPath(std::wstring_view path) {
    const size_t slash = path.find_last_of(L"\\/:");
    const size_t nameFrom = slash == path.npos ? 0 : slash + 1;
    const size_t dot = path.rfind(L'.');
    const size_t extensionFrom = dot == path.npos || dot < nameFrom ? path.size() : dot;
    return {std::wstring(path.substr(0, nameFrom)), std::wstring(path.substr(nameFrom, extensionFrom - nameFrom)),
            std::wstring(path.substr(extensionFrom))};
}

// With short names made long, and a trailing backslash; empty for an empty folder.
std::wstring LongFolder(std::wstring folder) {
    if (folder.empty()) return folder;
    if (!folder.ends_with(L'\\')) folder += L'\\';
    std::wstring expanded(MAX_PATH, L'\0');
    const DWORD length = GetLongPathNameW(folder.c_str(), expanded.data(), MAX_PATH);
    // The call returns 0 when it fails, as for a folder that does not exist, and the size it needs
    // when the buffer is too small. In both cases the buffer holds no usable path, so the folder
    // is kept as it was given.
    if (length == 0 || length >= MAX_PATH) return folder;
    expanded.resize(length);
    if (!expanded.ends_with(L'\\')) expanded += L'\\';
    return expanded;
}

// Only tells the user. The callers then go round their loop, and the file dialog comes up again
// over the same request.
void RefuseName(HWND owner, const PathParts& parts) {
    ShowMessageBoxById(owner, kMessageInputErrorCaption, kMessageUnusableFormName, 0, MB_OK | MB_ICONWARNING,
                       {parts.name.c_str(), parts.extension.c_str()});
}

bool HasUsableExtension(const PathParts& parts) {
    return parts.extension.size() >= kMinExtensionWithDot;
}

// The fixed folder is where the printer shares its forms; elsewhere the user is asked.
bool ChooseInFixedFolder(FormFileRequest& request, const FileDialog& save, OPENFILENAMEW& dialog) {
    const size_t extensionLength = ModelTexts::szFormFileExt.size();
    for (;;) {
        if (!save(dialog)) return false;
        const PathParts parts = SplitPath(TextOf(request.path));
        const std::wstring folder = LongFolder(parts.folder);
        // Both folders take the same form before they are compared; otherwise a short name or a
        // missing backslash would make the shared folder look like a different one.
        const std::wstring fixed = LongFolder(std::wstring(TextOf(request.folder)));
        if (folder.empty() || fixed.empty()) return false;
        // The sum uses the expanded folder, which can be longer than what the user chose, and the
        // model's extension. With an extension of 3, a folder of 200 and a name of 56 characters
        // it is 260, which is refused; a name of 55 passes.
        if (!HasUsableExtension(parts) || extensionLength + folder.size() + parts.name.size() + 1 >= MAX_PATH ||
            !CanCreateFile(std::wstring(TextOf(request.path)))) {
            RefuseName(request.owner, parts);
            continue;
        }
        if (EqualsNoCase(folder, fixed)) return true;
        if (ShowMessageBoxById(request.owner, kMessageJobCaption, kMessageOutsideSharedFolder, 0,
                               MB_YESNO | MB_ICONINFORMATION) == IDYES) {
            // Clearing the flag tells the caller that the form lies outside the shared folder, and
            // makes ChooseFormFile remember the new folder. Any answer but Yes shows the file
            // dialog again.
            request.fixedFolder = FALSE;
            return true;
        }
    }
}

bool ChooseAnywhere(FormFileRequest& request, const FileDialog& save, OPENFILENAMEW& dialog) {
    for (;;) {
        if (!save(dialog)) return false;
        const std::wstring path(TextOf(request.path));
        const PathParts parts = SplitPath(path);
        // Paths of up to 258 characters pass. CanCreateFile stands last, so the disk is touched
        // only for a path that is otherwise acceptable.
        if (HasUsableExtension(parts) && path.size() < MAX_PATH - 1 && CanCreateFile(path)) return true;
        RefuseName(request.owner, parts);
    }
}

const FormFileRequest& RequestOf(const OPENFILENAMEW& dialog) {
    // ChooseFormFile stores the request's address in lCustData, so the request must live as long
    // as the dialog does.
    return *reinterpret_cast<const FormFileRequest*>(dialog.lCustData);
}

// The label ends just left of the file dialog's box, and the edit runs below that box.
void LineUpWithFileDialog(HWND pane) {
    constexpr int kFileTypeLabel = 1089;
    constexpr int kFileTypeBox = 1136;
    const HWND dialog = GetParent(pane);
    const HWND label = GetDlgItem(dialog, kFileTypeLabel);
    const HWND box = GetDlgItem(dialog, kFileTypeBox);
    // Without these two controls there is nothing to line up with, and the pane keeps the layout
    // of its template.
    if (!label || !box) return;
    const auto inPane = [pane](HWND control) {
        RECT place = WindowRectOf(control);
        // A null source window means screen coordinates, and the rectangle is converted as its two
        // corner points.
        MapWindowPoints(nullptr, pane, reinterpret_cast<POINT*>(&place), 2);
        return place;
    };
    const RECT boxPlace = inPane(box);
    const RECT labelPlace = inPane(label);
    const RECT ownLabel = GetDlgItemClientRect(pane, IDC_FORM_NAME_LABEL);
    const RECT ownEdit = GetDlgItemClientRect(pane, IDC_FORM_NAME);
    // Only the horizontal places are taken over; top and height stay as in the template. With the
    // dialog's label starting at 10 and its box spanning 100 to 300, the pane's label runs from 10
    // to 99 and its edit from 100 to 300.
    MoveDlgItem(pane, IDC_FORM_NAME_LABEL,
                {labelPlace.left, ownLabel.top, boxPlace.left - 1, ownLabel.top + Height(ownLabel)});
    MoveDlgItem(pane, IDC_FORM_NAME, {boxPlace.left, ownEdit.top, boxPlace.right, ownEdit.top + Height(ownEdit)});
}

void CentreInWorkArea(HWND window) {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const RECT place = WindowRectOf(window);
    // Topmost for the moment only, so that a dialog without an owner does not open behind other
    // windows; the hook takes this back at WM_SHOWWINDOW. In a work area from 0 to 1000, a window
    // 600 wide starts at 200.
    SetWindowPos(window, HWND_TOPMOST, work.left + (Width(work) - Width(place)) / 2,
                 work.top + (Height(work) - Height(place)) / 2, 0, 0, SWP_NOSIZE);
}

void OnInit(HWND pane, const OPENFILENAMEW& dialog) {
    const FormFileRequest& request = RequestOf(dialog);
    const ModelTexts& texts = CurrentModel().texts;
    const bool opens = request.mode == FormFileMode::Open;
    SetDlgText(pane, IDC_FORM_NAME_LABEL,
               opens ? texts.dialogs["Dlg_ImportOvlForm"]["OvlImport_FormName"]
                     : texts.dialogs["Dlg_CreateOvlForm"]["OvlCreate_FormName"]);
    LineUpWithFileDialog(pane);
    SendDlgItemMessageW(pane, IDC_FORM_NAME, EM_LIMITTEXT, kMaxFormNameLength, 0);
    const HWND fileDialog = GetParent(pane);
    if (opens) {
        // The name of an existing form comes from its file and cannot be edited here. The hook's
        // help branch also reads this disabled state to pick its topic.
        EnableWindow(GetDlgItem(pane, IDC_FORM_NAME_LABEL), FALSE);
        EnableWindow(GetDlgItem(pane, IDC_FORM_NAME), FALSE);
    } else {
        CenterWindowOnDesktop(fileDialog);
    }
    // Comes last, so for a dialog without an owner it overrides the centring done just before.
    if (!dialog.hwndOwner) CentreInWorkArea(fileDialog);
}

void ShowFormNameOf(HWND pane) {
    std::wstring path(MAX_PATH, L'\0');
    const LRESULT length =
        SendMessageW(GetParent(pane), CDM_GETFILEPATH, MAX_PATH, reinterpret_cast<LPARAM>(path.data()));
    if (length <= 0) return;
    // Cut at the first NUL instead of at the returned length, which may count the terminator or
    // exceed the buffer.
    path.resize(wcsnlen(path.c_str(), path.size()));
    if (const std::optional<FormFileHeader> header = ReadFormFileHeader(path)) {
        SetDlgText(pane, IDC_FORM_NAME, FormNameOf(*header));
    }
}

INT_PTR OnNotify(HWND pane, const OFNOTIFYW& notice) {
    FormFileRequest& request = *reinterpret_cast<FormFileRequest*>(notice.lpOFN->lCustData);
    if (notice.hdr.code == CDN_SELCHANGE && request.mode == FormFileMode::Open) ShowFormNameOf(pane);
    // The name has to be fetched now, while the pane still exists; once the dialog function
    // returns, its controls are gone. A further round of the save loop overwrites it.
    if (notice.hdr.code == CDN_FILEOK && request.mode == FormFileMode::Save) {
        CopyText(request.formName, DlgItemText(pane, IDC_FORM_NAME));
    }
    // For CDN_FILEOK, zero lets the dialog accept the file and close.
    return FALSE;
}

}  // namespace

std::wstring BuildFormFileFilter() {
    std::wstring filter(ModelTexts::szFormFileFilter.substr(0, MAX_PATH - 1));
    // The system expects pairs of NUL-terminated strings and an empty string at the end.
    // "Forms|*.frm|" becomes two such strings, and the terminator of the wstring itself supplies
    // the last NUL. The result has NULs inside, so it must not be copied as a plain C string.
    std::ranges::replace(filter, L'|', L'\0');
    return filter;
}

// A file that is there already is only opened: created anew and deleted on close, as a new one is, it would be lost
// before the job that is to write the form over it has even started.
bool CanCreateFile(const std::wstring& path) {
    // Sharing everything lets the probe succeed beside another program that has the file open,
    // provided that program shares it too.
    constexpr DWORD kAnyShare = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const UniqueHandle existing(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, kAnyShare, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (existing) return true;
    // CREATE_NEW never touches a file that is there: one that exists but cannot be opened for
    // writing fails here as well, and the answer is false. The new file disappears when the handle
    // is closed on return.
    const UniqueHandle made(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, kAnyShare, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    return static_cast<bool>(made);
}

bool ChooseFormFile(FormFileRequest& request, HANDLE printer, const FileDialog& open, const FileDialog& save) {
    const ModelTexts& texts = CurrentModel().texts;
    // A folder already in the request's path wins, then the fixed folder, then the one remembered
    // for this printer.
    std::wstring folder = SplitPath(TextOf(request.path)).folder;
    if (folder.empty())
        folder = request.fixedFolder ? std::wstring(TextOf(request.folder)) : GetFormInitialDir(printer);
    // The dialog record keeps bare pointers to this string, the extension and the folder, so all
    // three must stay alive and unchanged until the last dialog has closed.
    const std::wstring filter = BuildFormFileFilter();
    const std::wstring extension(ModelTexts::szFormFileExt);
    const bool opening = request.mode == FormFileMode::Open;
    OPENFILENAMEW dialog{
        // Systems before Windows 2000 know the record without its last three members only.
        .lStructSize = QueryOsVersion().major < 5 ? OPENFILENAME_SIZE_VERSION_400W : sizeof(OPENFILENAMEW),
        .hwndOwner = request.owner,
        .hInstance = reinterpret_cast<HINSTANCE>(GetDialogResourceModule()),
        .lpstrFilter = filter.c_str(),
        .nFilterIndex = 1,
        .lpstrFile = request.path,
        .nMaxFile = MAX_PATH,
        .lpstrInitialDir = folder.c_str(),
        .lpstrTitle = opening ? texts.szImportFormTitle.c_str() : texts.szCreateFormTitle.c_str(),
        .Flags = static_cast<DWORD>(OFN_EXPLORER | OFN_ENABLEHOOK | OFN_HIDEREADONLY |
                                    (opening ? OFN_PATHMUSTEXIST : OFN_OVERWRITEPROMPT)),
        .lpstrDefExt = extension.c_str(),
        .lCustData = reinterpret_cast<LPARAM>(&request),
        .lpfnHook = FormFileDialogHook,
        .lpTemplateName = MAKEINTRESOURCEW(IDD_FORM_FILE_PANE),
    };
    // Without a module to take the template from, the flag stays off, since the system would
    // otherwise refuse to show the dialog at all.
    if (dialog.hInstance) dialog.Flags |= OFN_ENABLETEMPLATE;
    const bool chosen = opening               ? open(dialog)
                        : request.fixedFolder ? ChooseInFixedFolder(request, save, dialog)
                                              : ChooseAnywhere(request, save, dialog);
    // The flag is read after the choice because ChooseInFixedFolder may have cleared it. A form
    // saved in the shared folder leaves the remembered folder as it was.
    if (chosen && !request.fixedFolder) SetFormInitialDir(printer, SplitPath(TextOf(request.path)).folder);
    return chosen;
}

UINT_PTR CALLBACK FormFileDialogHook(HWND pane, UINT message, WPARAM wParam, LPARAM lParam) {
    // The system's dialog code calls this procedure, and no exception may unwind through it.
    return Guard<UINT_PTR>(FALSE, [&]() -> UINT_PTR {
        // Null until WM_INITDIALOG has stored the record, hence the test before it is used below.
        const auto* dialog = reinterpret_cast<const OPENFILENAMEW*>(GetWindowLongPtrW(pane, DWLP_USER));
        switch (message) {
            case WM_INITDIALOG:
                SetWindowLongPtrW(pane, DWLP_USER, lParam);
                OnInit(pane, *reinterpret_cast<const OPENFILENAMEW*>(lParam));
                return TRUE;
            case WM_SHOWWINDOW:
                if (wParam && dialog && !dialog->hwndOwner) {
                    const HWND fileDialog = GetParent(pane);
                    // Ends the topmost state that CentreInWorkArea set, without moving or resizing
                    // the dialog, and then brings it to the front.
                    SetWindowPos(fileDialog, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
                    SetForegroundWindow(fileDialog);
                }
                return FALSE;
            case WM_NOTIFY: return OnNotify(pane, *reinterpret_cast<const OFNOTIFYW*>(lParam));
            case WM_HELP:
            case WM_CONTEXTMENU: {
                const bool readOnly = !IsWindowEnabled(GetDlgItem(pane, IDC_FORM_NAME));
                const int topic = readOnly ? kReadOnlyFormNameHelp : kFormNameHelp;
                // WM_HELP names the control in its HELPINFO record, WM_CONTEXTMENU in wParam.
                const HWND control = message == WM_HELP
                                         ? static_cast<HWND>(reinterpret_cast<const HELPINFO*>(lParam)->hItemHandle)
                                         : reinterpret_cast<HWND>(wParam);
                ShowControlHelp(control, message == WM_HELP ? HELP_WM_HELP : HELP_CONTEXTMENU,
                                {{IDC_FORM_NAME_LABEL, topic}, {IDC_FORM_NAME, topic}});
                return TRUE;
            }
            default: return FALSE;
        }
    });
}

}  // namespace orbelis::ui

extern "C" BOOL WINAPI GetFormFileName(orbelis::FormFileRequest* request) {
    using namespace orbelis;
    return Guard(false, [&] {
        if (!request || !request->printerName) return false;
        // Must come before ChooseFormFile, which reads the current model's texts from its first
        // line on.
        AttachModelByPrinterName(request->printerName);
        const UniquePrinter printer = OpenPrinterByName(request->printerName);
        return ui::ChooseFormFile(
            *request, printer.Get(), [](OPENFILENAMEW& dialog) { return GetOpenFileNameW(&dialog) != FALSE; },
            [](OPENFILENAMEW& dialog) { return GetSaveFileNameW(&dialog) != FALSE; });
    });
}
