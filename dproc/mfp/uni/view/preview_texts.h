// The two lines above the page preview (the document's paper and the output paper, with their sizes) and the number
// of copies, and the text routines that the quality preview shares.
#pragma once

#include <windows.h>

#include <string>

#include "common/records/doc_dmode.h"
#include "common/sheet/page_context.h"

namespace orbelis::ui {

// Cuts `text` so that it and "..." fit into `available` pixels of the device context's font. An empty text stays
// empty, and an area too narrow even for the ellipsis gives the ellipsis alone.
std::wstring TruncateWithEllipsis(HDC dc, const std::wstring& text, int available);

// 2159 with divisor 10 gives "215.9", 2100 gives "210", 850 with divisor 100 gives "8.5".
std::wstring FormatFixedPoint(int value, int divisor);

enum class PaperListKind { ShortName = 1, OutputFullName = 2, OutputShortName = 3, FullName = 4 };

struct PaperDisplayName {
    std::wstring name;
    bool inches = false;
};

// A printer's own paper or form by the sheet's list, any other paper by the model's lists.
PaperDisplayName GetPaperDisplayName(int code, const PageContext* context, PaperListKind kind,
                                     const DocDMode& settings);

// The text of one line: the paper's name and, for a user paper or form, its size.
std::wstring DescribePaper(const DocDMode& settings, const PageContext* context, bool output);

void DrawPreviewTexts(HDC dc, const DocDMode& settings, const PageContext* context, const RECT& inner);

}  // namespace orbelis::ui
