// The object through which the driver core converts between a DEVMODE and a PrintTicket, completes the capabilities and
// validates tickets. It only orders the parts that do the work, under the ticket mutex.
//
// A step that fails stops the conversion, and its failure is the answer; what the steps before it wrote stays. A
// DEVMODE that cannot be converted into a ticket is refused, since an empty ticket would pass for the settings; a
// ticket with unusable arguments changes nothing and answers S_OK, as the core expects.
#pragma once

#include <optional>

#include "base/unknown_base.h"
#include "common/records/doc_dmode.h"
#include "cpsui/normal/ticket/converter/font_list.h"
#include "platform/print_oem.h"

namespace orbelis::plugin {

class CPrintTicketProvider final : public CUnknownBase<IPrintOemPrintTicketProvider> {
public:
    STDMETHODIMP GetSupportedVersions(HANDLE printer, INT** versions, INT* count) noexcept override;
    STDMETHODIMP BindPrinter(HANDLE printer, INT version, OEMPTOPTS* options, INT* namespaceCount,
                             BSTR** namespaces) noexcept override;
    STDMETHODIMP PublishPrintTicketHelperInterface(IUnknown* helper) noexcept override;
    STDMETHODIMP QueryDeviceDefaultNamespace(BSTR* uri) noexcept override;
    STDMETHODIMP ConvertPrintTicketToDevMode(IXMLDOMDocument2* ticket, ULONG devModeSize, DEVMODEW* devMode,
                                             ULONG privateSize, void* privatePart) noexcept override;
    STDMETHODIMP ConvertDevModeToPrintTicket(ULONG devModeSize, DEVMODEW* devMode, ULONG privateSize, void* privatePart,
                                             IXMLDOMDocument2* ticket) noexcept override;
    STDMETHODIMP CompletePrintCapabilities(IXMLDOMDocument2* ticket, IXMLDOMDocument2* capabilities) noexcept override;
    STDMETHODIMP ExpandIntentOptions(IXMLDOMDocument2*) noexcept override { return S_OK; }
    STDMETHODIMP ValidatePrintTicket(IXMLDOMDocument2* ticket) noexcept override;

private:
    class Conversion;

    HANDLE printer_ = nullptr;  // the core's
    std::wstring printerName_;
    std::wstring modelName_;
    FontList fonts_;
    ComPtr<IPrintCoreHelper> coreHelper_;
    /// What the last ticket was read into: the settings against which tickets are validated.
    std::optional<DocDMode> lastSettings_;
};

}  // namespace orbelis::plugin
