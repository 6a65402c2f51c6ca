// XPS jobs for tests and benchmarks, as plain values. All text is UTF-8; lengths are in 1/96 inch.
//
//   TestJob job = NumberedJob(4, TicketBuilder::A4Job().Xml());
//   job.documents[0].pages[2] = Page(Rectangle(10, 10, 100, 50, "#FF0000"));
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbelis::test {

inline constexpr double kA4Width = 793.6;
inline constexpr double kA4Height = 1122.4;

/// Liberation Sans, which every page that names it gets as a resource. From a page it is also "../Resources/f.ttf".
inline constexpr std::string_view kTestFont = "/D/Resources/f.ttf";

struct TestPart {
    std::string name;
    std::string contentType;  ///< see host/package/xps_vocabulary.h
    std::string bytes;        ///< as stored
};

/// Page n of the job is the part "/D/Pages/n.fpage". Resources of one name are stored once.
struct TestPage {
    std::string markup;
    std::optional<std::string> ticket;
    std::vector<TestPart> resources;
};

struct TestDocument {
    std::vector<TestPage> pages;
    std::optional<std::string> ticket;
};

struct TestJob {
    std::vector<TestDocument> documents;
    std::optional<std::string> ticket;
    std::optional<TestPart> thumbnail;  ///< of the whole package
};

/// A FixedPage around `content`. It declares the prefix "x" of resource keys.
TestPage Page(std::string_view content, double width = kA4Width, double height = kA4Height);

/// Shows "PAGE-n" in its middle.
TestPage NumberedPage(int number, double width = kA4Width, double height = kA4Height);

/// One document.
TestJob JobOf(std::vector<TestPage> pages, std::optional<std::string> ticket = std::nullopt);
TestJob NumberedJob(int pages, std::optional<std::string> ticket = std::nullopt);

/// A Glyphs element in kTestFont whose baseline starts at (x, y).
std::string Text(std::string_view text, double x, double y, double size = 32, std::string_view fill = "#000000");
std::string Rectangle(double x, double y, double width, double height, std::string_view fill = "#000000");

/// A ResourceDictionary part around `entries`.
TestPart Dictionary(std::string name, std::string_view entries);

/// A PNG image of one pixel with the colour 0xRRGGBB.
TestPart PngImage(std::string name, unsigned colour);

/// Two by two pixels: black at top left and bottom right, transparent at the others.
TestPart CheckerImage(std::string name);

/// A rectangle tiled with a two-by-two image, each tile `tile` wide and high.
std::string PatternRectangle(double x, double y, double width, double height, std::string_view source, double tile);

/// A rectangle filled with a one-pixel image.
std::string ImageRectangle(double x, double y, double width, double height, std::string_view source);

/// With a byte-order mark, as office suites write their pages.
std::string AsUtf16(std::string_view utf8);

void WriteJob(const TestJob& job, const std::wstring& path);

/// The job on which speed is measured: A4 pages, each with a rule and 50 lines of text, the first being "PAGE-n".
TestJob LongTextJob(int pages, std::optional<std::string> ticket = std::nullopt);

}  // namespace orbelis::test
