#include "platform/xml_reader.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/guard.h"
#include "base/text.h"
#include "base/unknown_base.h"

namespace orbelis {
namespace {

constexpr size_t kBlockSize = 64 * 1024;

thread_local XmlReaderPool* threadPool = nullptr;

// Gives the next piece of a document, and an empty one at its end.
using NextBlock = std::function<std::string_view()>;

// The reader asks for a few kilobytes at a time, and may take a short read for the end of the document.
class BlockStream final : public CUnknownBase<ISequentialStream> {
public:
    explicit BlockStream(NextBlock next) : next_(std::move(next)), block_(next_()) { RequirePlainProlog(block_); }

    HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG size, ULONG* read) override {
        ULONG filled = 0;
        const HRESULT result = GuardResult([&] {
            while (filled < size) {
                if (block_.empty()) block_ = next_();
                if (block_.empty()) break;
                const size_t copied = block_.copy(static_cast<char*>(buffer) + filled, size - filled);
                block_.remove_prefix(copied);
                filled += copied;
            }
        });
        if (read) *read = filled;
        if (FAILED(result)) failure_ = result;
        return result;
    }

    HRESULT STDMETHODCALLTYPE Write(const void*, ULONG, ULONG*) override { return E_NOTIMPL; }

    HRESULT Failure() const { return failure_; }

private:
    NextBlock next_;
    std::string_view block_;
    HRESULT failure_ = S_OK;
};

class ContentHandler final : public CUnknownBase<ISAXContentHandler> {
public:
    using Text = const wchar_t*;

    explicit ContentHandler(XmlHandler& handler) : handler_(handler) {}

    HRESULT STDMETHODCALLTYPE startElement(Text uri, int uriLength, Text local, int localLength, Text name,
                                           int nameLength, ISAXAttributes* attributes) override {
        return Deliver([&] {
            if (++depth_ > kMaxXmlDepth) throw CXDException(kXmlTooDeep);
            Collect(attributes);
            handler_.StartElement(
                {View(uri, uriLength), View(local, localLength), View(name, nameLength), attributes_});
        });
    }

    HRESULT STDMETHODCALLTYPE endElement(Text, int, Text, int, Text, int) override {
        return Deliver([&] {
            rootEnded_ = --depth_ == 0;
            handler_.EndElement();
        });
    }

    HRESULT STDMETHODCALLTYPE characters(Text text, int length) override {
        return Deliver([&] { handler_.Characters(View(text, length)); });
    }

    HRESULT STDMETHODCALLTYPE putDocumentLocator(ISAXLocator*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE startDocument() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE endDocument() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE startPrefixMapping(Text, int, Text, int) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE endPrefixMapping(Text, int) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ignorableWhitespace(Text, int) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE processingInstruction(Text, int, Text, int) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE skippedEntity(Text, int) override { return S_OK; }

    HRESULT Failure() const { return failure_; }
    bool RootEnded() const { return rootEnded_; }

private:
    static std::wstring_view View(Text text, int length) { return {text, static_cast<size_t>(length)}; }

    // Some readers go on for a while after a failure; the handler is spared that.
    template <class Event>
    HRESULT Deliver(const Event& event) {
        if (SUCCEEDED(failure_) && !handler_.IsStopped()) failure_ = GuardResult(event);
        return handler_.IsStopped() ? E_ABORT : failure_;
    }

    void Collect(ISAXAttributes* attributes) {
        int count = 0;
        if (attributes) ThrowIfFailed(attributes->getLength(&count));
        attributes_.clear();
        for (int i = 0; i < count; ++i) {
            Text name = nullptr;
            Text value = nullptr;
            int nameLength = 0;
            int valueLength = 0;
            ThrowIfFailed(attributes->getQName(i, &name, &nameLength));
            ThrowIfFailed(attributes->getValue(i, &value, &valueLength));
            attributes_.push_back({View(name, nameLength), View(value, valueLength)});
        }
    }

    XmlHandler& handler_;
    std::vector<XmlAttribute> attributes_;
    int depth_ = 0;
    bool rootEnded_ = false;
    HRESULT failure_ = S_OK;
};

void Parse(NextBlock next, XmlHandler& handler) {
    const auto stream = MakeObject<BlockStream>(std::move(next));
    const auto content = MakeObject<ContentHandler>(handler);
    const auto reader = threadPool ? threadPool->Take() : CreateSaxReader();

    ThrowIfFailed(reader->putContentHandler(content.Get()));
    const HRESULT result = reader->parse(Variant(stream.Get()));
    reader->putContentHandler(nullptr);
    if (threadPool) threadPool->Return(reader);

    ThrowIfFailed(content->Failure());
    if (handler.IsStopped()) return;
    ThrowIfFailed(stream->Failure());
    ThrowIfFailed(result);
    if (!content->RootEnded()) throw CXDException(E_FAIL);
}

std::wstring ValueOf(IXMLDOMNode& node) {
    Variant value;
    ThrowIfFailed(node.get_nodeValue(&value));
    return value.vt == VT_BSTR ? std::wstring(value.bstrVal, SysStringLen(value.bstrVal)) : std::wstring();
}

ComPtr<IXMLDOMNode> FirstChild(IXMLDOMNode& node) {
    ComPtr<IXMLDOMNode> child;
    ThrowIfFailed(node.get_firstChild(&child));
    return child;
}

ComPtr<IXMLDOMNode> NextSibling(IXMLDOMNode& node) {
    ComPtr<IXMLDOMNode> next;
    ThrowIfFailed(node.get_nextSibling(&next));
    return next;
}

DOMNodeType TypeOf(IXMLDOMNode& node) {
    DOMNodeType type = NODE_INVALID;
    ThrowIfFailed(node.get_nodeType(&type));
    return type;
}

// Wine's SAX reader turns every carriage return that it is handed into a line feed, even one that a reference stands
// for, and reports a line feed of its own before a text whenever the byte in memory just before it is a carriage
// return: for a text that the parser gathered in a buffer of its own, after a reference or with characters beyond
// ASCII, that byte is whatever the stack held. Either way the text that it gives has a line feed in it. Such a text is
// taken from the document's nodes instead, which give it as it was written; the others, and the elements, come from
// the SAX pass, which costs far less than walking the nodes.
class ExactTexts final : public XmlHandler {
public:
    ExactTexts(std::string_view document, XmlHandler& handler)
        : document_(document),
          handler_(handler),
          // A document in UTF-16 is not searched for them.
          mayHaveReferences_(document.find("&#") != document.npos || document.find('\0') != document.npos) {}

