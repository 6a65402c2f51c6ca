#include "xps/filter/framework/markup/xml_lexis.h"

#include <emmintrin.h>

#include <bit>
#include <cstdint>

#include "base/text.h"

namespace orbelis::xps {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A character of one byte that XML allows anywhere in text: the common case, which needs no decoding.
bool IsPrintableAscii(char c) {
    return c >= 0x20 && c < 0x7F;
}

// Pages are read sixteen bytes at a time, and a block with nothing worth a closer look is passed whole.
constexpr size_t kBlock = sizeof(__m128i);

__m128i LoadBlock(std::string_view bytes, size_t at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + at));
}

// A bit for each byte of the block that is printable ASCII, a tab or a line break: characters that need no decoding.
unsigned PlainBytesOf(__m128i block) {
    const __m128i printable =
        _mm_and_si128(_mm_cmpgt_epi8(block, _mm_set1_epi8(0x1F)), _mm_cmplt_epi8(block, _mm_set1_epi8(0x7F)));
    const __m128i breaks = _mm_or_si128(
        _mm_cmpeq_epi8(block, _mm_set1_epi8('\n')),
        _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(block, _mm_set1_epi8('\t'))));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(printable, breaks)));
}

// A bit for each "<", "&" and `quote` of the block.
unsigned MarkupBytesOf(__m128i block, char quote) {
    const __m128i markup =
        _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('<')), _mm_cmpeq_epi8(block, _mm_set1_epi8('&')));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(markup, _mm_cmpeq_epi8(block, _mm_set1_epi8(quote)))));
}

bool IsMarkupByte(char c, char quote) {
    return c == '<' || c == '&' || c == quote;
}

// The first "<", "&" or `quote` from `at`, or the end.
size_t FindMarkupByte(std::string_view text, size_t at, char quote) {
    for (; at + kBlock <= text.size(); at += kBlock) {
        if (const unsigned found = MarkupBytesOf(LoadBlock(text, at), quote)) return at + std::countr_zero(found);
    }
    while (at < text.size() && !IsMarkupByte(text[at], quote)) ++at;
    return at;
}

// Passes the reference that starts with the "&" at `at`, if it is one that needs no document type.
bool SkipReference(std::string_view text, size_t& at) {
    const size_t end = text.find(';', at);
    if (end == text.npos || !IsSoundXmlReference(text.substr(at + 1, end - at - 1))) return false;
    at = end + 1;
    return true;
}

// One character of one to four bytes at `at`, which it passes.
bool SkipXmlChar(std::string_view bytes, size_t& at) {
    const auto byte = [&](size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u; };
    const unsigned lead = byte(at);
    size_t length;
    char32_t code;
    if (lead < 0x80) {
        length = 1, code = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07;
    } else {
        return false;
    }
    for (size_t k = 1; k < length; ++k) {
        const unsigned next = byte(at + k);
        if ((next & 0xC0) != 0x80) return false;
        code = code << 6 | (next & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || !IsXmlChar(code)) return false;
    at += length;
    return true;
}

// A pseudo-attribute of the declaration: a name, "=" with blanks around it, and a quoted value.
class DeclarationReader {
public:
    DeclarationReader(std::string_view page, size_t at) : page_(page), at_(at) {}

    std::optional<size_t> Read() {
        std::string_view name, value;
        if (!SkipBlanks() || !ReadPseudoAttribute(name, value) || name != "version" || value != "1.0")
            return std::nullopt;
        for (const std::string_view next : {"encoding", "standalone"}) {
            const size_t before = at_;
            if (!SkipBlanks() || !ReadPseudoAttribute(name, value) || name != next) {
                at_ = before;
                continue;
            }
            if (name == "encoding" && !EqualsNoCase(value, "UTF-8")) return std::nullopt;
            if (name == "standalone" && value != "yes" && value != "no") return std::nullopt;
        }
        SkipBlanks();
        if (!page_.substr(at_).starts_with("?>")) return std::nullopt;
        return at_ + 2;
    }

private:
    // Whether there was any.
    bool SkipBlanks() {
        const size_t start = at_;
        while (at_ < page_.size() && IsXmlBlank(page_[at_])) ++at_;
        return at_ > start;
    }

    bool ReadPseudoAttribute(std::string_view& name, std::string_view& value) {
        const size_t start = at_;
        while (at_ < page_.size() && IsXmlNameStart(page_[at_])) ++at_;
        name = page_.substr(start, at_ - start);
        SkipBlanks();
        if (!page_.substr(at_).starts_with('=')) return false;
        ++at_;
        SkipBlanks();
        if (at_ >= page_.size() || (page_[at_] != '"' && page_[at_] != '\'')) return false;
        const size_t end = page_.find(page_[at_], at_ + 1);
        if (end == page_.npos) return false;
        value = page_.substr(at_ + 1, end - at_ - 1);
        at_ = end + 1;
        return true;
    }

    std::string_view page_;
    size_t at_;
};

}  // namespace

bool IsSoundXmlText(std::string_view bytes) {
    for (size_t at = 0; at < bytes.size();) {
        // Page markup is mostly printable ASCII, which needs no decoding.
        if (at + kBlock <= bytes.size()) {
            const unsigned plain = PlainBytesOf(LoadBlock(bytes, at));
            at += std::countr_one(plain);
            if (plain == 0xFFFF) continue;
        }
        if (IsPrintableAscii(bytes[at])) {
            ++at;
        } else if (!SkipXmlChar(bytes, at)) {
            return false;
        }
    }
    return true;
}

bool IsSoundXmlReference(std::string_view name) {
    if (!name.starts_with('#'))
        return name == "lt" || name == "gt" || name == "amp" || name == "apos" || name == "quot";
    const bool hex = name.starts_with("#x");
    const std::string_view digits = name.substr(hex ? 2 : 1);
    if (digits.empty() || digits.size() > 8) return false;
    uint32_t code = 0;
    for (const char c : digits) {
        uint32_t digit;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
            digit = (c | 0x20) - 'a' + 10;
        } else {
            return false;
        }
        code = code * (hex ? 16 : 10) + digit;
        if (code > 0x10FFFF) return false;
    }
    return IsXmlChar(code);
}

std::optional<size_t> FindXmlValueEnd(std::string_view text, size_t at, char quote) {
    for (at = FindMarkupByte(text, at, quote); at < text.size(); at = FindMarkupByte(text, at, quote)) {
        if (text[at] == quote) return at;
        if (text[at] == '<' || !SkipReference(text, at)) return std::nullopt;
    }
    return std::nullopt;
}

std::optional<size_t> SkipXmlDeclaration(std::string_view page) {
    const size_t at = page.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    if (!page.substr(at).starts_with("<?xml")) return at;
    return DeclarationReader(page, at + 5).Read();
}

}  // namespace orbelis::xps
