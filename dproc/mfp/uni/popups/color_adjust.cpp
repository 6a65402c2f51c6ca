/*
 * Runs the colour-adjustment popup, which holds the choice of mode and object and hosts the child
 * pages that edit the values. FactsOf condenses the model and the settings into flags, and from
 * these follow whether tabs or a lone page are used and which tabs exist. Opening makes the pages;
 * a change of mode or object first asks the shown page to store, then rebuilds the tabs. The
 * window handles are kept in AdjustPages, while the shown page is worked out anew at each call. A
 * page is left only after it agrees, so OK has just one page to ask.
 */
#include "dproc/mfp/uni/popups/color_adjust.h"

#include <commctrl.h>

#include <algorithm>
#include <array>

#include "common/dialogs/controls.h"
#include "common/model/ui_variants.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/constraints/adjusted_object.h"
#include "dproc/mfp/uni/constraints/download_manager.h"
#include "dproc/mfp/uni/frame/child_pages.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/popups/color_adjust_pages.h"
#include "dproc/mfp/uni/popups/profile_manager.h"
#include "dproc/mfp/uni/popups/stamp_choices.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/color_adjust.h"

namespace orbelis::ui {
namespace {

struct PageEntry {
    int templateId;
    DLGPROC procedure;
    std::string_view caption;  // the text of its tab
};

// In the order of the tabs.
constexpr PageEntry kPages[] = {
    {IDD_COLOR_MATCHING_PAGE, ColAdjMatchingPageProc, "ColAdj_ColMatching"},
    {IDD_ICC_PROFILE_PAGE, ColAdjIccProfPageProc, "ColAdj_IccProf"},
    {IDD_COLOR_BALANCE_PAGE, ColAdjBalancePageProc, "ColAdj_ColBalance"},
    {IDD_COLOR_OTHER_PAGE, ColAdjOtherPageProc, "ColAdj_ColOther"},
    {IDD_COLOR_FIGURE_PAGE, ColAdjEachPageProc, "ColAdj_ColEach"},
};

// The windows of the pages, by entry; the page of figures made for the frame, where it stands alone; the tab that
// is shown and the template of the page that it shows.
struct AdjustPages {
    // Slots follow kPages, not the tabs, and a page that was not made leaves its slot null. Where
    // the tabs are the profiles and the figures, slots 1 and 4 are filled for tabs 0 and 1.
    std::array<HWND, std::size(kPages)> tabPages{};
    HWND single = nullptr;
    // Survives the destruction of the tab windows, so that CreateTabPages can find the matching
    // page again; 0 stands for none.
    int currentTemplate = 0;
};

// What the popup's choice depends on.
struct Facts {
    bool ownBlock, icc, type2, type3, mono, multifunction, colorVariant, figureObject;
};

// Taken afresh where it is needed, because the mode and object can change while the popup is open;
// facts kept across popup.Change would describe the old choice. The object counts only in the mode
// for each object, so a figure value left in nMatchType has no effect while everything is adjusted
// together.
Facts FactsOf(Dialog& popup) {
    const ModelCapabilities& capabilities = popup.Capabilities();
    const ColorAdjustSettings& adjustment = popup.Settings().ColorAdjustMFP;
    const bool on = capabilities.bColorAdjust;
    return {
        .ownBlock = IsKind0Page(popup.Context()),
        .icc = capabilities.bColorAdjustIccProf,
        .type2 = on && capabilities.nColorAdjustType == 2,
        .type3 = on && capabilities.nColorAdjustType == 3,
        .mono = capabilities.bColorAdjustMono,
        .multifunction = IsUiVariantKey("_PRP_QUALTY_MFP_C"),
        .colorVariant = IsColorQualityVariant(),
        .figureObject = adjustment.nMatchSettings == kAdjustEachObject && adjustment.nMatchType == kObjectFigure,
    };
}

// False in one case alone: figures are chosen on a model with neither profiles nor type 2. The
// lone page in the frame then takes the place of the tabs.
bool UsesTabs(const Facts& facts) {
    return facts.icc || facts.type2 || !facts.figureObject;
}

bool IsMadeAsTab(const Facts& facts, int templateId) {
    const bool monoType2 = facts.multifunction && facts.type2 && facts.mono;
    // The figures of a model without settings of their own are edited on their page, beside the profiles.
    const bool figuresAlone = facts.icc && facts.figureObject && !facts.type2;
    // With ownBlock neither the profiles nor the figures get a tab, even when icc is set.
    if (facts.ownBlock) {
        switch (templateId) {
            case IDD_COLOR_MATCHING_PAGE:
            case IDD_COLOR_OTHER_PAGE: return true;
            case IDD_COLOR_BALANCE_PAGE: return !(facts.colorVariant && facts.type3) && !monoType2;
            default: return false;
        }
    }
    // Here the choice of figures can swap the tabs as a set. A model with icc but not type 2 has
    // matching, profiles and other settings for text or photos, and the profiles and the figures'
    // page once figures are chosen.
    switch (templateId) {
        case IDD_COLOR_MATCHING_PAGE: return !figuresAlone && !monoType2;
        case IDD_ICC_PROFILE_PAGE: return facts.icc && (figuresAlone || !monoType2);
        case IDD_COLOR_OTHER_PAGE: return !figuresAlone;
        case IDD_COLOR_FIGURE_PAGE: return figuresAlone;
        default: return false;
    }
}

// The page that stands for the current one under the present mode and object.
int EquivalentTemplate(const Facts& facts, int current) {
    // Keeps the user at the corresponding place when the tabs are swapped: the other settings lead
    // to the figures' page, and matching to the profiles. On the way back the figures' page
    // becomes that of the other settings, while the profiles stay, since their tab is in both
    // sets.
    if (facts.figureObject) {
        if (current == IDD_COLOR_OTHER_PAGE) return IDD_COLOR_FIGURE_PAGE;
        if (current == IDD_COLOR_MATCHING_PAGE && !facts.type2) return IDD_ICC_PROFILE_PAGE;
    } else if (current == IDD_COLOR_FIGURE_PAGE) {
        return IDD_COLOR_OTHER_PAGE;
    }
    return current;
}

HWND Tabs(Dialog& popup) {
    return popup.Control(IDC_ADJUST_TABS);
}

AdjustPages& PagesOf(Dialog& popup) {
    return popup.Local<AdjustPages>();
}

// The window travels in the lParam of the tab, as tab positions do not match the entries of
// kPages. A selection of -1, which the control reports when no tab is selected, gives null.
HWND TabPage(Dialog& popup, int tab) {
    TCITEMW item{.mask = TCIF_PARAM};
    if (tab < 0 || !TabCtrl_GetItem(Tabs(popup), tab, &item)) return nullptr;
    return reinterpret_cast<HWND>(item.lParam);
}

// Returns 0 for null and for a window that is not one of the pages. Slots of pages that were not
// made are null too, so without the test of page a null argument would match the first of them.
int TemplateOf(Dialog& popup, HWND page) {
    const AdjustPages& pages = PagesOf(popup);
    for (size_t index = 0; index < std::size(kPages); ++index) {
        if (page && pages.tabPages[index] == page) return kPages[index].templateId;
    }
    return page && page == pages.single ? IDD_COLOR_FIGURE_PAGE : 0;
}

// The page that is shown: that of the selected tab, or the page of figures alone.
HWND ShownPage(Dialog& popup) {
    // The answer follows the present settings and selection. A caller that needs the page being
    // left must fetch it before it changes either.
    return UsesTabs(FactsOf(popup)) ? TabPage(popup, TabCtrl_GetCurSel(Tabs(popup))) : PagesOf(popup).single;
}

// Gives 1 when the page agrees or does not exist, so a missing page does not block leaving or
// closing, and 0 when it refuses.
LRESULT Ask(HWND page, UINT message) {
    if (!IsWindow(page)) return 1;
    // Cleared first, because the window keeps the result of an earlier message, which would
    // otherwise be read as the answer to this one.
    SetWindowLongPtrW(page, DWLP_MSGRESULT, 0);
    const LRESULT answer = SendMessageW(page, message, 0, 0);
    return answer && GetWindowLongPtrW(page, DWLP_MSGRESULT);
}

// The page takes the settings anew, and shows them.
void Refresh(HWND page) {
    if (IsWindow(page)) SendMessageW(page, kPageActivated, 0, 0);
}

void UpdatePage(HWND page) {
    if (Dialog* dialog = Dialog::Of(page)) dialog->Update();
}

// Expects empty slots and no tabs, as at opening or after DestroyTabPages; a handle still in a
// slot would be overwritten and its window left behind.
void CreateTabPages(Dialog& popup) {
    const Facts facts = FactsOf(popup);
    AdjustPages& pages = PagesOf(popup);
    const HWND tabs = Tabs(popup);
    const int wanted = EquivalentTemplate(facts, pages.currentTemplate);
    int selected = 0;
    int position = 0;
    for (size_t index = 0; index < std::size(kPages); ++index) {
        const PageEntry& entry = kPages[index];
        if (!IsMadeAsTab(facts, entry.templateId)) continue;
        const HWND page = CreateChildPageDialog(popup.Window(), entry.templateId, entry.procedure, popup.Context());
        // A page that cannot be created gets no tab, and position does not advance, so the tabs
        // stay without gaps.
        if (!page) continue;
        pages.tabPages[index] = page;
        // A local string, because pszText points to writable text; the tab control makes its own
        // copy during the insert.
        std::wstring caption = popup.Text(entry.caption);
        TCITEMW item{
            .mask = TCIF_TEXT | TCIF_PARAM, .pszText = caption.data(), .lParam = reinterpret_cast<LPARAM>(page)};
        TabCtrl_InsertItem(tabs, position, &item);
        // Without a match selected stays 0, the first tab. That is so at opening, when
        // currentTemplate is 0.
        if (entry.templateId == wanted) selected = position;
        ++position;
    }
    // Below the tabs, once they are all there.
    RECT area = GetDlgItemClientRect(popup.Window(), IDC_ADJUST_TABS);
    TabCtrl_AdjustRect(tabs, FALSE, &area);
    for (const HWND page : pages.tabPages) {
        if (!page) continue;
        const RECT frame = WindowRectOf(page);
        // Centred across and flush with the top: a page 380 wide in an area 400 wide begins 10
        // from the left edge. HWND_TOP puts it in front of the tab control, its sibling, which
        // could otherwise cover it.
        SetWindowPos(page, HWND_TOP, area.left + (Width(area) - Width(frame)) / 2, area.top, 0, 0,
                     SWP_NOSIZE | SWP_NOACTIVATE);
        Refresh(page);
    }
    // TabCtrl_SetCurSel sends no selection notifications, so currentTemplate is recorded here and
    // the caller has to run ShowChildPage.
    TabCtrl_SetCurSel(tabs, selected);
    pages.currentTemplate = TemplateOf(popup, TabPage(popup, selected));
}

void DestroyTabPages(Dialog& popup) {
    // The tabs go first, as they hold the handles of the windows that are destroyed next.
    TabCtrl_DeleteAllItems(Tabs(popup));
    for (HWND& page : PagesOf(popup).tabPages) {
        if (page) DestroyWindow(page);
        page = nullptr;
    }
}

// Without ICC profiles the page of figures stands alone in the frame when it is shown.
void CreateSinglePage(Dialog& popup) {
    // With profiles UsesTabs holds for every object, so a page in the frame would never be shown.
    if (FactsOf(popup).icc) return;
    const HWND page = CreateChildPageDialog(popup.Window(), IDD_COLOR_FIGURE_PAGE, ColAdjEachPageProc, popup.Context());
    if (!page) return;
    // The page is made for a tab as well; in the frame it is of the frame's grey.
    UseDialogFace(page);
    const RECT place = GetDlgItemClientRect(popup.Window(), IDC_ADJUST_PAGE_PLACE);
    SetWindowPos(page, HWND_TOP, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    Refresh(page);
    // Hidden until ShowChildPage decides. The page is made even while tabs are in use, because the
    // object can change to figures later.
    ShowWindow(page, SW_HIDE);
    PagesOf(popup).single = page;
}

// The controls of the popup and the page that is shown follow the model and the settings.
// The profiles are set for each object alone, and so are their Defaults.
bool OffersDefaults(Dialog& popup) {
    return TemplateOf(popup, ShownPage(popup)) != IDD_ICC_PROFILE_PAGE || AdjustsEachObject(popup.Settings());
}

// For another page shown, which the popup's own controls do not follow.
void EnableDefaults(Dialog& popup) {
    // The lock is tested here as well, since this call would otherwise enable a button that the
    // popup keeps locked.
    EnableDlgItemIfVisible(popup.Window(), IDC_DEFAULTS, !popup.IsLocked(IDC_DEFAULTS) && OffersDefaults(popup));
}

void ShowChildPage(Dialog& popup) {
    const Facts facts = FactsOf(popup);
    const bool tabs = UsesTabs(facts);
    ShowDlgItem(popup.Window(), IDC_ADJUST_TABS, tabs);
    ShowDlgItem(popup.Window(), IDC_ADJUST_PAGE_FRAME, !tabs);
    EnableWindow(popup.Control(IDC_ADJUST_PAGE_FRAME), FALSE);
    const HWND shown = ShownPage(popup);
    const AdjustPages& pages = PagesOf(popup);
    for (const HWND page : pages.tabPages) {
        // SW_SHOWNA shows a page without activating it.
        if (page) ShowWindow(page, page == shown ? SW_SHOWNA : SW_HIDE);
    }
    if (pages.single) {
        ShowWindow(pages.single, pages.single == shown ? SW_SHOWNA : SW_HIDE);
        EnableWindow(pages.single, TRUE);
    }
    UpdatePage(shown);
    EnableDefaults(popup);
}

void OpenPages(Dialog& popup) {
    DocDMode& settings = popup.Settings();
    // Only the text object is edited there, and what it takes holds for the others too.
    const Facts facts = FactsOf(popup);
    // HidesModeChoice hides the mode and the object in this same case, so the user could not
    // change another stored choice. They are set before the pages are made, since CreateTabPages
    // takes its facts from these settings.
    if (facts.colorVariant && facts.type3) {
        settings.ColorAdjustMFP.nMatchSettings = kAdjustEachObject;
        settings.ColorAdjustMFP.nMatchType = kObjectText;
    }
    PagesOf(popup).currentTemplate = 0;
    CreateTabPages(popup);
    CreateSinglePage(popup);
    ShowChildPage(popup);
}

// The mode or the object is to change: the page that is left must first store what it holds.
Action ChangeAdjusted(int controlId) {
    return [controlId](Dialog& popup) {
        // Fetched and asked while the settings still name the old object: the pages find the block
        // to store into through those fields, so a value stored after the change would land in the
        // block of the new object.
        const HWND left = ShownPage(popup);
        if (!Ask(left, kPageAccept)) {
            // The settings are still unchanged here; the control, which the user has already
            // moved, is shown again.
            popup.Show(controlId);
            return;
        }
        const uint8_t object = popup.Settings().ColorAdjustMFP.nMatchType;
        const uint8_t mode = popup.Settings().ColorAdjustMFP.nMatchSettings;
        // Read before DestroyTabPages clears the slots that TemplateOf searches. When the lone
        // page of figures is left for photos, this is the figures' template; EquivalentTemplate
        // turns it into that of the other settings, whose tab is then selected.
        const int leftTemplate = TemplateOf(popup, left);
        if (!popup.Change(controlId)) return;
        const ColorAdjustSettings& now = popup.Settings().ColorAdjustMFP;
        // Picking the present entry again keeps the tabs and their windows.
        if (now.nMatchType == object && now.nMatchSettings == mode) return;
        // When figures move to the frame, the tabs are merely hidden along with their old windows;
        // the next change that brings tabs back rebuilds them.
        if (UsesTabs(FactsOf(popup))) {
            PagesOf(popup).currentTemplate = leftTemplate;
            DestroyTabPages(popup);
            CreateTabPages(popup);
        }
        Refresh(PagesOf(popup).single);
        if (const HWND shown = ShownPage(popup)) {
            if (Dialog* page = Dialog::Of(shown)) page->Recheck();
        }
        ShowChildPage(popup);
    };
}

// Defaults belong to the page that holds what the mode and object name.
HWND DefaultsTarget(Dialog& popup) {
    const DocDMode& settings = popup.Settings();
    const HWND page = TabPage(popup, TabCtrl_GetCurSel(Tabs(popup)));
    // Without tabs the hidden control can still have a selected tab, whose page is not the one on
    // view, so the template of the lone page is given directly.
    const int shown = UsesTabs(FactsOf(popup)) ? TemplateOf(popup, page) : IDD_COLOR_FIGURE_PAGE;
    if (!AdjustsEachObject(settings)) return UsesTabs(FactsOf(popup)) ? page : nullptr;
    const int object = settings.ColorAdjustMFP.nMatchType;
    if (object != kObjectText && object != kObjectPhoto) {
        if (!FactsOf(popup).icc || shown == IDD_COLOR_FIGURE_PAGE) return ShownPage(popup);
        return shown == IDD_ICC_PROFILE_PAGE ? page : nullptr;
    }
    return shown == IDD_COLOR_FIGURE_PAGE || shown == 0 ? nullptr : page;
}

std::optional<INT_PTR> OnMessage(Dialog& popup, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && LOWORD(wParam) == IDC_DEFAULTS && HIWORD(wParam) == BN_CLICKED) {
        if (!popup.MayChange()) return TRUE;
        FocusDlgItemIfNeeded(popup.Window(), IDC_DEFAULTS);
        // The button belongs to the popup and the values to the page, so the click is passed on.
        // IDC_DEFAULTS alone as wParam has a high word of 0, which is BN_CLICKED. Without a target
        // no page is reset.
        if (const HWND target = DefaultsTarget(popup)) SendMessageW(target, WM_COMMAND, IDC_DEFAULTS, 0);
        popup.Update();
        ShowChildPage(popup);
        return TRUE;
    }
    if (message != WM_NOTIFY) return std::nullopt;
    const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
    if (static_cast<int>(header.idFrom) != IDC_ADJUST_TABS) return std::nullopt;
    // During this notification the old tab is still selected, so ShownPage gives the page being
    // left. A nonzero result forbids the change, hence the negation; it goes through
    // SetMessageResult because the return value of the dialog procedure only says that the message
    // was handled.
    if (header.code == TCN_SELCHANGING) {
        const HWND page = ShownPage(popup);
        const bool leaves = Ask(page, kPageAccept);
        if (leaves && page) ShowWindow(page, SW_HIDE);
        SetMessageResult(popup.Window(), !leaves);
        return TRUE;
    }
    // By now the new tab is selected. Its page takes the settings anew before it is shown, as
    // another page may have changed them since it last did so.
    if (header.code == TCN_SELCHANGE) {
        const HWND page = ShownPage(popup);
        Refresh(page);
        if (Dialog* dialog = Dialog::Of(page)) dialog->Recheck();
        PagesOf(popup).currentTemplate = TemplateOf(popup, page);
        ShowChildPage(popup);
        // Keeps the keyboard on the tabs, so that the arrow keys can go on from one to the next.
        SetDlgItemFocus(popup.Window(), IDC_ADJUST_TABS);
        return TRUE;
    }
    return std::nullopt;
}

// OK asks the page that is shown.
bool AcceptShownPage(Dialog& popup) {
    // The other pages were asked when the user left them, so the shown one is the last that may
    // hold something not yet stored.
    return Ask(ShownPage(popup), kPageAccept);
}

void DestroyPages(Dialog& popup) {
    DestroyTabPages(popup);
    AdjustPages& pages = PagesOf(popup);
    if (pages.single) DestroyWindow(pages.single);
    pages.single = nullptr;
}

void ManageProfiles(Dialog& popup) {
    if (OpenColorProfileDlg(popup.Window(), popup.Context()) != IDOK) return;
    const HWND shown = ShownPage(popup);
    Refresh(shown);
    ShowChildPage(popup);
}

void StartDownloadManager(Dialog& popup) {
    StartDLManagerOrWarn(popup.Window(), kMessageJobCaption, kMessageDownloadManagerNotStarted);
}

// Must name the same case as OpenPages, which there sets the mode and object that the user cannot
// choose.
bool HidesModeChoice(Dialog& popup) {
    const Facts facts = FactsOf(popup);
    return facts.colorVariant && facts.type3;
}

bool OffersDownloadManager(Dialog& popup) {
    const ModelCapabilities& capabilities = popup.Capabilities();
    if (!capabilities.bColorAdjustIccProf || !capabilities.bColAdj_DLMgr) return false;
    // Under this key the second flag is needed too; elsewhere the two capabilities tested above
    // are enough.
    return !IsUiVariantKey("_PRP_QUALTY_PRN_C") || capabilities.bColorSetting_DLMgr;
}

}  // namespace

const DialogDescriptor& ColorAdjustPopup() {
    static const DialogDescriptor popup{
        .id = IDD_COLOR_ADJUST,
        .texts = "Dlg_ColorAdjust",
        .helpTopic = 6151,
        .rows =
            {
                Radios("ColAdj_Object", DOC_FIELD(ColorAdjustMFP.nMatchSettings),
                       {{IDC_ADJUST_ALL_OBJECTS, 0, "ColAdj_AllObject", 6160},
                        {IDC_ADJUST_EACH_OBJECT, kAdjustEachObject, "ColAdj_EachObject", 6170}})
                    .OnEdit(ChangeAdjusted(IDC_ADJUST_ALL_OBJECTS))
                    .ShownIf([](Dialog& popup) { return !HidesModeChoice(popup); })
                    .Help(6160),
                // An object that the list lacks is left as it is, and lets the popup close.
                KeptWithoutSelection(Combo(IDC_ADJUSTED_OBJECT, "ColAdj_EachObject_op",
                                           DOC_FIELD(ColorAdjustMFP.nMatchType), ModelOptions("ColAdj_EachObject_op"))
                                         .IconItems()
                                         .OnEdit(ChangeAdjusted(IDC_ADJUSTED_OBJECT))
                                         .EnabledIf([](Dialog& popup) { return AdjustsEachObject(popup.Settings()); })
                                         .ShownIf([](Dialog& popup) { return !HidesModeChoice(popup); })
                                         .Help(6170)),
                Button(IDC_MANAGE_PROFILES, "ColAdj_ManageProfile", ManageProfiles)
                    .ShownIf([](Dialog& popup) {
                        return popup.Capabilities().bColorAdjustIccProf && popup.Capabilities().bColAdj_MngProf;
                    })
                    .NeverLocked()
                    .Help(6171),
                Button(IDC_DOWNLOAD_MANAGER, "ColAdj_Profile_Download", StartDownloadManager)
                    .StopIcon(IDC_DOWNLOAD_MANAGER_STOP)
                    .ShownIf(OffersDownloadManager)
                    .EnabledIf([](Dialog&) { return IsDLManagerInstalled(); })
                    .Help(6172),
                Caption(IDC_ADJUST_PAGE_FRAME, "ColAdj_ColEach").ShownIf([](Dialog& popup) {
                    // ShowChildPage shows the frame under the same test, so the two have to change
                    // together.
                    return !UsesTabs(FactsOf(popup));
                }),
            },
        .opening = {.fits = {[](Dialog& popup) {
                        OpenPages(popup);
                        return false;
                    }}},
        .extendedCombos = false,
        .offersDefaults = OffersDefaults,
        .onAccept = AcceptShownPage,
        .onDestroy = DestroyPages,
        .onMessage = OnMessage,
    };
    return popup;
}

INT_PTR CALLBACK ColorAdjustDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(ColorAdjustPopup, window, message, wParam, lParam);
}

INT_PTR OpenColorAdjustDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_COLOR_ADJUST, ColorAdjustDlgProc, context);
}

}  // namespace orbelis::ui
