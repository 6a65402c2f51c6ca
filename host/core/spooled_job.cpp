/*
 * Plays the document events of a one-page job to the plug-in in a fixed order, for either the GDI
 * or the XPS path. Each run first asks the plug-in for its filter and keeps the answer in
 * wantedEvents_; Send then drops the events that are not in it. Send must therefore not be used
 * before QueryFilter, which replaces the list on each run.
 */
#include "host/core/spooled_job.h"

#include <algorithm>

namespace orbelis::host {

// The job is given the DEVMODE of settings_, the object's own copy, so settings_ must stay
// declared before job_.
SpooledJob::SpooledJob(DriverCore& core, const DevMode& settings, std::wstring documentName)
    : core_(core), settings_(settings), job_(core.PrinterName(), std::move(documentName), &settings_.Public()) {}

void SpooledJob::QueryFilter(HDC dc) {
    // DOCEVENT_FILTER ends in an array of one element; the extra DWORDs extend it to the
    // DOCUMENTEVENT_LAST elements that cElementsAllocated promises.
    struct {
        DOCEVENT_FILTER head;
        DWORD moreEvents[DOCUMENTEVENT_LAST - 1];
    } filter{{.cbSize = sizeof(DOCEVENT_FILTER), .cElementsAllocated = DOCUMENTEVENT_LAST}};
    INT result = DOCUMENTEVENT_FAILURE;
    ThrowIfFailed(core_.Plugin().DocumentEvent(job_.Printer(), dc, DOCUMENTEVENT_QUERYFILTER, 0, nullptr, sizeof filter,
                                               &filter, &result));
    ByteReader events(BytesOfRecord(filter).subspan(offsetof(DOCEVENT_FILTER, aDocEventCall)));
    wantedEvents_ = events.NextArray<DWORD>(filter.head.cElementsReturned).value_or(std::vector<DWORD>());
}

void SpooledJob::Send(HDC dc, int event, void* input, ULONG inputSize, void** output) {
    if (std::ranges::count(wantedEvents_, static_cast<DWORD>(event)) == 0) return;
    INT result = DOCUMENTEVENT_UNSUPPORTED;
    const HRESULT status = core_.Plugin().DocumentEvent(job_.Printer(), dc, event, inputSize, input,
                                                        output ? sizeof *output : 0, output, &result);
    // E_NOTIMPL counts as an event the plug-in passes over; other failures end the run.
    if (status != E_NOTIMPL) ThrowIfFailed(status);
}

void SpooledJob::RunGdiEvents(HDC dc) {
    // The filter query and CREATEDCPRE come before the device context exists, hence the null
    // handle.
    QueryFilter(nullptr);
    std::wstring printerName = core_.PrinterName();
    DOCEVENT_CREATEDCPRE creation{.pszDevice = printerName.data(), .pdm = &settings_.Public()};
    Send(nullptr, DOCUMENTEVENT_CREATEDCPRE, &creation, sizeof creation);
    DWORD id = Id();
    Send(dc, DOCUMENTEVENT_STARTDOCPOST, &id, sizeof id);
    for (const int event : {DOCUMENTEVENT_STARTPAGE, DOCUMENTEVENT_ENDPAGE, DOCUMENTEVENT_ENDDOCPRE,
                            DOCUMENTEVENT_ENDDOCPOST, DOCUMENTEVENT_DELETEDC}) {
        Send(dc, event);
    }
}

Bytes SpooledJob::RunXpsEvents(ByteView ticket) {
    const auto dc = static_cast<HDC>(INVALID_HANDLE_VALUE);
    QueryFilter(dc);

    // Serves twice: as the buffer behind the PrintTicket property, and as the result when the
    // plug-in gives no answer.
    Bytes finalTicket(ticket.begin(), ticket.end());
    wchar_t idName[] = L"JobIdentifier";
    wchar_t ticketName[] = L"PrintTicket";
    PrintNamedProperty properties[] = {
        {idName, {kPropertyTypeInt32, {.propertyInt32 = static_cast<LONG>(Id())}}},
        {ticketName, {kPropertyTypeBuffer, {.propertyBlob = {static_cast<DWORD>(ticket.size()), finalTicket.data()}}}}};
    // A count of 1 shows the plug-in only JobIdentifier, though the array also holds the ticket.
    PrintPropertiesCollection job{1, properties};
    Send(dc, DOCUMENTEVENT_XPS_ADDFIXEDDOCUMENTSEQUENCEPRE, &job, sizeof job);

    PrintPropertiesCollection jobWithTicket{std::size(properties), properties};
    void* answer = nullptr;
    Send(dc, DOCUMENTEVENT_XPS_ADDFIXEDDOCUMENTSEQUENCEPRINTTICKETPRE, &jobWithTicket, sizeof jobWithTicket, &answer);
    if (answer) {
        const auto& blob =
            static_cast<PrintPropertiesCollection*>(answer)->propertiesCollection->propertyValue.value.propertyBlob;
        const auto* bytes = static_cast<const std::uint8_t*>(blob.pBuf);
        // May move the buffer that the PrintTicket property points to, so jobWithTicket must not
        // be sent after this; `job` does not reach that property.
        finalTicket.assign(bytes, bytes + blob.cbBuf);
    }
    Send(dc, DOCUMENTEVENT_XPS_ADDFIXEDDOCUMENTSEQUENCEPRINTTICKETPOST, answer, answer ? sizeof job : 0);

    for (const int event :
         {DOCUMENTEVENT_XPS_ADDFIXEDDOCUMENTPRE, DOCUMENTEVENT_XPS_ADDFIXEDPAGEEPRE, DOCUMENTEVENT_XPS_ADDFIXEDPAGEPOST,
          DOCUMENTEVENT_XPS_ADDFIXEDDOCUMENTPOST, DOCUMENTEVENT_XPS_ADDFIXEDDOCUMENTSEQUENCEPOST}) {
        Send(dc, event, &job, sizeof job);
    }
    return finalTicket;
}

}  // namespace orbelis::host
