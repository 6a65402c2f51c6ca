// The files that the resource compiler takes: bitmaps of 1, 8 and 24 bits a pixel, and icons with their masks.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "tools/pictures/canvas.h"

namespace orbelis::pictures {

/// The size of a BITMAPINFOHEADER, after which its colour table begins.
inline constexpr uint32_t kInfoHeaderSize = 40;

enum class Depth { Palette, TrueColour };
enum class Tone { Colour, Grey };
/// A mask of 1 bit a pixel, or of 8 like the images of a library whose pictures all have 8.
enum class MaskDepth { Mono, Palette };

/// The canvas with Ink::Clear as the given ink. In grey, every ink keeps its brightness.
std::string BitmapFile(const Canvas& canvas, Ink clear, Depth depth, Tone tone = Tone::Colour);

/// A bitmap of 8 bits a pixel as it lies in memory: its BITMAPINFOHEADER, the colour table and the rows. Each pixel
/// is the index of its ink, so the table is the inks' own colours but for whatever stands in for Ink::Clear.
std::string PackedBitmap(const Canvas& canvas, std::span<const Rgb> palette);

/// A black and white bitmap: white where the canvas is clear, black elsewhere.
std::string MaskFile(const Canvas& canvas, MaskDepth depth = MaskDepth::Mono);

/// An icon of several sizes, each a square canvas; the clear pixels are transparent.
std::string IconFile(const std::vector<Canvas>& sizes);

}  // namespace orbelis::pictures
