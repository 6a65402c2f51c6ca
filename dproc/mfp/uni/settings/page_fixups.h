// Makes the fields of a settings record agree with each other and with what the thread's current model and the page's
// printer can do. Each answers whether it changed something.
#pragma once

#include "common/paper/page_order.h"
#include "common/sheet/page_context.h"

namespace orbelis::ui {

bool FitStapleModeToBinding(DocDMode& settings);
bool FitPunchNumToBinding(DocDMode& settings);

/// For a record that came from outside the sheet.
bool ApplyPageFixups(const PageContext* page, DocDMode& settings);

/// A custom media type is of no use when its base is not one that a custom type may have.
bool IsMediaTypeUsable(int mediaType, const DevOption& options);
/// Puts the default in place of those; true when the job's own media type could stay.
bool ValidateCustomMediaTypes(DocDMode& settings, const DevOption& options);

}  // namespace orbelis::ui
