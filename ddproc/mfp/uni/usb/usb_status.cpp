// The status of a printer on a USB port: a PJL job asks the printer, the print path writes its answer into the file
// that the job names, and the answer's keys become the options and tray media of the driver.
#include <windows.h>

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/guard.h"
#include "base/text.h"
#include "common/exports/device_queries.h"
#include "common/model/model_registry.h"
#include "ddproc/mfp/uni/device_series.h"
#include "ddproc/mfp/uni/tray_media_preset.h"
#include "ddproc/mfp/uni/usb/usb_status_tables.h"
#include "platform/spooler.h"

using namespace orbelis;
using namespace orbelis::usb;

namespace {

constexpr char kSection[] = "PrinterStatus";
constexpr int kReplyAttempts = 5;
constexpr DWORD kReplyPauseMilliseconds = 1000;
constexpr int kCancelAttempts = 30;
constexpr DWORD kCancelPauseMilliseconds = 1000;
constexpr DWORD kFieldBytes = 256;

bool IsSeriesGeneration() {
    return CurrentModel().pCapabilities->bDDPROC_MIBMerge;
}

/// What one call's model check found: whether the model is of the series generation, and then the series of the
/// printer, whose rows alone serve. Each call finds it afresh and keeps it to itself, so that calls for two printers
/// on two threads cannot mix their series.
struct StatusSeries {
    bool series = false;
    std::string_view name;  ///< a name of the series table

