/*
 * Turns settings into tickets and print runs on one printer, and fills the stores that those
 * settings refer to. The methods for watermarks, forms, tab sheets and previews first store or set
 * up something, then return the assignments that make a job use it, to be passed on to Print.
 * AskForPreview also changes later calls: once spooled_ is set, Ticket marks the preview runtime
 * as installed and Request names the queued job.
 */
#include "tests/support/road/workplace.h"

#include <windows.h>
#include <prsht.h>

#include <algorithm>
#include <regex>
#include <stdexcept>

#include "base/format.h"
#include "base/text.h"
#include "common/model/model_context.h"
#include "common/stores/form_list_store.h"
#include "common/stores/inter_sheet_store.h"
#include "common/stores/job_values.h"
#include "common/stores/watermark_store.h"
#include "host/core/plugin_sheet.h"
#include "platform/registry.h"

namespace orbelis::test {
namespace {

// The provider offers a preview only where the runtime of the preview application is installed.
const std::wstring kRuntimesKey = LR"(SOFTWARE\Microsoft\NET Framework Setup\NDP)";
const std::wstring kPreviewRuntime = L"v3.0";

// Marks the runtime as installed while it lives, unless it is. Every program of the machine sees the mark, so it is
// held only while a ticket is made.
class PreviewRuntimeMark {
public:
    // When the value is 1 already, marked_ stays false, and the destructor leaves the key of a
    // runtime that is really installed alone.
    PreviewRuntimeMark() {
        const auto runtime = RegistryKey::Create(HKEY_LOCAL_MACHINE, kRuntimesKey + L"\\" + kPreviewRuntime);
        if (runtime.Read(L"Install").AsDword() == 1u) return;
        if (!runtime.Write(L"Install", StoredValue::Dword(1))) throw std::runtime_error("the runtime was not marked");
        marked_ = true;
    }
    PreviewRuntimeMark(const PreviewRuntimeMark&) = delete;
    PreviewRuntimeMark& operator=(const PreviewRuntimeMark&) = delete;

