#include "dproc/mfp/uni/frame/stop_icons.h"

#include <algorithm>
#include <vector>

#include "common/dialogs/bitmaps.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/locals.h"
#include "dproc/mfp/uni/frame/tooltips.h"

namespace orbelis::ui {
namespace {

// The ids of the stop icons of all dialogs, by their picture. No other control may have one of them.
constexpr int kStopIds[] = {
    1108, 1110, 1111, 1112, 1113, 1115, 1117, 1119, 1120, 1125, 1140, 1151, 1152,  1153, 1154, 1155, 1158, 1160, 1167,
    1168, 1195, 1196, 1217, 1297, 1399, 1400, 1401, 1402, 1403, 1407, 1425, 1464,  1482, 1486, 1503, 1505, 1508, 1510,
    1512, 1515, 1518, 1521, 1527, 1529, 1530, 1548, 1587, 1594, 1601, 1608, 1629,  1640, 1643, 1881, 1891, 1950, 2197,
    2198, 2199, 2203, 2204, 2205, 2206, 2209, 2210, 2211, 2212, 2213, 2214, 2215,  2216, 2219, 2220, 2221, 2223, 2224,
    2230, 2242, 2257, 2259, 2277, 2278, 2280, 2281, 2282, 2285, 2315, 2317, 2343,  2346, 2349, 2351, 2354, 2368, 2502,
    2504, 2513, 2514, 2515, 2520, 2522, 2539, 2540, 2541, 2542, 2543, 2544, 2547,  2558, 2563, 2571, 2572, 2596, 3105,
    3145, 3160, 3161, 3162, 3163, 3164, 3187, 3198, 3213, 3221, 3259, 3260, 3283,  3294, 3303, 3321, 3322, 3327, 3333,
    3335, 3337, 3339, 3341, 3343, 3345, 3349, 3359, 3432, 3446, 3447, 3562, 12581, 13193};
constexpr int kNoticeIds[] = {1192, 1197, 1219, 1927, 1995, 2191, 2192, 2193, 2194, 2195,  2196, 2200, 2201, 2202,
                              2207, 2208, 2217, 2218, 2222, 2236, 2260, 2262, 2264, 2271,  2279, 2283, 2284, 2303,
                              2340, 2501, 2503, 2518, 2519, 2521, 2523, 2528, 2532, 2533,  2534, 2535, 2536, 2537,
                              2545, 2546, 2584, 2586, 2587, 2591, 3159, 3176, 3179, 3202,  3205, 3208, 3261, 3286,
                              3289, 3313, 3318, 3323, 3324, 3431, 3434, 3507, 3551, 12582, 13111};
constexpr int kListFullIds[] = {1929, 2538};
constexpr int kInputMissingIds[] = {2226, 2231, 2232, 2233};

struct IconKind {
    BitmapPair picture;
    std::span<const int> controlIds;
};

constexpr IconKind kIconKinds[] = {{bitmaps::kStop, kStopIds},
                                   {bitmaps::kNotice, kNoticeIds},
                                   {bitmaps::kListFull, kListFullIds},
                                   {bitmaps::kInputMissing, kInputMissingIds}};

const IconKind* KindOf(int controlId) {
    const auto kind = std::ranges::find_if(kIconKinds, [controlId](const IconKind& candidate) {
        return std::ranges::count(candidate.controlIds, controlId) > 0;
    });
    return kind == std::end(kIconKinds) ? nullptr : kind;
}

struct DialogStopIcons {
    bool stored = false;
    std::vector<StopIconEntry> entries;
};

/// The control found when the icons were stored, unless it has gone since.
HWND ControlOf(HWND dialog, StopIconEntry& icon) {
    if (GetParent(icon.control) != dialog || GetDlgCtrlID(icon.control) != icon.controlId)
        icon.control = GetDlgItem(dialog, icon.controlId);
    return icon.control;
}

void Place(HWND dialog, StopIconEntry& icon) {
    const HWND control = ControlOf(dialog, icon);
    if (!control) return;
    const bool visible = icon.shown && icon.offered;
    MoveControl(dialog, control, visible ? icon.place : RECT{});
    SetControlState(control, visible, visible);
    if (!visible || icon.tipText == icon.text) return;
    SetTooltipTool(GetDialogTooltip(dialog), control, 0, ClientRectOf(control), icon.text);
    icon.tipText = icon.text;
}

}  // namespace

bool IsStopIconId(int controlId) {
    return KindOf(controlId) != nullptr;
}

BitmapPair StopIconPicture(int controlId) {
    const IconKind* kind = KindOf(controlId);
    return kind ? kind->picture : BitmapPair{};
}

void StoreStopIconRects(HWND dialog) {
    auto& icons = WindowLocal<DialogStopIcons>(dialog);
    if (std::exchange(icons.stored, true)) return;
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        const int id = GetDlgCtrlID(control);
        if (IsStopIconId(id))
            icons.entries.push_back(
                {.controlId = id, .control = control, .place = GetControlClientRect(dialog, control)});
    }
}

void FoldRowsWithStopIcons(HWND dialog, std::span<const int> rowControlIds) {
    StoreStopIconRects(dialog);
    FoldDialogRows(dialog, rowControlIds);
    for (StopIconEntry& icon : WindowLocal<DialogStopIcons>(dialog).entries) {
        if (const HWND control = ControlOf(dialog, icon)) icon.place = GetControlClientRect(dialog, control);
    }
}

std::span<StopIconEntry> GetStopIcons(HWND dialog) {
    StoreStopIconRects(dialog);
    return WindowLocal<DialogStopIcons>(dialog).entries;
}

StopIconEntry* FindStopIcon(HWND dialog, int controlId) {
    const auto icons = GetStopIcons(dialog);
    const auto found = std::ranges::find(icons, controlId, &StopIconEntry::controlId);
    return found == icons.end() ? nullptr : &*found;
}

bool IsStopIconOff(HWND dialog, int controlId) {
    const StopIconEntry* icon = FindStopIcon(dialog, controlId);
    return !icon || !icon->shown;
}

void ShowStopIcons(HWND dialog) {
    for (StopIconEntry& icon : GetStopIcons(dialog)) Place(dialog, icon);
}

bool DrawStopIcon(HWND dialog, int controlId, const DRAWITEMSTRUCT* item) {
    StopIconEntry* icon = FindStopIcon(dialog, controlId);
    if (!icon) return false;
    Place(dialog, *icon);
    if (item && IsControlShown(item->hwndItem)) {
        EraseStatic(*item);
        DrawBitmapPair(item->hDC, item->rcItem, StopIconPicture(controlId), Placement::Centre);
    }
    return true;
}

}  // namespace orbelis::ui
