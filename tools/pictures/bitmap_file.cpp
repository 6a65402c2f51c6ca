/*
 * Turns canvases into the bytes of bitmaps, masks and icons. Every image is written by
 * InfoAndRows, and the callers differ in the depth, the colour table and the function that makes a
 * pixel's value from its ink. WithFileHeader then makes a bitmap file of the result, while
 * IconFile joins colours and mask and puts a directory in front.
 */
#include "tools/pictures/bitmap_file.h"

#include <span>

#include "tools/pictures/bytes.h"

namespace orbelis::pictures {
namespace {

// Rows fill whole groups of 32 bits: 5 pixels of 24 bits are 120 bits, which round up to 128, or
// 16 bytes.
uint32_t Stride(int width, int bits) {
    return (width * bits + 31) / 32 * 4;
}

// BITMAPINFOHEADER, its colour table and the rows from the bottom up; the height is doubled in an icon.
std::string InfoAndRows(const Canvas& canvas, int bits, std::span<const Rgb> colours, int heightFactor,
                        const auto& pixelOf) {
    Bytes file;
    const int width = canvas.Width(), height = canvas.Height();
    for (const uint32_t word : {kInfoHeaderSize, uint32_t(width), uint32_t(height * heightFactor)}) file.Word(word);
    file.Half(1);
    file.Half(bits);
    for (const uint32_t word : {0u, Stride(width, bits) * height, 0u, 0u, uint32_t(colours.size()), 0u}) {
        file.Word(word);
    }
    for (const Rgb& colour : colours) file.Word(colour.Word());
    for (int y = height; y-- > 0;) {
        uint8_t pending = 0;
        int pendingBits = 0;
        for (int x = 0; x < width; ++x) {
            const uint32_t value = pixelOf(canvas.At(x, y));
            if (bits == 24) {
                // The lowest byte goes first, so a value with red at the top is stored as blue,
                // green, red.
                for (int shift = 0; shift < 24; shift += 8) file.Byte(value >> shift);
            } else if (bits == 8) {
                file.Byte(value);
            } else {
                // The leftmost pixel ends in the highest bit. The value must be 0 or 1, or it
                // would spill into its neighbours.
                pending = pending << 1 | value;
                if (++pendingBits == 8) file.Byte(pending), pending = 0, pendingBits = 0;
            }
        }
        // A row that ends within a byte is moved up to the high bits: with 10 pixels, the last 2
        // shift left by 6.
        if (pendingBits) file.Byte(pending << (8 - pendingBits));
        // Padding counts from the start of the buffer. That suits the rows only because the header
        // and the colour table are multiples of 4 bytes, and so the 14 bytes of a file header must
        // be added afterwards.
        file.Pad(4);
    }
    return file.Take();
}

std::string WithFileHeader(const std::string& info, uint32_t colourCount) {
    Bytes file;
    file.Byte('B');
    file.Byte('M');
    // Where the pixels begin: 54 without a colour table, 62 with the two colours of a mask.
    const uint32_t start = 14 + kInfoHeaderSize + 4 * colourCount;
    file.Word(14 + info.size());
    file.Word(0);
    file.Word(start);
    file.Append(info);
    return file.Take();
}

// The colours stay in the order of the inks, since callers use an ink's number as the index.
std::vector<Rgb> PaletteOf(Tone tone) {
    std::vector<Rgb> colours(std::begin(kInks), std::end(kInks));
    if (tone == Tone::Grey) {
        for (Rgb& colour : colours) colour = colour.Grey();
    }
    return colours;
}

constexpr Rgb kMaskColours[] = {{0, 0, 0}, {255, 255, 255}};

std::string MaskRows(const Canvas& canvas, int heightFactor, int bits = 1) {
    return InfoAndRows(canvas, bits, kMaskColours, heightFactor, [](Ink ink) { return ink == Ink::Clear ? 1u : 0u; });
}

}  // namespace

std::string BitmapFile(const Canvas& canvas, Ink clear, Depth depth, Tone tone) {
    const std::vector<Rgb> palette = PaletteOf(tone);
    const auto resolved = [clear](Ink ink) { return ink == Ink::Clear ? clear : ink; };
    if (depth == Depth::TrueColour) {
        const std::string info = InfoAndRows(canvas, 24, {}, 1, [&](Ink ink) {
            const Rgb colour = palette[static_cast<size_t>(resolved(ink))];
            return uint32_t(colour.red) << 16 | uint32_t(colour.green) << 8 | colour.blue;
        });
        return WithFileHeader(info, 0);
    }
    const std::string info =
        InfoAndRows(canvas, 8, palette, 1, [&](Ink ink) { return static_cast<uint32_t>(resolved(ink)); });
    return WithFileHeader(info, palette.size());
}

std::string PackedBitmap(const Canvas& canvas, std::span<const Rgb> palette) {
    return InfoAndRows(canvas, 8, palette, 1, [](Ink ink) { return static_cast<uint32_t>(ink); });
}

std::string MaskFile(const Canvas& canvas, MaskDepth depth) {
    return WithFileHeader(MaskRows(canvas, 1, depth == MaskDepth::Palette ? 8 : 1), std::size(kMaskColours));
}

std::string IconFile(const std::vector<Canvas>& sizes) {
    // An icon's image is its colours over black, then its mask without a colour table or a header of its own.
    std::vector<std::string> images;
    for (const Canvas& canvas : sizes) {
        std::string image = InfoAndRows(canvas, 24, {}, 2, [](Ink ink) { return ColourOf(ink).Word(); });
        const std::string mask = MaskRows(canvas, 1);
        // Cuts the mask's 40 bytes of header and 8 of colour table. The doubled height in the
        // colour image's header already accounts for these rows.
        image += mask.substr(kInfoHeaderSize + 4 * std::size(kMaskColours));
        images.push_back(std::move(image));
    }
    Bytes file;
    file.Half(0);
    file.Half(1);
    file.Half(images.size());
    // The directory takes 6 bytes and 16 for each image, so with two images the first starts at
    // 38. The images must be appended below in this same order.
    uint32_t offset = 6 + 16 * images.size();
    for (size_t i = 0; i < images.size(); ++i) {
        // A size is one byte here; 256 wraps to 0, which is how the format writes 256.
        file.Byte(sizes[i].Width());
        file.Byte(sizes[i].Height());
        file.Byte(0);
        file.Byte(0);
        file.Half(1);
        file.Half(24);
        file.Word(images[i].size());
        file.Word(offset);
        offset += images[i].size();
    }
    for (const std::string& image : images) file.Append(image);
    return file.Take();
}

}  // namespace orbelis::pictures
