// The header at the start of every overlay form file. The form filters write it; the printing preferences and the
// plug-in read it to list and describe forms. A zero-filled header stands for a file that could not be read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orbelis {

enum class FormOrientation : uint16_t { Other, Portrait, Landscape };

inline constexpr std::string_view kFormFileMagic = "QFO3";
inline constexpr uint16_t kFormFileVersion = 2;  // 1 ended after the paper, before `wideName`

struct FormFileHeader {
    char magic[4];
    uint16_t version;
    uint16_t headerSize;
    uint8_t reserved8[8];
    char ansiName[64];
    int32_t width;  // of the paper, in 0.1 mm
    int32_t height;
    uint16_t color;  // a dmColor
    FormOrientation orientation;
    uint8_t reserved92[4];
    wchar_t wideName[64];  // only for a name that has no ANSI form

    /// Written by this version.
    bool IsValidHeader() const {
        return std::string_view(magic, sizeof magic) == kFormFileMagic && version == kFormFileVersion;
    }
};
static_assert(sizeof(FormFileHeader) == 224 && offsetof(FormFileHeader, ansiName) == 16 &&
              offsetof(FormFileHeader, width) == 80 && offsetof(FormFileHeader, orientation) == 90 &&
              offsetof(FormFileHeader, wideName) == 96);

/// The header of a form about to be written: monochrome, of no known orientation, without a name yet.
constexpr FormFileHeader NewFormFileHeader() {
    FormFileHeader header{};
    for (size_t i = 0; i < kFormFileMagic.size(); ++i) header.magic[i] = kFormFileMagic[i];
    header.version = kFormFileVersion;
    header.headerSize = sizeof(FormFileHeader);
    header.color = 2;
    return header;
}

}  // namespace orbelis
