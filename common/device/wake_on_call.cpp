#include "common/device/wake_on_call.h"

#include <mmsystem.h>

#include <map>
#include <mutex>
#include <optional>

#include "common/device/device_printer_data.h"

namespace orbelis {
namespace {

constexpr wchar_t kValueName[] = L"WakeOnCall";

struct ProcessTimes {
    std::mutex lock;
    std::map<std::wstring, DWORD> last;
};

ProcessTimes& Times() {
    static ProcessTimes times;
    return times;
}

}  // namespace

std::optional<DWORD> WakeElapsed(DWORD now, DWORD last) {
    if (now == last) return std::nullopt;
    return now > last ? now - last : 0xFFFFFFFF - last + now;
}

DWORD GetWakeOnCallTime(const std::wstring& printerName) {
    return GetPrinterDataDword(printerName, kValueName);
}

bool SetWakeOnCallTime(const std::wstring& printerName, DWORD time) {
    return SetPrinterDataDword(printerName, kValueName, time);
}

bool TakeWakeOnCallTurn(const wchar_t* printerName) {
    if (!printerName) return false;
    const std::wstring name = printerName;
    const DWORD now = timeGetTime();
    const std::optional<DWORD> stored = WakeElapsed(now, GetWakeOnCallTime(name));
    ProcessTimes& times = Times();
    const std::lock_guard guard(times.lock);
    // The later of the two calls counts: the one of least elapsed time.
    std::optional<DWORD> elapsed = stored;
    if (const auto own = times.last.find(name); own != times.last.end()) {
        const std::optional<DWORD> ours = WakeElapsed(now, own->second);
        if (!ours || (elapsed && *ours < *elapsed)) elapsed = ours;
    }
    times.last[name] = now;
    SetWakeOnCallTime(name, now);
    return elapsed && *elapsed >= kWakeInterval;
}

}  // namespace orbelis
