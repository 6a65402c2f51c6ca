/*
 * Measures the texts of a dialog against the width of their controls and returns the findings as
 * lines. DiagnoseLayout walks the dialog's rows, then the panes' extra lists, then the standard
 * buttons, and passes each control to a Report, which measures, compares and words the line. The
 * report kind decides which lines are kept and how detailed they are. DisplayWidth and
 * WidthToDisplay hold the rule of how full a control may be, and must be changed together.
 */
#include "dproc/mfp/uni/frame/layout_diagnostic.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "base/format.h"
#include "common/dialogs/controls.h"
#include "platform/spooler.h"
#include "resources/dialog_ids.h"

namespace orbelis::ui {
namespace {

constexpr int kPushButtonMargin = 10;
constexpr int kMarkedButtonMargin = 18;  // check boxes, radio buttons and group boxes
// What the report takes of a control's own text; the items of a list are taken whole.
constexpr size_t kMaxControlText = 256;

// Nothing for a control that has no text to fit, such as an edit or a picture.
std::optional<int> MarginOf(HWND control) {
    // A button tells its sort by its dialog code: push buttons answer with one of the two push
    // button flags, while check boxes, radio buttons and group boxes do not and get the wider
    // margin.
    const LRESULT kind = SendMessageW(control, WM_GETDLGCODE, 0, 0);
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    if (IsWindowOfClass(control, WC_STATICW))
        return (style & SS_TYPEMASK) == SS_OWNERDRAW ? std::nullopt : std::optional(0);
    if (!IsWindowOfClass(control, WC_BUTTONW)) return std::nullopt;
    return kind & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON) ? kPushButtonMargin : kMarkedButtonMargin;
}

std::wstring WithoutMnemonics(std::wstring text) {
    // The search goes on one place after the erased mark, so the second of a doubled ampersand
    // survives: "A&&B" becomes "A&B", as it appears on screen.
    for (size_t at = text.find(L'&'); at != std::wstring::npos; at = text.find(L'&', at + 1)) text.erase(at, 1);
    return text;
}

class Report {
public:
    explicit Report(int kind) : onlyMisfits_(kind == 2 || kind == 4), withFigures_(kind == 3 || kind == 4) {}

    void CheckControl(HWND control) {
        if (const auto margin = MarginOf(control); margin && IsControlShown(control)) {
            CheckText(control, L"", WithoutMnemonics(WindowText(control).substr(0, kMaxControlText)), *margin, 0);
        }
    }

    // Every entry is measured, not just the selected one, since each may come to be shown.
    void CheckList(HWND list, const ListDiagnosis& diagnosis) {
        if (!IsControlShown(list)) return;
        const int count = IsComboBox(list) ? ComboBox_GetCount(list) : ListBox_GetCount(list);
        for (int index = 0; index < count; ++index) {
            CheckText(list, L"  " + diagnosis.name + L" -- ", ListEntryText(list, index), kListMargin,
                      diagnosis.addedMargin);
        }
    }

    std::vector<std::wstring> lines;

private:
    void CheckText(HWND control, const std::wstring& name, const std::wstring& text, int margin, int addedMargin) {
        const int controlWidth = Width(WindowRectOf(control));
        // A list 150 wide with a margin of 23 and nothing added leaves 127, of which a text may
        // take 120.
        const int displayWidth = DisplayWidth(controlWidth - margin - addedMargin);
        const int textWidth = MeasureControlText(control, text);
        const bool fits = textWidth <= displayWidth;
        if (fits && onlyMisfits_) return;
        std::wstring line = Format(L"%s %s\"%s\"", fits ? L"Ok     " : L"Check!!", name.c_str(), text.c_str());
        if (withFigures_) {
            line += Format(L"        #[DisplayWidth: %d, CharWidth: %d, Ctrl: %d, Mrgn: %d, MrgnAdd: %d]#",
                           displayWidth, textWidth, controlWidth, margin, addedMargin);
        }
        lines.push_back(line + L'\n');
    }

    bool onlyMisfits_;
    bool withFigures_;
};

}  // namespace

int IsClipTestEnabled(HANDLE printer) {
    // The keys are tested first, so an ordinary click never reads the printer data. A missing
    // value counts as 0, which is off.
    if (!IsKeyDown(VK_LCONTROL) || !IsKeyDown(VK_LSHIFT) || !IsKeyDown(VK_LMENU)) return 0;
    return ReadPrinterData(printer, L"ClipTest").As<int>().value_or(0);
}

std::vector<std::wstring> DiagnoseLayout(Dialog& dialog, int reportKind) {
    const DialogDescriptor& descriptor = dialog.Descriptor();
    Report report(reportKind);
    report.lines.push_back(Format(L"********** %s Start  ********************\n", descriptor.diagnosticName));
    for (const Row* row : descriptor.AllRows()) {
        const auto list = row->DiagnoseAsList();
        for (const RowControl& control : row->controls) {
            // In a row with a list, only the control that bears the row's own id is taken as that
            // list; its other controls are checked by their window text.
            if (list && control.id == row->id) {
                report.CheckList(dialog.Control(control.id), *list);
            } else {
                report.CheckControl(dialog.Control(control.id));
            }
        }
    }
    for (const Pane* pane : descriptor.panes) {
        for (const Pane::DiagnosedList& list : pane->diagnosedLists) {
            report.CheckList(dialog.Control(list.id), list.diagnosis());
        }
    }
    for (const int id : {IDOK, IDCANCEL, IDC_DEFAULTS, IDHELP}) report.CheckControl(dialog.Control(id));
    report.lines.push_back(Format(L"********** %s Finish ********************\n", descriptor.diagnosticName));
    return report.lines;
}

int MeasureControlText(HWND control, std::wstring_view text) {
    // A memory device context compatible with the screen measures at screen resolution without
    // borrowing one from the window. The control's font must be selected first, or the widths
    // would be those of the default font.
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    const auto font = SelectInto(dc.Get(), GetWindowFont(control));
    SIZE size{};
    GetTextExtentPoint32W(dc.Get(), text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
}

int DisplayWidth(int available) {
    // Leaves 5 percent free, but at least 4 pixels: 200 gives 190, while 60 gives 56 because 5
    // percent would be only 3.
    return std::min(available * 95 / 100, available - 4);
}

int WidthToDisplay(int textWidth) {
    // The inverse of DisplayWidth. Adding 94 rounds the division up, as rounding down could yield
    // a width one pixel short: a text of 191 needs 202, whose display width is 191 again.
    return std::max((textWidth * 100 + 94) / 95, textWidth + 4);
}

}  // namespace orbelis::ui
