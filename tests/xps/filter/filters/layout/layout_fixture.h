// Tickets for the layout filter, and a short form of what it printed.
#pragma once

#include <string>
#include <vector>

#include "tests/support/ticket_builder.h"
#include "tests/support/xps/print_run.h"

namespace orbelis::test {

using Settings = std::vector<TicketSetting>;

TicketSetting Nup(std::string type, std::string order = "UpperLeft_Rows");
TicketSetting Duplex(std::string type = "Duplex");
TicketSetting Booklet(std::string binding = "Left", std::string border = "OFF");
TicketSetting BoundAt(std::string edge);
TicketSetting Landscape();
/// `which` is "Front" or "Back".
TicketSetting Cover(const std::string& which, std::string mode, std::string tray = "TRAY2");
/// Lengths in 1/1000 inch.
TicketSetting BindShift(std::string mode, int front, int back);
TicketSetting ImageShift(int frontX, int frontY, int backX, int backY);
TicketSetting ManualScale(int percent);

/// An A4 job's ticket with these settings.
std::string JobTicket(const Settings& settings);
/// Only these settings.
std::string PartTicket(const Settings& settings);

/// The option of a feature, such as "psk:PageOrientation", without its prefix; empty when there is none.
std::string OptionOf(const std::optional<std::string>& ticket, const std::string& feature);

/// For each sheet, the numbers of the pages whose text lies in each cell of a grid, row by row: "1 2/3 -".
std::vector<std::string> Cells(const PrintRun& run, int columns = 1, int rows = 1);

}  // namespace orbelis::test
