// Writes XML as UTF-8, in blocks of up to 64 KiB. What one call adds is a piece, which is never split: a piece that
// does not fit sends the block before it, and a piece larger than a block goes out by itself.
//
// A start tag stays open for attributes until something else is written; an element that ends right after it is closed
// with "/>". Nothing reaches the destination for sure before Flush, which the destructor does not call: a failed write
// throws CXDException.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/filter_pipeline.h"

namespace orbelis::xps {

inline constexpr std::wstring_view kXmlDeclaration = LR"(<?xml version="1.0" encoding="utf-8"?>)";

class CMarkupWriter {
public:
    using Sink = std::function<void(std::string_view bytes)>;

    explicit CMarkupWriter(Sink sink);
    explicit CMarkupWriter(IPrintWriteStream& stream);

    CMarkupWriter& StartElement(std::wstring_view name);
    /// Escapes the value.
    CMarkupWriter& Attribute(std::wstring_view name, std::wstring_view value);
    CMarkupWriter& Attribute(std::wstring_view name, double value);
    /// Character data, escaped.
    CMarkupWriter& Text(std::wstring_view text);
    /// Ends the innermost element that StartElement began.
    CMarkupWriter& EndElement();

    /// Finished markup, as it stands. An empty text only closes the open start tag.
    CMarkupWriter& Write(std::wstring_view markup);
    CMarkupWriter& WriteUtf8(std::string_view markup);

    void Flush();

private:
    /// The start of a piece, after the ">" of a start tag that it closes.
    size_t StartPiece();
    void EndPiece(size_t start);
    void Put(std::wstring_view text, bool escape);

    Sink sink_;
    std::string buffer_;
    std::wstring openNames_;  // of the elements not yet ended, one after another
    std::vector<size_t> openNameStarts_;
    bool startTagOpen_ = false;
};

/// What `write` writes, as UTF-8: for markup that is built once and written on many pages.
std::string BuildMarkup(const std::function<void(CMarkupWriter&)>& write);

}  // namespace orbelis::xps
