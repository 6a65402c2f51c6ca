// The paper of a page in the device's terms, as the ticket provider writes it into the private paper features.
#pragma once

#include <string>
#include <string_view>

#include "xps/filter/framework/markup/geometry.h"
#include "xps/filter/framework/ticket/ticket_dom.h"

namespace orbelis::xps {

inline constexpr std::wstring_view kPaperSizeFeature = L"PageQVdmPaperSize";
inline constexpr std::wstring_view kOutputPaperSizeFeature = L"PageQVdmOutputPaperSize";
inline constexpr std::wstring_view kOutputHalfPaperSizeFeature = L"PageQVdmOutputHalfPaperSize";
inline constexpr std::wstring_view kOutputQuarterPaperSizeFeature = L"PageQVdmOutputQuarterPaperSize";

enum class Resolution { Dpi600, Dpi1200 };

/// A4 at 600 dpi until it is read. The measures come from the ticket unchecked.
struct PaperSizeInfo {
    std::wstring optionName;
    SchemaName deviceName;  // the paper's name in the print schema; its local name may be empty
    int Width = 21000;      // 1/100 mm
    int Height = 29700;
    int WidthDot = 4960;
    int HeightDot = 7015;
    int PrintableWidthDot = 4760;
    int PrintableHeightDot = 6815;
    int MarginDotX = 100;
    int MarginDotY = 100;

    bool operator==(const PaperSizeInfo&) const = default;
};

struct PagePaperInfo {
    PaperSizeInfo paper;          // what the document was laid out on
    PaperSizeInfo output;         // what is printed on; a copy of `paper` when either flag is set
    bool usePaperSize = false;    // the output paper is the paper
    bool paperSizeTwice = false;  // the output paper is twice the paper
    bool operator==(const PagePaperInfo&) const = default;
};

/// The public PageMediaSize, in micrometres.
struct PaperSize {
    int width = 210000;
    int height = 279000;
    SchemaName option = KeywordName(L"_Undefined_");
    bool operator==(const PaperSize&) const = default;
};

inline constexpr std::wstring_view kCustomMediaSize = L"CustomMediaSize";

PaperSize ToPaperSize(const PaperSizeInfo& paper);

/// Dots to 1/96 inch.
double DotsToDip(double dots, Resolution resolution);
Rect PrintableRect(const PaperSizeInfo& paper, Resolution resolution);
Size PaperExtent(const PaperSizeInfo& paper, Resolution resolution);

bool IsUserPaper(const PaperSizeInfo& paper);
bool IsTabPaper(const PaperSizeInfo& paper);
bool SamePaper(const PaperSizeInfo& a, const PaperSizeInfo& b);
bool IsValidOutputPaper(const PaperSizeInfo& paper);

}  // namespace orbelis::xps
