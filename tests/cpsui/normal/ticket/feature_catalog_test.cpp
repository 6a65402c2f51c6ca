#include "cpsui/normal/ticket/converter/feature_catalog.h"

#include <gtest/gtest.h>

#include "tests/support/data_file_builder.h"

namespace orbelis::test {
namespace {

TEST(FeatureCatalog, AModelsSettingsDecideWhichFeaturesItHas) {
    const struct {
        Setting setting;
        std::string_view feature;
        bool available;
    } cases[] = {
        {{"BoxSave", "Enable"}, "JobQVdmBoxNum", true},
        {{"BoxSave", "Disable"}, "JobQVdmBoxNum", false},
        {{"BoxSave", "Anything"}, "JobQVdmBoxNum", true},
        {{"Other", "Enable"}, "JobQVdmBoxNum", false},
        {{"Other", "Enable"}, "JobQVdmTray0001_MediaType", true},
        {{"Other", "Enable"}, "JobQVdmTray0002_MediaType", false},
        {{"Other", "Enable"}, "JobQVdmPrintQualityICMMethod", false},
        {{"Rotate180", "disable"}, "PageQVdmRotate180", true},
        {{"Engine2in1", "Disable"}, "JobQVdmCombinationType", false},
        {{"Overlay_DlgType", "SoftAndPrinter2Overlay"}, "JobQVdmOverlayList", true},
        {{"Overlay_DlgType", "SoftAndPrinter2Overlay"}, "JobQVdmOverlayDevOvlPages", false},
    };
    for (const auto& [setting, feature, available] : cases) {
        const DataFileReader file = DataFileBuilder()
                                        .Settings("FeatureSetting", {setting})
                                        .Options("InTray", {{"InTrayAuto"}, {"InTray1"}, {"InTrayManual"}})
                                        .Options("Overlay_Switch", {{"Ovl_Host_Print"}})
                                        .Open();
        const InputTrayTable trays;
        const CDeviceDataModel device(&file, trays);
        EXPECT_EQ(plugin::FeatureCatalog(device)[feature].available, available) << feature << ", " << setting.value;
    }
}

}  // namespace
}  // namespace orbelis::test
