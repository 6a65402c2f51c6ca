// The hourglass while something takes long. Nested work adds to the count, and the cursor that was shown before
// comes back when the count is down to 0 again, or when the holder goes.
#pragma once

#include <windows.h>

namespace orbelis::ui {

class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    // +1 when work starts, -1 when it ends. The count never goes below 0.
    void Add(int steps);

    int Count() const { return count_; }

private:
    int count_ = 0;
    HCURSOR saved_ = nullptr;
    HCURSOR wait_;
};

}  // namespace orbelis::ui
