// Settings from a damaged store: the printer's own DEVMODE, or a private record whose checksum is right but whose
// values are not. Neither may give a ticket without features, or values that the printer's capabilities do not allow.
#include <gtest/gtest.h>

#include "common/devmode/public_fields.h"
#include "tests/cpsui/normal/ticket/bound_provider.h"

namespace orbelis::test {
namespace {

using plugin::CPrintTicketDom;

class DamagedSettings : public testing::Test, protected BoundProvider {};

TEST_F(DamagedSettings, APublicFieldOutOfRangeInTheStoredDevModeKeepsItsDefault) {
    const struct {
        std::string_view name;
        short DEVMODEW::*field;
        short value;
    } cases[] = {
        {"dmScale", &DEVMODEW::dmScale, 0},
        {"dmScale", &DEVMODEW::dmScale, -100},
        {"dmPrintQuality", &DEVMODEW::dmPrintQuality, -7},
        {"dmYResolution", &DEVMODEW::dmYResolution, -1},
        {"dmCollate", &DEVMODEW::dmCollate, 5},
    };
    const host::DevMode intact = core.DocumentDevMode();
    for (const auto& each : cases) {
        SCOPED_TRACE(Format("%s %d", each.name, each.value));
        host::DevMode stored = intact;
        stored.Public().*each.field = each.value;
        host::StoreDefaultDevMode(printer.Handle(), stored);

        host::DevMode settings = core.DocumentDevMode();
        EXPECT_EQ(settings.Public().*each.field, intact.Public().*each.field);
        EXPECT_TRUE(IsPublicDevModeValid(&settings.Public()));
        const Document document = provider.ToTicket(settings);
        const CPrintTicketDom ticket(*document.Get());
        EXPECT_EQ(ticket.ReadSelectedOption("PageQVdmPaperSize"),
                  CPrintTicketDom(*provider.ToTicket(intact).Get()).ReadSelectedOption("PageQVdmPaperSize"));
        EXPECT_TRUE(ticket.ReadSelectedOption("PageQVdmPaperSize"));
        EXPECT_TRUE(ticket.ReadParameterValue("PageQVdmScalingScale"));
    }
}

TEST_F(DamagedSettings, TheProviderRefusesADevModeThatItCannotConvert) {
    host::DevMode settings = DevModeOf(Defaults());
    settings.Public().dmScale = 0;
    const Document document = provider.EmptyTicket();
    EXPECT_THROW(provider.WriteTicket(settings, document.Get()), CXDException);

    settings = DevModeOf(Defaults());
    settings.PluginRecord<DocDMode>().nCopies = 7;  // the checksum no longer matches
    EXPECT_THROW(provider.WriteTicket(settings, document.Get()), CXDException);
}

// The model's default where it is in range; the capabilities of both say 25..400 (default 100), 5500..18000 and -1..1
// (default 0).
TEST_F(DamagedSettings, ANumberOutsideTheCapabilitiesIsTheModelsDefault) {
    DocDMode settings = Defaults();
    settings.nScale = -1;
    settings.sizInUserDefPaperIN.cy = 1094795585;
    settings.nCPE_CP_Density = -32640;
    const Document document = Write(settings);
    const CPrintTicketDom ticket(*document.Get());

    for (const std::string_view name :
         {"PageQVdmScalingScale", "PageQVdmOrgUserPaperSettingLength", "JobQVdmCopyProtectDensity"}) {
        SCOPED_TRACE(name);
        const plugin::FeatureInfo& feature = catalog[name];
        if (!feature.available) continue;
        const DataRange range = feature.limits.range;
        ASSERT_LE(range.minimum, range.maximum);
        const auto written = ParseInt(*ticket.ReadParameterValue(name));
        ASSERT_TRUE(written);
        EXPECT_EQ(*written, std::clamp(range.defaultValue, range.minimum, range.maximum));
    }
    EXPECT_EQ(ticket.ReadParameterValue("PageQVdmScalingScale"), L"100");

    settings = Defaults();
    settings.nScale = 400;
    EXPECT_EQ(CPrintTicketDom(*Write(settings).Get()).ReadParameterValue("PageQVdmScalingScale"), L"400");
}

// A number parameter that the capabilities describe describes a range that a ticket can keep to.
TEST_F(DamagedSettings, EveryWrittenNumberLiesInItsCapabilities) {
    const Document document = Write(Defaults());
    const CPrintTicketDom ticket(*document.Get());
    using namespace plugin;
    for (const auto group : {PaperFeatures(), LayoutFeatures(), FinishingFeatures(), CoverFeatures(), StampFeatures(),
                             QualityFeatures(), OtherFeatures()}) {
        for (const FeatureRow& row : group) {
            const FeatureInfo& feature = catalog[row.name];
            if (!feature.available || !feature.IsParameter() || feature.kind != FeatureKind::Number) continue;
            const auto text = ticket.ReadParameterValue(feature.name);
            if (!text) continue;
            SCOPED_TRACE(feature.name);
            const auto number = ParseInt(*text);
            ASSERT_TRUE(number);
            EXPECT_GE(*number, feature.limits.range.minimum);
            EXPECT_LE(*number, feature.limits.range.maximum);
        }
    }
}

// Whatever keeps the printer from its model, the provider neither writes capabilities without the model's features nor
// a ticket without them; the failure says why.
TEST(UnboundModel, NoCapabilitiesAndNoTicketWithoutTheModel) {
    const ComApartment apartment;
    const TestPrinter printer;
    host::DriverCore core(printer.Name());
    const host::DevMode settings = core.DocumentDevMode();
    ASSERT_TRUE(WritePrinterData(printer.Handle(), L"PnPData", L"HardwareID", StoredValue::Text(L"")));
    const host::TicketProvider provider(core);

    EXPECT_THROW(provider.Capabilities(), CXDException);
    EXPECT_EQ(TakeErrorText(), L"the printer names no model");
    EXPECT_THROW(provider.ToTicket(settings), CXDException);
    EXPECT_EQ(TakeErrorText(), L"the printer names no model");
}

}  // namespace
}  // namespace orbelis::test
