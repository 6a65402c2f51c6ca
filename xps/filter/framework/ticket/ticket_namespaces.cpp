/*
 * Finds, declares and renames the namespace prefixes of a ticket, looking for declarations on its
 * root only. A ticket being set up first gets its private namespaces and then a prefix for each
 * kind, which DeclareNamespace can declare later. For a merge, AdoptNamespaces adds the source's
 * namespaces to the target and returns the renames needed, and ApplyPrefixMap carries them through
 * the source's nodes. VacatePrefix uses the same renaming to free a prefix within one ticket.
 */
#include "xps/filter/framework/ticket/ticket_namespaces.h"

#include <algorithm>
#include <array>

#include "base/exception.h"
#include "base/format.h"
#include "base/xml_namespaces.h"

namespace orbelis::xps {
namespace {

// The colon matters: a default namespace, declared by plain "xmlns", gives no prefix and is not
// matched.
constexpr std::wstring_view kDeclaration = L"xmlns:";

struct KnownNamespace {
    std::wstring_view uri;
    std::wstring_view usualPrefix;
};

// By NamespaceKind.
constexpr std::array<KnownNamespace, kNamespaceKindCount> kKnownNamespaces{{
    {xmlns::kFramework, L"psf"},
    {xmlns::kKeywords, L"psk"},
    {xmlns::kDevmode, L"qvdm"},
    {xmlns::kProduct, L"qv"},
    {xmlns::kSchemaInstance, L"xsi"},
    {xmlns::kSchema, L"xsd"},
}};

bool IsDeclaration(const TicketAttribute& attribute) {
    return attribute.name.starts_with(kDeclaration);
}

std::wstring PrefixOf(const TicketAttribute& declaration) {
    return declaration.name.substr(kDeclaration.size());
}

std::wstring DeclarationOf(std::wstring_view prefix) {
    return std::wstring(kDeclaration).append(prefix);
}

std::optional<std::wstring> FindPrefix(const TicketNode& root, std::wstring_view uri) {
    const auto found = std::ranges::find_if(
        root.attributes, [uri](const auto& attribute) { return IsDeclaration(attribute) && attribute.value == uri; });
    return found == root.attributes.end() ? std::nullopt : std::optional(PrefixOf(*found));
}

bool Declares(const TicketNode& root, std::wstring_view prefix) {
    return std::ranges::count(root.attributes, DeclarationOf(prefix), &TicketAttribute::name) != 0;
}

// Tries ns0000, ns0001 and so on in hexadecimal, ns0009 being followed by ns000A, until neither
// root declares it.
std::wstring MakeUniquePrefix(const TicketNode& one, const TicketNode& other) {
    for (int number = 0;; ++number) {
        std::wstring prefix = Format(L"ns%.4X", number);
        if (!Declares(one, prefix) && !Declares(other, prefix)) return prefix;
    }
}

void MapLeadingPrefix(std::wstring& name, const CPrefixMap& map) {
    const size_t colon = name.find(L':');
    if (colon == std::wstring::npos) return;
    // Text may have blanks before the prefix; they are kept. With "  psk:A4", `start` is 2 and the
    // colon at 5, so just "psk" is looked up and replaced.
    const size_t start = name.find_first_not_of(L" \t\r\n");
    if (const auto found = map.find(std::wstring_view(name).substr(start, colon - start)); found != map.end()) {
        name.replace(start, colon - start, found->second);
    }
}

// Compares local parts only, so xsi:type="xsd:QName" matches under any prefixes.
bool IsQNameType(const TicketAttribute& attribute) {
    return StripNamespacePrefix(attribute.name) == L"type" && StripNamespacePrefix(attribute.value) == L"QName";
}

void MapPrefixes(TicketNode& node, const CPrefixMap& map) {
    MapLeadingPrefix(node.foreignTag, map);
    if (node.name) MapLeadingPrefix(*node.name, map);
    // Only text typed as a QName holds a prefix; a string that happens to read "a:b" must stay as
    // it is.
    if (node.kind == NodeKind::Value && std::ranges::any_of(node.attributes, IsQNameType))
        MapLeadingPrefix(node.text, map);
    for (TicketAttribute& attribute : node.attributes) {
        // Declarations are left alone, since they define the prefixes that the map speaks of.
        if (attribute.name.starts_with(L"xmlns")) continue;
        MapLeadingPrefix(attribute.name, map);
        if (node.kind != NodeKind::Foreign)
            MapLeadingPrefix(attribute.value, map);  // all of the schema's attributes are QNames
    }
    // Children may be shared with other trees, so each is replaced by a renamed copy, not changed
    // in place.
    for (NodePtr& child : node.children) child = ApplyPrefixMap(child, map);
}

// If "qv" is bound to some other namespace, its declaration becomes xmlns:ns0000 and every
// "qv:Name" that MapPrefixes reaches becomes "ns0000:Name". The meaning is kept and "qv" is free.
void VacatePrefix(TicketNode& root, std::wstring_view prefix) {
    const auto declaration = std::ranges::find(root.attributes, DeclarationOf(prefix), &TicketAttribute::name);
    if (declaration == root.attributes.end()) return;
    const std::wstring fresh = MakeUniquePrefix(root, root);
    declaration->name = DeclarationOf(fresh);
    MapPrefixes(root, {{std::wstring(prefix), fresh}});
}

}  // namespace

std::optional<std::wstring> FindNamespacePrefix(const TicketNode& root, NamespaceKind kind) {
    const std::wstring_view uri = kKnownNamespaces.at(static_cast<size_t>(kind)).uri;
    auto prefix = FindPrefix(root, uri);
    // The URI is there but not under a prefix, as with xmlns="...". Names are always written with
    // a prefix here, so such a root is refused.
    if (!prefix && std::ranges::count(root.attributes, uri, &TicketAttribute::value) != 0) throw CXDException(E_FAIL);
    return prefix;
}

std::wstring_view NamespaceUri(NamespaceKind kind) {
    return kKnownNamespaces.at(static_cast<size_t>(kind)).uri;
}

void DeclarePrivateNamespaces(TicketNode& root) {
    for (const auto kind : {NamespaceKind::Product, NamespaceKind::Devmode}) {
        if (FindNamespacePrefix(root, kind)) continue;
        const auto& [uri, usualPrefix] = kKnownNamespaces[static_cast<size_t>(kind)];
        // Has to precede the new declaration, or the root could declare the same prefix twice.
        VacatePrefix(root, usualPrefix);
        root.attributes.push_back({DeclarationOf(usualPrefix), std::wstring(uri)});
    }
}

// Only picks a prefix and leaves the root as it is. The usual one is passed over when the root
// declares it for another namespace.
std::wstring ChooseNamespacePrefix(const TicketNode& root, NamespaceKind kind) {
    if (auto prefix = FindNamespacePrefix(root, kind)) return std::move(*prefix);
    const std::wstring_view usualPrefix = kKnownNamespaces.at(static_cast<size_t>(kind)).usualPrefix;
    return Declares(root, usualPrefix) ? MakeUniquePrefix(root, root) : std::wstring(usualPrefix);
}

// Does not check that `prefix` is free, so the caller should pass the one ChooseNamespacePrefix
// gave for this root.
void DeclareNamespace(TicketNode& root, NamespaceKind kind, std::wstring_view prefix) {
    if (!FindNamespacePrefix(root, kind))
        root.attributes.push_back({DeclarationOf(prefix), std::wstring(NamespaceUri(kind))});
}

// Maps source prefixes to target prefixes, listing only those that differ. If the source has p for
// a URI that the target calls q, the map gets p to q. If the target lacks the URI but uses p for
// another, the URI is declared under a fresh prefix such as ns0000.
CPrefixMap AdoptNamespaces(TicketNode& target, const TicketNode& source) {
    CPrefixMap map;
    for (const TicketAttribute& declaration : source.attributes) {
        if (!IsDeclaration(declaration)) continue;
        const std::wstring old = PrefixOf(declaration);
        auto adopted = FindPrefix(target, declaration.value);
        if (!adopted) {
            adopted = Declares(target, old) ? MakeUniquePrefix(target, source) : old;
            target.attributes.push_back({DeclarationOf(*adopted), declaration.value});
        }
        if (*adopted != old) map.emplace(old, *adopted);
    }
    return map;
}

NodePtr ApplyPrefixMap(const NodePtr& node, const CPrefixMap& map) {
    // No renames means no copy, so the node stays shared.
    if (map.empty()) return node;
    TicketNode mapped = *node;
    MapPrefixes(mapped, map);
    return Share(std::move(mapped));
}

std::wstring_view StripNamespacePrefix(std::wstring_view qualifiedName) {
    // Without a colon, find gives npos, and adding 1 wraps it to 0, so the whole name comes back.
    // The result is a view of the argument.
    return qualifiedName.substr(qualifiedName.find(L':') + 1);
}

}  // namespace orbelis::xps
