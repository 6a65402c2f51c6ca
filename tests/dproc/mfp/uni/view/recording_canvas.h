// A canvas that keeps what the painters draw, with the sizes that the pictures are drawn in.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "dproc/mfp/uni/view/picture_canvas.h"

namespace orbelis::test {

struct Drawn {
    BitmapPair pair;
    POINT at;
    bool opaque = false;
};

class RecordingCanvas final : public ui::PictureCanvas {
public:
    // The sizes of the sheets and frames, as the pictures have them; every other picture is 10 x 10.
    RecordingCanvas()
        : sizes_{{213, {100, 136}},  {215, {136, 100}},  {9968, {162, 96}},  {9972, {96, 162}},
                 {9974, {106, 162}}, {9983, {100, 136}}, {9977, {136, 100}}, {532, {136, 100}},
                 {295, {124, 88}},   {296, {88, 124}},   {348, {124, 88}},   {350, {88, 124}}} {}

    SIZE SizeOf(int bitmapId) override {
        const auto found = sizes_.find(bitmapId);
        return bitmapId == 0 ? SIZE{} : found == sizes_.end() ? SIZE{10, 10} : found->second;
    }
    void Draw(BitmapPair pair, POINT at) override { drawn.push_back({pair, at}); }
    void Copy(int bitmapId, POINT at) override { drawn.push_back({{bitmapId, 0}, at, true}); }
    HDC Dc() override { return nullptr; }

    std::optional<Drawn> Find(int image) const {
        const auto found = std::ranges::find(drawn, image, [](const Drawn& d) { return d.pair.image; });
        return found == drawn.end() ? std::nullopt : std::optional(*found);
    }
    bool Has(int image) const { return Find(image).has_value(); }

    std::vector<Drawn> drawn;

private:
    std::map<int, SIZE> sizes_;
};

}  // namespace orbelis::test
