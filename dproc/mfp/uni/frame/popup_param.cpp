#include "dproc/mfp/uni/frame/popup_param.h"

namespace orbelis {
namespace {

bool HasItem(const PopupParam& block, std::uint32_t index) {
    return index < block.itemCount && index < kMaxPopupItems;
}

bool Matches(std::uint32_t kind, std::uint32_t wanted) {
    return wanted == kAnyPopupKind || wanted == kind;
}

}  // namespace

bool InitPopupParam(PopupParam& block, std::uint32_t kind, std::uint32_t itemCount) {
    if (kind == 0 || itemCount == 0 || itemCount > kMaxPopupItems) return false;
    block = {.signature = kPopupSignature, .kind = kind, .itemCount = itemCount};
    return true;
}

bool SetPopupParamData(PopupParam& block, std::uint32_t dataKind, void* data) {
    if (dataKind == 0 || !data) return false;
    block.dataKind = dataKind;
    block.data = data;
    return true;
}

bool SetPopupParamItem(PopupParam& block, std::uint32_t index, void* item) {
    if (!item || !HasItem(block, index)) return false;
    block.items[index] = item;
    return true;
}

void* GetPopupParamItem(const PopupParam* block, std::uint32_t index) {
    return block && HasItem(*block, index) ? block->items[index] : nullptr;
}

void* GetPopupParamData(const PopupParam* block, std::uint32_t dataKind) {
    return block && Matches(block->dataKind, dataKind) ? block->data : nullptr;
}

PopupParam* CheckPopupParam(void* parameter, std::uint32_t kind) {
    auto* block = static_cast<PopupParam*>(parameter);
    if (!block || block->signature != kPopupSignature) return nullptr;
    return block->kind != 0 && block->itemCount != 0 && Matches(block->kind, kind) ? block : nullptr;
}

void MarkPopupWindow(HWND window) {
    SetWindowLongPtrW(window, GWLP_USERDATA, kPopupSignature);
}

bool IsPopupWindow(HWND window) {
    return GetWindowLongPtrW(window, GWLP_USERDATA) == kPopupSignature;
}

}  // namespace orbelis
