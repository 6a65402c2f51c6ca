// A 32-bit application on a 64-bit system prints through a helper process, where the settings that depend on the
// application have no effect. The user is told which, and may stop the job.
#pragma once

#include "cpsui/normal/plugin/plugin_model.h"

namespace orbelis::plugin {

/// The text of the notice; empty when there is nothing to tell, or the model lacks one of its texts.
std::wstring JobStartNoticeText(const BoundPrinter& printer, const DocDMode& settings);

/// Whether the job goes on.
bool ShowJobStartNotice(const BoundPrinter& printer, const DocDMode& settings);

}  // namespace orbelis::plugin
