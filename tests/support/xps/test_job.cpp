/*
 * Builds XPS markup and parts as plain strings, and packs them into a file. The helpers nest: what
 * Text, Rectangle and the like return goes as content into Page, pages go into JobOf, and the job
 * into WriteJob. There JobFile names the pages, adds the test font where a page needs it, and ties
 * parts to their resources and tickets by relationships.
 */
#include "tests/support/xps/test_job.h"

#include <zlib.h>

#include <random>
#include <set>

#include "base/encoding.h"
#include "base/format.h"
#include "base/text.h"
#include "base/xml_escape.h"
#include "base/xml_namespaces.h"
#include "host/package/package_writer.h"
#include "host/package/part_name.h"
#include "tests/support/files.h"

namespace orbelis::test {
namespace {

using namespace host;

constexpr wchar_t kFontFile[] = LR"(\\?\unix\usr\share\fonts\truetype\liberation\LiberationSans-Regular.ttf)";

std::string Escaped(std::string_view text) {
    return ToUtf8(EscapeXmlText(FromUtf8(text)));
}

std::string BigEndian(std::uint32_t number) {
    return {char(number >> 24), char(number >> 16), char(number >> 8), char(number)};
}

// The length counts the data alone, while the checksum covers type and data: an IHDR has length 13
// and a checksum over 17 bytes.
std::string PngChunk(std::string_view type, std::string_view data) {
    const std::string body = std::string(type).append(data);
    return BigEndian(data.size()) + body + BigEndian(ChecksumOf(body));
}

// Rows of pixels, each with its first byte saying "unfiltered".
TestPart Png(std::string name, std::uint32_t width, std::uint32_t height, char colourType, std::string_view rows) {
    using namespace std::string_literals;
    // compressBound gives room for the worst case, and compress then sets size to what it used;
    // only that much goes into IDAT.
    Bytes pixels(compressBound(rows.size()));
    uLongf size = pixels.size();
    compress(pixels.data(), &size, BytesOfText(rows).data(), rows.size());
    // Bit depth, colour type, then zeros for compression, filter and interlace. The s suffix keeps
    // the zero bytes, at which a plain literal would end.
    const std::string eightBitsAChannel = "\x08"s + colourType + "\0\0\0"s;
    return {std::move(name), std::string(content_type::kPng),
            "\x89PNG\r\n\x1A\n" + PngChunk("IHDR", BigEndian(width) + BigEndian(height) + eightBitsAChannel) +
                PngChunk("IDAT", AsChars(pixels).substr(0, size)) + PngChunk("IEND", "")};
}

// Looks for the ending that the font's absolute and relative names share. The text is taken by
// value, because dropping the zero bytes must not alter the part that is stored.
bool NamesTestFont(std::string text) {
    std::erase(text, '\0');  // it may be UTF-16
    return text.find("Resources/f.ttf") != text.npos;
}

class JobFile {
public:
    explicit JobFile(const std::wstring& path) : package_(path) {}

    void Write(const TestJob& job) {
        std::vector<std::string> documents;
        for (const TestDocument& document : job.documents) {
            WriteDocument(documents.emplace_back(Format("/D/Doc%d.fdoc", documents.size() + 1)), document);
        }
        const std::string sequence = "/Job.fdseq";
        package_.AddList(sequence, kDocumentList, documents);
        WriteRelations(sequence, job.ticket);
        std::vector<Relationship> roots = {{std::string(relationship::kSequence), sequence}};
        if (const auto& thumbnail = job.thumbnail) {
            package_.AddPart(thumbnail->name, thumbnail->contentType, thumbnail->bytes);
            roots.push_back({std::string(relationship::kThumbnail), thumbnail->name});
        }
        package_.AddRelationships(kPackageRoot, roots);
        package_.Commit();
    }

private:
    void WriteDocument(const std::string& name, const TestDocument& document) {
        std::vector<std::string> pages;
        // pages_ does not restart with a document: after a first one of two pages, the next begins
        // at /D/Pages/3.fpage.
        for (const TestPage& page : document.pages)
            WritePage(pages.emplace_back(Format("/D/Pages/%d.fpage", ++pages_)), page);
        package_.AddList(name, kPageList, pages);
        WriteRelations(name, document.ticket);
    }

