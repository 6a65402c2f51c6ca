// The customise dialog of My Tab: the items of one home tab at a time on the left, the two columns on the right.
#include <commctrl.h>
#include <windowsx.h>

#include "base/owner.h"
#include "base/text.h"
#include "common/dialogs/bitmaps.h"
#include "common/dialogs/controls.h"
#include "common/model/resource_libraries.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/value_ranges.h"
#include "dproc/mfp/uni/settings/my_tab_store.h"
#include "dproc/mfp/uni/tabs/basic_page.h"
#include "dproc/mfp/uni/tabs/my_tab_page.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/my_tab.h"
#include "resources/icon_ids.h"

namespace orbelis::ui {
namespace {

constexpr int kHelpTopic = 210;
constexpr int kZoomLabel = 1178;
constexpr int kJoinedFirst = 2113, kJoinedSecond = 2114;
constexpr int kMarkSize = 16;

// What the dialog edits until OK: a copy of the sheet's layout.
struct Draft {
    MyTabLayout layout;
    int shownGroup = 0;
    UniqueImageList titleIcons;  // of the custom tab's title; a tab control destroys no image list it is given
};

Draft& DraftOf(Dialog& dialog) {
    return dialog.Local<Draft>();
}

// The label of a control at home: the text of its row's control, without mnemonics.
std::wstring HomeLabel(Dialog& dialog, int controlId) {
    for (const DialogDescriptor* home : HomePageDescriptors()) {
        for (const AnyRow& row : home->rows) {
            const RowControl* control = row->FindControl(controlId);
            if (!control) continue;
            const std::string_view key = control->textKey.empty() ? row->feature : control->textKey;
            std::wstring text = dialog.TextOf(*home, key);
            if (text.empty()) text = dialog.Text(key);
            std::erase(text, L'&');
            return text;
        }
    }
    return {};
}

// Without its colon, as a name in a list.
std::wstring ItemLabel(Dialog& dialog, int key) {
    std::wstring label = HomeLabel(dialog, key);
    // The zoom's label shows its range, and a pair of labels names one item.
    if (key == kZoomLabel) {
        label = FormatOrKeep(dialog.TextOf(BasicPage(), "Zoom"), {GetZoomRange().min, GetZoomRange().max});
        std::erase(label, L'&');
    }
    if (key == kJoinedFirst) {
        if (const std::wstring second = HomeLabel(dialog, kJoinedSecond); !second.empty()) label += L", " + second;
    }
    while (!label.empty() && (label.back() == L':' || label.back() == L' ')) label.pop_back();
    return label.empty() ? std::to_wstring(key) : label;
}

HWND List(Dialog& dialog, int id) {
    return dialog.Control(id);
}

void AddEntry(Dialog& dialog, int listId, int key) {
    const HWND list = List(dialog, listId);
    const int index = ListBox_AddString(list, ItemLabel(dialog, key).c_str());
    ListBox_SetItemData(list, index, key);
}

void FillColumns(Dialog& dialog) {
    const Draft& draft = DraftOf(dialog);
    for (const auto& [id, keys] :
         {std::pair{IDC_MY_TAB_LEFT, &draft.layout.left}, std::pair{IDC_MY_TAB_RIGHT, &draft.layout.right}}) {
        ListBox_ResetContent(List(dialog, id));
        for (const int32_t key : *keys) {
            if (MyTabOf(dialog).items->FindByKey(key)) AddEntry(dialog, id, key);
        }
    }
    InvalidateRect(List(dialog, IDC_MY_TAB_AVAILABLE), nullptr, TRUE);
}

void FillAvailable(Dialog& dialog) {
    const HWND list = List(dialog, IDC_MY_TAB_AVAILABLE);
    ListBox_ResetContent(list);
    const auto groups = MyTabOf(dialog).items->Groups();
    const int shown = TabCtrl_GetCurSel(dialog.Control(IDC_MY_TAB_HOME_TABS));
    if (shown < 0 || shown >= std::ssize(groups)) return;
    for (const MyTabItem& item : groups[shown].items) AddEntry(dialog, IDC_MY_TAB_AVAILABLE, item.Key());
    ListBox_SetCurSel(list, 0);
}

constexpr int kNoImage = -1;

void AddTab(HWND tabs, int index, const std::wstring& title, int image = kNoImage) {
    TCITEMW item{.mask = TCIF_TEXT | TCIF_IMAGE, .pszText = const_cast<wchar_t*>(title.c_str()), .iImage = image};
    TabCtrl_InsertItem(tabs, index, &item);
}

// The custom tab's title carries the tab's icon, as the sheet's own tab does.
void AddTitleTab(Dialog& dialog, const std::wstring& title) {
    const HWND tab = dialog.Control(IDC_MY_TAB_TITLE);
    UniqueImageList& icons = DraftOf(dialog).titleIcons;
    icons = UniqueImageList(ImageList_Create(kMarkSize, kMarkSize, ILC_MASK | ILC_COLOR32, 1, 0));
    const auto icon =
        static_cast<HICON>(LoadImageW(GetDialogResourceModule(), MAKEINTRESOURCEW(resource_icons::kCustomTab),
                                      IMAGE_ICON, kMarkSize, kMarkSize, LR_SHARED));
    const int image = icons && icon ? ImageList_AddIcon(icons.Get(), icon) : kNoImage;
    if (image != kNoImage) TabCtrl_SetImageList(tab, icons.Get());
    AddTab(tab, 0, title, image);
}

// The buttons that move items carry the arrows of where they go.
constexpr std::pair<int, int> kButtonIcons[] = {
    {IDC_MY_TAB_ADD_LEFT, resource_icons::kMoveRight}, {IDC_MY_TAB_ADD_RIGHT, resource_icons::kMoveRight},
    {IDC_MY_TAB_DOWN, resource_icons::kMoveDown},      {IDC_MY_TAB_UP, resource_icons::kMoveUp},
    {IDC_MY_TAB_ACROSS, resource_icons::kSwapColumns},
};

}  // namespace

void SetButtonIcons(HWND dialog, std::span<const std::pair<int, int>> icons) {
    for (const auto& [id, icon] : icons) {
        // The button destroys no image that it is given; one loaded as shared lives with the module.
        const auto image =
            LoadImageW(GetDialogResourceModule(), MAKEINTRESOURCEW(icon), IMAGE_ICON, kMarkSize, kMarkSize, LR_SHARED);
        if (image) SendDlgItemMessageW(dialog, id, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(image));
    }
}

namespace {

// The strip of the home tabs grows to its rows, and the list below it gives up as much of its top.
void StackTabsOnList(HWND dialog, HWND tabs, HWND list) {
    RECT strip{};
    GetWindowRect(tabs, &strip);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&strip), 2);
    LONG rowsBottom = 0;
    for (int item = 0; item < TabCtrl_GetItemCount(tabs); ++item) {
        RECT tab{};
        TabCtrl_GetItemRect(tabs, item, &tab);
        rowsBottom = std::max(rowsBottom, tab.bottom);
    }
    const int grown = rowsBottom - Height(strip);
    if (grown <= 0) return;
    SetWindowPos(tabs, nullptr, 0, 0, Width(strip), rowsBottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT place{};
    GetWindowRect(list, &place);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
    SetWindowPos(list, nullptr, place.left, place.top + grown, Width(place), Height(place) - grown,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void OpenSetting(Dialog& dialog) {
    SetButtonIcons(dialog.Window(), kButtonIcons);
    DraftOf(dialog).layout = MyTabOf(dialog).layout;
    const auto& texts = dialog.Model().texts.dialogs;
    AddTitleTab(dialog, texts["Property_MT1"]["Prop_MyTab1"]);
    const HWND tabs = dialog.Control(IDC_MY_TAB_HOME_TABS);
    int index = 0;
    for (const MyTabGroup& group : MyTabOf(dialog).items->Groups()) {
        const DialogDescriptor* home = HomePageDescriptor(group.pageId);
        AddTab(tabs, index++, home ? dialog.TextOf(*home, home->caption) : std::wstring{});
    }
    TabCtrl_SetCurSel(tabs, 0);
    // Room for the marks of the columns. A line is never lower than its 16-pixel mark: the height measured from the
    // font alone (4 or 6 pixels less than the font's proposal, 13 below 20) would cut the marks of a list that is
    // drawn in the usual dialog font.
    const HWND available = dialog.Control(IDC_MY_TAB_AVAILABLE);
    ListBox_SetItemHeight(available, 0, std::max<int>(ListBox_GetItemHeight(available, 0), kMarkSize + 2));
    StackTabsOnList(dialog.Window(), tabs, available);
    FitListBoxToWholeLines(available);
    FillAvailable(dialog);
    FillColumns(dialog);
}

std::optional<int> SelectedKey(Dialog& dialog, int listId) {
    const HWND list = List(dialog, listId);
    const int index = listId == IDC_MY_TAB_AVAILABLE ? ListBox_GetCurSel(list) : ListBox_GetCaretIndex(list);
    if (index < 0 || (listId != IDC_MY_TAB_AVAILABLE && ListBox_GetSel(list, index) <= 0)) return std::nullopt;
    return static_cast<int>(ListBox_GetItemData(list, index));
}

void Select(Dialog& dialog, int listId, int key) {
    const HWND list = List(dialog, listId);
    const int other = listId == IDC_MY_TAB_LEFT ? IDC_MY_TAB_RIGHT : IDC_MY_TAB_LEFT;
    ListBox_SetSel(List(dialog, other), FALSE, -1);
    ListBox_SetSel(list, FALSE, -1);
    for (int index = 0; index < ListBox_GetCount(list); ++index) {
        if (static_cast<int>(ListBox_GetItemData(list, index)) == key) {
            ListBox_SetSel(list, TRUE, index);
            ListBox_SetCaretIndex(list, index);
        }
    }
}

// The available item goes to the end of a column, unless a column has it already.
void AddSelected(Dialog& dialog, MyTabColumn column) {
    const auto key = SelectedKey(dialog, IDC_MY_TAB_AVAILABLE);
    const HWND available = List(dialog, IDC_MY_TAB_AVAILABLE);
    ListBox_SetCurSel(available, std::min(ListBox_GetCurSel(available) + 1, ListBox_GetCount(available) - 1));
    Draft& draft = DraftOf(dialog);
    if (!key || draft.layout.ColumnOf(*key)) return;
    AddToColumn(draft.layout, *key, column);
    FillColumns(dialog);
    Select(dialog, column == MyTabColumn::Left ? IDC_MY_TAB_LEFT : IDC_MY_TAB_RIGHT, *key);
}

std::vector<int> SelectedKeys(Dialog& dialog) {
    std::vector<int> keys;
    for (const int id : {IDC_MY_TAB_LEFT, IDC_MY_TAB_RIGHT}) {
        const HWND list = List(dialog, id);
        for (int index = 0; index < ListBox_GetCount(list); ++index) {
            if (ListBox_GetSel(list, index) > 0) keys.push_back(static_cast<int>(ListBox_GetItemData(list, index)));
        }
    }
    return keys;
}

// A column that loses items keeps a selection at the place of the first of them, or at its last line, so that the
// next removal takes the item behind them and never one of the other column.
void RemoveSelected(Dialog& dialog) {
    Draft& draft = DraftOf(dialog);
    std::vector<std::pair<HWND, int>> places;
    for (const int id : {IDC_MY_TAB_LEFT, IDC_MY_TAB_RIGHT}) {
        const HWND list = List(dialog, id);
        int first = -1;
        if (ListBox_GetSelItems(list, 1, &first) == 1) places.emplace_back(list, first);
    }
    for (const int key : SelectedKeys(dialog)) RemoveKey(draft.layout, key);
    FillColumns(dialog);
    for (const auto& [list, place] : places) {
        const int count = ListBox_GetCount(list);
        if (count == 0) continue;
        ListBox_SetSel(list, TRUE, std::min(place, count - 1));
        ListBox_SetCaretIndex(list, std::min(place, count - 1));
    }
}

/// The key beside this one in its column, `step` places away.
std::optional<int32_t> Neighbour(const MyTabLayout& layout, int32_t key, int step) {
    const auto column = layout.ColumnOf(key);
    if (!column) return std::nullopt;
    const std::vector<int32_t>& keys = *column == MyTabColumn::Left ? layout.left : layout.right;
    const auto at = std::ranges::find(keys, key) - keys.begin() + step;
    return at >= 0 && at < std::ssize(keys) ? std::optional(keys[at]) : std::nullopt;
}

void MoveSelected(Dialog& dialog, bool up) {
    Draft& draft = DraftOf(dialog);
    std::vector<int> keys = SelectedKeys(dialog);
    if (!up) std::ranges::reverse(keys);
    // A block at the end of its column stays as it is: an item stays behind one that could not move.
    std::vector<int> stayed;
    for (const int key : keys) {
        const auto neighbour = Neighbour(draft.layout, key, up ? -1 : +1);
        const bool blocked = neighbour && std::ranges::count(stayed, *neighbour);
        if (blocked || !(up ? MoveUp : MoveDown)(draft.layout, key)) stayed.push_back(key);
    }
    FillColumns(dialog);
    for (const int id : {IDC_MY_TAB_LEFT, IDC_MY_TAB_RIGHT}) {
        const HWND list = List(dialog, id);
        for (int index = 0; index < ListBox_GetCount(list); ++index) {
            if (std::ranges::count(keys, static_cast<int>(ListBox_GetItemData(list, index))))
                ListBox_SetSel(list, TRUE, index);
        }
    }
}

void MoveAcross(Dialog& dialog) {
    Draft& draft = DraftOf(dialog);
    for (const auto& [from, to, column] : {std::tuple{IDC_MY_TAB_LEFT, IDC_MY_TAB_RIGHT, MyTabColumn::Right},
                                           std::tuple{IDC_MY_TAB_RIGHT, IDC_MY_TAB_LEFT, MyTabColumn::Left}}) {
        const auto key = SelectedKey(dialog, from);
        if (!key) continue;
        AddToColumn(draft.layout, *key, column);
        FillColumns(dialog);
        Select(dialog, to, *key);
        SetFocus(List(dialog, to));
        return;
    }
}

// The available items carry a mark of the column that has them.
void DrawAvailable(Dialog& dialog, const DRAWITEMSTRUCT& item) {
    if (item.itemID == static_cast<UINT>(-1)) return;
    const bool selected = item.itemState & ODS_SELECTED;
    const int colour = item.itemState & ODS_DISABLED ? COLOR_GRAYTEXT
                       : selected                    ? COLOR_HIGHLIGHTTEXT
                                                     : COLOR_WINDOWTEXT;
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const int key = static_cast<int>(item.itemData);
    const auto column = DraftOf(dialog).layout.ColumnOf(key);
    // The mark of the column stands half a base unit in, and the text behind it.
    const int indent = LOWORD(GetDialogBaseUnits()) / 2;
    RECT text = item.rcItem;
    text.left += indent + kMarkSize + indent;
    if (column) {
        const int icon = *column == MyTabColumn::Left ? resource_icons::kInLeftColumn : resource_icons::kInRightColumn;
        const UniqueIcon mark(static_cast<HICON>(
            LoadImageW(GetDialogResourceModule(), MAKEINTRESOURCEW(icon), IMAGE_ICON, kMarkSize, kMarkSize, 0)));
        const int top = (item.rcItem.top + item.rcItem.bottom - kMarkSize) / 2;
        if (mark)
            DrawIconEx(item.hDC, item.rcItem.left + indent, top, mark.Get(), kMarkSize, kMarkSize, 0, nullptr,
                       DI_NORMAL);
    }
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(colour));
    const std::wstring label = ItemLabel(dialog, key);
    DrawTextW(item.hDC, label.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
}

// The labels of the columns stand on the custom tab's page, whose face a theme may draw in another colour than the
// dialog's: each is given the face of the tab control under it, and its text is drawn on that.
std::optional<INT_PTR> PaintLabelOnTab(Dialog& dialog, HDC dc, HWND label) {
    const int id = GetDlgCtrlID(label);
    if (id != IDC_MY_TAB_LEFT_LABEL && id != IDC_MY_TAB_RIGHT_LABEL) return std::nullopt;
    const HWND tab = dialog.Control(IDC_MY_TAB_TITLE);
    POINT origin{};
    MapWindowPoints(label, tab, &origin, 1);
    POINT previous{};
    SetViewportOrgEx(dc, -origin.x, -origin.y, &previous);
    SendMessageW(tab, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
}

std::optional<INT_PTR> OnMessage(Dialog& dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CTLCOLORSTATIC:
            return PaintLabelOnTab(dialog, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDC_MY_TAB_ADD_LEFT: AddSelected(dialog, MyTabColumn::Left); return TRUE;
                case IDC_MY_TAB_ADD_RIGHT: AddSelected(dialog, MyTabColumn::Right); return TRUE;
                case IDC_MY_TAB_REMOVE: RemoveSelected(dialog); return TRUE;
                case IDC_MY_TAB_UP: MoveSelected(dialog, true); return TRUE;
                case IDC_MY_TAB_DOWN: MoveSelected(dialog, false); return TRUE;
                case IDC_MY_TAB_ACROSS: MoveAcross(dialog); return TRUE;
                case IDC_MY_TAB_LEFT:
                case IDC_MY_TAB_RIGHT:
                    // One column's selection at a time.
                    if (HIWORD(wParam) == LBN_SELCHANGE || HIWORD(wParam) == LBN_SETFOCUS) {
                        const int other = LOWORD(wParam) == IDC_MY_TAB_LEFT ? IDC_MY_TAB_RIGHT : IDC_MY_TAB_LEFT;
                        const HWND list = List(dialog, LOWORD(wParam));
                        if (HIWORD(wParam) == LBN_SETFOCUS && ListBox_GetSelCount(list) == 0 &&
                            ListBox_GetCount(list) > 0) {
                            ListBox_SetSel(list, TRUE, std::max(ListBox_GetCaretIndex(list), 0));
                        }
                        if (ListBox_GetSelCount(list) > 0) ListBox_SetSel(List(dialog, other), FALSE, -1);
                    }
                    return std::nullopt;
                default: return std::nullopt;
            }
        case WM_NOTIFY:
            if (reinterpret_cast<const NMHDR*>(lParam)->idFrom != IDC_MY_TAB_HOME_TABS ||
                reinterpret_cast<const NMHDR*>(lParam)->code != TCN_SELCHANGE)
                return std::nullopt;
            FillAvailable(dialog);
            return TRUE;
        case WM_DRAWITEM:
            if (wParam != IDC_MY_TAB_AVAILABLE) return std::nullopt;
            DrawAvailable(dialog, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        default: return std::nullopt;
    }
}

// The layout is what the columns show: a stored key that is not on this model goes once the user says OK.
MyTabLayout LayoutOfColumns(Dialog& dialog) {
    MyTabLayout layout;
    for (const auto& [id, keys] :
         {std::pair{IDC_MY_TAB_LEFT, &layout.left}, std::pair{IDC_MY_TAB_RIGHT, &layout.right}}) {
        const HWND list = List(dialog, id);
        for (int index = 0; index < ListBox_GetCount(list); ++index) {
            keys->push_back(static_cast<int32_t>(ListBox_GetItemData(list, index)));
        }
    }
    return layout;
}

bool Accept(Dialog& dialog) {
    MyTabSheet& state = MyTabOf(dialog);
    state.layout = LayoutOfColumns(dialog);
    SaveMyTabLayout(dialog.Printer(), dialog.DeviceOptions(), state.layout);
    return true;
}

INT_PTR CALLBACK SettingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(MyTabSettingPopup, window, message, wParam, lParam);
}

// A column's label and its list share their help.
constexpr int kLeftColumnHelp = 214, kRightColumnHelp = 215;

Rows LabelRows() {
    return {
        Caption(IDC_MY_TAB_LEFT_LABEL, "MT_LeftList").Help(kLeftColumnHelp),
        Caption(IDC_MY_TAB_RIGHT_LABEL, "MT_RightList").Help(kRightColumnHelp),
        Caption(IDC_MY_TAB_ADD_LEFT, "MT_AddLeft").Help(212),
        Caption(IDC_MY_TAB_ADD_RIGHT, "MT_AddRight").Help(213),
        Caption(IDC_MY_TAB_REMOVE, "MT_Delete").Help(219),
        Caption(IDC_MY_TAB_UP, "MT_Up").Help(216),
        Caption(IDC_MY_TAB_DOWN, "MT_Down").Help(217),
        Caption(IDC_MY_TAB_ACROSS, "MT_Move").Help(218),
    };
}

}  // namespace

const DialogDescriptor& MyTabSettingPopup() {
    static const DialogDescriptor popup{
        .kind = DialogKind::Popup,
        .id = IDD_MY_TAB_SETTING,
        .texts = "Dlg_MyTab_Setting",
        .helpTopic = kHelpTopic,
        .otherHelp = {{IDC_MY_TAB_AVAILABLE, 211},
                      {IDC_MY_TAB_HOME_TABS, 220},
                      {IDC_MY_TAB_TITLE, 221},
                      {IDC_MY_TAB_LEFT, kLeftColumnHelp},
                      {IDC_MY_TAB_RIGHT, kRightColumnHelp}},
        .rows = LabelRows(),
        .extendedCombos = false,
        .checkAfterDefaults = false,
        .onOpen = OpenSetting,
        .onDefaults =
            [](Dialog& dialog) {
                DraftOf(dialog).layout = ReadDefaultMyTabLayout();
                FillColumns(dialog);
            },
        .onAccept = Accept,
        .onDestroy =
            [](Dialog& dialog) {
                TabCtrl_SetImageList(dialog.Control(IDC_MY_TAB_TITLE), nullptr);
                DraftOf(dialog).titleIcons = {};
            },
        .onMessage = OnMessage,
    };
    return popup;
}

bool OpenMyTabSetting(Dialog& page) {
    return page.OpenPopup([](HWND parent, const PageContext* context) {
        return RunPopup(parent, IDD_MY_TAB_SETTING, SettingProc, context);
    });
}

}  // namespace orbelis::ui
