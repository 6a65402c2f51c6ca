/*
 * Runs a constraint pass over the settings of a dialog: it settles the values first and then shows
 * what the rules make of them. RunPass finds the window's context, gathers everything into a Pass,
 * identifies what changed and binds the constraint table to that pass. SettleSettings may refuse
 * the change, ask the user or change dependent values; ShowOutcome then updates control states,
 * tips and hints. The table, rules and tips belong to the engine and are shared by all its passes,
 * so the table is bound for one pass and unbound at its end.
 */
#include "dproc/mfp/uni/constraints/constraint_engine.h"

#include <algorithm>
#include <memory>

#include "base/owner.h"
#include "common/model/ui_variants.h"
#include "dproc/mfp/uni/constraints/control_ids.h"
#include "dproc/mfp/uni/constraints/control_states.h"
#include "dproc/mfp/uni/constraints/fixed_checks.h"
#include "dproc/mfp/uni/constraints/fixed_hints.h"
#include "dproc/mfp/uni/constraints/per_page_rules.h"
#include "dproc/mfp/uni/constraints/prohibitions.h"
#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/stop_icons.h"
#include "dproc/mfp/uni/view/preset_pane.h"
#include "generated/text_ids.h"

namespace orbelis::ui {
namespace {

/// The warning names what the rules hold against the value as well as what the built-in checks do, whichever refuses.
bool RefusesChange(const Pass& pass) {
    ConstraintMessage refusal(pass.model.texts.CstMessageStr, true);
    const bool byRule = IsChangeProhibited(pass, refusal);
    // Counted between the two checks, so that reasons added by the fixed checks can be told apart:
    // 2 before and 3 after means they refuse too, even if no rule did.
    const std::size_t ruleReasons = refusal.Given();
    FixedRefusalChecks(pass, refusal);
    if (!byRule && refusal.Given() == ruleReasons) return false;
    refusal.ShowConstraintWarning();
    return true;
}

/// False, with nothing changed, when the user does not want them.
bool MakeDependentChanges(const Pass& pass) {
    // Changes are only collected in pending until the user has agreed, which is what lets a
    // refusal return with the settings untouched.
    PendingValues pending;
    ConstraintMessage question(pass.model.texts.ChgMessageStr, pass.IsChange() && pass.devOption.DisplayConstMsg);
    ComputeForcedChanges(pass, pending, question);
    if (pass.perPageRules) ComputePerPageChanges(pass, pending, question);
    FixedChangeQuestions(pass, pending, question);
    if (question.HasReason()) {
        if (!question.AskConstraintChange()) return false;
        // Another pass run while the question is open would leave the shared table unbound at its
        // end, so this pass binds again before applying anything.
        pass.Bind();
    }
    pending.Apply(pass);
    if (pass.perPageRules) StoreWorkingCopy(pass);
    SilentFixedChanges(pass);
    return true;
}

/// Everything of a pass that may change the settings.
CheckResult SettleSettings(const Pass& pass) {
    // A pass without a change starts from clean rule marks and applies the fixed settings; it
    // cannot be refused, as the refusal checks run only for a change.
    if (!pass.IsChange()) {
        for (ConstraintFeature& feature : pass.table.Features()) feature.ruleMarked.clear();
        ApplyFixedSettings(pass);
    }
    ResetFixedMarks(pass);
    if (pass.IsChange() && RefusesChange(pass)) return CheckResult::Forbidden;

    // The question about the entry comes before any dependent change, so declining it leaves those
    // unmade.
    const bool asksAboutEntry = pass.perPageRules && IsPerPageQuestionDue(pass);
    if (asksAboutEntry && !AskPerPageQuestion(pass)) return CheckResult::PerPageDeclined;
    if (MakeDependentChanges(pass)) return asksAboutEntry ? CheckResult::PerPageApplied : CheckResult::Completed;
    if (pass.IsChangeOf("PerPageSetting")) ClearListConflictMark(pass);
    return CheckResult::Declined;
}

// The sources are tried in order: a device option, the per-page column, then an ordinary control.
// Only the last sets changedControl, and changed stays null if nothing is found.
void IdentifyChange(Pass& pass) {
    if (!pass.IsChange()) return;
    if (pass.deviceOption) {
        pass.changed = pass.deviceOption;
    } else if (pass.changedId == control::kPerPageColumn && pass.facts.perPage) {
        // The column is known by its value, so the option record supplies the keyword that leads
        // to the feature.
        const OptionRecord* column = FindOptionByValue(pass.model.PerPageListItems, pass.facts.perPage->column);
        pass.changed = column ? pass.table.Find(column->szKeyword) : nullptr;
    } else if ((pass.changedControl = pass.table.FindControl(pass.dialogId, pass.changedId))) {
        pass.changed = pass.changedControl->owner;
    }
}

// Windows that are no Dialog keep their context in DWLP_USER; one without a host block counts as
// none, and RunPass then gives NotRun.
const PageContext* ContextOf(HWND window) {
    if (const Dialog* dialog = Dialog::Of(window)) return dialog->Context();
    const auto* context = reinterpret_cast<const PageContext*>(GetWindowLongPtrW(window, DWLP_USER));
    return GetHostBlock(context) ? context : nullptr;
}

RecordView RecordsOf(HWND window, const PageContext* context, const ModelContext& model) {
    if (const Dialog* dialog = Dialog::Of(window)) return dialog->Records();
    if (GetSettingsRecord(context) && GetDevOptionRecord(context))
        return {*GetSettingsRecord(context), *GetDevOptionRecord(context)};
    // A window with no records of its own works on a copy of the model's defaults, made once and
    // kept with the window for later passes.
    auto& scratch = WindowLocal<std::optional<RecordCopy>>(window);
    if (!scratch) scratch = RecordCopy{model.DocDModeDefault, model.DevOptionDefault};
    return scratch->View();
}

class ConstraintEngine : public ConstraintChecker {
public:
    ConstraintEngine(ModelContext& model, std::span<const ConstraintItemTemplate> items)
        : model_(model), roles_(RolesOf(*model.pCapabilities)), table_(model, items), rules_(model, table_) {}

