// The file of an overlay form: a header, then a zip archive with the captured page, its resources and a list of both.
// The printing preferences read the same header, through common/stores/form_list_store.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/form_file_header.h"
#include "xps/filter/framework/markup/geometry.h"
#include "xps/filter/framework/markup/markup_copier.h"

namespace orbelis::xps {

inline constexpr std::wstring_view kFormFilterWord = L"Form";
inline constexpr std::wstring_view kFormKey = L"QVFormKey";
inline constexpr std::wstring_view kPartsListEntry = L"parts.txt";
inline constexpr std::wstring_view kDictionaryContentType = L"application/vnd.ms-package.xps-resourcedictionary+xml";

/// Of all that a form to be printed holds, inflated: an archive that claims more is taken for a damaged one.
inline constexpr size_t kMaxFormSize = 256 << 20;
/// As many as a plain zip archive holds.
inline constexpr size_t kMaxFormEntries = 65535;

enum class FormPartKind { Image, Font, ObfuscatedFont, Dictionary, ColorProfile };

struct FormPartEntry {
    std::wstring name;  // in the archive
    FormPartKind kind = FormPartKind::Dictionary;
    std::wstring contentType;
};

struct FormPart {
    FormPartEntry entry;
    std::string bytes;
    /// The bytes were left in the form's file, to be copied from there.
    bool inFile = false;
};

/// The name by which a form's markup refers to an entry, and which the part has in a job that prints the form.
std::wstring FormPartUri(std::wstring_view entryName);

/// From a FixedPage element. A length that is missing or no number counts as 0.
Size FormPageSize(const MarkupElement& page);

/// In both directions, the captured page is the first entry.
std::string WritePartsList(std::span<const FormPartEntry> entries);
/// Bad lines are left out; when the last one is bad, CXDException(E_FAIL) is thrown. A list without an entry 0 gets
/// "form.xml" for it.
std::vector<FormPartEntry> ReadPartsList(std::string_view text);

}  // namespace orbelis::xps
