#include "xps/filter/filters/layout/composers/page_splice.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "base/encoding.h"
#include "base/text.h"
#include "xps/filter/framework/markup/markup_copier.h"
#include "xps/filter/framework/markup/part_uri.h"
#include "xps/filter/framework/markup/xml_lexis.h"

namespace orbelis::xps {
namespace {

constexpr auto kNone = std::string_view::npos;
constexpr std::string_view kRoot = "FixedPage";
constexpr std::string_view kPageResources = "FixedPage.Resources";
constexpr std::string_view kCanvasResourcesTag = "Canvas.Resources";

// The names of page markup are ASCII, read whole with their prefix; a parser knows better which others are names.
bool IsNameStart(char c) {
    return IsXmlNameStart(c) || c == ':';
}

bool IsNameChar(char c) {
    return IsXmlNameChar(c) || c == ':';
}

// Where the root starts, after a declaration that leaves the page in UTF-8.
std::optional<size_t> RootStart(std::string_view page) {
    const auto at = SkipXmlDeclaration(page);
    if (!at) return std::nullopt;
    const size_t root = page.find_first_not_of(kXmlBlanks, *at);
    return root != kNone && page[root] == '<' ? std::optional(root) : std::nullopt;
}

// The attributes that refer to other parts, which must follow a page that moves; a Source only of a ResourceDictionary.
constexpr std::array<std::string_view, 6> kReferring{"FontUri", "ImageSource", "Fill", "Stroke", "Color", "Source"};
constexpr size_t kSource = 5;

// Goes through the tags once, checking them as a parser would, and writes the content as it goes.
class Splicer {
public:
    Splicer(std::string_view page, std::optional<std::wstring_view> movedFrom) : page_(page), movedFrom_(movedFrom) {}

    std::optional<SplicedPage> Run() {
        const auto root = RootStart(page_);
        if (!root || !IsSoundXmlText(page_)) return std::nullopt;
        at_ = *root;
        result_.content.reserve(page_.size());
        while (at_ < page_.size()) {
            SkipBlanks();  // nothing but blanks may lie between tags
            if (at_ == page_.size() || page_[at_] != '<') return std::nullopt;
            ++at_;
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

    // A reference as the page writes it, in views of the page, which outlives the splicer. A page names the same font
    // on every line, and looking it up copies nothing.
    struct Reference {
        std::string_view name;
        std::string_view value;

        bool operator==(const Reference&) const = default;
    };

    struct ReferenceHash {
        size_t operator()(const Reference& reference) const {
            constexpr std::hash<std::string_view> hash;
            return hash(reference.name) ^ (hash(reference.value) * 31);
        }
    };

    bool IsBlankFrom(size_t at) const { return page_.find_first_not_of(kXmlBlanks, at) == kNone; }

    std::string_view Name() {
        const size_t start = at_;
        if (at_ < page_.size() && IsNameStart(page_[at_])) {
            while (++at_ < page_.size() && IsNameChar(page_[at_])) {
            }
        }
        return page_.substr(start, at_ - start);
    }

    void SkipBlanks() {
        while (at_ < page_.size() && IsXmlBlank(page_[at_])) ++at_;
    }

    bool StartTag() {
        const size_t tag = at_ - 1;
        const std::string_view name = Name();
        if (name.empty() || (open_.empty() && name != kRoot)) return false;
        if (open_.size() >= kMaxXmlDepth) return false;  // left to the parser, which refuses it in words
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
        const size_t colon = std::ranges::find(name, ':') - name.begin();  // names are short: no call for it
        return colon == name.size() || name.substr(0, colon) == "xml" ||
               std::ranges::find(prefixes_, name.substr(0, colon)) != prefixes_.end();
    }

    bool ReadAttribute() {
        const std::string_view name = Name();
        SkipBlanks();
        if (name.empty() || !page_.substr(at_).starts_with('=')) return false;
        ++at_;
        SkipBlanks();
        if (at_ >= page_.size() || (page_[at_] != '"' && page_[at_] != '\'')) return false;
        // The whole page is sound text: the value needs checking only for "<" and references.
        const auto end = FindXmlValueEnd(page_, at_ + 1, page_[at_]);
        if (!end) return false;
        const Attribute attribute{name, page_.substr(at_ + 1, *end - at_ - 1), at_ + 1};
        at_ = *end + 1;
        if (std::ranges::find(attributes_, name, &Attribute::name) != attributes_.end()) return false;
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
        const size_t kind = std::ranges::find(kReferring, attribute.name) - kReferring.begin();
        if (!movedFrom_ || kind == kReferring.size() || (kind == kSource && element != "ResourceDictionary")) {
            return true;
        }
        // Element after element names the same font and the same fill: the last value of each is not looked up again.
        auto& [lastValue, lastResolved] = lastResolved_[kind];
        if (!lastResolved || lastValue != attribute.value) {
            const Reference reference{attribute.name, attribute.value};
            auto found = resolved_.find(reference);
            if (found == resolved_.end()) {
                // The parser would hand these over changed; so would the writer.
                if (attribute.value.find_first_of("&\t\r\n") != kNone) return false;
                found = resolved_.emplace(reference, Resolved(element, attribute)).first;
            }
            lastValue = attribute.value;
            lastResolved = &found->second;
        }
        if (*lastResolved != attribute.value) Replace(attribute.valueStart, attribute.value.size(), *lastResolved);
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
    std::unordered_map<Reference, std::string, ReferenceHash> resolved_;  // its values stay where they are
    std::array<std::pair<std::string_view, const std::string*>, kReferring.size()> lastResolved_{};  // by kReferring
    SplicedPage result_;
};

}  // namespace

std::optional<SplicedPage> SplicePage(std::string_view page, std::optional<std::wstring_view> movedFrom) {
    return Splicer(page, movedFrom).Run();
}

}  // namespace orbelis::xps
