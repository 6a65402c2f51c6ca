/*
 * Turns an MSXML document into a tree of plain values, and such a tree back into a document.
 * Reading walks the DOM nodes recursively and reports them as events to a builder, which keeps a
 * stack of the open elements and hangs each new one under the innermost. Writing gathers the
 * markup in one string, leaves out what is marked as removed, and has MSXML parse the result into
 * the given document. Elements that were read keep their own tag, while those made in memory get
 * one from their kind and the framework prefix.
 */
#include "cpsui/normal/ticket/schema/schema_element.h"

#include <algorithm>
#include <array>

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

// The position in kElementWords is the kind, so the table and the enum must keep the same order:
// "Option" stands at 2, and ElementKind::Option is 2. A known word from another namespace gives
// Other, so a search by kind passes that element over.
ElementKind KindOf(const XmlElement& element) {
    const auto word = std::ranges::find(kElementWords, element.localName);
    if (word == kElementWords.end() || element.namespaceUri != xmlns::kFramework) return ElementKind::Other;
    return static_cast<ElementKind>(word - kElementWords.begin());
}

// The stack holds the path from the root to the innermost open element. Its pointers survive the
// adding of siblings because children are kept in a list, which does not move its nodes.
class TreeBuilder final : public XmlHandler {
public:
    explicit TreeBuilder(SchemaElement& root) : root_(root) {}

    void StartElement(const XmlElement& read) override {
        // 256 elements may be open at once; one nested deeper ends the reading. WalkNodes goes
        // down to the children after this call, so the check bounds its recursion too.
        if (open_.size() == kMaxDepth) throw CXDException(E_FAIL);
        SchemaElement& element = open_.empty() ? root_ : open_.back()->children.emplace_back();
        open_.push_back(&element);
        element.kind = KindOf(read);
        element.tag = read.name;
        for (const auto& [name, value] : read.attributes) {
            // Kept apart from the other attributes because lookups go by it. TreeWriter puts it
            // first, and leaves it out when it is empty.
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
        // White space alone is layout, except in a Value, where it may be the value itself. Pieces
        // are appended because a text can arrive in several, as around a CDATA section.
        if (element.kind == ElementKind::Value || !Trim(text).empty()) element.text += text;
    }

    void EndElement() override { open_.pop_back(); }

private:
    SchemaElement& root_;
    std::vector<SchemaElement*> open_;
};

std::wstring BstrOf(IXMLDOMNode& node, HRESULT (STDMETHODCALLTYPE IXMLDOMNode::*get)(BSTR*)) {
    UniqueBstr text;
    ThrowIfFailed((node.*get)(text.Put()));
    return std::wstring(TextOf(text));
}

std::wstring ValueOf(IXMLDOMNode& node) {
    Variant value;
    ThrowIfFailed(node.get_nodeValue(&value));
    // The length comes from the BSTR itself, so a null string, whose length is 0, gives an empty
    // text.
    return value.vt == VT_BSTR ? std::wstring(value.bstrVal, SysStringLen(value.bstrVal)) : std::wstring();
}

// Gives the builder the events that a SAX reader would give for the markup of `node`. The tree is read from the nodes
// rather than from their markup because Wine's SAX reader reports a line feed of its own before a text whenever the
// byte in memory before it is a carriage return, and for a text that the parser gathered in a buffer of its own, such
// as one after a reference or one with a character beyond ASCII, that byte is whatever the stack held.
void WalkNodes(IXMLDOMNode& node, XmlHandler& builder) {
    DOMNodeType type = NODE_INVALID;
    ThrowIfFailed(node.get_nodeType(&type));
    if (type == NODE_TEXT || type == NODE_CDATA_SECTION) {
        builder.Characters(ValueOf(node));
        return;
    }
    if (type != NODE_ELEMENT) return;

    // MSXML lists namespace declarations among the attributes, so they enter the tree and are
    // written again with the rest. Without them the prefixes in the new markup would be
    // undeclared.
    ComPtr<IXMLDOMNamedNodeMap> map;
    ThrowIfFailed(node.get_attributes(&map));
    long count = 0;
    if (map) ThrowIfFailed(map->get_length(&count));
    std::vector<SchemaAttribute> texts;
    for (long i = 0; i < count; ++i) {
        ComPtr<IXMLDOMNode> attribute;
        ThrowIfFailed(map->get_item(i, &attribute));
        texts.push_back({BstrOf(*attribute.Get(), &IXMLDOMNode::get_nodeName), ValueOf(*attribute.Get())});
    }
    // Views into `texts`, which is complete.
    std::vector<XmlAttribute> attributes;
    for (const auto& [attributeName, value] : texts) attributes.push_back({attributeName, value});
    const std::wstring uri = BstrOf(node, &IXMLDOMNode::get_namespaceURI);
    const std::wstring local = BstrOf(node, &IXMLDOMNode::get_baseName);
    const std::wstring name = BstrOf(node, &IXMLDOMNode::get_nodeName);
    builder.StartElement({uri, local, name, attributes});

    ComPtr<IXMLDOMNode> child;
    ThrowIfFailed(node.get_firstChild(&child));
    while (child) {
        WalkNodes(*child.Get(), builder);
        ComPtr<IXMLDOMNode> next;
        ThrowIfFailed(child->get_nextSibling(&next));
        child = std::move(next);
    }
    builder.EndElement();
}

class TreeWriter {
public:
    // Just a view of the prefix is kept, so the caller's string must outlive the writer.
    explicit TreeWriter(std::wstring_view frameworkPrefix) : frameworkPrefix_(frameworkPrefix) {}

    // Children of the root get a line each.
    void Write(const SchemaElement& element, std::wstring_view separator = {}) {
        xml_ += L'<';
        WriteTag(element);
        if (!element.name.empty()) WriteAttribute(L"name", element.name);
        for (const auto& [name, value] : element.attributes) WriteAttribute(name, value);
        xml_ += L'>';
        // The text goes ahead of the children, since the tree does not record where between them
        // it stood.
        AppendEscapedXml(xml_, element.text);
        for (const SchemaElement& child : element.children) {
            // Removal merely sets a flag; this is where the element drops out, with all that lies
            // below it.
            if (child.removed) continue;
            xml_ += separator;
            // The separator is not passed on: inside a Value, added white space would be read back
            // as part of the value.
            Write(child);
        }
        xml_.append(separator).append(L"</");
        WriteTag(element);
        xml_ += L'>';
    }

    const std::wstring& Xml() const { return xml_; }

private:
    void WriteTag(const SchemaElement& element) {
        // With the prefix "psf:", a Feature made in memory becomes "psf:Feature". The word for
        // Other is empty, so an element of that kind must bring its own tag.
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

// Searches depth first in document order: an element is tested before what lies below it, and that
// before the next sibling. A removed element hides its whole subtree, including parts that are not
// marked themselves.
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
    WalkNodes(*rootNode.Get(), builder);
    return root;
}

void WriteSchemaElements(const SchemaElement& root, std::wstring_view frameworkPrefix, IXMLDOMDocument2& document) {
    TreeWriter writer(frameworkPrefix);
    writer.Write(root, L"\n");
    VARIANT_BOOL loaded = VARIANT_FALSE;
    ThrowIfFailed(document.loadXML(AllocBstrOrThrow(writer.Xml()).Get(), &loaded));
    // For markup that it cannot parse, loadXML answers S_FALSE, which is no failure code, so the
    // flag has to be tested as well.
    if (!loaded) throw CXDException(E_FAIL);
}

}  // namespace orbelis::plugin
