#include "tests/support/road/workplace.h"

#include <algorithm>
#include <regex>
#include <stdexcept>

#include "base/text.h"
#include "common/model/model_context.h"
#include "common/stores/form_list_store.h"
#include "common/stores/inter_sheet_store.h"
#include "common/stores/job_values.h"
#include "common/stores/watermark_store.h"
#include "platform/registry.h"

namespace orbelis::test {

std::string WithTicketValue(std::string ticket, std::string_view name, std::string_view value) {
    const std::regex setting("name=\"[^\"]*:" + std::string(name) + "\"><psf:Value[^>]*>([^<]*)");
    std::smatch found;
    if (!std::regex_search(ticket, found, setting)) throw std::runtime_error("the ticket has no " + std::string(name));
    return ticket.replace(found.position(1), found.length(1), value);
}

std::string Workplace::Ticket(Assignments settings) {
    const auto namesPaper = [](const std::wstring& setting) { return setting.starts_with(L"nPaperSize="); };
    if (std::ranges::none_of(settings, namesPaper)) settings.push_back(L"nPaperSize=9");
    return host::TicketXmlWith(core_, settings);
}

PrintRun Workplace::Print(const TestJob& job, const Assignments& settings) {
    host::Pipeline pipeline(BuiltFilters());
    return PrintRun(job, pipeline, Request(settings));
}

Assignments Workplace::UseWatermark(const std::function<void(WatermarkRecord&)>& change) {
    Ticket({});  // attaches the model
    WatermarkRecord mark = CurrentModel().WatermarkPresets.at(0);
    CopyText(mark.szWmkStr, L"DRAFT");
    mark.wSize = 40;
    mark.nAngle = 0;
    mark.wFrame = kWatermarkNoFrame;
    change(mark);
    if (!WritePrinterWatermarks(printer_.Name(), {&mark, 1})) throw std::runtime_error("the watermark was not stored");
    return {L"bWmk=1"};
}

Assignments Workplace::AskForNewForm() {
    const auto key = RegistryKey::Create(HKEY_CURRENT_USER, printer_.UserKeyPath());
    key.Write(kCreateFormPathValue, StoredValue::Text(formPath_));
    key.Write(kCreateFormNameValue, StoredValue::Text(L"Letterhead"));
    return {L"bCreateForm=1"};
}

Assignments Workplace::CaptureForm(const TestPage& page) {
    const PrintRun capture = Print(JobOf({page}), AskForNewForm());
    if (capture.Outcome() != JobOutcome::EndedByFilter || !AppendFormPath(printer_.Handle(), formPath_)) {
        throw std::runtime_error("no form was captured: " + capture.Result().message);
    }
    return {L"bOverlay=1", L"nFormListPos=0", L"nOverlay=2"};
}

Assignments Workplace::PutTabSheetAt(std::wstring_view page, std::wstring_view text) {
    return UseTabSheets([&](InterSheetList& list) {
        CopyText(list.pages[0].szPageNumber, page);
        CopyText(list.pages[0].TabText.szText, text);
    });
}

Assignments Workplace::UseTabSheets(const std::function<void(InterSheetList&)>& change) {
    Ticket({});  // attaches the model, which the store needs
    InterSheetList list;
    InitInterSheetListRecord(list, 1);
    ISPerPage& entry = list.pages.emplace_back();
    CopyText(entry.szPageNumber, L"1");
    entry.nPaperSource = kTrayManual;
    entry.fgUseTabPaper = 1;
    entry.nIndex = 1;
    change(list);
    if (!SaveInterSheetList(printer_.Handle(), 1, list)) throw std::runtime_error("the list was not stored");
    return {L"CoverMFP.bUsePerPageSet=1", L"CoverMFP.nPerPageList=1"};
}

}  // namespace orbelis::test
