// The resources that a filter adds to a job: each is written once, and attached to every page that uses it.
// Keys are compared exactly. Entries stay until the job ends.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "xps/filter/framework/pipeline/part_factory.h"

namespace orbelis::xps {

class CResourceCache {
public:
    explicit CResourceCache(CPartFactory factory) : factory_(std::move(factory)) {}

    const CPartNameMaker& Names() const { return factory_.Names(); }

    /// Attaches the resource known by `key` to the page and returns its part name. For a new key a Part (IPartFont,
    /// IPartImage, IPartColorProfile or IPartResourceDictionary) is made first: `makeName` names it and `write` fills
    /// it. Both may use the cache. If either throws, nothing is kept and the next request tries again.
    template <class Part>
    const std::wstring& GetOrCreateResource(IFixedPage& page, std::wstring_view key,
                                            const std::function<std::wstring()>& makeName,
                                            const std::function<void(Part&, IPrintWriteStream&)>& write) {
        auto entry = entries_.find(key);
        if (entry == entries_.end()) {
            std::wstring name = makeName();
            const ComPtr<Part> part = factory_.CreatePart<Part>(name, write);
            entry = entries_.emplace(key, Entry{std::move(name), part}).first;
        }
        ThrowIfFailed(page.SetPagePart(entry->second.part.Get()));
        return entry->second.name;
    }

    enum class Declaration { Written, Omitted };

    /// A resource dictionary under a new absolute name; `write` writes its root element, after the XML declaration
    /// unless that is omitted.
    const std::wstring& GetOrCreateDictionary(IFixedPage& page, std::wstring_view key,
                                              const std::function<void(CMarkupWriter&)>& write,
                                              Declaration declaration = Declaration::Written);

    /// Nothing for a key that no resource was made under. An empty key names no resource, and throws
    /// CXDException(E_INVALIDARG).
    std::optional<std::wstring> GetResourceName(std::wstring_view key) const;

private:
    struct Entry {
        std::wstring name;
        ComPtr<IPartBase> part;
    };

    CPartFactory factory_;
    std::map<std::wstring, Entry, std::less<>> entries_;
};

}  // namespace orbelis::xps
