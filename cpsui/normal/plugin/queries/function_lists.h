// What companion programs may ask of a printer through the exports GetListCount and GetFuncStatus. The records are
// those programs' own: a field that has no value for an entry keeps what the caller put there, and nothing is written
// behind a text's terminator.
#pragma once

#include <windows.h>

#include <cstdint>

namespace orbelis::plugin {

enum FunctionId {
    kWatermarkList = 32,
    kFormList = 35,
    kInterSheetPageList = 52,
    kTabPaperList = 53,
    kUserPaperList = 513,
    kTrayPaperList = 514,
    kPaperList = 529,
    kOutPaperList = 530,
    kMediaTypeList = 531,
    kCustomMediaList = 532,
    kHalfPaperList = 533,
};

enum FunctionStatus {
    kStatusOk = 0,
    kStatusNoSuchOption = -6,
    kStatusNoBuffer = -9,
    kStatusOutOfMemory = -11,
};

/// The caller sets `entries` to room for as many as GetListCount answered.
struct ListAnswer {
    uint32_t headerSize;
    uint32_t count;
    uint32_t entrySize;
    void* entries;
};

/// For the ids of device options.
struct OptionStateAnswer {
    uint32_t headerSize;
    uint32_t valueIndex;
    uint8_t reserved[36];
};

/// Papers, output papers and media types.
struct NamedEntry {
    wchar_t schemaName[128];
    wchar_t displayName[48];
};

struct CustomMediaEntry {
    uint32_t number;
    int32_t media;
    wchar_t mediaName[128];
    int32_t standardMedia;  ///< on which that one is based
    wchar_t standardMediaName[128];
};

/// A paper, and the one that it gives when folded; in 0.1 mm.
struct HalfPaperEntry {
    wchar_t schemaName[128];
    int32_t width, length;
    wchar_t halfName[128];
    int32_t halfWidth, halfLength;
};

struct WatermarkEntry {
    wchar_t name[32];
    wchar_t text[129];
    wchar_t fontName[32];
    int32_t style, size, color, angle, x, y, frame;
    BOOL transparent, firstPageOnly, repeated, shared;
};

struct FormEntry {
    wchar_t displayName[260];
    wchar_t formName[260];
    wchar_t fileName[260];
    wchar_t folder[260];
    wchar_t paper[48];
    int32_t landscape;
    int32_t monochrome;
    wchar_t path[260];
};

struct InterSheetPageEntry {
    int32_t list;
    wchar_t pages[33];
    int32_t mode, tray, staple, punch, rangeEnd, tabPaper, insertPage, tabPosition;
    wchar_t tabText[302];
    int32_t textOrientation, textVertical, textHorizontal;
    wchar_t fontName[32];
    int32_t fontStyle, fontSize, textColor;
    int32_t reserved;
};

struct TabPaperEntry {
    struct Stock {
        BOOL letter;
        int32_t width, length;  ///< micrometres
        int32_t tabCount, spaceAbove, spaceBelow, gap, textPosition;
    };
    int32_t list;
    Stock stocks[2];
};

struct UserPaperListEntry {
    wchar_t name[32];
    int32_t code;
    int32_t width, length;  ///< micrometres
};

struct TrayPaperEntry {
    wchar_t trayText[32];
    wchar_t trayName[128];
    wchar_t paperName[128];
    int32_t width, length;  ///< micrometres
    int32_t direction;
    wchar_t mediaName[128];
    int32_t weight, color, punched;
};

static_assert(sizeof(ListAnswer) == 16 && sizeof(OptionStateAnswer) == 44 && sizeof(NamedEntry) == 352 &&
              sizeof(CustomMediaEntry) == 524 && sizeof(HalfPaperEntry) == 528 && sizeof(WatermarkEntry) == 432 &&
              sizeof(FormEntry) == 2704 && sizeof(InterSheetPageEntry) == 800 && sizeof(TabPaperEntry) == 68 &&
              sizeof(UserPaperListEntry) == 76 && sizeof(TrayPaperEntry) == 856);

}  // namespace orbelis::plugin

extern "C" {

// Without a printer (null or INVALID_HANDLE_VALUE) these answer for the model that a loaded driver library has bound.

/// 0 for an id that names no list.
int WINAPI GetListCount(HANDLE printer, int functionId);

/// A FunctionStatus. An id that names nothing leaves the answer alone.
int WINAPI GetFuncStatus(HANDLE printer, void* answer, int functionId);
}
