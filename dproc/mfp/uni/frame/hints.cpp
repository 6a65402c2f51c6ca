#include "dproc/mfp/uni/frame/hints.h"

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

#include "common/dialogs/bitmaps.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/locals.h"
#include "common/model/model_context.h"
#include "common/model/ui_variants.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/special_hints.h"
#include "dproc/mfp/uni/frame/stop_icons.h"
#include "resources/dialog_ids.h"

namespace orbelis::ui {
namespace {

constexpr size_t kMaxHintLines = 100;
constexpr size_t kHintCapacity = 2048;
constexpr int kSecondHintText = 2229;  // a control of the user-settings popup
constexpr int kUserSettingSecondHint = 110;

// The dialogs that have a hint area.
constexpr int kHintPages[] = {100, 101, 104, 105, 110, 112, 113, 115, 126,  127,  132,  137,  139,  151,
                              153, 156, 157, 158, 159, 160, 161, 163, 168,  187,  188,  196,  199,  200,
                              201, 202, 203, 204, 205, 206, 207, 208, 2171, 2524, 2531, 3309, 3315, 3328};

struct VariantPage {
    std::string_view variant;
    int pageId;
    int variantId;
};

constexpr VariantPage kVariantPages[] = {
    {"_PRP_FINISHER_POD", IDD_FINISHING, IDD_FINISHING_POD},
    {"_PRP_COVER_TYPE3", IDD_COVER_T3, IDD_COVER_POD},
    {"OTHERTAB_POD_ENABLE", IDD_OTHER, IDD_OTHER_POD},
    {"_PRP_CONFIG_TYPE2_POD", IDD_DEVICE_OPTIONS, IDD_DEVICE_OPTIONS_POD},
    {"_PRP_CONFIG_TYPE2_POD", IDD_PRINTER_SETTINGS, IDD_PRINTER_SETTINGS_POD},
};

struct CollectedHints {
    std::map<int, std::vector<int>> byPage;
};

// Where the template has the two controls, which are hidden by shrinking them.
struct HintLayout {
    bool laidOut = false;
    RECT icon{};
    RECT text{};
};

bool HasHintArea(int pageId) {
    return std::ranges::binary_search(kHintPages, pageId);
}

int VariantOf(int pageId) {
    for (const VariantPage& page : kVariantPages) {
        if (page.pageId == pageId && IsUiVariantKey(page.variant)) return page.variantId;
    }
    return pageId;
}

// The dialog whose collected lines a page, or a part of a popup, shows.
int ListOf(int pageId) {
    switch (pageId) {
        case IDH_PROFILE_ENTRY:
        case IDH_PROFILE_LIST: return IDD_PROFILE_DEVICE_PAGE;
        case IDH_CUSTOM_PAPER_LIST: return IDD_CUSTOM_PAPER;
        case IDH_FORM_LIST:
        case IDH_FORM_ENTRY:
            return CurrentModel().pCapabilities->nPrinterOverlay_MgrType == 2 ? IDD_MANAGE_FORMS_T2 : IDD_MANAGE_FORMS;
        default: return VariantOf(pageId);
    }
}

std::vector<int>& CollectedLines(int listId) {
    return CurrentModel().State<CollectedHints>().byPage[listId];
}

const HintLayout& LayoutOf(HWND dialog) {
    HintLayout& layout = WindowLocal<HintLayout>(dialog);
    if (std::exchange(layout.laidOut, true)) return layout;
    layout.text = GetDlgItemClientRect(dialog, IDC_HINT_TEXT);
    layout.icon = GetDlgItemClientRect(dialog, IDC_HINT_ICON);
    const SIZE bitmap = GetBitmapSize(bitmaps::kHint.image);
    const auto growth = [](int needed, int present) { return std::max(needed - present + 1, 0) / 2; };
    InflateRect(&layout.icon, growth(bitmap.cx, Width(layout.icon)), growth(bitmap.cy, Height(layout.icon)));
    return layout;
}

// The strip of a popup that its hint area fills, which the popup gives up while the area is empty, so that no empty
// space stands over its buttons. A page keeps its size and hides the line over the area instead.
struct HintBand {
    bool measured = false;
    RECT icon{};  // where the template has the two controls
    RECT text{};
    int top = 0;
    int height = 0;  // 0 when the area shares its strip with other controls, or is on a page
    bool removed = false;
};

// Stop icons do not count: each stands beside its own control, and only while that control is shown.
bool IsHintOrStopIcon(int controlId) {
    return controlId == IDC_HINT_ICON || controlId == IDC_HINT_TEXT || controlId == kSecondHintText ||
           IsStopIconId(controlId);
}

bool IsPopup(HWND dialog) {
    return (GetWindowLongW(dialog, GWL_STYLE) & WS_CHILD) == 0;
}

RECT AreaOf(const HintBand& band) {
    RECT area{};
    UnionRect(&area, &band.icon, &band.text);
    return area;
}

// Taken before the area is first moved. The strip reaches down to the next control below the area.
HintBand& BandOf(HWND dialog) {
    HintBand& band = WindowLocal<HintBand>(dialog);
    if (std::exchange(band.measured, true)) return band;
    band.icon = GetDlgItemClientRect(dialog, IDC_HINT_ICON);
    band.text = GetDlgItemClientRect(dialog, IDC_HINT_TEXT);
    if (!IsPopup(dialog)) return band;
    const RECT area = AreaOf(band);
    int below = INT_MAX;
    std::vector<RECT> others;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsHintOrStopIcon(GetDlgCtrlID(child))) continue;
        // A hidden line still keeps its room over the buttons.
        const RECT place = GetControlClientRect(dialog, child);
        if (place.top >= area.bottom) below = std::min<int>(below, place.top);
        if (GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) others.push_back(place);
    }
    const bool alone = below != INT_MAX && std::ranges::none_of(others, [&](const RECT& place) {
                           return place.top < below && place.bottom > area.top;
                       });
    if (alone) {
        band.top = area.top;
        band.height = below - area.top;
    }
    return band;
}

