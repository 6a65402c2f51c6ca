/*
 * Opens a font held in memory with FreeType and answers its vertical advances in font units, which
 * a caller scales by dividing by the units per em.
 */
#include "xps/filter/framework/text/freetype_face.h"

#include <freetype/freetype.h>
#include <freetype/tttables.h>

#include <cstdlib>

#include "base/exception.h"

namespace orbelis::xps {
namespace {

void Check(FT_Error error) {
    if (error != FT_Err_Ok) throw CXDException(E_FAIL);
}

}  // namespace

CFreeTypeFace::CFreeTypeFace(Bytes fontFile)
    : fontFile_(std::move(fontFile)), library_(nullptr, FT_Done_FreeType), face_(nullptr, FT_Done_Face) {
    FT_Library library = nullptr;
    Check(FT_Init_FreeType(&library));
    // Handed over before the face is opened, so that the library is released if that fails.
    library_.reset(library);
    FT_Face face = nullptr;
    Check(FT_New_Memory_Face(library, fontFile_.data(), fontFile_.size(), 0, &face));
    face_.reset(face);
}

int CFreeTypeFace::GetUnitsPerEm() const {
    return face_->units_per_EM;
}

int CFreeTypeFace::GetVerticalAdvance(GlyphIndex glyph) {
    Check(FT_Load_Glyph(face_.get(), glyph, FT_LOAD_NO_SCALE));
    if (FT_HAS_VERTICAL(face_)) return face_->glyph->metrics.vertAdvance;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_.get(), FT_SFNT_OS2));
    // The descender is usually negative: 880 and -120 make 1000.
    return os2 ? os2->sTypoAscender + std::abs(os2->sTypoDescender) : face_->ascender + std::abs(face_->descender);
}

}  // namespace orbelis::xps
