/*
 * Lays the settings of one ticket over another and drops those that belong to a wider scope. Merge
 * first brings the delta into the base's prefixes, then CTicketMerger walks both trees together,
 * one merger for each base node that the delta adds children to. Settings are matched by kind and
 * name, while choices replace one another. Parts that do not change stay shared, and a merge or
 * pruning that changes nothing hands back the same ticket, so that IsSameAs still holds.
 */
#include "xps/filter/framework/ticket/ticket_merge.h"

#include <algorithm>
#include <map>
#include <utility>

#include "base/exception.h"

namespace orbelis::xps {
namespace {

// A Value never counts as named, and an empty name is the same as none.
bool IsNamed(const TicketNode& node) {
    return node.kind != NodeKind::Value && node.name && !node.name->empty();
}

// A parent holds one of these, not one of each name: a feature has an option, a property a value or a reference to one.
bool IsChoice(NodeKind kind) {
    return kind == NodeKind::Option || kind == NodeKind::Value || kind == NodeKind::ParameterRef;
}

bool IsForeign(const TicketNode& node) {
    return node.kind == NodeKind::Foreign;
}

// A Value is its text and its type; its other attributes do not make it another.
std::optional<std::wstring_view> TypeOf(const TicketNode& value) {
    const auto type = std::ranges::find_if(value.attributes, [](const TicketAttribute& attribute) {
        return attribute.name.find(L':') != std::wstring::npos && StripNamespacePrefix(attribute.name) == L"type";
    });
    return type == value.attributes.end() ? std::nullopt : std::optional<std::wstring_view>(type->value);
}

// Must run before the merge, because MergeSetting reads the name without asking whether there is
// one. Choices may lack a name.
void RequireNames(const TicketNode& parent) {
    for (const NodePtr& node : parent.children) {
        if (!IsNamed(*node) && !IsChoice(node->kind)) throw CXDException(E_INVALIDARG);
        RequireNames(*node);
    }
}

// Merges nodes of the delta into the children of one node of the base.
class CTicketMerger {
public:
    explicit CTicketMerger(const TicketNode& base) : merged_(base) {
        for (size_t i = 0; i < merged_.children.size(); ++i) Index(base.children[i], i);
    }

    // Nothing when the base has it all.
    std::optional<TicketNode> MergeChildren(const TicketNode& delta) && {
        for (const NodePtr& node : delta.children) IsChoice(node->kind) ? MergeChoice(node) : MergeSetting(node);
        if (!changed_) return std::nullopt;
        // Closes the gaps that MergeChoice left.
        std::erase(merged_.children, nullptr);
        return std::move(merged_);
    }

private:
    void MergeSetting(const NodePtr& node) {
        // The index keeps the first of several equal names, so a delta setting goes into the
        // earliest one in the base. A setting the delta repeats merges into the copy appended
        // before it.
        const auto found = settings_.find({node->kind, *node->name});
        if (found == settings_.end()) return Append(node);
        MergeInto(merged_.children[found->second], *node);
    }

    void MergeChoice(const NodePtr& node) {
        NodePtr* const same = FindChild([&](const TicketNode& old) {
            // A delta node without a name matches the first of its kind. For a Value that means
            // whichever Value is there; text and type are compared below.
            return old.kind == node->kind && (!IsNamed(*node) || old.name == node->name);
        });
        if (same && node->kind != NodeKind::Value) return MergeInto(*same, *node);
        if (same && (*same)->text == node->text && TypeOf(**same) == TypeOf(*node)) return;

        // An Option displaces only an Option, whereas a Value and a ParameterRef displace each
        // other. If the base has Option psk:A4 and the delta psk:Letter, A4 goes with all its
        // properties; a second psk:A4 would have been merged into the first.
        const bool isOption = node->kind == NodeKind::Option;
        NodePtr* const old = FindChild([&](const TicketNode& child) {
            return IsChoice(child.kind) && (child.kind == NodeKind::Option) == isOption;
        });
        if (old) old->reset();  // the gap stays until the end, so that the index holds
        Append(node);
    }

