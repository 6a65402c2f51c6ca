/*
 * Finds the prefixes under which a root declares the known namespaces, declares those it lacks,
 * and renames a prefix throughout a tree. Namespaces are recognised by URI, so a document may use
 * prefixes of its own. When a wanted prefix is taken, numbered ones are tried from "ns0001:" on
 * until one is free.
 */
#include "cpsui/normal/ticket/schema/root_namespaces.h"

#include <algorithm>

#include "base/format.h"
#include "base/xml_namespaces.h"

namespace orbelis::plugin {
namespace {

constexpr std::wstring_view kDeclarationStart = L"xmlns:";

struct KnownNamespace {
    std::wstring_view uri;
    std::wstring_view usualPrefix;
    std::wstring NamespacePrefixes::*prefix;
};

constexpr KnownNamespace kKnownNamespaces[] = {
    {xmlns::kFramework, L"psf:", &NamespacePrefixes::framework},
    {xmlns::kKeywords, L"psk:", &NamespacePrefixes::keywords},
    {xmlns::kSchemaInstance, L"xsi:", &NamespacePrefixes::schemaInstance},
    {xmlns::kSchema, L"xsd:", &NamespacePrefixes::schema},
    {xmlns::kDevmode, kUsualDevmodePrefix, &NamespacePrefixes::devmode},
    {xmlns::kProduct, L"qv:", &NamespacePrefixes::product},
};

// Drops the colon: "psf:" becomes "xmlns:psf".
std::wstring DeclarationOf(std::wstring_view prefix) {
    return std::wstring(kDeclarationStart).append(prefix.substr(0, prefix.size() - 1));
}

bool IsDeclared(const SchemaElement& root, std::wstring_view prefix) {
    return std::ranges::count(root.attributes, DeclarationOf(prefix), &SchemaAttribute::name) != 0;
}

std::wstring UnusedPrefix(const SchemaElement& root, std::wstring_view wish) {
    std::wstring prefix(wish);
    for (int number = 1; IsDeclared(root, prefix); ++number) prefix = Format(L"ns%04d:", number);
    return prefix;
}

std::wstring DeclaredPrefix(SchemaElement& root, const KnownNamespace& known) {
    for (const auto& [name, value] : root.attributes) {
        // A default declaration, plain "xmlns", does not count because it has no prefix to give;
        // the namespace is then declared once more with one.
        if (value == known.uri && name.starts_with(kDeclarationStart)) {
            return name.substr(kDeclarationStart.size()) + L':';
        }
    }
    std::wstring prefix = UnusedPrefix(root, known.usualPrefix);
    root.attributes.push_back({DeclarationOf(prefix), std::wstring(known.uri)});
    return prefix;
}

void Respell(SchemaElement& element, const std::wstring& from, const std::wstring& to) {
    const auto respell = [&](std::wstring& name) {
        // `from` ends in a colon, so "ns1:" does not match the start of "ns10:name".
        if (name.starts_with(from)) name.replace(0, from.size(), to);
    };
    respell(element.tag);
    respell(element.name);
    for (auto& [name, value] : element.attributes) {
        if (name.starts_with(kDeclarationStart)) {
            // Here the prefix is in the attribute's name, after "xmlns:", and the value is a URI
            // that has to stay.
            if (name == DeclarationOf(from)) name = DeclarationOf(to);
            continue;
        }
        // Other texts are content: a string that happens to begin with "ns0000:" keeps it.
        if (value.ends_with(L":QName")) respell(element.text);
        respell(name);
        respell(value);
    }
    for (SchemaElement& child : element.children) Respell(child, from, to);
}

bool IsDeclaredAnywhere(const SchemaElement& element, std::wstring_view prefix) {
    return IsDeclared(element, prefix) ||
           std::ranges::any_of(element.children, [&](const auto& child) { return IsDeclaredAnywhere(child, prefix); });
}

}  // namespace

NamespacePrefixes DeclareKnownNamespaces(SchemaElement& root) {
    NamespacePrefixes prefixes;
    // A prefix declared in one round is on the root for the next, so two namespaces cannot get the
    // same one.
    for (const KnownNamespace& known : kKnownNamespaces) prefixes.*known.prefix = DeclaredPrefix(root, known);
    return prefixes;
}

void RenamePrefix(SchemaElement& root, const std::wstring& from, const std::wstring& to) {
    std::wstring fresh = to;
    for (int number = 1; IsDeclaredAnywhere(root, fresh); ++number) fresh = Format(L"ns%04d:", number);
    // What already uses `to` has to move away first, or both namespaces would end in one prefix.
    // With "ns0000:" taken and "ns0001:" free, the old "ns0000:" names become "ns0001:", and then
    // those of `from` become "ns0000:".
    if (fresh != to) Respell(root, to, fresh);
    Respell(root, from, to);
}

}  // namespace orbelis::plugin
