/*
 * Keeps one ticket in force for each of page, document and job, numbered from the page outward,
 * with the base ticket around them all. Loading a part goes through the parse memo, then the merge
 * over the scope around it, and drops the tickets of the scopes within. Scopes left without a
 * ticket are filled in later, from the outside in. The base has to be set first, and a part that
 * has its own ticket needs the next wider scope filled already.
 */
#include "xps/filter/framework/ticket/ticket_scopes.h"

#include "xps/filter/framework/pipeline/part_streams.h"
#include "xps/filter/framework/ticket/ticket_xml.h"

namespace orbelis::xps {

// The pipeline may hand all of its filters the same stream.
void CPrintTicketScopes::SetBaseTicket(IPrintReadStream& stream) {
    RewindIfItCan(stream);
    for (Scope& scope : scopes_) scope.effective.reset();
    // Cleared before the parse, so when that throws, neither the old base nor a ticket merged over
    // it is left.
    base_.reset();
    base_ = Parse(stream);
}

// Before the user's defaults no scope can be had at all, which is no longer a matter of waiting.
CFilterTicket CPrintTicketScopes::GetTicket(TicketScope scope) {
    if (!base_) throw CXDException(E_FAIL);
    return DeriveMissingTickets(scope);
}

CFilterTicket CPrintTicketScopes::DeriveMissingTickets(TicketScope scope) {
    if (!base_) throw CXDException(E_PENDING);
    // The order matters, as each scope copies the one just outside it. With only the job loaded, a
    // call for the page gives the document the job's ticket first, and then the page the
    // document's.
    for (const auto outer : {TicketScope::Job, TicketScope::Document, TicketScope::Page}) {
        if (outer >= scope && !At(outer).effective) At(outer).effective = Enclosing(outer);
    }
    return *At(scope).effective;
}

bool CPrintTicketScopes::FindFeatureScope(std::wstring_view feature, TicketScope scope) {
    if (feature.empty()) return false;
    auto found = featuresFound_.find(feature);
    if (found == featuresFound_.end()) found = featuresFound_.emplace(feature, std::array<bool, 3>{}).first;
    std::array<bool, 3>& byScope = found->second;
    const auto index = static_cast<size_t>(scope);
    // From `index` on lie the scope and those around it: for the document, entries 1 and 2, which
    // are document and job.
    const bool byWider = std::any_of(byScope.begin() + index, byScope.end(), [](bool given) { return given; });
    const auto& own = At(scope).own;
    if (!byWider && own && own->HasFeatureOption(feature)) byScope[index] = true;
    return std::ranges::any_of(byScope, [](bool given) { return given; });
}

CFilterTicket CPrintTicketScopes::LoadDomFromPart(IPartPrintTicket& part) {
    if (lastPart_.Get() != &part) {
        lastPartTicket_ = Parse(*OpenPart(part).Get());
        // Set only after the parse has succeeded, so that part and ticket always belong together.
        // The reference held here also keeps the part alive, so no other part can turn up at its
        // address.
        lastPart_ = &part;
    }
    return lastPartTicket_;
}

const std::optional<CFilterTicket>& CPrintTicketScopes::Enclosing(TicketScope scope) {
    return scope == TicketScope::Job ? base_ : scopes_[static_cast<size_t>(scope) + 1].effective;
}

CFilterTicket CPrintTicketScopes::SetScope(TicketScope scope, const std::optional<CFilterTicket>& own) {
    // A new part of the scope: what its predecessor and the parts within that one gave is no longer at hand.
    for (size_t inner = 0; inner <= static_cast<size_t>(scope); ++inner) {
        scopes_[inner].own.reset();
        for (auto& [feature, byScope] : featuresFound_) byScope[inner] = false;
    }
    At(scope).own = own;
    std::optional<CFilterTicket> merged;
    if (own) {
        // Only the next wider scope counts here. A page with its own ticket is refused while the
        // document has none in force, even if the job has one.
        if (!Enclosing(scope)) throw CXDException(E_PENDING);
        merged = MergeTickets(*Enclosing(scope), *own, scope);
    }
    // The tickets within the scope were derived from what it held before.
    for (size_t inner = 0; inner <= static_cast<size_t>(scope); ++inner) scopes_[inner].effective.reset();
    // Put in place after the merge is done, so a merge that throws leaves the earlier tickets in
    // force. When the part has no ticket this is empty, and the call below fills it from outside.
    At(scope).effective = std::move(merged);
    return DeriveMissingTickets(scope);
}

CFilterTicket CPrintTicketScopes::Parse(IPrintReadStream& stream) {
    readBuffer_.clear();
    ForEachBlock(stream, [this](std::string_view block) { readBuffer_ += block; });
    // The whole text is compared, and a hit returns the earlier ticket, which lets MergeTickets
    // recognise its inputs in turn.
    const auto sameBytes = [this](const Parsed& entry) { return entry.bytes == readBuffer_; };
    return parsed_
        .FindOrAdd(sameBytes,
                   [this] {
                       return Parsed{readBuffer_, CFilterTicketDom(ParseTicketXml(readBuffer_))};
                   })
        .ticket;
}

CFilterTicket CPrintTicketScopes::MergeTickets(const CFilterTicket& base, const CFilterTicket& delta,
                                               TicketScope scope) {
    const auto sameInput = [&](const Merged& entry) {
        return entry.scope == scope && entry.base.IsSameAs(base) && entry.delta.IsSameAs(delta);
    };
    return merged_
        .FindOrAdd(sameInput,
                   [&] {
                       return Merged{base, delta, scope, MergeAndValidatePrintTicket(base, delta, scope)};
                   })
        .result;
}

}  // namespace orbelis::xps
