#include "dproc/mfp/uni/popups/user_paper_list.h"

#include <windowsx.h>

#include <algorithm>
#include <functional>

#include "base/text.h"
#include "common/dialogs/controls.h"
#include "common/model/capabilities/default_paper.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/capabilities/user_paper_limits.h"
#include "common/model/ui_variants.h"
#include "common/sheet/page_context.h"
#include "common/stores/custom_paper_store.h"
#include "dproc/mfp/uni/constraints/dialog_facts.h"
#include "dproc/mfp/uni/frame/hints.h"
#include "dproc/mfp/uni/frame/input_checks.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/rows/list_box.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/user_paper_list.h"

namespace orbelis::ui {
namespace {

constexpr int16_t kFirstPaperCode = 512;
constexpr size_t kNameLimit = 31;
constexpr size_t kLineLimit = 259;
constexpr int kListTabStop = 200;  // dialog units
constexpr int16_t kMillimetres = 0;
constexpr int16_t kInches = 1;
constexpr int kCustomPaperType3 = 3;

// The range message in inches follows each one in millimetres.

// What the popup edits: the lines of the list, and a copy of the current entry, which the rows edit and which goes
// back into its line whenever it is stored. Lengths are in 0.001 mm, as those of a form.
struct PaperListWork {
    CustomPaperData lines;  // PaperCount is the number of lines
    int32_t current;        // the line of the current entry, or kNoLine
    CustomPaper entry;
};

struct PaperListState {
    PaperListWork work{};
    CustomPaperData stored{};  // as it was read: whose forms OK deletes
    FormEditor* forms = nullptr;
};

// Where the launcher leaves the forms database for the popup that it opens.
struct PendingForms {
    FormEditor* forms = &SpoolerForms();
};

enum class Side { Width, Length };

int16_t LocaleUnit() {
    return IsUserLocaleInch() ? kInches : kMillimetres;
}

size_t MaxPapers() {
    return IsMfpVariant() ? kMaxCustomPapers - 1 : kMaxCustomPapers;
}

PaperListWork& LoadWork(Dialog& dialog) {
    PaperListState& state = dialog.Local<PaperListState>();
    if (state.forms) return state.work;
    state.forms = SheetLocal<PendingForms>(dialog.Context()).forms;
    state.stored = ReadCustomPaperData(dialog.Printer()).value_or(CustomPaperData{});
    PaperListWork& work = state.work;
    const auto used = state.stored.Used();
    std::ranges::copy(used, work.lines.papers);
    work.lines.PaperCount = static_cast<int16_t>(used.size());
    work.current = used.empty() ? kNoLine : 0;
    if (!used.empty()) work.entry = used.front();
    return work;
}

PaperListWork& Work(Dialog& dialog) {
    return dialog.Working<PaperListWork>();
}

std::span<CustomPaper> Lines(PaperListWork& work) {
    return {work.lines.papers, static_cast<size_t>(work.lines.PaperCount)};
}

bool HasEntry(Dialog& dialog) {
    return Work(dialog).current != kNoLine;
}

// The current entry goes back into its line.
void SyncEntry(Dialog& dialog) {
    PaperListWork& work = Work(dialog);
    if (work.current >= 0 && work.current < work.lines.PaperCount) work.lines.papers[work.current] = work.entry;
}

void LoadEntry(Dialog& dialog) {
    PaperListWork& work = Work(dialog);
    const bool valid = work.current >= 0 && work.current < work.lines.PaperCount;
    work.entry = valid ? work.lines.papers[work.current] : CustomPaper{};
    if (!valid) work.current = kNoLine;
}

// In 0.1 mm.
ValueRange RangeOf(Dialog& dialog, Side side) {
    const UserPaperSizeRange range = GetUserPaperSizeRange(&dialog.DeviceOptions(), *dialog.Model().pDeviceOptions,
                                                           dialog.Capabilities(), LargePaper::Excluded);
    return side == Side::Width ? ValueRange{range.minWidth, range.maxWidth}
                               : ValueRange{range.minLength, range.maxLength};
}

Unit UnitOf(Dialog& dialog, int16_t unit) {
    const bool fine = dialog.Capabilities().bPaperFigureMFP;
    if (unit == kInches) return fine ? Unit::ThousandthInch : Unit::HundredthInch;
    return fine ? Unit::TenthMm : Unit::Millimetre;
}

int ToShown(int micrometres, Unit unit) {
    switch (unit) {
        case Unit::Millimetre: return (micrometres + 500) / 1000;
        case Unit::TenthMm: return (micrometres + 50) / 100;
        case Unit::HundredthInch: return (micrometres + 127) / 254;
        default: return (micrometres * 10 + 127) / 254;
    }
}

int ToMicrometres(int shown, Unit unit) {
    switch (unit) {
        case Unit::Millimetre: return shown * 1000;
        case Unit::TenthMm: return shown * 100;
        case Unit::HundredthInch: return shown * 254;
        default: return (shown * 254 + 5) / 10;
    }
}

// Inch bounds are rounded inwards, whole millimetres to the nearest.
ValueRange ShownRange(ValueRange tenths, Unit unit) {
    switch (unit) {
        case Unit::Millimetre: return {(tenths.min + 5) / 10, (tenths.max + 5) / 10};
        case Unit::TenthMm: return tenths;
        case Unit::HundredthInch: return {(tenths.min * 100 + 253) / 254, tenths.max * 100 / 254};
        default: return {(tenths.min * 1000 + 253) / 254, tenths.max * 1000 / 254};
    }
}

int Limit(int value, ValueRange range) {
    return std::max(range.min, std::min(value, range.max));
}

std::wstring LineOf(Dialog& dialog, const CustomPaper& paper) {
    const Unit unit = UnitOf(dialog, paper.unit);
    const auto shown = [&](int32_t size, Side side) {
        const ValueRange range = ShownRange(RangeOf(dialog, side), unit);
        const int value = ToShown(size, unit);
        return FormatValue(IsInch(unit) && value <= 0 ? range.min : Limit(value, range), unit);
    };
    std::wstring line = std::wstring(paper.name, std::find(std::begin(paper.name), std::end(paper.name), L'\0')) +
                        L"\t(" + shown(paper.width, Side::Width) + L" x " + shown(paper.length, Side::Length) +
                        (IsInch(unit) ? L"inch)" : L"mm)");
    if (line.size() > kLineLimit) line.resize(kLineLimit);
    return line;
}

std::vector<ListLine> LinesOf(Dialog& dialog) {
    std::vector<ListLine> lines;
    int index = 0;
    for (const CustomPaper& paper : Lines(Work(dialog))) lines.push_back({LineOf(dialog, paper), index++});
    return lines;
}

// The model's rule for the edit has its own message; a length left empty is refused without one. The rules' bounds
// are in 0.1 mm.
void ShowSideRange(Dialog& dialog, int editId, Side side, const NumberScale& scale) {
    if (side == Side::Length && DlgItemText(dialog.Window(), editId).empty()) return;
    if (ShowTextLimitRangeError(dialog.Window(), editId, {Unit::TenthMm, scale.unit})) return;
    const int message = (side == Side::Width ? kMessageWidthRangeMm : kMessageLengthRangeMm) + IsInch(scale.unit);
    ShowLengthRangeMessage(
        dialog.Window(), message,
        {FormatValue(scale.range.min, scale.unit).c_str(), FormatValue(scale.range.max, scale.unit).c_str()});
}

// The width or length of the current entry, in the entry's own unit. The image area follows it, so that the margin
// on the far side stays.
class PaperSide : public NumberRowOf<PaperSide> {
public:
    PaperSide(int editId, std::string_view featureName, Side side) : NumberRowOf(editId, featureName), side_(side) {
        settings = {side == Side::Width ? Setting(RECORD_FIELD(PaperListWork, entry.width))
                                        : Setting(RECORD_FIELD(PaperListWork, entry.length))};
        commit = Commit::Unchecked;
        complain_ = [editId, side](Dialog& dialog, const NumberScale& scale) {
            ShowSideRange(dialog, editId, side, scale);
        };
    }

private:
    int32_t& Size(Dialog& dialog) const {
        CustomPaper& entry = Work(dialog).entry;
        return side_ == Side::Width ? entry.width : entry.length;
    }

