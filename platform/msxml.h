// MSXML 6, whose class ids and interface ids the toolchain lacks.
//
// Documents come from outside, so everything made here has DTDs and external entities off. The thread must be in a COM
// apartment. Failures throw CXDException.
#pragma once

#include <msxml2.h>

#include <string>
#include <string_view>

#include "base/com.h"

__CRT_UUID_DECL(IXMLDOMDocument2, 0x2933BF95, 0x7B36, 0x11D2, 0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60)
__CRT_UUID_DECL(IXMLDOMElement, 0x2933BF86, 0x7B36, 0x11D2, 0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60)
__CRT_UUID_DECL(ISAXXMLReader, 0xA4F96ED0, 0xF829, 0x476E, 0x81, 0xC0, 0xCD, 0xC7, 0xBD, 0x2A, 0x08, 0x02)
__CRT_UUID_DECL(ISAXContentHandler, 0x1545CDFA, 0x9E4E, 0x4497, 0xA8, 0xA4, 0x2B, 0xF7, 0xD0, 0x11, 0x2C, 0x44)

namespace orbelis {

/// An empty document that loads synchronously and selects by XPath.
ComPtr<IXMLDOMDocument2> CreateDomDocument();

/// Whether a loaded document keeps the texts of nothing but white space between its elements.
enum class WhiteSpace { Dropped, Kept };

/// From UTF-8 or UTF-16 bytes. E_FAIL for a document that is not well-formed or has a DTD.
ComPtr<IXMLDOMDocument2> LoadDomDocument(std::string_view bytes, WhiteSpace whiteSpace = WhiteSpace::Dropped);

/// The node and all below it as markup.
std::wstring XmlTextOf(IXMLDOMNode* node);

ComPtr<ISAXXMLReader> CreateSaxReader();

/// Throws E_FAIL unless the root element begins in `head` with nothing but the declaration, comments and processing
/// instructions before it. Not every MSXML honours the switch that prohibits a DTD.
void RequirePlainProlog(std::string_view head);

}  // namespace orbelis
