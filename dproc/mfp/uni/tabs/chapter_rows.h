// The Layout page's switch for chapters, and the list of the pages that start one.
#pragma once

#include "dproc/mfp/uni/frame/rows.h"

namespace orbelis::ui {

Rows ChapterRows();

// For the page's onOpen.
void LimitChapterPages(Dialog& page);

}  // namespace orbelis::ui
