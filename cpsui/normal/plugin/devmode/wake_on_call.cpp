#include "cpsui/normal/plugin/devmode/wake_on_call.h"

#include <atomic>

#include "cpsui/normal/plugin/device_session.h"
#include "cpsui/normal/plugin/devmode/private_devmode.h"
#include "cpsui/normal/plugin/plugin_model.h"
#include "platform/spooler.h"

namespace orbelis::plugin {
namespace {

struct DevModeCalls {
    std::atomic<DWORD> last = 0;
    std::atomic<DWORD> beforeLast = 0;
    std::atomic<bool> wakePending = false;
};

/// The shell and the spooler handle DEVMODEs all day without printing.
bool ComesFromApplication(const DocDMode* settings) {
    if (!settings) return false;
    const std::wstring_view process = TextOf(settings->szProcessName);
    return !EqualsNoCase(process, L"Explorer.EXE") && !EqualsNoCase(process, L"spoolsv.exe");
}

bool WakeDevice(HANDLE handle) {
    const auto wake = SIBLING_EXPORT(Sibling::Device, Bidi_WakeOnCall);
    if (!wake) return false;
    BoundPrinter printer(handle);
    const std::wstring name = PrinterNameOf(handle);
    const std::lock_guard lock(CallLock);
    wake(handle, name.c_str(), &printer.devOption);
    return true;
}

}  // namespace

void WakeDeviceIfDue(DWORD mode, const OEMDMPARAM& param) {
    ModelContext& model = CurrentModel();
    if (model.pCapabilities->nWakeOnCall == 0) return;
    DevModeCalls& calls = model.State<DevModeCalls>();
    const DWORD last = calls.last.exchange(mode);
    const DWORD beforeLast = calls.beforeLast.exchange(last);
    if (mode != OEMDM_CONVERT) return;
    if (last == OEMDM_MERGE && calls.wakePending) {
        if (ComesFromApplication(IncomingRecord(param)) && WakeDevice(param.hPrinter)) calls.wakePending = false;
    } else if (last == OEMDM_DEFAULT && beforeLast == OEMDM_SIZE) {
        calls.wakePending = true;
    }
}

}  // namespace orbelis::plugin
