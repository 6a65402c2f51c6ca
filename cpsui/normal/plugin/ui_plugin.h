// The object through which the driver core drives the plug-in. A method that is told of a printer first binds its model
// to the thread, and fails when it needs that model and it cannot be built. The object has no lock: it serves one
// property sheet at a time.
#pragma once

#include "base/unknown_base.h"
#include "common/sheet/host_settings_block.h"
#include "platform/print_oem.h"

namespace orbelis::plugin {

class CPsUIPlugin final : public CUnknownBase<IPrintOemUI2> {
public:
    STDMETHODIMP GetInfo(DWORD mode, void* buffer, DWORD size, DWORD* needed) noexcept override;
    STDMETHODIMP DevMode(DWORD mode, OEMDMPARAM* param) noexcept override;
    STDMETHODIMP PublishDriverInterface(IUnknown* helper) noexcept override;
    STDMETHODIMP CommonUIProp(DWORD mode, OEMCUIPPARAM* param) noexcept override;
    STDMETHODIMP DocumentPropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam) noexcept override;
    STDMETHODIMP DevicePropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam) noexcept override;
    STDMETHODIMP DeviceCapabilities(OEMUIOBJ*, HANDLE printer, PWSTR, WORD capability, void* output, DEVMODEW*,
                                    void* privatePart, DWORD coreAnswer, DWORD* result) noexcept override;
    STDMETHODIMP UpgradePrinter(DWORD level, BYTE* upgradeInfo) noexcept override;
    STDMETHODIMP PrinterEvent(PWSTR printerName, INT event, DWORD, LPARAM) noexcept override;
    STDMETHODIMP DriverEvent(DWORD event, DWORD, BYTE*, LPARAM) noexcept override;
    STDMETHODIMP QueryColorProfile(HANDLE printer, OEMUIOBJ*, DEVMODEW*, void*, ULONG queryMode, void* profile,
                                   ULONG* size, FLONG* flags) noexcept override;
    STDMETHODIMP DocumentEvent(HANDLE printer, HDC dc, INT event, ULONG inputSize, void* input, ULONG outputSize,
                               void* output, INT* result) noexcept override;

    STDMETHODIMP DevQueryPrintEx(OEMUIOBJ*, DEVQUERYPRINT_INFO*, DEVMODEW*, void*) noexcept override {
        return E_NOTIMPL;
    }
    STDMETHODIMP FontInstallerDlgProc(HWND, UINT, WPARAM, LPARAM) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP UpdateExternalFonts(HANDLE, HANDLE, PWSTR) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP QueryJobAttributes(HANDLE, DEVMODEW*, DWORD, BYTE*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP HideStandardUI(DWORD) noexcept override { return E_NOTIMPL; }

private:
    ComPtr<IPrintOemDriverUI> driverUi_;
    DocumentBlock block_;
};

}  // namespace orbelis::plugin
