/*
 * Paints owner-drawn items of lists and combo boxes from the DRAWITEMSTRUCT that Windows passes.
 * DrawListItem sets the order, which is background, then the caller's foreground, then the focus
 * rectangle; the icon and picture functions serve as such foregrounds. They compute positions from
 * the item's rectangle and end in one text routine, which puts the device context's colour and
 * mode back. No state is kept between items.
 */
#include "dproc/mfp/uni/frame/item_painting.h"

#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/bitmaps.h"
#include "dproc/mfp/uni/frame/controls.h"

namespace orbelis::ui {
namespace {

constexpr int kTextIndent = 4;

RECT Inflated(RECT rect, int by) {
    InflateRect(&rect, by, by);
    return rect;
}

// Selection wins over the disabled state, matching the background chosen for a selected item.
int TextColourOf(const DRAWITEMSTRUCT& item) {
    if (item.itemState & ODS_SELECTED) return COLOR_HIGHLIGHTTEXT;
    return item.itemState & ODS_DISABLED ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT;
}

void DrawItemText(const DRAWITEMSTRUCT& item, int left, std::wstring_view text) {
    const COLORREF colour = SetTextColor(item.hDC, GetSysColor(TextColourOf(item)));
    const int mode = SetBkMode(item.hDC, TRANSPARENT);
    RECT area = item.rcItem;
    area.left = left;
    // The length is passed because a view need not end in a null. DT_NOPREFIX shows an ampersand
    // as typed instead of underlining the next character.
    DrawTextW(item.hDC, text.data(), static_cast<int>(text.size()), &area,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    SetBkMode(item.hDC, mode);
    SetTextColor(item.hDC, colour);
}

void DrawSystemIcon(HDC dc, int iconId, int left, int top, int size) {
    if (iconId == kNoIcon) return;
    DrawIconEx(dc, left, top, LoadIconW(nullptr, MAKEINTRESOURCEW(iconId)), size, size, 0, nullptr, DI_NORMAL);
}

void DrawIconAndText(const DRAWITEMSTRUCT& item, int iconId, std::wstring_view text, int iconRoom) {
    DrawSystemIcon(item.hDC, iconId, item.rcItem.left, item.rcItem.top, Height(item.rcItem));
    // A combo box's closed field has no neighbours to line up with, so without an icon its text
    // moves to the left edge. In the dropped list the icon's room stays empty instead: with a room
    // of 20 the text starts at 24 there, and at 4 in the field.
    const bool flush = iconId == kNoIcon && (item.itemState & ODS_COMBOBOXEDIT);
    DrawItemText(item, item.rcItem.left + (flush ? 0 : iconRoom) + kTextIndent, text);
}

}  // namespace

void FillItemBackground(const DRAWITEMSTRUCT& item, int inflation) {
    // A disabled list box keeps the normal background and shows its state by the text colour
    // alone; other controls turn grey.
    const bool greyed = (item.itemState & ODS_DISABLED) && item.CtlType != ODT_LISTBOX;
    const int colour = item.itemState & ODS_SELECTED ? (greyed ? COLOR_INACTIVECAPTION : COLOR_HIGHLIGHT)
                                                     : (greyed ? COLOR_BTNFACE : COLOR_WINDOW);
    const RECT area = Inflated(item.rcItem, inflation);
    FillRect(item.hDC, &area, GetSysColorBrush(colour));
}

void DrawItemFocusRect(const DRAWITEMSTRUCT& item, int inflation) {
    const RECT area = Inflated(item.rcItem, inflation);
    DrawFocusRect(item.hDC, &area);
}

void DrawListItem(const DRAWITEMSTRUCT& item, const std::function<void()>& foreground) {
    // The focus rectangle is drawn by inversion, so drawing it again is what removes it.
    if (!(item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) return DrawItemFocusRect(item);
    FillItemBackground(item);
    // An empty list or combo box is drawn with item number -1. It gets background and focus, but
    // the foreground must not run, as there is no item to look up.
    if (item.itemID != static_cast<UINT>(-1)) foreground();
    if (item.itemState & ODS_FOCUS) DrawItemFocusRect(item);
}

int MarkIconOf(const OptionRecord& option) {
    return option.bMarked ? option.wIconId : kNoIcon;
}

void DrawSystemIconText(const DRAWITEMSTRUCT& item, int iconId, std::wstring_view text) {
    DrawIconAndText(item, iconId, text, Height(item.rcItem));
}

// Text starts at the same distance whatever the item's height, unlike the variant above, whose
// icon room grows with the item.
void DrawSystemIconTextFixed(const DRAWITEMSTRUCT& item, int iconId, std::wstring_view text) {
    DrawIconAndText(item, iconId, text, kIconItemHeight);
}

void DrawIconBitmapText(const DRAWITEMSTRUCT& item, int iconId, const ItemPicture& picture, std::wstring_view text,
                        int size) {
    // Half the average character width of the system font; a width of 8 gives a gap of 4.
    const int gap = LOWORD(GetDialogBaseUnits()) / 2;
    const int top = item.rcItem.top + (Height(item.rcItem) - size) / 2;
    int left = item.rcItem.left + gap;
    if (iconId != kNoIcon) {
        DrawSystemIcon(item.hDC, iconId, left, top, size);
        left += gap + kIconItemHeight;
    }
    const RECT place{left, top, left + size, top + size};
    // The strip holds its pictures one below the other, each `size` high, so index 2 at size 16
    // starts at row 32. The overlay comes second so that it lands on top.
    DrawBitmapPair(item.hDC, place, picture.strip, POINT{0, picture.index * size});
    DrawBitmapPair(item.hDC, place, picture.overlay);
    DrawItemText(item, place.right + gap, text);
}

void DrawItemWithBitmap(const DRAWITEMSTRUCT& item, const ItemPicture& picture, std::wstring_view text) {
    DrawIconBitmapText(item, kNoIcon, picture, text, kPictureItemHeight);
}

void DrawIconListItem(const DRAWITEMSTRUCT& item, const OptionRecord& option) {
    // A marked option shows its mark's icon in place of the colour chip.
    if (option.bMarked) return DrawSystemIconText(item, option.wIconId, option.szText);
    BitmapPair chip;
    if (option.nValue == kStampColorBlack) chip = bitmaps::kBlackChip;
    if (option.nValue == kStampColorMagenta) chip = bitmaps::kMagentaChip;
    if (option.nValue == kStampColorCyan) chip = bitmaps::kCyanChip;
    DrawIconBitmapText(item, kNoIcon, {chip}, option.szText, kIconItemHeight);
}

}  // namespace orbelis::ui
