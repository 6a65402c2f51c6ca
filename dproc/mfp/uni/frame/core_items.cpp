#include "dproc/mfp/uni/frame/core_items.h"

#include <algorithm>
#include <cwchar>

#include "base/text.h"
#include "common/model/capabilities/device_options.h"
#include "common/model/model_context.h"
#include "common/model/resource_libraries.h"
#include "platform/spooler.h"
#include "resources/string_ids.h"

namespace orbelis::ui {
namespace {

// The core's item of the free memory, which follows the installed memory.
constexpr WORD kFreeMemoryItem = 400;
constexpr LONG kFreeMemoryBase = 11534;
constexpr LONG kFreeMemoryExtended = 12582;
constexpr int kMaxMemoryIndex = 8;
constexpr wchar_t kFreeMemoryValue[] = L"FreeMem";

// The level of an installable option in the core's tree.
constexpr BYTE kInstalledOptionLevel = 2;

struct InstalledOption {
    UINT coreName;
    const char* deviceOption;
};

// In the order in which an item's name is matched; the memory comes first and is set apart.
constexpr InstalledOption kMemory{IDS_CORE_MEMORY, "OpMemory"};
constexpr InstalledOption kSwitchedOptions[] = {
    {IDS_CORE_TRAY1, "OpInTray1"},          {IDS_CORE_TRAY2, "OpInTray2"}, {IDS_CORE_TRAY3, "OpInTray3"},
    {IDS_CORE_TRAY4, "OpInTray4"},          {IDS_CORE_TRAY5, "OpInTray5"}, {IDS_CORE_DUPLEX_UNIT, "OpDuplex"},
    {IDS_CORE_MANUAL_FEED, "OpManualFeed"}, {IDS_CORE_HARD_DISK, "OpHDD"}, {IDS_CORE_MEMORY_CARD, "OpMemoryCard1"},
};

bool IsSameName(const wchar_t* a, const wchar_t* b) {
    if (IS_INTRESOURCE(a) || IS_INTRESOURCE(b)) return a == b;
    return std::wcscmp(a, b) == 0;
}

std::span<const OPTPARAM> ChoicesOf(const OPTITEM& item) {
    if (!item.pOptType || !item.pOptType->pOptParam) return {};
    return {item.pOptType->pOptParam, item.pOptType->Count};
}

// The core passes over a hidden item. `mode` is OEMCUIP_DOCPROP or OEMCUIP_PRNPROP.
void UpdateItem(const PageContext* context, OPTITEM& item, DWORD mode = OEMCUIP_DOCPROP) {
    const DocumentBlock& block = *GetDocumentBlock(context);
    item.Flags = (item.Flags & ~OPTIF_HIDE) | OPTIF_CHANGED;
    if (block.driverUi && block.sheetParams) {
        block.driverUi->DrvUpdateUISetting(block.sheetParams->poemuiobj, &item, 0, mode);
    }
    item.Flags |= OPTIF_HIDE;
}

void EditItem(const PageContext* context, OPTITEM* item, auto edit) {
    if (!item) return;
    edit(*item);
    UpdateItem(context, *item);
}

std::wstring CoreName(UINT id) {
    wchar_t name[128] = {};
    LoadStringW(GetImageResourceModule(), id, name, std::size(name));
    return name;
}

bool HasTextName(const OPTITEM& item) {
    return item.pName && !IS_INTRESOURCE(item.pName);
}

// The current value of a device option of the model; nothing when the model has no such option.
struct DeviceOptionState {
    bool exists;
    const OptionRecord* value;
};

DeviceOptionState StateOf(const DevOption& options, const char* name) {
    const DeviceOptionList& list = *CurrentModel().pDeviceOptions;
    return {FindOption(list, name) != nullptr, CurrentDeviceOptionValue(options, list, name)};
}

void SyncFreeMemory(const PageContext* context, std::span<OPTITEM> items, int memoryIndex) {
    if (memoryIndex < 0 || memoryIndex > kMaxMemoryIndex) return;
    for (OPTITEM& item : items) {
        if (item.pName != MAKEINTRESOURCEW(kFreeMemoryItem)) continue;
        item.Sel = memoryIndex == 0 ? kFreeMemoryBase : kFreeMemoryExtended;
        UpdateItem(context, item, OEMCUIP_PRNPROP);
    }
}

}  // namespace

std::span<OPTITEM> GetCoreOptItems(const PageContext* context) {
    const DocumentBlock* block = GetDocumentBlock(context);
    if (!block || !block->commonUi || !block->commonUi->pDrvOptItems) return {};
    return {block->commonUi->pDrvOptItems, block->commonUi->cDrvOptItems};
}

OPTITEM* FindOptItemByPubId(std::span<OPTITEM> items, BYTE publicId) {
    const auto item = std::ranges::find(items, publicId, &OPTITEM::DMPubID);
    return item == items.end() ? nullptr : &*item;
}

OPTITEM* FindOptItemByName(std::span<OPTITEM> items, const wchar_t* name) {
    const auto item = std::ranges::find_if(items, [&](const OPTITEM& each) { return IsSameName(each.pName, name); });
    return item == items.end() ? nullptr : &*item;
}

void SelectOptParamByName(OPTITEM& item, const wchar_t* choiceName) {
    const auto choices = ChoicesOf(item);
    const auto found =
        std::ranges::find_if(choices, [&](const OPTPARAM& choice) { return IsSameName(choice.pData, choiceName); });
    item.Sel = found == choices.end() ? 0 : found - choices.begin();
}

void SetOptItemSelByPubId(const PageContext* context, BYTE publicId, LONG selection) {
    EditItem(context, FindOptItemByPubId(GetCoreOptItems(context), publicId),
             [&](OPTITEM& item) { item.Sel = selection; });
}

void SetOptItemSelByParamName(const PageContext* context, BYTE publicId, const wchar_t* choiceName) {
    EditItem(context, FindOptItemByPubId(GetCoreOptItems(context), publicId),
             [&](OPTITEM& item) { SelectOptParamByName(item, choiceName); });
}

void SetOptItemSelByName(const PageContext* context, const wchar_t* itemName, LONG selection) {
    EditItem(context, FindOptItemByName(GetCoreOptItems(context), itemName),
             [&](OPTITEM& item) { item.Sel = selection; });
}

void SetOptItemSelLast(const PageContext* context, BYTE publicId) {
    EditItem(context, FindOptItemByPubId(GetCoreOptItems(context), publicId),
             [](OPTITEM& item) { item.Sel = std::max<LONG>(ChoicesOf(item).size(), 1) - 1; });
}

void SetOptItemChecked(const PageContext* context, BYTE publicId, bool checked) {
    EditItem(context, FindOptItemByPubId(GetCoreOptItems(context), publicId), [&](OPTITEM& item) {
        item.Flags = checked ? item.Flags | OPTIF_ECB_CHECKED : item.Flags & ~OPTIF_ECB_CHECKED;
    });
}

void SyncInstalledOptionItems(const PageContext* context, const DevOption& options) {
    const std::span<OPTITEM> items = GetCoreOptItems(context);
    if (items.empty()) return;
    const std::wstring memoryName = CoreName(kMemory.coreName);
    const DeviceOptionState memory = StateOf(options, kMemory.deviceOption);
    std::vector<std::pair<std::wstring, DeviceOptionState>> switched;
    for (const InstalledOption& option : kSwitchedOptions) {
        switched.emplace_back(CoreName(option.coreName), StateOf(options, option.deviceOption));
    }
    const auto startsWith = [](const wchar_t* name, const std::wstring& prefix) {
        return !prefix.empty() && std::wstring_view(name).starts_with(prefix);
    };

    for (OPTITEM& item : items) {
        if (item.Level != kInstalledOptionLevel || !HasTextName(item)) continue;
        if (memory.exists && startsWith(item.pName, memoryName)) {
            const int index = memory.value ? memory.value->nValue : 0;
            item.Sel = index;
            UpdateItem(context, item, OEMCUIP_PRNPROP);
            SyncFreeMemory(context, items, index);
            continue;
        }
        const auto match =
            std::ranges::find_if(switched, [&](const auto& option) { return startsWith(item.pName, option.first); });
        if (match == switched.end() || !match->second.exists) continue;
        const OptionRecord* value = match->second.value;
        item.Sel = value && StartsWithNoCase(value->szKeyword, "Ena") ? 1 : 0;
        UpdateItem(context, item, OEMCUIP_PRNPROP);
    }
}

void SaveFreeMemory(const PageContext* context) {
    const HANDLE printer = GetPagePrinterHandle(context);
    for (const OPTITEM& item : GetCoreOptItems(context)) {
        if (item.pName != MAKEINTRESOURCEW(kFreeMemoryItem)) continue;
        WritePrinterData(printer, kFreeMemoryValue, StoredValue::Dword(item.Sel));
    }
}

}  // namespace orbelis::ui
