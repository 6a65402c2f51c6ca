/*
 * Stores lists of watermarks as numbered binary records beside a count, and their order as
 * numbered records without one. ReadList serves both the printer data and the user's key, and
 * gives up the whole list at the first record that fails; WritePrinterWatermarks and
 * WriteUserWatermarks arrange their steps around that. The order refers to watermarks by key or
 * title, so CompleteWatermarkOrder matches it against the lists at hand.
 */
#include "common/stores/watermark_store.h"

#include "base/format.h"
#include "base/text.h"
#include "common/model/model_context.h"
#include "common/stores/user_key.h"
#include "platform/spooler.h"

namespace orbelis {
namespace {

constexpr wchar_t kCount[] = L"WMInfoCnt";
constexpr wchar_t kOrderKey[] = L"WMOrder";
constexpr size_t kMaxStored = 1000;

// Records count from 1 and order entries from 0: the first are WaterMark1 and WMOrder00. Changing
// either name would leave lists that are already stored unread.
std::wstring RecordName(size_t index) {
    return Format(L"WaterMark%d", index + 1);
}

std::wstring OrderName(size_t index) {
    return Format(L"WMOrder%02d", index);
}

// A count that yields no DWORD is taken as 0 and one above the limit as 1000, so a damaged count
// of 4000000 cannot drive the read and delete loops that far.
size_t CountIn(const StoredValue& count) {
    return std::min<size_t>(count.AsDword().value_or(0), kMaxStored);
}

std::vector<WatermarkRecord> ReadList(size_t count, const auto& read) {
    std::vector<WatermarkRecord> watermarks;
    while (watermarks.size() < count) {
        std::optional<WatermarkRecord> record = read(RecordName(watermarks.size()));
        if (!record) return {};
        Terminate(record->szKey, record->szWmkTitle, record->szWmkStr, record->szFontName);
        watermarks.push_back(*record);
    }
    return watermarks;
}

bool WritePublicList(HANDLE printer, Watermarks watermarks) {
    // The count goes first here, unlike in WriteUserWatermarks. When a later record fails, the
    // count already promises more than can be read, and ReadList returns nothing if that record is
    // empty or absent.
    bool written = WritePrinterData(printer, kCount, StoredValue::Dword(watermarks.size()));
    for (size_t i = 0; written && i < watermarks.size(); ++i) {
        written = WritePrinterData(printer, RecordName(i), StoredValue::Binary(BytesOfRecord(watermarks[i])));
    }
    return written;
}

}  // namespace

std::vector<WatermarkRecord> ReadPrinterWatermarks(HANDLE printer) {
    return ReadList(CountIn(ReadPrinterData(printer, kCount)),
                    [&](const std::wstring& name) { return ReadPrinterData(printer, name).As<WatermarkRecord>(); });
}

bool WritePrinterWatermarks(const std::wstring& printerName, Watermarks watermarks) {
    const UniquePrinter printer = OpenPrinterByName(printerName, PRINTER_ACCESS_ADMINISTER);
    if (!printer) return false;
    // Every old record is emptied first: a write that fails halfway then leaves a list that cannot be read, not one
    // that mixes new records with old ones.
    const size_t oldCount = CountIn(ReadPrinterData(printer.Get(), kCount));
    for (size_t i = 0; i < oldCount; ++i) WritePrinterData(printer.Get(), RecordName(i), StoredValue::Binary({}));
    return WritePublicList(printer.Get(), watermarks);
}

bool WriteDefaultWatermarks(HANDLE printer) {
    const Watermarks defaults = CurrentModel().WatermarkPresets;
    const auto stored = ReadPrinterData(printer, kCount).AsDword();
    // With 10 presets, a stored count of 12 leaves the printer's list alone and returns true,
    // while a count of 8, or none, has the presets written.
    return (stored && *stored >= defaults.size()) || WritePublicList(printer, defaults);
}

std::vector<WatermarkRecord> ReadUserWatermarks(HANDLE printer) {
    const RegistryKey key = OpenPrinterUserKey(printer, KeyMode::Read);
    return ReadList(CountIn(key.Read(kCount)),
                    [&](const std::wstring& name) { return key.Read(name).AsPadded<WatermarkRecord>(); });
}

bool WriteUserWatermarks(HANDLE printer, Watermarks watermarks) {
    const RegistryKey key = OpenPrinterUserKey(printer, KeyMode::Create);
    // The old list goes first, and the count comes last: a write that fails halfway leaves no list, not one that
    // mixes new records with old ones.
    if (const StoredValue oldCount = key.Read(kCount); oldCount.AsDword()) {
        for (size_t i = 0; i < CountIn(oldCount); ++i) key.DeleteValue(RecordName(i));
        key.DeleteValue(kCount);
    }
    for (size_t i = 0; i < watermarks.size(); ++i) {
        if (!key.Write(RecordName(i), StoredValue::Binary(BytesOfRecord(watermarks[i])))) return false;
    }
    return key.Write(kCount, StoredValue::Dword(watermarks.size()));
}

std::vector<WatermarkOrderRecord> ReadStoredWatermarkOrder(HANDLE printer) {
    const RegistryKey key = OpenPrinterUserKey(printer, KeyMode::Read, kOrderKey);
    std::vector<WatermarkOrderRecord> stored;
    while (auto entry = key.Read(OrderName(stored.size())).AsPadded<WatermarkOrderRecord>()) {
        Terminate(entry->szKey, entry->szName);
        stored.push_back(*entry);
    }
    return stored;
}

std::vector<WatermarkOrderRecord> ReadWatermarkOrder(HANDLE printer, Watermarks publicOnes, Watermarks privateOnes) {
    return CompleteWatermarkOrder(ReadStoredWatermarkOrder(printer), publicOnes, privateOnes);
}

bool WriteWatermarkOrder(HANDLE printer, WatermarkOrder order) {
    const RegistryKey key = OpenPrinterUserKey(printer, KeyMode::Create, kOrderKey);
    if (!key) return false;
    for (size_t i = 0; i < order.size(); ++i) {
        if (!key.Write(OrderName(i), StoredValue::Binary(BytesOfRecord(order[i])))) return false;
    }
    // When 3 entries replace 5, WMOrder03 and WMOrder04 are deleted, and the failed deletion of
    // WMOrder05 ends the loop. Left in place, the two would be read as part of the new order,
    // which has no count to end it.
    for (size_t stale = order.size(); key.DeleteValue(OrderName(stale));) ++stale;
    return true;
}

// Stored entries come first, without those whose watermark is gone; the unnamed watermarks follow,
// public before private. With a public A and private B and C, an order of B, a deleted D and B
// again gives B, A, C.
std::vector<WatermarkOrderRecord> CompleteWatermarkOrder(WatermarkOrder order, Watermarks publicOnes,
                                                         Watermarks privateOnes) {
    std::vector<WatermarkOrderRecord> complete;
    // Looks at the list built so far, so it also catches repeats among the watermarks themselves:
    // two public ones without a key but with the same title get one line.
    const auto isListed = [&](const WatermarkRecord& watermark, bool isPublic) {
        return std::ranges::any_of(complete, [&](const WatermarkOrderRecord& entry) {
            return (entry.bPublic != 0) == isPublic && IsSameItemName(entry, watermark);
        });
    };
    // A watermark that the stored order names twice is shown once: a second line of it would push others out of a
    // full list.
    for (const WatermarkOrderRecord& entry : order) {
        const WatermarkRecord* watermark = FindWatermark(entry, publicOnes, privateOnes);
        // The stored entry goes in as it is: one that matched by key keeps its old szName even if
        // the watermark's title has changed since.
        if (watermark && !isListed(*watermark, entry.bPublic != 0)) complete.push_back(entry);
    }
    for (const bool isPublic : {true, false}) {
        for (const WatermarkRecord& watermark : isPublic ? publicOnes : privateOnes) {
            if (!isListed(watermark, isPublic)) complete.push_back(InitNamedItem(watermark, isPublic));
        }
    }
    // Cuts from the end, so appended watermarks give way before those that the stored order names.
    complete.resize(std::min(complete.size(), kMaxWatermarkOrder));
    return complete;
}

bool IsSameItemName(const WatermarkOrderRecord& entry, const WatermarkRecord& watermark) {
    const std::string_view key = TextOf(entry.szKey);
    // Unequal keys fail at once, so an entry with a key never matches a watermark without one,
    // whatever their titles. A watermark with a key keeps its place in the order when it is
    // renamed.
    return key == TextOf(watermark.szKey) && (!key.empty() || TextOf(entry.szName) == TextOf(watermark.szWmkTitle));
}

WatermarkOrderRecord InitNamedItem(const WatermarkRecord& watermark, bool isPublic) {
    WatermarkOrderRecord entry{.bPublic = isPublic};
    CopyText(entry.szKey, TextOf(watermark.szKey));
    CopyText(entry.szName, TextOf(watermark.szWmkTitle));
    return entry;
}

const WatermarkRecord* FindWatermark(const WatermarkOrderRecord& entry, Watermarks publicOnes, Watermarks privateOnes) {
    const Watermarks list = entry.bPublic ? publicOnes : privateOnes;
    const auto found =
        std::ranges::find_if(list, [&](const WatermarkRecord& each) { return IsSameItemName(entry, each); });
    // Points into the caller's list and is valid only as long as that storage. Among duplicates
    // the first wins.
    return found == list.end() ? nullptr : &*found;
}

}  // namespace orbelis
