/*
 * Matches a printer's hardware ID, from its stored data or else from its driver, against the table
 * of series.
 */
#include "ddproc/mfp/uni/device_series.h"

#include "common/datafile/model_name.h"
#include "platform/spooler.h"

namespace orbelis {

std::wstring SeriesHardwareId(HANDLE printer) {
    constexpr std::size_t kStoredBytes = 128;
    const StoredValue stored = ReadPrinterData(printer, L"PnPData", L"HardwareID");
    if (stored && stored.bytes.size() <= kStoredBytes)
        if (const std::optional<std::wstring> text = stored.AsText()) return *text;
    return GetPrinterHardwareId(printer);
}

const DeviceSeries* SeriesOfPrinter(HANDLE printer) {
    const std::wstring id = SeriesHardwareId(printer);
    if (id.empty()) return nullptr;
    // The table's IDs are whole literals, so data() ends in the null character that _wcsicmp
    // needs.
    for (const DeviceSeries& series : kDeviceSeries)
        if (id.size() == series.hardwareId.size() && _wcsicmp(id.c_str(), series.hardwareId.data()) == 0)
            return &series;
    return nullptr;
}

}  // namespace orbelis
