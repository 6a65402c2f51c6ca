#include "xps/filter/framework/markup/markup_writer.h"

#include <algorithm>
#include <array>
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
    std::fill(table.begin() + ' ', table.end(), true);
    for (const char c : {'&', '<', '>', '"', '\''}) table[c] = false;
    return table;
}();

// Nearly all of a page is such, and goes into the buffer as it is.
bool IsPlainAscii(wchar_t c, bool escape) {
    return c < kFirstNonAscii && (!escape || kNeedsNoEscape[c]);
}

size_t CopyPlainAscii(std::wstring_view text, bool escape, char* out) {
    size_t count = 0;
    for (const wchar_t c : text) {
        if (!IsPlainAscii(c, escape)) break;
        out[count++] = static_cast<char>(c);
    }
    return count;
}

}  // namespace

CMarkupWriter::CMarkupWriter(Sink sink)
    : sink_(std::move(sink)), buffer_(std::make_unique_for_overwrite<char[]>(kStreamBlockSize)) {}

CMarkupWriter::CMarkupWriter(IPrintWriteStream& stream)
    : CMarkupWriter([&stream](std::string_view bytes) { WriteBytes(stream, bytes); }) {}

CMarkupWriter& CMarkupWriter::StartElement(std::wstring_view name) {
    CloseStartTag();
    Put('<');
    Put(name, false);
    openNameStarts_.push_back(openNames_.size());
    openNames_ += name;
    startTagOpen_ = true;
    return *this;
}

CMarkupWriter& CMarkupWriter::Attribute(std::wstring_view name, std::wstring_view value) {
    if (!startTagOpen_) throw CXDException(E_UNEXPECTED);
    Put(' ');
    Put(name, false);
    Put('=');
    Put('"');
    Put(value, true);
    Put('"');
    return *this;
}

CMarkupWriter& CMarkupWriter::Attribute(std::wstring_view name, double value) {
    return Attribute(name, NumberToString(value));
}

CMarkupWriter& CMarkupWriter::Text(std::wstring_view text) {
    CloseStartTag();
    Put(text, true);
    return *this;
}

CMarkupWriter& CMarkupWriter::EndElement() {
    if (openNameStarts_.empty()) throw CXDException(E_UNEXPECTED);
    const size_t nameStart = openNameStarts_.back();
    if (std::exchange(startTagOpen_, false)) {
        Put('/');
    } else {
        Put("</");
        Put(std::wstring_view(openNames_).substr(nameStart), false);
    }
    Put('>');
    openNames_.resize(nameStart);
    openNameStarts_.pop_back();
    return *this;
}

CMarkupWriter& CMarkupWriter::Write(std::wstring_view markup) {
    CloseStartTag();
    Put(markup, false);
    return *this;
}

CMarkupWriter& CMarkupWriter::WriteUtf8(std::string_view markup) {
    CloseStartTag();
    Put(markup);
    return *this;
}

void CMarkupWriter::Flush() {
    if (held_ != 0) sink_({buffer_.get(), std::exchange(held_, 0)});
}

void CMarkupWriter::CloseStartTag() {
    if (std::exchange(startTagOpen_, false)) Put('>');
}

size_t CMarkupWriter::MakeRoom() {
    if (held_ == kStreamBlockSize) Flush();
    return kStreamBlockSize - held_;
}

void CMarkupWriter::Put(char byte) {
    MakeRoom();
    buffer_[held_++] = byte;
}

void CMarkupWriter::Put(std::string_view bytes) {
    while (!bytes.empty()) {
        const size_t room = MakeRoom();
        const size_t copied = bytes.copy(&buffer_[held_], room);
        held_ += copied;
        bytes.remove_prefix(copied);
    }
}

void CMarkupWriter::Put(std::wstring_view text, bool escape) {
    while (!text.empty()) {
        const size_t room = MakeRoom();
        size_t taken = CopyPlainAscii(text.substr(0, room), escape, &buffer_[held_]);
        held_ += taken;
        if (taken == 0) taken = PutSpecial(text, escape);
        text.remove_prefix(taken);
    }
}

size_t CMarkupWriter::PutSpecial(std::wstring_view text, bool escape) {
    const std::wstring_view run(text.begin(),
                                std::ranges::find_if(text, [escape](wchar_t c) { return IsPlainAscii(c, escape); }));
    Put(escape ? ToUtf8(EscapeXmlText(run)) : ToUtf8(run));
    return run.size();
}

std::string BuildMarkup(const std::function<void(CMarkupWriter&)>& write) {
    std::string markup;
    CMarkupWriter out([&markup](std::string_view bytes) { markup += bytes; });
    write(out);
    out.Flush();
    return markup;
}

}  // namespace orbelis::xps
