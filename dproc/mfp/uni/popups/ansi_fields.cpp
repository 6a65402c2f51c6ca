/*
 * Measures and cuts text by the bytes it takes in a code page, and checks an e-mail address and an
 * account code. WithinAnsiBytes does the cutting; ToAnsiWithin converts what it keeps, and
 * LimitEditToAnsiBytes writes it back into an edit control. The two checks change nothing and
 * accept an empty value.
 */
#include "dproc/mfp/uni/popups/ansi_fields.h"

#include <algorithm>

#include "base/text.h"
#include "common/dialogs/controls.h"

namespace orbelis::ui {
namespace {

constexpr size_t kMaxCheckedAddressBytes = kMaxEmailAddressBytes + 1;
constexpr int kLeastAccountCode = 2;
constexpr int kGreatestAccountCode = 9999;

size_t AnsiSize(std::wstring_view text, UINT codePage) {
    if (text.empty()) return 0;
    const int size =
        WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    return size > 0 ? static_cast<size_t>(size) : 0;
}

std::string ToCodePage(std::wstring_view text, UINT codePage) {
    std::string bytes(AnsiSize(text, codePage), '\0');
    if (!bytes.empty()) {
        WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                            static_cast<int>(bytes.size()), nullptr, nullptr);
    }
    return bytes;
}

}  // namespace

std::wstring_view WithinAnsiBytes(std::wstring_view text, size_t maxBytes, UINT codePage) {
    size_t used = 0;
    size_t end = 0;
    while (end < text.size()) {
        // A surrogate pair is one character.
        const size_t length = IS_HIGH_SURROGATE(text[end]) && end + 1 < text.size() ? 2 : 1;
        // A character that converts to nothing still counts as one byte. In code page 932 with
        // `maxBytes` 2, an "a" and a hiragana letter take 1 + 2 = 3 bytes, so only the "a" is
        // kept.
        used += std::max<size_t>(AnsiSize(text.substr(end, length), codePage), 1);
        if (used > maxBytes) break;
        end += length;
    }
    return text.substr(0, end);
}

std::string ToAnsiWithin(std::wstring_view text, size_t maxBytes, UINT codePage) {
    return ToCodePage(WithinAnsiBytes(text, maxBytes, codePage), codePage);
}

bool LimitEditToAnsiBytes(HWND dialog, int editId, size_t maxBytes) {
    const std::wstring text = DlgItemText(dialog, editId);
    const std::wstring_view kept = WithinAnsiBytes(text, maxBytes);
    if (kept.size() == text.size()) return false;
    DWORD start = 0, end = 0;
    // Read before the text is replaced, which resets the selection; both ends are then drawn back
    // to the kept length.
    SendDlgItemMessageW(dialog, editId, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    SetDlgItemTextW(dialog, editId, std::wstring(kept).c_str());
    const auto within = [&](DWORD position) { return std::min<DWORD>(position, static_cast<DWORD>(kept.size())); };
    SendDlgItemMessageW(dialog, editId, EM_SETSEL, within(start), within(end));
    return true;
}

bool IsValidEmailAddress(std::wstring_view address, UINT codePage) {
    if (address.empty()) return true;
    const std::string bytes = ToCodePage(address.substr(0, kMaxCheckedAddressBytes), codePage);
    if (bytes.empty()) return true;
    // Goes before the count of at signs, since the trail byte of a double-byte character can have
    // the value of '@'.
    if (std::ranges::any_of(bytes, [&](char byte) { return IsDBCSLeadByteEx(codePage, static_cast<BYTE>(byte)); }))
        return false;
    return std::ranges::count(bytes, '@') == 1 && bytes.front() != '@' && bytes.back() != '@';
}

bool IsAcceptedAccountCode(std::string_view code) {
    if (code.empty()) return true;
    // So "0001" is refused, "0002" passes, and "12" fails by its length.
    const int value = LeadingDigits(code);
    return code.size() == kAccountCodeLength && value >= kLeastAccountCode && value <= kGreatestAccountCode;
}

}  // namespace orbelis::ui
