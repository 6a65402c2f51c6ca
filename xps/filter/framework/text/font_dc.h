// A private display context with at most one font of its own, on which all font work is done.
// Failures throw CXDException; a face of 32 or more code units, E_INVALIDARG.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/owner.h"
#include "xps/filter/framework/text/font_style.h"

namespace orbelis::xps {

struct FontChoice {
    std::wstring face;
    FontStyle style = FontStyle::Regular;
    bool operator==(const FontChoice&) const = default;
};

/// What the font that the system really selected says of itself.
struct SelectedFont : FontChoice {
    bool embeddable = false;
    bool subsettable = false;
};

/// Only the face, in any character set. An empty face stands for all families.
LOGFONTW LogFontOfFamily(std::wstring_view face);

class CFontDC {
public:
    CFontDC();
    CFontDC(const CFontDC&) = delete;
    CFontDC& operator=(const CFontDC&) = delete;
    ~CFontDC() { ReleaseFont(); }

    HDC Dc() const { return dc_.Get(); }

    /// Selects the font in place of the one before.
    void CreateStyledFont(std::wstring_view face, FontStyle style, int pointSize);
    void CreateRegularFont(std::wstring_view face, int pointSize) {
        CreateStyledFont(face, FontStyle::Regular, pointSize);
    }
    void ReleaseFont();

    /// Nothing for a font without outlines; the thread's last error then says why.
    std::optional<SelectedFont> DescribeSelectedFont() const;

private:
    UniqueDC dc_;
    UniqueFont font_;
    HGDIOBJ previousFont_ = nullptr;
};

}  // namespace orbelis::xps
