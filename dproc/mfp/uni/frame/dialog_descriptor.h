// DialogDescriptor: all that is particular to one page or popup. The frame does the rest.
//
// Write it as a function-local static, list it in dialog_catalog.cpp, and give it a template in
// resources/dialogs, or samples of the forms that it builds at run time. popups/print_position.cpp is the smallest
// example, docs/dialogs.md the guide.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "common/dialogs/help.h"
#include "common/sheet/page_context.h"
#include "dproc/mfp/uni/frame/row.h"

namespace orbelis::ui {

enum class DialogKind {
    Popup,         // edits the job's settings
    DevicePopup,   // edits the device options, and marks its owner changed
    DocumentPage,  // a tab of the printing preferences
    PrinterPage,   // a tab of the printer's properties: edits the device options, which Apply writes to printer data
    ChildPage,     // a modeless page in a popup's tab control; the popup has OK, Cancel and the backup
};

// What a child page answers its container (child_pages.h); each answer is the page's message result.
struct PageAnswers {
    Condition mayLeave = {};  // whether the container may show another tab; false refuses
    Action onTabChanged = {};
    Action onActivated = {};  // the container has come to the front
    // OK of the container asks the page's Validate, and with it the descriptor's onAccept.
};

// Whether a dialog of this kind is a page of a property sheet.
constexpr bool IsPageKind(DialogKind kind) {
    return kind == DialogKind::DocumentPage || kind == DialogKind::PrinterPage;
}

// Whether it edits the device options, under the printer's permission.
constexpr bool EditsPrinter(DialogKind kind) {
    return kind == DialogKind::DevicePopup || kind == DialogKind::PrinterPage;
}

// Something that several pages share, such as the printer view or the favourites.
struct Pane {
    // Their texts come from the common table.
    Rows rows = {};

    // Sees every message from WM_INITDIALOG on, before the page does; it cannot keep one back.
    std::function<void(Dialog&, UINT, WPARAM, LPARAM)> hook = {};

    // Runs whenever the page is marked changed.
    Action onChanged = {};

    // The help of its controls that are no row's.
    HelpTable otherHelp = {};

    // Its lists that are no row's, whose entries the layout diagnostic checks.
    struct DiagnosedList {
        int id = 0;
        std::function<ListDiagnosis()> diagnosis;
    };
    std::vector<DiagnosedList> diagnosedLists = {};
};

// Where a dialog finds a working record of its own (see setting.h): in dialog.Local<T>(), in the sheet state, or in
// the container of a child page. Asked once, when the dialog is made; the record must outlive the dialog.
struct RecordSource {
    std::function<WorkingRecord(Dialog&)> locate;
    // Fills what Defaults gives the record; without it, Defaults leaves the record as it is.
    std::function<void(Dialog&, std::span<uint8_t>)> defaults = {};
};

template <class Record>
RecordSource Working(Record& (*locate)(Dialog&), void (*defaults)(Dialog&, Record&) = nullptr) {
    RecordSource source{[locate](Dialog& dialog) { return WorkingRecordOf(locate(dialog)); }};
    if (defaults) {
        source.defaults = [defaults](Dialog& dialog, std::span<uint8_t> bytes) {
            defaults(dialog, *reinterpret_cast<Record*>(bytes.data()));
        };
    }
    return source;
}

// Brings the settings into line and answers whether it had to change them.
using Fit = std::function<bool(Dialog&)>;

// A fit of the settings record alone, or of the page.
Fit Fitting(bool (*fit)(DocDMode&));
Fit Fitting(bool (*fit)(const PageContext*));

// What a dialog does when it opens; a page does it at every activation.
struct Opening {
    bool check = true;  // a constraint pass, before the controls are filled
    bool hint = true;
    std::vector<Fit> fits = {};  // after that pass; on a page, one that acts counts as a change
    bool checkAfterFits = false;
    bool cancelKeepsFits = false;  // the backup is taken after the fits, not before
    // The backup is taken before the opening pass, so that Cancel gives back also what that pass changed.
    bool cancelUndoesCheck = false;
};

// What a page does as a page of its sheet. The defaults are those of the tabs of the printing preferences.
struct PageHabits {
    bool validatesOnLeave = true;  // a bad entry keeps the page in front
    bool readsOnLeave = false;  // without validatesOnLeave: every row is read, and the page is left whatever they hold
    // What leaving the page reads, in this order, whether the controls are enabled or not; the first bad entry keeps
    // the page. Without it, every usable row. A control that the user cannot reach never keeps the page: its entry
    // is read if it is good and passed over if it is not, or the user would be caught on the page.
    std::optional<std::vector<int>> leaveChecks = {};
    bool appliesAtInit = true;   // the settings that the opening fits changed are applied at once
    bool commonHook = true;      // the hook that all tabs of the printing preferences share
    bool destroyAnswer = false;  // what the page answers to WM_DESTROY
};

// A template made for one form of a dialog whose controls are known only when it opens, and what the dialog works on
// in that form, for as long as this lives.
class BuiltForm {
public:
    virtual ~BuiltForm() = default;
    virtual const DLGTEMPLATE* Template() const = 0;
};

// A form in which the tests and the album open such a dialog, for a page of the sheet of `context`.
struct FormSample {
    std::string_view name;  // of its picture
    std::function<std::unique_ptr<BuiltForm>(const PageContext& context)> build;
};

inline constexpr int kNotHooked = -1;

struct DialogDescriptor {
    DialogKind kind = DialogKind::Popup;
    int id = 0;      // of the template, the hints and the device library's hook
    int hookId = 0;  // for the device library's hook, where it is not `id`; kNotHooked for a dialog that it never sees
    int hintId = 0;  // whose hints the dialog shows, where they are not `id`'s

