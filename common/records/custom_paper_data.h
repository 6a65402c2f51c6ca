// The papers that were defined for a printer; printer data "CustomPaperData".
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

namespace orbelis {

inline constexpr int kMaxCustomPapers = 10;

#pragma pack(push, 1)
struct Rect32 {
    int32_t left, top, right, bottom;
};

// Lengths are in 0.001 mm, as those of a spooler form.
struct CustomPaper {
    wchar_t name[36];
    int32_t width;
    int32_t length;
    Rect32 image;
    int16_t paper;  // paper code
    int16_t unit;
};

struct CustomPaperData {
    int16_t PaperCount;
    CustomPaper papers[kMaxCustomPapers];

    std::span<const CustomPaper> Used() const {
        return {papers, static_cast<size_t>(std::clamp<int>(PaperCount, 0, kMaxCustomPapers))};
    }
};
#pragma pack(pop)
static_assert(sizeof(CustomPaperData) == 1002);

}  // namespace orbelis
