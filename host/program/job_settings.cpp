/*
 * Turns the parsed printer option and assignments into an installed printer, a DevMode or XML. The
 * two XML methods install the printer and build a core of their own; ToDevMode works on a core
 * that the caller has made.
 */
#include "host/program/job_settings.h"

#include <stdexcept>

#include "base/encoding.h"
#include "base/format.h"
#include "host/core/printer_setup.h"
#include "host/settings/assignments.h"

namespace orbelis::host {

std::wstring JobSettings::InstallPrinter() const {
    try {
        return InstallSamplePrinter(printer_.value_or(L""));
    } catch (const CXDException& exception) {
        // Only the not-found result becomes the list of models; others go on unchanged to the
        // caller.
        if (exception.Result() != kNotFound) throw;
        std::wstring names;
        for (const PrinterModel& model : kSampleModels) names += Format(L" '%s'", model.name);
        throw std::runtime_error(ToUtf8(Format(L"unknown printer '%s'; there are%s", printer_.value_or(L""), names)));
    }
}

DevMode JobSettings::ToDevMode(DriverCore& core) const {
    return DevModeWith(core, assignments_);
}

std::string JobSettings::TicketXml() const {
    DriverCore core(InstallPrinter());
    return TicketXmlWith(core, assignments_);
}

std::string JobSettings::CapabilitiesXml() const {
    DriverCore core(InstallPrinter());
    return CapabilitiesXmlOf(core);
}

}  // namespace orbelis::host
