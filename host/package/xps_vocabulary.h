// The content types and relationship types of an XPS package that printing needs.
#pragma once

#include <string>
#include <string_view>

namespace orbelis::host {

namespace content_type {
// PackageReader lowers the case of the types it reads before they are compared with these, so
// these must stay in lower case.
inline constexpr std::string_view kRelationships = "application/vnd.openxmlformats-package.relationships+xml";
inline constexpr std::string_view kSequence = "application/vnd.ms-package.xps-fixeddocumentsequence+xml";
inline constexpr std::string_view kDocument = "application/vnd.ms-package.xps-fixeddocument+xml";
inline constexpr std::string_view kPage = "application/vnd.ms-package.xps-fixedpage+xml";
inline constexpr std::string_view kTicket = "application/vnd.ms-printing.printticket+xml";
inline constexpr std::string_view kDictionary = "application/vnd.ms-package.xps-resourcedictionary+xml";
inline constexpr std::string_view kFont = "application/vnd.ms-opentype";
inline constexpr std::string_view kObfuscatedFont = "application/vnd.ms-package.obfuscated-opentype";
inline constexpr std::string_view kColorProfile = "application/vnd.ms-color.iccprofile";
inline constexpr std::string_view kPng = "image/png";
// Also what ContentTypeOf returns when neither the part nor its extension has a declared type.
inline constexpr std::string_view kUnknown = "application/octet-stream";
}  // namespace content_type

namespace relationship {
// Leads from the package root to the sequence, whereas content_type::kSequence is the type of that
// part. Its OpenXPS form at the root marks an OpenXPS package.
inline constexpr std::string_view kSequence = "http://schemas.microsoft.com/xps/2005/06/fixedrepresentation";
inline constexpr std::string_view kResource = "http://schemas.microsoft.com/xps/2005/06/required-resource";
inline constexpr std::string_view kTicket = "http://schemas.microsoft.com/xps/2005/06/printticket";
// This and the next lie outside the XPS namespace, so translation leaves them unchanged.
inline constexpr std::string_view kThumbnail =
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/thumbnail";
inline constexpr std::string_view kCoreProperties =
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";
}  // namespace relationship

// PackageReader fills these with XPS types even for an OpenXPS package; PackageWriter writes both
// fields as they stand.
struct Relationship {
    std::string type;
    std::string target;  ///< a resolved part name
};

/// A part that only lists other parts, by the Source attributes of its items.
struct PartList {
    // The local name of the outermost element; ItemsOf fails on another. These views own nothing,
    // so they should point at literals.
    std::string_view root;
    std::string_view item;
    std::string_view contentType;
};

// The documents found through this list are in turn the parts to read with the next.
inline constexpr PartList kDocumentList{"FixedDocumentSequence", "DocumentReference", content_type::kSequence};
inline constexpr PartList kPageList{"FixedDocument", "PageContent", content_type::kDocument};

}  // namespace orbelis::host
