// Fields of the settings that the printer takes in the ANSI code page, where one character may take two bytes: the
// e-mail address, limited in bytes, and the account-track code. The code page is a parameter only for the tests.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace orbelis::ui {

inline constexpr size_t kMaxEmailAddressBytes = 128;
inline constexpr size_t kAccountCodeLength = 4;

// The longest beginning of `text` whose ANSI form takes at most `maxBytes`. No character is split.
std::wstring_view WithinAnsiBytes(std::wstring_view text, size_t maxBytes, UINT codePage = CP_ACP);

// The ANSI form of that beginning.
std::string ToAnsiWithin(std::wstring_view text, size_t maxBytes, UINT codePage = CP_ACP);

// For EN_UPDATE: cuts the edit's text to `maxBytes` and keeps the selection. True when it had to.
bool LimitEditToAnsiBytes(HWND dialog, int editId, size_t maxBytes);

// Empty, or exactly one at sign that is neither first nor last, and no double-byte character.
bool IsValidEmailAddress(std::wstring_view address, UINT codePage = CP_ACP);

// Empty, or four characters whose leading digits make a number from 2 to 9999.
bool IsAcceptedAccountCode(std::string_view code);

}  // namespace orbelis::ui
