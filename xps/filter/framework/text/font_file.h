// The bytes of a font as they are embedded in a job. Failures throw CXDException.
#pragma once

#include <windows.h>

#include <functional>
#include <span>

#include "base/bytes.h"
#include "xps/filter/framework/text/shaped_text.h"

namespace orbelis::xps {

/// The context's font as a file of its own, even when it is a member of a collection.
Bytes ReadFontFile(HDC dc);

/// Fills the buffer from the start of a table, as GetFontData does. Table 0 is the font's own header.
using FontTableReader = std::function<void(DWORD table, std::span<std::uint8_t> buffer)>;

/// Lays the member's tables out behind its header, without reading the rest of the collection.
Bytes CutOutCollectionMember(const FontTableReader& read);

/// Reduces the font to the glyphs, each given once, with the system's service. They keep their indices.
Bytes CreateSubsetPackage(ByteView font, std::span<const GlyphIndex> glyphs);

}  // namespace orbelis::xps
