#include "platform/xml_reader.h"

#include <functional>
#include <memory>
#include <utility>

#include "base/guard.h"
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
    Parse([&bytes] { return std::exchange(bytes, {}); }, handler);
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
