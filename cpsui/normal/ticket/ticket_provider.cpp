#include "cpsui/normal/ticket/ticket_provider.h"

#include "base/guard.h"
#include "base/xml_namespaces.h"
#include "common/exports/ticket_mutex.h"
#include "common/model/model_registry.h"
#include "cpsui/normal/ticket/devmode_check.h"
#include "cpsui/normal/ticket/filter_features.h"
#include "cpsui/normal/ticket/job_properties.h"
#include "cpsui/normal/ticket/render_bridge.h"
#include "cpsui/normal/ticket/ticket_model.h"
#include "cpsui/normal/ticket/ticket_validator.h"
#include "platform/host_process.h"
#include "platform/spooler.h"

namespace orbelis::plugin {
namespace {

constexpr INT kSchemaVersion = 1;

template <class T>
T* AllocateForCaller(T value) {
    auto* memory = static_cast<T*>(CoTaskMemAlloc(sizeof value));
    if (!memory) throw CXDException(E_OUTOFMEMORY);
    *memory = value;
    return memory;
}

ModelContext& AttachedModel(std::wstring_view name) {
    AttachModelByName(name);
    return CurrentModel();
}

// These get the job commands alone.
bool IsStressTestHost() {
    return IsHostProcess(L"printdrvstress.exe") || IsHostProcess(L"pGremlin2.exe");
}

// The settings carry a copy of their watermark, which may since have been edited or deleted. The caller renews the
// checksum after it, so that a refreshed record is not taken for a damaged one when it comes back.
void RefreshWatermarkSelection(std::span<const ListedWatermark> watermarks, DocDMode& settings) {
    if (settings.wWmkListPos >= watermarks.size()) settings.wWmkListPos = 0;
    if (watermarks.empty()) return;
    const WatermarkRecord& listed = watermarks[settings.wWmkListPos].record;
    if (TextOf(listed.szWmkTitle) != TextOf(settings.WmkInfo.szWmkTitle) ||
        TextOf(listed.szWmkStr) != TextOf(settings.WmkInfo.szWmkStr)) {
        settings.WmkInfo = listed;
    }
}

}  // namespace

// One call of the core. It holds the mutex, and has the printer's model bound to the thread.
class CPrintTicketProvider::Conversion {
public:
    explicit Conversion(CPrintTicketProvider& provider)
        : provider_(provider),
          model_(AttachedModel(provider.modelName_)),
          handlers_(model_.State<TicketModel>().handlers),
          lists_(provider.printer_),
          sources_{model_.State<TicketModel>().catalog, lists_, provider.fonts_} {}

    void WriteTicket(DEVMODEW& devMode, DocDMode& settings, IXMLDOMDocument2& document) {
        HandOffPrintTicket(provider_.printer_, devMode, settings, document);
        RefreshWatermarkSelection(lists_.GetWatermarks(), settings);
        SetDocDModeChecksum(settings);
        if (IsStressTestHost()) return;

        CPrintTicketDom ticket(document);
        ElementWriter writer(ticket);
        const CPrintSchemaConverter converter(sources_, devMode, settings);
        WriteJobProperties(converter.Device(), provider_.printerName_, settings, writer);
        WriteFilterControls(converter.Device(), writer);
        if (SUCCEEDED(WriteFilterFeatures(converter, writer))) {
            for (const CFeatureHandler& handler : handlers_) handler.ConvertDevModeToPrintTicket(converter, writer);
        }
        ticket.Save();
    }

    void ReadTicket(IXMLDOMDocument2& document, DEVMODEW& devMode, DocDMode& settings) {
        CPrintTicketDom ticket(document);
        Validate(ticket, settings);
        DocDMode read = settings;
        CPrintSchemaConverter converter(sources_, devMode, read);
        for (const CFeatureHandler& handler : handlers_) handler.ConvertPrintTicketToDevMode(ticket, converter);
        SetDocDModeChecksum(read);
        settings = read;
    }

    void ValidateTicket(IXMLDOMDocument2& document) {
        CPrintTicketDom ticket(document);
        Validate(ticket, model_.DocDModeDefault);
    }

