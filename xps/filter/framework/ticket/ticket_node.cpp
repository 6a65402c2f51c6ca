/*
 * Finds, names and prunes the nodes of a ticket tree whose nodes are constant once shared. Pruning
 * therefore builds new nodes only from a removed node's parent up to the top, and hands back the
 * old pointers for the rest.
 */
#include "xps/filter/framework/ticket/ticket_node.h"

#include <algorithm>
#include <array>

namespace orbelis::xps {
namespace {

// By NodeKind.
constexpr std::array<std::wstring_view, 8> kElementWords{L"",       L"Feature", L"ParameterInit",  L"Property",
                                                         L"Option", L"Value",   L"ScoredProperty", L"ParameterRef"};

}  // namespace

const TicketNode* TicketNode::FirstChild(NodeKind wantedKind) const {
    const auto child = std::ranges::find(children, wantedKind, &TicketNode::kind);
    return child == children.end() ? nullptr : child->get();
}

std::wstring TicketNode::AllText() const {
    std::wstring all = text;
    for (const NodePtr& child : children) all += child->AllText();
    return all;
}

NodePtr Share(TicketNode node) {
    return std::make_shared<const TicketNode>(std::move(node));
}

std::wstring_view ElementWord(NodeKind kind) {
    return kElementWords.at(static_cast<size_t>(kind));
}

NodeKind KindOfElementWord(std::wstring_view word) {
    const auto found = std::ranges::find(kElementWords, word);
    return found == kElementWords.end() ? NodeKind::Foreign : static_cast<NodeKind>(found - kElementWords.begin());
}

// `node` itself is not put to the test, only what lies under it, so a removed child is the only
// null that can come up.
NodePtr WithoutNodes(const NodePtr& node, const NodeTest& unwanted, const NodeTest& enter) {
    std::optional<TicketNode> changed;
    for (size_t i = 0; i < node->children.size(); ++i) {
        const NodePtr& child = node->children[i];
        NodePtr kept;
        if (!unwanted(*child)) kept = !enter || enter(*child) ? WithoutNodes(child, unwanted, enter) : child;
        if (kept == child) continue;
        if (!changed) changed = *node;
        // Removed children stay null until the loop ends: erasing here would shift the indexes
        // that the copy shares with `node`.
        changed->children[i] = std::move(kept);
    }
    if (!changed) return node;
    std::erase(changed->children, nullptr);
    return Share(std::move(*changed));
}

}  // namespace orbelis::xps
