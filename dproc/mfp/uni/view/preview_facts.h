// What the painters of the page preview share: the settings they draw, the model, and how the sheet came to lie.
#pragma once

#include "common/model/capabilities/model_capabilities.h"
#include "common/records/doc_dmode.h"

namespace orbelis::ui {

struct PreviewFacts {
    const DocDMode& settings;
    const ModelCapabilities& capabilities;
    bool landscape = false;  // the sheet as drawn
    bool colour = true;      // colour pictures, else monochrome ones
};

bool IsBookletSheet(const DocDMode& settings);
// A poster that is not a booklet: a booklet is drawn as one, whatever its N-up.
bool IsPosterSheet(const DocDMode& settings);

// The N-up code that the preview draws: 0-5, a poster counting as 0.
int PreviewNupCode(const DocDMode& settings);

// A combination that the preview shows.
bool IsLayoutOn(const DocDMode& settings);
// A sheet that shows the two halves of a combination.
bool IsLayoutHalfShown(const DocDMode& settings, bool landscape);
// 0 none or two in one, 1 repeated, 2 the first half turned, 3 the second.
int GetLayoutClass(const DocDMode& settings);

// Whether nBookletOrder gives the bound side of a booklet; otherwise nBinding does.
bool HasBookletOrder(const ModelCapabilities& capabilities);
// A booklet that opens at the right of a landscape sheet.
bool IsBookletBoundRight(const PreviewFacts& facts);
// A booklet that opens at the bottom of a portrait sheet.
bool IsBookletBoundBottom(const PreviewFacts& facts);

// The colour pictures are for colour settings of colour models.
bool UsesColourPictures(const DocDMode& settings);

}  // namespace orbelis::ui
