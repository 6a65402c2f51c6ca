// User-defined papers as rules see them. The size of a job's own paper is in its settings; that of a registered one,
// which is a user paper of the printer or a form of the spooler, is in the sheet's paper list.
//
// `papers` is the feature "PaperSize" or "OutPaperSize"; any other feature has no user-defined papers.
#pragma once

#include <optional>
#include <string_view>

#include "common/model/capabilities/user_paper_limits.h"
#include "dproc/mfp/uni/constraints/pass.h"

namespace orbelis::ui {

bool IsUserPaperDimension(std::string_view feature);

/// Whether the paper of this code is a user-defined one of that kind.
bool IsUserPaperOfKind(const Pass& pass, const ConstraintFeature& papers, int code, UserPaperKind kind);

bool AreBothCustomPapers(const ConstraintFeature& papers, int first, int second);

/// The width or length, whichever `dimension` is, of the chosen paper. Nothing unless that is a registered one.
std::optional<int> GetRegisteredDimension(const Pass& pass, const ConstraintFeature& dimension);

void MarkUserPaperOptions(const Pass& pass, const ConstraintFeature& papers, UserPaperKind kind, bool mark);

bool IsLargeInputPaper(const ModelCapabilities& capabilities, const DocDMode& settings);

}  // namespace orbelis::ui
