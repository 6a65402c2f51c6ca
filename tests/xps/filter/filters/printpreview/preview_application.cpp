#include "tests/xps/filter/filters/printpreview/preview_application.h"

#include <cstring>
#include <stdexcept>

#include "base/owner.h"

namespace orbelis::test {
namespace {

constexpr size_t kLargestChunk = 65536;

class StreamReader {
public:
    explicit StreamReader(std::string_view bytes) : rest_(bytes) {}

    bool AtEnd() const { return rest_.empty(); }

    uint32_t Number() {
        uint32_t number = 0;
        std::memcpy(&number, Take(sizeof number).data(), sizeof number);
        return number;
    }

    uint32_t Expect(uint32_t code) {
        const uint32_t number = Number();
        if (number != code) throw std::runtime_error("unexpected code " + std::to_string(number));
        return number;
    }

    std::wstring Text() {
        const uint32_t length = Number();
        if (length % 2 != 0) throw std::runtime_error("a text of an odd byte count");
        const std::string_view bytes = Take(length);
        std::wstring text(length / 2, L'\0');
        std::memcpy(text.data(), bytes.data(), length);
        return text;
    }

    std::string_view Take(size_t count) {
        if (count > rest_.size()) throw std::runtime_error("the stream broke off inside a record");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

private:
    std::string_view rest_;
};

void ReadContent(StreamReader& in, SentPart& part) {
    in.Number();  // the compression
    in.Expect(kContent);
    for (uint32_t count = in.Number(); count != kContentEnd; count = in.Number()) {
        if (count > kLargestChunk) throw std::runtime_error("a chunk of " + std::to_string(count) + " bytes");
        part.chunks.push_back(count);
        part.content += in.Take(count);
    }
}

// The announcement and, for a new part, what follows it.
SentPart ReadPart(StreamReader& in, uint32_t code) {
    SentPart part{.code = code, .uri = in.Text()};
    const uint32_t state = in.Number();
    if (state != kNotSentBefore && state != kAlreadySent)
        throw std::runtime_error("a part that is neither new nor old");
    part.isNew = state == kNotSentBefore;
    if (!part.isNew) return part;
    if (code == kThumbnail || code == kFont || code == kImage) part.contentType = in.Text();
    if (code == kFont) part.fontOptions = in.Number();
    ReadContent(in, part);
    return part;
}

bool IsPartRecord(uint32_t code) {
    return code >= kThumbnail && code <= kResourceDictionary;
}

PreviewRecord ReadRecord(StreamReader& in, uint32_t code) {
    PreviewRecord record{.code = code};
    uint32_t end = 0;
    switch (code) {
        case kXpsDocument: end = kXpsDocumentEnd; break;
        case kSequence:
        case kDocument:
            record.self.uri = in.Text();
            end = code == kSequence ? kSequenceEnd : kDocumentEnd;
            break;
        case kPage:
            record.self = ReadPart(in, kPage);
            end = kPageEnd;
            break;
        default: throw std::runtime_error("no record begins with " + std::to_string(code));
    }
    for (uint32_t next = in.Number(); next != end; next = in.Number()) {
        if (!IsPartRecord(next)) throw std::runtime_error("unexpected code " + std::to_string(next));
        record.parts.push_back(ReadPart(in, next));
    }
    return record;
}

}  // namespace

PreviewStream PreviewStream::Parse(std::string_view bytes) {
    StreamReader in(bytes);
    PreviewStream stream{.greeting = in.Expect(kGreeting)};
    while (!in.AtEnd()) {
        const uint32_t code = in.Number();
        if (code == kJobComplete || code == kJobAborted) {
            stream.lastCode = code;
            if (!in.AtEnd()) throw std::runtime_error("bytes after the last code");
            break;
        }
        stream.records.push_back(ReadRecord(in, code));
    }
    return stream;
}

std::vector<const PreviewRecord*> PreviewStream::Pages() const {
    std::vector<const PreviewRecord*> pages;
    for (const PreviewRecord& record : records) {
        if (record.code == kPage) pages.push_back(&record);
    }
    return pages;
}

PreviewApplication::PreviewApplication(std::wstring pipeName, std::function<bool(const std::string&)> onBytes) {
    reading_ = std::async(std::launch::async, [this, name = std::move(pipeName), onBytes = std::move(onBytes)] {
        UniqueHandle pipe;
        for (int attempt = 0; attempt < 600 && !pipe; ++attempt, Sleep(50)) {
            pipe = UniqueHandle(CreateFileW(name.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        }
        std::string stream;
        char block[4096];
        for (DWORD read = 0; pipe && ReadFile(pipe.Get(), block, sizeof block, &read, nullptr);) {
            stream.append(block, read);
            if (onBytes && !onBytes(stream)) {
                pipe = UniqueHandle();
                hangUp_.set_value();
                break;
            }
        }
        endError_ = GetLastError();
        return stream;
    });
}

}  // namespace orbelis::test
