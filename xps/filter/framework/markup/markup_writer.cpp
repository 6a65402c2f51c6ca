/*
 * Turns calls into UTF-8 text in one buffer and passes it to a sink, block by block. A writing
 * call notes where its piece starts, appends it through Put or as raw bytes, and hands the start
 * to EndPiece, which sends what no longer fits. The flag startTagOpen_ holds back the ">" of a
 * start tag until a later call settles how the tag ends.
 */
#include "xps/filter/framework/markup/markup_writer.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "base/encoding.h"
#include "base/xml_escape.h"
#include "xps/filter/framework/markup/geometry.h"
#include "xps/filter/framework/pipeline/part_streams.h"

namespace orbelis::xps {
namespace {

constexpr wchar_t kFirstNonAscii = 0x80;

constexpr auto kNeedsNoEscape = [] {
    std::array<bool, kFirstNonAscii> table{};
    // Characters below the blank stay false, so tabs and line breaks go through EscapeXmlText too
    // when escaping is on.
    std::fill(table.begin() + ' ', table.end(), true);
    for (const char c : {'&', '<', '>', '"', '\''}) table[c] = false;
    return table;
}();

// Nearly all of a page is such, and goes into the buffer as it is.
bool IsPlainAscii(wchar_t c, bool escape) {
    return c < kFirstNonAscii && (!escape || kNeedsNoEscape[c]);
}

}  // namespace

CMarkupWriter::CMarkupWriter(Sink sink) : sink_(std::move(sink)) {
    buffer_.reserve(kStreamBlockSize);
}

// The sink keeps a reference to `stream`, which must outlive the writer.
CMarkupWriter::CMarkupWriter(IPrintWriteStream& stream)
    : CMarkupWriter([&stream](std::string_view bytes) { WriteBytes(stream, bytes); }) {}

CMarkupWriter& CMarkupWriter::StartElement(std::wstring_view name) {
    const size_t start = StartPiece();
    buffer_ += '<';
    Put(name, false);
    EndPiece(start);
    openNameStarts_.push_back(openNames_.size());
    openNames_ += name;
    startTagOpen_ = true;
    return *this;
}

CMarkupWriter& CMarkupWriter::Attribute(std::wstring_view name, std::wstring_view value) {
    if (!startTagOpen_) throw CXDException(E_UNEXPECTED);
    const size_t start = buffer_.size();
    buffer_ += ' ';
    Put(name, false);
    buffer_ += "=\"";
    Put(value, true);
    buffer_ += '"';
    EndPiece(start);
    return *this;
}

CMarkupWriter& CMarkupWriter::Attribute(std::wstring_view name, double value) {
    return Attribute(name, NumberToString(value));
}

CMarkupWriter& CMarkupWriter::Text(std::wstring_view text) {
    const size_t start = StartPiece();
    Put(text, true);
    EndPiece(start);
    return *this;
}

CMarkupWriter& CMarkupWriter::EndElement() {
    if (openNameStarts_.empty()) throw CXDException(E_UNEXPECTED);
    // Names lie end to end: inside FixedPage and Canvas, openNames_ is "FixedPageCanvas" with
    // starts 0 and 9, so the text from 9 on is the name to close. It is cut off only after Put has
    // read it.
    const size_t nameStart = openNameStarts_.back();
    const size_t start = buffer_.size();
    if (std::exchange(startTagOpen_, false)) {
        buffer_ += "/>";
    } else {
        buffer_ += "</";
        Put(std::wstring_view(openNames_).substr(nameStart), false);
        buffer_ += '>';
    }
    EndPiece(start);
    openNames_.resize(nameStart);
    openNameStarts_.pop_back();
    return *this;
}

CMarkupWriter& CMarkupWriter::Write(std::wstring_view markup) {
    const size_t start = StartPiece();
    Put(markup, false);
    EndPiece(start);
    return *this;
}

CMarkupWriter& CMarkupWriter::WriteUtf8(std::string_view markup) {
    const size_t start = StartPiece();
    buffer_ += markup;
    EndPiece(start);
    return *this;
}

void CMarkupWriter::Flush() {
    if (buffer_.empty()) return;
    sink_(buffer_);
    buffer_.clear();
}

size_t CMarkupWriter::StartPiece() {
    const size_t start = buffer_.size();
    // The size was taken before this ">", so the ">" belongs to the new piece and moves with it.
    if (std::exchange(startTagOpen_, false)) buffer_ += '>';
    return start;
}

// With blocks of 64 KiB, 65,000 bytes waiting and a piece of 1,000 make 66,000, over 65,536: the
// 65,000 go out and the piece moves to the front. A piece too large even alone then leaves at
// once.
void CMarkupWriter::EndPiece(size_t start) {
    if (buffer_.size() <= kStreamBlockSize) return;
    if (start > 0) {
        sink_(std::string_view(buffer_).substr(0, start));
        buffer_.erase(0, start);
    }
    if (buffer_.size() > kStreamBlockSize) Flush();
}

void CMarkupWriter::Put(std::wstring_view text, bool escape) {
    while (!text.empty()) {
        const auto plain = std::ranges::find_if_not(text, [escape](wchar_t c) { return IsPlainAscii(c, escape); });
        const size_t taken = static_cast<size_t>(plain - text.begin());
        if (taken != 0) {
            std::ranges::transform(text.substr(0, taken), std::back_inserter(buffer_),
                                   [](wchar_t c) { return static_cast<char>(c); });
            text.remove_prefix(taken);
            continue;
        }
        // Taken whole, so that the halves of a surrogate pair, neither of them ASCII, reach ToUtf8
        // together. The run is never empty, since its first character has just failed the test,
        // and so the loop moves on.
        const std::wstring_view run(
            text.begin(), std::ranges::find_if(text, [escape](wchar_t c) { return IsPlainAscii(c, escape); }));
        buffer_ += escape ? ToUtf8(EscapeXmlText(run)) : ToUtf8(run);
        text.remove_prefix(run.size());
    }
}

std::string BuildMarkup(const std::function<void(CMarkupWriter&)>& write) {
    std::string markup;
    CMarkupWriter out([&markup](std::string_view bytes) { markup += bytes; });
    write(out);
    // Up to a block of text can still be waiting in the buffer here.
    out.Flush();
    return markup;
}

}  // namespace orbelis::xps
