/*
 * Binds the plug-in's PrintTicket provider to a printer and converts between DevMode and ticket
 * documents through it. The constructor settles the version, collects the provider's private
 * namespaces and publishes a helper object. EmptyDocument then declares those namespaces in each
 * document that the provider is to fill, so the conversions rely on the constructor having
 * finished.
 */
#include "host/core/ticket_provider.h"

#include <span>

#include "base/encoding.h"
#include "base/format.h"
#include "base/xml_namespaces.h"

namespace orbelis::host {
namespace {

/// The helper of a core without a printer description, and so without features.
class CoreHelper final : public CUnknownBase<IPrintCoreHelper> {
public:
    STDMETHODIMP GetOption(const DEVMODEW*, DWORD, PCSTR, PCSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP SetOptions(DEVMODEW*, DWORD, BOOL, const PRINT_FEATURE_OPTION*, DWORD, DWORD*, DWORD*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP EnumConstrainedOptions(const DEVMODEW*, DWORD, PCSTR, PCSTR**, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP WhyConstrained(const DEVMODEW*, DWORD, PCSTR, PCSTR, const PRINT_FEATURE_OPTION**, DWORD*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP EnumFeatures(PCSTR**, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP EnumOptions(PCSTR, PCSTR**, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP GetFontSubstitution(PCWSTR, PCWSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP SetFontSubstitution(PCWSTR, PCWSTR) override { return E_NOTIMPL; }
    // The one service this helper performs: it creates the requested COM object for the provider.
    STDMETHODIMP CreateInstanceOfMSXMLObject(REFCLSID classId, IUnknown* outer, DWORD context, REFIID interfaceId,
                                             void** object) override {
        return CoCreateInstance(classId, outer, context, interfaceId, object);
    }
};

}  // namespace

TicketProvider::TicketProvider(DriverCore& core)
    : provider_(core.CreateObject<IPrintOemPrintTicketProvider>(CLSID_OEMPTPROVIDER)) {
    UniqueTaskMemory<INT> versions;
    INT count = 0;
    ThrowIfFailed(provider_->GetSupportedVersions(core.Printer(), versions.Put(), &count));
    // The binding below takes the first version listed, so there must be at least one.
    if (count < 1) throw CXDException(E_VERSION_NOT_SUPPORTED);

    OEMPTOPTS options = OEMPT_DEFAULT;
    UniqueTaskMemory<BSTR> namespaces;
    // `count` changes its meaning here: it held the number of versions and comes back as the
    // number of namespaces.
    ThrowIfFailed(provider_->BindPrinter(core.Printer(), *versions.Get(), &options, &count, namespaces.Put()));
    // UniqueBstr takes over each string and frees it once its text is copied; `namespaces` owns
    // just the array.
    for (const BSTR uri : std::span(namespaces.Get(), count)) privateNamespaces_.emplace_back(TextOf(UniqueBstr(uri)));
    // Our own reference ends with this statement; by COM's rules, a provider that keeps the helper
    // holds one itself.
    ThrowIfFailed(provider_->PublishPrintTicketHelperInterface(MakeObject<CoreHelper>().Get()));
}

ComPtr<IXMLDOMDocument2> TicketProvider::EmptyDocument(std::wstring_view root) const {
    std::wstring text = Format(LR"(<psf:%s xmlns:psf="%s" xmlns:xsi="%s" xmlns:xsd="%s" version="1" xmlns:psk="%s")",
                               root, xmlns::kFramework, xmlns::kSchemaInstance, xmlns::kSchema, xmlns::kKeywords);
    int number = 0;
    // Continues the root tag that is still open: two URIs become xmlns:ns0000 and xmlns:ns0001,
    // and the "/>" below closes it.
    for (const std::wstring& uri : privateNamespaces_) text += Format(LR"( xmlns:ns%04d="%s")", number++, uri);
    return LoadDomDocument(ToUtf8(text + L"/>"));
}

void TicketProvider::WriteTicket(DevMode& settings, IXMLDOMDocument2* ticket) const {
    ThrowIfFailed(provider_->ConvertDevModeToPrintTicket(settings.AsBytes().size(), &settings.Public(),
                                                         settings.PluginSize(), settings.PluginPart(), ticket));
}

// `settings` is a copy, so changes that the provider makes to it do not reach the caller.
ComPtr<IXMLDOMDocument2> TicketProvider::ToTicket(DevMode settings) const {
    auto ticket = EmptyTicket();
    WriteTicket(settings, ticket.Get());
    return ticket;
}

// The provider writes over `base`, our copy, in place; that is how values the ticket leaves out
// survive.
DevMode TicketProvider::ToDevMode(IXMLDOMDocument2* ticket, DevMode base) const {
    ThrowIfFailed(provider_->ConvertPrintTicketToDevMode(ticket, base.AsBytes().size(), &base.Public(),
                                                         base.PluginSize(), base.PluginPart()));
    return base;
}

// The provider fills in a document that has only its root. A null `ticket` is handed on as it is.
ComPtr<IXMLDOMDocument2> TicketProvider::Capabilities(IXMLDOMDocument2* ticket) const {
    auto capabilities = EmptyDocument(L"PrintCapabilities");
    ThrowIfFailed(provider_->CompletePrintCapabilities(ticket, capabilities.Get()));
    return capabilities;
}

}  // namespace orbelis::host
