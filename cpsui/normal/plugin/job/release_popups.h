// The popups for a job that waits in the device until it is released: a secure print, or one that goes into a box. A
// popup that is due but that the UI library lacks counts as refused.
#pragma once

#include "cpsui/normal/plugin/job/answer.h"
#include "cpsui/normal/plugin/plugin_model.h"

namespace orbelis::plugin {

/// Whether the job is a secure print whose ID or password is missing, or whose printer asks for them at every job.
bool NeedsSecurePrintInput(const BoundPrinter& printer, const DocDMode& settings);

/// Only for a secure print whose ID or password is missing. Sends the settings with what the user entered to the job's
/// device context.
Answer RunSecurePrintPopup(BoundPrinter& printer, HDC dc, DocDMode& settings);

/// Asks when the box's file name or number will not do, and stores the answer for this job.
Answer RunBoxPopup(BoundPrinter& printer, DocDMode& settings, void* oapiCom);

}  // namespace orbelis::plugin
