#include "dproc/mfp/uni/constraints/resolution_classes.h"

#include <algorithm>
#include <cstdint>

#include "base/text.h"

namespace orbelis::ui {
namespace {

using enum ResolutionClass;

constexpr std::pair<std::string_view, ResolutionClass> kClasses[] = {
    {"1200dpi_3", Dpi1200},    {"1200dpi_2", Dpi1200},    {"1200dpi_1", Dpi1200},
    {"1200dpi_8bit", Dpi1200}, {"1200dpi_1bit", Dpi1200}, {"600dpi_8bit", Dpi600},
    {"600dpi_4bit", Dpi600},   {"600dpi_1bit", Dpi600},   {"1200dpi_Raster", Raster1200},
};

// The tag of a raster form is the number 65, in the four bytes of the tag.
constexpr std::string_view kRasterFormType{"A\0\0\0", 4};

std::vector<const ResolutionEntry*> ListResolutions(const ModelCapabilities& capabilities, auto isWanted) {
    std::vector<const ResolutionEntry*> resolutions;
    for (const ResolutionEntry& resolution : capabilities.pResolutionList) {
        const ResolutionClass own = GetResolutionClass(resolution.szKeyword);
        if (own != None && isWanted(own)) resolutions.push_back(&resolution);
    }
    return resolutions;
}

}  // namespace

ResolutionClass GetResolutionClass(std::string_view keyword) {
    for (const auto& [known, resolutionClass] : kClasses) {
        if (EqualsNoCase(known, keyword)) return resolutionClass;
    }
    return None;
}

// The settings keep the resolution in a byte: a model's value is known by the byte that it leaves there.
const ResolutionEntry* FindSelectedResolution(const ModelCapabilities& capabilities, const DocDMode& settings) {
    const auto& resolutions = capabilities.pResolutionList;
    const auto found = std::ranges::find_if(resolutions, [&](const ResolutionEntry& resolution) {
        return static_cast<uint8_t>(resolution.nValue) == settings.byResolution;
    });
    return found == resolutions.end() ? nullptr : &*found;
}

ResolutionClass GetSelectedResolutionClass(const ModelCapabilities& capabilities, const DocDMode& settings) {
    const ResolutionEntry* resolution = FindSelectedResolution(capabilities, settings);
    return resolution ? GetResolutionClass(resolution->szKeyword) : None;
}

ResolutionClass GetFormResolutionClass(std::string_view formType, int dotsPerInch) {
    if (formType == kRasterFormType) return Raster1200;
    if (formType != "QFO1" && formType != "QFO2") return None;
    return dotsPerInch == 600 ? Dpi600 : dotsPerInch == 1200 ? Dpi1200 : None;
}

bool IsFormResolutionMatching(const ModelCapabilities& capabilities, const DocDMode& settings,
                              std::string_view formType, int dotsPerInch) {
    return GetSelectedResolutionClass(capabilities, settings) == GetFormResolutionClass(formType, dotsPerInch);
}

std::vector<const ResolutionEntry*> ListResolutionsOfClass(const ModelCapabilities& capabilities,
                                                           ResolutionClass wanted) {
    return ListResolutions(capabilities, [wanted](ResolutionClass own) { return own == wanted; });
}

std::vector<const ResolutionEntry*> ListResolutionsOfOtherClasses(const ModelCapabilities& capabilities,
                                                                  std::string_view keyword) {
    return ListResolutions(capabilities,
                           [given = GetResolutionClass(keyword)](ResolutionClass own) { return own != given; });
}

}  // namespace orbelis::ui
