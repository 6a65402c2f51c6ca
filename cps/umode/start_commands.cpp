#include "cps/umode/start_commands.h"

#include <algorithm>

#include "base/guard.h"
#include "common/exports/render_exports.h"
#include "common/model/ui_variants.h"
#include "common/stores/inter_sheet_store.h"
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
    if (!job.settings.CoverMFP.bUsePerPageSet || IsUiVariantKey("_PRP_COVER_TYPE1")) return;
    InterSheetList list = LoadInterSheetList(job.printer, job.settings.CoverMFP.nPerPageList);
    std::erase_if(list.pages, [](const ISPerPage& page) { return page.fgConflict != 0; });
    job.perPage = {.settings = BuildPerPageRangeTexts(list.pages, job.capabilities.nPPS_TabPaperSetting),
                   .tabCount = list.TabPaper.nNumberOfTab};
    for (std::size_t index = 0; index < job.perPage.settings.size(); ++index) {
        job.perPage.current = index;
        sink("PerPageSet");
    }
}

std::string WriteGroup(Job& job, const JobCommandGroup& group, const Choice& entries,
                       const NamespacePrefixes& prefixes) {
    std::string commands;
    entries.Pick(job, [&](std::string_view entry) {
        commands += FillCommandTemplate(job, JoinListedEntries(group, entry), prefixes);
    });
    return commands;
}

void WriteIntoTicket(const DEVOBJ* device, IXMLDOMDocument2* ticket) {
    Job job(device, Occasion::Conversion);
    DocumentText text(ticket);
    text.Append(WriteStartCommands(job, job.commands.startCommands, text.Prefixes()));
    text.Store();
}

void RewriteAtDocumentEvent(const DEVOBJ* device, IXMLDOMDocument2* ticket, DWORD flags) {
    Job job(device, Occasion::DocumentEvent);
    DocumentText text(ticket);
    NamedElements outdated;
    std::string commands;
    for (const JobCommandGroup& group : job.commands.startCommands) {
        const auto rule = std::ranges::find(DocumentEventRules(), group.name, &DocumentEventRule::group);
        if (rule == DocumentEventRules().end()) continue;
        const bool written = rule->writeFlag == 0 || (flags & rule->writeFlag);
        // The job identifier shares its group with commands that stay, and has a flag of its own for going.
        if (rule->writeFlag != kWriteJobId && written) outdated.merge(ListTicketElements(group));
        if (rule->writeFlag == kWriteJobId && (flags & kRemoveJobId)) outdated.merge(ListJobIdElement(group));
        if (written) commands += WriteGroup(job, group, rule->entries, text.Prefixes());
    }
    text.RemoveNamedElements(outdated);
    text.Append(commands);
    text.Store();
}

}  // namespace

std::string WriteStartCommands(Job& job, const JobCommandTable& groups, const NamespacePrefixes& prefixes) {
    static const Choice kPerPageRule = PickPerPageSets;
    std::string commands;
    for (const JobCommandGroup& group : groups) {
        const Choice* rule = IsPerPageGroup(group.name) ? &kPerPageRule : FindGroupRule(group.name);
        if (rule) commands += WriteGroup(job, group, *rule, prefixes);
    }
    return commands;
}

extern "C" BOOL WINAPI OutputPJL_StartCommand(DEVOBJ* job, DWORD, IXMLDOMDocument2* ticket) {
    return SUCCEEDED(GuardResult([&] { WriteIntoTicket(job, ticket); }));
}

extern "C" BOOL WINAPI OutputPJL_WPFDocEvent(IXMLDOMDocument2* ticket, DEVOBJ* job, DWORD flags) {
    return SUCCEEDED(GuardResult([&] { RewriteAtDocumentEvent(job, ticket, flags); }));
}

}  // namespace orbelis::render
