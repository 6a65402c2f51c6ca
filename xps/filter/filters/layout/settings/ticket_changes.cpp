/*
 * Carries layout settings back into tickets. The flag functions compare settings to decide which
 * features need writing, a TicketChanges pairs those flags with the values, and WithChanges
 * applies them. MakeSequenceTicket and MakeDocumentTicket build on this, and the former also sets
 * orientation and the edge to turn on.
 */
#include "xps/filter/filters/layout/settings/ticket_changes.h"

namespace orbelis::xps {
namespace {

constexpr std::wstring_view kJobDuplexFeature = L"JobDuplexAllDocumentsContiguously";
constexpr std::wstring_view kPageDuplexFeature = L"PageDuplex";
constexpr std::wstring_view kShortEdge = L"TwoSidedShortEdge";
constexpr std::wstring_view kLongEdge = L"TwoSidedLongEdge";

std::wstring_view OutputBinOption(size_t outputTray) {
    // at() throws if the index is outside the table. Only the two named trays are renamed; "Auto"
    // and the bins pass through as they are.
    const std::wstring_view tray = kOutputTrayOptions.at(outputTray);
    if (tray == L"MainTray") return L"MAIN";
    return tray == L"SubTray" ? L"SUB" : tray;
}

void SetKeywordFeature(CFilterTicket& ticket, std::wstring_view feature, std::wstring_view option) {
    ticket.SetFeature(KeywordName(feature), KeywordName(option));
}

TicketFlags FlagsIf(bool condition, TicketFlags flags) {
    return condition ? flags : 0;
}

}  // namespace

LayoutPageSettings MakePageSettings(const LayoutSettings& settings) {
    return {settings.paper.output, settings.orientation, settings.inputTray, settings.mediaType, settings.outputTray};
}

TicketFlags HalfSizeFlags(const LayoutSettings& settings) {
    return FlagsIf(settings.halfSizeOutput, kWriteMediaSize | kWriteOutputPaper);
}

TicketFlags OutputPaperFlags(const LayoutSettings& settings) {
    const PagePaperInfo& info = settings.paper;
    // For a page whose output paper is its own, not a user paper, with no full bleed, half size or
    // usePaperSize, the flags are 0 and the ticket's paper stays as it is.
    return HalfSizeFlags(settings) | FlagsIf(info.usePaperSize, kWriteOutputPaper) |
           FlagsIf(!SamePaper(info.output, info.paper) || IsUserPaper(info.paper) || settings.fullBleed,
                   kWriteMediaSize);
}

// Apart from the mark, a blank page writes only what differs from its document, as the rest holds
// from there. A user paper has its media size written even when it is the same.
TicketFlags BlankPageFlags(const LayoutSettings& blank, const LayoutSettings& document) {
    return kMarkBlankPage | FlagsIf(blank.orientation != document.orientation, kWriteOrientation) |
           FlagsIf(!SamePaper(blank.paper.output, document.paper.output), kWriteMediaSize | kWriteOutputPaper) |
           FlagsIf(IsUserPaper(blank.paper.output), kWriteMediaSize) |
           FlagsIf(blank.inputTray.tray != document.inputTray.tray, kWriteInputBin) |
           FlagsIf(blank.mediaType != document.mediaType, kWriteMediaType) |
           FlagsIf(blank.outputTray != document.outputTray, kWriteOutputBin);
}

CFilterTicket WithChanges(CFilterTicket ticket, const TicketChanges& changes) {
    // The flags alone decide what is written, so values without a flag are ignored. Removals come
    // after the writes and win if both are asked for.
    const auto& [flags, values] = changes;
    if (flags & kWriteOrientation) ticket.SetOrientation(values.orientation);
    if (flags & kWriteMediaSize) ticket.SetMediaSize(ToPaperSize(values.outputPaper));
    if (flags & kWriteMediaType) SetKeywordFeature(ticket, L"PageMediaType", kMediaTypeOptions.at(values.mediaType));
    if (flags & kWriteInputBin) ticket.SetInputBin(values.inputTray);
    if (flags & kWriteOutputBin)
        ticket.SetFeature(KeywordName(L"PageOutputBin"), ProductName(OutputBinOption(values.outputTray)));
    if (flags & kMarkBlankPage) ticket.SetInsertPageType(InsertPageType::BlankPage);
    if (flags & kWriteOutputPaper) ticket.WritePaperSizeInfo(kOutputPaperSizeFeature, values.outputPaper);
    // So that the document's or the job's holds.
    if (flags & kRemoveOrientation) {
        // The orientation is held under two names, and both must go, or the one left would still
        // override the outer ticket.
        ticket.RemoveFeatures(KeywordName(L"PageOrientation"));
        ticket.RemoveFeatures(DevmodeName(kPaperOrientationFeature));
    }
    if (flags & kRemoveMediaSize) ticket.RemoveMediaSize();
    if (flags & kRemoveOutputPaper) ticket.RemoveFeatures(DevmodeName(kOutputPaperSizeFeature));
    // Removal takes precedence over one-sided. Either way both duplex features change together, so
    // that they do not contradict each other.
    if (flags & kRemoveDuplex) {
        ticket.RemoveFeatures(ProductName(kPageDuplexFeature));
        ticket.RemoveFeatures(DevmodeName(kDuplexTypeFeature));
    } else if (flags & kWriteOneSided) {
        ticket.SetFeature(ProductName(kPageDuplexFeature), ProductName(L"OneSided"));
        ticket.SetFeature(DevmodeName(kDuplexTypeFeature), DevmodeName(L"Simplex"));
    }
    return ticket;
}

CFilterTicket MakeSequenceTicket(const CFilterTicket& own, const LayoutSettings& job) {
    const bool booklet = job.duplex.type == DuplexType::Booklet;
    TicketChanges changes{OutputPaperFlags(job), MakePageSettings(job)};
    // A booklet sheet is turned against its halves, so portrait pages need a landscape sheet.
    // Sideways N-up turns the pages once more, the two turns cancel out, and the orientation
    // stays.
    if (booklet && !job.nup.IsSidewaysNup()) {
        changes.flags |= kWriteOrientation;
        changes.values.orientation = Opposite(job.orientation);
    }
    CFilterTicket ticket = WithChanges(own, changes);

    const BindingKind binding = job.bindingForFilter.kind;
    if (booklet) {
        // A booklet turns on the short edge at both job and document level; a feature that already
        // says so is not written again.
        for (const std::wstring_view feature : {kJobDuplexFeature, std::wstring_view(L"DocumentDuplex")}) {
            if (ticket.GetFeatureOptionOfKind(NamespaceKind::Keywords, feature) != kShortEdge)
                SetKeywordFeature(ticket, feature, kShortEdge);
        }
    } else if (job.nup.IsNup() && job.duplex.type != DuplexType::Simplex && binding != BindingKind::Plain) {
        // Two-sided N-up takes its edge from the binding's kind; a Plain binding does not say
        // which, so the ticket's own choice stays.
        SetKeywordFeature(ticket, kJobDuplexFeature, binding == BindingKind::LongEdge ? kLongEdge : kShortEdge);
    }
    return ticket;
}

CFilterTicket MakeDocumentTicket(const CFilterTicket& own, const LayoutSettings& document) {
    // OutputPaperFlags sets no orientation flag, so the orientation in these values is not
    // written.
    return WithChanges(own, {OutputPaperFlags(document), MakePageSettings(document)});
}

}  // namespace orbelis::xps
