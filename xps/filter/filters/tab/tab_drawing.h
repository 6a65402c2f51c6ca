// Turns a page into a tab sheet: it takes the size of the tab paper, its content is kept clear of the tabs, and the
// entry's text is drawn on its own tab. Failures throw CXDException.
#pragma once

#include "xps/filter/filters/tab/tab_layout.h"
#include "xps/filter/framework/pipeline/resource_cache.h"
#include "xps/filter/framework/text/text_item_map.h"

namespace orbelis::xps {

/// For every entry before the first is drawn, so that each font is embedded once.
void RegisterTabTexts(const TabEntry& entry, CTextItemMap& texts);

void DrawTabSheet(IFixedPage& page, const TabEntry& entry, const TabLayout& layout, CTextItemMap& texts,
                  CResourceCache& resources);

}  // namespace orbelis::xps
