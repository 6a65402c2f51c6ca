#include "dproc/mfp/uni/constraints/per_page_rules.h"

#include <algorithm>

#include "base/owner.h"
#include "common/dialogs/locals.h"
#include "dproc/mfp/uni/constraints/control_ids.h"
#include "dproc/mfp/uni/constraints/finishing_checks.h"
#include "generated/text_ids.h"

namespace orbelis::ui {
namespace {

constexpr size_t kMaxEntryMessages = 100;

PerPageConflicts& ConflictsOf(const Pass& pass) {
    return SheetLocal<PerPageConflicts>(pass.context);
}

InterSheetLists& ListsOf(const Pass& pass) {
    return pass.facts.perPage ? pass.facts.perPage->lists : pass.lists.interSheetLists;
}

/// May lie beyond the lists.
size_t CurrentListIndex(const Pass& pass) {
    return pass.facts.perPage ? static_cast<size_t>(pass.facts.perPage->list) : pass.settings.CoverMFP.nPerPageList - 1;
}

bool IsChangeOfListInUse(const Pass& pass) {
    return pass.IsChangeOf("PerPageSetting") || pass.IsChangeOf("PerPageSetting_op");
}

void SetListConflictMark(const Pass& pass, size_t list, bool mark) {
    OptionTable& names = pass.model.options["PerPageListSlots"];
    if (list < names.size()) names[list].bMarked = mark;
}

bool HoldsForAnyEntry(const Pass& pass, const IndexedRule& rule, Evaluation how) {
    const size_t list = CurrentListIndex(pass);
    if (list >= kInterSheetListCount) return false;
    const ScopeExit rebind([&] { BindCurrentEntry(pass); });
    return std::ranges::any_of(ListsOf(pass)[list].pages, [&](ISPerPage& entry) {
        pass.table.BindPerPageColumns(entry);
        return Holds(pass, rule, how);
    });
}

/// Judges one entry, to which the columns are bound.
class EntryJudge {
public:
    EntryJudge(const Pass& pass, const ISPerPage& entry, bool ofListInUse)
        : pass_(pass), entry_(entry), ofListInUse_(ofListInUse) {
        record_.corrected = entry;
        for (const IndexedRule& rule : pass.rules[RuleGroup::PerPage]) Apply(rule);
        if (pass.roles.perPageStaple && record_.corrected.nStaple == entry.nStaple) CheckStaple();
    }

    PerPageConflictRecord TakeRecord() { return std::move(record_); }
    bool IsCausedByChange() const { return causedByChange_; }

private:
    void Apply(const IndexedRule& rule) {
        const ConstraintFeature* target = rule.Target();
        if (!target || !target->field || !rule.value.HasValue()) return;
        if (target->field.Read() == rule.value.value || !Holds(pass_, rule)) return;

        record_.changed = true;
        if (target->column) {
            target->column.Set(record_.corrected, rule.value.value);
            causedByChange_ |= rule.HasCondition(pass_.changed);
        } else {
            record_.settings.emplace_back(target, rule.value.value);
            causedByChange_ |= ofListInUse_ && IsChangeOfListInUse(pass_);
        }
        for (const RuleAction& action : rule.source->actions) {
            if (action.code == RuleActionCode::ChangeMessage) AddMessage(action.argument);
        }
    }

    void CheckStaple() {
        if (!pass_.settings.CoverMFP.bUsePerPageSet || GetPerPageStapleRefusal(pass_, entry_) == 0) return;
        record_.changed = true;
        record_.corrected.nStaple = kFinishAsBody;
        AddMessage(kChangeMessageStapleAsBody);
        causedByChange_ |= MovesBindingPosition(pass_) || pass_.IsChangeOf("PerPageSetting");
    }

    void AddMessage(int message) {
        std::vector<int>& messages = record_.messages;
        if (messages.size() < kMaxEntryMessages && std::ranges::count(messages, message) == 0)
            messages.push_back(message);
    }

