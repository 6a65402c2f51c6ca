// A printer with the built plug-in's provider bound to it. The test program has the same model attached, so that it can
// ask which features there are and can fill the user's lists.
#pragma once

#include "base/encoding.h"
#include "base/format.h"
#include "base/xml_namespaces.h"
#include "common/devmode/public_devmode.h"
#include "cpsui/normal/ticket/schema/schema_document.h"
#include "cpsui/normal/ticket/ticket_model.h"
#include "host/core/ticket_provider.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {

using Document = ComPtr<IXMLDOMDocument2>;

struct BoundProvider {
    explicit BoundProvider(const host::PrinterModel& sample = host::kTarvosC450)
        : printer(sample), model(sample.hardwareId, {.kind = LibraryKind::Plugin}) {
        defaults.Public().dmCollate = DMCOLLATE_FALSE;
    }

    /// The defaults with these private settings, and the public fields to match.
    host::DevMode DevModeOf(DocDMode settings) const {
        host::DevMode devMode = defaults;
        UpdateCmnDModeArea(printer.Handle(), settings, devMode.Public());
        SetDocDModeChecksum(settings);
        devMode.PluginRecord<DocDMode>() = settings;
        return devMode;
    }

    DocDMode Defaults() const { return host::DevMode(defaults).PluginRecord<DocDMode>(); }
    Document Write(const DocDMode& settings) const { return provider.ToTicket(DevModeOf(settings)); }
    DocDMode Read(const Document& ticket) const {
        return provider.ToDevMode(ticket.Get(), defaults).PluginRecord<DocDMode>();
    }

    ComApartment apartment;
    TestPrinter printer;
    AttachedModel model;
    const plugin::FeatureCatalog& catalog = model->State<plugin::TicketModel>().catalog;
    host::DriverCore core{printer.Name()};
    host::TicketProvider provider{core};
    host::DevMode defaults = core.DocumentDevMode();
};

inline std::string XmlOf(const Document& document) {
    return ToUtf8(XmlTextOf(document.Get()));
}

/// A ticket as an application writes it, with the usual prefixes.
inline Document TicketOf(std::string_view content) {
    return LoadDomDocument(Format(R"(<psf:PrintTicket version="1" xmlns:psf="%s" xmlns:psk="%s" xmlns:xsi="%s" )"
                                  R"(xmlns:xsd="%s" xmlns:ns0000="%s" xmlns:qv="%s">%s</psf:PrintTicket>)",
                                  xmlns::kFramework, xmlns::kKeywords, xmlns::kSchemaInstance, xmlns::kSchema,
                                  xmlns::kDevmode, xmlns::kProduct, content));
}

inline std::string Feature(std::string_view name, std::string_view option, std::string_view properties = "") {
    return Format(R"(<psf:Feature name="%s"><psf:Option name="%s">%s</psf:Option></psf:Feature>)", name, option,
                  properties);
}

inline std::string Valued(std::string_view element, std::string_view name, std::string_view value,
                          std::string_view type = "integer") {
    return Format(R"(<psf:%s name="%s"><psf:Value xsi:type="xsd:%s">%s</psf:Value></psf:%s>)", element, name, type,
                  value, element);
}

inline std::string PrivateParameter(std::string_view name, std::string_view value, std::string_view type = "integer") {
    return Format(R"(<psf:Feature name="ns0000:%s"><psf:Option><psf:ScoredProperty name="ns0000:Ref">)"
                  R"(<psf:ParameterRef name="ns0000:%sRef"/></psf:ScoredProperty></psf:Option></psf:Feature>%s)",
                  name, name, Valued("ParameterInit", Format("ns0000:%sRef", name), value, type));
}

/// A scored property of the option that a private feature selects; "-" when there is none.
inline std::string PropertyOf(const plugin::CPrintTicketDom& ticket, std::string_view feature,
                              std::string_view property) {
    const auto value =
        ticket.ReadScoredPropertyValue(ticket.PrivateName(feature), ticket.PrivateName(feature, property));
    return ToUtf8(value.value_or(L"-"));
}

}  // namespace orbelis::test
