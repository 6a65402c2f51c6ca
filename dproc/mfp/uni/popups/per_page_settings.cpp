#include "dproc/mfp/uni/popups/per_page_settings.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "base/text.h"
#include "common/dialogs/controls.h"
#include "common/model/ui_variants.h"
#include "common/paper/binding.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/option_marks.h"
#include "dproc/mfp/uni/frame/page_ranges.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "dproc/mfp/uni/frame/value_ranges.h"
#include "dproc/mfp/uni/popups/per_page_choices.h"
#include "dproc/mfp/uni/popups/per_page_entries.h"
#include "dproc/mfp/uni/popups/per_page_previews.h"
#include "dproc/mfp/uni/popups/tab_paper.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/per_page.h"
#include "resources/list_bitmap_ids.h"

namespace orbelis::ui {
namespace {

constexpr PageRangeLimits kPageLimits{9999, 9999};
constexpr size_t kPagesLimit = 20;
constexpr size_t kTabPagesLimit = 14;
constexpr size_t kTabTextLimit = 192;
constexpr int kRowHeight = 18;
constexpr int kTabKind = 6;
constexpr int kPaperSourceKind = 2;

// The row of the entry list that is selected: an entry's place in its list's array, or kStartRow or kEndRow.
struct PerPageRow {
    int32_t key;
};

PerPageSession& Session(Dialog& dialog) {
    return PerPageSessionOf(dialog.Context());
}

// The popup works on clones of the sheet's lists, taken when it opens; Cancel puts back what the engine had marked.
PerPageSelection& StartSession(Dialog& dialog) {
    PerPageSession& session = Session(dialog);
    if (session.open) return session;
    const InterSheetLists& sheet = LoadSheetLists(dialog.Context()).interSheetLists;
    session.lists = session.backup = sheet;
    session.conflicts = SheetLocal<PerPageConflicts>(dialog.Context());
    const OptionTable& names = dialog.Model().options["PerPageListSlots"];
    for (size_t list = 0; list < session.listMarks.size(); ++list)
        session.listMarks[list] = list < names.size() && names[list].bMarked;
    const int chosen = dialog.Settings().CoverMFP.nPerPageList;
    session.list = chosen >= 1 && chosen <= kInterSheetListCount ? chosen - 1 : 0;
    session.entry = -1;
    session.workingCopy = dialog.Model().DefaultTabText;
    const auto kinds = ListedKinds(dialog.Model());
    session.column = kinds.empty() ? 0 : kinds.front()->nValue;
    session.declined = false;
    session.marksBlankFront = false;
    session.open = true;
    FacePerPageSession(dialog);
    return session;
}

PerPageRow& LocateRow(Dialog& dialog) {
    return dialog.Local<PerPageRow>() = {kStartRow};
}

PerPageRow& Row(Dialog& dialog) {
    return dialog.Working<PerPageRow>();
}

std::vector<ISPerPage>& Entries(Dialog& dialog) {
    return Session(dialog).List().pages;
}

ISPerPage* CurrentEntry(Dialog& dialog) {
    return Session(dialog).CurrentEntry();
}

bool IsEntryRow(Dialog& dialog) {
    return CurrentEntry(dialog) != nullptr;
}

// Of the rows 0 to n + 1.
int RowNumber(Dialog& dialog) {
    const int key = Row(dialog).key;
    if (key == kStartRow) return 0;
    const std::vector<size_t> order = RowOrder(Entries(dialog));
    const auto found = std::ranges::find(order, static_cast<size_t>(key));
    return found == order.end() ? static_cast<int>(order.size()) + 1 : static_cast<int>(found - order.begin()) + 1;
}

int RowCount(Dialog& dialog) {
    return static_cast<int>(Entries(dialog).size()) + 2;
}

int KeyOfRow(Dialog& dialog, int row) {
    const std::vector<size_t> order = RowOrder(Entries(dialog));
    if (row <= 0) return kStartRow;
    return row <= static_cast<int>(order.size()) ? static_cast<int>(order[row - 1]) : kEndRow;
}

// The rows show the entries from 1 in their order.
void RenumberEntries(Dialog& dialog) {
    std::vector<ISPerPage>& entries = Entries(dialog);
    int number = 1;
    for (const size_t index : RowOrder(entries)) entries[index].nIndex = number++;
}

// A paper source that the model does not offer is shown, and chosen, as the default entry's.
void FitPaperSource(Dialog& dialog, ISPerPage& edit) {
    if (dialog.Capabilities().bPPS_PaperSrc && KindOptionText(dialog.Model(), kPaperSourceKind, edit).empty())
        edit.nPaperSource = dialog.Model().DefaultTabText.nPaperSource;
}

// A count of sheets to insert outside its range is shown as the least, and the entry takes it.
void FitInsertedSheets(ISPerPage& entry) {
    const ValueRange range = ModelRange<&ModelRanges::perPageValue>();
    if (entry.nInsertPageNum < range.min || entry.nInsertPageNum > range.max)
        entry.nInsertPageNum = static_cast<int16_t>(range.min);
}

// The edit entry follows the selected row: a copy of its entry, or the default entry on a body row.
void LoadRow(Dialog& dialog) {
    PerPageSession& session = Session(dialog);
    const int key = Row(dialog).key;
    session.entry = key >= 0 && static_cast<size_t>(key) < Entries(dialog).size() ? key : -1;
    if (session.entry < 0 && key >= 0) Row(dialog).key = kEndRow;
    if (ISPerPage* entry = session.CurrentEntry()) FitInsertedSheets(*entry);
    session.workingCopy = session.CurrentEntry() ? *session.CurrentEntry() : dialog.Model().DefaultTabText;
    FitPaperSource(dialog, session.workingCopy);
    session.declined = false;
}

// What the kinds and their options show: the edit entry, or the default entry once its change has been declined.
const ISPerPage& DisplayedEntry(Dialog& dialog) {
    const ISPerPage& edit = Session(dialog).workingCopy;
    return edit.fgDeclined ? dialog.Model().DefaultTabText : edit;
}

// A field that a control edits goes into the row's entry as it is typed or chosen.
Action Synced(FieldRef<ISPerPage> field) {
    return [field](Dialog& dialog) {
        if (ISPerPage* entry = CurrentEntry(dialog))
            std::ranges::copy(field.Bytes(Session(dialog).workingCopy), field.Bytes(*entry).begin());
    };
}

void SyncTabText(Dialog& dialog) {
    if (ISPerPage* entry = CurrentEntry(dialog)) {
        const TabTextSettings& edited = Session(dialog).workingCopy.TabText;
        std::ranges::copy(edited.szText, entry->TabText.szText);
        entry->TabText.nTabPos = edited.nTabPos;
    }
}

bool Fail(Dialog& dialog, int focusId) {
    SetDlgItemFocus(dialog.Window(), focusId);
    return false;
}

// The whole list, whose texts a passing check leaves sorted and merged. A tab entry that names several pages passes
// here: choosing the tab reports it.
bool CheckWholeList(Dialog& dialog) {
    std::vector<ISPerPage>& entries = Entries(dialog);
    const auto [result, overlap] =
        NormalizePageRangeTexts(entries, kPageLimits, OverlapRuleOf(dialog.Capabilities().nPPS_TabPaperSetting));
    const HWND window = dialog.Window();
    switch (result) {
        case PageRangeResult::Overlap:
            ShowMessageBoxById(window, kMessageInputErrorCaption, kMessagePagesRepeated, 0, MB_ICONWARNING,
                               {overlap.c_str()});
            return false;
        case PageRangeResult::PageTooHigh:
            ShowMessageStrBox(window, kMessageInputErrorCaption, kMessagePageTooHigh, MB_ICONWARNING);
            return false;
        case PageRangeResult::TooManyPages:
            ShowMessageStrBox(window, kMessageInputErrorCaption, kMessageTooManyPages, MB_ICONWARNING);
            return false;
        case PageRangeResult::Good:
        case PageRangeResult::NotSinglePage: break;
        default:
            ShowMessageStrBox(window, kMessageInputErrorCaption, kMessagePagesMalformed, MB_ICONWARNING);
            return false;
    }
    if (const ISPerPage* entry = CurrentEntry(dialog)) {
        std::ranges::copy(entry->szPageNumber, Session(dialog).workingCopy.szPageNumber);
    }
    return true;
}

void ShowPagesMissing(Dialog& dialog) {
    ShowMessageBoxById(dialog.Window(), kMessageInputErrorCaption, kMessageEntryUnusable, kMessageEntryPagesMissing,
                       MB_ICONWARNING);
}

// Before the selected entry is left for another row, or moved or deleted.
bool CheckRowPages(Dialog& dialog) {
    const ISPerPage* entry = CurrentEntry(dialog);
    if (!entry) return true;
    const ISPerPage& edit = Session(dialog).workingCopy;
    if ((edit.fgConflict || entry->fgConflict) && !IsWindowEnabled(dialog.Control(IDC_PP_PAGES))) return true;
    if (entry->szPageNumber[0] == L'\0') {
        ShowPagesMissing(dialog);
        return false;
    }
    return CheckWholeList(dialog);
}

// Before the list is left: at OK, Add and a change of the list. The first entry without pages is selected.
bool CheckListPages(Dialog& dialog) {
    std::vector<ISPerPage>& entries = Entries(dialog);
    for (const size_t index : RowOrder(entries)) {
        if (entries[index].szPageNumber[0] != L'\0') continue;
        Row(dialog).key = static_cast<int32_t>(index);
        LoadRow(dialog);
        dialog.Update();
        ShowPagesMissing(dialog);
        return false;
    }
    return CheckWholeList(dialog);
}

// What the edit holds, since a count typed out of range never reaches the entry.
bool CheckSheets(Dialog& dialog) {
    if (!IsEntryRow(dialog) || !dialog.Capabilities().bPPS_InsertPage) return true;
    const ValueRange range = ModelRange<&ModelRanges::perPageValue>();
    BOOL read = FALSE;
    const UINT sheets = GetDlgItemInt(dialog.Window(), IDC_PP_INSERT, &read, FALSE);
    if (read && sheets >= static_cast<UINT>(range.min) && sheets <= static_cast<UINT>(range.max)) return true;
    ShowMessageBoxById(dialog.Window(), kMessageInputErrorCaption, kMessageOutOfRange, kMessageSheetsRange,
                       MB_ICONWARNING, {range.min, range.max});
    return false;
}

bool LeaveRow(Dialog& dialog) {
    if (!CheckRowPages(dialog)) return Fail(dialog, IDC_PP_PAGES);
    return CheckSheets(dialog) || Fail(dialog, IDC_PP_INSERT);
}

bool LeaveList(Dialog& dialog) {
    if (!IsEntryRow(dialog)) return true;
    if (!CheckListPages(dialog)) return Fail(dialog, IDC_PP_PAGES);
    return CheckSheets(dialog) || Fail(dialog, IDC_PP_INSERT);
}

void SelectKey(Dialog& dialog, int key) {
    Row(dialog).key = key;
    LoadRow(dialog);
}

// The kinds' list shows its first line selected.
void SelectFirstKind(Dialog& dialog) {
    const auto kinds = ListedKinds(dialog.Model());
    if (!kinds.empty()) Session(dialog).column = kinds.front()->nValue;
}

// The blank front sheet is marked while the pages of the edit entry are other than the first alone. The mark goes
// with them, unless the rules had marked the sheet themselves.
void MarkBlankFront(Dialog& dialog, OptionRecord& blankFront) {
    PerPageSession& session = Session(dialog);
    const bool otherPages = TextOf(session.workingCopy.szPageNumber) != L"1";
    if (otherPages && !blankFront.bMarked) {
        blankFront.bMarked = session.marksBlankFront = true;
    } else if (!otherPages && session.marksBlankFront) {
        blankFront.bMarked = session.marksBlankFront = false;
    }
}

// Staple positions that lie on another edge than the binding are marked, and so is the blank front sheet while the
// entry names other pages than the first.
void MarkUnavailableOptions(Dialog& dialog) {
    ModelCapabilities& capabilities = dialog.Capabilities();
    if (capabilities.bPPS_Staple) {
        const int binding = GetBindingPosition(capabilities, dialog.Settings().nOrientation, dialog.Settings());
        MarkPerPageStapleConflicts(capabilities.pPerPageListStapleList, binding);
    }
    for (NamedOption& type : capabilities.pPerPageListPrintTypeList) {
        if (type.szKeyword == "PPSInsertBlankFront") MarkBlankFront(dialog, type);
    }
}

// A change of the selected row, which may first have to check the entry that it leaves. The constraints then look at
// the entry: one whose conflict the user agrees to end takes the values that they propose.
void ChangeRow(Dialog& dialog) {
    const HWND list = dialog.Control(IDC_PP_ENTRIES);
    const int key = ListViewKey(list, ListView_GetNextItem(list, -1, LVNI_SELECTED));
    if (key == kNoLine || key == Row(dialog).key) return;
    if (!LeaveRow(dialog)) {
        dialog.Show(IDC_PP_ENTRIES);
        return;
    }
    SelectKey(dialog, key);
    PerPageSession& session = Session(dialog);
    const CheckResult result = dialog.Check(IDC_PP_ENTRIES);
    if (result == CheckResult::PerPageApplied && session.CurrentEntry()) {
        session.workingCopy.fgConflict = 0;
        *session.CurrentEntry() = session.workingCopy;
        dialog.Check(IDC_PP_ENTRIES);
    }
    // An entry whose change the user declined keeps its pages, which the edit no longer shows; its kinds are shown
    // from the first.
    if (result == CheckResult::PerPageDeclined) SelectFirstKind(dialog);
    MarkUnavailableOptions(dialog);
    dialog.Update();
}

std::vector<ListColumnEntry> ShownColumns(Dialog& dialog) {
    const ModelCapabilities& capabilities = dialog.Capabilities();
    std::vector<ListColumnEntry> shown;
    for (const ListColumnEntry& column : dialog.Model().texts.PerPageListColumns) {
        const bool offered = [&] {
            switch (column.nColumn) {
                case 2: return capabilities.bPPS_PaperSrc;
                case 3: return capabilities.bPPS_Staple;
                case 4: return capabilities.bPPS_FinishStapling;
                case 5: return capabilities.bPPS_HolePunch;
                case 6: return capabilities.nPPS_TabPaperSetting == 1;
                case 7: return capabilities.bPPS_TabPaper;
                case 8: return capabilities.bPPS_TabPosition;
                case 9: return capabilities.bPPS_InsertPage;
                default: return true;
            }
        }();
        if (offered) shown.push_back(column);
    }
    return shown;
}

std::wstring TextOfValue(const auto& options, int value) {
    const OptionRecord* option = FindOptionByValue(options, value);
    return option ? option->szText : std::wstring();
}

// The document's own print type, paper source and, on the first row, its stapling.
std::vector<std::wstring> BodyCells(Dialog& dialog, bool first) {
    const DocDMode& settings = dialog.Settings();
    const ModelCapabilities& capabilities = dialog.Capabilities();
    std::vector<std::wstring> cells;
    for (const ListColumnEntry& column : ShownColumns(dialog)) {
        switch (column.nColumn) {
            case -1: cells.push_back(dialog.Text(first ? "PPList_PrintTypeStart" : "PPList_PrintTypeEnd")); break;
            case 1: cells.push_back(TextOfValue(capabilities.pDoubleSidesList, settings.nDuplex)); break;
            case 2: cells.push_back(TextOfValue(capabilities.pInTrayList, settings.nDefaultSource)); break;
            case 3:
                cells.push_back(first && capabilities.bPPS_Staple && settings.bStaple
                                    ? TextOfValue(capabilities.pStapleList, settings.nStapleMode)
                                    : std::wstring());
                break;
            default: cells.emplace_back();
        }
    }
    return cells;
}

std::vector<std::wstring> EntryCells(Dialog& dialog, const ISPerPage& entry, int tabNumber) {
    std::vector<std::wstring> cells;
    const int tabCount = Session(dialog).List().TabPaper.nNumberOfTab;
    for (const ListColumnEntry& column : ShownColumns(dialog)) {
        switch (column.nColumn) {
            case -1: cells.emplace_back(TextOf(entry.szPageNumber)); break;
            case 7: cells.emplace_back(TextOf(entry.TabText.szText)); break;
            case 8: cells.push_back(TabNumberCell(entry, tabNumber, tabCount)); break;
            default: cells.push_back(KindOptionText(dialog.Model(), column.nColumn, entry));
        }
    }
    return cells;
}

std::vector<ListItem> EntryItems(Dialog& dialog) {
    const std::vector<ISPerPage>& entries = Entries(dialog);
    const int duplex = dialog.Settings().nDuplex;
    const std::vector<int> tabs = NumberTabs(entries, Session(dialog).List().TabPaper.nNumberOfTab);
    std::vector<ListItem> items{{BodyCells(dialog, true), kStartRow, BodyImage(duplex)}};
    for (const size_t index : RowOrder(entries)) {
        const ISPerPage& entry = entries[index];
        items.push_back({EntryCells(dialog, entry, tabs[index]), static_cast<int>(index), EntryImage(entry, duplex)});
    }
    items.push_back({BodyCells(dialog, false), kEndRow, BodyImage(duplex)});
    return items;
}

COLORREF SystemColour(int index) {
    return GetSysColor(index);
}

// Where the texts of a row's cells start: in the first column behind the entry's warning sign and icon, or behind the
// document row's icon; in the others a little way in.
constexpr int kDocumentTextIndent = 20, kEntryTextIndent = 39, kCellTextIndent = 3;

int FirstTextIndent(bool documentRow) {
    return documentRow ? kDocumentTextIndent : kEntryTextIndent;
}

int CellTextIndent(Dialog&, HWND list, int item, int column) {
    if (column != 0) return kCellTextIndent;
    RECT icon{LVIR_ICON}, row{LVIR_BOUNDS};
    ListView_GetItemRect(list, item, &icon, LVIR_ICON);
    ListView_GetItemRect(list, item, &row, LVIR_BOUNDS);
    return icon.left - row.left + FirstTextIndent(ListViewKey(list, item) < 0);
}

// Each row over the full width; an entry with a conflict has the warning sign before its icon, and the document's own
// rows are in italics.
void PaintEntryRow(Dialog& dialog, const DRAWITEMSTRUCT& item) {
    const HWND list = item.hwndItem;
    const HDC dc = item.hDC;
    const int saved = SaveDC(dc);
    if (item.itemID == static_cast<UINT>(-1)) {
        DrawFocusRect(dc, &item.rcItem);
        RestoreDC(dc, saved);
        return;
    }
    const bool selected = item.itemState & ODS_SELECTED;
    const bool disabled = item.itemState & ODS_DISABLED;
    const int brushColour = disabled ? COLOR_BTNFACE : selected ? COLOR_HIGHLIGHT : COLOR_WINDOW;
    SetTextColor(dc, SystemColour(disabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    SetBkMode(dc, TRANSPARENT);
    RECT row = item.rcItem;
    row.left += 1;
    row.right = ClientRectOf(list).right - 1;
    FillRect(dc, &row, GetSysColorBrush(brushColour));

    const int key = ListViewKey(list, item.itemID);
    const bool body = key < 0;
    LVITEMW shown{.mask = LVIF_IMAGE, .iItem = static_cast<int>(item.itemID)};
    ListView_GetItem(list, &shown);
    RECT icon{LVIR_ICON};
    ListView_GetItemRect(list, item.itemID, &icon, LVIR_ICON);
    const HIMAGELIST images = ListView_GetImageList(list, LVSIL_SMALL);
    const int iconTop = icon.top + (Height(icon) - 16) / 2;
    const int textLeft = icon.left + FirstTextIndent(body);
    if (!body) {
        const std::vector<ISPerPage>& entries = Entries(dialog);
        if (static_cast<size_t>(key) < entries.size() && entries[key].fgConflict) {
            DrawIconEx(dc, icon.left + 3, iconTop, LoadIconW(nullptr, IDI_WARNING), 16, 16, 0, nullptr, DI_NORMAL);
        }
        if (shown.iImage >= 0) ImageList_Draw(images, shown.iImage, dc, icon.left + 19, iconTop, ILD_TRANSPARENT);
    } else if (shown.iImage >= 0) {
        ImageList_Draw(images, shown.iImage, dc, icon.left + 3, iconTop, ILD_TRANSPARENT);
    }
    LOGFONTW face{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof face, &face);
    face.lfItalic = body;
    const HFONT font = CreateFontIndirectW(&face);
    SelectObject(dc, font);
    const int columns = Header_GetItemCount(ListView_GetHeader(list));
    int left = row.left;
    for (int column = 0; column < columns; ++column) {
        const int width = ListView_GetColumnWidth(list, column);
        RECT cell{column == 0 ? textLeft : left + kCellTextIndent, row.top + 2, left + width, row.bottom};
        const std::wstring text = ListViewText(list, item.itemID, column);
        DrawTextW(dc, text.c_str(), -1, &cell, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        left += width;
        if (column == 0) face.lfItalic = false;
    }
    if ((item.itemState & ODS_FOCUS) && GetFocus() == list) DrawFocusRect(dc, &row);
    RestoreDC(dc, saved);
    DeleteObject(font);
}

std::vector<ListLine> KindLines(Dialog& dialog) {
    const ISPerPage& shown = DisplayedEntry(dialog);
    std::vector<ListLine> lines;
    for (const OptionListRecord* kind : ListedKinds(dialog.Model())) {
        const std::wstring value = KindOptionText(dialog.Model(), kind->nValue, shown);
        if (!value.empty()) lines.push_back({kind->szText + L'\t' + value, kind->nValue});
    }
    return lines;
}

OptionList OptionsOfKind(Dialog& dialog) {
    const auto* kind = FindOptionByValue(dialog.Model().PerPageListItems, Session(dialog).column);
    return kind ? kind->pValues : OptionList();
}

bool IsOptionOfEntry(Dialog& dialog, const OptionRecord& option) {
    return FieldOfKind(Session(dialog).column).Get(DisplayedEntry(dialog)) == option.nValue;
}

void StoreOption(Dialog& dialog, const OptionRecord& option) {
    PerPageSession& session = Session(dialog);
    ISPerPage& edit = session.workingCopy;
    FieldOfKind(session.column).Set(edit, option.nValue);
    if (session.column == kTabKind && option.nValue == 0) std::ranges::fill(edit.TabText.szText, L'\0');
}

// A tab sheet goes with one page: its pages hold neither a comma nor a dash, not even at their end.
bool NamesSeveralPagesForTab(const ISPerPage& entry) {
    return entry.fgUseTabPaper && TextOf(entry.szPageNumber).find_first_of(L",-") != std::wstring_view::npos;
}

bool FitsTheTab(Dialog& dialog) {
    if (!IsEntryRow(dialog)) return false;
    if (!NamesSeveralPagesForTab(Session(dialog).workingCopy)) return true;
    ShowMessageStrBox(dialog.Window(), kMessageInputErrorCaption, kMessageOnePageForTab, MB_ICONWARNING);
    return false;
}

// What the option change left in the edit entry goes into the row's entry; the engine has stored it already. Where
// the count of sheets to insert cannot be set, hidden or disabled, the entry inserts one.
void TakeOption(Dialog& dialog) {
    PerPageSession& session = Session(dialog);
    const HWND count = dialog.Control(IDC_PP_INSERT);
    if (!IsWindowVisible(count) || !IsWindowEnabled(count)) session.workingCopy.nInsertPageNum = 1;
    if (ISPerPage* entry = session.CurrentEntry()) {
        entry->TabText = session.workingCopy.TabText;
        entry->nInsertPageNum = session.workingCopy.nInsertPageNum;
    }
    MarkUnavailableOptions(dialog);
}

// The tab numbers of each count, in the model's words; kept with the model.
struct TabPositionTables {
    std::array<OptionTable, kMostTabs + 1> byCount;
};

// The lists are built once for each count, so that what a combo holds never moves.
OptionList TabPositions(Dialog& dialog) {
    const int count = std::clamp(Session(dialog).List().TabPaper.nNumberOfTab, 0, kMostTabs);
    OptionTable& table = dialog.Model().State<TabPositionTables>().byCount[count];
    if (table.empty()) table = TabPositionOptions(dialog.Model(), count);
    return table;
}

// A chosen tab beyond the stock's count continues after the previous tab.
void FitTabPosition(Dialog& dialog) {
    ISPerPage& edit = Session(dialog).workingCopy;
    if (edit.TabText.nTabPos > Session(dialog).List().TabPaper.nNumberOfTab) edit.TabText.nTabPos = 0;
}

// Typing: "0" and a text that names several pages for a tab sheet are taken back at once, and so is any other text
// than "1" for a blank front sheet.
bool AcceptsTypedPages(Dialog& dialog) {
    const ISPerPage& edit = Session(dialog).workingCopy;
    const std::wstring_view typed = TextOf(edit.szPageNumber);
    if (typed == L"0" || NamesSeveralPagesForTab(edit)) return false;
    return edit.nPrintType != kPageBlankFirst || typed == L"1";
}

void StorePages(Dialog& dialog) {
    Synced(RECORD_FIELD(ISPerPage, szPageNumber))(dialog);
    MarkUnavailableOptions(dialog);
}

bool MayAdd(Dialog& dialog) {
    return static_cast<int>(Entries(dialog).size()) < dialog.Capabilities().nPPS_LVEditLines &&
           Entries(dialog).size() < kMaxPageEntries;
}

void AddEntry(Dialog& dialog) {
    if (!LeaveList(dialog) || !MayAdd(dialog)) return;
    RenumberEntries(dialog);
    std::vector<ISPerPage>& entries = Entries(dialog);
    ISPerPage added = dialog.Model().DefaultTabText;
    added.nIndex = static_cast<int32_t>(entries.size()) + 1;
    entries.push_back(added);
    SelectKey(dialog, static_cast<int>(entries.size()) - 1);
    SelectFirstKind(dialog);
    dialog.Update();
    SetDlgItemFocus(dialog.Window(), IDC_PP_PAGES);
}

void DeleteEntry(Dialog& dialog) {
    PerPageSession& session = Session(dialog);
    if (!session.CurrentEntry()) return;
    const int row = RowNumber(dialog);
    std::vector<ISPerPage>& entries = Entries(dialog);
    entries.erase(entries.begin() + session.entry);
    auto& records = SheetLocal<PerPageConflicts>(dialog.Context())[session.list];
    if (static_cast<size_t>(session.entry) < records.size()) records.erase(records.begin() + session.entry);
    RenumberEntries(dialog);
    SelectKey(dialog, KeyOfRow(dialog, row));
    dialog.Recheck();
    MarkUnavailableOptions(dialog);
    dialog.Update();
    if (IsEntryRow(dialog) && !CheckRowPages(dialog)) SetDlgItemFocus(dialog.Window(), IDC_PP_PAGES);
}

void MoveEntry(Dialog& dialog, int step) {
    const int row = RowNumber(dialog);
    const int other = row + step;
    if (!IsEntryRow(dialog) || other < 1 || other > RowCount(dialog) - 2 || !LeaveRow(dialog)) return;
    std::vector<ISPerPage>& entries = Entries(dialog);
    std::swap(entries[KeyOfRow(dialog, row)].nIndex, entries[KeyOfRow(dialog, other)].nIndex);
    RenumberEntries(dialog);
    SelectFirstKind(dialog);
    dialog.Update();
}

void SwitchList(Dialog& dialog) {
    PerPageSession& session = Session(dialog);
    const int chosen = dialog.Settings().CoverMFP.nPerPageList - 1;
    if (chosen < 0 || chosen >= kInterSheetListCount || chosen == session.list) return;
    RenumberEntries(dialog);
    session.list = chosen;
    SelectKey(dialog, kStartRow);
    SelectFirstKind(dialog);
}

std::wstring ListName(Dialog& dialog, const OptionRecord& list) {
    const InterSheetLists& lists = Session(dialog).lists;
    const size_t slot = list.nValue - 1;
    return slot < lists.size() && lists[slot].InterSheetListName[0]
               ? std::wstring(TextOf(lists[slot].InterSheetListName))
               : list.szText;
}

// The sub-popups find the working lists in the session, with the entries numbered as shown. `after` learns whether
// the sub-popup ended with OK.
Action Opens(Launcher launcher, std::function<void(Dialog&, bool)> after = {}) {
    return [launcher = std::move(launcher), after = std::move(after)](Dialog& dialog) {
        RenumberEntries(dialog);
        const bool accepted = dialog.OpenPopup(launcher);
        FacePerPageSession(dialog);
        if (after) after(dialog, accepted);
        dialog.Update();
    };
}

void AfterListName(Dialog& dialog, bool accepted) {
    if (accepted) dialog.Show(IDC_PP_LIST_NAME);
}

void AfterFinisher(Dialog& dialog, bool) {
    dialog.Recheck();
    MarkUnavailableOptions(dialog);
}

// Each count numbers its tabs anew: the chosen numbers of the list's entries are dropped, the edit entry's with them.
void AfterTabPaper(Dialog& dialog, int countBefore) {
    PerPageSession& session = Session(dialog);
    if (session.List().TabPaper.nNumberOfTab == countBefore) return;
    for (ISPerPage& entry : session.List().pages) {
        if (entry.fgUseTabPaper) entry.TabText.nTabPos = 0;
    }
    session.workingCopy.TabText.nTabPos = 0;
}

void OpenTabPaper(Dialog& dialog) {
    const int count = Session(dialog).List().TabPaper.nNumberOfTab;
    Opens(OpenTabPaperSettingsDlg, [count](Dialog& popup, bool) { AfterTabPaper(popup, count); })(dialog);
}

void AfterTabText(Dialog& dialog, bool accepted) {
    const ISPerPage* entry = CurrentEntry(dialog);
    if (accepted && entry) Session(dialog).workingCopy.TabText = entry->TabText;
}

bool UsesTab(Dialog& dialog) {
    return IsEntryRow(dialog) && Session(dialog).workingCopy.fgUseTabPaper;
}

// An entry in conflict whose change the user declined: its controls stay as they are until another row is chosen.
bool IsDeclined(Dialog& dialog) {
    const ISPerPage& edit = Session(dialog).workingCopy;
    return IsEntryRow(dialog) && edit.fgConflict && edit.fgDeclined;
}

bool IsEditable(Dialog& dialog) {
    return IsEntryRow(dialog) && !IsDeclined(dialog);
}

bool Accept(Dialog& dialog) {
    if (!LeaveList(dialog)) return false;
    RenumberEntries(dialog);
    LoadSheetLists(dialog.Context()).interSheetLists = Session(dialog).lists;
    return true;
}

void CancelSession(Dialog& dialog) {
    PerPageSession& session = Session(dialog);
    LoadSheetLists(dialog.Context()).interSheetLists = session.backup;
    SheetLocal<PerPageConflicts>(dialog.Context()) = session.conflicts;
    OptionTable& names = dialog.Model().options["PerPageListSlots"];
    for (size_t list = 0; list < names.size() && list < session.listMarks.size(); ++list)
        names[list].bMarked = session.listMarks[list];
}

void EndSession(Dialog& dialog) {
    PerPageSession& session = Session(dialog);
    if (session.marksBlankFront) {
        for (NamedOption& type : dialog.Capabilities().pPerPageListPrintTypeList) {
            if (type.szKeyword == "PPSInsertBlankFront") type.bMarked = false;
        }
    }
    session.open = false;
    session.lists = session.backup = {};
    dialog.Local<DialogFacts>().perPage = nullptr;
}

void OpenSession(Dialog& dialog) {
    FacePerPageSession(dialog);
    const HWND list = dialog.Control(IDC_PP_ENTRIES);
    int index = 0;
    // Each column as wide as its title and a fifth more; the first one also fits the document's rows.
    for (ListColumnEntry column : ShownColumns(dialog)) {
        const int title = ListView_GetStringWidth(list, column.szTitle.c_str());
        LVCOLUMNW entry{.mask = LVCF_TEXT | LVCF_WIDTH,
                        .cx = static_cast<int>(std::lround(title * 1.2)) + 10 + (index == 0 ? 20 : 0),
                        .pszText = column.szTitle.data()};
        ListView_InsertColumn(list, index++, &entry);
    }
    ClearFinisherOptionFlags(dialog.Capabilities());
    for (NamedOption& staple : dialog.Capabilities().pPerPageListStapleList) staple.bMarked = false;
    // A tab sheet goes with one page, so fewer characters do, unless the model's rule for the edit says otherwise.
    const bool tabs = dialog.Capabilities().bPPS_TabPaper;
    ApplyTextLimit(dialog.Window(), IDC_PP_PAGES, tabs ? kTabPagesLimit : kPagesLimit);
}

// Before another list is shown, the entry that is left must be good.
void ChangeList(Dialog& dialog) {
    if (!LeaveList(dialog)) return dialog.Show(IDC_PP_LIST_NAME);
    dialog.Change(IDC_PP_LIST_NAME);
}

}  // namespace

const DialogDescriptor& PerPageSettingsPopup() {
    static const DialogDescriptor popup{
        .id = IDD_PER_PAGE,
        .texts = "Dlg_PerPageSetting",
        .helpTopic = 3200,
        .diagnosticName = L"Per Page Settings - Edit List Dialog",
        .rows =
            {
                Caption(IDC_PP_LIST_GROUP, "PerPageSettingList").Help(3210),
                Combo(IDC_PP_LIST_NAME, "PerPageListName", DOC_FIELD(CoverMFP.nPerPageList),
                      ModelOptions("PerPageListSlots"))
                    .ItemText(ListName)
                    .IconItems()
                    .Label(IDC_PP_LIST_NAME_LABEL)
                    .StopIcon(IDC_PP_LIST_NAME_STOP)
                    .OnEdit(ChangeList)
                    .OnStored(SwitchList)
                    .Help(3220),
                Button(IDC_PP_LIST_RENAME, "PerPageListNameEdit", Opens(OpenPerPageListNameDlg, AfterListName))
                    .Help(3230),
                ListView(IDC_PP_ENTRIES, "PerPageList", RECORD_FIELD(PerPageRow, key), EntryItems, {})
                    .Icons({bitmaps::kBlankEntryIcon, bitmaps::kOneSidedEntryIcon, bitmaps::kTwoSidedEntryIcon,
                            bitmaps::kBlankTabIcon, bitmaps::kPrintedTabIcon})
                    .FlatHeader()
                    .PaintedRows(kRowHeight, PaintEntryRow)
                    .FitsColumns(1, 40, 60)
                    .TipsCutCells(CellTextIndent)
                    .OnEdit(ChangeRow)
                    .NeverLocked()
                    .Help(3210),
                Button(IDC_PP_UP, "PerPageListUp", [](Dialog& dialog) { MoveEntry(dialog, -1); })
                    .EnabledIf([](Dialog& dialog) { return IsEntryRow(dialog) && RowNumber(dialog) > 1; })
                    .Help(3240),
                Button(IDC_PP_DOWN, "PerPageListDown", [](Dialog& dialog) { MoveEntry(dialog, 1); })
                    .EnabledIf(
                        [](Dialog& dialog) { return IsEntryRow(dialog) && RowNumber(dialog) < RowCount(dialog) - 2; })
                    .Help(3250),
                Button(IDC_PP_ADD, "PerPageListAdd", AddEntry).StopIcon(IDC_PP_ADD_STOP).EnabledIf(MayAdd).Help(3255),
                Button(IDC_PP_DELETE, "PerPageListDelete", DeleteEntry).EnabledIf(IsEntryRow).Help(3260),
                Caption(IDC_PP_ENTRY_GROUP, "PerPageAddEdit").Help(3300),
                TextEdit(IDC_PP_PAGES, "PerPageNumber", RECORD_FIELD(PerPageSelection, workingCopy.szPageNumber))
                    .Limit(kPagesLimit)
                    .Label(IDC_PP_PAGES_LABEL)
                    .With(IDC_PP_PAGES_NOTE, "PerPageNumExp")
                    .StopIcon(IDC_PP_PAGES_STOP)
                    .Confirm(AcceptsTypedPages)
                    .Commits(Commit::CheckedOnLeave)
                    .OnStored(StorePages)
                    .BlankIf(IsDeclined)
                    .EnabledIf(IsEditable)
                    .Help(3310),
                ListBox(IDC_PP_KINDS, "PerPageKinds", RECORD_FIELD(PerPageSelection, column), KindLines)
                    .Diagnosed(L"PerPageAddEdit List")
                    .WholeLines()
                    .TwoColumns()
                    .Commits(Commit::Unchecked)
                    .EnabledIf(IsEditable)
                    .Help(3300),
                Combo(IDC_PP_OPTION, "PerPageSettingChange", RECORD_FIELD(PerPageSelection, workingCopy), OptionsOfKind)
                    .Choice(IsOptionOfEntry, StoreOption)
                    .IconItems()
                    .Label(IDC_PP_OPTION_LABEL)
                    .StopIcon(IDC_PP_OPTION_STOP)
                    .Confirm(FitsTheTab)
                    .OnChanged(TakeOption)
                    .EnabledIf(IsEditable)
                    .Help(3320),
                Combo(IDC_PP_TAB, "PerPageTabPosition", RECORD_FIELD(PerPageSelection, workingCopy.TabText.nTabPos),
                      TabPositions)
                    .IconItems()
                    .IfAbsent(FitTabPosition)
                    .Label(IDC_PP_TAB_LABEL)
                    .StopIcon(IDC_PP_TAB_STOP)
                    .OnStored(SyncTabText)
                    .ShownIf([](Dialog& dialog) { return dialog.Capabilities().bPPS_TabPosition; })
                    .EnabledIf(UsesTab)
                    .Help(3330),
                Number(IDC_PP_INSERT, "PerPageInsertPage", RECORD_FIELD(PerPageSelection, workingCopy.nInsertPageNum),
                       ModelRange<&ModelRanges::perPageValue>)
                    .Spinner(IDC_PP_INSERT_SPINNER)
                    .RangeLabel(IDC_PP_INSERT_RANGE)
                    .RangeMessage(kMessageSheetsRange)
                    .Label(IDC_PP_INSERT_LABEL)
                    .StopIcon(IDC_PP_INSERT_STOP)
                    .OnStored(Synced(RECORD_FIELD(ISPerPage, nInsertPageNum)))
                    .ShownIf([](Dialog& dialog) { return dialog.Capabilities().bPPS_InsertPage; })
                    .EnabledIf(IsEditable)
                    .Help(3322),
                TextEdit(IDC_PP_CAPTION, "PerPageCaption", RECORD_FIELD(PerPageSelection, workingCopy.TabText.szText))
                    .Limit(kTabTextLimit)
                    .Label(IDC_PP_CAPTION_LABEL)
                    .OnStored(SyncTabText)
                    .ShownIf([](Dialog& dialog) { return dialog.Capabilities().bPPS_TabPaper; })
                    .EnabledIf(UsesTab)
                    .Help(3340),
                Button(IDC_PP_CAPTION_DETAILS, "PerPageCaptionDetail", Opens(OpenTabTextDetailsDlg, AfterTabText))
                    .ShownIf([](Dialog& dialog) { return dialog.Capabilities().bPPS_TabPaper; })
                    .EnabledIf([](Dialog& dialog) {
                        return UsesTab(dialog) && Session(dialog).workingCopy.TabText.szText[0] != L'\0';
                    })
                    .Help(3350),
                Button(IDC_PP_PUNCH, "PerPagePunchSetting", Opens(OpenPerPagePunchDlg, AfterFinisher))
                    .ShownIf([](Dialog& dialog) { return dialog.Capabilities().bPPS_PunchSetting; })
                    .Help(3280),
                Button(IDC_PP_STAPLE, "PerPageStapleSetting", Opens(OpenPerPageStapleDlg, AfterFinisher))
                    .ShownIf([](Dialog& dialog) { return dialog.Capabilities().bPPS_StapleSetting; })
                    .Help(3290),
                Button(IDC_PP_TAB_PAPER, "PerPageTabPaperSetting", OpenTabPaper)
                    .ShownIf([](Dialog& dialog) { return dialog.Capabilities().nPPS_TabPaperSetting == 1; })
                    .Help(3270),
                Picture(IDC_PREVIEW, DrawPerPagePreview),
            },
        .records = {Working(StartSession), Working(LocateRow)},
        .opening = {.fits = {[](Dialog& dialog) {
                        MarkUnavailableOptions(dialog);
                        return false;
                    }}},
        .onOpen = OpenSession,
        .onAccept = Accept,
        .onCancel = CancelSession,
        .onDestroy = EndSession,
        // Without permission the entries can still be looked through: their kinds, and the details of a tab's text,
        // whose popup locks its own controls.
        .locked =
            std::vector<int>{IDC_PP_LIST_GROUP,  IDC_PP_LIST_NAME_LABEL, IDC_PP_LIST_NAME,   IDC_PP_LIST_RENAME,
                             IDC_PP_ADD,         IDC_PP_DELETE,          IDC_PP_PUNCH,       IDC_PP_STAPLE,
                             IDC_PP_TAB_PAPER,   IDC_PP_ENTRY_GROUP,     IDC_PP_PAGES_LABEL, IDC_PP_PAGES,
                             IDC_PP_PAGES_NOTE,  IDC_PP_OPTION_LABEL,    IDC_PP_OPTION,      IDC_PP_UP,
                             IDC_PP_DOWN,        IDC_PP_CAPTION_LABEL,   IDC_PP_CAPTION,     IDC_PP_TAB_LABEL,
                             IDC_PP_TAB,         IDC_PP_INSERT_LABEL,    IDC_PP_INSERT,      IDC_PP_INSERT_SPINNER,
                             IDC_PP_INSERT_RANGE},
    };
    return popup;
}

// Only the first type of the popup is built; while the inserter's own covers replace the lists it does nothing.
INT_PTR CALLBACK PerPageSettingDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsUiVariantKey("_DLG_PERPAGE_TYPE1")) return 1;
    if (IsUiVariantKey("_PRP_COVER_TYPE1") && message != WM_INITDIALOG) return 0;
    return RunDialogMessage(PerPageSettingsPopup, window, message, wParam, lParam);
}

INT_PTR OpenPerPageSettingsDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_PER_PAGE, PerPageSettingDlgProc, context);
}

}  // namespace orbelis::ui
