// The rules that judge each entry of the per-page lists.
//
// Outside the per-page popup an entry that breaks one is only flagged, and its list marked. In the popup the user is
// asked about it on selecting it, and a change of a column forces the others like any change.
#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "dproc/mfp/uni/constraints/forced_changes.h"
#include "dproc/mfp/uni/constraints/rule_evaluation.h"

namespace orbelis::ui {

/// What the rules have against one entry.
struct PerPageConflictRecord {
    ISPerPage corrected;  ///< the entry with its columns as the rules want them
    bool changed = false;
    std::vector<int> messages;                                       ///< of ChgMessageStr
    std::vector<std::pair<const ConstraintFeature*, int>> settings;  ///< what the entry needs of the whole job
};

/// By list and entry, as of the last pass: SheetLocal<PerPageConflicts>(context).
using PerPageConflicts = std::array<std::vector<PerPageConflictRecord>, kInterSheetListCount>;

/// In the popup, points the columns at the selected entry's working copy.
void BindCurrentEntry(const Pass& pass);

bool IsPerPageQuestionDue(const Pass& pass);

/// After Yes, the job has the settings that the selected entry needs.
bool AskPerPageQuestion(const Pass& pass);

void ComputePerPageChanges(const Pass& pass, PendingValues& pending, ConstraintMessage& question);

/// After a change of a column, makes the selected entry what its working copy has become.
void StoreWorkingCopy(const Pass& pass);

/// Renews all conflicts. True when the change of this pass has caused one that the user should be told of.
bool EvaluatePerPageRules(const Pass& pass);

void ClearListConflictMark(const Pass& pass);

/// For the state of a control: in the popup for the selected entry, elsewhere for any entry of the job's list.
bool HoldsForPerPageEntries(const Pass& pass, const IndexedRule& rule);

}  // namespace orbelis::ui
