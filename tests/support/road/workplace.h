// A user with a printer of their own, for tests of the whole road. Tickets come from the built plug-in alone, and jobs
// go through the built filters.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>

#include "common/records/inter_sheet_list.h"
#include "common/records/option_values.h"
#include "common/records/watermark_record.h"
#include "host/queue/queued_job.h"
#include "host/settings/assignments.h"
#include "tests/support/printer/test_printer.h"
#include "tests/support/xps/print_run.h"

namespace orbelis::test {

using host::Assignments;

/// The ticket with another value for a scored property or parameter, or another option for a feature: one that the
/// plug-in never writes. Names are local names.
std::string WithTicketValue(std::string ticket, std::string_view name, std::string_view value);
std::string WithTicketOption(std::string ticket, std::string_view feature, std::string_view option);

class Workplace {
public:
    explicit Workplace(const host::PrinterModel& model = host::kTarvosC450) : printer_(model) {}
    Workplace(const Workplace&) = delete;
    Workplace& operator=(const Workplace&) = delete;

    /// On A4 unless the settings say otherwise.
    std::string Ticket(Assignments settings);

    /// Spooled once a preview has been asked for.
    host::JobRequest Request(const Assignments& settings);

    /// Through all the filters.
    PrintRun Print(const TestJob& job, const Assignments& settings);
    PrintRun Print(const TestJob& job, const host::DevMode& settings);

    /// The settings that the user leaves in the printing preferences, which `use` operates on the open sheet before
    /// it is closed with OK; what the pages store besides, such as the per-page lists, is stored then.
    host::DevMode SetInPreferences(const std::function<void(HWND sheet)>& use);

    /// These store what the dialogs would, and answer the settings that use it.
    /// `change` gets a plain, level "DRAFT" in the middle of the page.
    Assignments UseWatermark(const std::function<void(WatermarkRecord&)>& change);
    Assignments AskForNewForm();
    Assignments CaptureForm(const TestPage& page);
    const std::wstring& FormPath() const { return formPath_; }
    Assignments PutTabSheetAt(std::wstring_view page, std::wstring_view text);
    /// `change` gets a list of A4 tab paper that holds one entry: a blank tab sheet behind page 1, from the manual
    /// tray, on the next tab, without text.
    Assignments UseTabSheets(const std::function<void(InterSheetList&)>& change);

    /// From now on, tickets are made where the system looks as if it could run the preview application, and jobs are
    /// spooled where the preview filter finds their number. Play the application on PreviewPipe(). Programs that call
    /// it must run alone (RUN_SERIAL), as the look is the whole machine's while a ticket is made.
    Assignments AskForPreview();
    bool Previews() const { return spooled_.has_value(); }
    std::wstring PreviewPipe() const;

private:
    TestPrinter printer_;
    host::DriverCore core_{printer_.Name()};
    TemporaryFolder folder_;
    const std::wstring formPath_ = folder_ / L"letterhead.qfo";
    std::optional<host::QueuedJob> spooled_;
};

}  // namespace orbelis::test
