// The system's file dialog for reading a favourite setting from a settings file or writing one to it, with the
// favourite's name and comment below the file name.
//
// On export the two are shown as they are. On import the user gives them, sees those of the file that is selected,
// and the dialog stays open until the file is one of this driver, model and language and the name is new among the
// user's favourites. The thread's current model gives the texts.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace orbelis::ui {

class EasySetList;

struct PresetFileDialogRecord {
    HWND owner = nullptr;
    bool import = true;
    std::wstring file;  // in: the name to suggest, of which only the file name counts; out: the chosen path
    std::wstring name;
    std::wstring comment;
    HANDLE printer = nullptr;
    EasySetList* presets = nullptr;  // those of the calling popup, for the check of the name
};

// True when the user chose a file, whose path is then in `record.file`.
bool ShowPresetFileDialog(PresetFileDialogRecord& record);

// "Settings (*.QSF)|*.QSF|" as the file dialog takes a list of filters: separated, and ended, by zeros.
std::wstring ReplaceBarsWithNul(std::wstring_view filter, size_t maxLength);

// For a dialog that opens without an owner, which would otherwise open behind the application's windows.
void PresetFileDlgShowWindow(HWND hook);

}  // namespace orbelis::ui
