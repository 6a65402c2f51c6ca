// The groups of fields that DocDMode nests. Their member names are part of the settings keys.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "common/records/watermark_record.h"

namespace orbelis {

inline constexpr size_t kTrayCount = 10;

#pragma pack(push, 1)
struct Size16 {
    int16_t cx, cy;
    bool operator==(const Size16&) const = default;
};

struct Size32 {
    int32_t cx, cy;
    bool operator==(const Size32&) const = default;
};

struct Rect16 {
    int16_t left, top, right, bottom;
};

/// A password as the model's text cipher leaves it (common/cipher/text_cipher.h).
template <size_t Capacity>
struct SecretText {
    uint8_t bytes[Capacity];
    int16_t length;

    /// As far as the field reaches, whatever the length claims.
    std::span<const uint8_t> Stored() const {
        return {bytes, static_cast<size_t>(std::clamp<int>(length, 0, Capacity))};
    }

    /// False, with nothing changed, when the cipher does not fit.
    bool Assign(std::span<const uint8_t> cipher) {
        if (cipher.size() > Capacity) return false;
        std::fill(std::ranges::copy(cipher, bytes).out, std::end(bytes), 0);
        length = static_cast<int16_t>(cipher.size());
        return true;
    }
};

/// The paper that a job expects in one tray.
struct PaperTypeInfo {
    char szKey[32];
    int32_t nValue;  // tray code
    int16_t nPaperType2;
    int16_t nPaperWeight;
    uint8_t reserved[2];
    int16_t nPaperColor;
    uint8_t nPaperPrePunched;
};

struct ImageShiftSide {
    uint8_t byHShift, byVShift;  // directions
    int16_t nX, nY, nInterval, nOffset;
    int16_t nX_Inch, nY_Inch, nInterval_Inch, nOffset_Inch;
};

struct SeparatorSettings {
    uint8_t bSeparator;
    uint8_t nSeparatorMode;
    int16_t nSeparatorTray;
    uint8_t nSeparatorPageSource;
};

/// Covers from the post inserter, and the per-page list in use.
struct InsertSettings {
    uint8_t bPIFCover;
    int16_t nPIFCoverTray;
    int16_t nPIFCoverNum;
    uint8_t bPIBCover;
    int16_t nPIBCoverTray;
    int16_t nPIBCoverNum;
    uint8_t bUsePerPageSet;
    int16_t nPerPageList;
};

struct CarbonCopySettings {
    uint8_t bCarbonCopy;
    int16_t nCopyOrder;
    uint8_t bCopyTray1, bCopyTray2, bCopyTray3, bCopyTray4, bCopyTray5, bCopyTrayLCT, bCopyTrayManual;
};

struct DateAndPageStamps {
    uint8_t bDateTime;
    int16_t nDT_PagetoPrint;
    int16_t nDT_Color;
    int16_t nDT_Position;
    uint8_t reserved[3];
    uint8_t bPageNo;
    int32_t nPN_StartPage;
    int32_t nPN_StartNum;
    int32_t nPN_ChapterNum;
    uint8_t bPN_PageNumFormat;
    uint8_t bPN_PrintCoverCK;
    int16_t nPN_PrintCover;
    int16_t nPN_PrintNumColor;
    int16_t nPN_PrintNumPos;
};

struct DateTimeFormat {
    uint16_t wDateFormat;
    int32_t bTimeFormat;  // whether the time is printed
    uint16_t wTimeFormat;
};

struct DeviceOverlaySide {
    uint8_t nDevOvlNo, nDevOvlColor, nDevOvlDensity, nDevOvlPlacement;
};

struct DeviceOverlaySettings {
    uint8_t bDevOvlSurfacePrint;
    DeviceOverlaySide DevOvlSurface;
    uint8_t bDevOvlBackPrint;
    DeviceOverlaySide DevOvlBack;
    uint8_t bDevOvlSameSurface;
    uint8_t nDevOvlPages;
};

struct ColorMatchSettings {
    uint8_t nType;
    int8_t nBrightness, nContrast, nSaturation;
};

struct ColorBalance {
    int8_t nCyan, nMagenta, nYellow, nBlack;
};

struct ColorRendering {
    int8_t nPureBlack, nScreen, nSmoothing;
    int8_t nScreen2;  // text only; reserved elsewhere
};

struct ObjectColorAdjustment {
    ColorMatchSettings Match;
    ColorBalance Balance;
    ColorRendering Others;
};

/// Whether figures follow the settings of text or of photos.
struct FigureColorSource {
    int8_t nMatchBalance, nScreenSmooth;
};

struct ColorAdjustSettings {
    uint8_t nMatchSettings;  // all objects alike, or each kind by itself
    uint8_t nMatchType;      // the kind being edited
    ColorMatchSettings MatchAll;
    ColorBalance BalanceAll;
    ColorRendering OthersAll;
    ObjectColorAdjustment EachText;
    ObjectColorAdjustment EachPhoto;
    FigureColorSource EachEtc;
    ObjectColorAdjustment EachEtcType2;
};

struct IcmSettings {
    uint8_t nMethod, nIntent;
};

struct ObjectColorSettings {
    uint8_t nColorChg, nScreen, nMkBlack, nDestProfile;
};

/// A colour profile: the one chosen for a job, or an entry of the user's lists of those in the printer.
struct ResidentProfileRecord {
    wchar_t szProfileName[41];
    wchar_t szDownloadName[41];
    int32_t dwSrcType;
    uint8_t reserved[4];
};
#pragma pack(pop)

static_assert(sizeof(ResidentProfileRecord) == 172);

}  // namespace orbelis