    // Only children are merged; the base node keeps its own attributes and text. `base` is a slot
    // in merged_, and a changed node goes there as a new one because the old may be shared with
    // other tickets.
    void MergeInto(NodePtr& base, const TicketNode& delta) {
        if (delta.children.empty()) return;
        if (auto merged = CTicketMerger(*base).MergeChildren(delta)) {
            base = Share(std::move(*merged));
            changed_ = true;
        }
    }

    template <class Test>
    NodePtr* FindChild(const Test& test) {
        const auto found =
            std::ranges::find_if(merged_.children, [&](const NodePtr& child) { return child && test(*child); });
        // The pointer is good only until the next Append, which may move the vector.
        return found == merged_.children.end() ? nullptr : &*found;
    }

    void Append(const NodePtr& node) {
        // The size before the push is the position that the node is about to take.
        Index(node, merged_.children.size());
        merged_.children.push_back(node);
        changed_ = true;
    }

    // The key points into `node`, which the base or the delta keeps alive even when a merged node takes its place.
    void Index(const NodePtr& node, size_t position) {
        if (IsNamed(*node) && !IsChoice(node->kind)) settings_.emplace(Key(node->kind, *node->name), position);
    }

    using Key = std::pair<NodeKind, std::wstring_view>;

    TicketNode merged_;
    // Positions, not pointers, since the vector grows. They stay right because nothing is erased
    // before the end.
    std::map<Key, size_t> settings_;
    bool changed_ = false;
};

CFilterTicketDom Merge(const CFilterTicketDom& base, const CFilterTicketDom& delta) {
    TicketNode root = *base.Root();
    const CPrefixMap prefixes = AdoptNamespaces(root, *delta.Root());
    // Foreign nodes of the delta are left out, which also keeps them from failing RequireNames;
    // those of the base stay.
    const NodePtr settings = ApplyPrefixMap(WithoutNodes(delta.Root(), IsForeign), prefixes);
    RequireNames(*settings);
    auto merged = CTicketMerger(root).MergeChildren(*settings);
    // When nothing was added, the declarations adopted into `root` are dropped with it.
    return merged ? CFilterTicketDom(std::move(*merged)) : base;
}

// Goes by how the local name begins: "psk:JobCollate" is out for a page and a document,
// "psk:DocumentCollate" for a page only. The search starts at 1, so a colon with no prefix before
// it does not count.
bool IsOutOfScope(const TicketNode& node, TicketScope scope) {
    if (!IsNamed(node) || IsForeign(node)) return false;
    const auto holds = [&node](std::wstring_view marker) { return node.name->find(marker, 1) != std::wstring::npos; };
    return holds(L":Job") || (scope == TicketScope::Page && holds(L":Document"));
}

CFilterTicketDom PruneToScope(const CFilterTicketDom& ticket, TicketScope scope) {
    if (scope == TicketScope::Job) return ticket;
    const NodePtr pruned = WithoutNodes(
        ticket.Root(), [scope](const TicketNode& node) { return IsOutOfScope(node, scope); },
        [](const TicketNode& node) { return IsNamed(node) && !IsForeign(node); });
    return pruned == ticket.Root() ? ticket : CFilterTicketDom(*pruned);
}

void RequireUsableRoot(const CFilterTicketDom& ticket) {
    const std::wstring& tag = ticket.Root()->foreignTag;
    if (tag.ends_with(L"qv:PrintTicket") || tag.ends_with(L"qvdm:PrintTicket")) throw CXDException(E_FAIL);
}

}  // namespace

CFilterTicketDom MergeAndValidatePrintTicket(const CFilterTicketDom& base, const CFilterTicketDom& delta,
                                             TicketScope scope) {
    RequireUsableRoot(base);
    RequireUsableRoot(delta);
    if (delta.Root()->children.empty()) return PruneToScope(base, scope);
    // With an empty base the delta is taken as it stands and keeps its own prefixes.
    return PruneToScope(base.Root()->children.empty() ? delta : Merge(base, delta), scope);
}

}  // namespace orbelis::xps
