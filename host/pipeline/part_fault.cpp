/*
 * Describes what is wrong with the XML of a part or of its PrintTicket, in words for a message; an
 * empty string means that nothing was found. FaultOfPart looks at the part's own markup first and
 * goes on to the ticket only if that shows no fault.
 */
#include "host/pipeline/part_fault.h"

#include "base/com.h"
#include "base/encoding.h"
#include "base/guard.h"
#include "host/package/element_walk.h"

namespace orbelis::host {
namespace {

bool IsMarkup(PartKind kind) {
    switch (kind) {
        case PartKind::Sequence:
        case PartKind::Document:
        case PartKind::Page:
        case PartKind::Dictionary: return true;
        default: return false;
    }
}

std::string FaultOfTicket(const Part& ticket) {
    const PartState state = ticket.State();
    // A ticket that has no content yet is not reported as a fault.
    if (!state.content) return {};
    std::wstring root;
    const XmlFault fault = WalkElements(*state.content(), [&](const XmlElement& element, int depth) {
        if (depth == 0) root = element.localName;
    });
    if (!fault.empty()) return std::string(fault);
    // A root named Ticket gives "its root is Ticket, not a PrintTicket".
    return root == L"PrintTicket" ? std::string() : "its root is " + ToUtf8(root) + ", not a PrintTicket";
}

}  // namespace

std::string FaultOfPart(const Part& part) noexcept {
    return Guard(std::string(), [&] {
        const ComApartment apartment;  // the filter may have left its own
        const PartState state = part.State();
        if (IsMarkup(part.Kind()) && state.content) {
            if (const XmlFault fault = CheckXml(*state.content()); !fault.empty()) return std::string(fault);
        }
        if (!state.ticket) return std::string();
        const std::string fault = FaultOfTicket(*state.ticket.Get());
        return fault.empty() ? fault : "its PrintTicket " + state.ticket->Name() + ": " + fault;
    });
}

}  // namespace orbelis::host
