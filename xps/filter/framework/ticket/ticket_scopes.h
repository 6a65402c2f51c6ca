// The tickets that hold for the part at hand: the job's merged over the user's defaults, the document's over the job's,
// the page's over the document's. A scope whose part has no ticket shares the ticket around it.
//
// Loading a scope is cheap enough for every page: bytes that were seen lately are neither parsed nor merged again, and
// give a ticket that IsSameAs the earlier one (see TicketMemo). Failures throw CXDException and leave the scope's
// ticket as it was.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "xps/filter/framework/pipeline/parts.h"
#include "xps/filter/framework/ticket/filter_ticket.h"
#include "xps/filter/framework/ticket/ticket_memo.h"
#include "xps/filter/framework/ticket/ticket_merge.h"

namespace orbelis::xps {

class CPrintTicketScopes {
public:
    void SetBaseTicket(IPrintReadStream& stream);

    /// Each returns the scope's new ticket. A part that has a ticket needs the scope around it to be loaded, and one
    /// that has none the user's defaults, or E_PENDING is thrown.
    CFilterTicket SetJobTicket(IFixedDocumentSequence& sequence) {
        return SetScope(TicketScope::Job, LoadOwnTicket(sequence));
    }
    CFilterTicket SetDocumentTicket(IFixedDocument& document) {
        return SetScope(TicketScope::Document, LoadOwnTicket(document));
    }
    CFilterTicket SetPageTicket(IFixedPage& page) { return SetScope(TicketScope::Page, LoadOwnTicket(page)); }

    /// Throws E_FAIL before the user's defaults are loaded.
    CFilterTicket GetTicket(TicketScope scope);

    /// Whether a feature was given by a part of the job, rather than by the user's defaults: by the own ticket of the
    /// current part of that scope, or of a part around it. Looks into the scope's own ticket unless a wider scope
    /// gave the feature already. What was found holds for the part that gave it and the parts within it: once the
    /// next part of its scope is loaded, it says nothing of that one. Each feature is found on its own: one that was
    /// found says nothing of another.
    bool FindFeatureScope(std::wstring_view feature, TicketScope scope);

    /// The ticket of a sequence, document or page as the part carries it; nothing when it has none. No scope changes.
    template <class Owner>
    std::optional<CFilterTicket> LoadOwnTicket(Owner& owner) {
        const auto part = FindTicketPart(owner);
        return part ? std::optional(LoadDomFromPart(*part.Get())) : std::nullopt;
    }
    CFilterTicket LoadDomFromPart(IPartPrintTicket& part);

private:
    struct Scope {
        std::optional<CFilterTicket> effective;
        std::optional<CFilterTicket> own;  // of the current part of the scope; nothing when it has none
    };
    struct Parsed {
        std::string bytes;
        CFilterTicket ticket;
    };
    struct Merged {
        CFilterTicket base;
        CFilterTicket delta;
        TicketScope scope;
        CFilterTicket result;
    };

    Scope& At(TicketScope scope) { return scopes_[static_cast<size_t>(scope)]; }
    const std::optional<CFilterTicket>& Enclosing(TicketScope scope);
    CFilterTicket SetScope(TicketScope scope, const std::optional<CFilterTicket>& own);
    /// The scopes from the job in to `scope` that have no ticket take the one around them; E_PENDING without a base.
    CFilterTicket DeriveMissingTickets(TicketScope scope);
    CFilterTicket Parse(IPrintReadStream& stream);
    CFilterTicket MergeTickets(const CFilterTicket& base, const CFilterTicket& delta, TicketScope scope);

    std::optional<CFilterTicket> base_;
    std::array<Scope, 3> scopes_;
    /// For each feature asked for, whether the current part of each scope (page, document, job) gave it.
    std::map<std::wstring, std::array<bool, 3>, std::less<>> featuresFound_;

    ComPtr<IPartPrintTicket> lastPart_;  // one part often hangs on many pages
    CFilterTicket lastPartTicket_;
    std::string readBuffer_;
    RecentList<Parsed> parsed_;
    RecentList<Merged> merged_;
};

}  // namespace orbelis::xps
