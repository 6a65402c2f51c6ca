// The rendering library's share of a document: it takes its old job commands out and writes the present ones. Without
// the library, or without one of its procedures, that step is left out. The caller holds the ticket mutex.
#pragma once

#include "common/records/doc_dmode.h"
#include "platform/msxml.h"

namespace orbelis::plugin {

/// The library may change `settings`. Throws CXDException.
void HandOffPrintTicket(HANDLE printer, DEVMODEW& devMode, DocDMode& settings, IXMLDOMDocument2& ticket);
void HandOffCapabilities(HANDLE printer, IXMLDOMDocument2& capabilities);

}  // namespace orbelis::plugin