// Called before the area is shown and after it is hidden.
void FitHintBand(HWND dialog, bool shown) {
    HintBand& band = BandOf(dialog);
    const RECT area = AreaOf(band);
    if (!IsPopup(dialog)) {
        const RECT line = GetDlgItemClientRect(dialog, IDC_SEPARATOR);
        RECT reach{0, 0, 0, 8};
        MapDialogRect(dialog, &reach);
        const bool overArea = IsDlgItemPresent(dialog, IDC_SEPARATOR) && line.bottom <= area.top &&
                              area.top - line.bottom <= reach.bottom && line.left < area.right &&
                              line.right > area.left;
        if (overArea) ShowDlgItem(dialog, IDC_SEPARATOR, shown);
        return;
    }
    if (band.height == 0 || band.removed == !shown) return;
    // Marked first: moving the popup may bring it to the front, and a popup that shows its hints there comes back
    // here before the move ends.
    band.removed = !shown;
    if (shown) {
        InsertDialogStrip(dialog, band.top, band.height);
        // The area's own controls stay where the template has them.
        MoveDlgItem(dialog, IDC_HINT_ICON, band.icon);
        MoveDlgItem(dialog, IDC_HINT_TEXT, band.text);
    } else {
        RemoveDialogStrip(dialog, band.top, band.height);
    }
}

}  // namespace

void ClearPageHints() {
    CurrentModel().State<CollectedHints>().byPage.clear();
}

void AddPageHint(int pageId, int number) {
    if (!HasHintArea(pageId)) return;
    std::vector<int>& lines = CollectedLines(pageId);
    if (lines.size() < kMaxHintLines && std::ranges::count(lines, number) == 0) lines.push_back(number);
}

std::wstring ComposePageHint(HWND dialog, const PageContext* context, int pageId) {
    std::vector<int> lines = SpecialHintLines(dialog, context, VariantOf(pageId));
    const std::vector<int>& collected = CollectedLines(ListOf(pageId));
    lines.insert(lines.end(), collected.begin(), std::ranges::find(collected, 0));

    std::wstring text;
    for (const int number : lines) {
        const std::wstring& line = CurrentModel().texts.HintStr[number];
        if (!line.empty()) AppendTextLine(text, line, kHintCapacity);
    }
    return BreakStaticLines(text);
}

void ShowPageHint(HWND dialog, const PageContext* context, int pageId) {
    if (!IsDlgItemPresent(dialog, IDC_HINT_TEXT)) return;
    const std::wstring text = ComposePageHint(dialog, context, pageId);
    BandOf(dialog);
    if (!text.empty()) FitHintBand(dialog, true);
    if (HasHintArea(ListOf(pageId))) {
        const HintLayout& layout = LayoutOf(dialog);
        MoveDlgItem(dialog, IDC_HINT_TEXT, text.empty() ? RECT{} : layout.text);
        MoveDlgItem(dialog, IDC_HINT_ICON, text.empty() ? RECT{} : layout.icon);
    } else {
        // An area that the frame does not lay out stays in place, and shows only with a text.
        ShowDlgItem(dialog, IDC_HINT_ICON, !text.empty());
        ShowDlgItem(dialog, IDC_HINT_TEXT, !text.empty());
    }
    if (text.empty()) FitHintBand(dialog, false);
    if (text != DlgItemText(dialog, IDC_HINT_TEXT)) {
        SetDlgText(dialog, IDC_HINT_TEXT, text);
        InvalidateRect(GetDlgItem(dialog, IDC_HINT_ICON), nullptr, TRUE);
    }
    if (pageId == IDD_USER_SETTING && !text.empty() && CollectedLines(pageId).empty()) {
        SetDlgText(dialog, kSecondHintText, BreakStaticLines(CurrentModel().texts.HintStr[kUserSettingSecondHint]));
    }
}

void DrawHintIcon(const DRAWITEMSTRUCT& item) {
    EraseStatic(item);
    DrawBitmapPair(item.hDC, item.rcItem, bitmaps::kHint, Placement::Centre);
}

}  // namespace orbelis::ui
