// A real page under the real engine, with the rules of a sample model's compiled file.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/owner.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/constraints/constraint_engine.h"
#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/frame/stop_icons.h"
#include "tests/dproc/mfp/uni/constraints/checked_page_ids.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/model/sample_models.h"

namespace orbelis::test {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

inline constexpr int kPlain = 257;
inline constexpr int kTransparency = 265;

const ui::DialogDescriptor& CheckedPageDescriptor();

class CheckedPage : public testing::Test {
protected:
    explicit CheckedPage(const wchar_t* modelName = kDriverModel) : model_(modelName) {}

    /// Indexes the model's rules as they are by now.
    void Install();
    DialogUser Open();

    /// A page of stop icons alone.
    void OpenHints();

    void SetDeviceOption(std::string_view option, std::string_view value);

    /// The message boxes since the last call, in ASCII so that a failure can be read.
    std::vector<std::string> Boxes();

    /// The tooltip of a stop icon that is on the screen, or else "off".
    std::string IconText(int iconId) const;

    ui::Dialog& Page() const { return *ui::Dialog::Of(window_); }

    AttachedModel model_;
    TestSheet sheet_;
    ui::SheetUse sheetUse_{*sheet_.Context()};
    DocDMode& settings_ = sheet_.settings;
    DevOption& devOption_ = sheet_.block.devOption;
    MessageBoxes boxes_;
    HWND window_ = nullptr;
};

}  // namespace orbelis::test
