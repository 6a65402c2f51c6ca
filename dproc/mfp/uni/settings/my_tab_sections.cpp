#include "dproc/mfp/uni/settings/my_tab_sections.h"

#include "base/format.h"
#include "common/model/model_context.h"
#include "common/settings/section_mapper.h"
#include "common/stores/user_key.h"
#include "platform/spooler.h"

namespace orbelis::ui {
namespace {

constexpr std::wstring_view kManagement = L"MyTab_Management";
constexpr std::wstring_view kArrangement = L"MyTab_Arrangement";
constexpr std::wstring_view kHasArrangement = L"Is_MyTab_Arrangement";
constexpr int kManagementType = 2;

// A stored layout is the ids of the left column, -1, those of the right column, 0.
constexpr wchar_t kLayoutValue[] = L"MyTabData";
constexpr std::pair<std::wstring_view, int32_t> kColumns[] = {{L"MyTab_Left", -1}, {L"MyTab_Right", 0}};

std::wstring ItemKey(std::wstring_view column, int number) {
    return Format(L"%s%02d", column, number);
}

void MapManagement(SectionMapper mapper, DevOption& options) {
    mapper.Enter(kManagement);
    mapper.Map(L"MT_MngOpen", options.MT_MngOpen);
    mapper.Map(L"MT_MngShare", options.MT_MngShare);
    mapper.Map(L"MT_MngEdit", options.MT_MngEdit);
    mapper.Map(L"MT_MngGuide", options.MT_MngGuide);
}

void WriteLayout(SettingsTextStore& store, ByteReader layout) {
    for (const auto& [column, end] : kColumns) {
        for (int number = 1;; ++number) {
            const int32_t id = layout.Next<int32_t>().value_or(0);
            if (id == 0) return;
            if (id == end) break;
            store.SetSettingsInt(kArrangement, ItemKey(column, number), id);
        }
    }
}

StoredValue ReadLayout(const SettingsTextStore& store) {
    StoredValue layout{REG_BINARY};
    const auto append = [&](int32_t id) { std::ranges::copy(BytesOfRecord(id), std::back_inserter(layout.bytes)); };
    for (const auto& [column, end] : kColumns) {
        for (int number = 1;; ++number) {
            const int id = store.GetSettingsInt(kArrangement, ItemKey(column, number)).value_or(0);
            if (id <= 0) break;
            append(id);
        }
        append(end);
    }
    return layout;
}

}  // namespace

void ExportMyTabSettings(HANDLE printer, DevOption options, SettingsTextStore& store) {
    if (!CurrentModel().pCapabilities->bMyTab_Management) return;
    store.SetSettingsInt(kManagement, L"Type", kManagementType);
    MapManagement(SectionMapper::Writer(store), options);
    const StoredValue layout = options.MT_MngShare ? ReadPrinterData(printer, kLayoutValue)
                                                   : OpenPrinterUserKey(printer, KeyMode::Read).Read(kLayoutValue);
    store.SetSettingsInt(kArrangement, kHasArrangement, !layout.bytes.empty());
    WriteLayout(store, ByteReader(layout.bytes));
}

bool ImportMyTabSettings(HANDLE printer, DevOption& options, const SettingsTextStore& store) {
    if (!CurrentModel().pCapabilities->bMyTab_Management) return true;
    MapManagement(SectionMapper::Reader(store), options);
    const RegistryKey key = OpenPrinterUserKey(printer, KeyMode::Create);
    if (!key.Write(L"MyTabInfo", StoredValue::Binary(BytesOfRecord<int32_t>(!options.MT_MngGuide)))) return false;
    if (store.GetSettingsInt(kArrangement, kHasArrangement).value_or(0) == 0) return true;
    if (!options.MT_MngShare) return key.Write(kLayoutValue, ReadLayout(store));
    return WritePrinterData(printer, kLayoutValue, ReadLayout(store)) || GetLastError() == ERROR_ACCESS_DENIED;
}

}  // namespace orbelis::ui
