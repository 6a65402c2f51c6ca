/*
 * Turns KEY=VALUE texts into changed printer settings, or into the ticket XML that the plug-in
 * makes of them. The texts are parsed first, then put into a settings store, read over the private
 * record of the defaults, carried to the public fields and merged. The merged settings go to a
 * ticket and back to find values that were dropped or altered, and the ticket's parameters are
 * held against the printer's ranges. Without assignments the defaults are used and these checks
 * are skipped. A watermark that the assignments describe stays in the printer's lists until the
 * checks are done.
 */
#include "host/settings/assignments.h"

#include <algorithm>
#include <cwctype>
#include <functional>
#include <optional>
#include <stdexcept>

#include "base/encoding.h"
#include "base/format.h"
#include "base/text.h"
#include "common/devmode/public_devmode.h"
#include "common/devmode/public_fields.h"
#include "common/model/model_registry.h"
#include "common/paper/paper_codes.h"
#include "common/records/doc_keys.h"
#include "common/settings/oem_dev_section.h"
#include "host/core/ticket_provider.h"
#include "host/settings/command_line_watermark.h"
#include "host/settings/parameter_ranges.h"

namespace orbelis::host {
namespace {

[[noreturn]] void Refuse(std::wstring_view assignment, std::wstring_view reason) {
    throw std::runtime_error(ToUtf8(Format(L"--set %s: %s", assignment, reason)));
}

// "3", "5-9" and "12", separated by commas: what the chapters' pages are written as. None is none.
bool IsPageList(std::wstring_view text) {
    if (text.empty()) return true;
    for (const std::wstring_view item : Split(text, L',')) {
        const std::wstring_view range = Trim(item);
        const std::size_t dash = range.find(L'-');
        const auto isPage = [](std::wstring_view page) {
            return !page.empty() && page.size() <= 4 && std::ranges::all_of(page, iswdigit);
        };
        // In "1,4-6", "1" has no dash and is tested whole, while "4-6" is tested as "4" and "6".
        // In "4-" the second page is empty, so the list is refused.
        if (!isPage(Trim(range.substr(0, dash))) || (dash != range.npos && !isPage(Trim(range.substr(dash + 1)))))
            return false;
    }
    return true;
}

// A settings file forgives a value that is no number or does not fit; a command line should not.
struct Assignment {
    explicit Assignment(std::wstring_view text) : text(text) {
        // The first equals sign separates, so a value may hold more of them: "A=B=C" splits into
        // "A" and "B=C".
        const size_t equals = text.find(L'=');
        if (equals == text.npos) Refuse(text, L"write KEY=VALUE");
        name = text.substr(0, equals);
        value = text.substr(equals + 1);
        const DocKey* key = FindDocKey(ToAnsi(name));
        if (!key) Refuse(text, L"there is no such key");
        field = key->field;
        if (field.IsNumber() && !ParseInt(value)) Refuse(text, L"the value must be a whole number");
        if (field == DOC_FIELD(szChapterPage) && !IsPageList(value))
            Refuse(text, L"the value must be pages and ranges of pages, such as 1,4-6");
    }

    bool NamesWatermark() const { return name.starts_with(L"WmkInfo."); }

    void WriteTo(SettingsTextStore& store) const {
        if (field.IsNumber() || field.kind == FieldKind::Bytes) {
            store.SetSettingsValue(kOemDevSection, name, value);
        } else {
            store.SetSettingsString(kOemDevSection, name, value);
        }
    }

    // Texts must match exactly, so one that was cut short does not hold. Numbers are compared by
    // value. A field that is neither text nor number passes without a comparison.
    bool HoldsIn(const DocDMode& settings) const {
        if (field.kind == FieldKind::WideText) return field.WideText(settings) == value;
        if (field.kind == FieldKind::AnsiText) return FromAnsi(field.AnsiText(settings)) == value;
        return !field.IsNumber() || field.Get(settings) == ParseInt(value);
    }

