#include "cpsui/normal/ticket/feature_handler.h"

#include <gtest/gtest.h>

#include "common/records/option_values.h"
#include "tests/cpsui/normal/ticket/bound_provider.h"
#include "tests/support/data_file_builder.h"

namespace orbelis::test {
namespace {

/// The name of the Feature that holds the named one, empty at the top of the ticket; nothing when the ticket lacks it.
std::optional<std::wstring> HolderOf(const plugin::SchemaElement& element, std::wstring_view feature) {
    for (const plugin::SchemaElement& child : element.children) {
        if (child.kind != plugin::ElementKind::Feature) continue;
        if (child.name == feature) return element.kind == plugin::ElementKind::Feature ? element.name : L"";
        if (auto holder = HolderOf(child, feature)) return holder;
    }
    return std::nullopt;
}

// The stamp features of a ticket written for a model of these settings alone.
plugin::SchemaElement WrittenStamps(const std::vector<Setting>& model, const DocDMode& settings) {
    const DataFileReader file = DataFileBuilder().Settings("FeatureSetting", model).Open();
    const InputTrayTable trays;
    const CDeviceDataModel device(&file, trays);
    const plugin::FeatureCatalog catalog(device);
    plugin::CUserRegistrySource lists(nullptr);
    plugin::FontList fonts;
    DEVMODEW devMode{};
    DocDMode written = settings;
    const plugin::CPrintSchemaConverter converter({catalog, lists, fonts}, devMode, written);
    const plugin::CFeatureHandler stamps(catalog, plugin::StampFeatures());

    const Document document = TicketOf("");
    plugin::CPrintTicketDom ticket(*document.Get());
    plugin::ElementWriter writer(ticket);
    stamps.ConvertDevModeToPrintTicket(converter, writer);
    ticket.Save();
    return plugin::ReadSchemaElements(*document.Get());
}

// The third kind of copy-protection dialog has neither the switch of the texts nor the composition, and their choices
// of text and of pattern stand in the copy protection itself. Any other kind leaves a choice out with its switch.
TEST(FeatureHandler, PutsTheCopyProtectionChoicesWhereTheModelsDialogHasThem) {
    using Holder = std::optional<std::wstring>;
    constexpr std::wstring_view kText = L"ns0000:JobQVdmCopyProtectStringType";
    constexpr std::wstring_view kPattern = L"ns0000:JobQVdmCopyProtectCopyProtectPattern";
    const std::wstring protection = L"ns0000:JobQVdmCopyProtect";
    const struct {
        std::vector<Setting> model;
        Holder text, pattern;
    } cases[] = {
        {{{"CopyProtect_DlgType", "TYPE1"}}, L"ns0000:JobQVdmCopyProtectString", L"ns0000:JobQVdmCopyProtectComposite"},
        {{{"CopyProtect_DlgType", "TYPE3"}}, protection, protection},
        {{{"CopyProtect_DlgType", "TYPE1"}, {"CPE_CompositeMethod", "Disable"}},
         L"ns0000:JobQVdmCopyProtectString",
         std::nullopt},
        {{{"CopyProtect_DlgType", "TYPE3"}, {"CopyProtect", "Disable"}}, std::nullopt, std::nullopt},
    };
    DocDMode settings{};
    settings.bCopyProtect = 1;
    settings.nStampType = kStampFixed;
    settings.nFixedStamp = 2;
    settings.nBackPattern = 3;
    const ComApartment apartment;
    for (const auto& [model, text, pattern] : cases) {
        SCOPED_TRACE(model.back().name + "=" + model.back().value);
        const plugin::SchemaElement ticket = WrittenStamps(model, settings);
        EXPECT_EQ(HolderOf(ticket, kText), text);
        EXPECT_EQ(HolderOf(ticket, kPattern), pattern);
    }
}

}  // namespace
}  // namespace orbelis::test
