// Where the rows of a dialog stand, to see that those a model lacks leave no gap.
#pragma once

#include <windows.h>
#include <gtest/gtest.h>

#include <initializer_list>

#include "common/dialogs/controls.h"

namespace orbelis::test {

/// The height of the client area of a dialog, or of one of its controls.
inline int ClientHeight(HWND dialog, int controlId = 0) {
    return ui::Height(controlId ? ui::GetDlgItemClientRect(dialog, controlId) : ui::ClientRectOf(dialog));
}

/// Expects the controls to stand one under the other, each as far below the one before as the first two are.
inline void ExpectEvenRows(HWND dialog, std::initializer_list<int> controlIds) {
    ASSERT_GE(controlIds.size(), 3u);
    const int* id = controlIds.begin();
    const int pitch = ui::GetDlgItemClientRect(dialog, id[1]).top - ui::GetDlgItemClientRect(dialog, id[0]).top;
    EXPECT_GT(pitch, 0);
    for (size_t i = 2; i < controlIds.size(); ++i) {
        // Each edge is rounded to pixels on its own.
        EXPECT_NEAR(ui::GetDlgItemClientRect(dialog, id[i]).top - ui::GetDlgItemClientRect(dialog, id[i - 1]).top,
                    pitch, 1)
            << "control " << id[i];
    }
}

}  // namespace orbelis::test
