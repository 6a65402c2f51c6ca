// ListView: a report list view that shows the entries of a working list, one item each, in columns.
//
// As with a ListBox, each item carries the number that names its entry (its lParam), never a pointer, and the setting
// holds the number of the selected item, or -1. The items are asked for at every Update; the list is filled again
// only when they have changed. Rows may be owner-drawn (LVS_OWNERDRAWFIXED), and an item may have an icon of a small
// image list that the list view owns. A condition may keep the selection where it is (LVN_ITEMCHANGING).
//
// Two options change how the list looks. A label column paints column 0 in the dialog's face colour, so that a list of
// details reads as labels and values (NM_CUSTOMDRAW; the rows must not be owner-drawn). A sortable header sorts the
// rows by the texts of a column when its title is clicked: ascending, then descending, then back to the order of the
// items; rows of equal texts keep the order of their first column's texts, ascending, whichever the direction. The
// texts sorted are the items' own, never read back from the control, and the rows are filled again in the new order.
#pragma once

#include <windows.h>
#include <commctrl.h>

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
    int alignment = LVCFMT_LEFT;  // of the title, and of the items where the list view draws them
};

// A column whose title is a text of the dialog.
ListColumn TitledColumn(std::string_view textKey, int alignment = LVCFMT_LEFT);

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
    // The same, with a height made from the one that the list view proposes for its font.
    using RowHeightRule = std::function<UINT(UINT proposed)>;
    ListView&& PaintedRows(RowHeightRule height, ItemPainter painter) &&;

    // After each filling, the first `count` columns fit their widest text (FitColumns).
    ListView&& FitsColumns(int count, int firstExtra, int minimum) && {
        fitted_ = {count, firstExtra, minimum};
        return std::move(*this);
    }

    // Column 0 in the face colour; the header is hidden, and so is the horizontal scroll bar, while there are no rows.
    ListView&& LabelColumn() && { return Set(labelColumn_, true); }

    // Sorts by a column when its title is clicked. The titles are painted flat, and the sorted column's has a grey
    // triangle behind it: up while sorted either way, down once the rows are back in the items' order. A changed row
    // repaints whole.
    ListView&& SortableHeader() && { return Set(sortable_, true); }

    // The widths of the columns, after every filling; a column that the answer lacks keeps its width.
    using ColumnWidthRule = std::function<std::vector<int>(Dialog&, HWND list)>;
    ListView&& ColumnWidths(ColumnWidthRule widths) && { return Set(widths_, std::move(widths)); }

    // A cell whose column cuts its text shows the text whole in a tip over the cell while the mouse is on it, for
    // columns whose widths are given. The indent is where a painted cell's text starts, from the cell's left edge.
    using CellIndent = std::function<int(Dialog&, HWND list, int item, int column)>;
    ListView&& TipsCutCells(CellIndent indent) && { return Set(cellIndent_, std::move(indent)); }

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

    // How a sortable list is sorted: by which column, and none, ascending or descending.
    enum class Direction { None, Ascending, Descending };
    struct Sorting {
        int column = 0;
        Direction direction = Direction::None;
    };
    static Sorting SortingOf(Dialog& dialog, int listId);

    // The items in the order in which they are shown.
    std::vector<ListItem> ShownItems(Dialog& dialog) const;

    // Shows or hides the tip of a cut cell for the mouse at `point` of the list's client area.
    void TrackCell(Dialog& dialog, POINT point) const;

private:
    void ClickColumn(Dialog& dialog, int column) const;
    void ShowSorting(Dialog& dialog) const;

    ItemSource items_;
    std::vector<ListColumn> columns_;
    std::vector<int> icons_;
    bool flatHeader_ = false;
    ItemPainter painter_;
    RowHeightRule rowHeight_;
    Condition keepSelection_;
    bool labelColumn_ = false;
    bool sortable_ = false;
    ColumnWidthRule widths_;
    CellIndent cellIndent_;
    struct {
        int count = 0, firstExtra = 0, minimum = 0;
    } fitted_;
};

// The text of a column of an item.
std::wstring ListViewText(HWND list, int item, int column);

// Makes a list whose rows are painted up to its right edge, beyond the last column, repaint a changed row whole.
void RepaintRowsWhole(HWND list);

// The key of an item, and the item of a key or -1.
int ListViewKey(HWND list, int item);
int FindListViewKey(HWND list, int key);

}  // namespace orbelis::ui
