// The parts of an XPS package with their content types and relationships. Parts are read when they are asked for.
// An OpenXPS package is read as the XPS package that it stands for: its relationship types, and the namespaces in the
// markup that `Content` gives, are translated. Any thread in a COM apartment may use it. Failures throw a
// PackageError that names the file and the part.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/package/xps_vocabulary.h"
#include "host/package/zip_reader.h"

namespace orbelis::host {

class PackageReader : public ZipReader {
public:
    explicit PackageReader(const std::wstring& path);

    /// content_type::kUnknown when the package does not say.
    std::string_view ContentTypeOf(std::string_view name) const;

    /// Those that lead to parts of the package. `source` is a part or kPackageRoot.
    std::vector<Relationship> RelationshipsOf(std::string_view source) const;

    /// The name of the fixed-document sequence.
    std::string SequenceName() const;

    /// The documents of a sequence or the pages of a document. Every one of them is there.
    std::vector<std::string> ItemsOf(std::string_view name, const PartList& list) const;

    /// As Find, for a part that must be there.
    std::string Require(std::string_view name) const;

    /// A part as the filters get it, unlike Read and ReadPacked, which give what the archive holds.
    std::string Content(std::string_view name) const;
    PackedBytes PackedContent(std::string_view name) const;

private:
    std::vector<Relationship> StoredRelationshipsOf(std::string_view source) const;
    bool IsTranslated(std::string_view name) const;

    bool openXps_ = false;
    std::unordered_map<std::string, std::string> typesByExtension_;
    std::unordered_map<std::string, std::string> typesByKey_;
};

}  // namespace orbelis::host