    const Pass& pass_;
    const ISPerPage& entry_;
    bool ofListInUse_;
    PerPageConflictRecord record_;
    bool causedByChange_ = false;
};

/// The selected entry itself keeps its values until the user has agreed.
void ProposeToSelectedEntry(const Pass& pass, PerPageEditState& edit, const PerPageConflictRecord& record) {
    edit.declined = false;
    edit.workingCopy.fgConflict = record.changed;
    edit.workingCopy.fgDeclined = 0;
    for (const ConstraintFeature& feature : pass.table.Features()) {
        const int wanted = feature.column.Get(record.corrected);
        if (wanted != feature.column.Get(*edit.CurrentEntry())) feature.column.Set(edit.workingCopy, wanted);
    }
}

const PerPageConflictRecord* RecordOfSelectedEntry(const Pass& pass) {
    PerPageEditState& edit = *pass.facts.perPage;
    if (!edit.CurrentEntry()) return nullptr;
    const auto& records = ConflictsOf(pass)[edit.list];
    return static_cast<size_t>(edit.entry) < records.size() ? &records[edit.entry] : nullptr;
}

}  // namespace

void BindCurrentEntry(const Pass& pass) {
    if (pass.perPageRules && pass.facts.perPage) {
        pass.table.BindPerPageColumns(pass.facts.perPage->workingCopy);
    } else {
        pass.table.UnbindPerPageColumns();
    }
}

// The entry that has just been chosen is judged by its own record of the last pass: what was said of the entry chosen
// before does not count.
bool IsPerPageQuestionDue(const Pass& pass) {
    if (!pass.facts.perPage || pass.changedId != control::kPerPageList) return false;
    const PerPageConflictRecord* record = RecordOfSelectedEntry(pass);
    return record && record->changed && pass.facts.perPage->CurrentEntry()->fgConflict;
}

bool AskPerPageQuestion(const Pass& pass) {
    const PerPageConflictRecord record = *RecordOfSelectedEntry(pass);
    ConstraintMessage question(pass.model.texts.ChgMessageStr, true);
    question.AddHeading(kChangeMessageEntriesConflict);
    for (const int message : record.messages) question.Add(message);
    if (!question.AskConstraintChange()) {
        PerPageEditState& edit = *pass.facts.perPage;
        edit.declined = true;
        edit.CurrentEntry()->fgDeclined = edit.workingCopy.fgDeclined = 1;
        return false;
    }
    pass.Bind();
    for (const auto& [feature, value] : record.settings) pass.Force(*feature, value);
    return true;
}

void ComputePerPageChanges(const Pass& pass, PendingValues& pending, ConstraintMessage& question) {
    const auto fires = [&](const IndexedRule& rule) {
        if (pass.facts.perPage) {
            return pass.changedId == control::kPerPageColumn && rule.HasCondition(pass.changed) && Holds(pass, rule);
        }
        return IsChangeOfListInUse(pass) && rule.Target() && !rule.target->column &&
               HoldsForAnyEntry(pass, rule, Evaluation::Whole);
    };
    for (const IndexedRule& rule : pass.rules[RuleGroup::PerPage]) {
        if (fires(rule)) FireRule(pass, rule, pending, question);
    }
}

void StoreWorkingCopy(const Pass& pass) {
    if (!pass.facts.perPage || pass.changedId != control::kPerPageColumn) return;
    if (ISPerPage* entry = pass.facts.perPage->CurrentEntry()) *entry = pass.facts.perPage->workingCopy;
}

bool EvaluatePerPageRules(const Pass& pass) {
    const ScopeExit rebind([&] { BindCurrentEntry(pass); });
    PerPageConflicts& conflicts = ConflictsOf(pass);
    bool causedByChange = false;
    for (size_t list = 0; list < kInterSheetListCount; ++list) {
        std::vector<PerPageConflictRecord>& records = conflicts[list];
        records.clear();
        for (ISPerPage& entry : ListsOf(pass)[list].pages) {
            entry.fgConflict = entry.fgDeclined = 0;
            pass.table.BindPerPageColumns(entry);
            EntryJudge judge(pass, entry, list == CurrentListIndex(pass));
            causedByChange |= judge.IsCausedByChange();
            entry.fgConflict = records.emplace_back(judge.TakeRecord()).changed;
        }
        SetListConflictMark(pass, list, std::ranges::any_of(records, &PerPageConflictRecord::changed));
    }
    if (!pass.facts.perPage) return causedByChange;
    if (const PerPageConflictRecord* record = RecordOfSelectedEntry(pass))
        ProposeToSelectedEntry(pass, *pass.facts.perPage, *record);
    return false;
}

void ClearListConflictMark(const Pass& pass) {
    SetListConflictMark(pass, CurrentListIndex(pass), false);
}

bool HoldsForPerPageEntries(const Pass& pass, const IndexedRule& rule) {
    const bool asksAboutEntries = std::ranges::any_of(rule.conditions, [](const IndexedCondition& condition) {
        return condition.feature && condition.feature->column;
    });
    return asksAboutEntries && !pass.facts.perPage ? HoldsForAnyEntry(pass, rule, Evaluation::OfControl)
                                                   : Holds(pass, rule, Evaluation::OfControl);
}

}  // namespace orbelis::ui
