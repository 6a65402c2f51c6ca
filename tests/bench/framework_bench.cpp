// What the filter framework adds to the XML reader that it stands on.
#include "platform/xml_reader.h"
#include "tests/bench/benchmark.h"
#include "tests/bench/print_cost.h"
#include "tests/support/ticket_builder.h"
#include "tests/support/xps/test_job.h"
#include "xps/filter/framework/markup/part_uri.h"
#include "xps/filter/framework/ticket/filter_ticket.h"
#include "xps/filter/framework/ticket/ticket_merge.h"
#include "xps/filter/framework/ticket/ticket_xml.h"

namespace orbelis::bench {
namespace {

using namespace xps;

Rows MeasureCopier() {
    const XmlReaderPool readers;
    const test::TestJob job = test::LongTextJob(200);
    const auto forEachPage = [&job](const std::function<void(std::string_view)>& work) {
        return Milliseconds([&] {
            for (const test::TestPage& page : job.documents[0].pages) work(page.markup);
        });
    };
    const auto copy = [&](const MarkupHooks& hooks) {
        return forEachPage(
            [&](std::string_view markup) { BuildMarkup([&](CMarkupWriter& out) { CopyMarkup(markup, out, hooks); }); });
    };
    const auto move = [](MarkupElement& element) { MakeReferencesAbsolute(element, L"/D/Pages/1.fpage"); };
    const double saxPass = forEachPage(BareSaxPass);
    return {
        {"Copying 200 pages", copy({}), "a bare SAX pass", saxPass, 1.5},
        {"Moving 200 pages to another folder", copy({.element = move}), "a bare SAX pass", saxPass, 1.75},
    };
}

// Both tickets are parsed before the timers start, so only the loading row pays for parsing. That
// is why merging and editing are held to half a SAX pass while loading may take two. Each edit
// starts from the unchanged `job`, so no run finds the orientation already set by an earlier one.
Rows MeasureTickets() {
    const XmlReaderPool readers;
    const std::string xml = test::TicketBuilder::A4Job().FullSize().Xml();
    const CFilterTicketDom job(ParseTicketXml(xml));
    const CFilterTicketDom page(ParseTicketXml(test::TicketBuilder().Orientation("Landscape").Xml()));
    const auto mergeAndRead = [&] {
        CFilterTicket(MergeAndValidatePrintTicket(job, page, TicketScope::Page)).GetPagePaperInfo();
    };
    const auto editAndWrite = [&] {
        CFilterTicket edited = job;
        edited.SetOrientation(Orientation::Landscape);
        edited.Xml();
    };
    const double saxPass = Milliseconds([&] { BareSaxPass(xml); });
    return {
        {"Loading a full-size ticket", Milliseconds([&] { ParseTicketXml(xml); }), "a bare SAX pass", saxPass, 2},
        {"Merging a page ticket over it", Milliseconds(mergeAndRead), "a bare SAX pass", saxPass, 0.5},
        {"Editing and writing it", Milliseconds(editAndWrite), "a bare SAX pass", saxPass, 0.5},
    };
}

const Benchmark kCopier("markup-copier", MeasureCopier);
const Benchmark kTickets("filter-tickets", MeasureTickets);

}  // namespace
}  // namespace orbelis::bench
