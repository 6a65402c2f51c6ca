// Reads XML with the SAX reader of MSXML 6. Documents come from outside: one that has a DTD is refused, so no entity is
// ever expanded or fetched.
//
// The thread must be in a COM apartment. ParseXml throws CXDException for a document that is not well-formed or cannot
// be read, kXmlTooDeep for one nested deeper than kMaxXmlDepth, and with the result of whatever the handler throws. A
// handler may itself call ParseXml.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/msxml.h"

namespace orbelis {

/// How deep elements may nest in anything that we read: pages, resources, tickets, the package's own parts. MSXML 6
/// gives its DOM the same bound, so that a job or ticket nested deeper is one that a system's own reader would refuse
/// too, while the deepest real pages, from programs that nest a canvas for each group of a drawing, stay in the tens.
/// Without a bound, the reader's time grows with the square of the depth.
inline constexpr int kMaxXmlDepth = 256;

/// HRESULT_FROM_WIN32(ERROR_STACK_OVERFLOW), for XML nested deeper than kMaxXmlDepth.
inline constexpr HRESULT kXmlTooDeep = static_cast<HRESULT>(0x800703E9);

/// The texts live until the handler returns. Namespace declarations are attributes like any other.
struct XmlAttribute {
    std::wstring_view name;
    std::wstring_view value;
};

struct XmlElement {
    std::wstring_view namespaceUri;
    std::wstring_view localName;
    std::wstring_view name;  // as written, with its prefix
    std::span<const XmlAttribute> attributes;
};

class XmlHandler {
public:
    virtual void StartElement(const XmlElement& element) = 0;
    virtual void EndElement() {}
    virtual void Characters(std::wstring_view) {}

    /// Ends the parse, as a success, when the current event returns. The rest of the document is not looked at.
    void Stop() { stopped_ = true; }
    bool IsStopped() const { return stopped_; }

protected:
    ~XmlHandler() = default;

private:
    bool stopped_ = false;
};

/// The texts of a stream may have line feeds where the document has carriage returns, and one before a text that the
/// document lacks: this reader's own (see xml_reader.cpp). Read only markup, such as a page's, in which no text
/// matters.
void ParseXml(ISequentialStream& source, XmlHandler& handler);
/// Gives every text as it was written, all of it in one event.
void ParseXml(std::string_view bytes, XmlHandler& handler);

/// Creating a reader can cost more than parsing a page. While one of these lives, ParseXml reuses readers on its
/// thread. It must end before the thread leaves its apartment.
class XmlReaderPool {
public:
    XmlReaderPool();
    ~XmlReaderPool();
    XmlReaderPool(const XmlReaderPool&) = delete;
    XmlReaderPool& operator=(const XmlReaderPool&) = delete;

    ComPtr<ISAXXMLReader> Take();
    void Return(ComPtr<ISAXXMLReader> reader) { idle_.push_back(std::move(reader)); }

private:
    XmlReaderPool* outer_;
    std::vector<ComPtr<ISAXXMLReader>> idle_;
};

}  // namespace orbelis