    bool Serves(std::string_view rowSeries) const {
        return !series || rowSeries.empty() || rowSeries == kCommon || rowSeries == name;
    }
};

std::span<const UsbStatusPair> Pairs(const UsbStatusList& list) {
    return {list.pairs, list.pairs ? list.count : 0};
}

/// The value of the first pair with exactly this key.
std::optional<std::string_view> ValueOf(const UsbStatusList& list, std::string_view key) {
    for (const UsbStatusPair& pair : Pairs(list))
        if (TextOf(pair.key) == key) return TextOf(pair.value);
    return std::nullopt;
}

bool HasPair(const UsbStatusList& list, const StatusCondition& condition) {
    for (const UsbStatusPair& pair : Pairs(list))
        if (TextOf(pair.key) == condition.key && TextOf(pair.value) == condition.value) return true;
    return false;
}

bool InGeneration(Generation generation, bool series) {
    return generation == Generation::Both || generation == (series ? Generation::SeriesOnly : Generation::PlainOnly);
}

bool MatchUsbModel(const UsbStatusList& list) {
    for (const UsbStatusPair& pair : Pairs(list)) {
        if (TextOf(pair.key) != "MODEL") continue;
        for (const DeviceSeries& series : kDeviceSeries)
            if (std::ranges::find(series.statusModels, TextOf(pair.value)) != series.statusModels.end()) return true;
    }
    return false;
}

std::optional<std::string_view> MatchUsbSeries(HANDLE printer, const UsbStatusList& list) {
    const DeviceSeries* printerSeries = nullptr;
    bool asked = false;
    for (const UsbStatusPair& pair : Pairs(list)) {
        if (TextOf(pair.key) != "MODEL") continue;
        for (const DeviceSeries& series : kDeviceSeries) {
            if (std::ranges::find(series.statusModels, TextOf(pair.value)) == series.statusModels.end()) continue;
            if (!std::exchange(asked, true)) printerSeries = SeriesOfPrinter(printer);
            if (printerSeries != &series) continue;
            return series.statusName;
        }
    }
    return std::nullopt;
}

/// Nothing when the answer is not of the printer's model.
std::optional<StatusSeries> MatchModel(HANDLE printer, const UsbStatusList& list) {
    if (!IsSeriesGeneration()) return MatchUsbModel(list) ? std::optional(StatusSeries{}) : std::nullopt;
    const std::optional<std::string_view> name = MatchUsbSeries(printer, list);
    if (!name) return std::nullopt;
    return StatusSeries{.series = true, .name = *name};
}

std::string_view ChooseOption(const OptionRow& row, const UsbStatusList& list, const StatusSeries& series) {
    for (const OptionCandidate& candidate : row.candidates) {
        if (!InGeneration(candidate.generation, series.series)) continue;
        if (candidate.condition.key.empty()) return candidate.option;
        if (!series.Serves(candidate.series)) continue;
        if (HasPair(list, candidate.condition)) return candidate.option;
    }
    return {};
}

std::optional<std::string_view> MapValue(std::span<const ValueEntry> map, std::optional<std::string_view> found,
                                         const StatusSeries& series) {
    for (const ValueEntry& entry : map) {
        if (!series.Serves(entry.series)) continue;
        if (entry.value.empty() || (found && entry.value == *found)) return entry.keyword;
    }
    return std::nullopt;
}

struct TrayKeys {
    std::string size, direction, type, weight, color, hole, secondSide;
};

TrayKeys KeysOf(const TrayRow& row) {
    const std::string stem = "TRAY" + std::to_string(row.number) + "PAPER";
    return {stem + "SIZE",  stem + "DIRECTION", stem + "TYPE",      stem + "WEIGHT",
            stem + "COLOR", stem + "HOLE",      stem + "SECONDSIDE"};
}

std::optional<std::string_view> MapType(const UsbStatusList& list, const TrayKeys& keys, const StatusSeries& series) {
    const std::string_view type = ValueOf(list, keys.type).value_or("");
    const std::string_view color = ValueOf(list, keys.color).value_or("");
    const std::string_view secondSide = ValueOf(list, keys.secondSide).value_or("");
    for (const TypeEntry& entry : TypeMap()) {
        if (!series.Serves(entry.series)) continue;
        if (entry.type == type && (entry.color.empty() || entry.color == color) &&
            (entry.secondSide.empty() || entry.secondSide == secondSide))
            return entry.keyword;
    }
    return std::nullopt;
}

void FillTray(const UsbStatusList& list, TrayMediaStatus& entry, const StatusSeries& series) {
    PresetTrayMedia(entry);
    entry.status = 1;  // "filled", whatever the tray holds

    for (const UsbStatusPair& pair : Pairs(list)) {
        const std::string_view key = TextOf(pair.key);
        for (const TrayRow& row : TrayRows()) {
            if (_stricmp(row.tray.data(), entry.tray) != 0) continue;
            const TrayKeys keys = KeysOf(row);
            const auto set = [&](std::span<char> field, std::optional<std::string_view> keyword) {
                if (keyword) CopyText(field, *keyword);
            };
            const auto map = [&](const std::string& attributeKey, std::span<const ValueEntry> values) {
                return MapValue(values, ValueOf(list, attributeKey), series);
            };
            if (key == keys.size) set(entry.size, map(keys.size, SizeMap()));
            if (key == keys.direction) set(entry.orientation, map(keys.direction, OrientationMap()));
            if (key == keys.weight) set(entry.weight, map(keys.weight, WeightMap()));
            if (key == keys.color) set(entry.color, map(keys.color, ColorMap()));
            if (key == keys.hole) set(entry.hole, map(keys.hole, HoleMap()));
            if (key == keys.type || key == keys.color || key == keys.secondSide)
                set(entry.mediaType, MapType(list, keys, series));
        }
    }
}

/// Every key of the section, read until the buffer holds them all.
std::vector<std::string> ReplyKeys(const char* file) {
    for (DWORD size = 128;; size *= 2) {
        std::vector<char> names(size);
        const DWORD length = GetPrivateProfileStringA(kSection, nullptr, "", names.data(), size, file);
        if (length == size - 2) continue;
        std::vector<std::string> keys;
        for (const char* name = names.data(); *name && name < names.data() + length; name += std::strlen(name) + 1)
            keys.emplace_back(name);
        return keys;
    }
}

UsbStatusList* ReadUsbStatusReply(const char* file) {
    const std::vector<std::string> keys = ReplyKeys(file);
    auto* list = static_cast<UsbStatusList*>(GlobalLock(
        GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, sizeof(UsbStatusList) + keys.size() * sizeof(UsbStatusPair))));
    if (!list) return nullptr;
    list->pairs = reinterpret_cast<UsbStatusPair*>(list + 1);
    list->count = static_cast<uint32_t>(keys.size());
    for (std::size_t index = 0; index < keys.size(); ++index) {
        UsbStatusPair& pair = list->pairs[index];
        CopyText(pair.key, keys[index]);
        GetPrivateProfileStringA(kSection, pair.key, "", pair.value, kFieldBytes, file);
    }
    return list;
}

