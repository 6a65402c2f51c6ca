/*
 * Runs mutool and xpstopdf on a file and turns what mutool prints into pictures and lines of text.
 * Both tools go through RunWithoutComplaint, so a stray message fails a test as surely as a bad
 * exit status. Draw cuts a stream of pictures apart, while ReadText rebuilds pages and lines from
 * an XML listing and converts its points.
 */
#include "tests/support/xps/rendering.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>

#include "base/text.h"
#include "host/package/element_walk.h"
#include "tests/support/outside_tool.h"

namespace orbelis::test {
namespace {

constexpr double kUnitsPerInch = 96;
constexpr double kUnitsPerPoint = kUnitsPerInch / 72;

std::string RunWithoutComplaint(const std::vector<std::string>& arguments) {
    ToolResult result = RunTool(arguments);
    // This one warning says nothing about the file, so it is dropped before the remaining messages
    // are judged.
    ReplaceAll(result.errors, "warning: ICC support is not available\n", "");
    if (result.status != 0 || !result.errors.empty()) throw std::runtime_error(arguments[0] + ": " + result.errors);
    return std::move(result.output);
}

std::vector<Picture> Draw(const std::wstring& path, const std::string& pages, int dpi) {
    const std::string output = RunWithoutComplaint(
        {"mutool", "draw", "-q", "-F", "ppm", "-r", std::to_string(dpi), "-o", "-", UnixPath(path), pages});
    std::vector<Picture> pictures;
    // The pictures follow each other with nothing between. For one of 2 by 1 pixels, the header
    // "P6 2 1 255" takes 10 bytes, the + 1 skips the single white space after it, and 3 * 2 * 1 =
    // 6 bytes of pixels follow, which the loop's own step passes over.
    for (std::size_t at = 0; at < output.size(); at += pictures.back().rgb.size()) {
        Picture& picture = pictures.emplace_back(Picture{.dpi = dpi});
        int header = 0;
        if (std::sscanf(output.substr(at, 32).c_str(), "P6 %d %d 255%n", &picture.width, &picture.height, &header) !=
            2) {
            throw std::runtime_error("mutool wrote no picture");
        }
        at += header + 1;
        picture.rgb = output.substr(at, 3 * picture.width * picture.height);
    }
    return pictures;
}

// Throws when the list has too few numbers or one that does not parse, so a gap in the listing
// cannot pass as zero.
double NumberOf(const XmlElement& element, std::wstring_view attribute, std::size_t index = 0) {
    return ParseDouble(Split(host::AttributeOf(element, attribute), ' ').at(index)).value();
}

TextLine BeginLine(const XmlElement& line) {
    const auto edge = [&](std::size_t index) { return NumberOf(line, L"bbox", index) * kUnitsPerPoint; };
    const double radians = std::atan2(NumberOf(line, L"dir", 1), NumberOf(line, L"dir", 0));
    // atan2 gives -180 to 180 degrees; adding 360 before the remainder turns -90 into 270 and
    // leaves 90 as 90.
    return {.box = {edge(0), edge(1), edge(2), edge(3)},
            .angle = static_cast<int>(std::lround(radians * 180 / std::numbers::pi) + 360) % 360};
}

void AddCharacter(TextLine& line, const XmlElement& character) {
    if (line.text.empty()) {
        line.originX = NumberOf(character, L"x") * kUnitsPerPoint;
        line.originY = NumberOf(character, L"y") * kUnitsPerPoint;
    }
    line.text += host::AttributeOf(character, L"c");
}

}  // namespace

unsigned Picture::At(double x, double y) const {
    // floor, unlike a cast alone, sends -0.5 to -1, so a point just left of the page is refused
    // and not read as column 0.
    const int column = static_cast<int>(std::floor(x * dpi / kUnitsPerInch));
    const int row = static_cast<int>(std::floor(y * dpi / kUnitsPerInch));
    if (column < 0 || column >= width || row < 0 || row >= height)
        throw std::runtime_error("the point is off the page");
    const auto* pixel = reinterpret_cast<const unsigned char*>(&rgb[3 * (row * width + column)]);
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

std::optional<Box> Picture::Ink(std::optional<Box> within) const {
    const double scale = dpi / kUnitsPerInch;
    // The extra pixel keeps rounding from losing the last column or row; pixelAt clamps away the
    // excess.
    const Box area = within.value_or(Box{0, 0, (width + 1) / scale, (height + 1) / scale});
    const auto pixelAt = [&](double position, int limit) {
        return std::clamp(static_cast<int>(position * scale), 0, limit);
    };
    const int left = pixelAt(area.left, width);
    const int columns = pixelAt(area.right, width) - left;
    std::optional<Box> ink;
    for (int row = pixelAt(area.top, height); row < pixelAt(area.bottom, height); ++row) {
        const auto pixels = std::string_view(rgb).substr(3 * (row * width + left), 3 * columns);
        const std::size_t first = pixels.find_first_not_of('\xFF');
        if (first == pixels.npos) continue;
        // A byte's index divided by 3 is its column: with left = 0, bytes 31 to 61 are columns 10
        // to 20, and the + 1 puts the right edge at 21, the outer side of the last pixel.
        const Box line{(left + first / 3) / scale, row / scale,
                       (left + pixels.find_last_not_of('\xFF') / 3 + 1) / scale, (row + 1) / scale};
        // Rows come from top to bottom, so the first inked row fixes the top and the latest one
        // the bottom.
        ink = ink ? Box{std::min(ink->left, line.left), ink->top, std::max(ink->right, line.right), line.bottom} : line;
    }
    return ink;
}

std::vector<std::string> PageText::Texts() const {
    std::vector<std::string> texts;
    std::ranges::transform(lines, std::back_inserter(texts), &TextLine::text);
    return texts;
}

const TextLine& PageText::Line(std::string_view text) const {
    const auto line = std::ranges::find(lines, text, &TextLine::text);
    if (line == lines.end()) throw std::runtime_error("the page has no line '" + std::string(text) + "'");
    return *line;
}

std::vector<Picture> RenderPages(const std::wstring& path, int dpi) {
    return Draw(path, "1-N", dpi);
}

Picture RenderPage(const std::wstring& path, int number, int dpi) {
    return std::move(Draw(path, std::to_string(number), dpi).at(0));
}

std::vector<PageText> ReadText(const std::wstring& path) {
    std::vector<PageText> pages;
    const std::string xml = RunWithoutComplaint({"mutool", "draw", "-q", "-F", "stext", "-o", "-", UnixPath(path)});
    const host::XmlFault fault = host::WalkElements(xml, [&](const XmlElement& element, int) {
        // Elements arrive in document order, so back() is the page or line that encloses the
        // current element.
        if (element.localName == L"page") pages.emplace_back();
        if (element.localName == L"line") pages.back().lines.push_back(BeginLine(element));
        if (element.localName == L"char") AddCharacter(pages.back().lines.back(), element);
    });
    if (!fault.empty()) throw std::runtime_error("mutool's account of the text is not XML");
    return pages;
}

std::wstring ConvertToPdf(const std::wstring& path) {
    const std::wstring pdf = path + L".pdf";
    RunWithoutComplaint({"xpstopdf", UnixPath(path), UnixPath(pdf)});
    return pdf;
}

}  // namespace orbelis::test
