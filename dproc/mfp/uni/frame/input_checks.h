// Checks of typed texts that need no rule of the model.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace orbelis::ui {

// Cuts the edit's text at its first character that cannot be part of a number, and answers whether there was one.
bool FilterNumericEdit(HWND dialog, int editId, bool allowMinus, bool allowPoint);

// The longest start of the text that fits, without splitting a character.
std::wstring_view CutToAnsiBytes(std::wstring_view text, size_t bytes);
std::wstring_view CutToUtf8Bytes(std::wstring_view text, size_t bytes);

// False for an empty text.
bool IsAllBlanks(std::wstring_view text);

// A name of 1 to 8 ANSI bytes and an extension of 1 to 3.
bool IsValid83FileName(std::wstring_view name);

// The controls of a popup that keeps entries of a file name and a display name in two list views.
struct NamedEntryControls {
    int fileNameEdit;
    int editedList;
    int otherList;
};

inline constexpr NamedEntryControls kOverlayEntryControls{1572, 1568, 1563};
inline constexpr NamedEntryControls kProfileEntryControls{1543, 1538, 1533};

// Whether the typed file name, in the location of the selected entry, differs from all other entries: the same file
// may be kept in two locations. The lists show the file name in column 0 and the location in column 2.
bool IsEntryNameUnique(HWND dialog, const NamedEntryControls& controls);

}  // namespace orbelis::ui