    CheckResult Run(HWND dialog, int changedControl, int relatedControl) override {
        const CheckResult result = RunPass(dialog, changedControl, std::nullopt);
        // InvalidateRect with a null window repaints every window on the desktop, so a missing
        // related control has to be skipped.
        if (const HWND related = relatedControl ? GetDlgItem(dialog, relatedControl) : nullptr)
            InvalidateRect(related, nullptr, FALSE);
        return result;
    }

    bool IsRestricted(int dialogId, int controlId) const override { return table_.IsRestricted(dialogId, controlId); }

    std::wstring FindOptionTipText(int controlId, int optionValue) const override {
        // Tips date from the last pass that reached ShowOutcome; a refused pass leaves the earlier
        // ones in place.
        const auto tip = optionTips_.find({controlId, optionValue});
        return tip == optionTips_.end() ? L"" : tip->second;
    }

    CheckResult RunPass(HWND window, int changedControl, std::optional<size_t> deviceOption) {
        const PageContext* context = ContextOf(window);
        if (!context) return CheckResult::NotRun;
        const SheetUse sheetUse(*context);
        DialogControls& controls = WindowLocal<DialogControls>(window);
        controls.Follow(window);
        Pass pass = StartPass(window, controls, context, changedControl);
        // An index beyond the device options is ignored, and the change is then identified by its
        // control id.
        if (deviceOption && *deviceOption < model_.pDeviceOptions->size()) {
            pass.deviceOption = table_.Find((*model_.pDeviceOptions)[*deviceOption].szKeyword);
        }
        IdentifyChange(pass);
        pass.Bind();
        // Scope exits run in reverse order, so the preset pane declared below is refreshed while
        // the table is still bound.
        const ScopeExit unbind([this] { table_.Unbind(); });

        // Whatever the outcome, on a sheet of the plug-in.
        const ScopeExit presets([&] {
            if (!pass.host.ownBlock && !pass.deviceSheet) RefreshPresetPane(window);
        });
        const CheckResult result = SettleSettings(pass);
        // After a refusal or a declined per-page question, control states and hints stay as they
        // were.
        if (IsRefusal(result) || result == CheckResult::PerPageDeclined) return result;
        const bool entriesConflict = pass.perPageRules && EvaluatePerPageRules(pass);
        ShowOutcome(pass);
        // The message comes after ShowOutcome, so the dialog already shows the new state behind
        // it.
        if (entriesConflict)
            ShowMessageStrBox(GetActiveWindow(), kMessageJobCaption, kMessagePerPageEntriesConflict,
                              MB_ICONINFORMATION);
        return result;
    }

