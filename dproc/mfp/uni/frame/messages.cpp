/*
 * Turns the numbered texts of the current model into strings and message boxes. A text is looked
 * up, joined with others where needed, freed of its line break marks and then, where it takes
 * arguments, formatted. The model is asked anew at each call, so the right one must be current
 * beforehand.
 */
#include "dproc/mfp/uni/frame/messages.h"

#include "base/text.h"
#include "common/model/model_context.h"
#include "generated/text_ids.h"

namespace orbelis::ui {

std::wstring BreakLines(std::wstring text) {
    ReplaceAll(text, kLineBreakMark, L" \n");
    return text;
}

std::wstring BreakStaticLines(std::wstring text) {
    ReplaceAll(text, kLineBreakMark, L"\r\n");
    return text;
}

void AppendTextLine(std::wstring& text, std::wstring_view line, size_t capacity) {
    if (!text.empty()) text += L"\r\n";
    text += line;
    // The capacity includes the terminating null and must be at least 1. With 10, "abcde" and
    // "fghi" would make 11 characters with the line break, and are cut to 9, ending in "fg".
    if (text.size() >= capacity) text.resize(capacity - 1);
}

std::wstring FormatOrKeep(const std::wstring& format, std::initializer_list<FormatArgument> arguments) {
    return FormatList(format, arguments).value_or(format);
}

std::wstring GetMessageStr(int number) {
    return BreakLines(CurrentModel().texts.MessageStr[number]);
}

std::wstring GetHintStr(int number) {
    return BreakLines(CurrentModel().texts.HintStr[number]);
}

bool HasMessageStr(int number) {
    return !CurrentModel().texts.MessageStr[number].empty();
}

bool MessageStrHasNumber(int number) {
    // Lets a caller find out whether the text takes a number before passing one.
    return CurrentModel().texts.MessageStr[number].find(L"%d") != std::wstring::npos;
}

int ShowMessageBoxById(HWND owner, int captionId, int textId, int tailId, UINT style,
                       std::initializer_list<FormatArgument> arguments) {
    std::wstring format = GetMessageStr(textId);
    // The tail is joined before formatting, so arguments may fall in either part. The length limit
    // applies to the joined format, not to the finished message.
    if (tailId > 0) format = (format + GetMessageStr(tailId)).substr(0, MessageStrTable::kMaxLength);
    return MessageBoxW(owner, FormatOrKeep(format, arguments).c_str(), GetMessageStr(captionId).c_str(), style);
}

bool ShowMessageStrBox(HWND owner, int captionId, int textId, UINT style) {
    if (!HasMessageStr(captionId) || !HasMessageStr(textId)) return false;
    MessageBoxW(owner, GetMessageStr(textId).c_str(), GetMessageStr(captionId).c_str(), style);
    return true;
}

void ShowSystemErrorBox(HWND owner, int captionId, DWORD error) {
    wchar_t* text = nullptr;
    // IGNORE_INSERTS is needed because system texts may hold placeholders for which no arguments
    // are passed. The system allocates the buffer, hence LocalFree below; if it has no text for
    // the code, the pointer stays null and the bare number is shown.
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    const std::wstring message = text ? text : std::to_wstring(error);
    LocalFree(text);
    MessageBoxW(owner, message.c_str(), GetMessageStr(captionId).c_str(), MB_ICONWARNING);
}

void ShowChangeInformation(const std::wstring& text) {
    // With no owner passed in, the thread's active window is used, so that the box blocks the
    // dialog in front.
    MessageBoxW(GetActiveWindow(), BreakLines(text).c_str(),
                BreakLines(CurrentModel().texts.ChgMessageStr[kChangeMessageCaption]).c_str(), MB_ICONINFORMATION);
}

bool ConfirmChange(HWND owner, int number) {
    const MessageStrTable& texts = CurrentModel().texts.ChgMessageStr;
    // The common question comes first, followed by the text for this change. Closing the box
    // counts as no.
    return MessageBoxW(owner, BreakLines(texts[kChangeMessageQuestion] + texts[number]).c_str(),
                       BreakLines(texts[kChangeMessageCaption]).c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

std::pair<std::wstring_view, std::wstring_view> SplitAtComma(std::wstring_view text) {
    const size_t comma = text.find(L',');
    if (comma == std::wstring_view::npos) return {};
    // Only the first comma splits: "a,b,c" gives "a" and "b,c". Both are views into the caller's
    // text.
    return {text.substr(0, comma), text.substr(comma + 1)};
}

}  // namespace orbelis::ui
