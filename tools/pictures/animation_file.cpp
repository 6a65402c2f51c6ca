#include "tools/pictures/animation_file.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "tools/pictures/bitmap_file.h"
#include "tools/pictures/bytes.h"

namespace orbelis::pictures {
namespace {

static_assert(std::ranges::find(kInks, kAnimationBackground) == std::end(kInks));

constexpr uint32_t kHasIndex = 0x10, kKeyFrame = 0x10, kRle8 = 1;
// Where BITMAPINFOHEADER keeps its compression and the size of the image.
constexpr size_t kCompressionAt = 16, kImageSizeAt = 20;

// A chunk, or a list when it has a kind: its code, its size and what it holds, padded to an even size.
std::string Chunk(const char (&code)[5], const std::string& body, const char* kind = nullptr) {
    Bytes chunk;
    chunk.Code(code);
    const uint32_t kindSize = kind ? 4 : 0;
    chunk.Word(body.size() + kindSize);
    if (kind) chunk.Append(std::string_view(kind, 4));
    chunk.Append(body);
    chunk.Pad(2);
    return chunk.Take();
}

// One row of pixels in RLE8: a run of three or more equal pixels as a count and the pixel, and what lies between
// runs as it stands, unless it is too short for that, when it too goes as runs.
void EncodeRow(Bytes& out, std::string_view row) {
    const auto runAt = [&row](size_t at) {
        size_t end = at + 1;
        while (end < row.size() && end - at < 255 && row[end] == row[at]) ++end;
        return end - at;
    };
    for (size_t at = 0; at < row.size();) {
        size_t loose = at;
        while (loose < row.size() && loose - at < 255 && runAt(loose) < 3) ++loose;
        if (loose - at >= 3) {
            out.Byte(0);
            out.Byte(loose - at);
            out.Append(row.substr(at, loose - at));
            out.Pad(2);
            at = loose;
            continue;
        }
        const size_t run = loose > at ? 1 : runAt(at);
        out.Byte(run);
        out.Byte(row[at]);
        at += run;
    }
}

// The rows of an 8-bit bitmap, each `stride` bytes with its padding, in RLE8: a whole picture, with no jumps.
std::string EncodeRows(std::string_view rows, size_t width, size_t stride) {
    Bytes out;
    for (size_t start = 0; start < rows.size(); start += stride) {
        EncodeRow(out, rows.substr(start, width));
        out.Byte(0);
        out.Byte(start + stride < rows.size() ? 0 : 1);
    }
    return out.Take();
}

void PutWord(std::string& bytes, size_t at, uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) bytes[at++] = static_cast<char>(word >> shift);
}

std::vector<Rgb> FramePalette() {
    std::vector<Rgb> colours(std::begin(kInks), std::end(kInks));
    colours[static_cast<size_t>(Ink::Clear)] = kAnimationBackground;
    return colours;
}

}  // namespace

std::string AnimationFile(const std::vector<Canvas>& frames, int millisecondsPerFrame) {
    if (frames.empty() || millisecondsPerFrame <= 0)
        throw std::invalid_argument("an animation needs frames and a pace");
    const int width = frames.front().Width(), height = frames.front().Height();
    const std::vector<Rgb> palette = FramePalette();
    const size_t rowsStart = kInfoHeaderSize + 4 * palette.size();

    // Each frame is a whole picture, so the control may start at any of them, and the format's size of the image is
    // the largest, so that it bounds every frame when the control decodes it.
    const size_t stride = (width + 3) / 4 * 4;
    std::string format, movie;
    Bytes index;
    uint32_t frameSize = 0;
    for (const Canvas& frame : frames) {
        if (frame.Width() != width || frame.Height() != height)
            throw std::invalid_argument("the frames of an animation differ in size");
        const std::string bitmap = PackedBitmap(frame, palette);
        if (format.empty()) format = bitmap.substr(0, rowsStart);
        const std::string rows = EncodeRows(std::string_view(bitmap).substr(rowsStart), width, stride);
        frameSize = std::max<uint32_t>(frameSize, rows.size());
        // Offsets count from the list's kind, as readers of the index expect.
        index.Code("00db");
        index.Word(kKeyFrame);
        index.Word(4 + movie.size());
        index.Word(rows.size());
        movie += Chunk("00db", rows);
    }
    PutWord(format, kCompressionAt, kRle8);
    PutWord(format, kImageSizeAt, frameSize);
    const uint32_t count = frames.size(), microseconds = millisecondsPerFrame * 1000;

    // The largest frame stands for them all in the sizes of the headers.
    Bytes main;
    for (const uint32_t word : {microseconds, uint32_t(uint64_t(frameSize) * 1'000'000 / microseconds), 0u, kHasIndex,
                                count, 0u, 1u, frameSize, uint32_t(width), uint32_t(height), 0u, 0u, 0u, 0u}) {
        main.Word(word);
    }
    Bytes stream;
    stream.Code("vids");
    stream.Code("RLE ");
    // No flags, priority, language or initial frames; the rate is 1000 frames in so many milliseconds.
    for (const uint32_t word :
         {0u, 0u, 0u, uint32_t(millisecondsPerFrame), 1000u, 0u, count, frameSize, 0xFFFF'FFFFu, 0u}) {
        stream.Word(word);
    }
    for (const int edge : {0, 0, width, height}) stream.Half(edge);

    const std::string streamList = Chunk("LIST", Chunk("strh", stream.Take()) + Chunk("strf", format), "strl");
    const std::string header = Chunk("LIST", Chunk("avih", main.Take()) + streamList, "hdrl");
    return Chunk("RIFF", header + Chunk("LIST", movie, "movi") + Chunk("idx1", index.Take()), "AVI ");
}

}  // namespace orbelis::pictures
