#include "host/program/job_settings.h"

#include <stdexcept>

#include "base/encoding.h"
#include "base/format.h"
#include "common/model/model_registry.h"
#include "common/records/doc_keys.h"
#include "common/settings/oem_dev_section.h"
#include "host/core/printer_setup.h"
#include "host/core/public_settings.h"
#include "host/core/ticket_provider.h"

namespace orbelis::host {
namespace {

[[noreturn]] void Refuse(std::wstring_view assignment, std::wstring_view reason) {
    throw std::runtime_error(ToUtf8(Format(L"--set %s: %s", assignment, reason)));
}

// A settings file forgives a value that is no number or does not fit; a command line should not.
struct Assignment {
    explicit Assignment(std::wstring_view text) : text(text) {
        const size_t equals = text.find(L'=');
        if (equals == text.npos) Refuse(text, L"write KEY=VALUE");
        name = text.substr(0, equals);
        value = text.substr(equals + 1);
        const DocKey* key = FindDocKey(ToAnsi(name));
        if (!key) Refuse(text, L"there is no such key");
        field = key->field;
        if (field.IsNumber() && !ParseInt(value)) Refuse(text, L"the value must be a whole number");
    }

    void WriteTo(SettingsTextStore& store) const {
        if (field.IsNumber() || field.kind == FieldKind::Bytes) {
            store.SetSettingsValue(kOemDevSection, name, value);
        } else {
            store.SetSettingsString(kOemDevSection, name, value);
        }
    }

    bool HoldsIn(const DocDMode& settings) const {
        if (field.kind == FieldKind::WideText) return field.WideText(settings) == value;
        if (field.kind == FieldKind::AnsiText) return FromAnsi(field.AnsiText(settings)) == value;
        return !field.IsNumber() || field.Get(settings) == ParseInt(value);
    }

    std::wstring_view text;
    std::wstring_view name;
    std::wstring_view value;
    DocField field;
};

DevMode ChangedDevMode(DriverCore& core, const std::vector<Assignment>& assignments) {
    DevMode devMode = core.DocumentDevMode();
    if (assignments.empty()) return devMode;

    InitModelRegistry(core.PluginModule(), {.kind = LibraryKind::Plugin});
    if (!AttachModelByPrinterHandle(core.Printer())) throw std::runtime_error("the printer's model cannot be loaded");
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;

    SettingsTextStore store;
    for (const Assignment& assignment : assignments) assignment.WriteTo(store);
    DocDMode& settings = devMode.PluginRecord<DocDMode>();
    if (!ReadOemDevOnly(store, settings, capabilities)) throw std::runtime_error("--set: a value cannot be read");
    AnnounceSettings(capabilities, devMode);
    return core.Merge(devMode.Public(), devMode);
}

std::string Serialize(IXMLDOMDocument2* document) {
    ComPtr<IXMLDOMElement> root;
    ThrowIfFailed(document->get_documentElement(&root));
    UniqueBstr xml;
    ThrowIfFailed(root->get_xml(xml.Put()));
    std::string text = ToUtf8(TextOf(xml));
    ReplaceAll(text, "\r\n", "\n");
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + text + "\n";
}

}  // namespace

std::wstring JobSettings::InstallPrinter() const {
    try {
        return InstallSamplePrinter(printer_.value_or(L""));
    } catch (const CXDException& exception) {
        if (exception.Result() != kNotFound) throw;
        std::wstring names;
        for (const PrinterModel& model : kSampleModels) names += Format(L" '%s'", model.name);
        throw std::runtime_error(ToUtf8(Format(L"unknown printer '%s'; there are%s", printer_.value_or(L""), names)));
    }
}

std::string JobSettings::TicketXml() const {
    const std::vector<Assignment> assignments(assignments_.begin(), assignments_.end());
    DriverCore core(InstallPrinter());
    const TicketProvider provider(core);
    DevMode devMode = ChangedDevMode(core, assignments);
    const auto ticket = provider.EmptyTicket();
    provider.WriteTicket(devMode, ticket.Get());
    for (const Assignment& assignment : assignments) {
        if (!assignment.HoldsIn(devMode.PluginRecord<DocDMode>())) Refuse(assignment.text, L"the printer does not take it");
    }
    return Serialize(ticket.Get());
}

std::string JobSettings::CapabilitiesXml() const {
    DriverCore core(InstallPrinter());
    return Serialize(TicketProvider(core).Capabilities().Get());
}

}  // namespace orbelis::host
