#include "cpsui/normal/ticket/converter/feature_availability.h"

#include "common/model/ui_variants.h"
#include "platform/host_process.h"

namespace orbelis::plugin {
namespace {

constexpr std::string_view kTrayFeaturePrefix = "JobQVdmTray";
constexpr std::string_view kNoColorSetting = "NO_COLOR_SETTING";
constexpr std::string_view kPclColorSetting = "MFP_COLOR_PCL";

bool IsMonochromeMfp() {
    return IsUiVariantKey("_PRP_QUALTY_MFP_M");
}

bool SpeaksPostScriptOrXps(const CDeviceDataModel& device) {
    return device.GetPdlType() == "PS" || device.GetPdlType() == "XPS";
}

// The service runs as no user, so it has no user's lists to compute values from.
bool IsInFilterPipeline() {
    return GetProcessImageName() == L"printfilterpipelinesvc.exe";
}

// The overlay mode that a feature belongs to; empty for any other feature.
std::string_view OverlayModeOf(std::string_view feature) {
    if (feature.starts_with("JobQVdmOverlayDevOvl")) return "Ovl_Device_Print";
    if (feature.starts_with("JobQVdmOverlayPrint") || feature == "JobQVdmOverlayList") return "Ovl_Host_Print";
    return feature == "JobQVdmOverlayCreate" ? "Ovl_Host_Create" : "";
}

std::string_view SwitchKeyOf(const FeatureRow& feature) {
    if (feature.name == "JobQVdmPrintQualityColoradjustSmoothing") return {};
    const bool isMonochrome = IsMonochromeMfp() || IsUiVariantKey("_PRP_QUALTY_PRN_M");
    if (isMonochrome && feature.name == "JobQVdmPrintQualityTonerSave") return "Dnst_TonerSave";
    return DecidingKeyOf(feature);
}

}  // namespace

FeatureAvailability::FeatureAvailability(const CDeviceDataModel& device)
    : device_(device), trayCount_(device.GetTrayCount()) {
    for (const AvailabilityRule& rule : AvailabilityRules()) {
        if (std::ranges::count(rule.values, ValueForRules(rule.key)) != 0) unavailable_.insert(rule.missingFeatures);
    }
}

bool FeatureAvailability::IsFeatureAvailable(const FeatureRow& feature) const {
    if (!device_.HasSettings() || (!feature.field && IsInFilterPipeline())) return false;
    if (!HasOptionFor(feature.name) || unavailable_.contains(feature.name)) return false;
    return device_.IsEnabled(SwitchKeyOf(feature));
}

std::string_view FeatureAvailability::ValueForRules(std::string_view key) const {
    if (key == "Dlg_ColorSetting") return ColorSettingKind();
    if (key == "Dlg_ColorAdjust") return ColorAdjustKind();
    return device_.GetValue(key).value_or(kUnstated);
}

std::string_view FeatureAvailability::ColorSettingKind() const {
    if (IsMonochromeMfp()) return kNoColorSetting;
    if (!IsColorMfpVariant()) {
        if (!device_.HasOption("ColorSetting", "Color_Custom")) return kNoColorSetting;
        return device_.GetValue("Dlg_ColorSetting").value_or("");
    }
    if (!device_.IsEnabled("Dlg_ColorAdjust")) return kNoColorSetting;
    if (!SpeaksPostScriptOrXps(device_)) return kPclColorSetting;
    return device_.IsEnabled("ColorAdjustIccProf") ? "MFP_COLOR_PS" : "MFP_COLOR_PS_ICCPROF_DISABLE";
}

std::string_view FeatureAvailability::ColorAdjustKind() const {
    if (IsMonochromeMfp()) return kNoColorSetting;
    if (IsColorMfpVariant() && !SpeaksPostScriptOrXps(device_)) return kPclColorSetting;
    return device_.GetValue("Dlg_ColorAdjust").value_or(IsColorMfpVariant() ? "" : kUnstated);
}

// Some features only make sense with a certain option of another.
bool FeatureAvailability::HasOptionFor(std::string_view feature) const {
    if (feature.starts_with(kTrayFeaturePrefix)) {
        const std::string_view tray = feature.substr(kTrayFeaturePrefix.size());
        return tray.starts_with("Auto") || LeadingInt(tray) < trayCount_;
    }
    if (feature == "JobQVdmPrintQualityICMMethod" || feature == "JobQVdmPrintQualityICMTarget") {
        return device_.HasOption("ColorSetting", "Color_ICM");
    }
    const std::string_view mode = OverlayModeOf(feature);
    return mode.empty() || !device_.HasOverlayModes() || device_.HasOption("Overlay_Switch", mode);
}

}  // namespace orbelis::plugin
