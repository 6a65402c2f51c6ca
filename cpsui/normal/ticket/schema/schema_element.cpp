#include "cpsui/normal/ticket/schema/schema_element.h"

#include <algorithm>
#include <array>

#include "base/encoding.h"
#include "base/text.h"
#include "base/xml_escape.h"
#include "base/xml_namespaces.h"
#include "platform/xml_reader.h"

namespace orbelis::plugin {
namespace {

// By ElementKind.
constexpr auto kElementWords =
    std::to_array<std::wstring_view>({L"", L"Feature", L"Option", L"ScoredProperty", L"ParameterRef", L"ParameterInit",
                                      L"ParameterDef", L"Property", L"Value"});

// Everything that walks a document recurses.
constexpr size_t kMaxDepth = 256;

ElementKind KindOf(const XmlElement& element) {
    const auto word = std::ranges::find(kElementWords, element.localName);
    if (word == kElementWords.end() || element.namespaceUri != xmlns::kFramework) return ElementKind::Other;
    return static_cast<ElementKind>(word - kElementWords.begin());
}

class TreeBuilder final : public XmlHandler {
public:
    explicit TreeBuilder(SchemaElement& root) : root_(root) {}

    void StartElement(const XmlElement& read) override {
        if (open_.size() == kMaxDepth) throw CXDException(E_FAIL);
        SchemaElement& element = open_.empty() ? root_ : open_.back()->children.emplace_back();
        open_.push_back(&element);
        element.kind = KindOf(read);
        element.tag = read.name;
        for (const auto& [name, value] : read.attributes) {
            if (name == L"name") {
                element.name = value;
            } else {
                element.attributes.push_back({std::wstring(name), std::wstring(value)});
            }
        }
    }

    void Characters(std::wstring_view text) override {
        if (open_.empty()) return;
        SchemaElement& element = *open_.back();
        if (element.kind == ElementKind::Value || !Trim(text).empty()) element.text += text;
    }

    void EndElement() override { open_.pop_back(); }

private:
    SchemaElement& root_;
    std::vector<SchemaElement*> open_;
};

class TreeWriter {
public:
    explicit TreeWriter(std::wstring_view frameworkPrefix) : frameworkPrefix_(frameworkPrefix) {}

    // Children of the root get a line each.
    void Write(const SchemaElement& element, std::wstring_view separator = {}) {
        xml_ += L'<';
        WriteTag(element);
        if (!element.name.empty()) WriteAttribute(L"name", element.name);
        for (const auto& [name, value] : element.attributes) WriteAttribute(name, value);
        xml_ += L'>';
        AppendEscapedXml(xml_, element.text);
        for (const SchemaElement& child : element.children) {
            if (child.removed) continue;
            xml_ += separator;
            Write(child);
        }
        xml_.append(separator).append(L"</");
        WriteTag(element);
        xml_ += L'>';
    }

    const std::wstring& Xml() const { return xml_; }

private:
    void WriteTag(const SchemaElement& element) {
        if (element.tag.empty()) {
            xml_.append(frameworkPrefix_).append(kElementWords[static_cast<size_t>(element.kind)]);
        } else {
            xml_ += element.tag;
        }
    }

    void WriteAttribute(std::wstring_view name, std::wstring_view value) {
        xml_.append(L" ").append(name).append(L"=\"");
        AppendEscapedXml(xml_, value);
        xml_ += L'"';
    }

    std::wstring_view frameworkPrefix_;
    std::wstring xml_;
};

}  // namespace

const SchemaElement* SchemaElement::FindChild(ElementKind wanted) const {
    for (const SchemaElement& child : children) {
        if (child.kind == wanted && !child.removed) return &child;
    }
    return nullptr;
}

const SchemaElement* SchemaElement::FindDescendant(ElementKind wanted, std::wstring_view wantedName) const {
    for (const SchemaElement& child : children) {
        if (child.removed) continue;
        if (child.kind == wanted && child.name == wantedName) return &child;
        if (const SchemaElement* below = child.FindDescendant(wanted, wantedName)) return below;
    }
    return nullptr;
}

SchemaElement ReadSchemaElements(IXMLDOMDocument2& document) {
    ComPtr<IXMLDOMElement> rootNode;
    ThrowIfFailed(document.get_documentElement(&rootNode));
    if (!rootNode) throw CXDException(E_INVALIDARG);
    SchemaElement root;
    TreeBuilder builder(root);
    ParseXml(ToUtf8(XmlTextOf(rootNode.Get())), builder);
    return root;
}

void WriteSchemaElements(const SchemaElement& root, std::wstring_view frameworkPrefix, IXMLDOMDocument2& document) {
    TreeWriter writer(frameworkPrefix);
    writer.Write(root, L"\n");
    VARIANT_BOOL loaded = VARIANT_FALSE;
    ThrowIfFailed(document.loadXML(AllocBstrOrThrow(writer.Xml()).Get(), &loaded));
    if (!loaded) throw CXDException(E_FAIL);
}

}  // namespace orbelis::plugin
