// The variant table of this build. Within the group of one page or dialog at most one key is on.
#pragma once

#include <algorithm>
#include <string_view>

namespace orbelis {

struct UiVariant {
    std::string_view key;
    bool on;
};

inline constexpr UiVariant kUiVariants[] = {
    // Quality page: colour or monochrome, multifunction model or printer
    {"_PRP_QUALTY_MFP_C", true},
    {"_PRP_QUALTY_MFP_M", false},
    {"_PRP_QUALTY_PRN_C", false},
    {"_PRP_QUALTY_PRN_M", false},
    {"_PRP_QUALTY_DISABLE", false},
    // User settings dialog
    {"_DLG_USRSET_TYPE1", false},
    {"_DLG_USRSET_TYPE2", true},
    {"_DLG_USRSET_DISABLE", false},
    // Image shift dialog
    {"_DLG_IMGSHIFT_TYPE1", false},
    {"_DLG_IMGSHIFT_TYPE2", false},
    {"_DLG_IMGSHIFT_TYPE3", true},
    {"_DLG_IMGSHIFT_DISABLE", false},
    // Finishing page
    {"_PRP_FINISHER_TYPE1", false},
    {"_PRP_FINISHER_TYPE2", true},
    {"_PRP_FINISHER_POD", false},
    {"_PRP_FINISHER_DISABLE", false},
    // Cover page
    {"_PRP_COVER_TYPE1", false},
    {"_PRP_COVER_TYPE2", true},
    {"_PRP_COVER_TYPE3", false},
    {"_PRP_COVER_DISABLE", false},
    // Header/footer dialog
    {"_DLG_HDRFTR_TYPE1", false},
    {"_DLG_HDRFTR_TYPE2", false},
    {"_DLG_HDRFTR_TYPE3", true},
    {"_DLG_HDRFTR_DISABLE", false},
    // Colour adjustment dialog
    {"_DLG_CLRADJ_TYPE2", true},
    // Configuration page of the printer sheet
    {"_PRP_CONFIG_TYPE1", false},
    {"_PRP_CONFIG_TYPE2", true},
    {"_PRP_CONFIG_TYPE2_POD", false},
    {"_PRP_CONFIG_DISABLE", false},
    // Per-page settings dialog
    {"_DLG_PERPAGE_TYPE1", true},
    {"_DLG_PERPAGE_TYPE2", false},
    {"_DLG_PERPAGE_DISABLE", false},
    // Stamp and composition page
    {"_PRP_SYNCMP_TYPE1", true},
    {"_PRP_SYNCMP_TYPE2", false},
    {"_PRP_SYNCMP_DISABLE", false},
    // The Other page in place of the Version page
    {"OTHERTAB_ENABLE", true},
    // POD variants of the remaining pages
    {"OTHERTAB_POD_ENABLE", false},
    {"BASIC_POD_ENABLE", false},
    {"LAYOUT_POD_ENABLE", false},
    {"WMRKOVERLAY_POD_ENABLE", false},
    {"QUALTY_TYPE_POD_ENABLE", false},
};

constexpr bool IsOnInThisBuild(std::string_view key) {
    const auto* variant = std::ranges::find(kUiVariants, key, &UiVariant::key);
    return variant != std::end(kUiVariants) && variant->on;
}

}  // namespace orbelis
