// ListView: a report list view that shows the entries of a working list, one item each, in columns.
//
// As with a ListBox, each item carries the number that names its entry (its lParam), never a pointer, and the setting
// holds the number of the selected item, or -1. The items are asked for at every Update; the list is filled again
// only when they have changed. Rows may be owner-drawn (LVS_OWNERDRAWFIXED), and an item may have an icon of a small
// image list that the list view owns. A condition may keep the selection where it is (LVN_ITEMCHANGING).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/frame/row.h"
#include "dproc/mfp/uni/frame/rows/list_box.h"

namespace orbelis::ui {

struct ListColumn {
    std::function<std::wstring(Dialog&)> title;
};

// A column whose title is a text of the dialog.
ListColumn TitledColumn(std::string_view textKey);

struct ListItem {
    std::vector<std::wstring> columns;
    int key = 0;
    int image = -1;  // of the list's icons
};

using ItemSource = std::function<std::vector<ListItem>(Dialog&)>;

class ListView : public RowOf<ListView> {
public:
    ListView(int listId, std::string_view featureName, Setting selection, ItemSource items,
             std::vector<ListColumn> columns);

    // The header as plain titles, not buttons.
    ListView&& FlatHeader() && { return Set(flatHeader_, true); }

    // Icons of VELDRW_R for ListItem::image, 16 x 16.
    ListView&& Icons(std::vector<int> iconIds) && { return Set(icons_, std::move(iconIds)); }

    // Owner-drawn rows of this height; the painter draws the whole item, background included.
    using ItemPainter = std::function<void(Dialog&, const DRAWITEMSTRUCT&)>;
    ListView&& PaintedRows(int height, ItemPainter painter) &&;

    // After each filling, the first `count` columns fit their widest text (FitColumns).
    ListView&& FitsColumns(int count, int firstExtra, int minimum) && {
        fitted_ = {count, firstExtra, minimum};
        return std::move(*this);
    }

    // While it holds, the selection stays as it is.
    ListView&& KeepSelectionIf(Condition condition) && { return Set(keepSelection_, std::move(condition)); }

    void Open(Dialog& dialog) const override;
    void Show(Dialog& dialog) const override;
    std::string Appearance(Dialog& dialog) const override;
    bool Read(Dialog& dialog, Reading) const override;
    bool OnNotify(Dialog& dialog, const NMHDR& header) const override;
    bool OnDraw(Dialog& dialog, const DRAWITEMSTRUCT& item) const override;
    bool OnMeasure(MEASUREITEMSTRUCT& item) const override;

    // The columns fit their widest text, with `extra` more for the first, and at least `minimum` pixels.
    static void FitColumns(HWND list, int count, int extra, int minimum);

private:
    ItemSource items_;
    std::vector<ListColumn> columns_;
    std::vector<int> icons_;
    bool flatHeader_ = false;
    ItemPainter painter_;
    int rowHeight_ = 0;
    Condition keepSelection_;
    struct {
        int count = 0, firstExtra = 0, minimum = 0;
    } fitted_;
};

// The text of a column of an item.
std::wstring ListViewText(HWND list, int item, int column);

// The key of an item, and the item of a key or -1.
int ListViewKey(HWND list, int item);
int FindListViewKey(HWND list, int key);

}  // namespace orbelis::ui
