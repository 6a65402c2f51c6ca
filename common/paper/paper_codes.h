// The kinds of paper code, and the model's own papers. A code names a paper of the model, the size kept in the settings
// (kPaperUser), one of the printer's user papers, or a form of the spooler. Lengths are in 0.1 mm.
#pragma once

#include <cstddef>

#include "common/model/capabilities/model_capabilities.h"
#include "common/records/doc_dmode.h"
#include "common/records/option_values.h"

namespace orbelis {

inline constexpr int kMicronsPerTenthMm = 100;

/// How far a size may be off and still be taken for a paper of the model.
inline constexpr int kPaperSizeTolerance = 3;

constexpr int MicronsToTenthMm(int microns) {
    return static_cast<int>((microns + 50LL) / kMicronsPerTenthMm);
}

constexpr Size16 MakeSize16(int width, int length) {
    return {static_cast<int16_t>(width), static_cast<int16_t>(length)};
}

constexpr bool IsServerFormCode(int code) {
    return (code & kPaperFormFlag) != 0;
}

/// One of the printer's user papers.
bool IsUserPaperCode(int code);

/// A user paper or a form.
bool IsCustomPaperCode(int code);

/// Null when the model has no such paper.
const PaperSizeEntry* FindPaperSizeEntry(const ModelCapabilities& capabilities, int code);
const PaperSizeEntry* FindPaperOfSize(const ModelCapabilities& capabilities, int width, int length, int tolerance = 0);

/// In thousandths or hundredths of an inch, whichever the model keeps its user sizes in.
int ToUserPaperInches(const ModelCapabilities& capabilities, int tenthMm);

/// Makes `size` the settings' own paper size. An unchanged size keeps its inches, which may be the more exact.
void SetUserPaperSize(const ModelCapabilities& capabilities, Size16 size, DocDMode& settings);

}  // namespace orbelis
