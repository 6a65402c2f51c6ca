// The Basic page's lists of the document's paper and of the paper that it is printed on.
#pragma once

#include "dproc/mfp/uni/frame/rows.h"

namespace orbelis::ui {

// Choosing the custom size in either opens its popup.
Rows PaperRows();

// Derives the sizes and margins of both papers from their codes, and tells the driver core.
void StorePaperGeometry(Dialog& page);

}  // namespace orbelis::ui
