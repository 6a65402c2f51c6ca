// The vertical metrics of a font, which GDI does not report. Every error of FreeType throws CXDException(E_FAIL).
#pragma once

#include <memory>

#include "base/bytes.h"
#include "xps/filter/framework/text/shaped_text.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace orbelis::xps {

class CFreeTypeFace {
public:
    explicit CFreeTypeFace(Bytes fontFile);

    // The face goes before its library, and both before the bytes that they read: an assignment would free them in
    // the order of the members.
    CFreeTypeFace(const CFreeTypeFace&) = delete;
    CFreeTypeFace& operator=(const CFreeTypeFace&) = delete;

    int GetUnitsPerEm() const;

    /// In font units. A font without vertical metrics gives every glyph the height of its typographic line.
    int GetVerticalAdvance(GlyphIndex glyph);

private:
    Bytes fontFile_;  // FreeType reads it in place
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_;
    std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)> face_;
};

}  // namespace orbelis::xps
