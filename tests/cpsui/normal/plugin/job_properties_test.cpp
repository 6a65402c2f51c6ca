#include "base/encoding.h"
#include "base/format.h"
#include "base/text.h"
#include "base/xml_namespaces.h"
#include "cpsui/normal/ticket/schema/schema_document.h"
#include "host/core/ticket_provider.h"
#include "tests/cpsui/normal/plugin/plugin_fixture.h"

namespace orbelis::test {
namespace {

class JobProperties : public PluginTest {};

// The settings name the program that printed; without that, the program that converts them is named by its file,
// which counts only with its extension. This program can stand for any program.
TEST_F(JobProperties, TheProgramIsNamedByItsFileAndExtensionOrNotAtAll) {
    const struct {
        std::wstring_view recorded, process;
        std::optional<std::wstring_view> named;
    } cases[] = {
        {L"", L"Writer.exe", L"Writer.exe"},
        {L"EXCEL.EXE", L"Writer.exe", L"EXCEL.EXE"},
        {L"", L"Writer", std::nullopt},
        {L"", L".exe", std::nullopt},
    };
    const host::TicketProvider provider(core);
    for (const auto& [recorded, process, named] : cases) {
        SCOPED_TRACE(ToUtf8(std::wstring(recorded) + L" in " + std::wstring(process)));
        doubles.processName = process;
        const auto document =
            provider.ToTicket(Settings([&](DocDMode& settings) { CopyText(settings.szProcessName, recorded); }));
        const plugin::CPrintTicketDom ticket(*document.Get());
        const auto* property = ticket.Find(plugin::ElementKind::Property, ticket.PrivateName("QVdmParentProcessName"));
        ASSERT_EQ(property != nullptr, named.has_value());
        if (named) {
            EXPECT_EQ(property->children.front().text, *named);
        }
    }
}

// A ticket that comes back keeps one property of each name, under the prefix that it declares for the private
// namespace: a conversion replaces what an earlier one wrote, it does not add to it.
TEST_F(JobProperties, AConversionReplacesWhatAnEarlierOneWrote) {
    const host::TicketProvider provider(core);
    const auto ticket = LoadDomDocument(Format(
        R"(<psf:PrintTicket version="1" xmlns:psf="%s" xmlns:xsi="%s" xmlns:xsd="%s" xmlns:dm="%s">)"
        R"(<psf:Property name="dm:QVdmPrinterName"><psf:Value xsi:type="xsd:string">Old</psf:Value></psf:Property>)"
        R"(</psf:PrintTicket>)",
        xmlns::kFramework, xmlns::kSchemaInstance, xmlns::kSchema, xmlns::kDevmode));
    host::DevMode settings = Settings();
    provider.WriteTicket(settings, ticket.Get());
    provider.WriteTicket(settings, ticket.Get());

    const std::wstring xml = XmlTextOf(ticket.Get());
    for (const std::wstring_view name : {L"QVdmPrinterName", L"QVdmRegistryKeySetting", L"QVdmParentProcessName"}) {
        SCOPED_TRACE(ToUtf8(name));
        const std::wstring attribute = Format(L"name=\"dm:%s\"", name);
        const size_t first = xml.find(attribute);
        ASSERT_NE(first, xml.npos);
        EXPECT_EQ(xml.find(attribute, first + 1), xml.npos);
    }
    const plugin::CPrintTicketDom read(*ticket.Get());
    const auto* property = read.Find(plugin::ElementKind::Property, L"dm:QVdmPrinterName");
    ASSERT_TRUE(property);
    EXPECT_EQ(property->children.front().text, printer.Name());
}

}  // namespace
}  // namespace orbelis::test
