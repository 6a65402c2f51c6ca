// Which private features a model has. One that it lacks is neither written nor read back.
#pragma once

#include <set>

#include "common/device_data/device_data_model.h"
#include "cpsui/normal/ticket/vocabulary/vocabulary.h"

namespace orbelis::plugin {

class FeatureAvailability {
public:
    /// Borrows `device`.
    explicit FeatureAvailability(const CDeviceDataModel& device);

    bool IsFeatureAvailable(const FeatureRow& feature) const;

private:
    std::string_view ValueForRules(std::string_view key) const;
    std::string_view ColorSettingKind() const;
    std::string_view ColorAdjustKind() const;
    bool HasOptionFor(std::string_view feature) const;

    const CDeviceDataModel& device_;
    int trayCount_;
    std::set<std::string_view> unavailable_;
};

}  // namespace orbelis::plugin
