// The stream that the preview application reads: one record for each part of the job, each flushed when it is whole.
// Numbers are 32 bits; a text is its length in bytes and then its UTF-16. A part is sent in full only the first time.
// Failures throw CXDException.
#pragma once

#include <cstdint>
#include <set>

#include "platform/filter_pipeline.h"
#include "xps/filter/filters/printpreview/pipe_server.h"

namespace orbelis::xps {

enum class PreviewCode : uint32_t {
    Greeting = 16,
    XpsDocument = 0x10000001,
    Sequence,
    Document,
    Page,
    Thumbnail,
    PrintTicket,
    Font,
    Image,
    ColorProfile,
    ResourceDictionary,
    Content,
    XpsDocumentEnd,
    SequenceEnd,
    DocumentEnd,
    PageEnd,
    ContentEnd = 0x10000016,
    AlreadySent,
    NotSentBefore,
    JobComplete,
    JobAborted,
};

class CPreviewPipe {
public:
    /// Waits for the application, and greets it.
    CPreviewPipe(const PipeAddress& address, HANDLE userToken, std::function<bool()> isJobAlive,
                 const PipeWaits& waits = {});

    void SendXpsDocument(IXpsDocument& document);
    void SendFixedDocumentSequence(IFixedDocumentSequence& sequence);
    void SendFixedDocument(IFixedDocument& document);
    void SendFixedPage(IFixedPage& page);
    void SendEndOfJob() { SendLastCode(PreviewCode::JobComplete); }

    /// What is left of a record that failed is not sent.
    void SendAbort();

private:
    template <class Part>
    void SendContainer(PreviewCode start, Part& part, PreviewCode end);
    void SendResource(IUnknown* resource);
    void SendPart(PreviewCode code, IPartBase& part, const std::function<void()>& sendProperties = nullptr);
    bool SendPartUri(IPartBase& part);
    void SendPartContent(IPartBase& part);
    void SendLastCode(PreviewCode code);

    void Append(PreviewCode code) { AppendNumber(static_cast<uint32_t>(code)); }
    void AppendNumber(uint32_t number);
    void AppendText(std::wstring_view text);
    void AppendBlock(std::string_view bytes);
    void Flush();

    PipeServer server_;
    std::string buffer_;  // the records not yet written; it keeps its room from one record to the next
    std::string chunk_;   // of a part's content, as read
    std::set<std::wstring> sentParts_;
};

}  // namespace orbelis::xps
