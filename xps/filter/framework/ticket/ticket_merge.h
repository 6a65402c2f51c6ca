// Merges the ticket of a part over the ticket of the scope around it, in time linear in their sizes.
#pragma once

#include "xps/filter/framework/ticket/ticket_dom.h"

namespace orbelis::xps {

/// From the innermost to the outermost.
enum class TicketScope { Page, Document, Job };

/// The base with every setting of the delta, in the base's prefixes, less the settings of scopes outside `scope`.
/// Nothing is changed for validity's sake. A setting without a name in the delta throws CXDException(E_INVALIDARG).
CFilterTicketDom MergeAndValidatePrintTicket(const CFilterTicketDom& base, const CFilterTicketDom& delta,
                                             TicketScope scope);

}  // namespace orbelis::xps
