#include "base/xml_escape.h"

#include <windows.h>

#include <optional>

namespace orbelis {
namespace {

// What stands for the character at `index`; nothing when it stands for itself.
std::optional<std::wstring_view> Substitute(std::wstring_view text, std::size_t index) {
    const wchar_t c = text[index];
    switch (c) {
        case L'&': return L"&amp;";
        case L'<': return L"&lt;";
        case L'>': return L"&gt;";
        case L'"': return L"&quot;";
        case L'\'': return L"&apos;";
        case L'\t': return L"&#9;";
        case L'\n': return L"&#10;";
        case L'\r': return L"&#13;";
    }
    const bool halfAPair = (IS_HIGH_SURROGATE(c) && (index + 1 == text.size() || !IS_LOW_SURROGATE(text[index + 1]))) ||
                           (IS_LOW_SURROGATE(c) && (index == 0 || !IS_HIGH_SURROGATE(text[index - 1])));
    if (c < L' ' || c >= 0xFFFE || halfAPair) return L"";
    return std::nullopt;
}

}  // namespace

void AppendEscapedXml(std::wstring& out, std::wstring_view text) {
    std::size_t copied = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (const auto substitute = Substitute(text, index)) {
            out.append(text, copied, index - copied).append(*substitute);
            copied = index + 1;
        }
    }
    out.append(text, copied);
}

std::wstring EscapeXmlText(std::wstring_view text) {
    std::wstring escaped;
    AppendEscapedXml(escaped, text);
    return escaped;
}

}  // namespace orbelis
