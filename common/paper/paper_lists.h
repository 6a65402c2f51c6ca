// What the paper-size lists of a property sheet offer: the model's papers, then the printer's user papers (`userPapers`
// may be null), then the spooler's forms.
#pragma once

#include <vector>

#include "common/paper/server_forms.h"

namespace orbelis {

/// Its value is the paper code. Lengths are in 0.1 mm.
struct PaperSizeItem : OptionRecord {
    int nWidth = 0;
    int nLength = 0;
    qpd::Margins margins{};

    // User papers only.
    int nExactWidth = 0;  ///< micrometres
    int nExactLength = 0;
    int nUnit = kUnitMillimetre;

    bool bInCustomRange = false;  ///< forms only
};

using PaperSizeList = std::vector<PaperSizeItem>;

/// Without `allForms`, only the forms that users made are offered.
PaperSizeList BuildPaperSizeList(const ModelCapabilities& capabilities, const DeviceOptionList& options,
                                 const DevOption& devOption, HANDLE printer, const CustomPaperData* userPapers,
                                 bool allForms);

/// `papers` is the list of BuildPaperSizeList.
PaperSizeList BuildOutPaperSizeList(const ModelCapabilities& capabilities, const CustomPaperData* userPapers,
                                    const PaperSizeList& papers);

}  // namespace orbelis
