// A PrintTicket, as a value.
//
// Copying one costs a pointer, and editing a copy never shows in the original. Look-ups go through an index of names
// that is built once and shared by all copies. They take local names, search the whole ticket in document order, and
// answer with nothing for a setting that the ticket does not carry. Unless a NamespaceKind is given, the names are
// those of the Devmode namespace. An empty name throws CXDException(E_INVALIDARG). A ticket and its copies belong to
// one thread.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "xps/filter/framework/ticket/ticket_namespaces.h"
#include "xps/filter/framework/ticket/ticket_node.h"

namespace orbelis::xps {

/// A name apart from any ticket's prefixes.
struct SchemaName {
    NamespaceKind kind = NamespaceKind::Keywords;
    std::wstring local;
    bool operator==(const SchemaName&) const = default;
};

inline SchemaName KeywordName(std::wstring_view local) {
    return {NamespaceKind::Keywords, std::wstring(local)};
}
inline SchemaName DevmodeName(std::wstring_view local) {
    return {NamespaceKind::Devmode, std::wstring(local)};
}
inline SchemaName ProductName(std::wstring_view local) {
    return {NamespaceKind::Product, std::wstring(local)};
}

class CFilterTicketDom {
public:
    /// A ticket without settings.
    CFilterTicketDom();
    /// The product and Devmode namespaces are declared on the ticket, whether or not `root` did; the others that it
    /// lacks when something is appended to it. A root without a prefix for the framework throws CXDException(E_FAIL).
    explicit CFilterTicketDom(TicketNode root);

    const NodePtr& Root() const;
    /// UTF-8, made once.
    const std::string& Xml() const;
    /// True for copies of one ticket that were not edited since: what was read from one holds for the other.
    bool IsSameAs(const CFilterTicketDom& other) const { return data_ == other.data_; }

    /// With its colon.
    const std::wstring& GetNamespacePrefix(NamespaceKind kind) const;
    /// A prefix that is none of the four of the print schema counts as that of the keywords.
    NamespaceKind GetNamespaceKindOfName(std::wstring_view qualifiedName) const;
    std::wstring Qualify(const SchemaName& name) const { return GetNamespacePrefix(name.kind) + name.local; }

    const TicketNode* FindNode(NodeKind kind, const SchemaName& name) const;

    /// The option's name without the Devmode prefix. An option that has no name at all throws E_INVALIDARG.
    std::optional<std::wstring> GetFeatureOption(std::wstring_view feature) const;
    bool HasFeatureOption(std::wstring_view feature) const;
    /// The same for a feature that stands anywhere below `parent`.
    std::optional<std::wstring> GetSubFeatureOption(std::wstring_view parent, std::wstring_view feature) const;
    /// The option's name without whatever prefix it has.
    std::optional<std::wstring> GetFeatureOptionOfKind(NamespaceKind kind, std::wstring_view feature) const;

    /// Values are those of the property's Value, or of the ParameterInit that its ParameterRef names.
    std::optional<std::wstring> GetScoredPropertyString(std::wstring_view feature, std::wstring_view property) const;
    std::optional<int> GetScoredPropertyInt(std::wstring_view feature, std::wstring_view property) const;
    std::optional<std::wstring> GetPropertyString(NamespaceKind kind, std::wstring_view property) const;
    std::optional<std::wstring> GetDevmodePropertyString(std::wstring_view property) const;

    /// These build nodes in this ticket's spelling, for AppendToRoot or for one another.
    NodePtr CreateFeature(const SchemaName& feature, const SchemaName& option,
                          std::vector<NodePtr> optionProperties = {}) const;
    /// A ScoredProperty, Property or ParameterInit around its value, or a ParameterRef.
    NodePtr CreateNamed(NodeKind kind, const SchemaName& name, NodePtr content = nullptr) const;
    /// `type` is a word of XML Schema: "string", "QName", "decimal".
    NodePtr CreateValue(std::wstring_view type, std::wstring text) const;
    NodePtr CreateValue(int number) const;

    void AppendToRoot(NodePtr node);
    /// The removers work at any depth, and tell whether anything went.
    bool RemoveNodes(const NodeTest& unwanted);
    bool RemoveAll(NodeKind kind, const SchemaName& name);
    bool RemoveFeatures(const SchemaName& feature) { return RemoveAll(NodeKind::Feature, feature); }
    /// Removes every feature of that name and appends the new one.
    void SetFeature(const SchemaName& feature, const SchemaName& option, std::vector<NodePtr> optionProperties = {});

private:
    struct Data;

    void ReplaceRoot(NodePtr root);
    std::wstring QualifyChecked(NamespaceKind kind, std::wstring_view name) const;
    std::span<const TicketNode* const> NodesNamed(std::wstring_view qualifiedName) const;
    const TicketNode* FindQualified(NodeKind kind, std::wstring_view qualifiedName) const;
    const TicketNode* FindInFeatures(const std::wstring& feature,
                                     const std::function<const TicketNode*(const TicketNode&)>& search) const;
    const TicketNode* FindOptionHolder(const TicketNode& feature) const;
    std::optional<std::wstring> FindOptionText(std::wstring_view feature) const;
    std::wstring StripDevmodePrefix(std::wstring option) const;
    std::optional<std::wstring> GetPropertyValue(const TicketNode* property) const;

    std::shared_ptr<const Data> data_;
};

}  // namespace orbelis::xps