    void StartElement(const XmlElement& element) override {
        Deliver();
        if (!siblings_.empty()) ++siblings_.back();
        places_.push_back(siblings_.empty() ? 0 : siblings_.back() - 1);
        siblings_.push_back(0);
        handler_.StartElement(element);
        FollowStop();
    }

    void EndElement() override {
        Deliver();
        places_.pop_back();
        siblings_.pop_back();
        handler_.EndElement();
        FollowStop();
    }

    void Characters(std::wstring_view text) override { text_ += text; }

private:
    // A text without a line feed is as the reader gave it; so is nothing but blanks where no reference could have
    // stood for a carriage return.
    void Deliver() {
        if (text_.empty() || places_.empty()) return text_.clear();
        const bool isSound = text_.find(L'\n') == text_.npos || (!mayHaveReferences_ && Trim(text_).empty());
        handler_.Characters(isSound ? text_ : TextAtPlace());
        text_.clear();
        FollowStop();
    }

    // The texts of the open element between its child elements, after the last one so far.
    std::wstring TextAtPlace() {
        if (!root_) {
            const auto loaded = LoadDomDocument(document_, WhiteSpace::Kept);
            ComPtr<IXMLDOMElement> root;
            ThrowIfFailed(loaded->get_documentElement(&root));
            if (!root) throw CXDException(E_FAIL);
            root_ = root;
            loaded_ = loaded;
        }
        ComPtr<IXMLDOMNode> element = root_;
        for (size_t level = 1; level < places_.size(); ++level) element = ChildElement(*element.Get(), places_[level]);
        std::wstring text;
        size_t elementsBefore = 0;
        for (auto child = FirstChild(*element.Get()); child && elementsBefore <= siblings_.back();
             child = NextSibling(*child.Get())) {
            const DOMNodeType type = TypeOf(*child.Get());
            if (type == NODE_ELEMENT) {
                ++elementsBefore;
            } else if ((type == NODE_TEXT || type == NODE_CDATA_SECTION) && elementsBefore == siblings_.back()) {
                text += ValueOf(*child.Get());
            }
        }
        return text;
    }

    static ComPtr<IXMLDOMNode> ChildElement(IXMLDOMNode& parent, size_t place) {
        for (auto child = FirstChild(parent); child; child = NextSibling(*child.Get())) {
            if (TypeOf(*child.Get()) == NODE_ELEMENT && place-- == 0) return child;
        }
        throw CXDException(E_FAIL);  // the nodes are not the document that the reader read
    }

    void FollowStop() {
        if (handler_.IsStopped()) Stop();
    }

    std::string_view document_;
    XmlHandler& handler_;
    const bool mayHaveReferences_;
    std::wstring text_;                // since the last element event
    std::vector<size_t> places_;       // of each open element among the child elements of the one around it
    std::vector<size_t> siblings_;     // the child elements of each open element so far
    ComPtr<IXMLDOMDocument2> loaded_;  // once a text needs it
    ComPtr<IXMLDOMNode> root_;
};

}  // namespace

void ParseXml(ISequentialStream& source, XmlHandler& handler) {
    const auto buffer = std::make_unique_for_overwrite<char[]>(kBlockSize);
    const auto fillBuffer = [&] {
        ULONG filled = 0;
        for (ULONG read = 1; read != 0 && filled < kBlockSize; filled += read) {
            read = 0;
            ThrowIfFailed(source.Read(&buffer[filled], kBlockSize - filled, &read));
        }
        return std::string_view(buffer.get(), filled);
    };
    Parse(fillBuffer, handler);
}

void ParseXml(std::string_view bytes, XmlHandler& handler) {
    ExactTexts exact(bytes, handler);
    std::string_view rest = bytes;
    Parse([&rest] { return std::exchange(rest, {}); }, exact);
}

XmlReaderPool::XmlReaderPool() : outer_(std::exchange(threadPool, this)) {}

XmlReaderPool::~XmlReaderPool() {
    threadPool = outer_;
}

ComPtr<ISAXXMLReader> XmlReaderPool::Take() {
    if (idle_.empty()) return CreateSaxReader();
    const auto reader = idle_.back();
    idle_.pop_back();
    return reader;
}

}  // namespace orbelis
