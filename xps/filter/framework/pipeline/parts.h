// What filters ask of the parts that reach them. Failures throw CXDException.
#pragma once

#include <string>
#include <vector>

#include "base/com.h"
#include "platform/filter_pipeline.h"

namespace orbelis::xps {

/// The part's name as the pipeline gives it, which may lack the leading "/".
template <class Part>
std::wstring GetPartName(Part& part) {
    UniqueBstr name;
    ThrowIfFailed(part.GetUri(name.Put()));
    return std::wstring(TextOf(name));
}

/// The PrintTicket part of a sequence, document or page; null when it has none.
template <class Owner>
ComPtr<IPartPrintTicket> FindTicketPart(Owner& owner) {
    ComPtr<IPartPrintTicket> ticket;
    const HRESULT result = owner.GetPrintTicket(ticket.GetAddressOf());
    if (result != kNotFound) ThrowIfFailed(result);
    return ticket;
}

struct PageResource {
    std::wstring uri;
    ComPtr<IUnknown> part;
};

/// A snapshot: the page may be changed while it is walked.
std::vector<PageResource> GetPageResources(IFixedPage& page);

/// Attaches the fonts, images, dictionaries and profiles of `source` to `target` as well.
void CopyPageResources(IFixedPage& source, IFixedPage& target);

}  // namespace orbelis::xps