    HRESULT WriteCapabilities(IXMLDOMDocument2& document) {
        HandOffCapabilities(provider_.printer_, document);
        CPrintTicketDom capabilities(document);
        ElementWriter writer(capabilities);
        DEVMODEW devMode{};
        DocDMode settings = model_.DocDModeDefault;
        const CPrintSchemaConverter converter(sources_, devMode, settings);
        const HRESULT result = WriteFilterFeatureCapabilities(converter, writer);
        if (SUCCEEDED(result)) {
            for (const CFeatureHandler& handler : handlers_) handler.CompletePrintCapabilities(converter, writer);
        }
        capabilities.Save();
        return result;
    }

private:
    void Validate(CPrintTicketDom& ticket, const DocDMode& base) {
        CPrintTicketValidator(sources_, LoadCommandFile(model_).endCommands, base, ticket).Validate();
        ticket.Save();
    }

    TicketMutexLock lock_;
    CPrintTicketProvider& provider_;
    ModelContext& model_;
    std::span<const CFeatureHandler> handlers_;
    CUserRegistrySource lists_;
    ConversionSources sources_;
};

HRESULT CPrintTicketProvider::GetSupportedVersions(HANDLE, INT** versions, INT* count) noexcept {
    if (!versions || !count) return E_POINTER;
    *count = 0;
    return GuardResult([&] {
        *versions = AllocateForCaller(kSchemaVersion);
        *count = 1;
    });
}

HRESULT CPrintTicketProvider::BindPrinter(HANDLE printer, INT version, OEMPTOPTS* options, INT* namespaceCount,
                                          BSTR** namespaces) noexcept {
    if (!options || !namespaceCount || !namespaces) return E_POINTER;
    if (!printer) return E_HANDLE;
    *namespaces = nullptr;
    *namespaceCount = 0;
    if (version != kSchemaVersion) return E_VERSION_NOT_SUPPORTED;
    return GuardResult([&] {
        printer_ = printer;
        printerName_ = PrinterNameOf(printer);
        modelName_ = AttachModelByPrinterHandle(printer) ? CurrentModel().wszModelName : L"";

        UniqueBstr uri = AllocBstrOrThrow(xmlns::kDevmode);
        *namespaces = AllocateForCaller<BSTR>(nullptr);
        **namespaces = uri.Detach();
        *namespaceCount = 1;
        *options = OEMPT_NOSNAPSHOT;
    });
}

HRESULT CPrintTicketProvider::PublishPrintTicketHelperInterface(IUnknown* helper) noexcept {
    if (!helper) return E_POINTER;
    if (!coreHelper_) coreHelper_ = TryQuery<IPrintCoreHelper>(helper);
    return S_OK;
}

HRESULT CPrintTicketProvider::QueryDeviceDefaultNamespace(BSTR* uri) noexcept {
    if (!uri) return E_POINTER;
    return GuardResult([&] { *uri = AllocBstrOrThrow(xmlns::kDevmode).Detach(); });
}

HRESULT CPrintTicketProvider::ConvertPrintTicketToDevMode(IXMLDOMDocument2* ticket, ULONG devModeSize,
                                                          DEVMODEW* devMode, ULONG privateSize,
                                                          void* privatePart) noexcept {
    if (ticket && IsUsableDevMode(devModeSize, devMode, privateSize, privatePart)) {
        Guard([&] { Conversion(*this).ReadTicket(*ticket, *devMode, *static_cast<DocDMode*>(privatePart)); });
    }
    return S_OK;
}

HRESULT CPrintTicketProvider::ConvertDevModeToPrintTicket(ULONG devModeSize, DEVMODEW* devMode, ULONG privateSize,
                                                          void* privatePart, IXMLDOMDocument2* ticket) noexcept {
    if (ticket && IsUsableDevMode(devModeSize, devMode, privateSize, privatePart)) {
        Guard([&] { Conversion(*this).WriteTicket(*devMode, *static_cast<DocDMode*>(privatePart), *ticket); });
    }
    return S_OK;
}

HRESULT CPrintTicketProvider::CompletePrintCapabilities(IXMLDOMDocument2*, IXMLDOMDocument2* capabilities) noexcept {
    if (!capabilities) return E_POINTER;
    return Guard(E_FAIL, [&] { return Conversion(*this).WriteCapabilities(*capabilities); });
}

HRESULT CPrintTicketProvider::ValidatePrintTicket(IXMLDOMDocument2* ticket) noexcept {
    if (!ticket) return E_POINTER;
    Guard([&] { Conversion(*this).ValidateTicket(*ticket); });
    return S_NO_CONFLICT;
}

}  // namespace orbelis::plugin
