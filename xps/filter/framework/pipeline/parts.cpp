#include "xps/filter/framework/pipeline/parts.h"

namespace orbelis::xps {

std::vector<PageResource> GetPageResources(IFixedPage& page) {
    ComPtr<IXpsPartIterator> parts;
    ThrowIfFailed(page.GetXpsPartIterator(&parts));
    std::vector<PageResource> resources;
    for (parts->Reset(); !parts->IsDone(); parts->Next()) {
        UniqueBstr uri;
        ComPtr<IUnknown> part;
        ThrowIfFailed(parts->Current(uri.Put(), &part));
        resources.push_back({std::wstring(TextOf(uri)), part});
    }
    return resources;
}

void CopyPageResources(IFixedPage& source, IFixedPage& target) {
    for (const PageResource& resource : GetPageResources(source)) {
        if (!TryQuery<IPartPrintTicket>(resource.part.Get())) ThrowIfFailed(target.SetPagePart(resource.part.Get()));
    }
}

}  // namespace orbelis::xps
