// Installs, for this process, a copy of one face of Liberation Serif as a family of its own.
#pragma once

#include <string>
#include <vector>

#include "tests/support/files.h"

namespace orbelis::test {

inline constexpr int kRestrictedLicence = 0x0002;
inline constexpr int kNoSubsetting = 0x0100;

struct FontMaking {
    int embeddingFlags = 0;
    bool asCollection = false;
    /// Names the face that is copied, as its file does: "Regular", "Bold", "Italic" or "BoldItalic".
    std::string style = "Regular";
    /// With tables of vertical metrics, in which each glyph has an advance of its own: VerticalAdvanceOf.
    bool verticalMetrics = false;
};

/// In font units, of a font made with vertical metrics.
int VerticalAdvanceOf(int glyph);

class PrivateFont {
public:
    /// `word` takes the place of "Liberation" and must be as long.
    explicit PrivateFont(const std::string& word, const FontMaking& making = {});
    ~PrivateFont();

    std::wstring face;
    std::string bytes;  ///< as a file of its own

private:
    TemporaryFolder folder_;
    std::wstring path_ = folder_ / L"font.ttf";
};

/// The bytes of one table of a font file.
std::string_view FontTable(std::string_view font, std::string_view tag);

/// The bytes of each table, in the order of the font's directory.
std::vector<std::string_view> FontTables(std::string_view font);

}  // namespace orbelis::test
