// Staples and holes go to the edge at which the job is bound. These built-in checks refuse a position that does not,
// and move one along with the binding position.
#pragma once

#include "dproc/mfp/uni/constraints/forced_changes.h"

namespace orbelis::ui {

/// Whether the changed control is one of those that decide where an automatic binding position lies.
bool MovesBindingPosition(const Pass& pass);

/// A number of CstMessageStr; 0 when the entry's staples suit the binding position.
int GetPerPageStapleRefusal(const Pass& pass, const ISPerPage& entry);

void RefuseFinishingPosition(const Pass& pass, ConstraintMessage& refusal);

/// Leaves a position alone that a rule has just decided.
void FollowBindingPosition(const Pass& pass, PendingValues& pending, ConstraintMessage& question);

}  // namespace orbelis::ui
