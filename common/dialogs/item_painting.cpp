/*
 * Paints the lines of owner-drawn lists and combo boxes. A painter hands DrawListItem a callback;
 * DrawListItem decides whether the line needs a full redraw, fills the background, sets the text
 * colour and mode, runs the callback for a real entry and adds the focus rectangle. The callbacks
 * here read an OptionRecord from itemData, turn it into an icon or an ItemPicture, and pass that
 * to a layout function, which places picture and text. The fill and the greying of pictures share
 * BackgroundColourOf, so that a greyed picture blends into its line.
 */
#include "common/dialogs/item_painting.h"

#include <optional>
#include <span>

#include "common/dialogs/bitmaps.h"
#include "common/dialogs/controls.h"
#include "common/records/option_values.h"
#include "resources/list_bitmap_ids.h"
#include "resources/tab_bitmap_ids.h"

namespace orbelis::ui {
namespace {

constexpr int kTextIndent = 4;
// Beside a system icon the text starts just below the line's top, with the icon's square, however tall the line is.
constexpr int kIconTextTop = 1;

RECT Inflated(RECT rect, int by) {
    InflateRect(&rect, by, by);
    return rect;
}

// Gives a COLOR_ index, not a COLORREF, so callers pass it through GetSysColor or
// GetSysColorBrush. A disabled list box keeps the colours of an enabled one; other disabled
// controls get a button-face line, or an inactive-caption one where selected.
int BackgroundColourOf(const DRAWITEMSTRUCT& item) {
    const bool greyed = (item.itemState & ODS_DISABLED) && item.CtlType != ODT_LISTBOX;
    return item.itemState & ODS_SELECTED ? (greyed ? COLOR_INACTIVECAPTION : COLOR_HIGHLIGHT)
                                         : (greyed ? COLOR_BTNFACE : COLOR_WINDOW);
}

// How bright a pixel looks, in the weights of its three colours that the eye gives them.
int Luminance(const RGBQUAD& pixel) {
    // The weights add up to 100, so the result stays within 0 to 255: pure green gives 255 * 59 /
    // 100 = 150, white gives 255.
    constexpr int kRed = 30, kGreen = 59, kBlue = 11, kWhole = kRed + kGreen + kBlue;
    return (pixel.rgbRed * kRed + pixel.rgbGreen * kGreen + pixel.rgbBlue * kBlue) / kWhole;
}

// A disabled entry's pictures turn grey and fade into its background, as its text greys: a greyed copy of what was
// drawn takes its place.
void GreyIfDisabled(const DRAWITEMSTRUCT& item, const RECT& area) {
    if (!(item.itemState & ODS_DISABLED) || IsRectEmpty(&area)) return;
    const int width = Width(area), height = Height(area);
    // The negative height makes the rows run from top to bottom. At 32 bits a pixel the rows have
    // no padding, so the pixels can be walked below as one run of width * height.
    BITMAPINFO format{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                    .biWidth = width,
                                    .biHeight = -height,
                                    .biPlanes = 1,
                                    .biBitCount = 32,
                                    .biCompression = BI_RGB}};
    void* bits = nullptr;
    const UniqueBitmap copy(CreateDIBSection(item.hDC, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    // Without the copy the picture simply keeps its colours.
    if (!copy) return;
    const UniqueDC copyDc(CreateCompatibleDC(item.hDC));
    const auto selected = SelectInto(copyDc.Get(), copy.Get());
    BitBlt(copyDc.Get(), 0, 0, width, height, item.hDC, area.left, area.top, SRCCOPY);
    // GDI may batch its drawing, so the copy must be finished before the pixels are read directly
    // from memory.
    GdiFlush();
    constexpr int kFade = 160, kOpaque = 255;  // how far the grey goes towards the background
    const COLORREF background = GetSysColor(BackgroundColourOf(item));
    const auto toward = [](int grey, int target) {
        // Moves the grey 160/255 of the way to the target, so the result lies between the two and
        // fits a byte. On a white background black becomes 0 + 255 * 160 / 255 = 160, and white
        // stays 255.
        return static_cast<BYTE>(grey + (target - grey) * kFade / kOpaque);
    };
    for (RGBQUAD& pixel : std::span(static_cast<RGBQUAD*>(bits), static_cast<size_t>(width) * height)) {
        const int grey = Luminance(pixel);
        // RGBQUAD holds blue, green, red and a reserved byte, in that order, hence the order of
        // the three channels.
        pixel = {toward(grey, GetBValue(background)), toward(grey, GetGValue(background)),
                 toward(grey, GetRValue(background)), 0};
    }
    BitBlt(item.hDC, area.left, area.top, width, height, copyDc.Get(), 0, 0, SRCCOPY);
}

// Selection wins over disabling here, so a selected line of a disabled control has highlight text;
// DrawItemTextFrom decides the other way round.
int TextColourOf(const DRAWITEMSTRUCT& item) {
    if (item.itemState & ODS_SELECTED) return COLOR_HIGHLIGHTTEXT;
    return item.itemState & ODS_DISABLED ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT;
}

// Vertically centred in the line, unless it is given a top.
void DrawItemText(const DRAWITEMSTRUCT& item, int left, std::wstring_view text, std::optional<LONG> top = {}) {
    // The old colour and mode are put back at the end, so a callback can mix this with drawing of
    // its own under the state that DrawListItem has set.
    const COLORREF colour = SetTextColor(item.hDC, GetSysColor(TextColourOf(item)));
    const int mode = SetBkMode(item.hDC, TRANSPARENT);
    RECT area = item.rcItem;
    area.left = left;
    if (top) area.top = *top;
    DrawTextW(item.hDC, text.data(), static_cast<int>(text.size()), &area,
              DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS | (top ? 0 : DT_VCENTER));
    SetBkMode(item.hDC, mode);
    SetTextColor(item.hDC, colour);
}

void DrawSystemIcon(HDC dc, int iconId, int left, int top, int size) {
    if (iconId == kNoIcon) return;
    // Loaded with a null instance this is a shared system icon, which must not be destroyed. It is
    // stretched to the size asked for.
    DrawIconEx(dc, left, top, LoadIconW(nullptr, MAKEINTRESOURCEW(iconId)), size, size, 0, nullptr, DI_NORMAL);
}

void DrawIconAndText(const DRAWITEMSTRUCT& item, int iconId, std::wstring_view text, int iconRoom) {
    DrawSystemIcon(item.hDC, iconId, item.rcItem.left, item.rcItem.top, Height(item.rcItem));
    if (iconId != kNoIcon) {
        GreyIfDisabled(item,
                       {item.rcItem.left, item.rcItem.top, item.rcItem.left + Height(item.rcItem), item.rcItem.bottom});
    }
    const bool flush = iconId == kNoIcon && (item.itemState & ODS_COMBOBOXEDIT);
    DrawItemText(item, item.rcItem.left + (flush ? 0 : iconRoom) + kTextIndent, text, item.rcItem.top + kIconTextTop);
}

// An itemID of -1 means that the list is empty or nothing is chosen, and itemData then holds no
// record. For a real entry itemData must be a pointer to an OptionRecord that is still alive
// whenever the line is painted.
const OptionRecord* OptionOf(const DRAWITEMSTRUCT& item) {
    return item.itemID == static_cast<UINT>(-1) ? nullptr : reinterpret_cast<const OptionRecord*>(item.itemData);
}

// The picture comes from the entry's record but the text from the list control itself, unlike
// DrawIconTextItem, which takes its text from the record.
void DrawPictureItem(const DRAWITEMSTRUCT& item, ItemPicture (*picture)(const OptionRecord&)) {
    DrawListItem(item, [&] {
        if (const OptionRecord* option = OptionOf(item)) {
            DrawItemWithBitmap(item, picture(*option), ListEntryText(item.hwndItem, item.itemID));
        }
    });
}

// The strip's pictures are not in the order of the mode values, and modes 1 and 4 share one. Mode
// 5, for example, takes index 2, and an unknown mode falls back to index 0.
int CoverModeIndex(int mode) {
    switch (mode) {
        case 1:
        case 4: return 1;
        case 2: return 3;
        case 3: return 4;
        case 5: return 2;
        default: return 0;
    }
}

BitmapPair MarkOf(const OptionRecord& option) {
    return option.bMarked ? bitmaps::kMarkedEntry : BitmapPair{};
}

}  // namespace

ItemPicture FrontCoverModePicture(const OptionRecord& mode) {
    return {bitmaps::kFrontCoverModeStrip, CoverModeIndex(mode.nValue), MarkOf(mode)};
}

ItemPicture BackCoverModePicture(const OptionRecord& mode) {
    return {bitmaps::kBackCoverModeStrip, CoverModeIndex(mode.nValue), MarkOf(mode)};
}

ItemPicture OhpModePicture(const OptionRecord& mode) {
    return {bitmaps::kOhpModeStrip, mode.nValue == 1 || mode.nValue == 2 ? mode.nValue : 0};
}

ItemPicture CopyProtectPicture(const OptionRecord& operation) {
    // Values 1 to 4 become indexes 0 to 3, and others show the picture of value 1. A marked entry
    // has its pictures further down the same strip instead of an overlay: value 3 gives 2, or 2 +
    // kMarkedCopyProtectOffset when marked.
    const int index = operation.nValue >= 1 && operation.nValue <= 4 ? operation.nValue - 1 : 0;
    return {bitmaps::kCopyProtectStrip, index + (operation.bMarked ? bitmaps::kMarkedCopyProtectOffset : 0)};
}

void DrawFrontCoverModeItem(const DRAWITEMSTRUCT& item) {
    DrawPictureItem(item, FrontCoverModePicture);
}

void DrawBackCoverModeItem(const DRAWITEMSTRUCT& item) {
    DrawPictureItem(item, BackCoverModePicture);
}

void DrawOhpModeItem(const DRAWITEMSTRUCT& item) {
    DrawPictureItem(item, OhpModePicture);
}

void DrawCopyProtectItem(const DRAWITEMSTRUCT& item) {
    DrawPictureItem(item, CopyProtectPicture);
}

void DrawIconTextItem(const DRAWITEMSTRUCT& item) {
    DrawListItem(item, [&] {
        if (const OptionRecord* option = OptionOf(item)) DrawSystemIconText(item, MarkIconOf(*option), option->szText);
    });
}

void FillItemBackground(const DRAWITEMSTRUCT& item, int inflation) {
    const RECT area = Inflated(item.rcItem, inflation);
    FillRect(item.hDC, &area, GetSysColorBrush(BackgroundColourOf(item)));
}

void DrawItemFocusRect(const DRAWITEMSTRUCT& item, int inflation) {
    const RECT area = Inflated(item.rcItem, inflation);
    DrawFocusRect(item.hDC, &area);
}

void DrawListItem(const DRAWITEMSTRUCT& item, const std::function<void()>& foreground) {
    // The focus rectangle is drawn by inversion, so drawing it again is what removes it.
    if (!(item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) return DrawItemFocusRect(item);
    FillItemBackground(item);
    // An empty list still gets its background and focus rectangle, but the callback does not run,
    // as there is no entry for it to read.
    if (item.itemID != static_cast<UINT>(-1)) {
        // A painter that only draws its texts draws them in the colour of the line, over its background.
        const COLORREF colour = SetTextColor(item.hDC, GetSysColor(TextColourOf(item)));
        const int mode = SetBkMode(item.hDC, TRANSPARENT);
        foreground();
        SetBkMode(item.hDC, mode);
        SetTextColor(item.hDC, colour);
    }
    if (item.itemState & ODS_FOCUS) DrawItemFocusRect(item);
}

// The record's icon counts only while the entry is marked.
int MarkIconOf(const OptionRecord& option) {
    return option.bMarked ? option.wIconId : kNoIcon;
}

void DrawSystemIconText(const DRAWITEMSTRUCT& item, int iconId, std::wstring_view text) {
    DrawIconAndText(item, iconId, text, Height(item.rcItem));
}

void DrawIconBitmapText(const DRAWITEMSTRUCT& item, int iconId, const ItemPicture& picture, std::wstring_view text,
                        int size) {
    // The low word is the average character width of the system font, so the gap is half a
    // character: 4 pixels for a width of 8.
    const int gap = LOWORD(GetDialogBaseUnits()) / 2;
    const int top = item.rcItem.top + (Height(item.rcItem) - size) / 2;
    int left = item.rcItem.left + gap;
    if (iconId != kNoIcon) {
        // kBlankIcon draws nothing but takes up the icon's column, so its picture lines up with
        // those of lines that have an icon; kNoIcon leaves the column out.
        if (iconId != kBlankIcon) DrawSystemIcon(item.hDC, iconId, left, top, size);
        left += gap + kIconItemHeight;
    }
    const RECT place{left, top, left + size, top + size};
    // The strip's pictures stand one below another, each as high as the size given, so index 3 at
    // size 16 starts at row 48. The overlay must come second to lie on top.
    DrawBitmapPair(item.hDC, place, picture.strip, POINT{0, picture.index * size});
    DrawBitmapPair(item.hDC, place, picture.overlay);
    // The area ends at the picture's right edge. The text beyond it is greyed by its own colour
    // and must not be faded as well.
    GreyIfDisabled(item, {item.rcItem.left, top, place.right, place.bottom});
    DrawItemText(item, place.right + gap, text);
}

void DrawItemWithBitmap(const DRAWITEMSTRUCT& item, const ItemPicture& picture, std::wstring_view text) {
    DrawIconBitmapText(item, kNoIcon, picture, text, kPictureItemHeight);
}

BitmapPair StampColourChip(int colour) {
    switch (colour) {
        case kStampColorBlack: return bitmaps::kBlackChip;
        case kStampColorRed: return bitmaps::kRedChip;
        case kStampColorGreen: return bitmaps::kGreenChip;
        case kStampColorBlue: return bitmaps::kBlueChip;
        case kStampColorYellow: return bitmaps::kYellowChip;
        case kStampColorMagenta: return bitmaps::kMagentaChip;
        case kStampColorCyan: return bitmaps::kCyanChip;
        default: return {};
    }
}

// A marked entry shows its system icon; otherwise nValue is read as a stamp colour and picks the
// chip. A value with no chip still leaves the chip's room before the text.
void DrawIconListItem(const DRAWITEMSTRUCT& item, const OptionRecord& option) {
    if (option.bMarked) return DrawSystemIconText(item, option.wIconId, option.szText);
    DrawIconBitmapText(item, kNoIcon, {StampColourChip(option.nValue)}, option.szText, kIconItemHeight);
}

namespace {

// The lines of these lists grey their text while the list is disabled, the chosen line's too: a list that its switch
// has turned off reads as off.
void DrawItemTextFrom(const DRAWITEMSTRUCT& item, LONG x, std::wstring_view text) {
    const bool selected = item.itemState & ODS_SELECTED, disabled = item.itemState & ODS_DISABLED;
    // Unlike DrawItemText, this leaves the colour and mode changed. Inside a DrawListItem callback
    // they are put back afterwards; another caller has to restore them itself if it needs the old
    // ones.
    SetTextColor(item.hDC, GetSysColor(disabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    SetBkMode(item.hDC, TRANSPARENT);
    RECT place{x, item.rcItem.top, item.rcItem.right, item.rcItem.bottom};
    DrawTextW(item.hDC, text.data(), static_cast<int>(text.size()), &place, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

}  // namespace

// The bitmap holds two pictures, one above the other: the upper for a shared entry, the lower,
// starting at kIconItemHeight, for one that is not.
void DrawKindIconText(const DRAWITEMSTRUCT& item, BitmapPair kinds, bool shared, std::wstring_view text) {
    const int unit = LOWORD(GetDialogBaseUnits());
    LONG x = item.rcItem.left + unit / 2;
    const LONG top = item.rcItem.top + (item.rcItem.bottom - item.rcItem.top - kIconItemHeight) / 2;
    DrawBitmapPair(item.hDC, {x, top, x + kIconItemHeight, top + kIconItemHeight}, kinds,
                   POINT{0, shared ? 0 : kIconItemHeight});
    DrawItemTextFrom(item, x + kIconItemHeight + unit / 2, text);
}

void DrawPlainItemText(const DRAWITEMSTRUCT& item, std::wstring_view text) {
    DrawItemTextFrom(item, item.rcItem.left + LOWORD(GetDialogBaseUnits()) / 2, text);
}

// The icon keeps the size kIconItemHeight and is centred in the line, where DrawSystemIconText
// scales it to the line's height. The text starts at the same place without an icon, in the edit
// field of a combo box too.
void DrawSystemIconTextFixed(const DRAWITEMSTRUCT& item, int iconId, std::wstring_view text) {
    const int unit = LOWORD(GetDialogBaseUnits());
    const LONG x = item.rcItem.left + unit / 2;
    const LONG top = item.rcItem.top + (Height(item.rcItem) - kIconItemHeight) / 2;
    if (iconId != kNoIcon) {
        DrawSystemIcon(item.hDC, iconId, x, top, kIconItemHeight);
        GreyIfDisabled(item, {x, top, x + kIconItemHeight, top + kIconItemHeight});
    }
    DrawItemTextFrom(item, x + kIconItemHeight + unit / 2, text);
}

}  // namespace orbelis::ui
