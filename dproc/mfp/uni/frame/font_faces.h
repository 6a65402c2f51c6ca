// Fonts by their face names, as the watermark and tab-text dialogs offer them.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbelis::ui {

// A TrueType font of exactly that face, preferably a plain ANSI one of the asked slant. Its width and weight are 0,
// and it slants as asked.
std::optional<LOGFONTW> GetLogFontForFace(HDC dc, std::wstring_view face, bool italic);

// Of the screen's families, that of exactly this face; else the GUI font.
LOGFONTW GetLogFontOrGuiFont(std::wstring_view face);

// The system's GUI font, its face name and its size in points.
struct GuiFontInfo {
    LOGFONTW font;
    std::wstring face;
    int pointSize;
};
GuiFontInfo GetGuiFontInfo();

// Faces in the order they were added, each name once; names that differ in case are different faces.
class CFontList {
public:
    struct Face {
        std::wstring name;
        LOGFONTW font;
    };

    // Names are cut to 64 characters. False when the face is listed already.
    bool Add(std::wstring_view name, const LOGFONTW& font);

    const std::vector<Face>& Faces() const { return faces_; }

private:
    std::vector<Face> faces_;
};

// Adds the window's TrueType families, without vertical and symbol faces, in the order that the system lists them.
void AddScreenFaces(HWND window, CFontList& faces);

}  // namespace orbelis::ui
