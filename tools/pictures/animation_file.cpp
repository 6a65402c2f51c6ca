#include "tools/pictures/animation_file.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "tools/pictures/bitmap_file.h"
#include "tools/pictures/bytes.h"

namespace orbelis::pictures {
namespace {

static_assert(std::ranges::find(kInks, kAnimationBackground) == std::end(kInks));

constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kHasIndex = 0x10, kKeyFrame = 0x10;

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

    // Each frame is a whole picture: the control may start at any of them.
    std::string format, movie;
    Bytes index;
    uint32_t frameSize = 0;
    for (const Canvas& frame : frames) {
        if (frame.Width() != width || frame.Height() != height)
            throw std::invalid_argument("the frames of an animation differ in size");
        const std::string bitmap = PackedBitmap(frame, palette);
        if (format.empty()) format = bitmap.substr(0, rowsStart);
        const std::string rows = bitmap.substr(rowsStart);
        frameSize = rows.size();
        // Offsets count from the list's kind, as readers of the index expect.
        index.Code("00db");
        index.Word(kKeyFrame);
        index.Word(4 + movie.size());
        index.Word(frameSize);
        movie += Chunk("00db", rows);
    }
    const uint32_t count = frames.size(), microseconds = millisecondsPerFrame * 1000;

    Bytes main;
    for (const uint32_t word : {microseconds, uint32_t(uint64_t(frameSize) * 1'000'000 / microseconds), 0u, kHasIndex,
                                count, 0u, 1u, frameSize, uint32_t(width), uint32_t(height), 0u, 0u, 0u, 0u}) {
        main.Word(word);
    }
    Bytes stream;
    stream.Code("vids");
    stream.Code("DIB ");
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
