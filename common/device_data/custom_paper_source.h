// The papers that were defined for a printer beside those of its model. A PostScript or XPS model keeps them as forms
// of the spooler, any other in its printer data.
#pragma once

#include <windows.h>

#include "common/device_data/device_data_model.h"

namespace orbelis {

struct UserPaperEntry {
    int code = 0;
    std::wstring name;
    int width = 0;  ///< micrometres
    int length = 0;
};

class CCustomPaperSource {
public:
    CCustomPaperSource(HANDLE printer, std::string_view pdlType)
        : printer_(printer), usesSpoolerForms_(pdlType.empty() || pdlType == "PS" || pdlType == "XPS") {}

    /// Those that the current model can print on.
    std::vector<UserPaperEntry> ListUserPapers() const;

    /// The size, cut to 0.1 mm, of the paper or of its half or quarter; without margins.
    std::optional<PaperMetrics> GetPaperSize(int code, PaperList fold, int dpi) const;

private:
    std::vector<UserPaperEntry> ListForms() const;
    std::vector<UserPaperEntry> ListStoredPapers() const;
    std::optional<SIZE> FindSize(int code) const;

    HANDLE printer_;
    bool usesSpoolerForms_;
};

}  // namespace orbelis
