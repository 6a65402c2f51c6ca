#include "host/settings/assignments.h"

#include <stdexcept>

#include "base/encoding.h"
#include "base/format.h"
#include "common/devmode/public_devmode.h"
#include "common/devmode/public_fields.h"
#include "common/model/model_registry.h"
#include "common/paper/paper_codes.h"
#include "common/records/doc_keys.h"
#include "common/settings/oem_dev_section.h"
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

// The merge lets the public fields win, so they must say the same as the private ones first.
void AnnounceSettings(const ModelCapabilities& capabilities, HANDLE printer, DevMode& devMode) {
    DocDMode& settings = devMode.PluginRecord<DocDMode>();
    if (settings.nPaperSize == kPaperUser) settings.sizPaper = settings.sizInUserDefPaperMM;
    const auto& resolutions = capabilities.pResolutionList;
    const auto resolution = std::ranges::find(resolutions, settings.byResolution, &ResolutionEntry::nValue);
    if (resolution != resolutions.end() && settings.nResoH == devMode.Public().dmPrintQuality) {
        settings.nResoH = resolution->nHorizontal;
        settings.nResoV = resolution->nVertical;
    }
    UpdateCmnDModeArea(printer, settings, devMode.Public(), true);
    SetDocDModeChecksum(settings);
}

DevMode ChangedDevMode(DriverCore& core, DevMode devMode, std::span<const Assignment> assignments) {
    InitModelRegistry(core.PluginModule(), {.kind = LibraryKind::Plugin});
    if (!AttachModelByPrinterHandle(core.Printer())) throw std::runtime_error("the printer's model cannot be loaded");
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;

    SettingsTextStore store;
    for (const Assignment& assignment : assignments) assignment.WriteTo(store);
    DocDMode& settings = devMode.PluginRecord<DocDMode>();
    if (!ReadOemDevOnly(store, settings, capabilities)) throw std::runtime_error("--set: a value cannot be read");
    AnnounceSettings(capabilities, core.Printer(), devMode);
    for (const Assignment& assignment : assignments) {
        if (assignment.field == DOC_FIELD(bCollate)) devMode.Public().dmCollate = settings.bCollate != 0;
    }
    return core.Merge(devMode.Public(), devMode);
}

// Only the plug-in knows which values there are. It has refused one that it changed, and one for which the ticket has
// no option: such a value does not come back from the ticket, although the field's default does.
void RequireAccepted(const TicketProvider& provider, std::span<const Assignment> assignments, DevMode defaults,
                     DevMode changed, IXMLDOMDocument2* ticket) {
    const DocDMode before = defaults.PluginRecord<DocDMode>();
    const DocDMode readBack = provider.ToDevMode(ticket, defaults).PluginRecord<DocDMode>();
    const DocDMode undone = provider.ToDevMode(provider.ToTicket(defaults).Get(), changed).PluginRecord<DocDMode>();
    for (const Assignment& assignment : assignments) {
        const auto isDefault = [&](const DocDMode& settings) {
            return assignment.field.Get(settings) == assignment.field.Get(before);
        };
        const DocDMode& settings = changed.PluginRecord<DocDMode>();
        const bool isLost = !isDefault(settings) && isDefault(readBack) && isDefault(undone);
        if (isLost || !assignment.HoldsIn(settings)) Refuse(assignment.text, L"the printer does not take this value");
    }
}

std::string Serialize(IXMLDOMDocument2* document) {
    ComPtr<IXMLDOMElement> root;
    ThrowIfFailed(document->get_documentElement(&root));
    std::string text = ToUtf8(XmlTextOf(root.Get()));
    ReplaceAll(text, "\r\n", "\n");
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + text + "\n";
}

}  // namespace

DevMode DevModeWith(DriverCore& core, const Assignments& texts) {
    const std::vector<Assignment> assignments(texts.begin(), texts.end());
    const DevMode defaults = core.DocumentDevMode();
    if (assignments.empty()) return defaults;
    const TicketProvider provider(core);
    DevMode changed = ChangedDevMode(core, defaults, assignments);
    DevMode written = changed;
    RequireAccepted(provider, assignments, defaults, changed, provider.ToTicket(written).Get());
    return changed;
}

std::string TicketXmlWith(DriverCore& core, const Assignments& texts) {
    const std::vector<Assignment> assignments(texts.begin(), texts.end());
    const TicketProvider provider(core);
    const DevMode defaults = core.DocumentDevMode();
    if (assignments.empty()) return Serialize(provider.ToTicket(defaults).Get());

    DevMode changed = ChangedDevMode(core, defaults, assignments);
    const auto ticket = provider.EmptyTicket();
    provider.WriteTicket(changed, ticket.Get());
    if (!IsPublicDevModeValid(&changed.Public())) throw std::runtime_error("--set: the values give no valid DEVMODE");
    std::string xml = Serialize(ticket.Get());
    RequireAccepted(provider, assignments, defaults, changed, ticket.Get());
    return xml;
}

std::string CapabilitiesXmlOf(DriverCore& core) {
    return Serialize(TicketProvider(core).Capabilities().Get());
}

}  // namespace orbelis::host