    ~PreviewRuntimeMark() {
        if (marked_) RegistryKey::Open(HKEY_LOCAL_MACHINE, kRuntimesKey, KEY_ALL_ACCESS).DeleteSubkey(kPreviewRuntime);
    }

private:
    bool marked_ = false;
};

}  // namespace

host::JobRequest Workplace::Request(const Assignments& settings) {
    host::JobRequest request{.ticket = Ticket(settings)};
    if (spooled_) request.spooled = host::JobInSpooler{spooled_->Printer(), spooled_->Id()};
    return request;
}

namespace {

// Replaces what the first group of `pattern` matches.
std::string ReplaceFirstGroup(std::string ticket, const std::string& pattern, std::string_view replacement) {
    std::smatch found;
    if (!std::regex_search(ticket, found, std::regex(pattern)))
        throw std::runtime_error("the ticket has no " + pattern);
    // `found` holds iterators into `ticket`, so position and length must be taken before the text
    // changes; as arguments they are evaluated before replace runs.
    return ticket.replace(found.position(1), found.length(1), replacement);
}

}  // namespace

// The name becomes part of a regular expression and the value is inserted unescaped, so both must
// be plain text. Any prefix before the colon matches, and only the first match in the ticket is
// changed.
std::string WithTicketValue(std::string ticket, std::string_view name, std::string_view value) {
    return ReplaceFirstGroup(std::move(ticket), "name=\"[^\"]*:" + std::string(name) + "\"><psf:Value[^>]*>([^<]*)",
                             value);
}

// The group begins behind the colon, so the option keeps its prefix: psk:Portrait with "Landscape"
// becomes psk:Landscape.
std::string WithTicketOption(std::string ticket, std::string_view feature, std::string_view option) {
    return ReplaceFirstGroup(std::move(ticket),
                             "name=\"[^\"]*:" + std::string(feature) + "\"><psf:Option name=\"[^\":]*:([^\"]*)\"",
                             option);
}

std::string Workplace::Ticket(Assignments settings) {
    const auto namesPaper = [](const std::wstring& setting) { return setting.starts_with(L"nPaperSize="); };
    // Only an assignment that begins with "nPaperSize=" counts as naming a paper: with
    // nPaperSize=8 nothing is added, with an empty list 9 (A4) is.
    if (std::ranges::none_of(settings, namesPaper)) settings.push_back(L"nPaperSize=9");
    std::optional<PreviewRuntimeMark> previewRuntime;
    // The mark lasts until the function returns, by which time the ticket is made, and it is taken
    // back as well when making the ticket throws.
    if (spooled_) previewRuntime.emplace();
    return host::TicketXmlWith(core_, settings);
}

PrintRun Workplace::Print(const TestJob& job, const Assignments& settings) {
    host::Pipeline pipeline(BuiltFilters());
    return PrintRun(job, pipeline, Request(settings));
}

// Takes the settings as they are: no default paper is added, and the job is not tied to the queued
// one, even after AskForPreview.
PrintRun Workplace::Print(const TestJob& job, const host::DevMode& settings) {
    host::Pipeline pipeline(BuiltFilters());
    return PrintRun(job, pipeline, host::JobRequest{.ticket = host::TicketXmlOf(core_, settings)});
}

host::DevMode Workplace::SetInPreferences(const std::function<void(HWND sheet)>& use) {
    host::PluginSheet sheet(core_, core_.DocumentDevMode());
    const HWND window = sheet.Open();
    use(window);
    PropSheet_PressButton(window, PSBTN_OK);
    // The button press is only posted to the sheet, so the queue has to be emptied before Applied
    // can have an answer.
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
    if (!sheet.Applied()) throw std::runtime_error("the preferences were not applied");
    return *sheet.Applied();
}

Assignments Workplace::UseWatermark(const std::function<void(WatermarkRecord&)>& change) {
    Ticket({});  // attaches the model
    // Starts from the model's first preset, which supplies the fields not set here; `at` throws if
    // the model has none. `change` runs last and can override everything, the text included.
    WatermarkRecord mark = CurrentModel().WatermarkPresets.at(0);
    CopyText(mark.szWmkStr, L"DRAFT");
    mark.wSize = 40;
    mark.nAngle = 0;
    mark.wFrame = kWatermarkNoFrame;
    change(mark);
    if (!WritePrinterWatermarks(printer_.Name(), {&mark, 1})) throw std::runtime_error("the watermark was not stored");
    return {L"bWmk=1"};
}

// The assignment only asks for a form. Its path and name travel through the user's registry key
// for the printer, so they must be written before the job is printed.
Assignments Workplace::AskForNewForm() {
    const auto key = RegistryKey::Create(HKEY_CURRENT_USER, printer_.UserKeyPath());
    key.Write(kCreateFormPathValue, StoredValue::Text(formPath_));
    key.Write(kCreateFormNameValue, StoredValue::Text(L"Letterhead"));
    return {L"bCreateForm=1"};
}

Assignments Workplace::CaptureForm(const TestPage& page) {
    const PrintRun capture = Print(JobOf({page}), AskForNewForm());
    // A capturing job is ended by a filter instead of being printed, so that outcome is the
    // success here. The path is appended only after it, and a failed capture does not reach the
    // form list.
    if (capture.Outcome() != JobOutcome::EndedByFilter || !AppendFormPath(printer_.Handle(), formPath_)) {
        throw std::runtime_error("no form was captured: " + capture.Result().message);
    }
    return {L"bOverlay=1", L"nFormListPos=0", L"nOverlay=2"};
}

Assignments Workplace::PutTabSheetAt(std::wstring_view page, std::wstring_view text) {
    // UseTabSheets calls this after it has added its one entry, so pages[0] exists and keeps the
    // tray and tab settings given there.
    return UseTabSheets([&](InterSheetList& list) {
        CopyText(list.pages[0].szPageNumber, page);
        CopyText(list.pages[0].TabText.szText, text);
    });
}

Assignments Workplace::UseTabSheets(const std::function<void(InterSheetList&)>& change) {
    Ticket({});  // attaches the model, which the store needs
    InterSheetList list;
    InitInterSheetListRecord(list, 1);
    // A4 tab paper, whatever the locale makes the model start with, so that the sheets have known measures.
    list.TabPaper = ModelContext().tabPaperDefaults;
    ISPerPage& entry = list.pages.emplace_back();
    CopyText(entry.szPageNumber, L"1");
    entry.nPaperSource = kTrayManual;
    entry.fgUseTabPaper = 1;
    entry.nIndex = 1;
    change(list);
    // The number 1 ties three places together: the record's initialisation, the place it is saved
    // under, and nPerPageList in the answer. Change them together.
    if (!SaveInterSheetList(printer_.Handle(), 1, list)) throw std::runtime_error("the list was not stored");
    return {L"CoverMFP.bUsePerPageSet=1", L"CoverMFP.nPerPageList=1"};
}

Assignments Workplace::AskForPreview() {
    // A printer of its own, as the spooler deadlocks on a job of one that the test holds open.
    if (!spooled_) spooled_.emplace(UniqueName(L"Preview queue"), L"Report");
    return {L"bPrintPreview=1"};
}

std::wstring Workplace::PreviewPipe() const {
    if (!spooled_) throw std::logic_error("no preview was asked for");
    // The name is that of printer_, not of the preview queue, followed directly by the queued
    // job's number: printer "P" and job 7 give a pipe called P7.
    return Format(LR"(\\.\pipe\%s%u)", printer_.Name(), spooled_->Id());
}

}  // namespace orbelis::test
