// The constraints that are built in, because they depend on more than the settings: on how the job is spooled, on the
// program that prints and on what the device can do.
#pragma once

#include <vector>

#include "dproc/mfp/uni/constraints/forced_changes.h"

namespace orbelis::ui {

/// Marks the options that these checks forbid, and gives the reasons against the change of the pass.
void FixedRefusalChecks(const Pass& pass, ConstraintMessage& refusal);

/// Before those checks: clears the marks that they only ever set.
void ResetFixedMarks(const Pass& pass);

void FixedChangeQuestions(const Pass& pass, PendingValues& pending, ConstraintMessage& question);

/// For when all other changes have been made.
void SilentFixedChanges(const Pass& pass);

// What refusals and changes have in common.

inline constexpr std::string_view kRasterResolution = "1200dpi_Raster";

bool IsPosterWithManualZoom(const Pass& pass);
bool IsOutPaperTooLarge(const Pass& pass);
bool HasColorPatternWithoutColor(const Pass& pass);
bool HasSecondFormOnSomePages(const Pass& pass);
bool IsRasterResolution(const Pass& pass);
bool CanSignOnOnce(const Pass& pass);

/// Why the host's overlay forms cannot be used in this mode: numbers of CstMessageStr, none when they can.
std::vector<int> ListOverlayModeRefusals(const Pass& pass, int overlayMode);

/// The first of those, or 0.
int GetOverlayModeRefusal(const Pass& pass, int overlayMode);

}  // namespace orbelis::ui