    void WritePage(const std::string& name, const TestPage& page) {
        package_.AddPart(name, content_type::kPage, page.markup);
        std::vector<Relationship> relations;
        bool needsFont = NamesTestFont(page.markup);
        for (const TestPart& part : page.resources) {
            // Pages may share a resource: the first one's bytes are stored, and a later part of
            // the same name adds only its relationship.
            if (stored_.insert(part.name).second) package_.AddPart(part.name, part.contentType, part.bytes);
            relations.push_back({std::string(relationship::kResource), part.name});
            needsFont |= NamesTestFont(part.bytes);
        }
        // A dictionary may name the font on the page's behalf, so resources count too. The font is
        // stored once, but each page that needs it gets the relationship.
        if (needsFont) {
            if (stored_.emplace(kTestFont).second)
                package_.AddPart(kTestFont, content_type::kFont, StoreUnpacked(ReadFileText(kFontFile)));
            relations.push_back({std::string(relationship::kResource), std::string(kTestFont)});
        }
        WriteRelations(name, page.ticket, std::move(relations));
    }

    void WriteRelations(const std::string& source, const std::optional<std::string>& ticket,
                        std::vector<Relationship> relations = {}) {
        if (ticket) {
            relations.push_back({std::string(relationship::kTicket), source + ".ticket.xml"});
            package_.AddPart(relations.back().target, content_type::kTicket, *ticket);
        }
        package_.AddRelationships(source, relations);
    }

