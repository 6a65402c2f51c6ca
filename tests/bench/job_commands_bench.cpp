// The share that VELDRW_G has in every conversion of a DEVMODE into a ticket.
#include "base/encoding.h"
#include "common/exports/render_exports.h"
#include "host/core/ticket_provider.h"
#include "platform/module.h"
#include "tests/bench/benchmark.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::bench {
namespace {

// Times `DeletePrintTicket` followed by `OutputPJL_StartCommand`, called through the library's
// exports with a fresh job state each time. The first row also pays for `EmptyTicket` in each of
// its 20 runs, while the second hands the same full ticket to all of them. The floor loads and
// saves the text of that full ticket, taken before any commands were written into it. Neither row
// has a limit, so they inform and cannot fail the run. `GetModuleHandleW` finds only a library
// that the process has already loaded.
const Benchmark kJobCommands("commands", [] {
    const test::TestPrinter printer(host::kTarvosC650);
    host::DriverCore core(printer.Name());
    const host::TicketProvider provider(core);
    host::DevMode settings = core.DocumentDevMode();
    const auto full = provider.ToTicket(settings);
    const std::string text = ToUtf8(XmlTextOf(full.Get()));

    const HMODULE library = GetModuleHandleW(test::InstalledPath(L"VELDRW_G.dll").c_str());
    const auto writeInto = [&](IXMLDOMDocument2* ticket) {
        BlankRenderJobState state;
        DEVOBJ job{.pdevOEM = &state,
                   .hPrinter = printer.Handle(),
                   .pPublicDM = &settings.Public(),
                   .pOEMDM = settings.PluginPart()};
        ThrowIfFailed(FindExport<decltype(DeletePrintTicket)>(library, "DeletePrintTicket")(ticket, printer.Handle()));
        FindExport<decltype(OutputPJL_StartCommand)>(library, "OutputPJL_StartCommand")(&job, 0, ticket);
    };

    const std::string reference = "MSXML loading and saving the whole ticket";
    const double floor = Milliseconds([&] { XmlTextOf(LoadDomDocument(text).Get()); }, 20);
    return Rows{
        {"Job commands into a new ticket", Milliseconds([&] { writeInto(provider.EmptyTicket().Get()); }, 20),
         reference, floor},
        {"Job commands into a full ticket", Milliseconds([&] { writeInto(full.Get()); }, 20), reference, floor},
    };
});

}  // namespace
}  // namespace orbelis::bench
