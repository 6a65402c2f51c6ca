// The papers of a printer in the order in which the public DEVMODE and the device capabilities number them: its
// model's, then its own user papers, then the spooler's forms if it offers those.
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