    std::string_view texts;              // section of the data file
    std::string_view caption = {};       // its key there, where that is not the section's name
    std::string_view defaultsText = {};  // the key there of the Defaults button's text, where it has one of its own
    int helpTopic = kNoHelp;
    int defaultsHelpTopic = kDefaultsHelpTopic;
    HelpTable otherHelp = {};               // of the controls that are no row's
    std::wstring_view diagnosticName = {};  // empty: Help never runs the layout diagnostic
    int logo = 0;                           // that the device library paints on a page

    // In the order of validation and of Defaults. OK, Cancel, Help, Defaults and the hint area
    // need no row.
    Rows rows;
    std::vector<const Pane*> panes = {};

    // What the dialog edits besides the settings and the device options.
    std::vector<RecordSource> records = {};

    Opening opening = {};
    PageHabits page = {};
    PageAnswers pageAnswers = {};  // of a child page
    // While a popup of it is open, the pictures behind it show the settings as they were; on by default for a page.
    std::optional<bool> bracketsPopups = {};
    bool cancelRestores = true;      // false: Cancel only ends the popup, and what it changed stays
    bool extendedCombos = true;      // the extended keyboard interface, and tips for marked entries
    bool checkAfterDefaults = true;  // when Defaults took anything, a constraint pass follows
    bool checksAtJobTime = true;     // false: opened on a job's records at its start, it asks no rule at all
    // Defaults only puts the defaults into the controls; they reach the settings when the popup is accepted.
    bool defaultsOnlyShown = false;
    // Whether Defaults has anything to give now, where that is not always so; the button is disabled while not.
    Condition offersDefaults = {};
    // A popup that marks its opener's sheet changed, and tells its favourites, at every change that stands, and not
    // only when it is accepted.
    bool marksOpener = false;

    // A page laid into another page, as the child of My Tab: besides its own rows it has those rows of these pages
    // whose controls its window holds. Each such row keeps its page's texts and availability, and a change marks the
    // page that hosts it.
    std::vector<const DialogDescriptor*> hostedFrom = {};

    // Asked once for each control of the rows; one that the model does not offer stays hidden.
    std::function<bool(Dialog&, int controlId)> isAvailable = {};

    Action onOpen = {};       // once, when the texts are set and before any value is shown
    Action onChecked = {};    // after every constraint pass
    Action onUpdate = {};     // whenever the controls are about to follow the settings
    Action onDefaults = {};   // after the rows have taken their defaults
    Condition onAccept = {};  // after all rows are read; false keeps the dialog
    Action onCancel = {};     // before the records are put back, for what else the dialog has to put back
    Action onApply = {};      // a page's own work when the sheet is applied, such as writing its printer data
    Action onApplied = {};    // after the plug-in has taken the sheet's apply, for what must outlast its writes
    Action onDestroy = {};    // when the window goes, before the frame lets go of it

    // Sees a message just before the frame handles it; a result ends its handling.
    std::function<std::optional<INT_PTR>(Dialog&, UINT, WPARAM, LPARAM)> onMessage = {};

    // The controls that a user without permission may not use, where the dialog has a list of its own: each is
    // disabled, and so is the spinner of a listed edit. The rest stays usable, to look at
    // settings with. Without a list, the controls of every row that is not NeverLocked, and Defaults.
    std::optional<std::vector<int>> locked = {};

    // A dialog whose template is made when it opens has none in resources: the forms that stand for it in the
    // catalogue, one at least.
    std::vector<FormSample> samples = {};

    // The id under which the device library's hook knows the dialog.
    int DeviceHookId() const { return hookId ? hookId : id; }
    // The page whose hints the dialog shows.
    int HintPage() const { return hintId ? hintId : id; }

    // The dialog's own rows, then those of its panes.
    std::vector<const Row*> AllRows() const;
    // And then those of the pages that it hosts.
    std::vector<const Row*> RowsWithHosted() const;
};

// What WM_HELP and WM_CONTEXTMENU show for each control: that of its row unless the control has a topic of its own,
// of the hosted pages' rows, and the rest. The first entry of an id is the one that counts.
HelpTable HelpTableOf(const DialogDescriptor& descriptor);

// The body of every dialog procedure. The parameter of WM_INITDIALOG is the PageContext.
INT_PTR RunDialogMessage(const DialogDescriptor& (*descriptor)(), HWND window, UINT message, WPARAM wParam,
                         LPARAM lParam) noexcept;

}  // namespace orbelis::ui
