// A page of the document sheet on a sheet of its own, with the large sample model, whose capabilities a test may widen
// before it opens the page.
#pragma once

#include <gmock/gmock.h>

#include "common/model/resource_libraries.h"
#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/ui_library.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/dialogs/painted_entry.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/model/sample_models.h"

namespace orbelis::test {

template <const ui::DialogDescriptor& (*kPage)(), int kTemplate>
class PageTest : public testing::Test {
protected:
    // A test may have widened the model's lists.
    DialogUser Open() {
        RebuildConstraintEngine();
        return DialogUser(sheet_.OpenPage(GetDialogResourceModule(), kTemplate, Procedure));
    }

    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        return ui::RunDialogMessage(kPage, window, message, wParam, lParam);
    }

    AttachedModel model_{kDeviceModel, ui::kUiLibrary};
    ModelCapabilities& capabilities_ = *model_->pCapabilities;
    MessageBoxes boxes_;
    TestSheet sheet_;
    DocDMode& settings_ = sheet_.settings;
};

/// What the page's own rule for the control says, whatever the sheet's permission adds; true without a rule.
inline bool RowEnables(HWND page, int controlId) {
    ui::Dialog& dialog = *ui::Dialog::Of(page);
    for (const ui::Row* row : dialog.Descriptor().AllRows()) {
        if (row->id == controlId) return !row->enabledIf || row->enabledIf(dialog);
    }
    return true;
}

}  // namespace orbelis::test
