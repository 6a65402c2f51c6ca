// The texts of the device library's dialogs, from the model's tables. A text that the table lacks leaves the
// template's.
#pragma once

#include <windows.h>

#include <span>
#include <string_view>
#include <utility>

namespace orbelis::device {

// The buttons that every dialog has, from the common table.
void SetPageTexts(HWND dialog);

// The caption, by the section's own name, and each control by its key.
void SetDialogTexts(HWND dialog, std::string_view section, std::span<const std::pair<int, std::string_view>> texts);

}  // namespace orbelis::device
