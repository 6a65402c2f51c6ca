/*
 * Answers questions about a package's parts from two tables of content types, filled once by the
 * constructor, and from relationship parts, which are parsed again on each request. The
 * constructor also decides from the root relationships whether the package is OpenXPS, and that
 * flag steers Content and PackedContent. The public methods are const and leave the tables alone.
 * Names go through ResolvePartName when they come from markup, and through Require where the part
 * has to exist.
 */
#include "host/package/package_reader.h"

#include <algorithm>

#include "base/encoding.h"
#include "base/text.h"
#include "host/package/element_walk.h"
#include "host/package/open_xps.h"
#include "host/package/part_name.h"

namespace orbelis::host {
namespace {

constexpr std::wstring_view kCompatibility = L"http://schemas.openxmlformats.org/markup-compatibility/2006";

void WalkPart(const ZipReader& zip, std::string_view name, const ElementVisitor& visit) {
    if (const XmlFault fault = WalkElements(zip.Read(name), visit); !fault.empty()) zip.Fail(name, fault);
}

}  // namespace

PackageReader::PackageReader(const std::wstring& path) : ZipReader(path) {
    WalkPart(*this, kContentTypesPart, [&](const XmlElement& element, int) {
        std::string type = ToLower(AttributeOf(element, L"ContentType"));
        if (element.localName == L"Default") {
            // Types and extensions are kept in lower case, so that lookups and the comparisons in
            // IsTranslated need not care about case. A repeated entry replaces the earlier one.
            typesByExtension_[ToLower(AttributeOf(element, L"Extension"))] = std::move(type);
        } else if (element.localName == L"Override") {
            typesByKey_[PartKey(ResolvePartName(kPackageRoot, AttributeOf(element, L"PartName")))] = std::move(type);
        }
    });
    // The stored relationships are needed here: RelationshipsOf would already have translated the
    // type that gives OpenXPS away.
    openXps_ = std::ranges::any_of(StoredRelationshipsOf(kPackageRoot), [](const Relationship& relation) {
        return relation.type == ToOpenXpsUri(relationship::kSequence);
    });
}

std::string_view PackageReader::ContentTypeOf(std::string_view name) const {
    const std::string key = PartKey(name);
    // An Override for the part itself wins over the Default for its extension. The view returned
    // points into the tables or at a constant, so it must not outlive the reader.
    if (const auto own = typesByKey_.find(key); own != typesByKey_.end()) return own->second;
    const auto shared = typesByExtension_.find(std::string(ExtensionOfPart(key)));
    return shared != typesByExtension_.end() ? shared->second : content_type::kUnknown;
}

std::vector<Relationship> PackageReader::RelationshipsOf(std::string_view source) const {
    std::vector<Relationship> relationships = StoredRelationshipsOf(source);
    for (Relationship& relation : relationships) relation.type = ToXpsUri(relation.type);
    return relationships;
}

std::vector<Relationship> PackageReader::StoredRelationshipsOf(std::string_view source) const {
    std::vector<Relationship> relationships;
    const std::string name = RelationshipsPartOf(source);
    // A part without relationships usually has no such part, so its absence gives an empty list,
    // not a failure.
    if (!Find(name)) return relationships;
    WalkPart(*this, name, [&](const XmlElement& element, int) {
        // An external target is not a part of the package, and resolving it as a part name would
        // give nonsense.
        if (element.localName != L"Relationship" || AttributeOf(element, L"TargetMode") == "External") return;
        relationships.push_back(
            {AttributeOf(element, L"Type"), ResolvePartName(source, AttributeOf(element, L"Target"))});
    });
    return relationships;
}

std::string PackageReader::SequenceName() const {
    for (const Relationship& relation : RelationshipsOf(kPackageRoot)) {
        if (relation.type == relationship::kSequence) return Require(relation.target);
    }
    Fail(RelationshipsPartOf(kPackageRoot), "names no XPS document sequence");
}

std::vector<std::string> PackageReader::ItemsOf(std::string_view name, const PartList& list) const {
    std::vector<std::string> items;
    std::wstring rootNamespace;
    WalkPart(*this, name, [&](const XmlElement& element, int depth) {
        // Each element is held against the root's own namespace, so the same walk serves XPS and
        // OpenXPS markup, which is read here untranslated.
        if (depth == 0) rootNamespace = element.namespaceUri;
        // Another vocabulary's elements may be ignored, but not an alternative that could hide pages.
        if (depth > 1 || (element.namespaceUri != rootNamespace && element.namespaceUri != kCompatibility)) return;
        const std::string found = ToUtf8(element.localName);
        if (found != (depth == 0 ? list.root : list.item)) Fail(name, "unexpected element " + found);
        if (depth == 0) return;
        const std::string source = AttributeOf(element, L"Source");
        if (source.empty()) Fail(name, found + " has no Source");
        // Items keep their order in the markup, repeats included, and carry the name as the
        // archive spells it.
        items.push_back(Require(ResolvePartName(name, source)));
    });
    return items;
}

std::string PackageReader::Require(std::string_view name) const {
    auto stored = Find(name);
    if (!stored) Fail(name, "the part is missing");
    return std::move(*stored);
}

std::string PackageReader::Content(std::string_view name) const {
    std::string bytes = Read(name);
    if (IsTranslated(name)) return ToXpsMarkup(bytes);
    return bytes;
}

PackedBytes PackageReader::PackedContent(std::string_view name) const {
    // Translated markup no longer matches the archive's packed bytes or checksum, so it is wrapped
    // anew without compression; other parts pass through as they lie.
    return IsTranslated(name) ? StoreUnpacked(Content(name)) : ReadPacked(name);
}

bool PackageReader::IsTranslated(std::string_view name) const {
    if (!openXps_) return false;
    const std::string_view type = ContentTypeOf(name);
    return type == content_type::kSequence || type == content_type::kDocument || type == content_type::kPage ||
           type == content_type::kDictionary;
}

}  // namespace orbelis::host
