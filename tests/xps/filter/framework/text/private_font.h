// Installs, for this process, a copy of Liberation Serif's regular face as a family of its own.
#pragma once

#include <string>

#include "tests/support/files.h"

namespace orbelis::test {

inline constexpr int kRestrictedLicence = 0x0002;
inline constexpr int kNoSubsetting = 0x0100;

class PrivateFont {
public:
    /// `word` takes the place of "Liberation" and must be as long.
    explicit PrivateFont(const std::string& word, int embeddingFlags = 0, bool asCollection = false);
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
