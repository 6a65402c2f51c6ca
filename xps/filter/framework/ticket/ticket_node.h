// One element of a PrintTicket. Nodes never change once they are shared, so a ticket that is merged or edited from
// another one holds the very same nodes wherever the two agree.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbelis::xps {

/// The elements of the framework namespace that carry settings. Any other element is Foreign: kept, but never read or
/// merged.
enum class NodeKind { Foreign, Feature, ParameterInit, Property, Option, Value, ScoredProperty, ParameterRef };

struct TicketNode;
using NodePtr = std::shared_ptr<const TicketNode>;

struct TicketAttribute {
    std::wstring name;
    std::wstring value;
    bool operator==(const TicketAttribute&) const = default;
};

struct TicketNode {
    NodeKind kind = NodeKind::Foreign;
    std::wstring foreignTag;
    std::optional<std::wstring> name;         // the "name" attribute, with its prefix
    std::vector<TicketAttribute> attributes;  // all the others
    std::wstring text;
    std::vector<NodePtr> children;

    bool Is(NodeKind wantedKind, std::wstring_view wantedName) const {
        return kind == wantedKind && name == wantedName;
    }
    const TicketNode* FirstChild(NodeKind wantedKind) const;
    /// The text of the node and of everything in it.
    std::wstring AllText() const;
};

NodePtr Share(TicketNode node);

/// "Feature" for NodeKind::Feature, and so on.
std::wstring_view ElementWord(NodeKind kind);
NodeKind KindOfElementWord(std::wstring_view word);

using NodeTest = std::function<bool(const TicketNode&)>;

/// `node` without the descendants that are `unwanted`, found in one walk; `node` itself when there is none.
/// With `enter`, the walk stays out of the nodes that fail that test.
NodePtr WithoutNodes(const NodePtr& node, const NodeTest& unwanted, const NodeTest& enter = nullptr);

}  // namespace orbelis::xps