/// Takes the status job out of the queue, should the printer have left it there.
void CancelUsbStatusJob(HANDLE printer, DWORD jobId) {
    const auto facts = QueryPrinter(printer);
    if (!facts) return;
    // The listing may leave the error as it was when it fails, so the error is cleared first.
    SetLastError(ERROR_SUCCESS);
    if (!QueryJobs(printer)) return;
    const int attempts = (facts->Attributes & PRINTER_ATTRIBUTE_KEEPPRINTEDJOBS) ? kCancelAttempts : 1;
    for (int attempt = 1; !ControlJob(printer, jobId, JOB_CONTROL_CANCEL) && attempt < attempts; ++attempt)
        Sleep(kCancelPauseMilliseconds);
}

std::string StatusJob(std::string_view replyPath) {
    std::string job = "\x1b%-12345X@PJL \r\n@PJL INFO QVOPTSTATUS\r\n@PJL COMMENT = \"";
    job.append(replyPath);
    job += "\"\r\n\x1b%-12345X";
    return job;
}

UsbStatusList* AskPrinter(HANDLE printer) {
    char folder[MAX_PATH + 1] = {};
    char reply[MAX_PATH + 1] = {};
    if (!GetTempPathA(MAX_PATH, folder) || !GetTempFileNameA(folder, "dat", 0, reply)) return nullptr;
    DeleteFileA(reply);
    const std::string job = StatusJob(reply);

    wchar_t document[] = L"Printer Configuration";
    wchar_t dataType[] = L"XPS_PASS";
    DOC_INFO_1W info{document, nullptr, dataType};
    const DWORD jobId = StartDocPrinterW(printer, 1, reinterpret_cast<BYTE*>(&info));
    if (!jobId) return nullptr;
    DWORD written = 0;
    const bool sent = WritePrinter(printer, const_cast<char*>(job.data()), static_cast<DWORD>(job.size()), &written) &&
                      written == job.size();
    EndDocPrinter(printer);

    UsbStatusList* list = nullptr;
    for (int attempt = 0; sent && attempt < kReplyAttempts; ++attempt) {
        const HANDLE file = CreateFileA(reply, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            Sleep(kReplyPauseMilliseconds);
            continue;
        }
        CloseHandle(file);
        list = ReadUsbStatusReply(reply);
        DeleteFileA(reply);
        break;
    }
    CancelUsbStatusJob(printer, jobId);
    return list;
}

}  // namespace

extern "C" {

UsbStatusList* WINAPI DDProc_GetPrinterStatus_USB(HANDLE printer) {
    return Guard<UsbStatusList*>(nullptr, [&] {
        AttachModelContext();
        return AskPrinter(printer);
    });
}

// Has no result to fail with; the list is freed whether or not the model can be attached.
void WINAPI DDProc_DeletePrinterStatus_USB(UsbStatusList* list) {
    Guard([&] {
        AttachModelContext();
        if (!list) return;
        const HGLOBAL memory = GlobalHandle(list);
        GlobalUnlock(memory);
        GlobalFree(memory);
    });
}

BOOL WINAPI DDProc_IsSupportModel_USB(HANDLE printer, const UsbStatusList* list) {
    return Guard(FALSE, [&] {
        AttachModelContext();
        return list && MatchModel(printer, *list).has_value();
    });
}

BOOL WINAPI DDProc_OptionRequest_USB(HANDLE printer, const UsbStatusList* list, DWORD count, OptionQuery* entries) {
    return Guard(FALSE, [&] {
        AttachModelContext();
        const std::optional<StatusSeries> series = list ? MatchModel(printer, *list) : std::nullopt;
        if (!series) return FALSE;
        for (OptionQuery& entry : std::span(entries, entries ? count : 0)) {
            std::memset(entry.option, 0, sizeof entry.option);
            Terminate(entry.feature);
            for (const OptionRow& row : OptionRows()) {
                if (!InGeneration(row.generation, series->series) || _stricmp(row.feature.data(), entry.feature) != 0)
                    continue;
                CopyText(entry.option, ChooseOption(row, *list, *series));
                break;
            }
        }
        return TRUE;
    });
}

BOOL WINAPI DDProc_InputTrayStatus_USB(HANDLE printer, const UsbStatusList* list, DWORD count,
                                       TrayMediaStatus* entries) {
    return Guard(FALSE, [&] {
        AttachModelContext();
        const std::optional<StatusSeries> series = list ? MatchModel(printer, *list) : std::nullopt;
        if (!series) return FALSE;
        for (TrayMediaStatus& entry : std::span(entries, entries ? count : 0)) FillTray(*list, entry, *series);
        return TRUE;
    });
}
}