    // Without an entry the ranges are those of the unit that a new entry would take.
    NumberScale Scale(Dialog& dialog) const override {
        const int16_t shown = HasEntry(dialog) ? Work(dialog).entry.unit : LocaleUnit();
        const Unit unit = UnitOf(dialog, shown);
        return {ShownRange(RangeOf(dialog, side_), unit), unit};
    }

    int Load(Dialog& dialog) const override {
        const auto [range, unit] = Scale(dialog);
        const int shown = ToShown(Size(dialog), unit);
        return IsInch(unit) ? Limit(shown, range) : shown;
    }

    void Store(Dialog& dialog, int value) const override {
        // What is shown already stands for the exact size, which reading it again would round.
        if (value == Load(dialog)) return;
        const ValueRange tenths = RangeOf(dialog, side_);
        const auto [range, unit] = Scale(dialog);
        int size = ToMicrometres(value, unit);
        if (IsInch(unit)) {
            size = std::min(size, tenths.max * 100);
        } else if (unit == Unit::Millimetre && value == range.min && value * 10 < tenths.min) {
            size = tenths.min * 100;
        } else if (unit == Unit::Millimetre && value == range.max && value * 10 > tenths.max) {
            size = tenths.max * 100;
        }
        Resize(dialog, size);
    }

