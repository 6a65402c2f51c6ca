// The namespaces that a document declares on its root. Names in a ticket are texts such as "ns0000:PageQVdmNin1", so a
// prefix cannot change without them. Prefixes have their colon.
#pragma once

#include "common/commands/namespace_macros.h"
#include "cpsui/normal/ticket/schema/schema_element.h"

namespace orbelis::plugin {

inline constexpr std::wstring_view kUsualDevmodePrefix = L"ns0000:";

/// The prefixes of the six namespaces of a ticket. One that has none is declared first.
NamespacePrefixes DeclareKnownNamespaces(SchemaElement& root);

/// Declares `to` in place of `from`, and respells all that used it. Another namespace that has `to` gets a fresh one.
void RenamePrefix(SchemaElement& root, const std::wstring& from, const std::wstring& to);

}  // namespace orbelis::plugin
