#include "cps/umode/start_commands.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/guard.h"
#include "common/exports/render_exports.h"
#include "common/model/ui_variants.h"
#include "cps/umode/document/command_elements.h"
#include "cps/umode/document/command_text.h"
#include "cps/umode/rules/group_rules.h"
#include "cps/umode/values/command_template.h"

namespace orbelis::render {
namespace {

bool IsPerPageGroup(std::string_view name) {
    const std::size_t underscore = name.find('_');
    if (!name.starts_with("Embeded") || underscore == name.npos) return false;
    const int handler = ParseDecimalDigits(name.substr(underscore + 1));
    return handler == 1 || handler == 2;
}

void PickPerPageSets(Job& job, const WordSink& sink) {
    job.UsePerPageList();
    for (std::size_t index = 0; index < job.perPage.settings.size(); ++index) {
        job.perPage.current = index;
        sink("PerPageSet");
    }
}

using Commands = std::vector<std::string>;

void WriteGroup(Job& job, const JobCommandGroup& group, const Choice& entries, const NamespacePrefixes& prefixes,
                Commands& commands) {
    entries.Pick(job, [&](std::string_view entry) {
        if (std::string command = FillCommandTemplate(job, JoinListedEntries(group, entry), prefixes); !command.empty())
            commands.push_back(std::move(command));
    });
}

Commands ListStartCommands(Job& job, const JobCommandTable& groups, const NamespacePrefixes& prefixes) {
    static const Choice kPerPageRule = PickPerPageSets;
    Commands commands;
    for (const JobCommandGroup& group : groups) {
        const Choice* rule = IsPerPageGroup(group.name) ? &kPerPageRule : FindGroupRule(group.name);
        if (rule) WriteGroup(job, group, *rule, prefixes, commands);
    }
    return commands;
}

/// A document that cannot be read takes no commands; the settings are completed all the same.
std::optional<DocumentText> ReadDocument(IXMLDOMDocument2* ticket) {
    try {
        return std::optional<DocumentText>(std::in_place, ticket);
    } catch (const CXDException&) {
        return std::nullopt;
    }
}

void WriteIntoTicket(const DEVOBJ* device, IXMLDOMDocument2* ticket) {
    Job job(device, Occasion::Conversion);
    std::optional<DocumentText> text = ReadDocument(ticket);
    const Commands commands =
        ListStartCommands(job, job.commands.startCommands, text ? text->Prefixes() : NamespacePrefixes());
    if (!text) throw CXDException(E_POINTER);
    text->AppendEach(commands);
    text->Store();
}

void RewriteAtDocumentEvent(const DEVOBJ* device, IXMLDOMDocument2* ticket, DWORD flags) {
    Job job(device, Occasion::DocumentEvent);
    DocumentText text(ticket);
    NamedElements outdated;
    Commands commands;
    for (const JobCommandGroup& group : job.commands.startCommands) {
        const auto rule = std::ranges::find(DocumentEventRules(), group.name, &DocumentEventRule::group);
        if (rule == DocumentEventRules().end()) continue;
        const bool written = rule->writeFlag == 0 || (flags & rule->writeFlag);
        // The job identifier shares its group with commands that stay, and has a flag of its own for going.
        if (rule->writeFlag != kWriteJobId && written) outdated.merge(ListTicketElements(group));
        if (rule->writeFlag == kWriteJobId && (flags & kRemoveJobId)) outdated.merge(ListJobIdElement(group));
        if (written) WriteGroup(job, group, rule->entries, text.Prefixes(), commands);
    }
    text.RemoveNamedElements(outdated);
    text.AppendEach(commands);
    text.Store();
}

}  // namespace

std::string WriteStartCommands(Job& job, const JobCommandTable& groups, const NamespacePrefixes& prefixes) {
    std::string joined;
    for (const std::string& command : ListStartCommands(job, groups, prefixes)) joined += command;
    return joined;
}

extern "C" BOOL WINAPI OutputPJL_StartCommand(DEVOBJ* job, DWORD, IXMLDOMDocument2* ticket) {
    return SUCCEEDED(GuardResult([&] { WriteIntoTicket(job, ticket); }));
}

extern "C" BOOL WINAPI OutputPJL_WPFDocEvent(IXMLDOMDocument2* ticket, DEVOBJ* job, DWORD flags) {
    return SUCCEEDED(GuardResult([&] { RewriteAtDocumentEvent(job, ticket, flags); }));
}

}  // namespace orbelis::render
