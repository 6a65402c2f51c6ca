// The start of an XPS job: the steps of job_start.h, with the job's ticket as a second source of settings, and that
// ticket handed back with the commands that follow from the user's answers.
#pragma once

#include "cpsui/normal/plugin/job/document_events.h"

namespace orbelis::plugin {

/// The output gets a pointer to the new ticket's properties, unless the ticket stays as it is.
HRESULT HandleJobTicket(const DocumentEventCall& call);

/// For the event that gives those properties back. Ignores what HandleJobTicket did not make.
void FreeTicketAnswer(const void* properties);

}  // namespace orbelis::plugin
