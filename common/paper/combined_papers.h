// The papers of a printer as DeviceCapabilities and the public settings name them: its model's, then its own user
// papers, then the spooler's forms if it offers those. Built anew on each call, since the printer's papers and the
// spooler's forms may change in between.
#pragma once

#include <vector>

#include "common/paper/server_forms.h"

namespace orbelis {

/// Lengths are in 0.1 mm.
struct Paper {
    int code = 0;
    std::wstring name;
    Size16 size{};
    qpd::Margins margins{};
};

/// Without a printer, only the model's. kPaperUser has the size that `settings` keeps for it.
std::vector<Paper> ListPapers(const ModelCapabilities& capabilities, HANDLE printer, const DocDMode& settings,
                              bool withForms);

}  // namespace orbelis
