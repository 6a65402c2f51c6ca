/*
 * Follows the print job from sequence to document to page, setting the ticket of each level before
 * passing the part on with Send. For a page, PrepareCanvas picks a drawing by ticket and gets its
 * canvas, and AppendToPage then rewrites the page markup with that canvas at the end of its
 * content. Drawings live in a list for one sequence, and the memo holds plain pointers into it.
 */
#include "xps/filter/filters/watermark/watermark_filter.h"

#include "base/format.h"
#include "base/guard.h"
#include "xps/filter/framework/markup/markup_copier.h"
#include "xps/filter/framework/markup/page_outline.h"
#include "xps/filter/framework/pipeline/part_streams.h"

namespace orbelis::xps {
namespace {

// Only these stop the job: any other failure leaves the part as it came.
void ThrowIfSevere(HRESULT result) {
    if (result == E_NOTIMPL || result == E_POINTER || result == E_UNEXPECTED || result == E_HANDLE ||
        result == E_OUTOFMEMORY) {
        throw CXDException(result);
    }
}

// The page's own streams. They are opened before its copy begins, so that a failure there leaves the watermark off the
// page as a failure of its settings does; once the copy has begun, a failure ends the job.
struct PageStreams {
    ComPtr<IPrintReadStream> source;
    ComPtr<IPrintWriteStream> target;
};

PageStreams OpenPageStreams(IFixedPage& page) {
    PageStreams streams{.source = OpenPart(page)};
    ThrowIfFailed(page.GetWriteStream(&streams.target));
    return streams;
}

void AppendToPage(IFixedPage& page, const PageStreams& streams, std::string_view canvas) {
    const std::string markup = ReadAllBytes(*streams.source.Get());
    // When the outline is found, the canvas is spliced in as bytes just before the tail, without
    // rewriting the markup. With 1000 bytes and a tail of 12, the first 988 are followed by the
    // canvas and then the 12. Otherwise the markup is copied element by element and a hook adds
    // the canvas at the end of the content.
    const auto outline = FindPageOutline(markup);
    WriteAndClose(*streams.target.Get(), [&](IPrintWriteStream& out) {
        if (!outline) {
            return WriteMarkupPart(out, [&](CMarkupWriter& writer) {
                const MarkupHooks hooks{.contentEnd = [&](CMarkupWriter& content) { content.WriteUtf8(canvas); }};
                RefuseNestedTooDeep(page, [&] { CopyMarkup(markup, writer, hooks); });
            });
        }
        const std::string_view markupView = markup;
        const std::string_view tail = outline->tail;
        std::string marked;
        marked.reserve(markup.size() + canvas.size());
        marked.append(markupView.substr(0, markup.size() - tail.size())).append(canvas).append(tail);
        WriteBytes(out, marked);
    });
}

}  // namespace

void CWatermarkFilter::OnFixedDocumentSequence(IFixedDocumentSequence& sequence) {
    const CFilterTicket job = Tickets().SetJobTicket(sequence);
    Tickets().FindFeatureScope(kWatermarkFeature, TicketScope::Job);
    // A resolution that cannot be read keeps the one before it.
    ThrowIfSevere(GuardResult([&] { resolution_ = job.GetPrintQualityResolution(resolution_).value_or(resolution_); }));
    // The memo goes first, since its pointers lead into the list. Clearing both also keeps
    // drawings planned for an earlier resolution from being reused. The counter looks_ runs on,
    // because texts_ keeps its items.
    drawingOf_.Clear();
    drawings_.clear();
    Send(sequence);
}

void CWatermarkFilter::OnFixedDocument(IFixedDocument& document) {
    Tickets().SetDocumentTicket(document);
    Tickets().FindFeatureScope(kWatermarkFeature, TicketScope::Document);
    // First page means the first of each document, not of the whole job.
    isFirstPage_ = true;
    Send(document);
}

void CWatermarkFilter::OnFixedPage(IFixedPage& page) {
    std::string_view canvas;
    PageStreams streams;
    ThrowIfSevere(GuardResult([&] {
        // The flag is cleared before PrepareCanvas runs, so a first page that fails or has no
        // watermark still uses up its turn.
        canvas = PrepareCanvas(page, std::exchange(isFirstPage_, false));
        if (!canvas.empty()) streams = OpenPageStreams(page);
    }));
    // The target is set only when both the canvas and the two streams were obtained; otherwise the
    // page is sent on unchanged.
    if (streams.target) AppendToPage(page, streams, canvas);
    Send(page);
}

std::string_view CWatermarkFilter::PrepareCanvas(IFixedPage& page, bool isFirstPage) {
    const CFilterTicket ticket = Tickets().SetPageTicket(page);
    if (!Tickets().FindFeatureScope(kWatermarkFeature, TicketScope::Page)) return {};
    const auto* drawing = drawingOf_.Get(ticket, [this](const CFilterTicket& source) { return CreateDrawing(source); });
    if (!drawing || (drawing->Settings().firstPageOnly && !isFirstPage)) return {};
    return drawing->PreparePage(page, Resources());
}

const CWatermarkDrawing* CWatermarkFilter::CreateDrawing(const CFilterTicket& ticket) {
    const CWatermarkDrawing* drawing = nullptr;
    ThrowIfSevere(GuardResult([&] { drawing = FindOrMakeDrawing(ticket); }));
    return drawing;
}

const CWatermarkDrawing* CWatermarkFilter::FindOrMakeDrawing(const CFilterTicket& ticket) {
    const auto settings = ReadWatermarkSettings(ticket);
    if (!settings) return nullptr;
    // Different tickets with equal settings share one drawing. The list never moves its elements,
    // so pointers already handed out stay valid as it grows.
    const auto known = std::ranges::find(drawings_, *settings, &CWatermarkDrawing::Settings);
    if (known != drawings_.end()) return &*known;
    // The number is spent even if the constructor throws, so a name that may already be in texts_
    // is not used again.
    return &drawings_.emplace_back(Format(L"WATERMARK%d", ++looks_), *settings, resolution_, texts_);
}

}  // namespace orbelis::xps
