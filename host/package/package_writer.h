// Writes an XPS package part by part, keeping none of them. A name is written once: a part whose name, in any
// spelling, was written before fails the package. Nothing is at the path before Commit. Failures throw PackageError.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>

#include "host/package/xps_vocabulary.h"
#include "host/package/zip_writer.h"

namespace orbelis::host {

class PackageWriter {
public:
    explicit PackageWriter(std::wstring path) : zip_(std::move(path)) {}

    PackedBytes Pack(std::string_view bytes) { return packer_.Pack(bytes); }

    void AddPart(std::string_view name, std::string_view contentType, const PackedBytes& content);
    void AddPart(std::string_view name, std::string_view contentType, std::string_view bytes);

    /// A sequence with its documents, or a document with its pages.
    void AddList(std::string_view name, const PartList& list, std::span<const std::string> items);

    /// All those of a part or of kPackageRoot. None write nothing.
    void AddRelationships(std::string_view source, std::span<const Relationship> relationships);

    void Commit();

private:
    void DeclareType(std::string_view name, std::string_view contentType);
    void Add(std::string_view name, const PackedBytes& content);

    ZipWriter zip_;
    Packer packer_;
    std::map<std::string, std::string> typesByExtension_;
    std::string overrides_;                    // as markup
    std::unordered_set<std::string> written_;  // keys
};

}  // namespace orbelis::host
