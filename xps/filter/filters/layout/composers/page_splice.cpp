#include "xps/filter/filters/layout/composers/page_splice.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <unordered_map>

#include "base/encoding.h"
#include "base/text.h"
#include "xps/filter/framework/markup/markup_copier.h"
#include "xps/filter/framework/markup/part_uri.h"

namespace orbelis::xps {
namespace {

constexpr auto kNone = std::string_view::npos;
constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kRoot = "FixedPage";
constexpr std::string_view kPageResources = "FixedPage.Resources";
constexpr std::string_view kCanvasResourcesTag = "Canvas.Resources";

bool IsBlank(char c) {
    return kBlanks.find(c) != kNone;
}

// The names of page markup are ASCII; a parser knows better which others are names.
bool IsNameStart(unsigned char c) {
    return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || c == '_' || c == ':';
}

bool IsNameChar(unsigned char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool IsXmlCharacter(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Well-formed UTF-8 of characters that XML allows.
bool IsSoundText(std::string_view bytes) {
    for (size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead < 0x80) {
            if (!IsXmlCharacter(lead)) return false;
            ++at;
            continue;
        }
        const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        if (length == 0 || lead > 0xF4 || at + length > bytes.size()) return false;
        char32_t c = lead & (0x7F >> length);
        for (size_t next = 1; next < length; ++next) {
            const auto byte = static_cast<unsigned char>(bytes[at + next]);
            if ((byte & 0xC0) != 0x80) return false;
            c = c << 6 | (byte & 0x3F);
        }
        constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
        if (c < kSmallest[length] || !IsXmlCharacter(c)) return false;
        at += length;
    }
    return true;
}

bool IsSoundReference(std::string_view reference) {
    for (const std::string_view named : {"amp", "lt", "gt", "quot", "apos"}) {
        if (reference == named) return true;
    }
    if (!reference.starts_with('#')) return false;
    const bool hex = reference.starts_with("#x");
    const std::string_view digits = reference.substr(hex ? 2 : 1);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
    return !digits.empty() && digits.size() <= 8 && error == std::errc{} && end == digits.data() + digits.size() &&
           IsXmlCharacter(value);
}

bool IsSoundValue(std::string_view value) {
    if (value.find('<') != kNone) return false;
    for (size_t at = value.find('&'); at != kNone; at = value.find('&', at + 1)) {
        const size_t end = value.find(';', at);
        if (end == kNone || !IsSoundReference(value.substr(at + 1, end - at - 1))) return false;
    }
    return true;
}

// Whether the declaration, if there is one, leaves the page in UTF-8; and where the root starts.
std::optional<size_t> RootStart(std::string_view page) {
    size_t at = page.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    if (page.substr(at).starts_with("<?xml") && at + 5 < page.size() && IsBlank(page[at + 5])) {
        const size_t end = page.find("?>", at);
        if (end == kNone) return std::nullopt;
        const std::string_view declaration = page.substr(at, end - at);
        if (const size_t encoding = declaration.find("encoding"); encoding != kNone) {
            const size_t quote = declaration.find_first_of("\"'", encoding);
            const size_t close = quote == kNone ? kNone : declaration.find(declaration[quote], quote + 1);
            if (close == kNone || !EqualsNoCase(declaration.substr(quote + 1, close - quote - 1), "utf-8"))
                return std::nullopt;
        }
        at = end + 2;
    }
    at = page.find_first_not_of(kBlanks, at);
    return at != kNone && page[at] == '<' ? std::optional(at) : std::nullopt;
}

// Goes through the tags once, checking them as a parser would, and writes the content as it goes.
class Splicer {
public:
    Splicer(std::string_view page, std::optional<std::wstring_view> movedFrom) : page_(page), movedFrom_(movedFrom) {}

    std::optional<SplicedPage> Run() {
        const auto root = RootStart(page_);
        if (!root || !IsSoundText(page_)) return std::nullopt;
        at_ = *root;
        while (at_ < page_.size()) {
            const size_t tag = page_.find('<', at_);
            if (tag == kNone || page_.substr(at_, tag - at_).find_first_not_of(kBlanks) != kNone) return std::nullopt;
            at_ = tag + 1;
            if (!(page_.substr(at_).starts_with('/') ? EndTag() : StartTag())) return std::nullopt;
            if (open_.empty()) return IsBlankFrom(at_) ? std::optional(std::move(result_)) : std::nullopt;
        }
        return std::nullopt;
    }

private:
    struct Attribute {
        std::string_view name;
        std::string_view value;
        size_t valueStart;
    };

    bool IsBlankFrom(size_t at) const { return page_.find_first_not_of(kBlanks, at) == kNone; }

    std::string_view Name() {
        const size_t start = at_;
        if (at_ < page_.size() && IsNameStart(page_[at_])) {
            while (++at_ < page_.size() && IsNameChar(page_[at_])) {
            }
        }
        return page_.substr(start, at_ - start);
    }

    void SkipBlanks() {
        while (at_ < page_.size() && IsBlank(page_[at_])) ++at_;
    }

    bool StartTag() {
        const size_t tag = at_ - 1;
        const std::string_view name = Name();
        if (name.empty() || (open_.empty() && name != kRoot)) return false;
        if (open_.size() == 1 && name == kPageResources) Replace(tag + 1, name.size(), kCanvasResourcesTag);
        attributes_.clear();
        for (;;) {
            const size_t blanks = at_;
            SkipBlanks();
            if (page_.substr(at_).starts_with('>') || page_.substr(at_).starts_with("/>")) break;
            if (at_ == blanks || !ReadAttribute()) return false;
        }
        const bool empty = page_[at_] == '/';
        at_ += empty ? 2 : 1;
        if (open_.empty()) {
            copied_ = at_;
            if (empty || !KeepRootAttributes()) return false;
        } else if (!IsBound(name) || !std::ranges::all_of(attributes_, [&](const Attribute& attribute) {
                       return (IsBound(attribute.name) || attribute.name.starts_with("xmlns:")) &&
                              ResolveReferences(name, attribute);
                   })) {
            return false;
        }
        if (!empty) open_.push_back(name);
        return true;
    }

    // Prefixes declared below the root are left to the parser, which knows where they hold.
    bool IsBound(std::string_view name) const {
        const size_t colon = name.find(':');
        return colon == kNone || name.substr(0, colon) == "xml" ||
               std::ranges::find(prefixes_, name.substr(0, colon)) != prefixes_.end();
    }

    bool ReadAttribute() {
        const std::string_view name = Name();
        SkipBlanks();
        if (name.empty() || !page_.substr(at_).starts_with('=')) return false;
        ++at_;
        SkipBlanks();
        if (at_ >= page_.size() || (page_[at_] != '"' && page_[at_] != '\'')) return false;
        const size_t end = page_.find(page_[at_], at_ + 1);
        if (end == kNone) return false;
        const Attribute attribute{name, page_.substr(at_ + 1, end - at_ - 1), at_ + 1};
        at_ = end + 1;
        if (!IsSoundValue(attribute.value) ||
            std::ranges::find(attributes_, name, &Attribute::name) != attributes_.end())
            return false;
        attributes_.push_back(attribute);
        return true;
    }

    bool EndTag() {
        const size_t tag = at_;
        ++at_;
        const std::string_view name = Name();
        SkipBlanks();
        if (open_.empty() || name != open_.back() || !page_.substr(at_).starts_with('>')) return false;
        ++at_;
        open_.pop_back();
        if (open_.size() == 1 && name == kPageResources) Replace(tag + 1, name.size(), kCanvasResourcesTag);
        if (open_.empty()) result_.content.append(page_.substr(copied_, tag - 1 - copied_));
        return true;
    }

    // A parser reports the values of the root, which the writer escapes again. References in them are rare enough to
    // be left to it.
    bool KeepRootAttributes() {
        for (const Attribute& attribute : attributes_) {
            if (attribute.value.find('&') != kNone) return false;
            if (attribute.name.starts_with("xmlns:")) prefixes_.push_back(attribute.name.substr(6));
            result_.rootAttributes.emplace_back(FromUtf8(attribute.name), FromUtf8(attribute.value));
        }
        return std::ranges::all_of(attributes_, [this](const Attribute& attribute) {
            return IsBound(attribute.name) || attribute.name.starts_with("xmlns:");
        });
    }

    bool ResolveReferences(std::string_view element, const Attribute& attribute) {
        static constexpr std::array<std::string_view, 5> kReferring{"FontUri", "ImageSource", "Fill", "Stroke",
                                                                    "Color"};
        if (!movedFrom_ || !(std::ranges::find(kReferring, attribute.name) != kReferring.end() ||
                             (attribute.name == "Source" && element == "ResourceDictionary"))) {
            return true;
        }
        // The parser would hand these over changed; so would the writer.
        if (attribute.value.find_first_of("&\t\r\n") != kNone) return false;
        std::string key = std::string(attribute.name).append(1, '=').append(attribute.value);
        auto found = resolved_.find(key);
        if (found == resolved_.end()) found = resolved_.emplace(std::move(key), Resolved(element, attribute)).first;
        if (found->second != attribute.value) Replace(attribute.valueStart, attribute.value.size(), found->second);
        return true;
    }

    std::string Resolved(std::string_view element, const Attribute& attribute) const {
        const std::wstring elementName = FromUtf8(element);
        const std::wstring name = FromUtf8(attribute.name);
        const std::wstring value = FromUtf8(attribute.value);
        const XmlAttribute only{name, value};
        MarkupElement moved;
        moved.Assign({.name = elementName, .attributes = {&only, 1}}, 1);
        MakeReferencesAbsolute(moved, *movedFrom_);
        return ToUtf8(moved.Attributes().front().value);
    }

    // The bytes at `at` give way to `text` in the content.
    void Replace(size_t at, size_t length, std::string_view text) {
        result_.content.append(page_.substr(copied_, at - copied_)).append(text);
        copied_ = at + length;
    }

    const std::string_view page_;
    const std::optional<std::wstring_view> movedFrom_;
    size_t at_ = 0;
    size_t copied_ = 0;
    std::vector<std::string_view> open_;
    std::vector<Attribute> attributes_;  // of the tag being read
    std::vector<std::string_view> prefixes_;
    std::unordered_map<std::string, std::string> resolved_;
    SplicedPage result_;
};

}  // namespace

std::optional<SplicedPage> SplicePage(std::string_view page, std::optional<std::wstring_view> movedFrom) {
    return Splicer(page, movedFrom).Run();
}

}  // namespace orbelis::xps
