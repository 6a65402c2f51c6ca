#include "dproc/mfp/uni/frame/core_items.h"

#include <algorithm>
#include <cwchar>
#include <span>

namespace orbelis::ui {
namespace {

bool IsSameName(const wchar_t* a, const wchar_t* b) {
    return IS_INTRESOURCE(a) || IS_INTRESOURCE(b) ? a == b : std::wcscmp(a, b) == 0;
}

std::span<OPTITEM> CoreItems(const PageContext* context) {
    const DocumentBlock* block = GetDocumentBlock(context);
    if (!block || !block->commonUi || !block->commonUi->pDrvOptItems) return {};
    return {block->commonUi->pDrvOptItems, block->commonUi->cDrvOptItems};
}

std::span<const OPTPARAM> ChoicesOf(const OPTITEM& item) {
    if (!item.pOptType || !item.pOptType->pOptParam) return {};
    return {item.pOptType->pOptParam, item.pOptType->Count};
}

// The core passes over a hidden item.
void UpdateItem(const PageContext* context, OPTITEM& item) {
    const DocumentBlock& block = *GetDocumentBlock(context);
    item.Flags = (item.Flags & ~OPTIF_HIDE) | OPTIF_CHANGED;
    if (block.driverUi && block.sheetParams) {
        block.driverUi->DrvUpdateUISetting(block.sheetParams->poemuiobj, &item, 0, OEMCUIP_DOCPROP);
    }
    item.Flags |= OPTIF_HIDE;
}

void EditItem(const PageContext* context, auto isWanted, auto edit) {
    const std::span<OPTITEM> items = CoreItems(context);
    const auto item = std::ranges::find_if(items, isWanted);
    if (item == items.end()) return;
    edit(*item);
    UpdateItem(context, *item);
}

auto WithPublicId(BYTE publicId) {
    return [publicId](const OPTITEM& item) { return item.DMPubID == publicId; };
}

}  // namespace

void SetOptItemSelByPubId(const PageContext* context, BYTE publicId, LONG selection) {
    EditItem(context, WithPublicId(publicId), [&](OPTITEM& item) { item.Sel = selection; });
}

void SetOptItemSelByParamName(const PageContext* context, BYTE publicId, const wchar_t* choiceName) {
    EditItem(context, WithPublicId(publicId), [&](OPTITEM& item) {
        const auto choices = ChoicesOf(item);
        const auto found =
            std::ranges::find_if(choices, [&](const OPTPARAM& choice) { return IsSameName(choice.pData, choiceName); });
        item.Sel = found == choices.end() ? 0 : found - choices.begin();
    });
}

void SetOptItemSelByName(const PageContext* context, const wchar_t* itemName, LONG selection) {
    const auto hasName = [&](const OPTITEM& item) { return IsSameName(item.pName, itemName); };
    EditItem(context, hasName, [&](OPTITEM& item) { item.Sel = selection; });
}

void SetOptItemSelLast(const PageContext* context, BYTE publicId) {
    EditItem(context, WithPublicId(publicId),
             [](OPTITEM& item) { item.Sel = std::max<LONG>(ChoicesOf(item).size(), 1) - 1; });
}

void SetOptItemChecked(const PageContext* context, BYTE publicId, bool checked) {
    EditItem(context, WithPublicId(publicId), [&](OPTITEM& item) {
        item.Flags = checked ? item.Flags | OPTIF_ECB_CHECKED : item.Flags & ~OPTIF_ECB_CHECKED;
    });
}

}  // namespace orbelis::ui
