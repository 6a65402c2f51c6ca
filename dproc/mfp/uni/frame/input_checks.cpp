/*
 * Answers questions about texts typed into a dialog, and trims those that break a rule. The two
 * byte-limited cuts run through one loop that differs only in its encoder, while the other checks
 * read a given text or the dialog's controls at the moment of the call. Nothing is stored between
 * calls and no message is shown, so telling the user is left to the caller. Only the numeric
 * filter writes back to a control.
 */
#include "dproc/mfp/uni/frame/input_checks.h"

#include <commctrl.h>

#include <algorithm>

#include "base/encoding.h"
#include "base/text.h"
#include "common/dialogs/controls.h"

namespace orbelis::ui {
namespace {

// Adds up the encoded size of one character at a time and stops before the one that would exceed
// the limit. A surrogate pair counts as one character. With UTF-8 and 4 bytes, "aé€" uses 1, then
// 3, then 6, so "aé" remains. The result is a view into the caller's text and lives no longer than
// that.
std::wstring_view CutToBytes(std::wstring_view text, size_t bytes, std::string (*encode)(std::wstring_view)) {
    size_t end = 0;
    for (size_t used = 0; end < text.size();) {
        const std::wstring_view character = text.substr(end, IS_HIGH_SURROGATE(text[end]) ? 2 : 1);
        used += encode(character).size();
        if (used > bytes) break;
        end += character.size();
    }
    return text.substr(0, end);
}

std::wstring CellText(HWND list, int row, int column) {
    wchar_t text[MAX_PATH]{};
    ListView_GetItemText(list, row, column, text, MAX_PATH);
    return text;
}

}  // namespace

bool FilterNumericEdit(HWND dialog, int editId, bool allowMinus, bool allowPoint) {
    const std::wstring allowed = std::wstring(L"0123456789") + (allowMinus ? L"-" : L"") + (allowPoint ? L"." : L"");
    const std::wstring text = DlgItemText(dialog, editId);
    const size_t cut = text.find_first_not_of(allowed);
    if (cut == std::wstring::npos) return false;
    SetDlgText(dialog, editId, text.substr(0, cut));
    // Replacing the text loses the caret's place, so it goes behind what was kept: "12a3" becomes
    // "12" with the caret at 2.
    SendDlgItemMessageW(dialog, editId, EM_SETSEL, cut, cut);
    return true;
}

std::wstring_view CutToAnsiBytes(std::wstring_view text, size_t bytes) {
    return CutToBytes(text, bytes, ToAnsi);
}

std::wstring_view CutToUtf8Bytes(std::wstring_view text, size_t bytes) {
    return CutToBytes(text, bytes, ToUtf8);
}

bool IsAllBlanks(std::wstring_view text) {
    return !text.empty() && text.find_first_not_of(L' ') == std::wstring_view::npos;
}

bool IsValid83FileName(std::wstring_view name) {
    // Two parts mean exactly one dot, so "A.B.TXT" fails, as does a name without an extension.
    const auto parts = Split(name, L'.');
    const auto fits = [](std::wstring_view part, size_t bytes) {
        return !part.empty() && ToAnsi(part).size() <= bytes;
    };
    // A character that the code page lacks would become a question mark.
    return FromAnsi(ToAnsi(name)).find_first_of(L"\"*+,/:;<=>?[\\]|") == std::wstring::npos && parts.size() == 2 &&
           fits(parts[0], 8) && fits(parts[1], 3);
}

bool IsEntryNameUnique(HWND dialog, const NamedEntryControls& controls) {
    constexpr int kFileColumn = 0;
    constexpr int kLocationColumn = 2;
    const HWND edited = GetDlgItem(dialog, controls.editedList);
    const int selected = ListView_GetNextItem(edited, -1, LVNI_SELECTED);
    const std::wstring file = DlgItemText(dialog, controls.fileNameEdit);
    const std::wstring location = CellText(edited, selected, kLocationColumn);
    for (const HWND list : {edited, GetDlgItem(dialog, controls.otherList)}) {
        for (int row = 0; row < ListView_GetItemCount(list); ++row) {
            // The selected entry is the one being edited; compared with itself, an unchanged name
            // would count as a duplicate.
            if (list == edited && row == selected) continue;
            // Both columns must match, ignoring case, before the entry counts as taken.
            if (lstrcmpiW(CellText(list, row, kFileColumn).c_str(), file.c_str()) == 0 &&
                lstrcmpiW(CellText(list, row, kLocationColumn).c_str(), location.c_str()) == 0) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace orbelis::ui
