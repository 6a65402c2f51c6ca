// The core's side of the plug-in's PrintTicket provider. The core has no features of its own: it hands over documents
// that declare the namespaces and nothing else. COM must be initialised; a failure is thrown as CXDException.
#pragma once

#include <string>
#include <vector>

#include "host/core/driver_core.h"
#include "platform/msxml.h"

namespace orbelis::host {

class TicketProvider {
public:
    /// Creates the provider and binds it to the core's printer.
    explicit TicketProvider(DriverCore& core);

    IPrintOemPrintTicketProvider& Provider() const { return *provider_.Get(); }

    ComPtr<IXMLDOMDocument2> EmptyTicket() const { return EmptyDocument(L"PrintTicket"); }

    /// The provider may change `settings` as well.
    void WriteTicket(DevMode& settings, IXMLDOMDocument2* ticket) const;
    ComPtr<IXMLDOMDocument2> ToTicket(DevMode settings) const;

    /// What the ticket does not say stays as in `base`.
    DevMode ToDevMode(IXMLDOMDocument2* ticket, DevMode base) const;

    ComPtr<IXMLDOMDocument2> Capabilities(IXMLDOMDocument2* ticket = nullptr) const;

private:
    ComPtr<IXMLDOMDocument2> EmptyDocument(std::wstring_view root) const;

    ComPtr<IPrintOemPrintTicketProvider> provider_;
    std::vector<std::wstring> privateNamespaces_;
};

}  // namespace orbelis::host
