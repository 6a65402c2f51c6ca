/*
 * Decides once, at the fixed document sequence, whether cleaning is on, and keeps the answer in
 * enabled_ for the documents and pages that follow. Each part's own ticket, if it has one, is then
 * replaced by a copy without the items under the devmode namespace prefix, and the part is sent on
 * after that. The sequence's ticket may also get the spooler's document name as its job name.
 */
#include "xps/filter/filters/cleanup/clean_up_filter.h"

#include <algorithm>

#include "base/text.h"
#include "platform/spooler.h"

namespace orbelis::xps {
namespace {

bool IsCleanUpEnabled(const CFilterTicket& job) {
    // Cleaning is on unless the property says DISABLE, in any case; a ticket without the property
    // counts as enabled.
    return !EqualsNoCase(job.GetDevmodePropertyString(L"QVdmDeletePageQVdm").value_or(L""), L"DISABLE");
}

bool IsNamedByUser(const CFilterTicket& job) {
    const auto is = [&job](std::wstring_view feature, std::wstring_view option) {
        return job.HasFeatureOption(feature) && job.GetFeatureOption(feature) == option;
    };
    return is(L"JobQVdmJobNameMode", L"Custom") || is(L"JobQVdmPopupDocNameDlg", L"ON");
}

CFilterTicket WithoutPrivateItems(CFilterTicket ticket) {
    const std::wstring prefix = ticket.GetNamespacePrefix(NamespaceKind::Devmode);
    ticket.RemoveNodes([&prefix](const TicketNode& node) {
        const bool isItem =
            node.kind == NodeKind::Feature || node.kind == NodeKind::ParameterInit || node.kind == NodeKind::Property;
        return isItem && node.name && node.name->starts_with(prefix);
    });
    return ticket;
}

// XML has no way to write the other control characters.
std::wstring UpToFirstControlCharacter(std::wstring_view name) {
    // For example, "a", tab, "b", U+0001, "c" gives "a", tab, "b".
    return {name.begin(),
            std::ranges::find_if(name, [](wchar_t c) { return c < L' ' && c != L'\t' && c != L'\n' && c != L'\r'; })};
}

// A ticket that has no job name gets none. A document name that is empty once cut leaves the job's name as the provider
// wrote it: taking that away would fail a job that prints well without it.
void SetJobName(CFilterTicket& ticket, const std::wstring& name) {
    const SchemaName property = KeywordName(L"JobName");
    const TicketNode* const old = ticket.FindNode(NodeKind::Property, property);
    if (!old || name.empty()) return;
    ticket.RemoveNodes([old](const TicketNode& node) { return &node == old; });
    ticket.AppendToRoot(ticket.CreateNamed(NodeKind::Property, property, ticket.CreateValue(L"string", name)));
}

}  // namespace

void CCleanUpFilter::OnFixedDocumentSequence(IFixedDocumentSequence& sequence) {
    enabled_ = IsCleanUpEnabled(Tickets().SetJobTicket(sequence));
    if (const auto own = enabled_ ? Tickets().LoadOwnTicket(sequence) : std::nullopt) {
        CFilterTicket cleaned = WithoutPrivateItems(*own);
        // A ticket that loses nothing in the cleaning held no private items, so its job name is
        // left alone.
        const bool writtenByThisDriver = !cleaned.IsSameAs(*own);
        // This asks the ticket as it was read, since the cleaned copy may have lost the features
        // that it looks for.
        if (writtenByThisDriver && !IsNamedByUser(*own))
            SetJobName(cleaned, UpToFirstControlCharacter(GetJobDocumentName()));
        SetPartPrintTicket(sequence, cleaned);
    }
    Send(sequence);
}

void CCleanUpFilter::OnFixedDocument(IFixedDocument& document) {
    CleanAndSend(document);
}

void CCleanUpFilter::OnFixedPage(IFixedPage& page) {
    CleanAndSend(page);
}

template <class Part>
void CCleanUpFilter::CleanAndSend(Part& part) {
    if (const auto own = enabled_ ? Tickets().LoadOwnTicket(part) : std::nullopt) {
        SetPartPrintTicket(part, cleaned_.Get(*own, WithoutPrivateItems));
    }
    Send(part);
}

// A job that cannot be queried throws before the sequence is sent. A null document name becomes an
// empty one, which SetJobName ignores.
std::wstring CCleanUpFilter::GetJobDocumentName() const {
    const HANDLE printer = Properties().PrinterHandle();
    const auto job = QueryJob(printer, Properties().PrintJobId());
    if (!job) throw CXDException(E_FAIL);
    return job->pDocument ? job->pDocument : L"";
}

}  // namespace orbelis::xps
