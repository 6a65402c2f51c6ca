// The sheet that a job is printed on, which need not be the paper that the application laid its pages out for. Lengths
// are in 0.1 mm.
#pragma once

#include <optional>
#include <string>

#include "common/paper/paper_codes.h"

namespace orbelis {

/// The paper that gives this one when it is folded once; 0 when there is none. A custom or user size is its own.
int GetComputedOutputPaper(const ModelCapabilities& capabilities, int paper);

/// Turns the output codes that are relative to the document's paper into a paper code.
int ResolveOutputPaperSize(const ModelCapabilities& capabilities, int paper, int outputPaper);
int GetOutputPaperSize(const ModelCapabilities& capabilities, const DocDMode& settings);

/// Width and length of the sheet. Nothing when its code is unknown to the model.
std::optional<SIZE> GetOutputPaperDims(const ModelCapabilities& capabilities, const DocDMode& settings);

/// One of the two pages of a sheet that is folded or cut in half. Its margins are the sheet's.
struct LayoutPaperInfo {
    int width = 0;
    int length = 0;
    std::array<qpd::DotMargins, qpd::kDotSets> dotMargins{};
    qpd::Margins pointMargins{};
    std::string keyword;
    int code = 0;
    std::string schemaName;
};

/// A custom or user size is taken from the settings' output paper when `isOutputPaper`, else from their paper.
std::optional<LayoutPaperInfo> GetLayoutPaperInfoCore(const ModelCapabilities& capabilities, int paper,
                                                      bool isOutputPaper, const DocDMode& settings);

/// Nothing unless the device halves the job's sheets: for a booklet, a combination or adhesive binding.
std::optional<LayoutPaperInfo> GetLayoutPaperInfo(const ModelCapabilities& capabilities, const DocDMode& settings);

}  // namespace orbelis
