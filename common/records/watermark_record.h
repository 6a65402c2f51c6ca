// The stored forms of a watermark and of its place in the list that the user sees.
#pragma once

#include <cstdint>

namespace orbelis {

#pragma pack(push, 1)
struct Point32 {
    int32_t x, y;
    bool operator==(const Point32&) const = default;
};

struct WatermarkRecord {
    char szKey[32];  // of a watermark that the model defines; empty for one that a user made
    wchar_t szWmkTitle[32];
    wchar_t szWmkStr[129];
    wchar_t szFontName[32];
    int16_t nStyle;
    uint16_t wSize;
    int32_t crColor;  // a COLORREF
    int16_t nAngle;
    Point32 ptWmkPos;
    Point32 ptStrPOS;
    uint16_t wFrame;
    uint8_t bBkGrnd;
    uint8_t bFstPg;
    uint8_t bMultiStamp;
};

struct WatermarkOrderRecord {
    char szKey[32];
    int32_t bPublic;
    wchar_t szName[32];  // the watermark's title
};
#pragma pack(pop)

static_assert(sizeof(WatermarkRecord) == 449);
static_assert(sizeof(WatermarkOrderRecord) == 100);

}  // namespace orbelis
