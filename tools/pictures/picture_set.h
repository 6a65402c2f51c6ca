// What one library holds: its bitmaps, pairs, strips, icons and animations by id, and the resource script that names
// them.
//
// A pair's mask is derived from its image's drawing, never drawn on its own. A mask that several images share is
// derived from each of them, and they must agree. No id may be given twice.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "resources/bitmap_ids.h"
#include "tools/pictures/bitmap_file.h"

namespace orbelis::pictures {

using Drawing = std::function<void(Canvas&)>;

enum class Stack { Down, Across };

struct PictureOptions {
    Depth depth = Depth::Palette;
    Tone tone = Tone::Colour;
    MaskDepth maskDepth = MaskDepth::Mono;
};

class PictureSet {
public:
    /// A bitmap without a mask: white where nothing is drawn.
    void Bitmap(int id, int width, int height, const Drawing& drawing, PictureOptions options = {});
    /// An image that is black where its mask, if any, is white.
    void Pair(BitmapPair ids, int width, int height, const Drawing& drawing, PictureOptions options = {});
    /// Cells of one size stacked into one pair, each drawn at its own origin.
    void Strip(BitmapPair ids, int width, int height, const std::vector<Drawing>& cells, Stack stack = Stack::Down);
    /// An icon of 16 and 32 pixels from one drawing of 16 units.
    void Icon(int id, const Drawing& drawing);

    /// An animation that loops through the frames, each shown for the given time.
    void Animation(int id, int width, int height, const std::vector<Drawing>& frames, int millisecondsPerFrame);

    bool Has(int bitmapId) const { return bitmaps_.contains(bitmapId); }

    /// Writes the files and the script NAME.rc into the directory.
    bool Write(const std::filesystem::path& directory, const std::string& name) const;

private:
    using Files = std::map<int, std::string>;
    static void Add(Files& files, int id, const std::string& bytes, bool shared = false);
    void AddPair(BitmapPair ids, const Canvas& canvas, PictureOptions options);

    Files bitmaps_, icons_, animations_;
};

}  // namespace orbelis::pictures
