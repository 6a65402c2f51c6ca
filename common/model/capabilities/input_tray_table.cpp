#include "common/model/capabilities/input_tray_table.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "common/records/option_values.h"

namespace orbelis {
namespace {

constexpr auto kTrayFeatures =
    std::to_array<std::string_view>({"FCoverTray", "BCoverTray", "SeparatePageTray", "OHPIntTray", "PIFrontCover",
                                     "PIBackCover", "PerPageListPaperSrc"});

struct BuiltInTray {
    std::string_view keyword;
    std::int16_t bin;
    std::array<std::string_view, kTrayFeatures.size()> options;
};

constexpr BuiltInTray kBuiltInTrays[] = {
    {"InTrayAuto", kTrayAuto, {}},
    {"SAMEASBODY", kTraySameAsBody, {"FCover_Auto", "BCover_Auto", "SPage_Auto", "", "", "", "PPSTraySameAsBody"}},
    {"InTray1", kTray1, {"FCover_Tray1", "BCover_Tray1", "SPage_Tray1", "OHPInt_Tray1", "", "", "PPSTray1"}},
    {"InTray2", kTray2, {"FCover_Tray2", "BCover_Tray2", "SPage_Tray2", "OHPInt_Tray2", "", "", "PPSTray2"}},
    {"InTray3", kTray3, {"FCover_Tray3", "BCover_Tray3", "SPage_Tray3", "OHPInt_Tray3", "", "", "PPSTray3"}},
    {"InTray4", kTray4, {"FCover_Tray4", "BCover_Tray4", "SPage_Tray4", "OHPInt_Tray4", "", "", "PPSTray4"}},
    {"InTray5", kTray5, {"FCover_Tray5", "BCover_Tray5", "SPage_Tray5", "OHPInt_Tray5", "", "", "PPSTray5"}},
    {"InTrayManual",
     kTrayManual,
     {"FCover_Manual", "BCover_Manual", "SPage_Manual", "OHPInt_Manual", "", "", "PPSMANUAL"}},
    {"PITray1", kTrayInserter1, {"", "", "", "", "PIFTray1", "PIBTray1", "PPSPITray1"}},
    {"PITray2", kTrayInserter2, {"", "", "", "", "PIFTray2", "PIBTray2", "PPSPITray2"}},
    {"InTrayLCT", kTrayLct, {"FCover_LCT", "BCover_LCT", "", "OHPInt_LCT", "", "", "PPSLCT"}},
};

}  // namespace

InputTrayTable::InputTrayTable() {
    for (const BuiltInTray& tray : kBuiltInTrays) trays_.push_back({tray.keyword, tray.bin, {}});
}

void InputTrayTable::SetInputTrayText(std::string_view keyword, std::int16_t bin, std::string_view text) {
    // The whole keyword must agree: one that only begins like a row's, as "InTray10" does "InTray1", would give that
    // tray another's code and command text.
    for (InputTray& tray : trays_) {
        if (!EqualsNoCase(tray.keyword, keyword)) continue;
        tray.bin = bin;
        tray.text = text.substr(0, std::min(text.find('\0'), kMaxTrayTextBytes));
    }
}

const InputTray* InputTrayTable::FindTrayByFeatureOption(std::string_view feature, std::string_view option) const {
    const auto column =
        std::ranges::find_if(kTrayFeatures, [&](std::string_view name) { return EqualsNoCase(name, feature); });
    if (column == kTrayFeatures.end() || option.empty()) return nullptr;
    for (std::size_t row = 0; row < trays_.size(); ++row) {
        if (EqualsNoCase(kBuiltInTrays[row].options[column - kTrayFeatures.begin()], option)) return &trays_[row];
    }
    return nullptr;
}

std::optional<int> InputTrayTable::FindTrayBinByFeatureOption(std::string_view feature, std::string_view option) const {
    const InputTray* tray = FindTrayByFeatureOption(feature, option);
    return tray ? std::optional<int>(tray->bin) : std::nullopt;
}

}  // namespace orbelis
