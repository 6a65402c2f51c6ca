#pragma once

#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/ui_library.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/model/sample_models.h"

namespace orbelis::test {

template <auto kLauncher>
class PopupTest : public testing::Test {
protected:
    INT_PTR Run(const std::function<void(DialogUser)>& script) {
        return InPopup([this] { return kLauncher(nullptr, sheet_.Context()); }, script);
    }

    AttachedModel model_{kDriverModel, ui::kUiLibrary};
    TestSheet sheet_;
    DocDMode& settings_ = sheet_.settings;
    MessageBoxes boxes_;
};

}  // namespace orbelis::test
