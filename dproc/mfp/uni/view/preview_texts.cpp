#include "dproc/mfp/uni/view/preview_texts.h"

#include "base/format.h"
#include "base/owner.h"
#include "common/dialogs/controls.h"
#include "common/model/model_registry.h"
#include "common/model/ui_variants.h"
#include "common/paper/output_paper.h"
#include "common/paper/paper_codes.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/constraints/sheet_papers.h"
#include "dproc/mfp/uni/frame/locals.h"

namespace orbelis::ui {
namespace {

constexpr wchar_t kEllipsis[] = L"...";

int TextWidth(HDC dc, std::wstring_view text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
}

bool IsPreviewCustomPaper(int code) {
    const bool mfp = IsUiVariantKey("_PRP_QUALTY_MFP_C") || IsUiVariantKey("_PRP_QUALTY_MFP_M");
    const int count = mfp ? 10 : 11;
    return code == kPaperUser || (code & kPaperFormFlag) ||
           (code >= kPaperFirstCustom && code < kPaperFirstCustom + count);
}

const PaperSizeItem* FindSheetPaper(const PageContext* context, int code, bool output) {
    if (!context || !GetHostBlock(context)) return nullptr;
    const SheetPaperLists& lists = SheetLocal<SheetPaperLists>(context);
    return FindOptionByValue(output ? lists.outPapers : lists.papers, code);
}

// 0.1 mm in hundredths or thousandths of an inch: upwards at the least user size, downwards at the largest, else to
// the nearest, so that a size at a limit stays inside it.
int ToInches(int tenthMm, int unitsPerInch, int least, int largest) {
    constexpr int kTenthMmPerInch = 254;
    if (tenthMm == least) return (tenthMm * unitsPerInch + kTenthMmPerInch - 1) / kTenthMmPerInch;
    if (tenthMm == largest) return tenthMm * unitsPerInch / kTenthMmPerInch;
    return (tenthMm * unitsPerInch + kTenthMmPerInch / 2) / kTenthMmPerInch;
}

}  // namespace

std::wstring TruncateWithEllipsis(HDC dc, const std::wstring& text, int available) {
    if (text.empty()) return text;
    const int ellipsis = TextWidth(dc, kEllipsis);
    const int room = available - ellipsis;
    if (room <= 0) return kEllipsis;
    const int width = std::max(TextWidth(dc, text), 1);
    // A first guess from the mean width of a character, then one character at a time.
    size_t kept =
        std::min<size_t>(text.size(), static_cast<size_t>(static_cast<long long>(room) * text.size() / width));
    while (kept > 0 && TextWidth(dc, std::wstring_view(text).substr(0, kept)) > room) --kept;
    return text.substr(0, kept) + kEllipsis;
}

std::wstring FormatFixedPoint(int value, int divisor) {
    if (divisor < 2) return Format(L"%d", value);
    std::wstring text = Format(L"%d", value / divisor);
    int digits = 0;
    for (int rest = divisor; rest >= 10; rest /= 10) ++digits;
    std::wstring fraction = std::to_wstring(std::abs(value % divisor));
    fraction.insert(0, digits - std::min<int>(digits, static_cast<int>(fraction.size())), L'0');
    while (!fraction.empty() && fraction.back() == L'0') fraction.pop_back();
    if (!fraction.empty()) text += L"." + fraction;
    return text;
}

PaperDisplayName GetPaperDisplayName(int code, const PageContext* context, PaperListKind kind,
                                     const DocDMode& settings) {
    const bool output = kind == PaperListKind::OutputFullName || kind == PaperListKind::OutputShortName;
    if (IsPreviewCustomPaper(code)) {
        const PaperSizeItem* item = FindSheetPaper(context, code, output);
        if (!item) return {};
        return {item->szText, item->nUnit == kUnitInch};
    }
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    const bool inches = (output ? settings.byUnitOutUserDefPaper : settings.byUnitInUserDefPaper) == kUnitInch;
    const OutPaperSizeEntry* entry =
        output ? FindOptionByValue(capabilities.pOutPaperSizeList, code)
               : static_cast<const OutPaperSizeEntry*>(FindOptionByValue(capabilities.pPaperSizeList, code));
    if (!entry) return {{}, inches};
    const bool shortName = kind == PaperListKind::ShortName || kind == PaperListKind::OutputShortName;
    return {shortName && !entry->szText2.empty() ? entry->szText2 : entry->szText, inches};
}

std::wstring DescribePaper(const DocDMode& settings, const PageContext* context, bool output) {
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    int code = settings.nPaperSize;
    PaperListKind kind = PaperListKind::ShortName;
    if (output && settings.nOutPaperSize != kOutPaperAuto && settings.nOutPaperSize != kOutPaperSameAsOriginal) {
        code = ResolveOutputPaperSize(capabilities, settings.nPaperSize, settings.nOutPaperSize);
        kind = PaperListKind::OutputShortName;
    } else {
        output = false;
    }
    PaperDisplayName paper = GetPaperDisplayName(code, context, kind, settings);
    if (output && code == kPaperUser && paper.name.empty()) {
        paper = GetPaperDisplayName(code, context, PaperListKind::ShortName, settings);
    }
    if (!IsPreviewCustomPaper(code)) return paper.name;

    const Size16 millimetres = output ? settings.sizOutUserDefPaperMM : settings.sizInUserDefPaperMM;
    const PaperSizeItem* item = code == kPaperUser ? nullptr : FindSheetPaper(context, code, output);
    const SIZE tenthMm = item ? SIZE{item->nWidth, item->nLength} : SIZE{millimetres.cx, millimetres.cy};
    if (!paper.inches) {
        return Format(L"%s (%sx%smm)", paper.name, FormatFixedPoint(tenthMm.cx, 10), FormatFixedPoint(tenthMm.cy, 10));
    }
    const int unitsPerInch = capabilities.bPaperFigureMFP ? 1000 : 100;
    SIZE inches{};
    if (code == kPaperUser) {
        const Size32 stored = output ? settings.sizOutUserDefPaperIN : settings.sizInUserDefPaperIN;
        inches = {stored.cx, stored.cy};
    } else if (item && item->nExactWidth > 0 && item->nExactLength > 0) {
        const auto exact = [unitsPerInch](int micrometres) {
            return unitsPerInch == 1000 ? (micrometres * 10 + 127) / 254 : (micrometres + 127) / 254;
        };
        inches = {exact(item->nExactWidth), exact(item->nExactLength)};
    } else {
        inches = {
            ToInches(tenthMm.cx, unitsPerInch, capabilities.nUserPaperMinWidth, capabilities.nUserPaperMaxWidth),
            ToInches(tenthMm.cy, unitsPerInch, capabilities.nUserPaperMinLength, capabilities.nUserPaperMaxLength)};
    }
    return Format(L"%s (%sx%s%s)", paper.name, FormatFixedPoint(inches.cx, unitsPerInch),
                  FormatFixedPoint(inches.cy, unitsPerInch), L"\"");
}

void DrawPreviewTexts(HDC dc, const DocDMode& settings, const PageContext* context, const RECT& inner) {
    const int saved = SaveDC(dc);
    LOGFONTW face{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof face, &face);
    face.lfHeight = -MulDiv(9, GetDeviceCaps(dc, LOGPIXELSY), 72);
    face.lfWeight = FW_BOLD;
    const UniqueFont font(CreateFontIndirectW(&face));
    SelectObject(dc, font.Get());
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkMode(dc, TRANSPARENT);
    IntersectClipRect(dc, inner.left, inner.top, inner.right, inner.bottom);

    TEXTMETRICW text{};
    GetTextMetricsW(dc, &text);
    const int height = text.tmHeight;
    const int x = inner.left + 2;
    const int available = Width(inner) - 2 * x;
    const auto line = [&](const std::wstring& words, int y) {
        const std::wstring shown =
            TextWidth(dc, words) > available ? TruncateWithEllipsis(dc, words, available) : words;
        TextOutW(dc, x, y, shown.c_str(), static_cast<int>(shown.size()));
    };
    line(DescribePaper(settings, context, false), inner.top + 2);

    // The arrow from the document's paper down to the output paper.
    const UniquePen pen(CreatePen(PS_SOLID, 0, RGB(255, 255, 255)));
    SelectObject(dc, pen.Get());
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    const int left = x + TextWidth(dc, L"X") / 4, top = inner.top + height + 2, quarter = height / 4;
    const POINT arrow[] = {{left + quarter, top + quarter},
                           {left + height / 2, top + height - quarter},
                           {left + height - quarter, top + quarter}};
    Polygon(dc, arrow, static_cast<int>(std::size(arrow)));

    line(DescribePaper(settings, context, true), inner.top + 2 * height + 2);

    const std::wstring copies = Format(L"x%d", settings.nCopies);
    SetTextAlign(dc, TA_RIGHT | TA_BOTTOM);
    TextOutW(dc, inner.right - 2, inner.bottom - 2, copies.c_str(), static_cast<int>(copies.size()));
    RestoreDC(dc, saved);
}

}  // namespace orbelis::ui
