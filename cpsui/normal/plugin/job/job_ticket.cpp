#include "cpsui/normal/plugin/job/job_ticket.h"

#include "base/encoding.h"
#include "base/format.h"
#include "base/guard.h"
#include "base/xml_namespaces.h"
#include "base/xpath_query.h"

namespace orbelis::plugin {
namespace {

constexpr std::wstring_view kDeclaration = L"xmlns:";

/// The prefix of the framework in our queries, whatever the ticket's own is.
constexpr std::wstring_view kQueryPrefix = L"psf:";

std::wstring NameOf(IXMLDOMNode* node) {
    UniqueBstr name;
    ThrowIfFailed(node->get_nodeName(name.Put()));
    return std::wstring(TextOf(name));
}

std::wstring ContentOf(IXMLDOMNode* node) {
    UniqueBstr text;
    ThrowIfFailed(node->get_text(text.Put()));
    return std::wstring(TextOf(text));
}

void SetAttribute(IXMLDOMElement* element, std::wstring_view name, std::wstring_view value) {
    ThrowIfFailed(element->setAttribute(AllocBstrOrThrow(name).Get(), Variant(value)));
}

void Remove(const ComPtr<IXMLDOMNode>& node) {
    ComPtr<IXMLDOMNode> parent;
    if (node && node->get_parentNode(&parent) == S_OK) ThrowIfFailed(parent->removeChild(node.Get(), nullptr));
}

}  // namespace

std::optional<JobTicket> JobTicket::FromBytes(std::string_view bytes) {
    constexpr std::string_view kEnd = ":PrintTicket>";
    const std::size_t start = bytes.find('<');
    const std::size_t end = bytes.rfind(kEnd);
    if (end == bytes.npos || start > end) return std::nullopt;
    return Guard(std::optional<JobTicket>(), [&] {
        JobTicket ticket(bytes.substr(0, start), LoadDomDocument(bytes.substr(start, end + kEnd.size() - start)));
        ThrowIfFailed(ticket.document_->setProperty(AllocBstrOrThrow(L"SelectionNamespaces").Get(),
                                                    Variant(Format(L"xmlns:psf='%s'", xmlns::kFramework))));
        return ticket;
    });
}

std::string JobTicket::ToBytes() const {
    return lead_ + ToUtf8(XmlTextOf(Document()));
}

std::optional<std::string> JobTicket::OptionOf(std::wstring_view feature) const {
    const auto prefix = PrefixOf(xmlns::kDevmode);
    if (!prefix) return std::nullopt;
    const auto name = Select(CXPathQuery(kQueryPrefix).AddFeature(*prefix, feature).AddOption().GetQuery() + L"/@name");
    if (!name) return std::nullopt;
    const std::string qualified = ToUtf8(ContentOf(name.Get()));
    return qualified.substr(qualified.find(':') + 1);
}

std::optional<bool> JobTicket::IsOn(std::wstring_view feature) const {
    const auto option = OptionOf(feature);
    return option ? std::optional(*option == "ON") : std::nullopt;
}

void JobTicket::SetParameter(std::wstring_view feature, std::wstring_view value) {
    const std::wstring prefix = Declare(xmlns::kDevmode, L"ns0000");
    const std::wstring name = prefix + std::wstring(feature);
    const std::wstring reference = name + L"Ref";
    Remove(Select(CXPathQuery(kQueryPrefix).AddNamed(L"Feature", name).GetQuery()));
    Remove(Select(CXPathQuery(kQueryPrefix).AddNamed(L"ParameterInit", reference).GetQuery()));

    const auto option = Append(Append(Root().Get(), L"Feature", name).Get(), L"Option", {});
    Append(Append(option.Get(), L"ScoredProperty", prefix + L"Ref").Get(), L"ParameterRef", reference);
    const auto text = Append(Append(Root().Get(), L"ParameterInit", reference).Get(), L"Value", {});
    SetAttribute(text.Get(), Declare(xmlns::kSchemaInstance, L"xsi") + L"type",
                 Declare(xmlns::kSchema, L"xsd") + L"string");
    ThrowIfFailed(text->put_text(AllocBstrOrThrow(value).Get()));
}

ComPtr<IXMLDOMElement> JobTicket::Root() const {
    ComPtr<IXMLDOMElement> root;
    if (document_->get_documentElement(&root) != S_OK) throw CXDException(E_FAIL);
    return root;
}

/// With its colon.
std::optional<std::wstring> JobTicket::PrefixOf(std::wstring_view uri) const {
    ComPtr<IXMLDOMNamedNodeMap> attributes;
    ThrowIfFailed(Root()->get_attributes(&attributes));
    LONG count = 0;
    ThrowIfFailed(attributes->get_length(&count));
    for (LONG index = 0; index < count; ++index) {
        ComPtr<IXMLDOMNode> attribute;
        if (attributes->get_item(index, &attribute) != S_OK) continue;
        const std::wstring name = NameOf(attribute.Get());
        if (name.starts_with(kDeclaration) && ContentOf(attribute.Get()) == uri)
            return name.substr(kDeclaration.size()) + L':';
    }
    return std::nullopt;
}

/// The ticket's own prefix if it has one.
std::wstring JobTicket::Declare(std::wstring_view uri, const std::wstring& prefix) {
    if (const auto declared = PrefixOf(uri)) return *declared;
    SetAttribute(Root().Get(), std::wstring(kDeclaration) + prefix, uri);
    return prefix + L':';
}

ComPtr<IXMLDOMNode> JobTicket::Select(const std::wstring& query) const {
    ComPtr<IXMLDOMNode> node;
    ThrowIfFailed(document_->selectSingleNode(AllocBstrOrThrow(query).Get(), &node));
    return node;
}

ComPtr<IXMLDOMElement> JobTicket::Append(IXMLDOMNode* parent, std::wstring_view element, const std::wstring& name) {
    const std::wstring tag = PrefixOf(xmlns::kFramework).value_or(L"") + std::wstring(element);
    ComPtr<IXMLDOMNode> node;
    ThrowIfFailed(document_->createNode(Variant(LONG{NODE_ELEMENT}), AllocBstrOrThrow(tag).Get(),
                                        AllocBstrOrThrow(xmlns::kFramework).Get(), &node));
    ThrowIfFailed(parent->appendChild(node.Get(), nullptr));
    const auto child = Query<IXMLDOMElement>(node.Get());
    if (!name.empty()) SetAttribute(child.Get(), L"name", name);
    return child;
}

}  // namespace orbelis::plugin
