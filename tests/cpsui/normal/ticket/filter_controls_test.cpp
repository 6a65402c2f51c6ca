/*
 * Checks which filter controls the settings of a model put at the root of a ticket.
 * WrittenControls builds a device from the settings, runs the conversion on one document as often
 * as asked, and returns what PropertiesOf reads back from the saved document. The results are
 * compared as ordered lists, so the order of the controls counts too.
 */
#include <gtest/gtest.h>

#include "cpsui/normal/ticket/filter_features.h"
#include "tests/cpsui/normal/ticket/bound_provider.h"
#include "tests/support/data_file_builder.h"

namespace orbelis::test {
namespace {

// "name=value" of each property at the root, in their order.
std::vector<std::string> PropertiesOf(IXMLDOMDocument2& document) {
    std::vector<std::string> properties;
    for (const plugin::SchemaElement& child : plugin::ReadSchemaElements(document).children) {
        if (child.kind == plugin::ElementKind::Property) {
            // Takes the text of the first child, so it relies on each property at the root having
            // one.
            properties.push_back(ToUtf8(child.name + L'=' + child.children.front().text));
        }
    }
    return properties;
}

// Each conversion writes into the ticket that the one before left.
std::vector<std::string> WrittenControls(const std::vector<Setting>& settings, int conversions = 1) {
    const DataFileReader file = DataFileBuilder().Settings("FeatureSetting", settings).Open();
    const InputTrayTable trays;
    const CDeviceDataModel device(&file, trays);
    const Document document = TicketOf("");
    for (int i = 0; i < conversions; ++i) {
        // The DOM is made anew in each round from the shared document, so a later conversion meets
        // what the earlier one saved.
        plugin::CPrintTicketDom ticket(*document.Get());
        plugin::ElementWriter writer(ticket);
        plugin::WriteFilterControls(device, writer);
        ticket.Save();
    }
    return PropertiesOf(*document.Get());
}

// A stated control wins and is never mapped; a device value is, for overlays; an empty or misspelt key is none.
TEST(FilterControls, AStatedControlWinsOverTheDevicesValue) {
    using Properties = std::vector<std::string>;
    // The overlay values show the mapping: SoftOverlay becomes Driver when it comes from
    // Overlay_DlgType but stays as it is when FltCtrlOverlay states it, and NoOverlay yields no
    // control. An empty FltCtrlBookletPrint gives way to the device's BookletPrint. Of two equal
    // keys the first counts, so PrintWithBlack is Driver. The expected order is that of the
    // ticket, not that of the settings.
    const struct {
        std::vector<Setting> settings;
        Properties properties;
    } cases[] = {
        {{}, {}},
        {{{"FltCtrlDeletePageQVdm", "Enable"}}, {"ns0000:QVdmDeletePageQVdm=Enable"}},
        {{{"FltCtrlOverlay", "SoftOverlay"}}, {"ns0000:QVdmOverlay=SoftOverlay"}},
        {{{"Overlay_DlgType", "SoftOverlay"}}, {"ns0000:QVdmOverlay=Driver"}},
        {{{"Overlay_DlgType", "SoftAndPrinter2Overlay"}}, {"ns0000:QVdmOverlay=Driver"}},
        {{{"Overlay_DlgType", "PrinterOverlay"}}, {"ns0000:QVdmOverlay=Printer"}},
        {{{"Overlay_DlgType", "NoOverlay"}}, {}},
        {{{"Overlay_DlgType", "PrinterOverlay"}, {"FltCtrlBookletPrint", "Printer"}},
         {"ns0000:QVdmFeatureBookletPrint=Printer", "ns0000:QVdmOverlay=Printer"}},
        {{{"BookletPrint", "Driver"}, {"FltCtrlBookletPrint", "Printer"}}, {"ns0000:QVdmFeatureBookletPrint=Printer"}},
        {{{"FltCtrlBookletPrint", ""}, {"BookletPrint", "Driver"}}, {"ns0000:QVdmFeatureBookletPrint=Driver"}},
        {{{"BookletPrint", ""}, {"bookletprint", "Printer"}, {"SeparatePagePrint", "Printer"}}, {}},
        {{{"PrintWithBlack", "Driver"}, {"PrintWithBlack", "Printer"}}, {"ns0000:QVdmPrintWithBlack=Driver"}},
        {{{"SaveBlankPaper", "Printer"}, {"OHPPrint", "Driver"}, {"FCoverPrint", "Printer"}},
         {"ns0000:QVdmFeatureFCoverPrint=Printer", "ns0000:QVdmFeatureOHPInterleavePrint=Driver",
          "ns0000:QVdmSaveBlankPaper=Printer"}},
    };
    const ComApartment apartment;
    for (const auto& [settings, properties] : cases) {
        SCOPED_TRACE(settings.empty() ? std::string() : settings.front().name);
        EXPECT_EQ(WrittenControls(settings), properties);
    }
    // After two conversions each control is still there once: the second run replaces what it
    // finds instead of adding to it.
    EXPECT_EQ(WrittenControls({{"ImageShiftPrint", "Printer"}, {"BCoverPrint", "Driver"}}, 2),
              (Properties{"ns0000:QVdmFeatureBCoverPrint=Driver", "ns0000:QVdmImageShiftPrint=Printer"}));
}

}  // namespace
}  // namespace orbelis::test
