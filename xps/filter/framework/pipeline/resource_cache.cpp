#include "xps/filter/framework/pipeline/resource_cache.h"

#include "xps/filter/framework/markup/markup_copier.h"

namespace orbelis::xps {

const std::wstring& CResourceCache::GetOrCreateDictionary(IFixedPage& page, std::wstring_view key,
                                                          const std::function<void(CMarkupWriter&)>& write,
                                                          Declaration declaration) {
    return GetOrCreateResource<IPartResourceDictionary>(
        page, key, [this] { return L'/' + Names().MakeXmlPartName(PartKind::ResourceDictionary); },
        [&](IPartResourceDictionary&, IPrintWriteStream& stream) {
            if (declaration == Declaration::Written) return WriteMarkupPart(stream, write);
            CMarkupWriter out(stream);
            write(out);
            out.Flush();
        });
}

std::optional<std::wstring> CResourceCache::GetResourceName(std::wstring_view key) const {
    if (key.empty()) throw CXDException(E_INVALIDARG);
    const auto entry = entries_.find(key);
    return entry == entries_.end() ? std::nullopt : std::optional(entry->second.name);
}

}  // namespace orbelis::xps