    ConstraintTable& Table() { return table_; }

private:
    Pass StartPass(HWND window, const DialogControls& controls, const PageContext* context, int changedControl) {
        const RecordView records = RecordsOf(window, context, model_);
        const bool deviceSheet = GetPageKind(context) == HostKind::Printer;
        // LOWORD keeps just the control id: 0x000103E9 gives 0x03E9, or 1001. Per-page rules are
        // off for device sheets and for the cover variant.
        return {.model = model_,
                .capabilities = *model_.pCapabilities,
                .roles = roles_,
                .table = table_,
                .rules = rules_,
                .window = window,
                .controls = controls,
                .dialogId = GetDialogId(window),
                .context = context,
                .settings = records.settings,
                .devOption = records.devOption,
                .sheet = *GetSheetState(context),
                .lists = SheetLocal<SheetLists>(context),
                .facts = WindowLocal<DialogFacts>(window),
                .host = RefreshHostEnvironment(context),
                .deviceSheet = deviceSheet,
                .perPageRules = !deviceSheet && !IsUiVariantKey("_PRP_COVER_TYPE1"),
                .changedId = LOWORD(changedControl)};
    }

    void ShowOutcome(const Pass& pass) {
        ComputeControlStates(pass);
        optionTips_ = MarkProhibitedOptions(pass);
        CollectPageHints(pass);
        // The reasons gathered here are dropped on return; no warning is shown from this check.
        ConstraintMessage unwanted(model_.texts.CstMessageStr, false);
        FixedRefusalChecks(pass, unwanted);
        ComposeFixedHints(pass);
        // A dialog of the frame repaints what has changed, and no more.
        if (pass.dialogId != 0) return;
        ShowStopIcons(pass.window);
        InvalidateRect(pass.window, nullptr, FALSE);
    }

    // Members are initialised in this order, and rules_ is built from table_, so table_ has to
    // stay ahead of it.
    ModelContext& model_;
    ModelRoles roles_;
    ConstraintTable table_;
    RuleIndex rules_;
    OptionTips optionTips_;
};

// Null if the model's checker is of another class; the callers below then do nothing or give
// NotRun.
ConstraintEngine* FindEngine(ModelContext& model) {
    return dynamic_cast<ConstraintEngine*>(&GetConstraintChecker(model));
}

}  // namespace

void InstallConstraintEngine(ModelContext& model, std::span<const DialogDescriptor* const> dialogs) {
    // The checker takes ownership of the engine, which keeps a reference to the model, so the
    // model has to outlive it.
    SetConstraintChecker(model, std::make_unique<ConstraintEngine>(model, CollectConstraintItems(dialogs)));
}

CheckResult RunConstraints(HWND window, int changedControl, std::optional<size_t> deviceOption) {
    ConstraintEngine* engine = FindEngine(CurrentModel());
    return engine ? engine->RunPass(window, changedControl, deviceOption) : CheckResult::NotRun;
}

void MarkConstraintValue(ModelContext& model, std::string_view feature, std::string_view option, bool mark) {
    if (ConstraintEngine* engine = FindEngine(model)) engine->Table()[feature].MarkOption(option, mark);
}

}  // namespace orbelis::ui
