#include "xps/filter/filters/printpreview/preview_pipe.h"

#include "base/bytes.h"
#include "xps/filter/framework/pipeline/part_streams.h"
#include "xps/filter/framework/pipeline/parts.h"

namespace orbelis::xps {

CPreviewPipe::CPreviewPipe(const PipeAddress& address, HANDLE userToken, std::function<bool()> isJobAlive,
                           const PipeWaits& waits)
    : server_(address, userToken, std::move(isJobAlive), waits) {
    Append(PreviewCode::Greeting);
    Flush();
}

void CPreviewPipe::SendXpsDocument(IXpsDocument& document) {
    Append(PreviewCode::XpsDocument);
    ComPtr<IPartThumbnail> thumbnail;
    if (const HRESULT result = document.GetThumbnail(&thumbnail); result != kNotFound) ThrowIfFailed(result);
    SendResource(thumbnail.Get());
    Append(PreviewCode::XpsDocumentEnd);
    Flush();
}

void CPreviewPipe::SendFixedDocumentSequence(IFixedDocumentSequence& sequence) {
    SendContainer(PreviewCode::Sequence, sequence, PreviewCode::SequenceEnd);
}

void CPreviewPipe::SendFixedDocument(IFixedDocument& document) {
    SendContainer(PreviewCode::Document, document, PreviewCode::DocumentEnd);
}

template <class Part>
void CPreviewPipe::SendContainer(PreviewCode start, Part& part, PreviewCode end) {
    Append(start);
    AppendText(GetPartName(part));
    if (const auto ticket = FindTicketPart(part)) SendPart(PreviewCode::PrintTicket, *ticket.Get());
    Append(end);
    Flush();
}

void CPreviewPipe::SendFixedPage(IFixedPage& page) {
    Append(PreviewCode::Page);
    if (SendPartUri(page)) {
        SendPartContent(page);
        if (const auto ticket = FindTicketPart(page)) SendPart(PreviewCode::PrintTicket, *ticket.Get());
        for (const PageResource& resource : GetPageResources(page)) SendResource(resource.part.Get());
    }
    Append(PreviewCode::PageEnd);
    Flush();
}

void CPreviewPipe::SendResource(IUnknown* resource) {
    UniqueBstr type;
    if (const auto thumbnail = TryQuery<IPartThumbnail>(resource)) {
        ThrowIfFailed(thumbnail->GetThumbnailProperties(type.Put()));
        SendPart(PreviewCode::Thumbnail, *thumbnail.Get(), [&] { AppendText(TextOf(type)); });
    } else if (const auto font = TryQuery<IPartFont>(resource)) {
        EXpsFontOptions options{};
        ThrowIfFailed(font->GetFontProperties(type.Put(), &options));
        SendPart(PreviewCode::Font, *font.Get(), [&] {
            AppendText(TextOf(type));
            AppendNumber(options);
        });
    } else if (const auto image = TryQuery<IPartImage>(resource)) {
        ThrowIfFailed(image->GetImageProperties(type.Put()));
        SendPart(PreviewCode::Image, *image.Get(), [&] { AppendText(TextOf(type)); });
    } else if (const auto profile = TryQuery<IPartColorProfile>(resource)) {
        SendPart(PreviewCode::ColorProfile, *profile.Get());
    } else if (const auto dictionary = TryQuery<IPartResourceDictionary>(resource)) {
        SendPart(PreviewCode::ResourceDictionary, *dictionary.Get());
    }
}

void CPreviewPipe::SendPart(PreviewCode code, IPartBase& part, const std::function<void()>& sendProperties) {
    Append(code);
    if (!SendPartUri(part)) return;
    if (sendProperties) sendProperties();
    SendPartContent(part);
}

// Answers whether the part is new.
bool CPreviewPipe::SendPartUri(IPartBase& part) {
    const auto [uri, isNew] = sentParts_.insert(GetPartName(part));
    AppendText(*uri);
    Append(isNew ? PreviewCode::NotSentBefore : PreviewCode::AlreadySent);
    return isNew;
}

void CPreviewPipe::SendPartContent(IPartBase& part) {
    EXpsCompressionOptions compression{};
    ThrowIfFailed(part.GetPartCompression(&compression));
    AppendNumber(compression);
    Append(PreviewCode::Content);
    const auto stream = OpenPart(part);
    chunk_.resize(kStreamBlockSize);
    ULONG read = 0;
    BOOL atEnd = FALSE;
    // A stream that tells its end only when a read finds nothing ends with a chunk of no bytes.
    do {
        ThrowIfFailed(stream->ReadBytes(chunk_.data(), chunk_.size(), &read, &atEnd));
        AppendBlock(std::string_view(chunk_).substr(0, std::min<size_t>(read, chunk_.size())));
    } while (!atEnd && read > 0);
    Append(PreviewCode::ContentEnd);
}

void CPreviewPipe::SendAbort() {
    buffer_.clear();
    SendLastCode(PreviewCode::JobAborted);
}

void CPreviewPipe::SendLastCode(PreviewCode code) {
    Append(code);
    Flush();
    server_.Drain();
}

void CPreviewPipe::AppendNumber(uint32_t number) {
    buffer_ += AsChars(BytesOfRecord(number));
}

void CPreviewPipe::AppendText(std::wstring_view text) {
    AppendBlock(AsChars(BytesOfText(text)));
}

void CPreviewPipe::AppendBlock(std::string_view bytes) {
    if (buffer_.size() + sizeof(uint32_t) + bytes.size() > PipeServer::kBufferSize) Flush();
    AppendNumber(bytes.size());
    buffer_ += bytes;
}

// Bytes that could not be written are dropped: the pipe is broken from then on.
void CPreviewPipe::Flush() {
    const ScopeExit empty([this] { buffer_.clear(); });
    server_.Write(buffer_);
}

}  // namespace orbelis::xps
