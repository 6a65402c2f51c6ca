#include "dproc/mfp/uni/settings/my_tab_sections.h"

#include "base/format.h"
#include "common/model/model_context.h"
#include "common/settings/section_mapper.h"
#include "common/stores/user_key.h"
#include "dproc/mfp/uni/settings/my_tab_store.h"
#include "platform/spooler.h"

namespace orbelis::ui {
namespace {

constexpr std::wstring_view kManagement = L"MyTab_Management";
constexpr std::wstring_view kArrangement = L"MyTab_Arrangement";
constexpr std::wstring_view kHasArrangement = L"Is_MyTab_Arrangement";
constexpr int kManagementType = 2;

// The columns' keys are numbered from 1.
constexpr std::pair<std::wstring_view, std::vector<int32_t> MyTabLayout::*> kColumns[] = {
    {L"MyTab_Left", &MyTabLayout::left}, {L"MyTab_Right", &MyTabLayout::right}};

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

void WriteLayout(SettingsTextStore& store, const MyTabLayout& layout) {
    for (const auto& [column, keys] : kColumns) {
        int number = 0;
        for (const int32_t key : layout.*keys) store.SetSettingsInt(kArrangement, ItemKey(column, ++number), key);
    }
}

MyTabLayout ReadLayout(const SettingsTextStore& store) {
    MyTabLayout layout;
    for (const auto& [column, keys] : kColumns) {
        for (int number = 1;; ++number) {
            const int key = store.GetSettingsInt(kArrangement, ItemKey(column, number)).value_or(0);
            if (key <= 0) break;
            if (!layout.ColumnOf(key)) (layout.*keys).push_back(key);
        }
    }
    return layout;
}

}  // namespace

void ExportMyTabSettings(HANDLE printer, DevOption options, SettingsTextStore& store) {
    if (!CurrentModel().pCapabilities->bMyTab_Management) return;
    store.SetSettingsInt(kManagement, L"Type", kManagementType);
    MapManagement(SectionMapper::Writer(store), options);
    const auto layout = ReadStoredMyTabLayout(printer, options);
    store.SetSettingsInt(kArrangement, kHasArrangement, layout.has_value());
    if (layout) WriteLayout(store, *layout);
}

bool ImportMyTabSettings(HANDLE printer, DevOption& options, const SettingsTextStore& store) {
    if (!CurrentModel().pCapabilities->bMyTab_Management) return true;
    MapManagement(SectionMapper::Reader(store), options);
    const RegistryKey key = OpenPrinterUserKey(printer, KeyMode::Create);
    if (!key.Write(L"MyTabInfo", StoredValue::Binary(BytesOfRecord<int32_t>(!options.MT_MngGuide)))) return false;
    if (store.GetSettingsInt(kArrangement, kHasArrangement).value_or(0) == 0) return true;
    return WriteStoredMyTabLayout(printer, options, ReadLayout(store));
}

}  // namespace orbelis::ui