    // These views point into the caller's string, which must outlive the assignment.
    std::wstring_view text;
    std::wstring_view name;
    std::wstring_view value;
    DocField field;
};

// The merge lets the public fields win, so they must say the same as the private ones first.
void AnnounceSettings(const ModelCapabilities& capabilities, HANDLE printer, DevMode& devMode) {
    DocDMode& settings = devMode.PluginRecord<DocDMode>();
    // Settled before UpdateCmnDModeArea works on the record; otherwise an assigned user-defined
    // size would not reach sizPaper in time.
    if (settings.nPaperSize == kPaperUser) settings.sizPaper = settings.sizInUserDefPaperMM;
    const auto& resolutions = capabilities.pResolutionList;
    const auto resolution = std::ranges::find(resolutions, settings.byResolution, &ResolutionEntry::nValue);
    // An nResoH equal to the public dmPrintQuality counts as not assigned, and the numbers then
    // follow byResolution. With 600 in both and a list entry of 1200 by 1200, nResoH and nResoV
    // become 1200; an nResoH assigned as 300 is left alone.
    if (resolution != resolutions.end() && settings.nResoH == devMode.Public().dmPrintQuality) {
        settings.nResoH = resolution->nHorizontal;
        settings.nResoV = resolution->nVertical;
    }
    UpdateCmnDModeArea(printer, settings, devMode.Public(), true);
    // Comes last, as a later change to the private record would leave the checksum stale.
    SetDocDModeChecksum(settings);
}

// Each key once: a second value would silently win over the first.
std::vector<Assignment> ReadAssignments(const Assignments& texts) {
    std::vector<Assignment> assignments;
    for (const std::wstring& text : texts) {
        const Assignment& assignment = assignments.emplace_back(text);
        // The new assignment is already in the list and counts itself, so a count of 2 means that
        // an earlier one has the same key.
        if (std::ranges::count(assignments, assignment.name, &Assignment::name) > 1)
            Refuse(assignment.text, Format(L"%s is given more than once", assignment.name));
    }
    return assignments;
}

/// `watermark` holds the one that the assignments describe while the settings are converted.
DevMode ChangedDevMode(DriverCore& core, DevMode devMode, std::span<const Assignment> assignments,
                       std::optional<CommandLineWatermark>& watermark) {
    // The model must be attached before CurrentModel() is asked for the capabilities, which both
    // the reading and the announcing below need.
    InitModelRegistry(core.PluginModule(), {.kind = LibraryKind::Plugin});
    if (!AttachModelByPrinterHandle(core.Printer())) throw std::runtime_error("the printer's model cannot be loaded");
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;

    SettingsTextStore store;
    for (const Assignment& assignment : assignments) assignment.WriteTo(store);
    DocDMode& settings = devMode.PluginRecord<DocDMode>();
    if (!ReadOemDevOnly(store, settings, capabilities)) throw std::runtime_error("--set: a value cannot be read");
    // Built after the read, when WmkInfo holds the assigned values. The caller owns the optional,
    // so the list entry outlasts this function and is still there for the ticket conversions.
    if (std::ranges::any_of(assignments, &Assignment::NamesWatermark)) {
        watermark.emplace(core.Printer(), settings.WmkInfo);
        settings.wWmkListPos = CommandLineWatermark::kPosition;
    }
    AnnounceSettings(capabilities, core.Printer(), devMode);
    for (const Assignment& assignment : assignments) {
        // Collation is carried over here only when it was assigned; any value but 0 becomes 1 in
        // dmCollate.
        if (assignment.field == DOC_FIELD(bCollate)) devMode.Public().dmCollate = settings.bCollate != 0;
    }
    return core.Merge(devMode.Public(), devMode);
}

std::string Serialize(IXMLDOMDocument2* document);

// The ticket keeps a number within the range of the printer's capabilities, giving the model's default in its place.
// Which parameter the field feeds shows where a ticket of the defaults with the field moved by one differs.
std::optional<std::wstring> AllowedRangeOf(const TicketProvider& provider, const Assignment& assignment,
                                           const DevMode& defaults, int value) {
    const std::string capabilities = Serialize(provider.Capabilities(nullptr).Get());
    const auto before = ParameterValues(Serialize(provider.ToTicket(defaults).Get()));
    // Both directions are tried because a default at the end of its range hides one of them. With
    // a range from 25 to 400 and a default of 400, a step to 401 is replaced by 400 and shows no
    // difference, while 399 does.
    for (const int step : {1, -1}) {
        DevMode moved = defaults;
        DocDMode& settings = moved.PluginRecord<DocDMode>();
        assignment.field.Set(settings, assignment.field.Get(settings) + step);
        SetDocDModeChecksum(settings);
        for (const auto& [parameter, text] : ParameterValues(Serialize(provider.ToTicket(moved).Get()))) {
            const auto was = before.find(parameter);
            if (was == before.end() || was->second == text) continue;
            // The moved field only finds the parameter; the value tested is the one that the user
            // gave. If it fits this parameter's range, the search goes on.
            if (const auto fault = ValueOutOfRange(capabilities, parameter, Format(L"%d", value)))
                return fault->allowed;
        }
    }
    return std::nullopt;
}

// Only the plug-in knows which values there are. It has refused one that it changed, and one for which the ticket has
// no option: such a value does not come back from the ticket, although the field's default does. A value that the
// ticket carries must come back as it was given: a switch of 2 is read back as 1.
void RequireAccepted(const TicketProvider& provider, std::span<const Assignment> assignments, DevMode defaults,
                     DevMode changed, IXMLDOMDocument2* ticket) {
    const DocDMode before = defaults.PluginRecord<DocDMode>();
    const DocDMode readBack = provider.ToDevMode(ticket, defaults).PluginRecord<DocDMode>();
    // The reverse test: the ticket of the defaults is applied to the changed settings. A field
    // that the ticket carries falls back to its default, and one that it does not carry keeps the
    // changed value.
    const DocDMode undone = provider.ToDevMode(provider.ToTicket(defaults).Get(), changed).PluginRecord<DocDMode>();
    for (const Assignment& assignment : assignments) {
        const auto valueIn = [&](const DocDMode& settings) { return assignment.field.Get(settings); };
        const DocDMode& settings = changed.PluginRecord<DocDMode>();
        const bool isChange = valueIn(settings) != valueIn(before);
        // With a default of 1 and a given 9, 1 in both readBack and undone means lost. If undone
        // still has 9, the ticket does not carry the field, and the 1 in readBack proves nothing
        // against the value.
        const bool isLost = isChange && valueIn(readBack) == valueIn(before) && valueIn(undone) == valueIn(before);
        const bool isCarried = valueIn(undone) != valueIn(settings);
        const bool isAltered =
            assignment.field.IsNumber() && isChange && isCarried && valueIn(readBack) != valueIn(settings);
        // Tried first because a range tells the user more; without one, the plain refusal below
        // applies.
        if (isAltered) {
            if (const auto allowed = AllowedRangeOf(provider, assignment, defaults, valueIn(settings)))
                Refuse(assignment.text, L"the printer takes a value " + *allowed);
        }
        // HoldsIn looks at the merged settings and catches what isChange cannot: if the merge puts
        // a given 9 back to the default 1, nothing seems changed, yet the field is not 9.
        if (isLost || isAltered || !assignment.HoldsIn(settings))
            Refuse(assignment.text, L"the printer does not take this value");
    }
}

// The ranges come from the printer's PrintCapabilities. A value out of range that the defaults have too is the model's
// own; any other is blamed on the assignment that gives it when it stands alone.
void RequireInRange(const TicketProvider& provider, std::span<const Assignment> assignments, IXMLDOMDocument2* ticket,
                    const DevMode& defaults, const std::function<std::string(const Assignment&)>& ticketOfOne) {
    const std::string capabilities = Serialize(provider.Capabilities(ticket).Get());
    const auto ownFaults = ParametersOutOfRange(Serialize(provider.ToTicket(defaults).Get()), capabilities);
    auto faults = ParametersOutOfRange(Serialize(ticket), capabilities);
    // A fault is dropped only if parameter, value and allowed range are all equal, so a default's
    // faulty parameter is still reported when an assignment gives it another faulty value.
    std::erase_if(faults,
                  [&](const RangeFault& fault) { return std::ranges::find(ownFaults, fault) != ownFaults.end(); });
    if (faults.empty()) return;
    // Each assignment is converted alone, which is costly, so this runs only once a fault is
    // known. The first that reproduces one of the faults is named.
    for (const Assignment& assignment : assignments) {
        for (const RangeFault& alone : ParametersOutOfRange(ticketOfOne(assignment), capabilities)) {
            if (std::ranges::find(faults, alone) != faults.end())
                Refuse(assignment.text, L"the printer takes a value " + alone.allowed);
        }
    }
    // Reached when no single assignment reproduces a fault, as when two cause it together; the
    // message then names the first faulty parameter instead of a key.
    throw std::runtime_error(ToUtf8(Format(L"--set: the settings give %s a value that is not %s",
                                           faults.front().parameter, faults.front().allowed)));
}

std::string Serialize(IXMLDOMDocument2* document) {
    ComPtr<IXMLDOMElement> root;
    ThrowIfFailed(document->get_documentElement(&root));
    std::string text = ToUtf8(XmlTextOf(root.Get()));
    ReplaceAll(text, "\r\n", "\n");
    // Only the root element was taken from the document, so the declaration is added here, with
    // the encoding that ToUtf8 produced.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + text + "\n";
}

}  // namespace

namespace {

struct Conversion {
    DevMode changed;
    ComPtr<IXMLDOMDocument2> ticket;
};

// With every check, under the watermark that the assignments describe.
Conversion Convert(DriverCore& core, const TicketProvider& provider, const DevMode& defaults,
                   std::span<const Assignment> assignments) {
    // Declared first so that it lives until the function returns or throws; its destructor then
    // restores the printer's lists.
    std::optional<CommandLineWatermark> watermark;
    Conversion conversion{ChangedDevMode(core, defaults, assignments, watermark), provider.EmptyTicket()};
    // The ticket is written from a copy, so the settings that are checked and returned stay as the
    // merge left them.
    DevMode written = conversion.changed;
    provider.WriteTicket(written, conversion.ticket.Get());
    if (!IsPublicDevModeValid(&written.Public())) throw std::runtime_error("--set: the values give no valid DEVMODE");
    RequireAccepted(provider, assignments, defaults, conversion.changed, conversion.ticket.Get());
    // This runs while the outer watermark is still listed. The inner one saves the lists with that
    // entry in them and puts them back before the outer one restores the originals.
    RequireInRange(provider, assignments, conversion.ticket.Get(), defaults, [&](const Assignment& alone) {
        std::optional<CommandLineWatermark> itsWatermark;
        DevMode changed = ChangedDevMode(core, defaults, {&alone, 1}, itsWatermark);
        return Serialize(provider.ToTicket(changed).Get());
    });
    return conversion;
}

}  // namespace

DevMode DevModeWith(DriverCore& core, const Assignments& texts) {
    const std::vector<Assignment> assignments = ReadAssignments(texts);
    const DevMode defaults = core.DocumentDevMode();
    // No ticket provider is made when there is nothing to check.
    if (assignments.empty()) return defaults;
    const TicketProvider provider(core);
    return Convert(core, provider, defaults, assignments).changed;
}

std::string TicketXmlWith(DriverCore& core, const Assignments& texts) {
    const std::vector<Assignment> assignments = ReadAssignments(texts);
    const TicketProvider provider(core);
    const DevMode defaults = core.DocumentDevMode();
    if (assignments.empty()) return Serialize(provider.ToTicket(defaults).Get());
    return Serialize(Convert(core, provider, defaults, assignments).ticket.Get());
}

// The temporary provider lasts until the end of the statement, so the document is serialized
// before the provider goes.
std::string TicketXmlOf(DriverCore& core, const DevMode& settings) {
    return Serialize(TicketProvider(core).ToTicket(settings).Get());
}

std::string CapabilitiesXmlOf(DriverCore& core) {
    return Serialize(TicketProvider(core).Capabilities().Get());
}

}  // namespace orbelis::host
