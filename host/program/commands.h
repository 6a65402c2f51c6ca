// The commands of the host program, which ./dev passes on. A command writes its results to stdout and its progress to
// stderr, and fails by throwing.
#pragma once

#include "host/program/command_line.h"

namespace orbelis::host {

/// IN.xps OUT.xps [--ticket FILE | --set KEY=VALUE...] [--printer NAME] [--filters LIST]: sends a job through the
/// filters.
void Print(CommandLine& commandLine);

/// [--set KEY=VALUE]... [--printer NAME]: prints the PrintTicket of these settings.
void Ticket(CommandLine& commandLine);

/// [--printer NAME]: prints the printer's PrintCapabilities.
void Capabilities(CommandLine& commandLine);

/// [--set KEY=VALUE]... [--printer NAME] [--screenshots DIR]: opens the printing preferences, whose OK saves the
/// printer's defaults; or writes a picture of each page and popup and changes nothing.
void Preferences(CommandLine& commandLine);

/// --address A [--community C] [--web-address W] [--printer NAME]: prints what the device library reads from that
/// device, and what the UI library reads over the web interface at W.
void Device(CommandLine& commandLine);

}  // namespace orbelis::host
