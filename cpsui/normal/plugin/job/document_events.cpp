#include "cpsui/normal/plugin/job/document_events.h"

#include <algorithm>
#include <span>

#include "common/model/ui_variants.h"
#include "common/records/devmode.h"
#include "common/stores/job_values.h"
#include "common/stores/user_key.h"
#include "cpsui/normal/plugin/job/job_start.h"
#include "cpsui/normal/plugin/job/release_popups.h"
#include "cpsui/normal/plugin/job/xps_job_start.h"
#include "platform/host_process.h"
#include "platform/os_version.h"
#include "platform/print_oem.h"

namespace orbelis::plugin {
namespace {

constexpr DWORD kGdiEvents[] = {DOCUMENTEVENT_CREATEDCPRE, DOCUMENTEVENT_STARTDOCPOST, DOCUMENTEVENT_STARTPAGE,
                                DOCUMENTEVENT_RESETDCPRE};

constexpr DWORD kXpsEvents[] = {
    DOCUMENTEVENT_XPS_ADDFIXEDDOCUMENTSEQUENCEPRINTTICKETPRE,
    DOCUMENTEVENT_XPS_ADDFIXEDDOCUMENTSEQUENCEPRINTTICKETPOST,
    DOCUMENTEVENT_XPS_ADDFIXEDDOCUMENTSEQUENCEPRE,
    DOCUMENTEVENT_XPS_ADDFIXEDDOCUMENTSEQUENCEPOST,
    DOCUMENTEVENT_XPS_ADDFIXEDDOCUMENTPRE,
    DOCUMENTEVENT_XPS_ADDFIXEDDOCUMENTPOST,
    DOCUMENTEVENT_XPS_ADDFIXEDDOCUMENTPRINTTICKETPRE,
    DOCUMENTEVENT_XPS_ADDFIXEDDOCUMENTPRINTTICKETPOST,
    DOCUMENTEVENT_XPS_ADDFIXEDPAGEEPRE,
    DOCUMENTEVENT_XPS_ADDFIXEDPAGEPOST,
    DOCUMENTEVENT_XPS_ADDFIXEDPAGEPRINTTICKETPRE,
    DOCUMENTEVENT_XPS_ADDFIXEDPAGEPRINTTICKETPOST,
    DOCUMENTEVENT_XPS_CANCELJOB,
};

// The array has room for what the caller allocated, as far as the output's size reaches.
void AnswerFilter(const DocumentEventCall& call, std::span<const DWORD> events) {
    constexpr size_t kArrayOffset = offsetof(DOCEVENT_FILTER, aDocEventCall);
    if (!call.output || call.outputSize < sizeof(DOCEVENT_FILTER)) return;
    auto& filter = *static_cast<DOCEVENT_FILTER*>(call.output);
    const size_t room = std::min<size_t>(filter.cElementsAllocated, (call.outputSize - kArrayOffset) / sizeof(DWORD));
    if (room < events.size()) {
        filter.cElementsNeeded = events.size();
        return;
    }
    std::memcpy(static_cast<std::byte*>(call.output) + kArrayOffset, events.data(), events.size_bytes());
    filter.cElementsReturned = events.size();
}

/// Windows 2000 has no event filter, and sends no further events once this one is declined.
HRESULT HandleCreateDC(const DocumentEventCall& call) {
    const auto* creation = static_cast<const DOCEVENT_CREATEDCPRE*>(call.input);
    if (GetOsClass() != OsClass::Windows2000 || !creation || !CheckDevModeDocDMode(creation->pdm)) return S_OK;
    DocDMode* settings = FindDocDModeInDevMode(creation->pdm);
    if (!settings) return S_OK;

    BoundPrinter printer(call.printer);
    const DeviceSession session;
    const auto checkDevice = SIBLING_EXPORT(Sibling::Device, Bidi_DocumentEvent_CreateDC);
    if (checkDevice && IsMfpVariant() && !IsSkipListedApplication(GetProcessImageName())) {
        CallDevice(checkDevice, printer.handle, PrinterNameOf(printer.handle).c_str(), &printer.devOption);
    }
    WriteOptionIdList(OpenPrinterUserKey(printer.handle, KeyMode::Create), printer.devOption);
    if (IsUiVariantKey("_PRP_CONFIG_TYPE2") && printer.IsSecurePrintForced()) {
        settings->nOutputMethod = kOutputSecurePrint;
        SetDocDModeChecksum(*settings);
    }
    const bool asksUser = CreatesOverlay(printer.capabilities, *settings) || IsUserAuthOrAccountTrackOn(printer) ||
                          NeedsSecurePrintInput(printer, *settings);
    return asksUser ? S_OK : E_NOTIMPL;
}

HRESULT HandleStartDoc(const DocumentEventCall& call) {
    const DWORD jobId = call.input ? *static_cast<const DWORD*>(call.input) : 0;
    if (jobId == 0) return E_FAIL;
    const auto job = JobStart::Open(call.printer, call.dc, jobId);
    if (!job) return E_NOTIMPL;
    if (!job->Begin() || !job->CheckOverlayForm() || !job->CheckDevice()) return S_OK;
    job->AskForRelease();
    if (job->IsCreatingOverlay()) {
        job->AskForFormFile();
    } else {
        job->Finish();
    }
    return S_OK;
}

HRESULT HandleGdiDocumentEvent(const DocumentEventCall& call) {
    switch (call.event) {
        case DOCUMENTEVENT_QUERYFILTER: AnswerFilter(call, kGdiEvents); return S_OK;
        case DOCUMENTEVENT_CREATEDCPRE: return HandleCreateDC(call);
        case DOCUMENTEVENT_STARTDOCPOST: return HandleStartDoc(call);
        default: return S_OK;
    }
}

HRESULT HandleXpsDocumentEvent(const DocumentEventCall& call) {
    switch (call.event) {
        case DOCUMENTEVENT_QUERYFILTER: AnswerFilter(call, kXpsEvents); return S_OK;
        case DOCUMENTEVENT_XPS_ADDFIXEDDOCUMENTSEQUENCEPRINTTICKETPRE: return HandleJobTicket(call);
        case DOCUMENTEVENT_XPS_ADDFIXEDDOCUMENTSEQUENCEPRINTTICKETPOST: FreeTicketAnswer(call.input); return S_OK;
        default: return S_OK;
    }
}

}  // namespace

HRESULT HandleDocumentEvent(const DocumentEventCall& call, INT& result) {
    const HRESULT status =
        call.dc == INVALID_HANDLE_VALUE ? HandleXpsDocumentEvent(call) : HandleGdiDocumentEvent(call);
    result = status == S_OK        ? DOCUMENTEVENT_SUCCESS
             : status == E_NOTIMPL ? DOCUMENTEVENT_UNSUPPORTED
                                   : DOCUMENTEVENT_FAILURE;
    return status;
}

}  // namespace orbelis::plugin
