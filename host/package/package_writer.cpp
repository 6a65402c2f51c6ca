/*
 * Builds the package's own markup (part lists, relationships and content types) and hands each
 * part to the zip writer as soon as it comes. Both AddPart forms, AddList and AddRelationships end
 * in Add, which guards against repeated names, and DeclareType, which gathers content types. Those
 * types are complete only after the last part, so Commit writes them and must be the final call.
 */
#include "host/package/package_writer.h"

#include <algorithm>

#include "base/encoding.h"
#include "base/text.h"
#include "base/xml_escape.h"
#include "base/xml_namespaces.h"
#include "host/package/package_error.h"
#include "host/package/part_name.h"

namespace orbelis::host {
namespace {

constexpr std::string_view kRelationshipsNamespace = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr std::string_view kContentTypesNamespace = "http://schemas.openxmlformats.org/package/2006/content-types";

using Attributes = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// Part names, relationship types and content types are nearly always ASCII that stands for itself in markup.
bool StandsForItself(std::string_view value) {
    // Bytes beyond ASCII fail the range test whether char is signed or not, and so take the
    // escaping path.
    return std::ranges::all_of(value, [](char c) {
        return c >= ' ' && c <= '~' && c != '&' && c != '<' && c != '>' && c != '"' && c != '\'';
    });
}

void AppendElement(std::string& xml, std::string_view name, Attributes attributes) {
    xml.append("<").append(name);
    for (const auto& [attribute, value] : attributes) {
        xml.append(" ").append(attribute).append("=\"");
        if (StandsForItself(value)) {
            xml.append(value);
        } else {
            // Escaping works on UTF-16, hence the way there and back; the check above spares most
            // values that cost.
            AppendUtf8(xml, EscapeXmlText(FromUtf8(value)));
        }
        xml += '"';
    }
    xml += "/>";
}

std::string Document(std::string_view root, std::string_view namespaceUri, std::string_view children) {
    std::string xml = R"(<?xml version="1.0" encoding="utf-8"?><)";
    xml.append(root).append(" xmlns=\"").append(namespaceUri).append("\">");
    xml.append(children).append("</").append(root).append(">");
    return xml;
}

}  // namespace

void PackageWriter::AddPart(std::string_view name, std::string_view contentType, const PackedBytes& content) {
    Add(name, content);
    DeclareType(name, contentType);
}

void PackageWriter::Add(std::string_view name, const PackedBytes& content) {
    // The key ignores case and percent-encoding, so "/A.xml" after "/a.xml" is refused, before
    // anything of it reaches the archive.
    if (!written_.insert(PartKey(name)).second) throw PackageError(name, "the part is written twice");
    zip_.Add(name, content);
}

void PackageWriter::AddPart(std::string_view name, std::string_view contentType, std::string_view bytes) {
    AddPart(name, contentType, Pack(bytes));
}

void PackageWriter::AddList(std::string_view name, const PartList& list, std::span<const std::string> items) {
    std::string children;
    for (const std::string& item : items) AppendElement(children, list.item, {{"Source", item}});
    AddPart(name, list.contentType, Document(list.root, ToUtf8(xmlns::kPageMarkup), children));
}

void PackageWriter::AddRelationships(std::string_view source, std::span<const Relationship> relationships) {
    if (relationships.empty()) return;
    std::string children;
    for (int id = 0; const auto& [type, target] : relationships) {
        // Ids count from 1 within one source: R1, R2 and so on. All of a source's relationships
        // must come in one call, since a second would write the same part again.
        AppendElement(children, "Relationship",
                      {{"Id", "R" + std::to_string(++id)}, {"Type", type}, {"Target", target}});
    }
    // Every page has such a part, and packing would gain a few dozen bytes.
    AddPart(RelationshipsPartOf(source), content_type::kRelationships,
            StoreUnpacked(Document("Relationships", kRelationshipsNamespace, children)));
}

void PackageWriter::DeclareType(std::string_view name, std::string_view contentType) {
    const std::string extension = ToLower(ExtensionOfPart(name));
    // The first type seen for an extension becomes its Default; later parts of that type need no
    // entry. If "/a.xml" is a page and "/b.xml" a document, only "/b.xml" gets an Override. A name
    // without an extension gets one in any case.
    if (!extension.empty() && typesByExtension_.try_emplace(extension, contentType).first->second == contentType)
        return;
    AppendElement(overrides_, "Override", {{"PartName", name}, {"ContentType", contentType}});
}

void PackageWriter::Commit() {
    std::string defaults;
    for (const auto& [extension, type] : typesByExtension_) {
        AppendElement(defaults, "Default", {{"Extension", extension}, {"ContentType", type}});
    }
    // Add is used here, not AddPart, because the content types part declares no type for itself
    // and its markup is already being closed. The defaults go in front of the overrides gathered
    // so far.
    Add(kContentTypesPart, Pack(Document("Types", kContentTypesNamespace, overrides_.insert(0, defaults))));
    zip_.Commit();
}

}  // namespace orbelis::host
