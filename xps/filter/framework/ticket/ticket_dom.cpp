/*
 * Reads and edits a print ticket held as a tree of shared nodes, hiding which prefix the ticket
 * uses for each namespace. The constructor settles the prefixes, look-ups turn a local name into a
 * qualified one and find it in an index of names, and the getters then take an option or a value
 * from the nodes found. An edit copies the root, shares the nodes it leaves alone and puts a new
 * Data in place of the old. Copies of a ticket share one Data until one of them is edited.
 */
#include "xps/filter/framework/ticket/ticket_dom.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "base/exception.h"
#include "base/text.h"
#include "base/xml_namespaces.h"
#include "xps/filter/framework/ticket/ticket_xml.h"

namespace orbelis::xps {
namespace {

using Prefixes = std::array<std::wstring, kNamespaceKindCount>;
using NameIndex = std::unordered_map<std::wstring_view, std::vector<const TicketNode*>>;

// Walks the tree in document order, so the nodes listed under one name are in that order too, and
// the first match is the earliest. `parent` itself is not entered.
void AddToIndex(NameIndex& index, const TicketNode& parent) {
    for (const NodePtr& node : parent.children) {
        // The key is a view of the node's own string and the entry a bare pointer, so the index
        // must not outlive the tree.
        if (node->name) index[*node->name].push_back(node.get());
        AddToIndex(index, *node);
    }
}

// The first answer that `search` gives for a node below `parent`.
template <class Search>
const TicketNode* SearchBelow(const TicketNode& parent, const Search& search) {
    for (const NodePtr& node : parent.children) {
        // A node is asked before its children, and a null answer lets the walk go on.
        if (const TicketNode* found = search(*node)) return found;
        if (const TicketNode* found = SearchBelow(*node, search)) return found;
    }
    return nullptr;
}

// An Option usually answers with its name, a Value with its text; a name that is present but empty
// still counts as the name.
std::wstring OptionText(const TicketNode& holder) {
    return holder.name ? *holder.name : holder.AllText();
}

TicketNode EmptyRoot() {
    return {.foreignTag = L"psf:PrintTicket",
            .attributes = {{L"xmlns:psf", std::wstring(xmlns::kFramework)},
                           {L"xmlns:xsi", std::wstring(xmlns::kSchemaInstance)},
                           {L"xmlns:xsd", std::wstring(xmlns::kSchema)},
                           {L"version", L"1"},
                           {L"xmlns:psk", std::wstring(xmlns::kKeywords)},
                           {L"xmlns:qvdm", std::wstring(xmlns::kDevmode)},
                           {L"xmlns:qv", std::wstring(xmlns::kProduct)}}};
}

// The namespaces that a ticket need not declare until something is written into it.
constexpr std::array kDeclaredWhenWritten{NamespaceKind::Keywords, NamespaceKind::SchemaInstance,
                                          NamespaceKind::Schema};

}  // namespace

// Everything a ticket and its copies share. Root and prefixes stay as constructed; `index` and
// `xml` are filled on first use, which is why they are mutable behind a pointer to const. The
// index points into `root`, so the two must stay together.
struct CFilterTicketDom::Data {
    NodePtr root;
    Prefixes prefixes;
    mutable std::optional<NameIndex> index;
    mutable std::string xml;
};

CFilterTicketDom::CFilterTicketDom() : CFilterTicketDom(EmptyRoot()) {}

CFilterTicketDom::CFilterTicketDom(TicketNode root) {
    // This comes before the prefixes are read, since it may rename one that the root already uses
    // for something else.
    DeclarePrivateNamespaces(root);
    if (!FindNamespacePrefix(root, NamespaceKind::Framework)) throw CXDException(E_FAIL);
    Prefixes prefixes;
    for (size_t kind = 0; kind < prefixes.size(); ++kind) {
        // The colon is stored with the prefix, so qualifying a name is a plain append. A prefix
        // chosen here need not be declared on the root yet; AppendToRoot does that.
        prefixes[kind] = ChooseNamespacePrefix(root, static_cast<NamespaceKind>(kind)) + L':';
    }
    data_ = std::make_shared<Data>(Data{Share(std::move(root)), std::move(prefixes)});
}

const NodePtr& CFilterTicketDom::Root() const {
    return data_->root;
}

const std::string& CFilterTicketDom::Xml() const {
    // Empty means not written yet. The reference returned points into the shared data, so an edit
    // of this ticket ends it unless a copy still holds that data.
    if (data_->xml.empty()) data_->xml = WriteTicketXml(*Root(), GetNamespacePrefix(NamespaceKind::Framework));
    return data_->xml;
}

const std::wstring& CFilterTicketDom::GetNamespacePrefix(NamespaceKind kind) const {
    return data_->prefixes.at(static_cast<size_t>(kind));
}

NamespaceKind CFilterTicketDom::GetNamespaceKindOfName(std::wstring_view qualifiedName) const {
    for (const auto kind : {NamespaceKind::Framework, NamespaceKind::Devmode, NamespaceKind::Product}) {
        // Because the prefix ends in its colon, "qv:" does not match a name such as "qvdm:Name".
        if (qualifiedName.starts_with(GetNamespacePrefix(kind))) return kind;
    }
    return NamespaceKind::Keywords;
}

const TicketNode* CFilterTicketDom::FindNode(NodeKind kind, const SchemaName& name) const {
    return FindQualified(kind, QualifyChecked(name.kind, name.local));
}

// Gives nothing only if no feature of that name has an option; one whose text is empty reaches
// StripDevmodePrefix and throws.
std::optional<std::wstring> CFilterTicketDom::GetFeatureOption(std::wstring_view feature) const {
    auto option = FindOptionText(feature);
    return option ? std::optional(StripDevmodePrefix(std::move(*option))) : std::nullopt;
}

// An option with empty text counts as absent here and does not throw.
bool CFilterTicketDom::HasFeatureOption(std::wstring_view feature) const {
    return !FindOptionText(feature).value_or(L"").empty();
}

// Looks below each feature named `parent` for the first feature of the inner name that has an
// option.
std::optional<std::wstring> CFilterTicketDom::GetSubFeatureOption(std::wstring_view parent,
                                                                  std::wstring_view feature) const {
    const std::wstring name = QualifyChecked(NamespaceKind::Devmode, feature);
    const auto holderIn = [&](const TicketNode& node) {
        return node.Is(NodeKind::Feature, name) ? FindOptionHolder(node) : nullptr;
    };
    const TicketNode* holder = FindInFeatures(QualifyChecked(NamespaceKind::Devmode, parent),
                                              [&](const TicketNode& outer) { return SearchBelow(outer, holderIn); });
    // Unlike GetFeatureOption, this takes only a name, so an option given as the text of an
    // unnamed Value yields nothing.
    return holder && holder->name ? std::optional(StripDevmodePrefix(*holder->name)) : std::nullopt;
}

// Looks only at an Option directly below the feature, not at an "OptionName" property. "ns0000:A4"
// gives "A4", whatever the prefix stands for.
std::optional<std::wstring> CFilterTicketDom::GetFeatureOptionOfKind(NamespaceKind kind,
                                                                     std::wstring_view feature) const {
    const TicketNode* option = FindInFeatures(QualifyChecked(kind, feature),
                                              [](const TicketNode& node) { return node.FirstChild(NodeKind::Option); });
    if (!option) return std::nullopt;
    return std::wstring(StripNamespacePrefix(OptionText(*option)));
}

// The property may stand at any depth below the feature, for instance inside its Option. The first
// one found decides: if it has no value the answer is nothing, and later ones are not tried.
std::optional<std::wstring> CFilterTicketDom::GetScoredPropertyString(std::wstring_view feature,
                                                                      std::wstring_view property) const {
    const std::wstring name = QualifyChecked(NamespaceKind::Devmode, property);
    const auto match = [&name](const TicketNode& node) {
        return node.Is(NodeKind::ScoredProperty, name) ? &node : nullptr;
    };
    return GetPropertyValue(FindInFeatures(QualifyChecked(NamespaceKind::Devmode, feature),
                                           [&](const TicketNode& node) { return SearchBelow(node, match); }));
}

std::optional<int> CFilterTicketDom::GetScoredPropertyInt(std::wstring_view feature, std::wstring_view property) const {
    const auto text = GetScoredPropertyString(feature, property);
    return text ? std::optional(LeadingInt(*text)) : std::nullopt;
}

std::optional<std::wstring> CFilterTicketDom::GetPropertyString(NamespaceKind kind, std::wstring_view property) const {
    return GetPropertyValue(FindQualified(NodeKind::Property, QualifyChecked(kind, property)));
}

std::optional<std::wstring> CFilterTicketDom::GetDevmodePropertyString(std::wstring_view property) const {
    return GetPropertyString(NamespaceKind::Devmode, property);
}

NodePtr CFilterTicketDom::CreateFeature(const SchemaName& feature, const SchemaName& option,
                                        std::vector<NodePtr> optionProperties) const {
    TicketNode optionNode{.kind = NodeKind::Option,
                          .name = QualifyChecked(option.kind, option.local),
                          .children = std::move(optionProperties)};
    return CreateNamed(NodeKind::Feature, feature, Share(std::move(optionNode)));
}

NodePtr CFilterTicketDom::CreateNamed(NodeKind kind, const SchemaName& name, NodePtr content) const {
    TicketNode node{.kind = kind, .name = QualifyChecked(name.kind, name.local)};
    if (content) node.children.push_back(std::move(content));
    return Share(std::move(node));
}

// Writes the type with this ticket's own prefixes, for example xsi:type="xsd:integer". Those may
// still be undeclared, so the node has to enter the ticket through AppendToRoot.
NodePtr CFilterTicketDom::CreateValue(std::wstring_view type, std::wstring text) const {
    const TicketAttribute typeAttribute{QualifyChecked(NamespaceKind::SchemaInstance, L"type"),
                                        QualifyChecked(NamespaceKind::Schema, type)};
    return Share({.kind = NodeKind::Value, .attributes = {typeAttribute}, .text = std::move(text)});
}

NodePtr CFilterTicketDom::CreateValue(int number) const {
    return CreateValue(L"integer", std::to_wstring(number));
}

void CFilterTicketDom::AppendToRoot(NodePtr node) {
    // This copies the root node alone; its children are shared pointers and stay common to both
    // trees.
    TicketNode root = *Root();
    for (const NamespaceKind kind : kDeclaredWhenWritten) {
        const std::wstring& prefix = GetNamespacePrefix(kind);
        // Drops the colon, "psk:" becoming "psk". The prefix declared is the one that nodes built
        // earlier were spelled with; a namespace already declared is left as it is.
        DeclareNamespace(root, kind, std::wstring_view(prefix).substr(0, prefix.size() - 1));
    }
    root.children.push_back(std::move(node));
    ReplaceRoot(Share(std::move(root)));
}

bool CFilterTicketDom::RemoveNodes(const NodeTest& unwanted) {
    NodePtr rest = WithoutNodes(Root(), unwanted);
    // The same pointer back means that nothing went. Keeping the old data then preserves the
    // index, the text and IsSameAs.
    if (rest == Root()) return false;
    ReplaceRoot(std::move(rest));
    return true;
}

bool CFilterTicketDom::RemoveAll(NodeKind kind, const SchemaName& name) {
    const std::wstring qualified = QualifyChecked(name.kind, name.local);
    return RemoveNodes([&](const TicketNode& node) { return node.Is(kind, qualified); });
}

void CFilterTicketDom::SetFeature(const SchemaName& feature, const SchemaName& option,
                                  std::vector<NodePtr> optionProperties) {
    // Built before anything is removed, so an empty name throws while the ticket is still whole.
    NodePtr replacement = CreateFeature(feature, option, std::move(optionProperties));
    RemoveFeatures(feature);
    AppendToRoot(std::move(replacement));
}

// Copies keep the old data, while this ticket starts with an empty index and no text. The prefixes
// carry over, so nodes created before the edit still fit.
void CFilterTicketDom::ReplaceRoot(NodePtr root) {
    data_ = std::make_shared<Data>(Data{std::move(root), data_->prefixes});
}

// Devmode and "Duplex" give "qvdm:Duplex" under the usual prefix. An empty name would leave a bare
// prefix, so it throws.
std::wstring CFilterTicketDom::QualifyChecked(NamespaceKind kind, std::wstring_view name) const {
    if (name.empty()) throw CXDException(E_INVALIDARG);
    return std::wstring(GetNamespacePrefix(kind)).append(name);
}

// The span points into the index and holds until this ticket's data is replaced and no copy keeps
// it.
std::span<const TicketNode* const> CFilterTicketDom::NodesNamed(std::wstring_view qualifiedName) const {
    if (!data_->index) {
        // Filled as a local and moved in when complete, so an exception on the way leaves no
        // partial index behind.
        NameIndex index;
        AddToIndex(index, *Root());
        data_->index = std::move(index);
    }
    const auto found = data_->index->find(qualifiedName);
    if (found == data_->index->end()) return {};
    return found->second;
}

// Nodes of different kinds can share a name, as a ParameterRef does with the ParameterInit it
// refers to, so the kind is checked as well.
const TicketNode* CFilterTicketDom::FindQualified(NodeKind kind, std::wstring_view qualifiedName) const {
    const auto nodes = NodesNamed(qualifiedName);
    const auto found = std::ranges::find(nodes, kind, &TicketNode::kind);
    return found == nodes.end() ? nullptr : *found;
}

// Features count at any depth. One for which `search` finds nothing does not end the look-up; the
// next of the same name is tried.
const TicketNode* CFilterTicketDom::FindInFeatures(
    const std::wstring& feature, const std::function<const TicketNode*(const TicketNode&)>& search) const {
    for (const TicketNode* node : NodesNamed(feature)) {
        if (node->kind != NodeKind::Feature) continue;
        if (const TicketNode* found = search(*node)) return found;
    }
    return nullptr;
}

// A feature names its option in an Option element, or in the Value of an "OptionName" property.
const TicketNode* CFilterTicketDom::FindOptionHolder(const TicketNode& feature) const {
    // The children are taken in order, so whichever form comes first wins. An "OptionName"
    // property without a Value is passed over.
    for (const NodePtr& child : feature.children) {
        if (child->kind == NodeKind::Option) return child.get();
        if (child->kind != NodeKind::ScoredProperty || child->name != Qualify(DevmodeName(L"OptionName"))) continue;
        if (const TicketNode* value = child->FirstChild(NodeKind::Value)) return value;
    }
    return nullptr;
}

std::optional<std::wstring> CFilterTicketDom::FindOptionText(std::wstring_view feature) const {
    const TicketNode* holder = FindInFeatures(QualifyChecked(NamespaceKind::Devmode, feature),
                                              [this](const TicketNode& node) { return FindOptionHolder(node); });
    return holder ? std::optional(OptionText(*holder)) : std::nullopt;
}

// With the prefix "qvdm:", "qvdm:On" becomes "On", while "psk:On" comes back unchanged.
std::wstring CFilterTicketDom::StripDevmodePrefix(std::wstring option) const {
    if (option.empty()) throw CXDException(E_INVALIDARG);
    const std::wstring& prefix = GetNamespacePrefix(NamespaceKind::Devmode);
    if (const size_t at = option.find(prefix); at != std::wstring::npos) option.erase(at, prefix.size());
    return option;
}

// A Value directly in the property goes before a reference. A reference is looked up across the
// whole ticket, and one whose ParameterInit is missing gives nothing.
std::optional<std::wstring> CFilterTicketDom::GetPropertyValue(const TicketNode* property) const {
    if (!property) return std::nullopt;
    const TicketNode* holder = property->FirstChild(NodeKind::Value);
    if (!holder) {
        const TicketNode* reference = property->FirstChild(NodeKind::ParameterRef);
        if (reference && reference->name) holder = FindQualified(NodeKind::ParameterInit, *reference->name);
    }
    return holder ? std::optional(holder->AllText()) : std::nullopt;
}

}  // namespace orbelis::xps
