// Names for the parts that a filter adds to a job: "QV<filter word>_<kind>_<seconds>_<ticks>_<counter>.<extension>",
// with no leading "/". Each kind has one counter in a library, shared by all of its filter objects.
#pragma once

#include <string>
#include <string_view>

namespace orbelis::xps {

enum class PartKind { FixedDocument, FixedPage, PrintTicket, ResourceDictionary, General };

class CPartNameMaker {
public:
    explicit CPartNameMaker(std::wstring_view filterWord) : filterWord_(filterWord) {}

    std::wstring MakeXmlPartName(PartKind kind) const { return MakePartName(kind, L"xml"); }
    /// A kind that is none of PartKind's, or an empty extension, throws CXDException(E_INVALIDARG), and no counter
    /// moves.
    std::wstring MakePartName(PartKind kind, std::wstring_view extension) const;
    /// Without the dot and the extension.
    std::wstring MakeBarePartName(PartKind kind) const;

private:
    std::wstring filterWord_;
};

}  // namespace orbelis::xps
