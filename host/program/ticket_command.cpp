/*
 * Writes the XML of a job's ticket, or of the capabilities, to standard output once the command
 * line is finished.
 */
#include <cstdio>
#include <stdexcept>

#include "host/program/commands.h"
#include "host/program/job_settings.h"

namespace orbelis::host {

void Ticket(CommandLine& commandLine) {
    const JobSettings job(commandLine);
    commandLine.Finish();
    std::fputs(job.TicketXml().c_str(), stdout);
}

void Capabilities(CommandLine& commandLine) {
    const JobSettings job(commandLine);
    commandLine.Finish();
    // Refused rather than ignored, as they would change nothing.
    if (job.HasAssignments()) throw std::runtime_error("the capabilities do not depend on --set");
    std::fputs(job.CapabilitiesXml().c_str(), stdout);
}

}  // namespace orbelis::host
