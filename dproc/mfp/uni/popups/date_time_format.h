// The popup that chooses how a printed date and time look. The stamp popups and the copy protection pages open it,
// each for a record of its own; the record holds the result, and the opener shows its sample again after OK.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

// Which of the two date and time records the popup edits.
enum class DateTimeTarget { CopyProtect = 1, DateStamp = 2 };

const DialogDescriptor& DateTimeFormatPopup(DateTimeTarget target);

INT_PTR OpenDateTimeFormatDlg(HWND parent, const PageContext* context, DateTimeTarget target);

}  // namespace orbelis::ui
