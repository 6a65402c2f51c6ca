// MSXML 6 documents, to and from text. COM must be initialised; a failure is thrown as CXDException.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include <string>
#include <string_view>

#include "base/com.h"

namespace orbelis {

/// An empty document that refuses DTDs and fetches nothing.
ComPtr<IXMLDOMDocument2> CreateXmlDocument();

/// Throws E_INVALIDARG for text that is not well-formed.
ComPtr<IXMLDOMDocument2> ParseXmlDocument(std::wstring_view text);

std::wstring XmlTextOf(IXMLDOMNode* node);

}  // namespace orbelis
