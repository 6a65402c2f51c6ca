/*
 * Handles the start of an XPS job from the properties that come with the event. HandleJobTicket
 * finds the job's number and ticket, opens the job and gives both to StartJob, which puts the
 * questions to the user and lets the render library work on the ticket. A changed ticket is kept
 * as an entry of lentAnswers, and the system gets a pointer into that entry. The entry has to live
 * until FreeTicketAnswer is called with the same pointer. A mutex guards the list, which is shared
 * by all jobs in the process.
 */
#include "cpsui/normal/plugin/job/xps_job_start.h"

#include <algorithm>
#include <list>
#include <mutex>
#include <span>

#include "common/exports/render_exports.h"
#include "common/model/ui_variants.h"
#include "cpsui/normal/plugin/job/job_start.h"
#include "cpsui/normal/plugin/job/job_ticket.h"
#include "cpsui/normal/plugin/job/job_user.h"
#include "cpsui/normal/ticket/ticket_mutex.h"
#include "cpsui/normal/ticket/vocabulary/vocabulary.h"

namespace orbelis::plugin {
namespace {

constexpr std::string_view kOutputMethodFeature = "JobQVdmOutputMethod";

/// The properties that the system borrows from one event to the next.
struct TicketAnswer {
    explicit TicketAnswer(std::string bytes) : ticket(std::move(bytes)) {}

