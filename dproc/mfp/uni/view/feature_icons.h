// The strip of feature icons under the pane's picture: five columns by three rows, each cell the state of one group
// of settings, with a tooltip of lines from the model's "ViewTipsStr". A cell that the model has no use for stays
// white and has no tooltip.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <vector>

#include "common/model/capabilities/device_options.h"
#include "common/model/capabilities/model_capabilities.h"
#include "common/records/doc_dmode.h"
#include "dproc/mfp/uni/popups/device_header_footers.h"
#include "resources/bitmap_ids.h"

namespace orbelis::ui {

class Dialog;

struct FeatureCell {
    std::vector<BitmapPair> pictures;  // drawn one over the other, the first at the bottom
    std::vector<int> tips;             // numbers of "ViewTipsStr"
};

// What the strip shows besides the settings.
struct FeatureFacts {
    const DocDMode& settings;
    const ModelCapabilities& capabilities;
    const DevOption* devOption = nullptr;
    const DeviceOptionList* deviceOptions = nullptr;
    bool kind0Host = true;                               // the sheet of the driver's own host
    const DeviceHeaderFooters* headerFooters = nullptr;  // the device's settings, as the sheet has them
};

inline constexpr int kFeatureColumns = 5;
inline constexpr int kFeatureRows = 3;

// Row by row, from the top left.
std::array<std::optional<FeatureCell>, kFeatureColumns * kFeatureRows> PlanFeatureIcons(const FeatureFacts& facts);

// Draws a pair into a cell: scaled down by the smaller ratio and centred when it is larger than the cell, else in its
// own size at the cell's top left.
void DrawBitmapFitted(HDC dc, const RECT& cell, BitmapPair pair);

// The owner-draw of IDC_FEATURE_ICONS, tooltips included.
void DrawFeatureIconStrip(HDC dc, const RECT& item, Dialog& page);

}  // namespace orbelis::ui
