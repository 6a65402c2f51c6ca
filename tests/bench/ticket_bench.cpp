/*
 * Times the conversions between DEVMODE and ticket, and the capabilities, against MSXML merely
 * parsing and serialising a document of the same content, with ten times that floor as the limit.
 */
#include "host/core/ticket_provider.h"
#include "tests/bench/benchmark.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::bench {
namespace {

constexpr double kLimit = 10;

// The text and the target document are made before the timed part; each run loads the same text
// into the same document again.
double ParseAndSerialize(IXMLDOMDocument2* document) {
    const UniqueBstr xml = AllocBstrOrThrow(XmlTextOf(document));
    const auto copy = CreateDomDocument();
    return Milliseconds([&] {
        VARIANT_BOOL loaded = VARIANT_FALSE;
        ThrowIfFailed(copy->loadXML(xml.Get(), &loaded));
        XmlTextOf(copy.Get());
    });
}

const Benchmark kTicket("ticket", [] {
    // COM must be up before the first document is made and until the last is released, so this is
    // declared first.
    const ComApartment apartment;
    const test::TestPrinter printer(host::kTarvosC650);
    host::DriverCore core(printer.Name());
    const host::TicketProvider provider(core);
    const host::DevMode settings = core.DocumentDevMode();
    const auto ticket = provider.ToTicket(settings);
    const double ticketFloor = ParseAndSerialize(ticket.Get());
    const std::string reference = "MSXML parses and serialises it";
    return Rows{
        {"DEVMODE to ticket", Milliseconds([&] { provider.ToTicket(settings); }), reference, ticketFloor, kLimit},
        {"Ticket to DEVMODE", Milliseconds([&] { provider.ToDevMode(ticket.Get(), settings); }), reference, ticketFloor,
         kLimit},
        {"Capabilities", Milliseconds([&] { provider.Capabilities(); }, 3), reference,
         ParseAndSerialize(provider.Capabilities().Get()), kLimit},
    };
});

}  // namespace
}  // namespace orbelis::bench
