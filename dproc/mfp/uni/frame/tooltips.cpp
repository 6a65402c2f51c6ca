/*
 * Creates tooltip windows and gives them tools, either areas that wait for the mouse or a tip
 * tracked at a point of the screen. Both kinds have their text broken into lines first and reach
 * the window through one helper that fills in the structure's size. A dialog's areas share one
 * window, while a tracked tip owns its own.
 */
#include "dproc/mfp/uni/frame/tooltips.h"

#include <commctrl.h>

#include "common/dialogs/controls.h"
#include "common/dialogs/locals.h"
#include "common/model/model_context.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "generated/text_ids.h"
#include "platform/own_manifest.h"
#include "resources/dialog_ids.h"

namespace orbelis::ui {
namespace {

constexpr int kMaxTipWidth = 1024;
// The control takes this delay as a signed 16-bit number, so it must not exceed 32767.
constexpr int kTipDisplayMs = 30000;

struct DialogTooltip {
    UniqueWindow window;
};

LRESULT SendTool(HWND tooltip, UINT message, TTTOOLINFOW tool) {
    // The full size is refused by the common controls before version 6.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    // Only TTM_TRACKACTIVATE reads the second argument, where true turns tracking on; for the
    // other messages it is 0.
    return SendMessageW(tooltip, message, message == TTM_TRACKACTIVATE, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace

UniqueWindow CreateTooltipWindow(HWND owner) {
    // The active manifest decides which version of the common controls a window gets, so the scope
    // opens before the creation.
    const OwnManifestScope manifest;
    InitCommonControls();
    UniqueWindow tooltip(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                         WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                                         CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, nullptr, nullptr));
    // A tooltip honours line breaks only once it has a maximum width.
    SendMessageW(tooltip.Get(), TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
    SendMessageW(tooltip.Get(), TTM_SETDELAYTIME, TTDT_INITIAL, 0);
    SendMessageW(tooltip.Get(), TTM_SETDELAYTIME, TTDT_AUTOPOP, kTipDisplayMs);
    return tooltip;
}

HWND GetDialogTooltip(HWND dialog) {
    UniqueWindow& tooltip = WindowLocal<DialogTooltip>(dialog).window;
    // If the creation fails, the next call tries again.
    if (!tooltip) tooltip = CreateTooltipWindow(dialog);
    return tooltip.Get();
}

void SetTooltipTool(HWND tooltip, HWND window, UINT_PTR id, const RECT& area, const std::wstring& text) {
    std::wstring lines = BreakLines(text);
    const TTTOOLINFOW tool{.uFlags = TTF_SUBCLASS, .hwnd = window, .uId = id, .rect = area, .lpszText = lines.data()};
    // A tool is identified by window and id. Deleting first replaces text and area together and
    // avoids a duplicate; for an unknown id it does nothing.
    SendTool(tooltip, TTM_DELTOOLW, tool);
    if (!text.empty()) SendTool(tooltip, TTM_ADDTOOLW, tool);
}

void AddToolChipTooltip(HWND control, HWND tooltip, int number) {
    // Id 0 is enough, because the control itself is the tool's window.
    SetTooltipTool(tooltip, control, 0, ClientRectOf(control), CurrentModel().texts.ToolChipStr[number]);
}

void AddViewTipsTooltip(HWND page, HWND tooltip, UINT_PTR id, RECT area, std::span<const int> numbers) {
    // May be null; the watermark tips then keep their text without the title filled in.
    const DocDMode* settings = GetSettingsRecord(GetPageContext(page));
    std::wstring text;
    for (const int number : numbers) {
        std::wstring line = CurrentModel().texts.ViewTipsStr[number];
        if (settings && (number == kViewTipWatermarkInBackground || number == kViewTipWatermark)) {
            line = FormatOrKeep(line, {DOC_FIELD(WmkInfo.szWmkTitle).WideText(*settings)});
        }
        AppendTextLine(text, line, text.max_size());
    }
    const RECT strip = GetDlgItemClientRect(page, IDC_FEATURE_ICONS);
    // The area comes relative to the strip, but the tool belongs to the page and needs the page's
    // coordinates.
    OffsetRect(&area, strip.left, strip.top);
    SetTooltipTool(tooltip, page, id, area, text);
}

void TrackingTip::Show(HWND owner, POINT place, const std::wstring& text) {
    // A drop-down list is watched ten times a second; a tip that stays as it is needs no message.
    if (window_ && text == text_ && place.x == place_.x && place.y == place_.y) return;
    std::wstring lines = BreakLines(text);
    const TTTOOLINFOW tool{
        .uFlags = TTF_TRACK | TTF_ABSOLUTE | TTF_TRANSPARENT, .hwnd = owner, .lpszText = lines.data()};
    // The tool is added once per window and later known by its owner, which must therefore stay
    // the same until Hide. After Hide there is no window, so even an unchanged tip is built again.
    if (!window_) {
        window_ = CreateTooltipWindow(owner);
        SendTool(window_.Get(), TTM_ADDTOOLW, tool);
    } else if (text != text_) {
        SendTool(window_.Get(), TTM_UPDATETIPTEXTW, tool);
    }
    text_ = text;
    place_ = place;
    // Placed before it is activated, so that it does not first appear elsewhere.
    SendMessageW(window_.Get(), TTM_TRACKPOSITION, 0, MAKELPARAM(place.x, place.y));
    SendTool(window_.Get(), TTM_TRACKACTIVATE, tool);
}

}  // namespace orbelis::ui
