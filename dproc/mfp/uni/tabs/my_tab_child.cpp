// The child window of My Tab: the notice and the copies of the home tabs' controls.
#include <windows.h>
#include <commctrl.h>

#include <map>

#include "base/owner.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/help.h"
#include "common/model/resource_libraries.h"
#include "common/model/ui_variants.h"
#include "dproc/mfp/uni/constraints/control_availability.h"
#include "dproc/mfp/uni/frame/child_pages.h"
#include "dproc/mfp/uni/frame/hints.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/template_builder.h"
#include "dproc/mfp/uni/settings/my_tab_store.h"
#include "dproc/mfp/uni/tabs/my_tab_clones.h"
#include "dproc/mfp/uni/tabs/my_tab_page.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/my_tab.h"

extern "C" INT_PTR CALLBACK Prc_DocMyTabChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace orbelis::ui {
namespace {

constexpr int kHelpTopic = 200;
constexpr int kNoticeHelpTopic = 202;
constexpr int kNoticeHideHelpTopic = 203;
constexpr COLORREF kNoticeOuterPen = 0xFF0000;
constexpr COLORREF kNoticeInnerPen = 0xFF8484;
constexpr int kNoticeCorner = 10;

// The controls of the notice, which the child leaves out when the user has asked not to see it again.
constexpr int kNoticeControls[] = {IDC_MY_TAB_NOTICE_FRAME, IDC_MY_TAB_NOTICE_ICON, IDC_MY_TAB_NOTICE_TEXT,
                                   IDC_MY_TAB_NOTICE_HELP, IDC_MY_TAB_NOTICE_HIDE};

// The box under the notice, which the page stores when the sheet is applied.
struct NoticeChoice {
    uint32_t hidden;
};

NoticeChoice& NoticeChoiceOf(Dialog& child) {
    return SheetLocal<NoticeChoice>(child.Context());
}

bool ShowsNotice(Dialog& page, const MyTabSheet& state) {
    return state.mode.open == MyTabMode::On && state.mode.edit == MyTabMode::On && !page.DeviceOptions().MT_MngShare &&
           !page.Sheet().myTabOnly && !IsMyTabNoticeHidden(page.Printer());
}

void AddControl(TemplateBuilder& builder, const TemplateControl& control) {
    const TemplatePlace place{control.place.left, control.place.top, control.place.right - control.place.left,
                              control.place.bottom - control.place.top};
    if (control.classAtom != 0) {
        builder.AddItem(control.classAtom, L"", control.id, place, control.style, control.exStyle);
    } else {
        builder.AddItem(control.className, L"", control.id, place, control.style, control.exStyle);
    }
}

// Each home tab's own, in the order of the sheet; what one of them does to all settings, the child does once.
template <class Hook>
auto Composed(Hook DialogDescriptor::*hook) {
    return [hook](Dialog& child) {
        for (const DialogDescriptor* home : HomePageDescriptors()) {
            if (home->*hook) (home->*hook)(child);
        }
    };
}

std::vector<Fit> HomeFits() {
    std::vector<Fit> fits;
    for (const DialogDescriptor* home : HomePageDescriptors()) {
        fits.insert(fits.end(), home->opening.fits.begin(), home->opening.fits.end());
    }
    return fits;
}

// A home tab's combo box that shows its entries as pictures.
bool IsTallCombo(int controlId) {
    for (const DialogDescriptor* home : HomePageDescriptors()) {
        for (const AnyRow& row : home->rows) {
            const auto* combo = dynamic_cast<const Combo*>(&*row);
            if (combo && combo->id == controlId) return combo->HasTallSelection();
        }
    }
    return false;
}

void PaintNotice(Dialog& child, const MyTabSheet& state) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(child.Window(), &paint);
    const ScopeExit end([&] { EndPaint(child.Window(), &paint); });
    if (IsRectEmpty(&state.notice)) return;
    RECT outer = state.notice;
    OffsetRect(&outer, 0, -state.scrollPosition);
    const auto brush = SelectInto(dc, GetStockObject(NULL_BRUSH));
    for (const auto& [pen, inset] : {std::pair{kNoticeOuterPen, 0}, std::pair{kNoticeInnerPen, 2}}) {
        const UniquePen drawn(CreatePen(PS_SOLID, 1, pen));
        const auto selected = SelectInto(dc, drawn.Get());
        RECT place = outer;
        InflateRect(&place, -inset, -inset);
        RoundRect(dc, place.left, place.top, place.right, place.bottom, kNoticeCorner, kNoticeCorner);
    }
}

// The notice's help button and its check box say what they do in their text.
bool IsNoticeChoice(HWND control) {
    const int id = control ? GetDlgCtrlID(control) : 0;
    return id == IDC_MY_TAB_NOTICE_HELP || id == IDC_MY_TAB_NOTICE_HIDE;
}

std::optional<INT_PTR> OnChildMessage(Dialog& child, UINT message, WPARAM wParam, LPARAM lParam) {
    MyTabSheet& state = MyTabOf(child);
    switch (message) {
        case WM_HELP:
            // F1 on them gives no help; their topics are for the right click.
            if (IsNoticeChoice(static_cast<HWND>(reinterpret_cast<const HELPINFO*>(lParam)->hItemHandle))) {
                return FALSE;
            }
            return std::nullopt;
        case WM_CONTEXTMENU:
            // While the tab may be customised, a right click asks for the control menu, which they have none of.
            if (state.mayCustomise &&
                IsNoticeChoice(FindControlAtContextPoint(child.Window(), reinterpret_cast<HWND>(wParam), lParam))) {
                return FALSE;
            }
            return std::nullopt;
        case WM_PAINT: PaintNotice(child, state); return TRUE;
        case WM_DRAWITEM:
            if (wParam != IDC_MY_TAB_NOTICE_ICON) return std::nullopt;
            DrawHintIcon(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        default: return std::nullopt;
    }
}

// A copy that gets the focus brings its whole item into view, with a little room around it.
LRESULT CALLBACK FocusIntoView(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR) {
    constexpr int kMargin = 4;
    if (message == WM_NCDESTROY) RemoveWindowSubclass(control, FocusIntoView, id);
    const HWND child = GetParent(control);
    Dialog* dialog = message == WM_SETFOCUS ? Dialog::Of(child) : nullptr;
    if (dialog) {
        MyTabSheet& state = MyTabOf(*dialog);
        const auto found = state.items ? state.items->FindByControl(GetDlgCtrlID(control)) : std::nullopt;
        RECT item = GetDlgItemClientRect(child, GetDlgCtrlID(control));
        for (const int32_t member : found ? found->item->controls : std::vector<int32_t>{}) {
            if (const RECT place = GetDlgItemClientRect(child, member); GetDlgItem(child, member))
                UnionRect(&item, &item, &place);
        }
        const int height = ClientRectOf(child).bottom;
        if (item.top < kMargin) {
            ScrollMyTabTo(state, state.scrollPosition + item.top - kMargin);
        } else if (item.bottom > height - kMargin) {
            ScrollMyTabTo(state, state.scrollPosition + item.bottom - height + kMargin);
        }
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

void WatchFocus(Dialog& child) {
    for (HWND control = GetWindow(child.Window(), GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        if (!std::ranges::count(kNoticeControls, GetDlgCtrlID(control)))
            SetWindowSubclass(control, FocusIntoView, 1, 0);
    }
}

void StoreNoticeChoice(Dialog& child) {
    if (IsWindowEnabled(child.Control(IDC_MY_TAB_NOTICE_HIDE))) {
        HideMyTabNotice(child.Printer(), NoticeChoiceOf(child).hidden != 0);
    }
}

Rows NoticeRows() {
    return {
        Button(IDC_MY_TAB_NOTICE_HELP, "MT_MoreInfo", [](Dialog& child) { ShowHelp(child.Window(), kHelpTopic); })
            .NeverLocked()
            .Help(kNoticeHelpTopic),
        Check(IDC_MY_TAB_NOTICE_HIDE, "MT_NoMoreInfo", RECORD_FIELD(NoticeChoice, hidden))
            .Commits(Commit::Unchecked)
            .NeverLocked()
            .Help(kNoticeHideHelpTopic),
    };
}

}  // namespace

const DialogDescriptor& MyTabChildPage() {
    static const DialogDescriptor child{
        .kind = DialogKind::DocumentPage,
        .id = IDD_MY_TAB_CHILD,
        .texts = "Property_MT1",
        .caption = "Prop_MyTab1",
        .helpTopic = kHelpTopic,
        // The notice's icon and text have the help of its button.
        .otherHelp = {{IDC_MY_TAB_NOTICE_ICON, kNoticeHelpTopic}, {IDC_MY_TAB_NOTICE_TEXT, kNoticeHelpTopic}},
        .rows = NoticeRows(),
        .records = {Working(NoticeChoiceOf)},
        .opening = {.fits = HomeFits()},
        .page = {.appliesAtInit = false, .commonHook = false},
        .hostedFrom = HomePageDescriptors(),
        .onOpen =
            [](Dialog& child) {
                SetDlgItemTextW(child.Window(), IDC_MY_TAB_NOTICE_TEXT, GetHintStr(kHintMyTabNotice).c_str());
                WatchFocus(child);
                Composed (&DialogDescriptor::onOpen)(child);
            },
        .onChecked = Composed(&DialogDescriptor::onChecked),
        .onUpdate = Composed(&DialogDescriptor::onUpdate),
        .onDefaults = Composed(&DialogDescriptor::onDefaults),
        .onApply =
            [](Dialog& child) {
                Composed (&DialogDescriptor::onApply)(child);
                StoreNoticeChoice(child);
            },
        .onMessage = OnChildMessage,
    };
    return child;
}

// Makes the child of the page for the present layout: the template of the notice, the copies below it.
HWND CreateMyTabChild(Dialog& page, MyTabSheet& state) {
    const HMODULE module = GetDialogResourceModule();
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(IDD_MY_TAB_CHILD), RT_DIALOG);
    const void* bytes = found ? LockResource(LoadResource(module, found)) : nullptr;
    const auto own = bytes ? ReadTemplateControls({static_cast<const uint8_t*>(bytes), SizeofResource(module, found)})
                           : std::nullopt;
    if (!own) return nullptr;

    const bool notice = ShowsNotice(page, state);
    const ModelCapabilities& capabilities = page.Capabilities();
    const MyTabPlan plan = PlanMyTab({.layout = state.layout,
                                      .items = *state.items,
                                      .homeTemplate = HomeTemplate,
                                      .isAvailable = [&](int id) { return IsControlAvailable(page.Context(), id); },
                                      .isTallCombo = IsTallCombo,
                                      .showsNotice = notice,
                                      .colourTypeThree = capabilities.nColorType == ColorType::Selectable});

    const RECT area = GetDlgItemClientRect(page.Window(), IDC_MY_TAB_AREA);
    RECT units{0, 0, kMyTabWidth, std::max<int>(plan.contentHeight, 1)};
    TemplateBuilder builder(DS_SHELLFONT | DS_CONTROL | WS_CHILD, {0, 0, kMyTabWidth, plan.contentHeight}, L"", 8,
                            L"MS Shell Dlg");
    for (TemplateControl control : *own) {
        if (!notice && std::ranges::count(kNoticeControls, control.id)) continue;
        if (control.id == IDC_MY_TAB_COLUMNS) {
            control.place.top = plan.noticeTop + 4;
            control.place.bottom = plan.contentHeight;
        }
        AddControl(builder, control);
    }
    for (const TemplateControl& clone : plan.clones) AddControl(builder, clone);

    const HWND child = CreateDialogIndirectParamW(module, builder.Template(), page.Window(), Prc_DocMyTabChildProc,
                                                  reinterpret_cast<LPARAM>(page.Context()));
    if (!child) return nullptr;
    // The child lies on the page, so that it and the copies take the page's face, not a panel of their own.
    UseTabTexture(child);
    // The child is as wide as the area and as high as its content; the page scrolls it.
    MapDialogRect(page.Window(), &units);
    state.notice = {};
    if (notice) {
        state.notice = GetDlgItemClientRect(child, IDC_MY_TAB_NOTICE_FRAME);
        ShowWindow(GetDlgItem(child, IDC_MY_TAB_NOTICE_FRAME), SW_HIDE);
    }
    SetWindowPos(child, GetDlgItem(page.Window(), IDC_SEPARATOR), area.left, area.top, area.right - area.left,
                 area.bottom - area.top, SWP_NOACTIVATE);
    state.scrollMaximum = std::max<int>(0, units.bottom);
    ShowWindow(child, SW_SHOWNA);
    return child;
}

}  // namespace orbelis::ui

extern "C" INT_PTR CALLBACK Prc_DocMyTabChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return orbelis::ui::RunDialogMessage(orbelis::ui::MyTabChildPage, window, message, wParam, lParam);
}
