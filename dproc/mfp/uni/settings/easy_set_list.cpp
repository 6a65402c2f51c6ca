#include "dproc/mfp/uni/settings/easy_set_list.h"

#include "base/format.h"
#include "base/text.h"
#include "common/stores/user_key.h"
#include "platform/spooler.h"

namespace orbelis::ui {
namespace {

constexpr wchar_t kChunkCount[] = L"EasySetDataCnt";
constexpr wchar_t kOrderCount[] = L"EasySetOrderCnt";
constexpr size_t kChunkSize = 16384;
constexpr size_t kMaxOrderEntries = 50;
constexpr size_t kMaxOrderEntryBytes = 192;  // "1," and a name, with room to spare

std::wstring ChunkName(size_t index) {
    return Format(L"EasySetData%04d", index + 1);
}

std::wstring OrderName(size_t index) {
    return Format(L"EasySetOrder%02d", index + 1);
}

// Printer data, in the shape of a RegistryKey.
struct PrinterData {
    HANDLE printer;

    StoredValue Read(const std::wstring& name) const { return ReadPrinterData(printer, name); }
    bool Write(const std::wstring& name, const StoredValue& value) const {
        return WritePrinterData(printer, name, value);
    }
    bool DeleteValue(const std::wstring& name) const { return Read(name) && ErasePrinterData(printer, name); }
};

// As far as its chunks can be read.
Bytes ReadBlob(const auto& place) {
    Bytes blob;
    for (size_t i = 0, count = place.Read(kChunkCount).AsDword().value_or(0); i < count; ++i) {
        const StoredValue chunk = place.Read(ChunkName(i));
        if (!chunk || chunk.bytes.size() > kChunkSize) break;
        blob.insert(blob.end(), chunk.bytes.begin(), chunk.bytes.end());
    }
    return blob;
}

bool WriteBlob(const auto& place, ByteView blob) {
    size_t count = 0;
    for (; !blob.empty(); ++count) {
        const ByteView chunk = blob.first(std::min(blob.size(), kChunkSize));
        if (!place.Write(ChunkName(count), StoredValue::Binary(chunk))) return false;
        blob = blob.subspan(chunk.size());
    }
    if (!place.Write(kChunkCount, StoredValue::Dword(count))) return false;
    while (place.DeleteValue(ChunkName(count))) ++count;
    return SucceededWith(ERROR_SUCCESS);
}

auto FindIn(std::list<EasySetPreset>& presets, std::wstring_view name, bool perUser) {
    return std::ranges::find_if(
        presets, [&](const EasySetPreset& each) { return each.perUser == perUser && each.Name() == name; });
}

}  // namespace

EasySetList EasySetList::Load(HANDLE printer) {
    EasySetList list;
    list.AppendEasySet(LoadDefaultEasySet(printer), false);
    list.AppendStored(ReadBlob(PrinterData{printer}), false);
    list.AppendStored(ReadBlob(OpenPrinterUserKey(printer, KeyMode::Read)), true);
    list.ApplyEasySetOrder(printer);
    return list;
}

bool EasySetList::SavePrinterEasySets(HANDLE printer) const {
    return WriteBlob(PrinterData{printer}, Blob(false));
}

bool EasySetList::SavePrinterEasySetsByName(const std::wstring& printerName) const {
    const UniquePrinter printer = OpenPrinterByName(printerName, PRINTER_ACCESS_ADMINISTER);
    return printer && SavePrinterEasySets(printer.Get());
}

bool EasySetList::SaveUserEasySets(HANDLE printer) const {
    return WriteBlob(OpenPrinterUserKey(printer, KeyMode::Create), Blob(true));
}

bool EasySetList::SaveEasySetOrder(HANDLE printer) const {
    const RegistryKey key = OpenPrinterUserKey(printer, KeyMode::Create);
    size_t count = 0;
    for (const EasySetPreset& preset : presets | std::views::take(kMaxOrderEntries)) {
        if (!key.Write(OrderName(count++), StoredValue::Text(Format(L"%d,%s", preset.perUser, preset.Name()))))
            return false;
    }
    for (size_t stale = count; key.DeleteValue(OrderName(stale));) ++stale;
    return key.Write(kOrderCount, StoredValue::Dword(count));
}

EasySetPreset* EasySetList::AppendEasySet(EasySetPreset preset, bool perUser) {
    if (!preset.header.IsOurs()) return nullptr;
    preset.perUser = perUser;
    return &presets.emplace_back(std::move(preset));
}

EasySetPreset* EasySetList::FindEasySet(std::wstring_view name, bool perUser) {
    const auto found = FindIn(presets, name, perUser);
    return found != presets.end() ? &*found : nullptr;
}

size_t EasySetList::CountEasySets(bool perUser) const {
    return std::ranges::count(presets, perUser, &EasySetPreset::perUser);
}

size_t EasySetList::CountStoredEasySets(bool perUser) const {
    return std::ranges::count_if(presets,
                                 [&](const EasySetPreset& each) { return !each.isDefault && each.perUser == perUser; });
}

// Each preset is its header followed by its text. The first bad one ends the blob.
void EasySetList::AppendStored(ByteView blob, bool perUser) {
    ByteReader reader(blob);
    while (auto header = reader.Next<SettingsFileHeader>()) {
        Terminate(header->name, header->comment, header->model, header->version, header->system, header->language);
        const auto text = reader.NextBytes(header->textSize);
        if (!text || !AppendEasySet({*header, std::wstring(AsWideChars(Bytes(text->begin(), text->end())))}, perUser))
            break;
    }
}

void EasySetList::ApplyEasySetOrder(HANDLE printer) {
    const RegistryKey key = OpenPrinterUserKey(printer, KeyMode::Read);
    std::list<EasySetPreset> ordered;
    for (size_t i = 0, count = key.Read(kOrderCount).AsDword().value_or(0); i < std::min(count, kMaxOrderEntries);
         ++i) {
        const StoredValue value = key.Read(OrderName(i));
        const std::wstring entry = value.bytes.size() <= kMaxOrderEntryBytes ? value.AsText().value_or(L"") : L"";
        const size_t comma = entry.find(L',');
        if (comma == entry.npos) continue;
        wchar_t name[std::size(SettingsFileHeader{}.name)];
        CopyText(name, std::wstring_view(entry).substr(comma + 1));
        const auto found = FindIn(presets, TextOf(name), LeadingInt(entry) != 0);
        if (found != presets.end()) ordered.splice(ordered.end(), presets, found);
    }
    presets.splice(presets.begin(), ordered);
}

Bytes EasySetList::Blob(bool perUser) const {
    Bytes blob;
    for (const EasySetPreset& preset : presets) {
        if (preset.isDefault || preset.perUser != perUser) continue;
        SettingsFileHeader header = preset.header;
        header.defaultPreset = 0;  // a copy of the default one is a preset like any other
        header.textSize = BytesOfText(preset.text).size();
        for (const ByteView part : {BytesOfRecord(header), BytesOfText(preset.text)})
            blob.insert(blob.end(), part.begin(), part.end());
    }
    return blob;
}

}  // namespace orbelis::ui
