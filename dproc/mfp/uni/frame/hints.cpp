#include "dproc/mfp/uni/frame/hints.h"

#include <algorithm>
#include <map>
#include <vector>

#include "common/dialogs/bitmaps.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/locals.h"
#include "common/model/model_context.h"
#include "common/model/ui_variants.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/special_hints.h"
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
    if (HasHintArea(ListOf(pageId))) {
        const HintLayout& layout = LayoutOf(dialog);
        MoveDlgItem(dialog, IDC_HINT_TEXT, text.empty() ? RECT{} : layout.text);
        MoveDlgItem(dialog, IDC_HINT_ICON, text.empty() ? RECT{} : layout.icon);
    } else {
        // An area that the frame does not lay out stays in place, and its icon shows only beside a text.
        ShowDlgItem(dialog, IDC_HINT_ICON, !text.empty());
    }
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
