// Plays the preview application: connects to the pipe, reads what the filter streams, and takes the stream apart.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace orbelis::test {

enum PreviewCode : uint32_t {
    kGreeting = 16,
    kXpsDocument = 0x10000001,
    kSequence,
    kDocument,
    kPage,
    kThumbnail,
    kPrintTicket,
    kFont,
    kImage,
    kColorProfile,
    kResourceDictionary,
    kContent,
    kXpsDocumentEnd,
    kSequenceEnd,
    kDocumentEnd,
    kPageEnd,
    kContentEnd = 0x10000016,
    kAlreadySent,
    kNotSentBefore,
    kJobComplete,
    kJobAborted,
};

/// A part as a record tells it: its properties and content only the first time it is sent.
struct SentPart {
    uint32_t code = 0;
    std::wstring uri;
    bool isNew = false;
    std::wstring contentType;
    std::optional<uint32_t> fontOptions;
    std::vector<size_t> chunks;  ///< the byte count of each chunk of the content
    std::string content;
};

/// Of the XPS document, the sequence, a document or a page. A page's own markup is in `self`; the other records have
/// only its URI there.
struct PreviewRecord {
    uint32_t code = 0;
    SentPart self;
    std::vector<SentPart> parts;  ///< tickets, thumbnails and the page's resources
};

struct PreviewStream {
    uint32_t greeting = 0;
    std::vector<PreviewRecord> records;
    std::optional<uint32_t> lastCode;  ///< nothing when the stream broke off after a whole record

    /// Throws std::runtime_error where the bytes do not follow the grammar.
    static PreviewStream Parse(std::string_view bytes);

    std::vector<const PreviewRecord*> Pages() const;
};

class PreviewApplication {
public:
    /// Starts to connect to the pipe at once. `onBytes` is told of what arrives and may end the connection by
    /// answering false.
    explicit PreviewApplication(std::wstring pipeName, std::function<bool(const std::string&)> onBytes = nullptr);

    /// Ready once `onBytes` has ended the connection.
    std::shared_future<void> HungUp() const { return hungUp_; }

    /// Waits until the server ends the stream, or the application has hung up.
    std::string Received() { return reading_.get(); }
    /// Why the last read failed, once Received has returned.
    DWORD EndError() const { return endError_; }

private:
    std::atomic<DWORD> endError_ = ERROR_SUCCESS;
    std::promise<void> hangUp_;
    std::shared_future<void> hungUp_ = hangUp_.get_future().share();
    std::future<std::string> reading_;
};

}  // namespace orbelis::test
