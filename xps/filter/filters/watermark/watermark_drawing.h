// One look of the watermark, shaped and measured once for all its pages. It is a brush in a dictionary part; each page
// gets only a canvas that fills itself with that brush. Failures throw CXDException.
#pragma once

#include "xps/filter/filters/watermark/watermark_plan.h"
#include "xps/filter/framework/pipeline/resource_cache.h"
#include "xps/filter/framework/text/text_item_map.h"

namespace orbelis::xps {

class CWatermarkDrawing {
public:
    /// `name` tells this look from the others of the job, among the texts and in the resource cache.
    CWatermarkDrawing(std::wstring name, const WatermarkSettings& settings, Resolution resolution, CTextItemMap& texts);

    const WatermarkSettings& Settings() const { return settings_; }

    /// Attaches the font and the dictionary to the page, and answers the canvas for it, as UTF-8.
    std::string_view PreparePage(IFixedPage& page, CResourceCache& resources) const;

private:
    std::wstring BuildDictionaryMarkup(std::wstring_view fontUri) const;
    std::wstring Visual(std::wstring_view fontUri) const;
    std::wstring Box() const;

    std::wstring name_;
    WatermarkSettings settings_;
    CTextItemMap& texts_;
    WatermarkPlan plan_;
    // The pages of a job mostly share one dictionary part, so its canvas is written once for all of them.
    mutable std::wstring canvasDictionary_;
    mutable std::string canvas_;
};

}  // namespace orbelis::xps
