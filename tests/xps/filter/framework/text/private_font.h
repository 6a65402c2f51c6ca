// Installs, for this process, a copy of one face of Liberation Serif as a family of its own.
#pragma once

#include <string>

#include "tests/support/files.h"

namespace orbelis::test {

inline constexpr int kRestrictedLicence = 0x0002;
inline constexpr int kNoSubsetting = 0x0100;

class PrivateFont {
public:
    /// `word` takes the place of "Liberation" and must be as long. `style` names the face that is copied, as its file
    /// does: "Regular", "Bold", "Italic" or "BoldItalic".
    explicit PrivateFont(const std::string& word, int embeddingFlags = 0, bool asCollection = false,
                         const std::string& style = "Regular");
    ~PrivateFont();

    std::wstring face;
    std::string bytes;  ///< as a file of its own

private:
    TemporaryFolder folder_;
    std::wstring path_ = folder_ / L"font.ttf";
};

/// The bytes of one table of a font file.
std::string_view FontTable(std::string_view font, std::string_view tag);

}  // namespace orbelis::test
