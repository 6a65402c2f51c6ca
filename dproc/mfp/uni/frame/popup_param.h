// The parameter of a popup that runs without a property sheet, at job time. A dialog procedure gets
// either this or a page's context through the same LPARAM, and tells them apart by the signature.
// The block owns nothing.
#pragma once

#include <windows.h>

#include <cstdint>

namespace orbelis {

inline constexpr std::uint32_t kPopupSignature = 0x504F5050;  // "PPOP"
inline constexpr std::uint32_t kMaxPopupItems = 10;

/// Stands for any kind of popup or data in the calls that test one.
inline constexpr std::uint32_t kAnyPopupKind = 0;

struct PopupParam {
    std::uint32_t signature;
    std::uint32_t kind;
    std::uint32_t dataKind;
    void* data;
    std::uint32_t itemCount;
    void* items[kMaxPopupItems];
};
static_assert(sizeof(PopupParam) == 60);

// These change nothing and answer false for a kind of 0, a null pointer or a number out of range.
bool InitPopupParam(PopupParam& block, std::uint32_t kind, std::uint32_t itemCount);
bool SetPopupParamData(PopupParam& block, std::uint32_t dataKind, void* data);
bool SetPopupParamItem(PopupParam& block, std::uint32_t index, void* item);

// These answer null for a null block and when it has nothing of the sort.
void* GetPopupParamItem(const PopupParam* block, std::uint32_t index);
void* GetPopupParamData(const PopupParam* block, std::uint32_t dataKind);

/// The block that a dialog's parameter points to, if it is one and of that kind.
PopupParam* CheckPopupParam(void* parameter, std::uint32_t kind);

/// Notes in the window's user data that it runs on a PopupParam.
void MarkPopupWindow(HWND window);
bool IsPopupWindow(HWND window);

}  // namespace orbelis
