#include "platform/xml_document.h"

namespace orbelis {

ComPtr<IXMLDOMDocument2> CreateXmlDocument() {
    static constexpr CLSID kDocument60{0x88d96a05, 0xf192, 0x11d4, {0xa6, 0x5f, 0x00, 0x40, 0x96, 0x32, 0x51, 0xe5}};
    static constexpr IID kDocument2{0x2933bf95, 0x7b36, 0x11d2, {0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60}};
    ComPtr<IXMLDOMDocument2> document;
    ThrowIfFailed(CoCreateInstance(kDocument60, nullptr, CLSCTX_INPROC_SERVER, kDocument2,
                                   reinterpret_cast<void**>(document.GetAddressOf())));
    ThrowIfFailed(document->put_async(VARIANT_FALSE));
    return document;
}

ComPtr<IXMLDOMDocument2> ParseXmlDocument(std::wstring_view text) {
    auto document = CreateXmlDocument();
    VARIANT_BOOL loaded = VARIANT_FALSE;
    ThrowIfFailed(document->loadXML(AllocBstrOrThrow(text).Get(), &loaded));
    if (!loaded) throw CXDException(E_INVALIDARG);
    return document;
}

std::wstring XmlTextOf(IXMLDOMNode* node) {
    UniqueBstr text;
    ThrowIfFailed(node->get_xml(text.Put()));
    return std::wstring(TextOf(text));
}

}  // namespace orbelis
