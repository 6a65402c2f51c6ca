/*
 * Draws the pictures of the per-page popups with GDI. A tab takes three steps: ComputeTabGeometry
 * fits it into an area in whole pixels, PlaceTabText lays out the lines on its face, and DrawTab
 * paints both. The previews feed that path with the entry or text being edited, the list's tab
 * stock, and the stock length from the model's capabilities. An entry without tab paper goes to
 * DrawSheetPreview instead, as a copy of the job settings with the entry's own put over them.
 */
#include "dproc/mfp/uni/popups/per_page_previews.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/owner.h"
#include "base/text.h"
#include "common/dialogs/bitmaps.h"
#include "common/dialogs/controls.h"
#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/frame/font_faces.h"
#include "dproc/mfp/uni/popups/per_page_entries.h"
#include "dproc/mfp/uni/view/page_preview.h"

namespace orbelis::ui {
namespace {

constexpr int kShortestTab = 378;  // 0.1 mm: a shorter tab is drawn as long as this, then shrunk
constexpr int kPercent = 100;
constexpr int kFirstScale = 90;  // percent of the picture's height that a tab is tried at first
constexpr int kScaleStep = 2;    // percent that each further try takes off
constexpr int kMostLines = 3;    // that the tab filter prints
constexpr size_t kLineLength = 64;
constexpr COLORREF kTabStock = RGB(242, 215, 166);
constexpr COLORREF kBackground = RGB(72, 88, 120);
constexpr int kFlipped = 1;
constexpr int kVertical = 2;
constexpr int kMonochrome = 1;
constexpr size_t kTabCountText = 3;  // of ModelTexts::aszPerPageViewTexts, from the tab paper popup's texts

// nStaple of an entry that names a position, and the job's nStapleMode of that position.
constexpr std::pair<int, uint8_t> kStapleModes[] = {{257, 1}, {258, 2}, {259, 3}, {260, 4}, {261, 3}, {262, 4},
                                                    {263, 5}, {264, 6}, {265, 7}, {266, 8}, {267, 9}};

// Draws into a bitmap of the item's size, then copies it at once.
class OffScreen {
public:
    // Members are built in the order of their declaration, so size_ is ready for the bitmap. The
    // bitmap is made from the item's DC because a new memory DC holds a monochrome one, and a
    // bitmap compatible with that would lose the colours.
    explicit OffScreen(const DRAWITEMSTRUCT& item)
        : item_(item),
          size_{Width(item.rcItem), Height(item.rcItem)},
          dc_(CreateCompatibleDC(item.hDC)),
          bitmap_(CreateCompatibleBitmap(item.hDC, size_.cx, size_.cy)),
          old_(SelectObject(dc_.Get(), bitmap_.Get())) {}
    ~OffScreen() {
        // Copies while the bitmap is still selected, then puts the old one back, since GDI does
        // not delete a bitmap that a DC holds. This runs on leaving the scope, so the drawing code
        // needs no call of its own to show the result, even when it returns early.
        BitBlt(item_.hDC, item_.rcItem.left, item_.rcItem.top, size_.cx, size_.cy, dc_.Get(), 0, 0, SRCCOPY);
        SelectObject(dc_.Get(), old_);
    }
    OffScreen(const OffScreen&) = delete;
    OffScreen& operator=(const OffScreen&) = delete;

