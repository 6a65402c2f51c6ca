#include "xps/filter/framework/markup/page_outline.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/text.h"

namespace orbelis::xps {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kResources = "FixedPage.Resources";
constexpr std::string_view kXmlNamespace = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view kXmlnsNamespace = "http://www.w3.org/2000/xmlns/";

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsNameChar(char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool IsXmlChar(uint32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

struct QName {
    std::string_view prefix;  // empty when there is none
    std::string_view local;
    std::string_view whole;
};

// Checks a whole page in one pass, as strictly as a namespace-aware parser would and then some: whatever it is not sure
// of (names outside ASCII, comments, text, namespaces that are more than plain URIs, prefixed attributes with one local
// name) it leaves to the parser. It reads only UTF-8, and nothing but elements.
class PageScanner {
public:
    explicit PageScanner(std::string_view page) : page_(page) {}

    std::optional<PageOutline> Scan() {
        if (page_.starts_with(kByteOrderMark)) at_ = kByteOrderMark.size();
        if (page_.substr(at_).starts_with("<?xml") && !ReadDeclaration()) return std::nullopt;
        SkipBlanks();
        if (!ReadElements()) return std::nullopt;
        SkipBlanks();
        if (at_ != page_.size()) return std::nullopt;
        const size_t head = resourcesEnd_ ? resourcesEnd_ : rootStartEnd_;
        return PageOutline{page_.substr(0, head), page_.substr(head, rootEndTag_ - head), page_.substr(rootEndTag_)};
    }

private:
    struct Binding {
        std::string_view prefix;
        size_t depth;
    };

    bool AtEnd() const { return at_ >= page_.size(); }
    char Peek() const { return AtEnd() ? '\0' : page_[at_]; }

    bool Take(std::string_view text) {
        if (!page_.substr(at_).starts_with(text)) return false;
        at_ += text.size();
        return true;
    }

    // Whether there was any.
    bool SkipBlanks() {
        const size_t start = at_;
        while (!AtEnd() && IsBlank(page_[at_])) ++at_;
        return at_ > start;
    }

    // version, then encoding and standalone, each optional, in that order. Only UTF-8 may be named.
    bool ReadDeclaration() {
        at_ += 5;
        std::string_view name, value;
        if (!SkipBlanks() || !ReadPseudoAttribute(name, value) || name != "version" || value != "1.0") return false;
        for (const std::string_view next : {"encoding", "standalone"}) {
            const size_t before = at_;
            if (!SkipBlanks() || !ReadPseudoAttribute(name, value) || name != next) {
                at_ = before;
                continue;
            }
            if (name == "encoding" && !EqualsNoCase(value, "UTF-8")) return false;
            if (name == "standalone" && value != "yes" && value != "no") return false;
        }
        SkipBlanks();
        return Take("?>");
    }

    bool ReadPseudoAttribute(std::string_view& name, std::string_view& value) {
        const size_t start = at_;
        while (!AtEnd() && IsNameStart(page_[at_])) ++at_;
        name = page_.substr(start, at_ - start);
        return ReadValue(value);
    }

    // "=" and a quoted text, with blanks around the "=".
    bool ReadValue(std::string_view& value) {
        SkipBlanks();
        if (!Take("=")) return false;
        SkipBlanks();
        const char quote = Peek();
        if (quote != '"' && quote != '\'') return false;
        const size_t end = page_.find(quote, at_ + 1);
        if (end == page_.npos) return false;
        value = page_.substr(at_ + 1, end - at_ - 1);
        at_ = end + 1;
        return true;
    }

    // From the root's start tag to its end tag, with blanks between tags and nothing else.
    bool ReadElements() {
        do {
            SkipBlanks();
            if (!Take("<")) return false;
            if (Take("/")) {
                if (!ReadEndTag()) return false;
            } else if (!ReadStartTag()) {
                return false;
            }
        } while (!open_.empty());
        return true;
    }

    bool ReadStartTag() {
        QName name;
        if (!ReadQName(name) || name.prefix == "xmlns") return false;
        const size_t depth = open_.size();
        if (depth == 0 && name.whole != "FixedPage") return false;
        attributes_.clear();
        for (bool blank = SkipBlanks(); !AtEnd() && Peek() != '>' && Peek() != '/'; blank = SkipBlanks()) {
            if (!blank || !ReadAttribute(depth)) return false;
        }
        if (!ArePrefixesBound(name)) return false;
        const bool empty = Take("/");
        if (!Take(">") || (empty && depth == 0)) return false;
        if (depth == 0) rootStartEnd_ = at_;
        if (depth == 1 && ++children_ == 1 && name.whole == kResources && empty) resourcesEnd_ = at_;
        if (empty) {
            EndScope(depth);
        } else {
            open_.push_back(name.whole);
        }
        return true;
    }

    bool ReadEndTag() {
        const size_t start = at_ - 2;
        QName name;
        if (open_.empty() || !ReadQName(name) || name.whole != open_.back()) return false;
        SkipBlanks();
        if (!Take(">")) return false;
        open_.pop_back();
        EndScope(open_.size());
        if (open_.empty()) rootEndTag_ = start;
        if (open_.size() == 1 && children_ == 1 && name.whole == kResources) resourcesEnd_ = at_;
        return true;
    }

    bool ReadQName(QName& name) {
        const size_t start = at_;
        if (!ReadNcName()) return false;
        const size_t colon = at_;
        if (Take(":") && !ReadNcName()) return false;
        name.whole = page_.substr(start, at_ - start);
        name.prefix = colon == at_ ? std::string_view() : page_.substr(start, colon - start);
        name.local = colon == at_ ? name.whole : page_.substr(colon + 1, at_ - colon - 1);
        return true;
    }

    bool ReadNcName() {
        if (!IsNameStart(Peek())) return false;
        while (!AtEnd() && IsNameChar(page_[at_])) ++at_;
        return true;
    }

    bool ReadAttribute(size_t depth) {
        QName name;
        std::string_view value;
        if (!ReadQName(name) || !ReadValue(value) || !IsSoundValue(value) || !IsNewAttribute(name)) return false;
        attributes_.push_back(name);
        if (name.whole == "xmlns") return IsSoundNamespace(value);
        if (name.prefix != "xmlns") return true;
        if (name.local == "xml" || name.local == "xmlns" || value.empty() || !IsSoundNamespace(value)) return false;
        bindings_.push_back({name.local, depth});
        return true;
    }

    // No two attributes may have one name, nor, to be sure, one local name under prefixes.
    bool IsNewAttribute(const QName& name) const {
        for (const QName& other : attributes_) {
            if (other.whole == name.whole) return false;
            if (!name.prefix.empty() && !other.prefix.empty() && other.local == name.local) return false;
        }
        return true;
    }

    // The parser wants a URI, and the reserved namespaces must not be bound. A reference could spell either.
    static bool IsSoundNamespace(std::string_view value) {
        const auto isUriChar = [](char c) {
            return IsNameChar(c) || std::string_view(":/?#[]@!$'()*+,;=~%").find(c) != std::string_view::npos;
        };
        return std::ranges::all_of(value, isUriChar) && value != kXmlNamespace && value != kXmlnsNamespace;
    }

    bool ArePrefixesBound(const QName& element) const {
        if (!IsBound(element.prefix)) return false;
        for (const QName& attribute : attributes_) {
            if (attribute.prefix != "xmlns" && !IsBound(attribute.prefix)) return false;
        }
        return true;
    }

    bool IsBound(std::string_view prefix) const {
        if (prefix.empty() || prefix == "xml") return true;
        for (auto binding = bindings_.rbegin(); binding != bindings_.rend(); ++binding) {
            if (binding->prefix == prefix) return true;
        }
        return false;
    }

    // Of the element at `depth`, once it has ended.
    void EndScope(size_t depth) {
        while (!bindings_.empty() && bindings_.back().depth >= depth) bindings_.pop_back();
    }

    // Characters of XML in well-formed UTF-8, no "<", and only references that need no document type.
    static bool IsSoundValue(std::string_view value) {
        for (size_t i = 0; i < value.size();) {
            const auto byte = static_cast<unsigned char>(value[i]);
            if (byte == '<') return false;
            if (byte == '&') {
                if (!SkipReference(value, i)) return false;
            } else if (byte < 0x80) {
                if (!IsXmlChar(byte)) return false;
                ++i;
            } else if (!SkipUtf8(value, i)) {
                return false;
            }
        }
        return true;
    }

    static bool SkipReference(std::string_view value, size_t& i) {
        const size_t end = value.find(';', i);
        if (end == value.npos) return false;
        const std::string_view name = value.substr(i + 1, end - i - 1);
        i = end + 1;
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

    // One character of two to four bytes: no overlong form, no surrogate, nothing above U+10FFFF.
    static bool SkipUtf8(std::string_view value, size_t& i) {
        const auto byte = [&](size_t at) { return at < value.size() ? static_cast<unsigned char>(value[at]) : 0u; };
        const unsigned lead = byte(i);
        size_t length;
        uint32_t code;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, code = lead & 0x07;
        } else {
            return false;
        }
        for (size_t k = 1; k < length; ++k) {
            const unsigned next = byte(i + k);
            if ((next & 0xC0) != 0x80) return false;
            code = code << 6 | (next & 0x3F);
        }
        constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[length] || !IsXmlChar(code)) return false;
        i += length;
        return true;
    }

    std::string_view page_;
    size_t at_ = 0;
    std::vector<std::string_view> open_;  // the names of the elements that have not ended
    std::vector<Binding> bindings_;
    std::vector<QName> attributes_;  // of the start tag in hand
    size_t children_ = 0;            // of the root, so far
    size_t rootStartEnd_ = 0;
    size_t resourcesEnd_ = 0;  // after the root's first child, when that is FixedPage.Resources
    size_t rootEndTag_ = 0;
};

}  // namespace

std::optional<PageOutline> FindPageOutline(std::string_view page) {
    return PageScanner(page).Scan();
}

}  // namespace orbelis::xps
