#include "base/encoding.h"

#include <windows.h>

#include <algorithm>
#include <charconv>

namespace orbelis {
namespace {

template <class Char>
bool IsAscii(std::basic_string_view<Char> text) {
    return std::ranges::all_of(text, [](Char c) { return static_cast<std::make_unsigned_t<Char>>(c) < 0x80; });
}

// Keywords and markup are nearly always ASCII, which is the same in every code page and needs no system call.
void AppendNarrow(std::string& out, std::wstring_view text, UINT codePage) {
    const std::size_t start = out.size();
    if (IsAscii(text)) {
        out.resize(start + text.size());
        std::ranges::transform(text, out.data() + start, [](wchar_t c) { return static_cast<char>(c); });
        return;
    }
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    out.resize(start + size);
    WideCharToMultiByte(codePage, 0, text.data(), length, out.data() + start, size, nullptr, nullptr);
}

std::wstring Widen(std::string_view text, UINT codePage) {
    if (IsAscii(text)) return {text.begin(), text.end()};
    // No encoding needs more UTF-16 units than it has bytes.
    std::wstring wide(text.size(), L'\0');
    const int size = static_cast<int>(text.size());
    wide.resize(MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), size));
    return wide;
}

}  // namespace

void AppendUtf8(std::string& out, std::wstring_view text) {
    AppendNarrow(out, text, CP_UTF8);
}

std::string ToUtf8(std::wstring_view text) {
    std::string narrow;
    AppendNarrow(narrow, text, CP_UTF8);
    return narrow;
}

std::wstring FromUtf8(std::string_view text) {
    return Widen(text, CP_UTF8);
}

std::string ToAnsi(std::wstring_view text) {
    std::string narrow;
    AppendNarrow(narrow, text, CP_ACP);
    return narrow;
}

std::wstring FromCodePage(std::string_view text, unsigned codePage) {
    return Widen(text, codePage);
}

std::wstring FromAnsi(std::string_view text) {
    return Widen(text, CP_ACP);
}

std::string ToHex(ByteView bytes) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string digits;
    digits.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        digits += kDigits[byte / 16];
        digits += kDigits[byte % 16];
    }
    return digits;
}

std::optional<Bytes> FromHex(std::string_view digits) {
    if (digits.size() % 2 != 0) return std::nullopt;
    Bytes bytes(digits.size() / 2);
    const char* pair = digits.data();
    for (std::uint8_t& byte : bytes) {
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
        pair += 2;
    }
    return bytes;
}

}  // namespace orbelis
