// The plug-in's part of a DEVMODE: its size, its defaults, and how an application's DEVMODE is taken in.
#pragma once

#include "common/records/doc_dmode.h"
#include "platform/print_oem.h"

namespace orbelis::plugin {

/// `mode` is one of the OEMDM_ codes; the printer's model is bound. The input may hold anything: a private part that is
/// not valid for the model gives way to the defaults.
HRESULT ProcessDocDMode(DWORD mode, OEMDMPARAM& param);

/// The incoming private part, unless its header or its DEVMODE says that it is shorter than a record.
const DocDMode* IncomingRecord(const OEMDMPARAM& param);

}  // namespace orbelis::plugin
