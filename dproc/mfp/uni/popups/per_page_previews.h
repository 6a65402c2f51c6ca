// The pictures of the per-page popups: the page or tab sheet of the selected entry, the tab stock with its labels,
// and the tab of an entry drawn to scale with its text. The geometry is pure, so that it can be tested alone.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/records/inter_sheet_list.h"

namespace orbelis::ui {

class Dialog;

// Where a tab and its text go in a picture, in pixels.
struct TabGeometry {
    int tabLength;    // T, the tab's length on the stock, 0.1 mm
    int drawnLength;  // l
    int margin;       // m, 2 mm
    int rounding;     // u, 3 mm
    int fontHeight;   // p
    int depth;        // D, 15.7 mm
    int protrusion;   // P, 12.7 mm
    int x0, y0, y1;   // the sheet's edge, the tab's top and bottom
    int edge;         // v: where the tab leaves the sheet
};

// None when there is nothing to draw: no text size, no stock length, no tabs, or no room for one.
std::optional<TabGeometry> ComputeTabGeometry(const RECT& area, int textSize, const TabPaperSettings& stock,
                                              int stockLength);

// The five label slots of the tab stock picture: all tabs of up to five, else the first two and the last two.
std::array<std::wstring, 5> TabStockLabels(int tabCount);

// One line of tab text and where it starts, with its text alignment.
struct TabTextLine {
    std::wstring text;
    POINT origin;
    UINT alignment;
};

std::vector<TabTextLine> PlaceTabText(const TabTextSettings& text, const TabGeometry& tab, int left, int right);

// The grey that a colour prints as on a monochrome job.
COLORREF GreyOf(COLORREF colour);

// The per-page popup's preview: the page of its entry, or the tab sheet of a tab entry.
void DrawPerPagePreview(Dialog& popup, const DRAWITEMSTRUCT& item);

// The tab paper popup's sketch of the stock.
void DrawTabStockPreview(Dialog& popup, const DRAWITEMSTRUCT& item);

// The tab text popup's tab.
void DrawTabTextPreview(Dialog& popup, const DRAWITEMSTRUCT& item);

// The tab of `entry` on the stock of `list`, scaled into `area`.
void DrawTab(HDC dc, const RECT& area, const ISPerPage& entry, const InterSheetList& list, int stockLength,
             bool monochrome);

}  // namespace orbelis::ui
