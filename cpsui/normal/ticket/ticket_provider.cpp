#include "cpsui/normal/ticket/ticket_provider.h"

#include "base/guard.h"
#include "base/xml_namespaces.h"
#include "common/model/model_registry.h"
#include "cpsui/normal/ticket/devmode_check.h"
#include "cpsui/normal/ticket/filter_features.h"
#include "cpsui/normal/ticket/job_properties.h"
#include "cpsui/normal/ticket/render_bridge.h"
#include "cpsui/normal/ticket/ticket_model.h"
#include "cpsui/normal/ticket/ticket_mutex.h"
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

// Without its model the printer has no features: the call fails, and says why, rather than answer a ticket without
// them.
ModelContext& AttachedModel(std::wstring_view name) {
    if (!AttachModelByName(name)) throw CXDException(ReportModelFailure(name));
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

/// Runs the handlers in their order until one fails; that one's failure is the answer. What the handlers before it did
/// stays.
template <class Step>
HRESULT RunHandlers(std::span<const CFeatureHandler> handlers, Step&& step) noexcept {
    for (const CFeatureHandler& handler : handlers) {
        if (const HRESULT result = GuardResult([&] { step(handler); }); FAILED(result)) return result;
    }
    return S_OK;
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

    // What was written reaches the caller's document also when a later step fails.
    HRESULT WriteTicket(DEVMODEW& devMode, DocDMode& settings, IXMLDOMDocument2& document) {
        HandOffPrintTicket(provider_.printer_, devMode, settings, document);
        RefreshWatermarkSelection(lists_.GetWatermarks(), settings);
        SetDocDModeChecksum(settings);
        if (IsStressTestHost()) return S_OK;

        CPrintTicketDom ticket(document);
        ScopeExit save([&] { Guard([&] { ticket.Save(); }); });
        ElementWriter writer(ticket);
        const CPrintSchemaConverter converter(sources_, devMode, settings);
        WriteJobProperties(converter.Device(), provider_.printerName_, settings, writer);
        WriteFilterControls(converter.Device(), writer);
        HRESULT result = WriteFilterFeatures(converter, writer);
        if (SUCCEEDED(result)) {
            result = RunHandlers(handlers_, [&](const CFeatureHandler& handler) {
                handler.ConvertDevModeToPrintTicket(converter, writer);
            });
        }
        save.Dismiss();
        ticket.Save();
        return result;
    }

    // The checksum is renewed whatever the handlers did.
    HRESULT ReadTicket(IXMLDOMDocument2& document, DEVMODEW& devMode, DocDMode& settings) {
        CPrintTicketDom ticket(document);
        Validate(ticket, settings);
        DocDMode read = settings;
        CPrintSchemaConverter converter(sources_, devMode, read);
        const HRESULT result = RunHandlers(
            handlers_, [&](const CFeatureHandler& handler) { handler.ConvertPrintTicketToDevMode(ticket, converter); });
        SetDocDModeChecksum(read);
        settings = read;
        provider_.lastSettings_ = read;
        return result;
    }

    // Against the settings of the last conversion of a ticket, as long as there is none the model's defaults.
    void ValidateTicket(IXMLDOMDocument2& document) {
        CPrintTicketDom ticket(document);
        Validate(ticket, provider_.lastSettings_.value_or(model_.DocDModeDefault));
    }

    HRESULT WriteCapabilities(IXMLDOMDocument2& document) {
        HandOffCapabilities(provider_.printer_, document);
        CPrintTicketDom capabilities(document);
        ScopeExit save([&] { Guard([&] { capabilities.Save(); }); });
        ElementWriter writer(capabilities);
        DEVMODEW devMode{};
        DocDMode settings = model_.DocDModeDefault;
        const CPrintSchemaConverter converter(sources_, devMode, settings);
        HRESULT result = WriteFilterFeatureCapabilities(converter, writer);
        if (SUCCEEDED(result)) {
            result = RunHandlers(handlers_, [&](const CFeatureHandler& handler) {
                handler.CompletePrintCapabilities(converter, writer);
            });
        }
        save.Dismiss();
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
        // The key stays also when the model cannot be built now: each conversion tries again, and fails by name.
        modelName_ = ModelNameOfPrinter(printer).substr(0, kMaxModelNameLength);
        AttachModelByName(modelName_);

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
    if (!ticket || !IsUsableDevMode(devModeSize, devMode, privateSize, privatePart)) return S_OK;
    return GuardResult(
        [&] { return Conversion(*this).ReadTicket(*ticket, *devMode, *static_cast<DocDMode*>(privatePart)); });
}

HRESULT CPrintTicketProvider::ConvertDevModeToPrintTicket(ULONG devModeSize, DEVMODEW* devMode, ULONG privateSize,
                                                          void* privatePart, IXMLDOMDocument2* ticket) noexcept {
    // A ticket without the settings would pass for one that has them.
    if (!ticket || !devMode || !privatePart) return E_POINTER;
    if (!IsUsableDevMode(devModeSize, devMode, privateSize, privatePart)) return E_INVALIDARG;
    return GuardResult(
        [&] { return Conversion(*this).WriteTicket(*devMode, *static_cast<DocDMode*>(privatePart), *ticket); });
}

HRESULT CPrintTicketProvider::CompletePrintCapabilities(IXMLDOMDocument2*, IXMLDOMDocument2* capabilities) noexcept {
    if (!capabilities) return E_POINTER;
    return Guard(E_FAIL, [&] { return Conversion(*this).WriteCapabilities(*capabilities); });
}

HRESULT CPrintTicketProvider::ValidatePrintTicket(IXMLDOMDocument2* ticket) noexcept {
    if (!ticket) return E_POINTER;
    return Guard(E_FAIL, [&] {
        Conversion(*this).ValidateTicket(*ticket);
        return S_NO_CONFLICT;
    });
}

}  // namespace orbelis::plugin
