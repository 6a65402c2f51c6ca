// The arrays in which DeviceCapabilities answers.
#pragma once

#include <windows.h>

#include <array>
#include <cstring>
#include <span>
#include <vector>

#include "base/text.h"

namespace orbelis {

template <std::size_t Capacity = 64>
std::array<wchar_t, Capacity> SlotOf(std::wstring_view name) {
    std::array<wchar_t, Capacity> slot;
    CopyText(slot, name);
    return slot;
}

/// Writes `toSlot` of each item, and zeros up to `leastCount`. Answers the number of slots.
template <class Items, class ToSlot>
DWORD WriteList(void* output, const Items& items, ToSlot toSlot, DWORD leastCount = 0) {
    std::vector<std::decay_t<std::invoke_result_t<ToSlot, decltype(*items.begin())>>> slots;
    for (const auto& item : items) slots.push_back(toSlot(item));
    if (slots.size() < leastCount) slots.resize(leastCount);
    if (output && !slots.empty()) std::memcpy(output, slots.data(), std::span(slots).size_bytes());
    return slots.size();
}

}  // namespace orbelis
