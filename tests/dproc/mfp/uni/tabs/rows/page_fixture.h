// A page of the document sheet on a sheet of its own, with the large sample model, whose capabilities a test may widen
// before it opens the page.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "base/owner.h"
#include "common/dialogs/item_painting.h"
#include "common/model/resource_libraries.h"
#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/ui_library.h"
#include "tests/support/dialogs/dialog_user.h"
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

/// Whether the page paints the entry `index` of `comboId` as `expected` paints it.
inline bool IsEntryPaintedAs(HWND page, int comboId, int index,
                             const std::function<void(const DRAWITEMSTRUCT&)>& expected) {
    constexpr int kWidth = 160, kHeight = 32;
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    const UniqueBitmap picture(CreateBitmap(kWidth, kHeight, 1, 32, nullptr));
    const auto selected = SelectInto(dc.Get(), picture.Get());
    const HWND combo = GetDlgItem(page, comboId);
    const DRAWITEMSTRUCT item{.CtlType = ODT_COMBOBOX,
                              .CtlID = static_cast<UINT>(comboId),
                              .itemID = static_cast<UINT>(index),
                              .itemAction = ODA_DRAWENTIRE,
                              .hwndItem = combo,
                              .hDC = dc.Get(),
                              .rcItem = {0, 0, kWidth, kHeight},
                              .itemData = static_cast<ULONG_PTR>(SendMessageW(combo, CB_GETITEMDATA, index, 0))};
    const auto pixels = [&] {
        std::vector<COLORREF> all;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) all.push_back(GetPixel(dc.Get(), x, y));
        }
        return all;
    };
    SendMessageW(page, WM_DRAWITEM, comboId, reinterpret_cast<LPARAM>(&item));
    const std::vector<COLORREF> painted = pixels();
    ui::DrawListItem(item, [&] { expected(item); });
    return painted == pixels();
}

}  // namespace orbelis::test
