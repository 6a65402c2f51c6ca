// What an outside reader, mutool, makes of an XPS file. Positions are in 1/96 inch from the top left corner, and pages
// count from 1. Anything that mutool complains of, such as a missing font or image, throws std::runtime_error.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orbelis::test {

inline constexpr unsigned kWhite = 0xFFFFFF;
inline constexpr unsigned kBlack = 0x000000;

struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    double CentreX() const { return (left + right) / 2; }
    double CentreY() const { return (top + bottom) / 2; }
};

struct Picture {
    int width = 0;  ///< in pixels
    int height = 0;
    int dpi = 96;
    std::string rgb;

    /// The colour at a position on the page, as 0xRRGGBB.
    unsigned At(double x, double y) const;

    /// Around all that is not white, on the page or within a part of it. Nothing when that is blank.
    std::optional<Box> Ink(std::optional<Box> within = std::nullopt) const;

    bool operator==(const Picture&) const = default;
};

struct TextLine {
    std::string text;
    Box box;
    double originX = 0;  ///< where the baseline starts
    double originY = 0;
    int angle = 0;  ///< of the baseline, clockwise, from 0 to 359
};

/// Text that is clipped away or covered is listed too: only a picture shows what can be seen.
struct PageText {
    std::vector<TextLine> lines;  ///< in the order of the markup

    std::vector<std::string> Texts() const;

    /// The first line with exactly this text; throws when there is none.
    const TextLine& Line(std::string_view text) const;
};

std::vector<Picture> RenderPages(const std::wstring& path, int dpi = 96);
Picture RenderPage(const std::wstring& path, int number, int dpi = 96);

/// One entry for each page.
std::vector<PageText> ReadText(const std::wstring& path);

/// Converts the file with a second reader, xpstopdf, to a PDF beside it, which the functions above also take.
std::wstring ConvertToPdf(const std::wstring& path);

}  // namespace orbelis::test
