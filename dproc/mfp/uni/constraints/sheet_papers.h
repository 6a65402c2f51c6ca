// The paper sizes that one property sheet offers: SheetLocal<SheetPaperLists>(context).
//
// The pages fill the lists and show them. The constraint engine marks their entries, and takes from them the sizes of
// the printer's user papers and of the spooler's forms.
#pragma once

#include "common/paper/paper_lists.h"

namespace orbelis::ui {

struct SheetPaperLists {
    PaperSizeList papers;
    PaperSizeList outPapers;
};

}  // namespace orbelis::ui
