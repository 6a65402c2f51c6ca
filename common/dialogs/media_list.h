// The list view that shows, for each paper tray of the current model, the paper that the device reported in it: size,
// orientation, media type and, where the model knows them, weight, colour and pre-punching.
//
// What the device reported is in the tray table of the page's DevOption. Filling the list writes each tray's keyword
// and code into the entry of its line and leaves the paper fields as they are. The view must be a report list view
// with LVS_OWNERDRAWFIXED; its dialog passes WM_DRAWITEM to DrawMediaListItem. A missing view does nothing.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "common/model/capabilities/model_capabilities.h"
#include "common/sheet/page_context.h"

namespace orbelis::ui {

// What a column is wider than its title and the header's margins, in pixels.
inline constexpr int kMediaListColumnPadding = 36;

// The columns by their keys in the model's column list; the tray, size, orientation and type are always there. The
// tray column is at least as wide as the longest name of a tray.
void InitMediaListColumns(HWND dialog, int listId, bool build, int columnPadding = kMediaListColumnPadding);

// Answers the number of columns that were filled.
int FillTrayMediaList(HWND dialog, const PageContext* context, int listId);

// Whether the media dialogs offer a column of their own for the key, by the model's kind of media dialog.
bool IsMediaListColumnShown(const ModelCapabilities& capabilities, std::string_view columnKey);

// The parameter of a line: the position of its tray in the DevOption table. -1 for a line that is missing.
LPARAM GetMediaListItemParam(HWND dialog, int row, int column, int listId);

// The text of a line's cell, of at most 260 characters; empty for a cell that is missing.
std::wstring GetMediaListCellText(HWND list, int line, int column);

// `focus` draws the focus rectangle of the line that has it; `disabled` greys the list, as a disabled view does.
void DrawMediaListItem(HWND dialog, const DRAWITEMSTRUCT& item, int columnCount, int listId, bool focus, bool disabled);

}  // namespace orbelis::ui
