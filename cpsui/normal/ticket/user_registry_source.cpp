#include "cpsui/normal/ticket/user_registry_source.h"

#include "base/encoding.h"
#include "base/file.h"
#include "base/format.h"
#include "base/text.h"
#include "common/stores/form_list_store.h"
#include "common/stores/inter_sheet_store.h"
#include "common/stores/watermark_store.h"

namespace orbelis::plugin {

const std::vector<ListedWatermark>& CUserRegistrySource::GetWatermarks() {
    if (watermarks_) return *watermarks_;
    const auto shared = ReadPrinterWatermarks(printer_);
    const auto own = ReadUserWatermarks(printer_);
    watermarks_.emplace();
    for (const WatermarkOrderRecord& entry : ReadWatermarkOrder(printer_, shared, own)) {
        watermarks_->push_back({*FindWatermark(entry, shared, own), entry.bPublic != 0});
    }
    return *watermarks_;
}

int CUserRegistrySource::GetWatermarkOrderFlag(size_t index) {
    if (!storedOrder_) storedOrder_ = ReadStoredWatermarkOrder(printer_);
    return index < storedOrder_->size() ? (*storedOrder_)[index].bPublic : 0;
}

const InterSheetList& CUserRegistrySource::GetInterSheetList(int number) {
    const auto [list, isNew] = interSheetLists_.try_emplace(number);
    if (isNew && number > 0) list->second = LoadInterSheetList(printer_, number);
    return list->second;
}

std::wstring CUserRegistrySource::GetFormPath(int index) {
    return index < 0 ? L"" : ReadText(Format(L"Form%d", index + 1));
}

std::wstring GetFormDisplayName(const std::wstring& path) {
    const auto header = ReadFormFileHeader(path);
    const std::wstring title = header ? FormNameOf(*header) : L"";
    return title.empty() ? std::wstring(FileNameOf(path)) : Format(L"%s (%s)", FileNameOf(path), title);
}

const RegistryKey& CUserRegistrySource::Key() {
    if (!key_) key_ = OpenPrinterUserKey(printer_, KeyMode::Read);
    return *key_;
}

std::wstring CUserRegistrySource::ReadText(const std::wstring& name) {
    return Key().Read(name).AsText().value_or(L"");
}

}  // namespace orbelis::plugin