    HDC Dc() const { return dc_.Get(); }
    RECT Area() const { return {0, 0, size_.cx, size_.cy}; }

private:
    const DRAWITEMSTRUCT& item_;
    SIZE size_;
    UniqueDC dc_;
    UniqueBitmap bitmap_;
    HGDIOBJ old_;
};

UniqueFont CaptionFont(HDC dc, int weight = FW_BOLD) {
    LOGFONTW face{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof face, &face);
    // A negative height asks for the character height without the internal leading: 9 points at 96
    // dpi give -12.
    face.lfHeight = -MulDiv(9, GetDeviceCaps(dc, LOGPIXELSY), 72);
    face.lfWeight = weight;
    return UniqueFont(CreateFontIndirectW(&face));
}

void Fill(HDC dc, const RECT& area, COLORREF colour) {
    const UniqueBrush brush(CreateSolidBrush(colour));
    FillRect(dc, &area, brush.Get());
}

void Write(HDC dc, int x, int y, std::wstring_view text) {
    TextOutW(dc, x, y, text.data(), static_cast<int>(text.size()));
}

int LineHeight(HDC dc) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return metrics.tmHeight;
}

const TabPaperSizeEntry* StockSize(const ModelCapabilities& capabilities, int paperSize) {
    const auto& sizes = capabilities.pTabPaperPaperSizeList;
    const auto found = std::ranges::find(sizes, paperSize, &TabPaperSizeEntry::nValue);
    // Points into the capabilities' own list; null for a paper size that is not listed, and the
    // callers then draw no tab.
    return found == sizes.end() ? nullptr : &*found;
}

// The document as the entry would print it.
DocDMode WithEntry(DocDMode settings, const ISPerPage& entry) {
    // `settings` is a copy, so the job keeps its own values. Staple 0 turns stapling off, 261
    // turns it on with mode 3, and a value that is not in kStapleModes leaves the job's mode as it
    // is.
    if (entry.nStaple != kFinishAsBody) {
        settings.bStaple = entry.nStaple != 0;
        const auto mode = std::ranges::find(kStapleModes, entry.nStaple, &std::pair<int, uint8_t>::first);
        if (mode != std::end(kStapleModes)) settings.nStapleMode = mode->second;
    }
    if (entry.nHolePunch != kFinishAsBody) settings.bPunch = entry.nHolePunch != 0;
    // The print type is stored unconverted, which needs these two constants to be the numbers that
    // nDuplex uses. Blank and as-body entries keep the job's duplex.
    if (entry.nPrintType == kPageOneSided || entry.nPrintType == kPageTwoSided)
        settings.nDuplex = static_cast<uint8_t>(entry.nPrintType);
    return settings;
}

bool IsBlank(const ISPerPage& entry) {
    return entry.nPrintType == kPageBlank || entry.nPrintType == kPageBlankFirst;
}

// A sheet with lines of text, or blank, and a tab standing out at its right.
void DrawTabSheet(HDC dc, const RECT& sheet, bool printed) {
    Fill(dc, sheet, RGB(255, 255, 255));
    FrameRect(dc, &sheet, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    if (!printed) return;
    for (int y = sheet.top + 6; y < sheet.bottom - 6; y += 4) {
        const RECT line{sheet.left + 5, y, sheet.right - 5 - (y / 4 % 3 == 2 ? Width(sheet) / 3 : 0), y + 1};
        Fill(dc, line, RGB(150, 150, 150));
    }
}

}  // namespace

std::optional<TabGeometry> ComputeTabGeometry(const RECT& area, int textSize, const TabPaperSettings& stock,
                                              int stockLength) {
    const int n = stock.nNumberOfTab;
    if (textSize <= 0 || stockLength <= 0 || n <= 0) return std::nullopt;
    const int w = Width(area), h = Height(area);
    // Lengths are in 0.1 mm, so the stock's measures, in mm, are taken ten times. A stock of 2970
    // with 5 tabs, 10 above, 10 below and no gap leaves 2970 - 200 - 4 = 2766, or 553 for a tab.
    const int firstLength = (stockLength - 10 * (stock.nSpaceAbove + stock.nSpaceBelow + stock.nGap) - n + 1) / n;
    if (firstLength <= 0 || h <= 0) return std::nullopt;
    int tab = std::max(firstLength, kShortestTab);
    // The drawn length times a hundred, so that each scale gives its whole pixels exactly: a scale counted down in
    // floating point would fall a pixel short of many.
    int scaled = kFirstScale * h;
    int l = 0, m = 0, u = 0;
    for (;;) {
        // A pass that does not end the loop either lowers the scale or, once, swaps the shortest
        // length for the real one, so the loop cannot run on. The scale reaches 0 when a short tab
        // shrinks to less than a pixel.
        if (scaled <= 0) return std::nullopt;
        l = scaled / kPercent;
        m = l * 20 / tab;
        u = l * 30 / tab;
        // The margin and rounding at both ends must fit too. For h = 200 and a tab of 553, a
        // length of 180 needs 6 + 9 at each end, 210 in all; 176 and 172 are still too long, and
        // 168 fits with 198.
        if (l + 2 * (m + u) > h) {
            scaled -= kScaleStep * h;
        } else if (tab == firstLength) {
            break;
        } else {
            // A tab below kShortestTab was fitted as if it were that long, and now takes its own
            // share of those pixels, which keeps the scale. With h = 200 and a tab of 300 the fit
            // gives 160, and this 300 * 160 / 378 = 126. The next pass works out m and u for the
            // real length.
            scaled = kPercent * (firstLength * l / kShortestTab);
            tab = firstLength;
        }
    }
    TabGeometry geometry{.tabLength = tab, .drawnLength = l, .margin = m, .rounding = u};
    // Points to 0.1 mm, at 72 points to 25.4 mm: 12 points give 42, which is then drawn at the
    // tab's scale.
    const int fontTenths = static_cast<int>(std::lround(textSize * 254.0 / 72.0));
    geometry.fontHeight = fontTenths * l / tab;
    geometry.depth = l * 157 / tab;
    geometry.protrusion = l * 127 / tab;
    const int third = (w - geometry.depth) / 3;
    geometry.x0 = area.left + std::max(third, 0);
    geometry.y0 = area.top + (h - 2 * (u + m) - l) / 2;
    geometry.y1 = geometry.y0 + l + 2 * (u + m);
    geometry.edge = geometry.x0 + geometry.depth - geometry.protrusion;
    return geometry;
}

std::array<std::wstring, 5> TabStockLabels(int tabCount) {
    std::array<std::wstring, 5> labels;
    if (tabCount <= 0) return labels;
    if (tabCount > 5) {
        // With 8 tabs these are 1/8, 2/8, 7/8 and 8/8. The fifth stays empty, as
        // DrawTabStockPreview gives one of its five places to the dots.
        labels = {TabLabel(1, tabCount), TabLabel(2, tabCount), TabLabel(tabCount - 1, tabCount),
                  TabLabel(tabCount, tabCount), L""};
        return labels;
    }
    for (int number = 1; number <= tabCount; ++number) labels[number - 1] = TabLabel(number, tabCount);
    return labels;
}

std::vector<TabTextLine> PlaceTabText(const TabTextSettings& text, const TabGeometry& tab, int left, int right) {
    std::vector<std::wstring> lines{L""};
    for (const wchar_t* at = text.szText; *at; ++at) {
        if (*at == L'\r') {
            lines.emplace_back();
            // The character after a carriage return is skipped unseen, so line breaks must be
            // pairs. The test keeps a return at the very end from carrying `at` past the
            // terminator.
            if (at[1]) ++at;  // the line feed that follows
        } else if (lines.back().size() < kLineLength) {
            lines.back().push_back(*at);
        }
    }
    if (lines.size() > kMostLines) lines.resize(kMostLines);
    const int n = static_cast<int>(lines.size());
    const int p = tab.fontHeight;
    const int top = tab.y0 + tab.rounding + tab.margin, bottom = tab.y1 - tab.rounding - tab.margin;
    const int centre = (left + right) / 2, middle = (top + bottom) / 2;
    const bool flipped = text.nOrient == kFlipped;
    std::vector<TabTextLine> placed;
    for (int k = 0; k < n; ++k) {
        // An empty line prints nothing but keeps its place, since k and n still count it.
        if (lines[k].empty()) continue;
        int x = 0;
        switch (text.nPositionH) {
            // The text is turned on its side, so its lines stack along x, one font height apart.
            // Flipped lines run from left to right, the others from right to left with x at the
            // right side of the line: for left 0, p 10 and two lines, flipped gives 0 and 10,
            // otherwise 20 and 10.
            case 0: x = flipped ? left + p * k : left + p * (n - k); break;
            case 2: x = flipped ? right - p * (n - k) : right - p * k; break;
            default: x = flipped ? centre - p * n / 2 + p * k : centre + p * n / 2 - p * k;
        }
        int y = middle;
        UINT alignment = TA_CENTER;
        if (text.nPositionV == 0) {
            y = top + tab.margin;
            // Flipped text reads upwards and so ends at the top of the tab, where the other text
            // begins; hence the opposite alignments here and at the bottom.
            alignment = flipped ? TA_RIGHT : TA_LEFT | TA_TOP;
        } else if (text.nPositionV == 2) {
            y = bottom - tab.margin;
            alignment = flipped ? TA_LEFT | TA_TOP : TA_RIGHT;
        }
        placed.push_back({lines[k], {x, y}, alignment});
    }
    return placed;
}

COLORREF GreyOf(COLORREF colour) {
    // The weights add up to 100, so white stays 255; pure red gives 30 * 255 / 100 = 76.
    const int grey = (30 * GetRValue(colour) + 59 * GetGValue(colour) + 11 * GetBValue(colour)) / 100;
    return RGB(grey, grey, grey);
}

void DrawTab(HDC dc, const RECT& area, const ISPerPage& entry, const InterSheetList& list, int stockLength,
             bool monochrome) {
    const TabTextSettings& text = entry.TabText;
    const auto tab = ComputeTabGeometry(area, text.dwSize, list.TabPaper, stockLength);
    if (!tab) return;
    // RestoreDC puts back the objects, colours, alignment and clipping that change below. It has
    // to run before the brush, pen and font go out of scope, as a GDI object must not be deleted
    // while it is selected.
    const int saved = SaveDC(dc);
    const int x0 = tab->x0, y0 = tab->y0, y1 = tab->y1, v = tab->edge, d = tab->x0 + tab->depth;
    const int u = tab->rounding, m = tab->margin;
    const POINT sheet[] = {{x0, y0},        {x0, y1},        {v, y1},     {v, y1 - u},
                           {d, y1 - u - m}, {d, y0 + u + m}, {v, y0 + u}, {v, y0}};
    const UniqueBrush fill(CreateSolidBrush(kTabStock));
    const UniquePen edge(CreatePen(PS_SOLID, 1, kTabStock));
    SelectObject(dc, fill.Get());
    SelectObject(dc, GetStockObject(WHITE_PEN));
    Polygon(dc, sheet, static_cast<int>(std::size(sheet)));
    // Only the tab, from the third point on, gets a black outline. The remaining edges are then
    // drawn in the stock's colour, so that no line shows between the tab and its sheet.
    SelectObject(dc, GetStockObject(BLACK_PEN));
    Polyline(dc, sheet + 2, 6);
    SelectObject(dc, edge.Get());
    const POINT edges[] = {{v, y0}, {x0, y0}, {x0, y1}, {v, y1}};
    Polyline(dc, edges, static_cast<int>(std::size(edges)));

    // The text stays on the tab's face and off its slanted ends: a text too long for the tab is cut square where the
    // face starts to narrow.
    const POINT face[] = {{v, y1 - u}, {d, y1 - u - m}, {d, y0 + u + m}, {v, y0 + u}};
    const Owner<HRGN, DeleteObject> clip(CreatePolygonRgn(face, static_cast<int>(std::size(face)), WINDING));
    SelectClipRgn(dc, clip.Get());
    IntersectClipRect(dc, v, y0 + u + m, d, y1 - u - m);
    const bool italic = text.nStyle == 2 || text.nStyle == 3;
    LOGFONTW font = GetLogFontForFace(dc, TextOf(text.szFontName), italic).value_or(LOGFONTW{});
    if (!font.lfFaceName[0]) CopyText(font.lfFaceName, TextOf(text.szFontName));
    // Positive, so it is the height of the whole line cell, the same step that PlaceTabText puts
    // between lines.
    font.lfHeight = tab->fontHeight;
    font.lfWidth = 0;
    font.lfItalic = italic;
    font.lfWeight = text.nStyle == 1 || text.nStyle == 3 ? FW_BOLD : FW_NORMAL;
    // Tenths of a degree, anticlockwise: 900 reads upwards, 2700 downwards. PlaceTabText picks
    // sides and alignments by the same test of nOrient, so the two must change together.
    font.lfEscapement = font.lfOrientation = text.nOrient == kFlipped ? 900 : 2700;
    // On Windows an "@" before the face name selects the font's vertical form, whose East Asian
    // characters stand upright in a line turned this way.
    if (text.nOrient == kVertical) CopyText(font.lfFaceName, L"@" + std::wstring(TextOf(font.lfFaceName)));
    const UniqueFont drawn(CreateFontIndirectW(&font));
    SelectObject(dc, drawn.Get());
    SetBkMode(dc, TRANSPARENT);
    SetBkColor(dc, RGB(255, 255, 255));
    SetTextColor(dc, monochrome ? GreyOf(text.TextColor) : text.TextColor);
    for (const TabTextLine& line : PlaceTabText(text, *tab, v, d)) {
        SetTextAlign(dc, line.alignment);
        Write(dc, line.origin.x, line.origin.y, line.text);
    }
    RestoreDC(dc, saved);
}

void DrawPerPagePreview(Dialog& popup, const DRAWITEMSTRUCT& item) {
    const OffScreen screen(item);
    const HDC dc = screen.Dc();
    const RECT area = screen.Area();
    PerPageSession& session = PerPageSessionOf(popup.Context());
    // Only tells whether there is a current entry; what is drawn of it comes from the working
    // copy, so the picture follows the edits.
    const ISPerPage* entry = session.CurrentEntry();
    const ISPerPage& edit = session.workingCopy;
    Fill(dc, area, kBackground);
    const UniqueFont font = CaptionFont(dc);
    std::vector<std::wstring> captions{entry ? popup.Text("PPView_PageNumber") + std::wstring(TextOf(edit.szPageNumber))
                                             : popup.Text("PPView_PrintType")};
    if (entry && edit.fgUseTabPaper) {
        const InterSheetList& list = session.List();
        const TabPaperSizeEntry* size = StockSize(popup.Capabilities(), list.TabPaper.nPaperSize);
        const RECT sheet{Width(area) / 5, 30, Width(area) / 2 + 4, area.bottom - 6};
        DrawTabSheet(dc, sheet, !IsBlank(edit));
        if (size) {
            const RECT tabArea{sheet.right - 12, sheet.top, area.right - 6, sheet.bottom};
            DrawTab(dc, tabArea, edit, list, size->sizes[1], popup.Settings().nColorMode == kMonochrome);
            captions.push_back(size->szText);
        }
        // A number that follows on depends on the tab sheets before it, so the whole list is
        // numbered, from its array and not from the working copy. session.entry must be a place in
        // that array.
        const std::vector<int> numbers = NumberTabs(list.pages, list.TabPaper.nNumberOfTab);
        const int number = numbers[session.entry];
        captions.push_back(popup.Text("PPView_TabPosition") +
                           (number > 0 ? TabLabel(number, list.TabPaper.nNumberOfTab) : L""));
    } else {
        DrawSheetPreview(entry ? WithEntry(popup.Settings(), edit) : popup.Settings(), dc, area, popup.Context(),
                         !entry || !IsBlank(edit));
    }
    const auto captionsSelected = SelectInto(dc, font.Get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    int y = area.top + 5;
    for (const std::wstring& caption : captions) {
        Write(dc, area.left + 5, y, caption);
        y += LineHeight(dc) + 5;
    }
}

void DrawTabStockPreview(Dialog& popup, const DRAWITEMSTRUCT& item) {
    constexpr POINT kFirstLabel{55, 35};  // from the picture's corner
    constexpr int kMeasureCaptionX = 120;
    constexpr int kTopSpaceCaptionY = 20;
    constexpr int kBottomSpaceCaptionY = 116;
    constexpr POINT kTextPositionCaption{75, 150};
    constexpr int kTabDepth = 8;
    constexpr int kTabToLabel = 4;
    const OffScreen screen(item);
    const HDC dc = screen.Dc();
    RECT area = screen.Area();
    Fill(dc, area, GetSysColor(COLOR_BTNFACE));
    RECT inner = area;
    InflateRect(&inner, -2, -2);
    Fill(dc, inner, RGB(255, 255, 255));
    const int tabs = PerPageSessionOf(popup.Context()).List().TabPaper.nNumberOfTab;
    const int step = tabs == 2 ? 50 : tabs == 3 ? 30 : tabs == 4 ? 22 : 18;
    const std::array<std::wstring, 5> labels = TabStockLabels(tabs);
    // Of more than five, the first two, a step left out, and the last two.
    const int slots[] = {0, 1, tabs > 5 ? -1 : 2, tabs > 5 ? 2 : 3, tabs > 5 ? 3 : 4};
    const UniqueFont font = CaptionFont(dc);
    const auto labelsSelected = SelectInto(dc, font.Get());
    const auto widthOf = [&](const std::wstring& text) {
        SIZE extent{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        return static_cast<int>(extent.cx);
    };
    // The long labels of ten and more tabs end where the first one does.
    std::array<int, 5> labelLeft{};
    int leftmost = area.left + kFirstLabel.x;
    for (int at = 0; at < 5; ++at) {
        // From 11 tabs on, both of the last labels have a two-digit number, such as 10/11 and
        // 11/11. With 10 only the last does, as 9/10 has no more digits than 1/10.
        const bool aligned = (tabs > 10 && at >= 3) || (tabs == 10 && at == 4);
        const int excess = aligned && slots[at] >= 0 ? std::max(widthOf(labels[slots[at]]) - widthOf(labels[0]), 0) : 0;
        labelLeft[at] = area.left + kFirstLabel.x - excess;
        // Places without a label do not count. The tabs end 4 pixels left of the leftmost label,
        // so wide labels make the sheet narrower instead of running into it.
        if (slots[at] >= 0 && !labels[slots[at]].empty()) leftmost = std::min(leftmost, labelLeft[at]);
    }
    // The stock: a sheet with a column of tabs, which stand clear of every label.
    const int tabRight = leftmost - kTabToLabel;
    const RECT sheet{inner.left + 8, inner.top + 10, tabRight - kTabDepth, inner.bottom - 30};
    DrawTabSheet(dc, sheet, false);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    for (int at = 0; at < 5; ++at) {
        const int top = area.top + kFirstLabel.y + step * at;
        if (slots[at] < 0) {
            Write(dc, area.left + kFirstLabel.x, top - 4, L"...");
            continue;
        }
        const std::wstring& label = labels[slots[at]];
        if (label.empty()) continue;
        const RECT tab{sheet.right, top, tabRight, top + std::min(step - 4, 14)};
        Fill(dc, tab, kTabStock);
        FrameRect(dc, &tab, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
        Write(dc, labelLeft[at], top, label);
    }
    // The measures are named beside the labels, in their font; the gap's caption stands level with the gap between
    // the first tabs.
    const auto& captions = popup.Model().texts.TabPaperViewLabels;
    const auto caption = [&](size_t index) { return index < captions.size() ? captions[index].szTitle : L""; };
    const int gapY = tabs == 2 ? 70 : tabs == 3 ? 55 : tabs == 4 ? 49 : 45;
    // The table holds the space above, the space below, the gap and the text position, in that
    // order, so index 2 is written before index 1. A caption that the table lacks comes out empty.
    Write(dc, area.left + kMeasureCaptionX, area.top + kTopSpaceCaptionY, caption(0));
    Write(dc, area.left + kMeasureCaptionX, area.top + gapY, caption(2));
    Write(dc, area.left + kMeasureCaptionX, area.top + kBottomSpaceCaptionY, caption(1));
    Write(dc, area.left + kTextPositionCaption.x, area.top + kTextPositionCaption.y, caption(3));
    DrawSunkenFrame(dc, area);
}

void DrawTabTextPreview(Dialog& popup, const DRAWITEMSTRUCT& item) {
    const HDC dc = item.hDC;
    const RECT area = item.rcItem;
    Fill(dc, area, RGB(255, 255, 255));
    DrawSunkenFrame(dc, area);
    PerPageSession& session = PerPageSessionOf(popup.Context());
    const InterSheetList& list = session.List();
    const TabPaperSizeEntry* size = StockSize(popup.Capabilities(), list.TabPaper.nPaperSize);
    const int saved = SaveDC(dc);
    const UniqueFont font = CaptionFont(dc, FW_NORMAL);
    SelectObject(dc, font.Get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    const int e = Height(area) / 10;
    if (size) Write(dc, area.left + 5, area.top + 8, size->szText);
    Write(dc, area.left + 5, area.top + e + 8,
          popup.Model().texts.aszPerPageViewTexts[kTabCountText] + Format(L"%d", list.TabPaper.nNumberOfTab));
    // Lets go of the caption font, which is deleted when the function returns, also by the early
    // return below.
    RestoreDC(dc, saved);
    const int top = area.top + 2 * e + 8;
    const int half = Width(area) / 2;
    const RECT sheet{area.left + 23, top, area.left + half + 2, area.bottom - 8};
    ISPerPage shown = session.CurrentEntry() ? *session.CurrentEntry() : popup.Model().DefaultTabText;
    // The popup's text replaces the entry's own in a copy, so the picture shows the edit while the
    // list keeps its entry.
    shown.TabText = popup.Working<TabTextSettings>();
    DrawTabSheet(dc, sheet, !IsBlank(shown));
    if (!size) return;
    const int bottom = area.bottom - 2 * static_cast<int>((area.bottom - top) * 0.04);
    const RECT tabArea{area.left + half, top, area.left + 2 * half - Width(area) / 10, bottom};
    DrawTab(dc, tabArea, shown, list, size->sizes[1], popup.Settings().nColorMode == kMonochrome);
}

}  // namespace orbelis::ui
