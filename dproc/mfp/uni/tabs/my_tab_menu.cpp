// The control menu of My Tab, on the controls of every home tab and of My Tab itself.
#include <windowsx.h>

#include "base/owner.h"
#include "common/dialogs/help.h"
#include "common/model/resource_libraries.h"
#include "dproc/mfp/uni/settings/my_tab_store.h"
#include "dproc/mfp/uni/tabs/my_tab_page.h"
#include "platform/os_version.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/my_tab.h"

namespace orbelis::ui {
namespace {

using UniqueMenu = Owner<HMENU, DestroyMenu>;

// Where the submenu stands before ShowMenu deletes anything. SetTexts has to run first, because
// deleting position 1 moves the submenu up by one.
constexpr int kMyTabPosition = 2;
constexpr int kLongestText = 290;

struct MenuText {
    std::string_view key;
    // A position in the outer menu when byPosition is set, otherwise a command id in the submenu.
    UINT item;
    bool byPosition = false;
};

constexpr MenuText kTexts[] = {
    {"MRM_Help", 0, true},
    {"MRM_MyTab", kMyTabPosition, true},
    {"MRM_AddLeft", IDM_MY_TAB_ADD_LEFT},
    {"MRM_AddRight", IDM_MY_TAB_ADD_RIGHT},
    {"MRM_Up", IDM_MY_TAB_UP},
    {"MRM_Down", IDM_MY_TAB_DOWN},
    {"MRM_Delete", IDM_MY_TAB_DELETE},
};

// Only the texts change: a submenu stays where it is.
void SetTexts(Dialog& dialog, HMENU menu) {
    const auto& texts = dialog.Model().texts.dialogs["MyTab_Right_Menu"];
    for (const MenuText& text : kTexts) {
        std::wstring shown = texts[text.key];
        // Without a text for the key, the one from the menu resource stays.
        if (shown.empty()) continue;
        if (shown.size() > kLongestText) shown.resize(kLongestText);
        const MENUITEMINFOW item{.cbSize = sizeof(MENUITEMINFOW), .fMask = MIIM_STRING, .dwTypeData = shown.data()};
        SetMenuItemInfoW(text.byPosition ? menu : GetSubMenu(menu, kMyTabPosition), text.item, text.byPosition, &item);
    }
}

// A point half the control's height in from its left and top edges, in screen pixels: a control at
// (100, 200) that is 24 high gives (112, 212).
POINT KeyboardPoint(HWND control) {
    RECT place{};
    GetWindowRect(control, &place);
    const int height = place.bottom - place.top;
    return {place.left + height / 2, place.top + height / 2};
}

// True makes ShowMenu save the layout and have the child rebuilt. A dismissed menu gives command
// 0, which ends in the default.
bool Apply(MyTabLayout& layout, int32_t key, UINT command) {
    switch (command) {
        case IDM_MY_TAB_ADD_LEFT: return AddToColumn(layout, key, MyTabColumn::Left);
        case IDM_MY_TAB_ADD_RIGHT: return AddToColumn(layout, key, MyTabColumn::Right);
        case IDM_MY_TAB_UP: return MoveUp(layout, key);
        case IDM_MY_TAB_DOWN: return MoveDown(layout, key);
        case IDM_MY_TAB_DELETE: return RemoveKey(layout, key);
        default: return false;
    }
}

bool IsMyTabDialog(const Dialog& dialog) {
    const int id = dialog.Descriptor().id;
    return id == IDD_MY_TAB || id == IDD_MY_TAB_CHILD;
}

bool ShowMenu(Dialog& dialog, HWND control, POINT screen) {
    if (!dialog.Sheet().myTabShown || !control) return false;
    if (!IsMyTabDialog(dialog) && !HomePageDescriptor(dialog.Descriptor().id)) return false;
    MyTabSheet& state = MyTabOf(dialog);
    // Any control of an item opens the menu, and the command then acts on the item's key.
    const auto found = state.items ? state.items->FindByControl(GetDlgCtrlID(control)) : std::nullopt;
    if (!found || !state.mayCustomise) return false;
    const int32_t key = found->item->Key();

    // The popup is part of the loaded menu and is destroyed with it at the end of the function, so
    // it needs no owner of its own.
    const UniqueMenu resource(LoadMenuW(GetDialogResourceModule(), MAKEINTRESOURCEW(IDM_MY_TAB)));
    const HMENU menu = resource ? GetSubMenu(resource.Get(), 0) : nullptr;
    if (!menu) return false;
    SetTexts(dialog, menu);
    if (QueryOsVersion().IsVistaOrLater() || GetHelpFilePath().compiled) {
        DeleteMenu(menu, 1, MF_BYPOSITION);
        DeleteMenu(menu, IDM_MY_TAB_HELP, MF_BYCOMMAND);
    }
    // From another tab an item can be added to a column, but not moved or deleted.
    if (!state.active) {
        for (const UINT command : {IDM_MY_TAB_UP, IDM_MY_TAB_DOWN, IDM_MY_TAB_DELETE}) {
            DeleteMenu(menu, command, MF_BYCOMMAND);
        }
    }
    // Windows gives -1, -1 when the menu was called up from the keyboard.
    if (screen.x == -1 && screen.y == -1) screen = KeyboardPoint(control);
    // TPM_RETURNCMD hands the chosen id back here instead of sending WM_COMMAND to the dialog.
    const UINT command =
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, screen.x, screen.y, 0, dialog.Window(), nullptr);
    if (command == IDM_MY_TAB_HELP) {
        HELPINFO help{.cbSize = sizeof(HELPINFO),
                      .iContextType = HELPINFO_WINDOW,
                      .iCtrlId = GetDlgCtrlID(control),
                      .hItemHandle = control,
                      .MousePos = screen};
        SendMessageW(dialog.Window(), WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
    } else if (Apply(state.layout, key, command)) {
        SaveMyTabLayout(dialog.Printer(), dialog.DeviceOptions(), state.layout);
        // Set before the message is posted, since its handler rebuilds only while this is set. The
        // rebuild is posted and not done here, because it destroys the child window with the
        // control whose menu is still being handled.
        state.rebuildPending = true;
        // Inside My Tab at once; from another tab when My Tab is next shown.
        if (state.active && state.page) PostMessageW(state.page, kMyTabRebuild, 0, 0);
    }
    // Also true when the user chose nothing, since the menu was shown.
    return true;
}

}  // namespace

bool ShowMyTabMenu(Dialog& dialog, HWND control, POINT screen) {
    return ShowMenu(dialog, control, screen);
}

}  // namespace orbelis::ui
