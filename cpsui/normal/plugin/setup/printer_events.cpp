#include "cpsui/normal/plugin/setup/printer_events.h"

#include "base/guard.h"
#include "common/model/model_registry.h"
#include "cpsui/normal/plugin/setup/installed_files.h"
#include "cpsui/normal/plugin/setup/printer_initialization.h"
#include "platform/module.h"
#include "platform/os_version.h"
#include "platform/spooler.h"

namespace orbelis::plugin {
namespace {

/// Lets a thread of the spooler, which impersonates its client, work with the spooler's own rights.
class SpoolerRights {
public:
    bool Available() const { return revert_ && impersonate_; }

    /// Runs `work` with those rights if they are available, and else as the caller. Throws E_FAIL when the thread
    /// cannot become the client again.
    template <class Work>
    HRESULT Run(Work&& work) const {
        const HANDLE client = Available() ? revert_() : nullptr;
        const HRESULT result = GuardResult(work);
        if (client && !impersonate_(client)) throw CXDException(E_FAIL);
        return result;
    }

private:
    UniqueModule spooler_ = LoadSystemLibrary(L"spoolss.dll");
    HANDLE(WINAPI* revert_)() = FindExport<HANDLE WINAPI()>(spooler_.Get(), "RevertToPrinterSelf");
    BOOL(WINAPI* impersonate_)(HANDLE) = FindExport<BOOL WINAPI(HANDLE)>(spooler_.Get(), "ImpersonatePrinterClient");
};

bool HasCompanion() {
    return CurrentModel().pCapabilities->bDAPI_PrintSupport;
}

HRESULT ResetCompatibilityValues(const std::wstring& printerName, ACCESS_MASK access) {
    const UniquePrinter printer = OpenPrinterByName(printerName, access);
    if (!printer) return E_NOTIMPL;
    WritePrinterData(printer.Get(), L"HF_PsCompatible", StoredValue::Dword(0));
    WritePrinterData(printer.Get(), L"HF_ImageMode", StoredValue::Dword(0));
    return S_OK;
}

HRESULT RefreshCache(const std::wstring& printerName) {
    const SpoolerRights rights;
    if (HasCompanion()) rights.Run([] { CopyCompanionToSystem(); });
    const OsClass system = GetOsClass();
    if (system == OsClass::Nt4 || system == OsClass::VistaOrLater) return E_NOTIMPL;
    if (!rights.Available()) return E_FAIL;
    return rights.Run([&] { return ResetCompatibilityValues(printerName, 0); });
}

}  // namespace

HRESULT HandlePrinterEvent(const std::wstring& printerName, int event) {
    if (event == PRINTER_EVENT_DELETE_CONNECTION || event == PRINTER_EVENT_DELETE) return S_OK;
    if (event != PRINTER_EVENT_ADD_CONNECTION && event != PRINTER_EVENT_INITIALIZE &&
        event != PRINTER_EVENT_CACHE_REFRESH) {
        return E_NOTIMPL;
    }
    // A printer whose model data cannot be read gets no set-up of a model, and is told so rather than told success.
    if (!AttachModelByPrinterName(printerName.c_str())) return OpenPrinterByName(printerName) ? E_FAIL : E_NOTIMPL;
    if (event == PRINTER_EVENT_CACHE_REFRESH) return RefreshCache(printerName);

    const HRESULT result = ResetCompatibilityValues(printerName, PRINTER_ALL_ACCESS);
    if (result == S_OK && event == PRINTER_EVENT_INITIALIZE) InitializePrinter(printerName);
    return result;
}

HRESULT HandleDriverEvent(DWORD event) {
    const bool removed = event == DRIVER_EVENT_DELETE && GetOsClass() >= OsClass::Windows2000 && RemovePrintProcessor();
    return removed ? S_OK : E_NOTIMPL;
}

HRESULT HandleUpgrade(DWORD level, const DRIVER_UPGRADE_INFO_1* upgrade) {
    if (!upgrade || !upgrade->pPrinterName || level < 1) return E_NOTIMPL;
    if (!AttachModelByPrinterName(upgrade->pPrinterName)) return E_FAIL;
    if (HasCompanion()) CopyCompanionToSystem();
    if (level != 2 || GetOsClass() < OsClass::Windows2000) return E_NOTIMPL;
    // Success only when the printer now uses the processor: a processor that is not installed is not named, and a
    // printer that did not take it is not reported as done.
    const UniquePrinter printer = OpenPrinterByName(upgrade->pPrinterName, PRINTER_ALL_ACCESS);
    return printer && UsePrintProcessor(printer.Get()) ? S_OK : E_NOTIMPL;
}

}  // namespace orbelis::plugin
