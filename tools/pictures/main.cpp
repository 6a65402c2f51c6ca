// pictures DIRECTORY: draws the device library's bitmaps, and writes the resource script that names them.
//
// The machine is seen from the front, with its finisher on the left and its large tray on the right.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

enum Ink : uint8_t { kWhite, kBlack, kOutline, kCase, kDark, kScreen, kLit, kLitOutline };
constexpr uint32_t kPalette[] = {0xFFFFFF, 0x000000, 0x50565E, 0xE6E8EB, 0x7C848E, 0xA8D4F0, 0x3CB45A, 0x14642D};

struct Box {
    int x, y, width, height;
    Ink fill = kCase;
};
using Shapes = std::vector<Box>;

Shapes operator+(Shapes first, const Shapes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class Canvas {
public:
    explicit Canvas(Ink background = kWhite, int width = 200, int height = 200)
        : width_(width), height_(height), pixels_(width * height, background) {}

    Canvas& Draw(const Box& box, Ink outline) {
        for (int y = 0; y < box.height; ++y) {
            for (int x = 0; x < box.width; ++x) {
                const bool edge = x == 0 || y == 0 || x == box.width - 1 || y == box.height - 1;
                pixels_.at((box.y + y) * width_ + box.x + x) = edge ? outline : box.fill;
            }
        }
        return *this;
    }

    Canvas& Draw(const Shapes& shapes) {
        for (const Box& box : shapes) Draw(box, kOutline);
        return *this;
    }

    /// A BMP file of 8 bits a pixel.
    std::string File() const {
        const uint32_t stride = (width_ + 3) & ~3, colors = std::size(kPalette), start = 54 + 4 * colors;
        constexpr uint32_t kOnePlaneOfEightBits = 0x80001;
        std::string file = "BM";
        const auto put = [&](uint32_t word) {
            for (int shift = 0; shift < 32; shift += 8) file += static_cast<char>(word >> shift);
        };
        for (const uint32_t word : {start + stride * height_, 0u, start, 40u, width_, height_, kOnePlaneOfEightBits, 0u,
                                    stride * height_, 0u, 0u, colors, 0u}) {
            put(word);
        }
        for (const uint32_t color : kPalette) put(color);
        for (uint32_t y = height_; y-- > 0;) {
            file.append(reinterpret_cast<const char*>(&pixels_[y * width_]), width_).append(stride - width_, '\0');
        }
        return file;
    }

private:
    uint32_t width_, height_;
    std::vector<Ink> pixels_;
};

constexpr Box Tray(int number) {
    return {84, 107 + 15 * number, 68, 16};
}
constexpr Box kDeepTray{84, 152, 68, 31}, kManualTray{151, 104, 22, 6};
constexpr Box kLargeTray{151, 132, 30, 51}, kLongLargeTray{151, 132, 44, 51};
constexpr Box kInnerBin{90, 80, 44, 6}, kTopBin{44, 82, 34, 6}, kUpperBin{14, 98, 27, 6}, kMainBin{8, 122, 33, 6};
constexpr Box kBookletBin{14, 168, 27, 6}, kUpperInserter{40, 58, 26, 6}, kLowerInserter{40, 68, 26, 6};

Shapes Drawer(const Box& box) {
    return {box, {box.x + box.width / 2 - 9, box.y + 5, 18, 4, kDark}};
}

std::vector<std::pair<int, Canvas>> DrawPictures() {
    const Shapes engine = {{92, 40, 46, 6},  {86, 45, 64, 10},        {82, 54, 72, 16, kDark},
                           {84, 69, 68, 54}, {88, 72, 50, 16, kDark}, {126, 58, 24, 13, kScreen},
                           kManualTray};
    const Shapes upperTrays = Drawer(Tray(1)) + Drawer(Tray(2)), lowerTrays = Drawer(Tray(3)) + Drawer(Tray(4));
    const Shapes finisher = {{40, 87, 45, 96}, {46, 112, 33, 44}, kTopBin, kUpperBin, kMainBin};
    const Shapes saddle = {{46, 160, 33, 18, kDark}, kBookletBin};
    const Shapes inserter = {{65, 56, 16, 27}, kUpperInserter, kLowerInserter};
    const std::pair<int, Shapes> layers[] = {{102, engine + upperTrays},
                                             {103, {kDeepTray}},
                                             {161, Drawer(Tray(3)) + Shapes{Tray(4)}},
                                             {162, lowerTrays},
                                             {163, Drawer(kDeepTray)},
                                             {104, engine},
                                             {105, upperTrays + lowerTrays},
                                             {165, Drawer(kLargeTray)},
                                             {166, Drawer(kLongLargeTray)},
                                             {250, {kInnerBin}},
                                             {261, finisher},
                                             {262, finisher + saddle},
                                             {284, {{40, 92, 45, 42}, kUpperBin, kMainBin}},
                                             {265, finisher},
                                             {266, finisher + saddle},
                                             {267, finisher},
                                             {268, finisher + saddle},
                                             {269, finisher + inserter},
                                             {270, finisher + saddle + inserter},
                                             {271, finisher},
                                             {272, finisher + saddle}};
    // Each has its mask under the next number.
    const std::pair<int, Box> highlights[] = {
        {211, Tray(1)},     {213, Tray(2)},    {215, Tray(3)},        {217, Tray(4)},        {219, kManualTray},
        {231, kDeepTray},   {221, Tray(1)},    {223, Tray(2)},        {225, Tray(3)},        {227, Tray(4)},
        {229, kManualTray}, {233, kLargeTray}, {235, kLongLargeTray}, {237, kUpperInserter}, {239, kLowerInserter},
        {300, kInnerBin},   {350, kUpperBin},  {352, kMainBin},       {354, kBookletBin},    {404, kTopBin},
        {550, kUpperBin},   {552, kMainBin},   {408, kUpperBin},      {410, kMainBin},       {412, kBookletBin},
        {414, kUpperBin},   {416, kMainBin},   {418, kBookletBin},    {420, kTopBin}};

    std::vector<std::pair<int, Canvas>> pictures;
    for (const auto& [id, shapes] : layers) pictures.emplace_back(id, Canvas().Draw(shapes));
    for (auto [id, box] : highlights) {
        box.fill = kLit;
        pictures.emplace_back(id, Canvas(kBlack).Draw(box, kLitOutline));
        box.fill = kBlack;
        pictures.emplace_back(id + 1, Canvas().Draw(box, kBlack));
    }
    pictures.emplace_back(601, Canvas(kWhite, 39, 17).Draw({0, 0, 39, 17, kWhite}, kCase));
    pictures.emplace_back(
        602, Canvas(kWhite, 39, 17).Draw(Shapes{{0, 0, 39, 17}, {4, 6, 21, 5, kDark}, {29, 5, 7, 7, kLit}}));
    Shapes portrait = engine + upperTrays;
    for (Box& box : portrait) {
        box.x -= 34;
        box.y -= 36;
    }
    pictures.emplace_back(801, Canvas(kWhite, 176, 120).Draw(portrait));
    return pictures;
}

}  // namespace

int main(int count, char** arguments) {
    if (count != 2) {
        std::cerr << "usage: pictures DIRECTORY\n";
        return 2;
    }
    const std::filesystem::path directory = arguments[1];
    std::ofstream script(directory / "device_pictures.rc");
    for (const auto& [id, canvas] : DrawPictures()) {
        const auto path = directory / (std::to_string(id) + ".bmp");
        if (!(std::ofstream(path, std::ios::binary) << canvas.File() << std::flush)) return 1;
        script << id << " BITMAP " << path << '\n';
    }
    return script.flush() ? 0 : 1;
}
