/*
 * Opens an XPS package and answers questions about its pages, tickets and resources. The
 * constructor goes from the sequence to its documents to their pages and keeps one flat list of
 * pages, on which the page lookups rest; later calls go back to the package for the contents. The
 * check for dangling references compares two views of a page: what its markup names and what its
 * relationships declare.
 */
#include "tests/support/xps/xps_file.h"

#include <algorithm>

#include "base/encoding.h"
#include "base/text.h"
#include "host/package/element_walk.h"
#include "host/package/part_name.h"

namespace orbelis::test {
namespace {

using namespace host;

// Returns views into value, so the caller must keep that string alive while it uses them. An
// attribute that names no part gives an empty list.
std::vector<std::string_view> UrisInAttribute(std::wstring_view name, std::string_view value) {
    // Comes first because the text in UnicodeString may happen to begin like one of the forms
    // below, and a StaticResource names a key, not a part.
    if (name == L"UnicodeString" || value.starts_with("{StaticResource")) return {};
    if (value.starts_with("ContextColor ")) return {Split(value, ' ')[1]};
    // Must come before the plain ImageSource case, which would return the whole expression.
    // "{ColorConvertedBitmap a.png b.icc}" loses its closing brace and its first word, which
    // leaves a.png and b.icc.
    if (name == L"ImageSource" && value.starts_with("{ColorConvertedBitmap ")) {
        const auto words = Split(Trim(value.substr(0, value.size() - 1)), ' ');
        return {words.begin() + 1, words.end()};
    }
    if (name == L"ImageSource" || name == L"FontUri" || name == L"Source") return {value};
    return {};
}

}  // namespace

XpsFile::XpsFile(const std::wstring& path)
    : package_(path), sequence_(package_.SequenceName()), documents_(package_.ItemsOf(sequence_, kDocumentList)) {
    // Documents of two pages and one page give the numbers 1, 1, 2, so page 3 of the job belongs
    // to document 2.
    for (int number = 1; number <= DocumentCount(); ++number) {
        for (const std::string& page : package_.ItemsOf(documents_[number - 1], kPageList))
            pages_.emplace_back(page, number);
    }
}

StoredPage XpsFile::Page(int number) const {
    const auto& [name, document] = pages_.at(number - 1);
    StoredPage page{name, document, package_.Read(name), 0, 0, TicketOf(name), ResourcesOf(name)};
    const XmlFault fault = WalkElements(page.markup, [&](const XmlElement& element, int depth) {
        // Only the root element gives the page its size; a missing or unreadable number counts as
        // 0.
        if (depth > 0) return;
        page.width = ParseDouble(AttributeOf(element, L"Width")).value_or(0);
        page.height = ParseDouble(AttributeOf(element, L"Height")).value_or(0);
    });
    if (!fault.empty()) package_.Fail(name, fault);
    return page;
}

TestPart XpsFile::Part(std::string_view name) const {
    return {package_.Require(name), std::string(package_.ContentTypeOf(name)), package_.Read(name)};
}

std::vector<std::string> XpsFile::PartsOfType(std::string_view contentType) const {
    std::vector<std::string> names;
    package_.ForEachPart([&](const std::string& name) {
        if (name != kContentTypesPart && package_.ContentTypeOf(name) == contentType) names.push_back(name);
    });
    return names;
}

std::vector<std::string> XpsFile::DanglingReferences() const {
    std::vector<std::string> dangling;
    for (const auto& [page, document] : pages_) {
        const std::vector<std::string> resources = ResourcesOf(page);
        std::vector<std::string> references = ReferencesIn(page);
        // Dictionaries are followed one level deep: one that is named inside another is searched
        // only if it is itself a resource of the page.
        for (const std::string& resource : resources) {
            if (package_.ContentTypeOf(resource) != content_type::kDictionary) continue;
            std::ranges::copy(ReferencesIn(resource), std::back_inserter(references));
        }
        for (const std::string& reference : references) {
            if (!package_.Find(reference)) {
                dangling.push_back(page + ": " + reference + " is not in the package");
            } else if (std::ranges::count(resources, PartKey(reference), PartKey) == 0) {
                dangling.push_back(page + ": " + reference + " is not a resource of the page");
            }
        }
    }
    return dangling;
}

std::optional<std::string> XpsFile::TicketOf(const std::string& source) const {
    for (const auto& [type, target] : package_.RelationshipsOf(source)) {
        if (type == relationship::kTicket) return package_.Read(target);
    }
    return std::nullopt;
}

std::vector<std::string> XpsFile::ResourcesOf(const std::string& page) const {
    std::vector<std::string> resources;
    for (const auto& [type, target] : package_.RelationshipsOf(page)) {
        if (type == relationship::kResource) resources.push_back(target);
    }
    return resources;
}

std::vector<std::string> XpsFile::ReferencesIn(const std::string& part) const {
    std::vector<std::string> references;
    const XmlFault fault = WalkElements(package_.Read(part), [&](const XmlElement& element, int) {
        for (const XmlAttribute& attribute : element.attributes) {
            const std::string value = ToUtf8(attribute.value);
            // Relative URIs resolve against the part that holds them, so i.png in /D/r.dict
            // becomes /D/i.png.
            for (const auto uri : UrisInAttribute(attribute.name, value))
                references.push_back(ResolvePartName(part, uri));
        }
    });
    if (!fault.empty()) package_.Fail(part, fault);
    return references;
}

}  // namespace orbelis::test
