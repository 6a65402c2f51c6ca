// The commands of the host program, which ./dev passes on. A command writes its results to stdout and its progress to
// stderr, and fails by throwing.
#pragma once

#include "host/program/command_line.h"

namespace orbelis::host {

/// IN.xps OUT.xps [--ticket FILE] [--filters LIST]: sends a job through the filters.
void Print(CommandLine& commandLine);

}  // namespace orbelis::host
