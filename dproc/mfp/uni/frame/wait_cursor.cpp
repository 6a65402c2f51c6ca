#include "dproc/mfp/uni/frame/wait_cursor.h"

namespace orbelis::ui {

// What was shown before comes back even after an Add(-1) that had nothing to end.
CWaitCursor::CWaitCursor() : saved_(GetCursor()), wait_(LoadCursorW(nullptr, IDC_WAIT)) {}

CWaitCursor::~CWaitCursor() {
    if (count_ > 0) SetCursor(saved_);
}

void CWaitCursor::Add(int steps) {
    count_ += steps;
    if (count_ <= 0) {
        count_ = 0;
        SetCursor(saved_);
        return;
    }
    const HCURSOR shown = SetCursor(wait_);
    if (steps > 0 && count_ == 1) saved_ = shown;
}

}  // namespace orbelis::ui
