#include "cps/umode/document/document_text.h"

#include <algorithm>
#include <utility>

#include "base/encoding.h"
#include "base/format.h"
#include "base/xml_namespaces.h"

namespace orbelis::render {
namespace {

constexpr std::wstring_view kDeclaration = L"xmlns";
constexpr std::wstring_view kWhiteSpace = L" \t\r\n";

struct QualifiedName {
    std::wstring_view prefix;  ///< with its colon
    std::wstring_view local;
};

QualifiedName SplitName(std::wstring_view name) {
    const std::size_t prefixLength = name.find(L':') + 1;
    return {name.substr(0, prefixLength), name.substr(prefixLength)};
}

std::wstring_view NameAttributeOf(const Tag& tag) {
    std::wstring_view attributes = tag.attributes;
    while (const auto attribute = TakeAttribute(attributes)) {
        if (attribute->name == L"name") return attribute->value;
    }
    return {};
}

}  // namespace

DocumentText::DocumentText(IXMLDOMDocument2* document) : document_(document) {
    if (!document) throw CXDException(E_POINTER);
    const std::wstring text = XmlTextOf(document);
    const auto root = NextTag(text, 0);
    if (!root) throw CXDException(E_INVALIDARG);

    prolog_ = text.substr(0, root->begin);
    startTag_ = Format(L"<%s%s", root->name, root->attributes);
    endTag_ = Format(L"</%s>", root->name);
    const std::size_t end = EndOfElement(text, *root);
    if (end > root->end) content_ = text.substr(root->end, text.rfind(L'<', end - 1) - root->end);
    epilog_ = text.substr(end);

    std::wstring_view attributes = root->attributes;
    while (const auto attribute = TakeAttribute(attributes)) {
        const auto [prefix, local] = SplitName(attribute->name);
        const std::wstring uri(attribute->value);
        if (attribute->name == kDeclaration) declarations_.push_back({L"", uri});
        if (prefix == L"xmlns:") declarations_.push_back({std::wstring(local) + L':', uri});
    }
    ChoosePrefixes();
}

// The prefixes are this document's own. A prefix that an earlier document declared is none of this one's, and a
// command written under it would land in no namespace or in another.
void DocumentText::ChoosePrefixes() {
    prefixes_.framework = PrefixFor(xmlns::kFramework);
    prefixes_.devmode = PrefixFor(xmlns::kDevmode);
    prefixes_.keywords = PrefixFor(xmlns::kKeywords, L"psk:");
    prefixes_.schemaInstance = PrefixFor(xmlns::kSchemaInstance, L"xsi:");
    prefixes_.schema = PrefixFor(xmlns::kSchema, L"xsd:");
    // The product's elements go under "qv:", declared where the document does not declare it, also beside another
    // prefix of the product's. Only where the document binds "qv" to another namespace do they take another prefix.
    prefixes_.product = L"qv:";
    while (IsDeclared(prefixes_.product) && NamespaceOf(prefixes_.product) != xmlns::kProduct)
        prefixes_.product.insert(0, L"_");
    if (!IsDeclared(prefixes_.product)) Declare(prefixes_.product, xmlns::kProduct);
}

std::wstring DocumentText::PrefixFor(std::wstring_view uri, std::wstring_view customary) {
    const auto declared = std::ranges::find(declarations_, uri, &Declaration::uri);
    if (declared != declarations_.end()) return declared->prefix;

    std::wstring prefix(customary);
    if (prefix.empty()) return prefix;
    while (IsDeclared(prefix)) prefix.insert(0, L"_");
    Declare(prefix, uri);
    return prefix;
}

bool DocumentText::IsDeclared(std::wstring_view prefix) const {
    return !NamespaceOf(prefix).empty();
}

void DocumentText::Declare(std::wstring_view prefix, std::wstring_view uri) {
    missingDeclarations_ += Format(L" %s:%s=\"%s\"", kDeclaration, prefix.substr(0, prefix.size() - 1), uri);
}

std::wstring_view DocumentText::NamespaceOf(std::wstring_view prefix) const {
    const auto declared = std::ranges::find(declarations_, prefix, &Declaration::prefix);
    return declared == declarations_.end() ? std::wstring_view() : declared->uri;
}

bool DocumentText::IsOneOf(const Tag& tag, const NamedElements& elements) const {
    if (tag.kind == Tag::Kind::End) return false;
    const auto [prefix, name] = SplitName(NameAttributeOf(tag));
    if (name.empty() || (!prefix.empty() && prefix == prefixes_.devmode)) return false;

    const std::wstring_view uri = NamespaceOf(prefix);
    const bool ofProduct = uri == xmlns::kProduct || prefix == prefixes_.product;
    const QualifiedName kind = SplitName(tag.name);
    return (ofProduct || uri == xmlns::kKeywords) && NamespaceOf(kind.prefix) == xmlns::kFramework &&
           elements.contains(
               {ofProduct ? Vocabulary::Product : Vocabulary::Keywords, std::wstring(name), std::wstring(kind.local)});
}

bool DocumentText::RemoveNamedElements(const NamedElements& elements) {
    std::wstring kept;
    std::size_t copied = 0;
    for (auto tag = NextTag(content_, 0); tag; tag = NextTag(content_, std::max(tag->end, copied))) {
        if (!IsOneOf(*tag, elements)) continue;
        kept.append(content_, copied, tag->begin - copied);
        // Its indentation goes with it, or every conversion would leave more blank lines behind.
        kept.erase(kept.find_last_not_of(kWhiteSpace) + 1);
        copied = EndOfElement(content_, *tag);
    }
    if (copied == 0) return false;
    content_ = std::move(kept.append(content_, copied));
    return true;
}

void DocumentText::Append(std::string_view markup) {
    startTag_ += std::exchange(missingDeclarations_, {});
    // A document that fails to load is emptied, so the new part is tried out by itself first.
    LoadDomDocument(ToUtf8(startTag_).append(">").append(markup).append(ToUtf8(endTag_)));
    content_ += FromUtf8(markup);
}

void DocumentText::AppendEach(std::span<const std::string> commands) {
    std::string all;
    for (const std::string& command : commands) all += command;
    try {
        return Append(all);
    } catch (const CXDException&) {
    }
    for (const std::string& command : commands) {
        try {
            Append(command);
        } catch (const CXDException&) {
        }
    }
}

void DocumentText::Store() const {
    const UniqueBstr text = AllocBstrOrThrow(prolog_ + startTag_ + L'>' + content_ + endTag_ + epilog_);
    VARIANT_BOOL loaded = VARIANT_FALSE;
    ThrowIfFailed(document_->loadXML(text.Get(), &loaded));
    if (!loaded) throw CXDException(E_FAIL);
}

}  // namespace orbelis::render
