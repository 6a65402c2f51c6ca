#include "cpsui/normal/ticket/converter/feature_catalog.h"
#include "cpsui/normal/ticket/schema/schema_document.h"
#include "cpsui/normal/ticket/vocabulary/vocabulary.h"
#include "host/core/ticket_provider.h"
#include "tests/cpsui/normal/plugin/plugin_fixture.h"
#include "tests/support/data_file_builder.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

class FeatureAvailability : public PluginTest {};

// The pipeline service runs as no user, and has none of the user's lists that the computed features come from: its
// tickets leave them out, whatever the model offers, and keep the settings that the record holds.
TEST_F(FeatureAvailability, TheFilterPipelineServiceWritesNoComputedFeature) {
    doubles.processName = L"printfilterpipelinesvc.exe";
    const host::TicketProvider provider(core);
    const auto document = provider.ToTicket(Settings());
    const plugin::CPrintTicketDom ticket(*document.Get());
    for (const auto group : plugin::FeatureGroups()) {
        for (const plugin::FeatureRow& feature : group) {
            if (feature.field) continue;
            EXPECT_FALSE(ticket.Find(plugin::ElementKind::Feature, ticket.PrivateName(feature.name))) << feature.name;
        }
    }
    EXPECT_TRUE(ticket.ReadSelectedOption("PageQVdmPaperSize"));
}

// A monochrome line saves toner by the density setting of its models, and has no colour settings whatever its models'
// data say of them.
TEST_F(FeatureAvailability, MonochromeLinesDecideTonerSaveAndColourByTheirOwnKeys) {
    const struct {
        bool isMonochrome;
        Setting setting;
        std::string_view feature;
        bool available;
    } cases[] = {
        {false, {"TonerSave", "Disable"}, "JobQVdmPrintQualityTonerSave", false},
        {false, {"Dnst_TonerSave", "Disable"}, "JobQVdmPrintQualityTonerSave", true},
        {true, {"TonerSave", "Disable"}, "JobQVdmPrintQualityTonerSave", true},
        {true, {"Dnst_TonerSave", "Disable"}, "JobQVdmPrintQualityTonerSave", false},
        {false, {"Other", "Enable"}, "JobQVdmPrintQualityColoradjustSimulationMatchPaperColor", true},
        {true, {"Other", "Enable"}, "JobQVdmPrintQualityColoradjustSimulationMatchPaperColor", false},
    };
    for (const auto& [isMonochrome, setting, feature, available] : cases) {
        const VariantSwitch variants({{"_PRP_QUALTY_MFP_C", !isMonochrome}, {"_PRP_QUALTY_MFP_M", isMonochrome}});
        const DataFileReader file = DataFileBuilder()
                                        .Settings("FeatureSetting", {setting, {"Dlg_ColorSetting", "TYPE1"}})
                                        .Settings("DevInfo", {{"PDLType", "PS"}})
                                        .Options("ColorSetting", {{"Color_Custom"}})
                                        .Open();
        const InputTrayTable trays;
        const CDeviceDataModel device(&file, trays);
        EXPECT_EQ(plugin::FeatureCatalog(device)[feature].available, available)
            << feature << ", " << setting.name << " " << setting.value << (isMonochrome ? ", monochrome" : "");
    }
}

}  // namespace
}  // namespace orbelis::test
