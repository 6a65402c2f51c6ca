// The private vocabulary of tickets and capabilities: every feature of the Devmode namespace, the field of DocDMode
// that it carries, and its options or limits before a model's data narrows them. The XPS filters read these names, and
// applications store them, so misspellings stay.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "common/datafile/sections.h"
#include "common/records/doc_dmode.h"

namespace orbelis::plugin {

enum class FeatureKind : uint8_t {
    Choice,        ///< a model may change the values of its options, and add options
    DeviceChoice,  ///< a model picks among its options
    Number,
    Text,
};

/// What the converter does for a feature beyond copying its field and looking the value up among its options.
enum class Treatment : uint8_t {
    Plain,
    NotReadBack,
    InputPaper,
    OutputPaper,
    HalfPaper,
    QuarterPaper,
    TabPaper,
    UserPaperWidth,
    UserPaperLength,
    UserPaperInches,
    InputTray,
    BindShift,
    ImageShift,
    FrontCoverTray,
    BackCoverTray,
    CoverMode,
    PerPageList,
    WatermarkList,
    FontName,
    Color,
    WatermarkColor,
    StampText,
    OverlayPrint,
    FormList,
    SimulationProfile,
    RgbProfile,
    DestinationProfile,
};

struct OptionRow {
    std::string_view name;
    int value = 0;
    std::string_view keyword = {};  ///< in the device data, when it is not the name
};

struct ParameterLimits {
    DataRange range;  ///< of a text, its length
    std::string_view unit;
    std::string_view defaultText = {};
};

struct FeatureRow {
    std::string_view name;
    FeatureKind kind = FeatureKind::Choice;
    DocField field;  ///< unbound for a computed feature, which is never read back
    std::string_view deviceKey;
    std::span<const OptionRow> options = {};
    ParameterLimits limits = {};
    std::string_view parent = {};  ///< the feature of the same group that it is nested in
    Treatment treatment = Treatment::Plain;
    bool listed = true;  ///< whether its group's handler writes and reads it

    constexpr bool IsParameter() const { return kind == FeatureKind::Number || kind == FeatureKind::Text; }

    constexpr FeatureRow Under(std::string_view feature) && {
        parent = feature;
        return *this;
    }
    constexpr FeatureRow As(Treatment special) && {
        treatment = special;
        return *this;
    }
    constexpr FeatureRow Unlisted() && {
        listed = false;
        return *this;
    }
};

std::span<const FeatureRow> PaperFeatures();
std::span<const FeatureRow> LayoutFeatures();
std::span<const FeatureRow> FinishingFeatures();
std::span<const FeatureRow> CoverFeatures();
std::span<const FeatureRow> StampFeatures();
std::span<const FeatureRow> QualityFeatures();
std::span<const FeatureRow> OtherFeatures();

/// In the order of the handler chain. Where two features carry one field, the later one wins on the way back.
inline auto FeatureGroups() {
    return std::array{PaperFeatures(), LayoutFeatures(),  FinishingFeatures(), CoverFeatures(),
                      StampFeatures(), QualityFeatures(), OtherFeatures()};
}

/// The size that goes with the name of a paper option, in 0.01 mm.
struct StandardPaper {
    std::string_view option;
    int width = 0;
    int height = 0;
    int marginDots = 100;  ///< at 600 dpi
};

const StandardPaper* FindStandardPaper(std::string_view option);

/// Stands for a setting that the device data does not have.
inline constexpr std::string_view kUnstated = "_feature_default_";

/// The features that a model lacks when one of its settings has one of these values.
struct AvailabilityRule {
    std::string_view key;
    std::initializer_list<std::string_view> values;
    std::initializer_list<std::string_view> missingFeatures;
};

std::span<const AvailabilityRule> AvailabilityRules();

/// The setting that switches the feature off by being "Disable": for most, their own device key.
std::string_view DecidingKeyOf(const FeatureRow& feature);

}  // namespace orbelis::plugin
