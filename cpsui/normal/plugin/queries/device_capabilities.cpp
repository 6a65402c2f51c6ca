/*
 * Answers a capability query in stages. The device library is asked first, and its success ends
 * the matter. Queries about papers then go to WritePapers, which joins the model's papers with the
 * spooler's forms; the others go to OwnAnswer, which passes what it does not know to
 * AnswerAboutDevice. An empty optional on the way means that there is no answer here: for papers
 * the result stays as it came in, for the rest the caller gets E_NOTIMPL.
 */
#include "cpsui/normal/plugin/queries/device_capabilities.h"

#include <algorithm>
#include <ranges>

#include "common/devmode/capability_list.h"
#include "common/devmode/merge_fields.h"
#include "common/exports/device_exports.h"
#include "common/exports/sibling.h"
#include "common/model/capabilities/machine_info.h"
#include "common/paper/server_forms.h"
#include "platform/os_version.h"

namespace orbelis::plugin {
namespace {

// An entry with the value 0 ends the list; without one the span covers all of it. The span only
// refers to the entries, so they have to outlive it.
auto UpToFirstWithoutValue(const auto& entries) {
    return std::span(entries.begin(), std::ranges::find(entries, 0, &OptionRecord::nValue));
}

/// The model's papers, in the shape of forms, then the spooler's. Nothing when the spooler's forms cannot be read.
std::optional<std::vector<ServerForm>> OfferedPapers(const BoundPrinter& printer) {
    const ServerFormFilter filter{
        .allForms = printer.devOption.UseServerForm != 0,
        .printableWidth = GetPrintableWidth(printer.capabilities, printer.options, printer.devOption)};
    const auto forms = ReadForms(printer.handle);
    // Leaves before anything is gathered, so a failure gives no list rather than one with the
    // model's papers alone.
    if (!forms) return std::nullopt;
    std::vector<ServerForm> papers;
    for (const PaperSizeEntry& paper : UpToFirstWithoutValue(printer.capabilities.pPaperSizeList)) {
        papers.push_back({paper.nValue, paper.szText, paper.nWidth, paper.nLength});
    }
    // The order has to be the same in every call: applications ask for codes, sizes and names
    // separately and match them by position.
    std::ranges::move(ListServerForms(printer.capabilities, *forms, filter), std::back_inserter(papers));
    return papers;
}

/// Nothing when the list cannot be made: the core's answer then stands, and nothing is written.
std::optional<DWORD> WritePapers(const BoundPrinter& printer, const CapabilityQuery& query) {
    const auto offered = OfferedPapers(printer);
    if (!offered) return std::nullopt;
    const std::vector<ServerForm>& papers = *offered;
    // The core has filled that many slots already, which are cleared so that none of its papers is left.
    const DWORD least = query.capability == DC_MEDIAREADY || query.coreAnswer == GDI_ERROR ? 0 : query.coreAnswer;
    // If the core filled 40 slots and 25 papers are offered, least is 40 and the last 15 slots are
    // cleared. GDI_ERROR is a failure and not a count, hence the 0 for it.
    switch (query.capability) {
        case DC_PAPERS:
            return WriteList(
                query.output, papers, [](auto& paper) { return WORD(paper.code); }, least);
        case DC_PAPERSIZE:
            return WriteList(
                query.output, papers,
                [](auto& paper) {
                    return POINT{paper.width, paper.length};
                },
                least);
        // DC_PAPERNAMES and DC_MEDIAREADY both end here, so every offered paper is also reported
        // as ready.
        default:
            return WriteList(
                query.output, papers, [](auto& paper) { return SlotOf(paper.name); }, least);
    }
}

bool IsPaperList(WORD capability) {
    return capability == DC_PAPERS || capability == DC_PAPERSIZE || capability == DC_PAPERNAMES ||
           capability == DC_MEDIAREADY;
}

/// The questions that came with Windows 2000.
std::optional<DWORD> AnswerAboutDevice(const BoundPrinter& printer, WORD capability) {
    if (GetOsClass() < OsClass::Windows2000) return std::nullopt;
    const PrintSpeed speed =
        GetPrintSpeed(printer.capabilities, printer.options, printer.devOption, MachineMatch::Last);
    switch (capability) {
        case DC_PRINTRATE: return speed.rate;
        case DC_PRINTRATEUNIT: return speed.unit;
        case DC_PRINTRATEPPM: return speed.pagesPerMinute;
        case DC_STAPLE: return printer.capabilities.bDevInfoStaple;
        case DC_COLORDEVICE: return printer.capabilities.bColorDevice;
        default: return std::nullopt;
    }
}

std::optional<DWORD> OwnAnswer(const BoundPrinter& printer, const CapabilityQuery& query) {
    const auto mediaTypes = UpToFirstWithoutValue(printer.capabilities.pMediaTypeList);
    switch (query.capability) {
        // The flags are added to the core's, so none of the fields that it reports is lost.
        case DC_FIELDS: return query.coreAnswer | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_SCALE | DM_DEFAULTSOURCE;
        case DC_ENUMRESOLUTIONS: return WriteList(query.output, ListResolutions(printer.capabilities), std::identity());
        case DC_COPIES: return printer.capabilities.nCopiesMax;
        case DC_COLLATE: return TRUE;
        case DC_MEDIATYPENAMES:
            return WriteList(query.output, mediaTypes, [](auto& type) { return SlotOf(type.szText); });
        case DC_MEDIATYPES: return WriteList(query.output, mediaTypes, [](auto& type) { return DWORD(type.nValue); });
        // A code that is unknown there too comes back empty and becomes E_NOTIMPL in
        // AnswerCapability.
        default: return AnswerAboutDevice(printer, query.capability);
    }
}

}  // namespace

HRESULT AnswerCapability(const BoundPrinter& printer, const CapabilityQuery& query, DWORD& result) {
    const auto askDevice = SIBLING_EXPORT(Sibling::Device, DDProc_DeviceCapabilities);
    // The library writes its answer straight into result; a zero return sends the query on to the
    // plug-in's own answers.
    if (askDevice && askDevice(&printer.capabilities, &printer.options, query.settings, &printer.devOption,
                               query.capability, query.output, &result)) {
        return S_OK;
    }
    if (IsPaperList(query.capability)) {
        // Without a list result is not touched, and S_OK is returned all the same.
        if (const auto count = WritePapers(printer, query)) result = *count;
        return S_OK;
    }
    const auto answer = OwnAnswer(printer, query);
    if (!answer) return E_NOTIMPL;
    result = *answer;
    // A DC_COPIES query that brings an output buffer is left to the core, even though result is
    // already set. Without a buffer the model's maximum is the answer.
    return query.capability == DC_COPIES && query.output ? E_NOTIMPL : S_OK;
}

}  // namespace orbelis::plugin
