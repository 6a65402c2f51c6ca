// The numbered texts of the current model, and the message boxes made of them.
//
// The data file writes a line break as a backslash and an "n". A text that is missing is empty, and one that is not
// a fit format for its arguments is shown as it stands.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "base/format.h"

namespace orbelis::ui {

// How the data file writes a line break.
inline constexpr std::wstring_view kLineBreakMark = L"\\n";

// For message boxes and tooltips: a blank and a line feed.
std::wstring BreakLines(std::wstring text);

// For statics: CR LF.
std::wstring BreakStaticLines(std::wstring text);

// Puts `line` on a line of its own, and keeps `text` below `capacity` characters.
void AppendTextLine(std::wstring& text, std::wstring_view line, size_t capacity);

std::wstring FormatOrKeep(const std::wstring& format, std::initializer_list<FormatArgument> arguments);

// With their lines broken.
std::wstring GetMessageStr(int number);
std::wstring GetHintStr(int number);

bool HasMessageStr(int number);
bool MessageStrHasNumber(int number);

// The text and, when `tailId` is above 0, the tail are together the format of the arguments. Answers the button.
int ShowMessageBoxById(HWND owner, int captionId, int textId, int tailId, UINT style,
                       std::initializer_list<FormatArgument> arguments = {});

// Shows nothing, and answers false, when the caption or the text is empty.
bool ShowMessageStrBox(HWND owner, int captionId, int textId, UINT style);

// The system's text for `error`, under the caption of MessageStr `captionId`: for what could not be written.
void ShowSystemErrorBox(HWND owner, int captionId, DWORD error);

// Tells of settings that have been changed without asking.
void ShowChangeInformation(const std::wstring& text);

// Asks whether the change that this ChgMessageStr describes may be made.
bool ConfirmChange(HWND owner, int number);

// What precedes and what follows the first comma; two empty texts without one.
std::pair<std::wstring_view, std::wstring_view> SplitAtComma(std::wstring_view text);

}  // namespace orbelis::ui
