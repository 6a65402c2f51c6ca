// A user with a printer of their own, for tests of the whole road. Tickets come from the built plug-in alone, and jobs
// go through the built filters.
#pragma once

#include "common/records/inter_sheet_list.h"
#include "common/records/option_values.h"
#include "common/records/watermark_record.h"
#include "host/settings/assignments.h"
#include "tests/support/printer/test_printer.h"
#include "tests/support/xps/print_run.h"

namespace orbelis::test {

using host::Assignments;

/// The ticket with another value for a scored property or parameter: one that the plug-in never writes.
std::string WithTicketValue(std::string ticket, std::string_view name, std::string_view value);

class Workplace {
public:
    explicit Workplace(const host::PrinterModel& model = host::kTarvosC450) : printer_(model) {}

    /// On A4 unless the settings say otherwise.
    std::string Ticket(Assignments settings);

    host::JobRequest Request(const Assignments& settings) { return {.ticket = Ticket(settings)}; }

    /// Through all the filters.
    PrintRun Print(const TestJob& job, const Assignments& settings);

    /// These store what the dialogs would, and answer the settings that use it.
    /// `change` gets a plain, level "DRAFT" in the middle of the page.
    Assignments UseWatermark(const std::function<void(WatermarkRecord&)>& change);
    Assignments AskForNewForm();
    Assignments CaptureForm(const TestPage& page);
    Assignments PutTabSheetAt(std::wstring_view page, std::wstring_view text);
    /// `change` gets a list that holds one entry: a blank tab sheet behind page 1, from the manual tray, on the next
    /// tab, without text.
    Assignments UseTabSheets(const std::function<void(InterSheetList&)>& change);

private:
    TestPrinter printer_;
    host::DriverCore core_{printer_.Name()};
    TemporaryFolder folder_;
    const std::wstring formPath_ = folder_ / L"letterhead.qfo";
};

}  // namespace orbelis::test
