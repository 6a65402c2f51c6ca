#include "xps/filter/framework/markup/page_outline.h"

#include <algorithm>
#include <vector>

#include "base/text.h"
#include "platform/xml_reader.h"
#include "xps/filter/framework/markup/xml_lexis.h"

namespace orbelis::xps {
namespace {

constexpr std::string_view kResources = "FixedPage.Resources";
constexpr std::string_view kXmlNamespace = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view kXmlnsNamespace = "http://www.w3.org/2000/xmlns/";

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
        // Outside its values, a page that the scan takes is ASCII: checking all of it at once is quicker than each
        // value.
        const auto markup = SkipXmlDeclaration(page_);
        if (!markup || !IsSoundXmlText(page_)) return std::nullopt;
        at_ = *markup;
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
        while (!AtEnd() && IsXmlBlank(page_[at_])) ++at_;
        return at_ > start;
    }

    // "=" and a quoted text, with blanks around the "=", holding no "<" and only sound references.
    bool ReadValue(std::string_view& value) {
        SkipBlanks();
        if (!Take("=")) return false;
        SkipBlanks();
        const char quote = Peek();
        if (quote != '"' && quote != '\'') return false;
        const auto end = FindXmlValueEnd(page_, at_ + 1, quote);
        if (!end) return false;
        value = page_.substr(at_ + 1, *end - at_ - 1);
        at_ = *end + 1;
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
        if (depth >= kMaxXmlDepth) return false;  // left to the parser, which refuses it in words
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
        if (!IsXmlNameStart(Peek())) return false;
        while (!AtEnd() && IsXmlNameChar(page_[at_])) ++at_;
        return true;
    }

    bool ReadAttribute(size_t depth) {
        QName name;
        std::string_view value;
        if (!ReadQName(name) || !ReadValue(value) || !IsNewAttribute(name)) return false;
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
            return IsXmlNameChar(c) || std::string_view(":/?#[]@!$'()*+,;=~%").find(c) != std::string_view::npos;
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
