// One code base serves several printer lines, which differ in the variant of some pages and dialogs. The variants in
// force are fixed when the libraries are built, and are the same in all of them.
//
// `IsUiVariantKey` is alone in its source file, so that a test can link a table of its own in its place.
#pragma once

#include <string_view>

namespace orbelis {

/// Whether the variant of this key is on. Keys are compared exactly; an unknown key is off.
bool IsUiVariantKey(std::string_view key);

/// Whether the libraries were built for a line of multifunction machines, colour or monochrome.
inline bool IsMfpVariant() {
    return IsUiVariantKey("_PRP_QUALTY_MFP_C") || IsUiVariantKey("_PRP_QUALTY_MFP_M");
}

/// Whether the libraries were built for a line of colour multifunction machines.
inline bool IsColorMfpVariant() {
    return IsUiVariantKey("_PRP_QUALTY_MFP_C");
}

/// Whether the libraries were built for a line of monochrome machines, multifunction or printers.
inline bool IsMonoVariant() {
    return IsUiVariantKey("_PRP_QUALTY_MFP_M") || IsUiVariantKey("_PRP_QUALTY_PRN_M");
}

}  // namespace orbelis
