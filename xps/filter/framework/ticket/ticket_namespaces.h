// The namespace declarations on a ticket's root. Names in a ticket are texts such as "ns0000:PageQVdmNin1", so the same
// setting is spelt differently from ticket to ticket, and nodes that move between tickets must change their prefixes.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "xps/filter/framework/ticket/ticket_node.h"

namespace orbelis::xps {

enum class NamespaceKind { Framework, Keywords, Devmode, Product, SchemaInstance, Schema };
inline constexpr size_t kNamespaceKindCount = 6;

/// Old prefix to new prefix, both without the colon.
using CPrefixMap = std::map<std::wstring, std::wstring, std::less<>>;

/// The first prefix that the root declares for the namespace, without the colon.
/// A namespace that is the root's default namespace has none to build names with: that throws CXDException(E_FAIL).
std::optional<std::wstring> FindNamespacePrefix(const TicketNode& root, NamespaceKind kind);

std::wstring_view NamespaceUri(NamespaceKind kind);

/// Declares the product and the Devmode namespace, when the root lacks them, under their usual prefixes. Another
/// namespace that has such a prefix moves to a fresh one.
void DeclarePrivateNamespaces(TicketNode& root);

/// The prefix under which the root declares the namespace, or would declare it: the usual one when that is free.
std::wstring ChooseNamespacePrefix(const TicketNode& root, NamespaceKind kind);

/// Declares the namespace under `prefix` unless the root declares it already.
void DeclareNamespace(TicketNode& root, NamespaceKind kind, std::wstring_view prefix);

/// Declares the namespaces of `source` on `target`, and tells how the names of `source` are to be spelt there.
/// A namespace that only `source` declares is declared on `target` too: the names and QName values that come over
/// with it would otherwise be left without a namespace, and the written ticket would not parse.
CPrefixMap AdoptNamespaces(TicketNode& target, const TicketNode& source);

/// The node and all in it with the leading prefixes of its names and QName values replaced, all at once.
NodePtr ApplyPrefixMap(const NodePtr& node, const CPrefixMap& map);

/// What follows the first colon, or the whole name when there is none.
std::wstring_view StripNamespacePrefix(std::wstring_view qualifiedName);

}  // namespace orbelis::xps
