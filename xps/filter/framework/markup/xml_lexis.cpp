#include "xps/filter/framework/markup/xml_lexis.h"

#include <cstdint>

#include "base/text.h"

namespace orbelis::xps {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A character of one byte that XML allows anywhere in text: the common case, which needs no decoding.
bool IsPrintableAscii(char c) {
    return c >= 0x20 && c < 0x7F;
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

bool IsSoundXmlValue(std::string_view value) {
    return IsSoundXmlText(value) && IsSoundXmlValueOfSoundText(value);
}

bool IsSoundXmlValueOfSoundText(std::string_view value) {
    for (size_t at = 0; at < value.size(); ++at) {
        if (value[at] == '<') return false;
        if (value[at] == '&') {
            const size_t end = value.find(';', at);
            if (end == value.npos || !IsSoundXmlReference(value.substr(at + 1, end - at - 1))) return false;
            at = end;
        }
    }
    return true;
}

std::optional<size_t> SkipXmlDeclaration(std::string_view page) {
    const size_t at = page.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    if (!page.substr(at).starts_with("<?xml")) return at;
    return DeclarationReader(page, at + 5).Read();
}

}  // namespace orbelis::xps
