// An overlay form is made at one resolution, and can be printed only at a resolution of the same class.
#pragma once

#include <string_view>
#include <vector>

#include "common/model/capabilities/model_capabilities.h"
#include "common/records/doc_dmode.h"

namespace orbelis::ui {

enum class ResolutionClass { None, Dpi1200, Dpi600, Raster1200 };

ResolutionClass GetResolutionClass(std::string_view keyword);

/// Null when the model has no such resolution.
const ResolutionEntry* FindSelectedResolution(const ModelCapabilities& capabilities, const DocDMode& settings);
ResolutionClass GetSelectedResolutionClass(const ModelCapabilities& capabilities, const DocDMode& settings);

/// By the tag of the form's header. The forms that this driver writes are vector graphics, and have no class.
ResolutionClass GetFormResolutionClass(std::string_view formType, int dotsPerInch);

/// The classes are the same: so a form without a class goes with a resolution without one, such as 300 dpi, and with
/// no other.
bool IsFormResolutionMatching(const ModelCapabilities& capabilities, const DocDMode& settings,
                              std::string_view formType, int dotsPerInch);

// In the model's order; neither lists a resolution without a class.
std::vector<const ResolutionEntry*> ListResolutionsOfClass(const ModelCapabilities& capabilities,
                                                           ResolutionClass wanted);
std::vector<const ResolutionEntry*> ListResolutionsOfOtherClasses(const ModelCapabilities& capabilities,
                                                                  std::string_view keyword);

}  // namespace orbelis::ui