    void Resize(Dialog& dialog, int size) const {
        CustomPaper& entry = Work(dialog).entry;
        (side_ == Side::Width ? entry.image.right : entry.image.bottom) += size - Size(dialog);
        Size(dialog) = size;
    }

    Side side_;
};

// After a unit switch a size outside the range takes the nearer bound.
void FitEntryToRange(Dialog& dialog) {
    CustomPaper& entry = Work(dialog).entry;
    for (const Side side : {Side::Width, Side::Length}) {
        const ValueRange range = RangeOf(dialog, side);
        int32_t& size = side == Side::Width ? entry.width : entry.length;
        if (range.min == 0 && range.max == 0) continue;
        const int fitted = Limit(size / 100, range) == size / 100 ? size : Limit(size / 100, range) * 100;
        (side == Side::Width ? entry.image.right : entry.image.bottom) += fitted - size;
        size = fitted;
    }
    SyncEntry(dialog);
}

bool IsNameUnique(Dialog& dialog) {
    PaperListWork& work = Work(dialog);
    const std::wstring name(work.entry.name, std::find(std::begin(work.entry.name), std::end(work.entry.name), L'\0'));
    if (name.empty()) return false;
    const ModelCapabilities& model = dialog.Capabilities();
    const auto named = [&](const auto& paper) { return EqualsNoCase(paper.szText, name); };
    if (std::ranges::any_of(model.pPaperSizeList, named) || std::ranges::any_of(model.pOutPaperSizeList, named)) {
        return false;
    }
    const auto lines = Lines(work);
    const auto isEntry = [&](const CustomPaper& paper) { return EqualsNoCase(paper.name, name); };
    for (size_t index = 0; index < lines.size(); ++index) {
        if (static_cast<int>(index) != work.current && isEntry(lines[index])) return false;
    }
    // A host that tracks changes keeps the forms itself, so theirs do not count. Elsewhere a form of that name is one
    // of ours when an entry had that name as the list was read: OK replaces those forms. The lines cannot tell, for
    // the current one carries the name as it is typed.
    if (IsChangeTrackingOn(dialog.Context())) return true;
    const PaperListState& state = dialog.Local<PaperListState>();
    const std::vector<std::wstring> forms = state.forms->Names(dialog.Printer());
    const bool isForm = std::ranges::any_of(forms, [&](const std::wstring& form) { return EqualsNoCase(form, name); });
    return !isForm || std::ranges::any_of(state.stored.Used(), isEntry);
}

// Paper of the long-length class has its own widths; the user may agree to the nearer one.
bool FitWidthOfLongPaper(Dialog& dialog) {
    const ModelCapabilities& model = dialog.Capabilities();
    CustomPaper& entry = Work(dialog).entry;
    const ValueRange widths{model.nUserLongLengthPaper_WidthMin, model.nUserLongLengthPaper_WidthMax};
    const int length = entry.length / 100;
    const int width = entry.width / 100;
    const bool isLong = model.bUseLongLengthPaper && length >= model.nUserLongLengthPaper_LengthMin &&
                        length <= model.nUserLongLengthPaper_LengthMax;
    if (!isLong || Limit(width, widths) == width) return true;
    const bool narrow = width < widths.min;
    if (!ConfirmChange(dialog.Window(), narrow ? kChangeMessageTooNarrow : kChangeMessageTooWide)) return false;
    const int fitted = (narrow ? widths.min : widths.max) * 100;
    entry.image.right += fitted - entry.width;
    entry.width = fitted;
    return true;
}

// The rules see the size in 0.1 mm, and it keeps that rounding unless they let it be as it was.
bool CheckEntrySize(Dialog& dialog) {
    CustomPaper& entry = Work(dialog).entry;
    const CustomPaper before = entry;
    entry.width /= 100;
    entry.length /= 100;
    DialogFacts& facts = WindowLocal<DialogFacts>(dialog.Window());
    facts.customPaper = &entry;
    const CheckResult result = dialog.Check(IDC_PAPER_LENGTH);
    facts.customPaper = nullptr;
    if (result == CheckResult::Declined) {
        entry = before;
        return false;
    }
    for (const auto size : {&CustomPaper::width, &CustomPaper::length}) {
        const bool untouched = result == CheckResult::Completed && entry.*size == before.*size / 100;
        entry.*size = untouched ? before.*size : entry.*size * 100;
    }
    entry.image.right += entry.width - before.width;
    entry.image.bottom += entry.length - before.length;
    return true;
}

bool Refuse(Dialog& dialog, int focusId) {
    SetDlgItemFocus(dialog.Window(), focusId);
    return false;
}

// Before the current entry is left: at OK, Add and a change of the selection.
bool LeaveEntry(Dialog& dialog) {
    PaperListWork& work = Work(dialog);
    if (!IsNameUnique(dialog)) {
        ShowMessageBoxById(dialog.Window(), kMessageInputErrorCaption, kMessagePaperNameTaken, 0, MB_ICONWARNING,
                           {work.entry.name});
        return Refuse(dialog, IDC_PAPER_NAME);
    }
    if (dialog.Capabilities().bPaper_L_LargerThan_W && work.entry.width > work.entry.length) {
        ShowMessageStrBox(dialog.Window(), kMessageInputErrorCaption, kMessageWiderThanLong, MB_ICONWARNING);
        return Refuse(dialog, IDC_PAPER_WIDTH);
    }
    if (!CheckEditByRule(dialog.Window(), IDC_PAPER_NAME, {.maxLength = kNameLimit})) return false;
    for (const int side : {IDC_PAPER_WIDTH, IDC_PAPER_LENGTH}) {
        if (!dialog.FindRow(side)->Read(dialog, Reading::Final)) return Refuse(dialog, side);
    }
    if (!FitWidthOfLongPaper(dialog) || !CheckEntrySize(dialog)) {
        SyncEntry(dialog);
        return Refuse(dialog, IDC_PAPER_WIDTH);
    }
    SyncEntry(dialog);
    return true;
}

void ChangeSelection(Dialog& dialog) {
    if (HasEntry(dialog) && !LeaveEntry(dialog)) return dialog.Show(IDC_PAPER_LIST);
    dialog.Change(IDC_PAPER_LIST);
}

CustomPaper NewPaper(Dialog& dialog) {
    const Size16 size = dialog.Model().DocDModeDefault.sizInUserDefPaperMM;
    const auto& margins = dialog.Capabilities().rcUserPaperArea;
    CustomPaper paper{};
    paper.width = size.cx * 100;
    paper.length = size.cy * 100;
    paper.image = {margins.left * 100, margins.top * 100, paper.width - margins.right * 100,
                   paper.length - margins.bottom * 100};
    paper.unit = LocaleUnit();
    return paper;
}

int16_t LowestFreeCode(PaperListWork& work) {
    int16_t code = kFirstPaperCode;
    while (std::ranges::any_of(Lines(work), [&](const CustomPaper& paper) { return paper.paper == code; })) ++code;
    return code;
}

void PublishCount(Dialog& dialog) {
    WindowLocal<DialogFacts>(dialog.Window()).list = EditedList{.ownCount = Lines(Work(dialog)).size()};
}

void AddPaper(Dialog& dialog) {
    PaperListWork& work = Work(dialog);
    if (HasEntry(dialog) && !LeaveEntry(dialog)) return;
    if (Lines(work).size() >= MaxPapers()) return;
    CustomPaper paper = HasEntry(dialog) ? work.entry : NewPaper(dialog);
    paper.paper = LowestFreeCode(work);
    work.current = work.lines.PaperCount++;
    work.lines.papers[work.current] = paper;
    work.entry = paper;
    PublishCount(dialog);
    dialog.Recheck();
    SetDlgItemFocus(dialog.Window(), IDC_PAPER_NAME);
}

void DeletePaper(Dialog& dialog) {
    PaperListWork& work = Work(dialog);
    if (!HasEntry(dialog)) return;
    if (ShowMessageBoxById(dialog.Window(), kMessageConfirmCaption, kMessageDeleteQuestion, kMessagePaperTail,
                           MB_YESNO | MB_ICONQUESTION, {work.entry.name}) != IDYES) {
        return;
    }
    const auto lines = Lines(work);
    std::shift_left(lines.begin() + work.current, lines.end(), 1);
    lines.back() = CustomPaper{};
    --work.lines.PaperCount;
    work.current = std::min(work.current, work.lines.PaperCount - 1);
    LoadEntry(dialog);
    PublishCount(dialog);
    dialog.Recheck();
    SetDlgItemFocus(dialog.Window(), HasEntry(dialog) ? IDC_PAPER_LIST : IDC_PAPER_ADD);
}

bool IsNameMissing(Dialog& dialog) {
    const wchar_t* name = Work(dialog).entry.name;
    return HasEntry(dialog) && (name[0] == L'\0' || IsAllBlanks(name));
}

bool MayAdd(Dialog& dialog) {
    return Lines(Work(dialog)).size() < MaxPapers() && !IsNameMissing(dialog);
}

bool HasLines(Dialog& dialog) {
    return !Lines(Work(dialog)).empty();
}

// An entry without a name holds the list until it has one.
bool IsListFree(Dialog& dialog) {
    return HasLines(dialog) && !IsNameMissing(dialog);
}

void EnableOk(Dialog& dialog) {
    EnableWindow(dialog.Control(IDOK), !IsNameMissing(dialog));
}

void ShowFirstHint(Dialog& dialog) {
    ShowPageHint(dialog.Window(), dialog.Context(), IDH_CUSTOM_PAPER_LIST);
}

// The list is written first; only then are the forms of the old entries replaced by those of the new ones, so that a
// list that cannot be written costs no form: that is said, and the popup stays open. A host that tracks changes
// keeps the forms and the printable width itself.
bool StorePapers(Dialog& dialog) {
    PaperListWork& work = Work(dialog);
    if (HasEntry(dialog) && !LeaveEntry(dialog)) return false;
    CustomPaperData block{};
    const auto lines = Lines(work).first(std::min(Lines(work).size(), MaxPapers()));
    std::ranges::copy(lines, block.papers);
    block.PaperCount = static_cast<int16_t>(lines.size());
    const HANDLE printer = dialog.Printer();
    if (!WriteCustomPaperData(printer, block)) {
        ShowSystemErrorBox(dialog.Window(), kMessageInputErrorCaption, GetLastError());
        return false;
    }
    PaperListState& state = dialog.Local<PaperListState>();
    if (IsChangeTrackingOn(dialog.Context())) {
        state.stored = block;
        return true;
    }
    ModelCapabilities& model = dialog.Capabilities();
    model.nPrintableWidth = GetPrintableWidth(model, *dialog.Model().pDeviceOptions, dialog.DeviceOptions());
    for (const CustomPaper& old : state.stored.Used()) {
        if (state.forms->Exists(printer, old.name)) state.forms->Delete(printer, old.name);
    }
    for (const CustomPaper& paper : block.Used()) {
        RECTL area{paper.image.left, paper.image.top, paper.image.right, paper.image.bottom};
        if (model.nCustomPaperType == kCustomPaperType3 && model.nPrintableWidth * 100 < paper.width) {
            area.left = 0;
            area.right = model.nPrintableWidth * 100;
        }
        state.forms->Add(printer, paper.name, {paper.width, paper.length}, area);
    }
    state.stored = block;
    return true;
}

}  // namespace

const DialogDescriptor& UserPaperListPopup() {
    static const DialogDescriptor popup{
        .id = IDD_CUSTOM_PAPER,
        .texts = "Dlg_CustomPaper",
        .helpTopic = 8090,
        .rows =
            {
                ListBox(IDC_PAPER_LIST, "CustomPaperList", RECORD_FIELD(PaperListWork, current), LinesOf)
                    .TabStops({kListTabStop})
                    .Label(IDC_PAPER_LIST_LABEL)
                    .OnStored(LoadEntry)
                    .OnEdit(ChangeSelection)
                    .EnabledIf(IsListFree)
                    .NeverLocked()
                    .Help(8100),
                Button(IDC_PAPER_ADD, "Paper_Add", AddPaper)
                    .StopIcon(IDC_PAPER_LIST_STOP)
                    .EnabledIf(MayAdd)
                    .NeverLocked()
                    .Help(8110),
                Button(IDC_PAPER_DELETE, "Paper_Del", DeletePaper).EnabledIf(HasLines).NeverLocked().Help(8120),
                Caption(IDC_PAPER_ENTRY_GROUP, "Paper_Setting").NeverLocked().Help(8130),
                TextEdit(IDC_PAPER_NAME, "Paper_Name", RECORD_FIELD(PaperListWork, entry.name))
                    .Limit(kNameLimit)
                    .Label(IDC_PAPER_NAME_LABEL)
                    .OnStored(SyncEntry)
                    .EnabledIf(HasEntry)
                    .NeverLocked()
                    .Help(8140),
                PaperSide(IDC_PAPER_WIDTH, "Paper_Width", Side::Width)
                    .Spinner(IDC_PAPER_WIDTH_SPINNER)
                    .RangeLabel(IDC_PAPER_WIDTH_RANGE)
                    .BlankIf(std::not_fn(HasEntry))
                    .Label(IDC_PAPER_WIDTH_LABEL, "Paper_Width")
                    .OnStored(SyncEntry)
                    .EnabledIf(HasEntry)
                    .NeverLocked()
                    .Help(8150),
                PaperSide(IDC_PAPER_LENGTH, "Paper_Length", Side::Length)
                    .Spinner(IDC_PAPER_LENGTH_SPINNER)
                    .RangeLabel(IDC_PAPER_LENGTH_RANGE)
                    .BlankIf(std::not_fn(HasEntry))
                    .Label(IDC_PAPER_LENGTH_LABEL, "Paper_Length")
                    .OnStored(SyncEntry)
                    .EnabledIf(HasEntry)
                    .NeverLocked()
                    .Help(8160),
                Radios("Paper_Unit", RECORD_FIELD(PaperListWork, entry.unit),
                       {{IDC_PAPER_UNIT_MM, kMillimetres, "Paper_MM"}, {IDC_PAPER_UNIT_INCH, kInches, "Paper_Inch"}})
                    .Label(IDC_PAPER_UNIT_LABEL)
                    .OnStored(FitEntryToRange)
                    .EnabledIf(HasEntry)
                    .NeverLocked()
                    .Help(8170),
            },
        .records = {Working(LoadWork)},
        .opening = {.hint = false, .fits = {[](Dialog& dialog) {
                                       ShowFirstHint(dialog);
                                       return false;
                                   }}},
        .extendedCombos = false,
        // Before the first pass, whose stop icon tells that a full list takes no more.
        .onOpen = PublishCount,
        .onUpdate = EnableOk,
        .onAccept = StorePapers,
    };
    return popup;
}

INT_PTR CALLBACK UserPaperListDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(UserPaperListPopup, window, message, wParam, lParam);
}

INT_PTR OpenUserPaperListDlg(HWND parent, const PageContext* context, FormEditor& forms) {
    const LentToSheet lent(context, &PendingForms::forms, forms);
    return RunPopup(parent, IDD_CUSTOM_PAPER, UserPaperListDlgProc, context);
}

}  // namespace orbelis::ui
