// The data files cannot know which prefixes a ticket declares, so they name a namespace by a macro:
// "%s{NS(mspsk)}ISOA4" stands for "psk:ISOA4". These functions go between the two forms.
#pragma once

#include <string>
#include <string_view>

namespace orbelis {

inline constexpr std::string_view kKeywordsMacro = "%s{NS(mspsk)}";
inline constexpr std::string_view kDevmodeMacro = "%s{NS(qvpsd)}";
inline constexpr std::string_view kProductMacro = "%s{NS(qvpse)}";

/// A document's prefixes, each with its colon; empty for a namespace that it does not declare.
struct NamespacePrefixes {
    std::wstring product = L"qv:";  ///< qvpse
    std::wstring keywords;          ///< mspsk
    std::wstring framework;         ///< mspsf
    std::wstring schemaInstance;    ///< w3xsi
    std::wstring schema;            ///< w3xs
    std::wstring devmode;           ///< qvpsd
};

/// The prefix for what stands in a macro's parentheses, of which only the start need match; null for an unknown name.
const std::wstring* FindNamespacePrefix(const NamespacePrefixes& prefixes, std::string_view macroName);

/// Narrow text is UTF-8.
std::string ReplaceNamespaceMacros(std::string_view text, const NamespacePrefixes& prefixes);
std::wstring ReplaceNamespaceMacros(std::wstring_view text, const NamespacePrefixes& prefixes);

std::string RemoveNamespaceMacros(std::string_view text);
std::wstring RemoveNamespaceMacros(std::wstring_view text);

/// A qualified name as the data files write it: with the macro in place of its prefix.
std::wstring CollapsePrefixes(std::wstring_view name, const NamespacePrefixes& prefixes);

/// A qualified name without its prefix or macro.
std::wstring StripNamespaces(std::wstring_view name, const NamespacePrefixes& prefixes);

}  // namespace orbelis
