// Operates real dialogs by window messages, as a user would, and answers their message boxes.
//
//   const INT_PTR result = InPopup([&] { return OpenBindShiftDlg(nullptr, sheet.Context()); }, [](DialogUser user) {
//       user.Type(IDC_FRONT_MARGIN, L"25");
//       user.Click(IDOK);
//   });
//
// Operating a control that is missing, hidden or disabled is thrown as std::runtime_error.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace orbelis::test {

class DialogUser {
public:
    explicit DialogUser(HWND dialog) : dialog_(dialog) {}

    HWND Window() const { return dialog_; }

    void Click(int buttonId) const;
    void Type(int editId, const std::wstring& text) const;

    /// Clicks a spinner's arrow; `steps` may be negative.
    void Spin(int spinnerId, int steps) const;

    /// Picks the entry with this option value.
    void Choose(int comboId, int value) const;

    /// Selects a line of a list box, as a click on it does.
    void Pick(int listId, int line) const;
    /// The lines of a list box, and the selected one or -1.
    std::vector<std::wstring> Lines(int listId) const;
    int PickedLine(int listId) const;

    /// Selects an item of a list view, as a click on it does; false when the list kept its selection.
    bool PickItem(int listViewId, int item) const;
    /// The texts of a column of a list view, and the selected item or -1.
    std::vector<std::wstring> ItemTexts(int listViewId, int column = 0) const;
    int PickedItem(int listViewId) const;

    /// Clicks a tab; false when the dialog refused to leave the one shown.
    bool SwitchTab(int tabId, int tab) const;
    int ShownTab(int tabId) const;

    /// The page that a popup shows in its tab control.
    DialogUser ShownPage() const;

    /// Drags a trackbar's thumb to `position` and lets it go.
    void Slide(int trackbarId, int position) const;
    int SliderPosition(int trackbarId) const;

    /// Tells the dialog that the edit has lost the focus.
    void Leave(int editId) const;

    std::wstring Text(int controlId) const;
    std::vector<std::wstring> Entries(int comboId) const;

    /// The option value of the selected entry, or -1.
    int Chosen(int comboId) const;

    bool IsChecked(int buttonId) const;
    bool IsEnabled(int controlId) const;
    bool IsShown(int controlId) const;
    int FocusedControl() const { return GetDlgCtrlID(GetFocus()); }

private:
    HWND Usable(int controlId) const;
    void Notify(HWND control, int notification) const;

    HWND dialog_;
};

void PumpMessages();

/// Whether a tooltip window of the thread is showing.
bool IsTipShown();

/// Calls `open`, and runs `script` in the modal dialog that it shows. A dialog that the script leaves open is
/// cancelled. Answers what `open` does.
INT_PTR InPopup(const std::function<INT_PTR()>& open, const std::function<void(DialogUser)>& script);

/// While it lives, notes and dismisses the thread's message boxes.
class MessageBoxes {
public:
    explicit MessageBoxes(int button = IDOK);
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;
    ~MessageBoxes();

    /// The texts since the last call.
    std::vector<std::wstring> Take() { return std::exchange(texts_, {}); }

    int answer;
    /// Answers of the next boxes, in turn, before `answer` again.
    std::vector<int> nextAnswers;
    std::wstring lastCaption;

private:
    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam);

    HHOOK hook_;
    std::vector<std::wstring> texts_;
};

}  // namespace orbelis::test
