#include "dproc/mfp/uni/frame/dialog.h"

#include <algorithm>
#include <cstring>

#include "base/owner.h"
#include "common/dialogs/controls.h"
#include "dproc/mfp/uni/frame/hints.h"
#include "dproc/mfp/uni/frame/option_marks.h"
#include "dproc/mfp/uni/frame/stop_icons.h"
#include "dproc/mfp/uni/settings/default_settings.h"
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
    for (const RecordSource& source : descriptor.records) working_.push_back(source.locate(*this));
    records_.working = working_;
    backup_ = CopyRecords();
    for (const Row* row : descriptor.AllRows()) {
        if (row->id == 0 || Control(row->id)) rows_.push_back({row});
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
    for (size_t index = 0; index < descriptor_.records.size(); ++index) {
        if (const auto& fill = descriptor_.records[index].defaults) fill(*this, view.working[index].bytes);
    }
    return *defaults_;
}

int Dialog::HookId() const {
    return descriptor_.hookId ? descriptor_.hookId : descriptor_.id;
}

const std::wstring& Dialog::Text(std::string_view key) const {
    const std::wstring& own = model_.texts.dialogs[descriptor_.texts][key];
    return own.empty() ? model_.texts.dialogs[kCommonTexts][key] : own;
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

Dialog::RowState* Dialog::FindState(int controlId) {
    const auto found = std::ranges::find(rows_, FindRow(controlId), &RowState::row);
    return found == rows_.end() ? nullptr : &*found;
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
    const auto before = CopyRecords();
    return Conclude(*state, *before, edit(*this) && Stands(*state->row, controlId, *before, true));
}

bool Dialog::Stands(const Row& row, int controlId, RecordCopy& before, bool askConstraints) {
    const auto pictureWaits = SetForScope<const DocDMode*>(Sheet().settingsBeforeChange, &before.settings);
    Run(row.onStored, *this);
    if (Differs(row, before) && !Holds(row.confirm, *this)) return false;
    return !askConstraints || !IsRefusal(Check(controlId));
}

bool Dialog::Conclude(RowState& state, RecordCopy& before, bool stands) {
    const Row& row = *state.row;
    if (!stands) {
        Restore(before);
        Run(row.onStored, *this);
        state.shown.reset();
    }
    ShowPageHint(window_, &context_, row.hintPage ? row.hintPage : descriptor_.id);
    if (stands && Differs(row, before)) Run(row.onChanged, *this);
    if (stands && !before.IsSameAs(records_)) MarkChanged();
    Update();
    return stands;
}

CheckResult Dialog::Check(int controlId) {
    const Row* row = FindRow(controlId);
    const auto busy = SetForScope(busy_, true);
    const CheckResult result = GetConstraintChecker(model_).Run(
        window_, row && row->checkedAs ? row->checkedAs : controlId, row ? row->relatedId : 0);
    Run(descriptor_.onChecked, *this);
    return result;
}

void Dialog::Recheck() {
    Check(0);
    ShowPageHint(window_, &context_, descriptor_.id);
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
    EnableDlgItemIfVisible(window_, IDC_DEFAULTS, MayChange());
    ShowStopIcons(window_);
    // A disabled control that kept the focus would leave the keyboard dead.
    if (IsChild(window_, focus) && !IsWindowEnabled(focus)) SendMessageW(window_, WM_NEXTDLGCTL, 0, FALSE);
}

void Dialog::UpdateState(RowState& state) {
    const Row& row = *state.row;
    const bool shown = Holds(row.shownIf, *this);
    const bool enabled = shown && (MayChange() || !row.locked) && Holds(row.enabledIf, *this);
    const auto isFree = [&](const RowControl& input) {
        return input.role == RowControl::Role::Input && !unavailable_.contains(input.id) &&
               !GetConstraintChecker(model_).IsRestricted(descriptor_.id, input.id);
    };
    state.usable = enabled && std::ranges::any_of(row.controls, isFree);

    for (const RowControl& control : row.controls) {
        const bool visible = shown && !unavailable_.contains(control.id);
        if (control.role != RowControl::Role::StopIcon) {
            const bool free =
                control.role != RowControl::Role::Input || (isFree(control) && Holds(control.enabledIf, *this));
            SetControlState(Control(control.id), visible, state.usable && free);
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

void Dialog::MarkChanged() {
    const DialogKind kind = descriptor_.kind;
    if (kind == DialogKind::Popup || kind == DialogKind::ChildPage || !MayChange()) return;
    PropSheet_Changed(GetParent(window_), window_);
    for (const Pane* pane : descriptor_.panes) Run(pane->onChanged, *this);
}

bool Dialog::OpenPopup(const Launcher& launcher) {
    if (!descriptor_.bracketsPopups.value_or(IsPage())) return launcher(window_, &context_) == IDOK;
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
    for (const RowState& state : rows_) {
        for (const RowControl& control : state.row->controls) set(Control(control.id), control.textKey);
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
                if (descriptor_.isAvailable && !descriptor_.isAvailable(*this, control.id)) {
                    unavailable_.insert(control.id);
                }
            }
        }
        Run(descriptor_.onOpen, *this);
    }
    if (!IsPage()) return Load();
    // The sheet activates a page before it shows it; the values wait for that.
    ShowPageHint(window_, &context_, descriptor_.id);
    UpdateStates();
}

void Dialog::Load() {
    const Opening& opening = descriptor_.opening;
    // Marks of staples and holes that conflict with the binding are only ever added; a page that comes to the front
    // makes them anew for the present binding, or an old binding edge would go on marking them.
    if (IsPage()) ClearFinisherOptionFlags(Capabilities());
    if (opening.check) Check(0);
    if (!loaded_) backup_ = CopyRecords();
    for (const Fit& fit : opening.fits) {
        if (fit(*this)) MarkChanged();
    }
    if (opening.checkAfterFits) Check(0);
    if (IsPage()) UpdateFinisherOptionFlags(Capabilities(), Settings());
    if (opening.hint) ShowPageHint(window_, &context_, descriptor_.id);
    ShowAll();
    if (!loaded_ && opening.cancelKeepsFits) backup_ = CopyRecords();
    loaded_ = true;
}

bool Dialog::ValidateRow(RowState& state) {
    const Row& row = *state.row;
    // When an earlier row has set this one's field, the control is out of date.
    if (const auto shown = state.shown; state.usable && shown == row.Appearance(*this)) {
        if (!ReadRow(state, Reading::Final)) return false;
        if (state.shown != shown) MarkChanged();
    }
    Run(row.onStored, *this);
    return !state.usable || Holds(row.validate, *this);
}

bool Dialog::Validate() {
    if (!MayChange()) return true;
    for (RowState& state : rows_) {
        if (ValidateRow(state)) continue;
        SetDlgItemFocus(window_, state.row->id);
        return false;
    }
    return Holds(descriptor_.onAccept, *this);
}

void Dialog::TakeDefault(const Row& row) {
    Defaults();
    if (!Holds(row.defaultsIf, *this) || !Differs(row, *defaults_)) return;
    for (const Setting& setting : row.settings) {
        std::ranges::copy(setting.Bytes(defaults_->View()), setting.Bytes(records_).begin());
    }
    Run(row.onStored, *this);
    Run(row.onChanged, *this);
}

void Dialog::RestoreDefaults() {
    FocusDlgItemIfNeeded(window_, IDC_DEFAULTS);
    const auto before = CopyRecords();
    for (const RowState& state : rows_) TakeDefault(*state.row);
    Run(descriptor_.onDefaults, *this);
    if (descriptor_.checkAfterDefaults) Recheck();
    if (!before->IsSameAs(records_)) MarkChanged();
    ShowAll();
}

void Dialog::Accept() {
    if (!Validate()) return;
    // Even the opening fits are a change, which a user without permission may not make.
    if (!MayChange()) Restore(*backup_);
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