    // The members are initialised in the order of their declaration: the property points into
    // ticket and name, and the collection points to the property. The two strings must therefore
    // stay first, and an entry must not be copied or moved once it is built.
    std::string ticket;
    std::wstring name = L"PrintTicket";
    PrintNamedProperty property{name.data(), {kPropertyTypeBuffer, {.propertyBlob = {ticket.size(), ticket.data()}}}};
    PrintPropertiesCollection properties{1, &property};
};

std::mutex answersLock;
// A list keeps its entries in place while others come and go. A vector could move them and break
// the pointers that the system holds.
std::list<TicketAnswer> lentAnswers;

void WriteTicketToEvent(const JobTicket& ticket, const DocumentEventCall& call) {
    // Without an output nobody would learn the pointer, so nobody could give the entry back.
    if (!call.output) return;
    std::string bytes = ticket.ToBytes();
    const std::lock_guard lock(answersLock);
    *static_cast<PrintPropertiesCollection**>(call.output) = &lentAnswers.emplace_back(std::move(bytes)).properties;
}

const PrintPropertyValue* FindProperty(const void* input, std::wstring_view name, EPrintPropertyType type) {
    const auto* collection = static_cast<const PrintPropertiesCollection*>(input);
    if (!collection || !collection->propertiesCollection) return nullptr;
    for (const PrintNamedProperty& property :
         std::span(collection->propertiesCollection, collection->numberOfProperties)) {
        // The type has to match as well as the name, because it decides which member of the
        // value's union may be read.
        if (property.propertyName && property.propertyName == name && property.propertyValue.ePropertyType == type) {
            return &property.propertyValue;
        }
    }
    return nullptr;
}

std::optional<JobTicket> ReadTicketFromEvent(const DocumentEventCall& call) {
    const PrintPropertyValue* ticket = FindProperty(call.input, L"PrintTicket", kPropertyTypeBuffer);
    if (!ticket || !ticket->value.propertyBlob.pBuf) return std::nullopt;
    return JobTicket::FromBytes(
        {static_cast<const char*>(ticket->value.propertyBlob.pBuf), ticket->value.propertyBlob.cbBuf});
}

void TakeSwitches(const JobTicket& ticket, DocDMode& settings) {
    // A switch that the ticket does not mention keeps its value from the settings; the same goes
    // for the two below.
    settings.bPPTRmvWhiteBkg = ticket.IsOn("JobQVdmOverlayRemoveWBGonPPT").value_or(settings.bPPTRmvWhiteBkg);
    settings.bPrintPreview = ticket.IsOn("JobQVdmPrintPreviewForFilter").value_or(settings.bPrintPreview);
    settings.bCreateForm = ticket.IsOn("JobQVdmOverlayCreate").value_or(settings.bCreateForm);
}

/// By the converter's own table, which names an output method the same for every model.
std::optional<int> OutputMethodOf(std::string_view option) {
    for (const auto group : FeatureGroups()) {
        const auto feature = std::ranges::find(group, kOutputMethodFeature, &FeatureRow::name);
        // The first group that has the feature decides. An option unknown there gives nothing, and
        // later groups are not searched.
        if (feature == group.end()) continue;
        const auto row = std::ranges::find(feature->options, option, &OptionRow::name);
        return row == feature->options.end() ? std::nullopt : std::optional(row->value);
    }
    return std::nullopt;
}

void TakeOutputMethod(const JobTicket& ticket, JobStart& job) {
    const auto option = ticket.OptionOf(kOutputMethodFeature);
    // A missing or unknown option leaves the output method as it is.
    if (const auto method = option ? OutputMethodOf(*option) : std::nullopt) job.Settings().nOutputMethod = *method;
}

DWORD FlagsOf(const JobStart& job, bool singleSignOn) {
    DWORD flags = kRemoveSingleSignOn | kRemoveAccountTrack | kRemoveBox;
    if (IsUiVariantKey("_PRP_CONFIG_TYPE2")) flags |= kRemoveJobId | kWriteJobId;
    // Refused counts as asked here, so a cancelled secure print still has its output method
    // replaced.
    if (job.SecurePrint() != Answer::NotAsked) flags |= kRemoveOutputMethod | kWriteOutputMethod;
    // A refused authentication sets the remove flag alone, an accepted one the write flags too,
    // and NotAsked none of them. The box differs: its remove flag is set in any case, and only a
    // refusal holds back its write flag.
    if (job.Authentication() != Answer::NotAsked) flags |= kRemoveAuthentication;
    if (job.Authentication() == Answer::Accepted) flags |= kWriteAuthentication | kWriteAccountTrack;
    if (singleSignOn) flags |= kWriteSingleSignOn;
    if (job.Box() != Answer::Refused) flags |= kWriteBox;
    return flags;
}

void CallWpfDocEvent(JobStart& job, const JobTicket& ticket) {
    const bool singleSignOn = ticket.IsOn("JobQVdmSingleSignOn").value_or(false);
    if (singleSignOn) ReadSingleSignOnValues(job.Printer().handle, job.Settings());
    const auto writeCommands = SIBLING_EXPORT(Sibling::Render, OutputPJL_WPFDocEvent);
    if (!writeCommands) return;
    // Has to come after the single sign-on values and every other change to the settings, since
    // the library gets this record next.
    SetDocDModeChecksum(job.Settings());
    BlankRenderJobState state;
    DEVOBJ device{.pdevOEM = &state, .hPrinter = job.Printer().handle, .pOEMDM = &job.Settings()};
    // Held until the function returns, and so for the whole of the library's work on the ticket's
    // document.
    const TicketMutexLock lock;
    writeCommands(ticket.Document(), &device, FlagsOf(job, singleSignOn));
}

/// Whether the ticket has changed.
bool StartJob(JobStart& job, JobTicket& ticket) {
    // The ticket's switches have to be in the settings before the steps below run on them.
    TakeSwitches(ticket, job.Settings());
    // The first step that says no ends the start. The system then gets no new ticket, but
    // HandleJobTicket still returns S_OK.
    if (!job.Begin() || !job.CheckOverlayForm(true) || !job.CheckDevice()) return false;
    // A job that creates a form ends in this block: its ticket gets the path and the form's name,
    // but no release question is asked and no commands are written.
    if (job.IsCreatingOverlay()) {
        const auto form = job.AskForFormFile();
        if (!form) return false;
        ticket.SetParameter("JobQVdmOverlayFileName", form->path);
        ticket.SetParameter("JobQVdmOverlayOverlayName", form->formName);
        return true;
    }
    // The user's stored output method has just been loaded; the job's own counts. A job that the device refused, or
    // that only goes to the preview, is not held in the device, so nobody is asked how to release it.
    if (IsUiVariantKey("_PRP_CONFIG_TYPE2") && !job.IsPreviewing() && job.Authentication() != Answer::Refused) {
        TakeOutputMethod(ticket, job);
        job.AskForRelease();
        // A cancelled secure print does not end the job but turns it into kOutputPrint, which
        // FlagsOf then marks for writing.
        if (job.SecurePrint() == Answer::Refused) job.Settings().nOutputMethod = kOutputPrint;
    }
    if (!job.Finish()) return false;
    CallWpfDocEvent(job, ticket);
    return true;
}

}  // namespace

HRESULT HandleJobTicket(const DocumentEventCall& call) {
    const ComApartment apartment;
    // RPC_E_CHANGED_MODE means that the thread already runs COM in another mode, which will do.
    // After any other failure the event succeeds with the ticket untouched.
    if (FAILED(apartment.Result()) && apartment.Result() != RPC_E_CHANGED_MODE) return S_OK;
    const PrintPropertyValue* jobId = FindProperty(call.input, L"JobIdentifier", kPropertyTypeInt32);
    auto ticket = ReadTicketFromEvent(call);
    if (!jobId || !ticket) return E_FAIL;

    const HDC screen = GetDC(nullptr);
    // Declared before the job, so the screen's context is released after the job is destroyed,
    // also on the early return.
    const ScopeExit releaseScreen([&] { ReleaseDC(nullptr, screen); });
    const auto job = JobStart::Open(call.printer, screen, jobId->value.propertyInt32);
    if (!job) return E_FAIL;
    if (StartJob(*job, *ticket)) WriteTicketToEvent(*ticket, call);
    return S_OK;
}

void FreeTicketAnswer(const void* properties) {
    const std::lock_guard lock(answersLock);
    // Only addresses are compared and nothing is read through the pointer, so null or a foreign
    // pointer matches no entry.
    lentAnswers.remove_if([&](const TicketAnswer& answer) { return &answer.properties == properties; });
}

}  // namespace orbelis::plugin