    PackageWriter package_;
    std::set<std::string> stored_;
    int pages_ = 0;
};

}  // namespace

// The content goes in as it is, so it must be markup already, with its texts escaped as Text does.
TestPage Page(std::string_view content, double width, double height) {
    return {Format(R"(<FixedPage xmlns="%s" xmlns:x="%s" xml:lang="en" Width="%.2f" Height="%.2f">%s</FixedPage>)",
                   xmlns::kPageMarkup, xmlns::kResourceKey, width, height, content)};
}

// The offsets suit the default size of 32 and are not measured from the text. On A4 the baseline
// starts at 793.6 / 2 - 60 = 336.8 and 1122.4 / 2 + 10 = 571.2.
TestPage NumberedPage(int number, double width, double height) {
    return Page(Text(Format("PAGE-%d", number), width / 2 - 60, height / 2 + 10), width, height);
}

TestJob JobOf(std::vector<TestPage> pages, std::optional<std::string> ticket) {
    TestJob job{.ticket = std::move(ticket)};
    job.documents.push_back({std::move(pages)});
    return job;
}

TestJob NumberedJob(int pages, std::optional<std::string> ticket) {
    TestJob job = JobOf({}, std::move(ticket));
    for (int number = 1; number <= pages; ++number) job.documents[0].pages.push_back(NumberedPage(number));
    return job;
}

std::string Text(std::string_view text, double x, double y, double size, std::string_view fill) {
    return Format(
        R"(<Glyphs Fill="%s" FontUri="%s" FontRenderingEmSize="%.2f" OriginX="%.2f" OriginY="%.2f" UnicodeString="%s"/>)",
        fill, kTestFont, size, x, y, Escaped(text));
}

std::string Rectangle(double x, double y, double width, double height, std::string_view fill) {
    return Format(R"(<Path Fill="%s" Data="M %.2f,%.2f h %.2f v %.2f h %.2f z"/>)", fill, x, y, width, height, -width);
}

TestPart Dictionary(std::string name, std::string_view entries) {
    return {std::move(name), std::string(content_type::kDictionary),
            Format(R"(<ResourceDictionary xmlns="%s" xmlns:x="%s">%s</ResourceDictionary>)", xmlns::kPageMarkup,
                   xmlns::kResourceKey, entries)};
}

// The top byte of the masked colour is 0 and serves as the row's filter byte; red, green and blue
// follow as the one pixel. Without the mask, 0xFF112233 would give an invalid filter.
TestPart PngImage(std::string name, unsigned colour) {
    return Png(std::move(name), 1, 1, 2, BigEndian(colour & 0xFFFFFF));
}

TestPart CheckerImage(std::string name) {
    using namespace std::string_literals;
    const std::string black = "\0\0\0\xFF"s, clear = "\xFF\xFF\xFF\0"s;
    return Png(std::move(name), 2, 2, 6, "\0"s + black + clear + "\0"s + clear + black);
}

// The Viewbox takes in the whole image, as a PNG that states no resolution counts as 96 dpi and
// its 2 pixels as 2 units. A tile of 8 thus shows squares of 4 by 4, starting at the rectangle's
// corner.
std::string PatternRectangle(double x, double y, double width, double height, std::string_view source, double tile) {
    return Format(
        R"(<Path Data="M %.2f,%.2f h %.2f v %.2f h %.2f z"><Path.Fill><ImageBrush ImageSource="%s" TileMode="Tile" )"
        R"(Viewbox="0,0,2,2" ViewboxUnits="Absolute" Viewport="%.2f,%.2f,%.2f,%.2f" ViewportUnits="Absolute"/>)"
        "</Path.Fill></Path>",
        x, y, width, height, -width, source, x, y, tile, tile);
}

std::string ImageRectangle(double x, double y, double width, double height, std::string_view source) {
    return Format(
        R"(<Path Data="M %.2f,%.2f h %.2f v %.2f h %.2f z"><Path.Fill><ImageBrush ImageSource="%s" )"
        R"(Viewbox="0,0,1,1" ViewboxUnits="Absolute" Viewport="%.2f,%.2f,%.2f,%.2f" ViewportUnits="Absolute"/>)"
        "</Path.Fill></Path>",
        x, y, width, height, -width, source, x, y, width, height);
}

// The mark is put in front before the text becomes bytes, so both have the byte order of wchar_t:
// FF FE on Windows.
std::string AsUtf16(std::string_view utf8) {
    return std::string(AsChars(BytesOfText(L'\xFEFF' + FromUtf8(utf8))));
}

void WriteJob(const TestJob& job, const std::wstring& path) {
    JobFile(path).Write(job);
}

TestJob LongTextJob(int pages, std::optional<std::string> ticket) {
    constexpr int kLines = 50;
    constexpr int kWordsInLine = 12;
    const auto words =
        Split("paper tray staple sheet margin duplex cover toner queue spool folder report office ledger invoice", ' ');
    // Left at its default seed, the generator yields the same words on every run, so timings can
    // be compared. The pages share it, so their texts differ, and a longer job begins with the
    // pages of a shorter one.
    std::minstd_rand random;
    TestJob job = JobOf({}, std::move(ticket));
    for (int number = 1; number <= pages; ++number) {
        std::string content = "\n<Path Fill=\"#FFC00000\" Data=\"M 60,40 L 730,40 730,46 60,46 z\"/>\n";
        for (int line = 0; line < kLines; ++line) {
            content +=
                R"(<Glyphs Fill="#FF203080" FontUri="../Resources/f.ttf" FontRenderingEmSize="14" OriginX="60" OriginY=")";
            // Baselines run from 70 to 70 + 20 * 49 = 1050, below the rule and within the page's
            // height of 1122.4.
            content.append(std::to_string(70 + 20 * line)).append(R"(" UnicodeString=")");
            if (line == 0) content += "PAGE-" + std::to_string(number);
            for (int word = 0; line > 0 && word < kWordsInLine; ++word) {
                content.append(word > 0 ? " " : "").append(words[random() % words.size()]);
            }
            content += "\"/>\n";
        }
        job.documents[0].pages.push_back(Page(content));
    }
    return job;
}

}  // namespace orbelis::test
