#include "dproc/mfp/uni/frame/dialog.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/owner.h"
#include "common/dialogs/controls.h"
#include "common/settings/default_settings.h"
#include "dproc/mfp/uni/frame/hints.h"
#include "dproc/mfp/uni/frame/option_marks.h"
#include "dproc/mfp/uni/frame/stop_icons.h"
#include "resources/dialog_ids.h"

namespace orbelis::ui {
namespace {

constexpr std::string_view kCommonTexts = "Property_0";

const RowControl kStandardButtons[] = {
    {.id = IDOK, .textKey = "OK"},
    {.id = IDCANCEL, .textKey = "Cancel"},
    {.id = IDC_DEFAULTS, .textKey = "Default"},
    {.id = IDHELP, .textKey = "Help"},
};

struct AttachedDialog {
    std::unique_ptr<Dialog> dialog;
};

template <class Value>
auto SetForScope(Value& variable, Value value) {
    return ScopeExit([&variable, previous = std::exchange(variable, value)] { variable = previous; });
}

bool Holds(const Condition& condition, Dialog& dialog) {
    return !condition || condition(dialog);
}

void Run(const Action& action, Dialog& dialog) {
    if (action) action(dialog);
}

std::unique_ptr<RecordCopy> ScratchRecords(const PageContext& context, const ModelContext& model, bool jobTime) {
    if (jobTime || (GetSettingsRecord(&context) && GetDevOptionRecord(&context))) return nullptr;
    return std::make_unique<RecordCopy>(model.DocDModeDefault, model.DevOptionDefault);
}

}  // namespace

Fit Fitting(bool (*fit)(DocDMode&)) {
    return [fit](Dialog& dialog) { return fit(dialog.Settings()); };
}

Fit Fitting(bool (*fit)(const PageContext*)) {
    return [fit](Dialog& dialog) { return fit(dialog.Context()); };
}

std::vector<const Row*> DialogDescriptor::AllRows() const {
    std::vector<const Row*> all;
    for (const AnyRow& row : rows) all.push_back(&*row);
    for (const Pane* pane : panes) {
        for (const AnyRow& row : pane->rows) all.push_back(&*row);
    }
    return all;
}

std::vector<const Row*> DialogDescriptor::RowsWithHosted() const {
    std::vector<const Row*> all = AllRows();
    for (const DialogDescriptor* home : hostedFrom) {
        for (const AnyRow& row : home->rows) all.push_back(&*row);
    }
    return all;
}

RecordView Dialog::RecordsOf(const PageContext& context, const std::optional<JobTimeHost>& jobTime,
                             RecordCopy* scratch) {
    if (jobTime) return {*jobTime->settings, *jobTime->devOption};
    return scratch ? scratch->View() : RecordView{*GetSettingsRecord(&context), *GetDevOptionRecord(&context)};
}

Dialog::Dialog(const DialogDescriptor& descriptor, HWND window, const PageContext& context,
               std::optional<JobTimeHost> jobTime)
    : descriptor_(descriptor),
      window_(window),
      context_(context),
      jobTime_(std::move(jobTime)),
      model_(CurrentModel()),
      sheetUse_(context),
      scratch_(ScratchRecords(context, model_, jobTime_.has_value())),
      records_(RecordsOf(context, jobTime_, scratch_.get())) {
    for (const RecordSource& source : descriptor.records) recordSources_.push_back(&source);
    for (const DialogDescriptor* home : descriptor.hostedFrom) {
        for (const RecordSource& source : home->records) recordSources_.push_back(&source);
    }
    for (const RecordSource* source : recordSources_) working_.push_back(source->locate(*this));
    records_.working = working_;
    backup_ = CopyRecords();
    for (const Row* row : descriptor.AllRows()) {
        if (row->id == 0 || Control(row->id)) rows_.push_back({row, &descriptor});
    }
    // A hosted page holds only some of each page's controls, and no unshown field of theirs.
    for (const DialogDescriptor* home : descriptor.hostedFrom) {
        for (const AnyRow& row : home->rows) {
            if (row->id != 0 && Control(row->id)) rows_.push_back({&*row, home});
        }
    }
}

Dialog* Dialog::Of(HWND window) {
    return HasWindowLocals(window) ? WindowLocal<AttachedDialog>(window).dialog.get() : nullptr;
}

Dialog& Dialog::Attach(const DialogDescriptor& descriptor, HWND window, const PageContext& context,
                       std::optional<JobTimeHost> jobTime) {
    auto& attached = WindowLocal<AttachedDialog>(window).dialog;
    attached = std::make_unique<Dialog>(descriptor, window, context, std::move(jobTime));
    return *attached;
}

const RecordCopy& Dialog::Defaults() {
    if (defaults_) return *defaults_;
    defaults_ = std::make_unique<RecordCopy>(ReadDefaultSettings(Printer()), ReadDefaultDevOption(Printer()), working_);
    const RecordView view = defaults_->View();
    for (size_t index = 0; index < recordSources_.size(); ++index) {
        if (const auto& fill = recordSources_[index]->defaults) fill(*this, view.working[index].bytes);
    }
    return *defaults_;
}

const std::wstring& Dialog::Text(std::string_view key) const {
    const std::wstring& own = TextOf(descriptor_, key);
    if (!own.empty()) return own;
    for (const DialogDescriptor* home : descriptor_.hostedFrom) {
        if (const std::wstring& theirs = TextOf(*home, key); !theirs.empty()) return theirs;
    }
    return model_.texts.dialogs[kCommonTexts][key];
}

std::wstring Dialog::TextOr(std::string_view key, std::wstring_view fallback) const {
    const std::wstring& text = key.empty() ? std::wstring() : Text(key);
    return text.empty() ? std::wstring(fallback) : text;
}

const std::wstring& Dialog::TextOf(const DialogDescriptor& home, std::string_view key) const {
    return model_.texts.dialogs[home.texts][key];
}

HWND Dialog::SheetWindow() const {
    const HWND page = IsHosted() ? GetParent(window_) : window_;
    return GetParent(page);
}

bool Dialog::MayChange() const {
    if (jobTime_) return true;  // the user who prints
    return EditsPrinter(descriptor_.kind) ? CanChangePrinterSettings(&context_) : CanChangeSettings(&context_);
}

const Row* Dialog::FindRow(int controlId) const {
    const auto found =
        std::ranges::find_if(rows_, [&](const RowState& state) { return state.row->FindControl(controlId); });
    return found == rows_.end() ? nullptr : found->row;
}

const Dialog::RowState* Dialog::FindState(int controlId) const {
    const auto found =
        std::ranges::find_if(rows_, [&](const RowState& state) { return state.row->FindControl(controlId); });
    return found == rows_.end() ? nullptr : &*found;
}

Dialog::RowState* Dialog::FindState(int controlId) {
    return const_cast<RowState*>(std::as_const(*this).FindState(controlId));
}

bool Dialog::Locks(const DialogDescriptor& home, const Row* row, int controlId) const {
    if (MayChange()) return false;
    if (!home.locked) return !row || row->locked;
    const auto listed = [&](int id) { return std::ranges::find(*home.locked, id) != home.locked->end(); };
    // A spinner would change the number of a locked edit behind the user's back.
    return listed(controlId) || (row && row->relatedId != 0 && controlId == row->relatedId && listed(row->id));
}

bool Dialog::IsLocked(int controlId) const {
    const RowState* state = FindState(controlId);
    return state ? Locks(*state->home, state->row, controlId) : Locks(descriptor_, nullptr, controlId);
}

std::unique_ptr<RecordCopy> Dialog::CopyRecords() const {
    return std::make_unique<RecordCopy>(records_);
}

void Dialog::Restore(const RecordCopy& copy) {
    copy.CopyTo(records_);
}

bool Dialog::Differs(const Row& row, RecordCopy& other) const {
    return std::ranges::any_of(row.settings, [&](const Setting& setting) {
        return !std::ranges::equal(setting.Bytes(records_), setting.Bytes(other.View()));
    });
}

bool Dialog::ReadRow(RowState& state, Reading reading) {
    if (!state.row->Read(*this, reading)) return false;
    state.shown = state.row->Appearance(*this);
    return true;
}

bool Dialog::Change(int controlId) {
    RowState* state = FindState(controlId);
    if (!state) return false;
    const auto before = CopyRecords();
    if (!ReadRow(*state, Reading::Editing)) return false;
    return Conclude(*state, *before, Stands(*state->row, controlId, *before, state->row->commit == Commit::Checked));
}

bool Dialog::Change(int controlId, const Condition& edit) {
    RowState* state = FindState(controlId);
    if (!state) return false;
    lastCheck_ = CheckResult::NotRun;
    const auto before = CopyRecords();
    return Conclude(*state, *before, edit(*this) && Stands(*state->row, controlId, *before, true));
}

bool Dialog::Stands(const Row& row, int controlId, RecordCopy& before, bool askConstraints) {
    const auto pictureWaits = SetForScope<const DocDMode*>(Sheet().settingsBeforeChange, &before.settings);
    Run(row.onStored, *this);
    if (!row.confirmsAfterCheck && Differs(row, before) && !Holds(row.confirm, *this)) return false;
    if (askConstraints && IsRefusal(Check(controlId))) return false;
    return !row.confirmsAfterCheck || !Differs(row, before) || Holds(row.confirm, *this);
}

bool Dialog::Conclude(RowState& state, RecordCopy& before, bool stands) {
    const Row& row = *state.row;
    if (!stands) {
        Restore(before);
        Run(row.onStored, *this);
        state.shown.reset();
    }
    if (stands && Differs(row, before)) Run(row.onChanged, *this);
    if (stands && !before.IsSameAs(records_)) MarkChanged(!row.leavesPresets);
    Update();
    // A hint may tell of what the controls show, so it follows them.
    if (!row.keepsHint) ShowPageHint(window_, &context_, row.hintPage ? row.hintPage : descriptor_.HintPage());
    return stands;
}

CheckResult Dialog::Check(int controlId) {
    if (jobTime_ && !descriptor_.checksAtJobTime) return lastCheck_ = CheckResult::NotRun;
    const Row* row = FindRow(controlId);
    const auto busy = SetForScope(busy_, true);
    const CheckResult result = GetConstraintChecker(model_).Run(
        window_, row && row->checkedAs ? row->checkedAs : controlId, row ? row->relatedId : 0);
    lastCheck_ = result;
    Run(descriptor_.onChecked, *this);
    return result;
}

void Dialog::Recheck() {
    Check(0);
    ShowPageHint(window_, &context_, descriptor_.HintPage());
}

void Dialog::Update() {
    Run(descriptor_.onUpdate, *this);
    const auto busy = SetForScope(busy_, true);
    for (RowState& state : rows_) {
        if (state.shown != state.row->Appearance(*this)) {
            state.row->Show(*this);
            state.shown = state.row->Appearance(*this);
        }
        if (state.row->IsOwnerDrawn()) InvalidateRect(Control(state.row->id), nullptr, FALSE);
    }
    UpdateStates();
}

void Dialog::UpdateStates() {
    const HWND focus = GetFocus();
    for (RowState& state : rows_) UpdateState(state);
    EnableDlgItemIfVisible(window_, IDC_DEFAULTS, !IsLocked(IDC_DEFAULTS) && Holds(descriptor_.offersDefaults, *this));
    // What a list locks besides the rows: pictures, and the labels that belong to no row.
    if (descriptor_.locked && !MayChange()) {
        for (const int id : *descriptor_.locked) {
            if (!FindState(id)) EnableDlgItemIfVisible(window_, id, FALSE);
        }
    }
    ShowStopIcons(window_);
    // A disabled control that kept the focus would leave the keyboard dead.
    if (IsChild(window_, focus) && !IsWindowEnabled(focus)) SendMessageW(window_, WM_NEXTDLGCTL, 0, FALSE);
}

void Dialog::UpdateState(RowState& state) {
    const Row& row = *state.row;
    const bool shown = Holds(row.shownIf, *this);
    const bool enabled = shown && Holds(row.enabledIf, *this);
    const auto isOffered = [&](const RowControl& input) {
        return input.role == RowControl::Role::Input && !unavailable_.contains(input.id) &&
               !GetConstraintChecker(model_).IsRestricted(descriptor_.id, input.id);
    };
    const auto isFree = [&](const RowControl& input) {
        return isOffered(input) && !Locks(*state.home, &row, input.id);
    };
    state.usable = enabled && std::ranges::any_of(row.controls, isFree);
    // A dialog with a list of its own locks exactly that list: a label or range that it leaves out stays as it
    // would be for a user with permission, even while the input beside it is locked.
    const bool labelsUsable =
        state.home->locked ? enabled && std::ranges::any_of(row.controls, isOffered) : state.usable;

    for (const RowControl& control : row.controls) {
        const bool visible = shown && !unavailable_.contains(control.id);
        if (control.role != RowControl::Role::StopIcon) {
            const bool enable = control.role != RowControl::Role::Input
                                    ? labelsUsable && !Locks(*state.home, &row, control.id)
                                    : state.usable && isFree(control) && Holds(control.enabledIf, *this);
            SetControlState(Control(control.id), visible, enable);
        } else if (StopIconEntry* icon = FindStopIcon(window_, control.id)) {
            icon->offered = visible;
        }
    }
}

void Dialog::Show(int controlId) {
    if (RowState* state = FindState(controlId)) state->shown.reset();
    Update();
}

void Dialog::ShowAll() {
    for (RowState& state : rows_) state.shown.reset();
    Update();
}

void Dialog::MarkChanged(bool tellPanes) {
    const DialogKind kind = descriptor_.kind;
    if (!MayChange() || kind == DialogKind::ChildPage) return;
    if (kind == DialogKind::Popup) {
        // The page that opened the popup counts its OK as a change, and only then do its favourites no longer name
        // the settings: a Cancel gives back what a favourite gave. A popup that says so marks the page at once.
        if (Dialog* page = descriptor_.marksOpener ? OpeningPage() : nullptr) page->MarkChanged(tellPanes);
        return;
    }
    // The page that hosts this one marks the real sheet, and tells its panes.
    if (Dialog* host = IsHosted() ? Of(GetParent(window_)) : nullptr) return host->MarkChanged(tellPanes);
    PropSheet_Changed(GetParent(window_), window_);
    if (tellPanes) TellPanes();
}

Dialog* Dialog::OpeningPage() const {
    // A modal popup is owned by the top window of its opener: the sheet, or the popup that opened it.
    for (HWND owner = GetParent(window_); owner; owner = GetParent(owner)) {
        if (Dialog* dialog = Of(owner)) {
            if (dialog->IsPage()) return dialog;
            continue;
        }
        const HWND page = PropSheet_GetCurrentPageHwnd(owner);
        return page ? Of(page) : nullptr;
    }
    return nullptr;
}

void Dialog::TellPanes() {
    if (Dialog* host = IsHosted() ? Of(GetParent(window_)) : nullptr) return host->TellPanes();
    for (const Pane* pane : descriptor_.panes) Run(pane->onChanged, *this);
}

bool Dialog::OpenPopup(const Launcher& launcher, PopupPictures pictures) {
    if (pictures == PopupPictures::Live || !descriptor_.bracketsPopups.value_or(IsPage()))
        return launcher(window_, &context_) == IDOK;
    SetPopupOpen(&context_, true);
    const ScopeExit close([this] { SetPopupOpen(&context_, false); });
    return launcher(window_, &context_) == IDOK;
}

void Dialog::SetTexts() {
    // An empty text leaves that of the template.
    const auto set = [this](HWND window, std::string_view key) {
        if (const std::wstring& text = Text(key); window && !text.empty()) SetWindowTextW(window, text.c_str());
    };
    set(window_, descriptor_.caption.empty() ? descriptor_.texts : descriptor_.caption);
    for (const RowControl& button : kStandardButtons) set(Control(button.id), button.textKey);
    if (!descriptor_.defaultsText.empty()) set(Control(IDC_DEFAULTS), descriptor_.defaultsText);
    for (const RowState& state : rows_) {
        for (const RowControl& control : state.row->controls) {
            const std::wstring& own = TextOf(*state.home, control.textKey);
            if (const HWND window = Control(control.id); window && !own.empty()) {
                SetWindowTextW(window, own.c_str());
            } else {
                set(window, control.textKey);
            }
        }
    }
}

void Dialog::Open() {
    {
        const auto busy = SetForScope(busy_, true);
        SetTexts();
        StoreStopIconRects(window_);
        for (const RowState& state : rows_) {
            state.row->Open(*this);
            for (const RowControl& control : state.row->controls) {
                if (const auto& isAvailable = state.home->isAvailable; isAvailable && !isAvailable(*this, control.id)) {
                    unavailable_.insert(control.id);
                }
            }
        }
        Run(descriptor_.onOpen, *this);
    }
    if (!IsPage()) return Load();
    // The sheet activates a page before it shows it; the values wait for that.
    ShowPageHint(window_, &context_, descriptor_.HintPage());
    UpdateStates();
}

void Dialog::Load() {
    const Opening& opening = descriptor_.opening;
    // Marks of staples and holes that conflict with the binding are only ever added; a page that comes to the front
    // makes them anew for the present binding, or an old binding edge would go on marking them.
    if (IsPage()) ClearFinisherOptionFlags(Capabilities());
    if (!loaded_ && opening.cancelUndoesCheck) backup_ = CopyRecords();
    if (opening.check) Check(0);
    if (!loaded_ && !opening.cancelUndoesCheck) backup_ = CopyRecords();
    for (const Fit& fit : opening.fits) {
        if (fit(*this)) MarkChanged();
    }
    if (opening.checkAfterFits) Check(0);
    if (IsPage()) UpdateFinisherOptionFlags(Capabilities(), Settings());
    ShowAll();
    if (opening.hint) ShowPageHint(window_, &context_, descriptor_.HintPage());
    if (!loaded_ && opening.cancelKeepsFits) backup_ = CopyRecords();
    loaded_ = true;
}

bool Dialog::ValidateRow(RowState& state, bool evenUnusable) {
    const Row& row = *state.row;
    // When an earlier row has set this one's field, the control is out of date.
    if (const auto shown = state.shown; (state.usable || evenUnusable) && shown == row.Appearance(*this)) {
        // What the user cannot reach is taken if it is good, and never keeps the dialog.
        if (!ReadRow(state, state.usable ? Reading::Final : Reading::Editing)) return !state.usable;
        if (state.shown != shown) MarkChanged();
    }
    Run(row.onStored, *this);
    return !state.usable || Holds(row.validate, *this);
}

bool Dialog::Validate() {
    // Without a list of its own, a dialog has nothing that such a user may have changed.
    if (!MayChange() && !descriptor_.locked) return true;
    for (RowState& state : rows_) {
        if (ValidateRow(state, false)) continue;
        SetDlgItemFocus(window_, state.row->id);
        return false;
    }
    return Holds(descriptor_.onAccept, *this);
}

bool Dialog::Leave() {
    if (!MayChange()) return true;
    if (!IsHosted()) return LeaveAs(descriptor_);
    // The copies on a hosted page are left as their own pages would be.
    return LeaveAs(descriptor_) &&
           std::ranges::all_of(descriptor_.hostedFrom, [this](const DialogDescriptor* home) { return LeaveAs(*home); });
}

bool Dialog::LeaveAs(const DialogDescriptor& home) {
    const PageHabits& habits = home.page;
    if (!habits.validatesOnLeave && !habits.readsOnLeave) return true;
    if (!habits.validatesOnLeave || !habits.leaveChecks) {
        for (RowState& state : rows_) {
            if (state.home != &home || ValidateRow(state, false) || !habits.validatesOnLeave) continue;
            SetDlgItemFocus(window_, state.row->id);
            return false;
        }
        return !habits.validatesOnLeave || &home != &descriptor_ || Holds(home.onAccept, *this);
    }
    for (const int id : *habits.leaveChecks) {
        RowState* state = FindState(id);
        // An absent control reads as acceptable.
        if (!state || state->home != &home || unavailable_.contains(id) || !Holds(state->row->shownIf, *this)) continue;
        if (ValidateRow(*state, true)) continue;
        SetDlgItemFocus(window_, id);
        return false;
    }
    return &home != &descriptor_ || Holds(home.onAccept, *this);
}

bool Dialog::TakeDefault(const Row& row) {
    Defaults();
    // A setting whose control the model does not offer is none of the user's, and stays as it is.
    if (unavailable_.contains(row.id)) return false;
    if (!Holds(row.defaultsIf, *this) || !Differs(row, *defaults_)) return false;
    for (const Setting& setting : row.settings) {
        std::ranges::copy(setting.Bytes(defaults_->View()), setting.Bytes(records_).begin());
    }
    Run(row.onStored, *this);
    Run(row.onChanged, *this);
    return true;
}

void Dialog::RestoreDefaults() {
    FocusDlgItemIfNeeded(window_, IDC_DEFAULTS);
    tookDefaults_.clear();
    if (descriptor_.defaultsOnlyShown) {
        // The controls show the defaults while the settings keep what they hold, until the popup reads its controls.
        const auto kept = CopyRecords();
        for (const RowState& state : rows_) TakeDefault(*state.row);
        ShowAll();
        Restore(*kept);
        for (RowState& state : rows_) state.shown = state.row->Appearance(*this);
        return;
    }
    for (const RowState& state : rows_) {
        if (TakeDefault(*state.row)) tookDefaults_.insert(state.row->id);
    }
    Run(descriptor_.onDefaults, *this);
    // Only what a row took counts; what the dialog puts back besides, such as colour profiles, does not. A page
    // passes only then; a popup always does, as it does when it opens.
    if (descriptor_.checkAfterDefaults && (TookDefaults() || !IsPage())) Recheck();
    if (TookDefaults()) MarkChanged();
    ShowAll();
}

void Dialog::Accept() {
    if (!Validate()) return;
    // The settings already hold what the popup shows: without permission too, nothing else is put back.
    EndDialog(window_, IDOK);
}

void Dialog::Cancel() {
    // An edit that loses the focus to the closing must not store anything more.
    busy_ = true;
    Run(descriptor_.onCancel, *this);
    if (descriptor_.cancelRestores) Restore(*backup_);
    EndDialog(window_, IDCANCEL);
}

}  // namespace orbelis::ui
