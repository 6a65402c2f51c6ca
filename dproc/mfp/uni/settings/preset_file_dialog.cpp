#include "dproc/mfp/uni/settings/preset_file_dialog.h"

#include <commdlg.h>
#include <dlgs.h>

#include <algorithm>

#include "base/file.h"
#include "base/guard.h"
#include "base/text.h"
#include "common/devmode/mono_driver.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/help.h"
#include "common/model/model_context.h"
#include "common/model/resource_libraries.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "dproc/mfp/uni/settings/easy_set.h"
#include "dproc/mfp/uni/settings/easy_set_list.h"
#include "generated/text_ids.h"
#include "platform/os_version.h"
#include "platform/own_manifest.h"
#include "platform/spooler.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/preset_file.h"

namespace orbelis::ui {
namespace {

constexpr size_t kMaxFilterLength = 260;
constexpr size_t kMaxNameLength = 30;
constexpr size_t kMaxCommentLength = 255;

struct FileDialogTexts {
    const char* table;
    const char* name;
    const char* comment;
    const char* filter;
    HelpTable help;
};

const FileDialogTexts kImport{"Dlg_ImportEasySet",
                              "ImportEasyFile_Name",
                              "ImportEasyFile_Comment",
                              "ImportEasyFile_Filter",
                              {{IDC_PRESET_NAME_LABEL, 9711},
                               {IDC_PRESET_NAME, 9711},
                               {IDC_PRESET_COMMENT_LABEL, 9712},
                               {IDC_PRESET_COMMENT, 9712}}};
const FileDialogTexts kExport{"Dlg_ExportEasySet",
                              "ExportEasyFile_Name",
                              "ExportEasyFile_Comment",
                              "ExportEasyFile_Filter",
                              {{IDC_PRESET_NAME_LABEL, 9721},
                               {IDC_PRESET_NAME, 9721},
                               {IDC_PRESET_COMMENT_LABEL, 9722},
                               {IDC_PRESET_COMMENT, 9722}}};

const FileDialogTexts& TextsOf(bool import) {
    return import ? kImport : kExport;
}

const DialogTexts& TableOf(bool import) {
    return CurrentModel().texts.dialogs[TextsOf(import).table];
}

// Only a name is suggested: a text from a preset or a file must not choose the folder.
std::wstring SuggestedFileName(std::wstring_view file) {
    std::wstring name(FileNameOf(file));
    std::ranges::replace_if(
        name,
        [](wchar_t c) { return c < L' ' || std::wstring_view(L"\\/:*?\"<>|").find(c) != std::wstring_view::npos; },
        L'_');
    return name == L"." || name == L".." ? L"" : name;
}

PresetFileDialogRecord& RecordOf(HWND hook) {
    return *reinterpret_cast<PresetFileDialogRecord*>(GetWindowLongPtrW(hook, DWLP_USER));
}

std::wstring Caption(HWND hook) {
    return WindowText(GetParent(hook));
}

std::wstring EditText(HWND hook, int id, size_t maxLength) {
    return DlgItemText(hook, id).substr(0, maxLength);
}

RECT PlaceIn(HWND window, HWND control) {
    RECT place{};
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

void MoveControl(HWND hook, int id, int left, int right) {
    const HWND control = GetDlgItem(hook, id);
    const RECT place = PlaceIn(hook, control);
    MoveWindow(control, left, place.top, right - left, place.bottom - place.top, TRUE);
}

// Under the labels and the list of the file types.
void LineUpWithFileTypes(HWND hook) {
    const HWND parent = GetParent(hook);
    const HWND typeLabel = GetDlgItem(parent, stc2);
    const HWND types = GetDlgItem(parent, cmb1);
    if (!typeLabel || !types) return;
    const RECT label = PlaceIn(hook, typeLabel);
    const RECT list = PlaceIn(hook, types);
    for (const int id : {IDC_PRESET_NAME_LABEL, IDC_PRESET_COMMENT_LABEL}) {
        const RECT place = PlaceIn(hook, GetDlgItem(hook, id));
        MoveControl(hook, id, label.left, std::min<LONG>(label.left + place.right - place.left, list.left - 4));
    }
    for (const int id : {IDC_PRESET_NAME, IDC_PRESET_COMMENT}) MoveControl(hook, id, list.left, list.right);
}

void Initialize(HWND hook, PresetFileDialogRecord& record) {
    SetWindowLongPtrW(hook, DWLP_USER, reinterpret_cast<LONG_PTR>(&record));
    const DialogTexts& texts = TableOf(record.import);
    SetDlgItemTextW(hook, IDC_PRESET_NAME_LABEL, texts[TextsOf(record.import).name].c_str());
    SetDlgItemTextW(hook, IDC_PRESET_COMMENT_LABEL, texts[TextsOf(record.import).comment].c_str());
    SendDlgItemMessageW(hook, IDC_PRESET_NAME, EM_LIMITTEXT, kMaxNameLength, 0);
    SendDlgItemMessageW(hook, IDC_PRESET_COMMENT, EM_LIMITTEXT, kMaxCommentLength, 0);
    if (!record.import) {
        for (const int id : {IDC_PRESET_NAME, IDC_PRESET_COMMENT})
            SendDlgItemMessageW(hook, id, EM_SETREADONLY, TRUE, 0);
        SetDlgItemTextW(hook, IDC_PRESET_NAME, record.name.substr(0, kMaxNameLength).c_str());
        SetDlgItemTextW(hook, IDC_PRESET_COMMENT, record.comment.substr(0, kMaxCommentLength).c_str());
    }
}

std::wstring CurrentPath(HWND hook) {
    wchar_t path[MAX_PATH] = {};
    const LRESULT length =
        SendMessageW(GetParent(hook), CDM_GETFILEPATH, std::size(path), reinterpret_cast<LPARAM>(path));
    return length > 0 && static_cast<size_t>(length) <= std::size(path) ? path : L"";
}

void ShowSelectedHeader(HWND hook) {
    const std::wstring path = CurrentPath(hook);
    const auto header = FileExists(path) ? ReadEasySetFileHeader(path) : std::nullopt;
    const std::wstring name(header ? TextOf(header->name).substr(0, kMaxNameLength) : L"");
    const std::wstring comment(header ? TextOf(header->comment).substr(0, kMaxCommentLength) : L"");
    SetDlgItemTextW(hook, IDC_PRESET_NAME, name.c_str());
    SetDlgItemTextW(hook, IDC_PRESET_COMMENT, comment.c_str());
}

int Warn(HWND hook, int message, std::initializer_list<FormatArgument> arguments = {},
         UINT style = MB_OK | MB_ICONWARNING) {
    return MessageBoxW(GetParent(hook), FormatOrKeep(GetMessageStr(message), arguments).c_str(), Caption(hook).c_str(),
                       style);
}

// The file that the dialog would take; a name typed without its extension is found with it.
std::wstring ChosenFile(HWND hook, const OPENFILENAMEW& dialog) {
    std::wstring path = dialog.lpstrFile && dialog.lpstrFile[0] ? dialog.lpstrFile : CurrentPath(hook);
    if (!path.empty() && !FileExists(path) && dialog.lpstrDefExt) path.append(L".").append(dialog.lpstrDefExt);
    return FileExists(path) ? path : L"";
}

// A monochrome driver reads the files of its colour twin: the same name without " Mono".
bool IsSameModel(std::wstring_view fileModel, std::wstring_view driver, bool monoDriver) {
    constexpr size_t kMonoSuffix = 5;
    if (monoDriver && driver.size() >= kMonoSuffix)
        return fileModel.starts_with(driver.substr(0, driver.size() - kMonoSuffix));
    return fileModel == driver;
}

// Whether the file that was chosen may be read. Each refusal has said why.
bool AcceptImport(HWND hook, const OPENFILENAMEW& dialog) {
    PresetFileDialogRecord& record = RecordOf(hook);
    record.name = EditText(hook, IDC_PRESET_NAME, kMaxNameLength + 1);
    record.comment = EditText(hook, IDC_PRESET_COMMENT, kMaxCommentLength);

    const std::wstring path = ChosenFile(hook, dialog);
    const auto header = path.empty() ? std::nullopt : ReadEasySetFileHeader(path);
    if (!header) return Warn(hook, kMessageNotASettingsFile), false;
    if (record.name.empty()) return Warn(hook, kMessageFavoriteSettingNameMissing), false;
    if (record.presets && record.presets->FindEasySet(record.name, true))
        return Warn(hook, kMessageFavoriteSettingNameTaken), false;

    const bool ours =
        header->versionnum == kSettingsFormatVersion && EqualsNoCase(TextOf(header->language), GetModelLanguageTag());
    if (!ours) return Warn(hook, kMessageNotASettingsFile), false;
    const std::wstring driverName = DriverNameOf(record.printer);
    const std::wstring_view driver = driverName;
    const std::wstring_view model = TextOf(header->model);
    if (!IsSameModel(model, driver, IsMonoDriver(record.printer)))
        return Warn(hook, kMessageOtherModel, {model, driver}), false;
    const std::wstring systemName = GetDriverEnvironment(record.printer);
    const std::wstring_view system = systemName;
    if (TextOf(header->system) != system)
        return Warn(hook, kMessageOtherSystem, {TextOf(header->system), system}), false;
    if (TextOf(header->version) != kDriverVersion) {
        return Warn(hook, kMessageOtherVersion, {TextOf(header->version), kDriverVersion},
                    MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
    }
    return true;
}

UINT_PTR Notify(HWND hook, const OFNOTIFYW& notice) {
    const PresetFileDialogRecord& record = RecordOf(hook);
    switch (notice.hdr.code) {
        case CDN_INITDONE: LineUpWithFileTypes(hook); return 0;
        case CDN_SELCHANGE:
            if (record.import) ShowSelectedHeader(hook);
            return 0;
        case CDN_FILEOK:
            if (!record.import || AcceptImport(hook, *notice.lpOFN)) return 0;
            SetWindowLongPtrW(hook, DWLP_MSGRESULT, 1);
            return 1;
        default: return 0;
    }
}

UINT_PTR CALLBACK PresetFileDlgHook(HWND hook, UINT message, WPARAM wParam, LPARAM lParam) {
    return Guard(UINT_PTR{0}, [&]() -> UINT_PTR {
        switch (message) {
            case WM_INITDIALOG:
                Initialize(hook, *reinterpret_cast<PresetFileDialogRecord*>(
                                     reinterpret_cast<const OPENFILENAMEW*>(lParam)->lCustData));
                return 1;
            case WM_NOTIFY: return Notify(hook, *reinterpret_cast<const OFNOTIFYW*>(lParam));
            case WM_COMMAND:
                if (HIWORD(wParam) == EN_CHANGE && LOWORD(wParam) == IDC_PRESET_NAME)
                    CheckEditValueRange(hook, IDC_PRESET_NAME, kMaxNameLength);
                if (HIWORD(wParam) == EN_CHANGE && LOWORD(wParam) == IDC_PRESET_COMMENT)
                    CheckEditValueRange(hook, IDC_PRESET_COMMENT, kMaxCommentLength);
                return 0;
            case WM_HELP:
                ShowControlHelp(static_cast<HWND>(reinterpret_cast<const HELPINFO*>(lParam)->hItemHandle), HELP_WM_HELP,
                                TextsOf(RecordOf(hook).import).help);
                return 1;
            case WM_CONTEXTMENU:
                ShowControlHelp(reinterpret_cast<HWND>(wParam), HELP_CONTEXTMENU, TextsOf(RecordOf(hook).import).help);
                return 1;
            case WM_SHOWWINDOW:
                if (wParam && !RecordOf(hook).owner) PresetFileDlgShowWindow(hook);
                return 0;
            default: return 0;
        }
    });
}

}  // namespace

std::wstring ReplaceBarsWithNul(std::wstring_view filter, size_t maxLength) {
    std::wstring list(filter.substr(0, maxLength));
    std::ranges::replace(list, L'|', L'\0');
    // Two zeros end the list, whether or not the text ended with a bar.
    list.append(2, L'\0');
    return list;
}

void PresetFileDlgShowWindow(HWND hook) {
    const HWND dialog = GetParent(hook);
    SetWindowPos(dialog, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(dialog);
}

bool ShowPresetFileDialog(PresetFileDialogRecord& record) {
    const DialogTexts& texts = TableOf(record.import);
    const std::wstring filter = ReplaceBarsWithNul(texts[TextsOf(record.import).filter], kMaxFilterLength);
    const std::wstring title = texts[TextsOf(record.import).table];
    const std::wstring extension(ModelTexts::szSettingsFileExt);
    wchar_t file[MAX_PATH] = {};
    CopyText(file, SuggestedFileName(record.file));

    OPENFILENAMEW dialog{};
    dialog.lStructSize = QueryOsVersion().major < 5 ? OPENFILENAME_SIZE_VERSION_400W : sizeof dialog;
    dialog.hwndOwner = record.owner;
    dialog.hInstance = GetDialogResourceModule();
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file;
    dialog.nMaxFile = std::size(file);
    dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
    dialog.lpstrDefExt = extension.c_str();
    dialog.lCustData = reinterpret_cast<LPARAM>(&record);
    dialog.lpfnHook = PresetFileDlgHook;
    dialog.lpTemplateName = MAKEINTRESOURCEW(IDD_PRESET_FILE);
    constexpr DWORD kCommon = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLEHOOK | OFN_ENABLETEMPLATE;
    dialog.Flags = kCommon | (record.import ? OFN_PATHMUSTEXIST : OFN_OVERWRITEPROMPT);

    const OwnManifestScope manifest;
    const BOOL chosen = record.import ? GetOpenFileNameW(&dialog) : GetSaveFileNameW(&dialog);
    if (chosen) record.file = file;
    return chosen != 0;
}

}  // namespace orbelis::ui
