/*
 * Creates MSXML 6 documents and SAX readers with external entities off, and parses bytes into a
 * DOM. Loading first runs a small scanner over the raw bytes, which stops at a document type
 * declaration before MSXML sees it; then the bytes go through a memory stream into a freshly
 * configured document. CreateSaxReader does not run that check; its callers have
 * RequirePlainProlog for it.
 */
#include "platform/msxml.h"

#include "platform/xml_reader.h"

namespace orbelis {
namespace {

constexpr CLSID kDomDocument60{0x88D96A05, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}};
constexpr CLSID kSaxXmlReader60{0x88D96A0C, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}};

template <class Interface>
ComPtr<Interface> Create(REFCLSID id) {
    ComPtr<Interface> object;
    ThrowIfFailed(CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(object.GetAddressOf())));
    return object;
}

// Reads the code units at the start of a document in UTF-8 or either UTF-16.
class PrologScanner {
public:
    explicit PrologScanner(std::string_view bytes) : rest_(bytes) {
        if (bytes.size() < 2) return;
        // Without a mark, the zero byte tells the encoding, as a document starts with an ASCII
        // character: 00 3C is `<` in big-endian UTF-16, 3C 00 in little-endian.
        bigEndian_ = bytes.starts_with("\xFE\xFF") || bytes[0] == 0;
        if (bigEndian_ || bytes.starts_with("\xFF\xFE") || bytes[1] == 0) unitSize_ = 2;
        if (unitSize_ == 2 ? UnitAt(0) == kByteOrderMark : bytes.starts_with("\xEF\xBB\xBF"))
            rest_.remove_prefix(unitSize_ == 2 ? 2 : 3);
    }

    bool ReachesRoot() {
        for (;;) {
            if (Take("<?")) {
                SkipPast("?>");
            } else if (Take("<!--")) {
                SkipPast("-->");
            } else if (!Take(" ") && !Take("\t") && !Take("\r") && !Take("\n")) {
                // What is left must be a tag. `<!DOCTYPE` stops here because of its `!`, comments
                // having been taken above, and a head cut off right after `<` fails as well.
                return Take("<") && UnitAt(0) != '!' && UnitAt(0) != 0;
            }
        }
    }

private:
    static constexpr unsigned kByteOrderMark = 0xFEFF;

    // 0 beyond the end.
    unsigned UnitAt(size_t index) const {
        // Also 0 for half a unit, such as an odd last byte in UTF-16.
        if ((index + 1) * unitSize_ > rest_.size()) return 0;
        const auto byte = [&](size_t offset) -> unsigned {
            return static_cast<unsigned char>(rest_[index * unitSize_ + offset]);
        };
        if (unitSize_ == 1) return byte(0);
        return bigEndian_ ? byte(0) << 8 | byte(1) : byte(1) << 8 | byte(0);
    }

    // All or nothing: the position moves only after the whole text has matched.
    bool Take(std::string_view ascii) {
        for (size_t i = 0; i < ascii.size(); ++i) {
            if (UnitAt(i) != static_cast<unsigned>(ascii[i])) return false;
        }
        rest_.remove_prefix(ascii.size() * unitSize_);
        return true;
    }

    // An unterminated comment or instruction runs to the end, where ReachesRoot then finds no `<`
    // and answers false.
    void SkipPast(std::string_view ascii) {
        while (UnitAt(0) != 0 && !Take(ascii)) rest_.remove_prefix(unitSize_);
    }

    std::string_view rest_;
    size_t unitSize_ = 1;
    bool bigEndian_ = false;
};

}  // namespace

ComPtr<IXMLDOMDocument2> CreateDomDocument() {
    const auto document = Create<IXMLDOMDocument2>(kDomDocument60);
    ThrowIfFailed(document->put_async(VARIANT_FALSE));
    ThrowIfFailed(document->put_validateOnParse(VARIANT_FALSE));
    ThrowIfFailed(document->put_resolveExternals(VARIANT_FALSE));
    ThrowIfFailed(document->setProperty(AllocBstrOrThrow(L"SelectionLanguage").Get(), Variant(L"XPath")));
    // Version 6's own default, said once for all readers; a version that does not know it keeps its own.
    document->setProperty(AllocBstrOrThrow(L"MaxElementDepth").Get(), Variant(LONG{kMaxXmlDepth}));
    return document;  // version 6 prohibits DTDs unless told otherwise
}

ComPtr<IXMLDOMDocument2> LoadDomDocument(std::string_view bytes, WhiteSpace whiteSpace) {
    RequirePlainProlog(bytes);
    ComPtr<IStream> stream;
    ThrowIfFailed(CreateStreamOnHGlobal(nullptr, TRUE, &stream));
    ThrowIfFailed(stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr));
    // Writing left the position at the end, where load would find nothing to read.
    ThrowIfFailed(stream->Seek({}, STREAM_SEEK_SET, nullptr));

    const auto document = CreateDomDocument();
    // Has to precede load, since the parser drops the white space while it reads.
    if (whiteSpace == WhiteSpace::Kept) ThrowIfFailed(document->put_preserveWhiteSpace(VARIANT_TRUE));
    VARIANT_BOOL loaded = VARIANT_FALSE;
    // For malformed input load can answer S_FALSE, which FAILED does not catch, so the flag counts
    // too.
    if (FAILED(document->load(Variant(stream.Get()), &loaded)) || !loaded) throw CXDException(E_FAIL);
    return document;
}

std::wstring XmlTextOf(IXMLDOMNode* node) {
    UniqueBstr text;
    ThrowIfFailed(node->get_xml(text.Put()));
    return std::wstring(TextOf(text));
}

ComPtr<ISAXXMLReader> CreateSaxReader() {
    const auto reader = Create<ISAXXMLReader>(kSaxXmlReader60);
    // The results do not matter: these are the defaults of version 6, and RequirePlainProlog stands in where one is
    // unknown.
    reader->putFeature(L"prohibit-dtd", VARIANT_TRUE);
    reader->putFeature(L"http://xml.org/sax/features/external-general-entities", VARIANT_FALSE);
    reader->putFeature(L"http://xml.org/sax/features/external-parameter-entities", VARIANT_FALSE);
    // Makes namespace declarations appear among the attributes; handlers could miss them
    // otherwise, so here a failure does throw.
    ThrowIfFailed(reader->putFeature(L"http://xml.org/sax/features/namespace-prefixes", VARIANT_TRUE));
    return reader;
}

void RequirePlainProlog(std::string_view head) {
    if (!PrologScanner(head).ReachesRoot()) throw CXDException(E_FAIL);
}

}  // namespace orbelis
