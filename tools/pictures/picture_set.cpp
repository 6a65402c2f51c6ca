/*
 * Gathers the finished bytes of each picture in maps by id, then writes them out together. A
 * drawing runs as soon as it is handed in, on a canvas made here, and the canvas becomes a bitmap,
 * mask, icon or animation file that Add stores. A bad id or a failed drawing throws while the set
 * is being filled, so call Write last. The maps are sorted, so the script lists ids in ascending
 * order within each kind, whatever the order of the calls.
 */
#include "tools/pictures/picture_set.h"

#include <fstream>
#include <stdexcept>
#include <tuple>

#include "tools/pictures/animation_file.h"

namespace orbelis::pictures {
namespace {

void Draw(Canvas& canvas, const Drawing& drawing, int id) {
    try {
        drawing(canvas);
    } catch (const std::exception& fault) {
        throw std::runtime_error(std::to_string(id) + ": " + fault.what());
    }
}

}  // namespace

void PictureSet::Add(Files& files, int id, const std::string& bytes, bool shared) {
    // try_emplace leaves a stored entry alone, so the first bytes stay and later ones are only
    // compared. AddPair passes shared for masks alone; an image id met again throws even if its
    // bytes are equal.
    const auto [place, added] = files.try_emplace(id, bytes);
    if (added) return;
    if (!shared) throw std::logic_error("id given twice: " + std::to_string(id));
    if (place->second != bytes)
        throw std::logic_error("the images that share mask " + std::to_string(id) + " disagree");
}

void PictureSet::Bitmap(int id, int width, int height, const Drawing& drawing, PictureOptions options) {
    Canvas canvas(width, height);
    Draw(canvas, drawing, id);
    Add(bitmaps_, id, BitmapFile(canvas, Ink::White, options.depth, options.tone));
}

void PictureSet::AddPair(BitmapPair ids, const Canvas& canvas, PictureOptions options) {
    // Mask id 0 means that there is no mask: clear pixels then become white, not black.
    if (ids.mask == 0) {
        Add(bitmaps_, ids.image, BitmapFile(canvas, Ink::White, options.depth, options.tone));
        return;
    }
    Add(bitmaps_, ids.image, BitmapFile(canvas, Ink::Black, options.depth, options.tone));
    Add(bitmaps_, ids.mask, MaskFile(canvas, options.maskDepth), true);
}

void PictureSet::Pair(BitmapPair ids, int width, int height, const Drawing& drawing, PictureOptions options) {
    Canvas canvas(width, height);
    Draw(canvas, drawing, ids.image);
    AddPair(ids, canvas, options);
}

void PictureSet::Strip(BitmapPair ids, int width, int height, const std::vector<Drawing>& cells, Stack stack) {
    const int count = static_cast<int>(cells.size());
    Canvas canvas(stack == Stack::Across ? width * count : width, stack == Stack::Down ? height * count : height);
    for (int cell = 0; cell < count; ++cell) {
        // Moves the origin, as each cell draws from its own 0, 0. With 16 x 16 cells stacked down,
        // the third starts at y 32.
        canvas.SetView(stack == Stack::Across ? cell * width : 0, stack == Stack::Down ? cell * height : 0);
        Draw(canvas, cells[cell], ids.image);
    }
    AddPair(ids, canvas, {});
}

void PictureSet::Icon(int id, const Drawing& drawing) {
    std::vector<Canvas> sizes;
    for (const int scale : {1, 2}) {
        Canvas& canvas = sizes.emplace_back(16 * scale, 16 * scale);
        canvas.SetView(0, 0, scale);
        Draw(canvas, drawing, id);
    }
    Add(icons_, id, IconFile(sizes));
}

void PictureSet::Animation(int id, int width, int height, const std::vector<Drawing>& frames,
                           int millisecondsPerFrame) {
    std::vector<Canvas> canvases;
    for (const Drawing& drawing : frames) Draw(canvases.emplace_back(width, height), drawing, id);
    Add(animations_, id, AnimationFile(canvases, millisecondsPerFrame));
}

bool PictureSet::Write(const std::filesystem::path& directory, const std::string& name) const {
    std::filesystem::create_directories(directory / name);
    std::ofstream script(directory / (name + ".rc"));
    // The resource type of each kind, and the extension of its files.
    const std::tuple<const Files*, const char*, const char*> kinds[] = {
        {&bitmaps_, "BITMAP", ".bmp"}, {&icons_, "ICON", ".ico"}, {&animations_, "AVI", ".avi"}};
    for (const auto& [files, type, extension] : kinds) {
        for (const auto& [id, file] : *files) {
            const auto path = directory / name / (std::to_string(id) + extension);
            // The flush comes before the test, so that a failed write shows here and not unseen in
            // the destructor.
            if (!(std::ofstream(path, std::ios::binary) << file << std::flush)) return false;
            // Streaming a path puts it in quotes and escapes its backslashes, so a directory with
            // spaces stays one word of the script.
            script << id << ' ' << type << ' ' << path << '\n';
        }
    }
    return static_cast<bool>(script.flush());
}

}  // namespace orbelis::pictures
