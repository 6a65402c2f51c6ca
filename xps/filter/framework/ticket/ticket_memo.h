// Remembers what a filter worked out from a ticket (its settings, or an edited copy) for as long as pages keep bringing
// that ticket.
//
//     const Settings& settings = settings_.Get(Tickets().GetTicket(TicketScope::Page), ReadSettings);
//
// The last few tickets are kept, since jobs alternate between a handful. What `derive` gives must depend on the ticket
// alone.
#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <utility>

#include "xps/filter/framework/ticket/filter_ticket.h"

namespace orbelis::xps {

/// The most recently used entries of a cache whose keys can only be compared.
template <class Entry>
class RecentList {
public:
    /// The result stays valid until seven other entries have been used. If `make` throws, nothing is added.
    template <class Matches, class Make>
    Entry& FindOrAdd(Matches&& matches, Make&& make) {
        if (const auto found = std::ranges::find_if(entries_, matches); found != entries_.end()) {
            entries_.splice(entries_.begin(), entries_, found);
        } else {
            entries_.push_front(make());
            if (entries_.size() > kCapacity) entries_.pop_back();
        }
        return entries_.front();
    }

    void Clear() { entries_.clear(); }

private:
    static constexpr size_t kCapacity = 8;

    std::list<Entry> entries_;
};

template <class Value>
class TicketMemo {
public:
    template <class Derive>
    const Value& Get(const CFilterTicket& ticket, Derive&& derive) {
        const auto matches = [&](const Entry& entry) { return entry.first.IsSameAs(ticket); };
        return entries_.FindOrAdd(matches, [&] { return Entry(ticket, std::invoke(derive, ticket)); }).second;
    }

    void Clear() { entries_.Clear(); }

private:
    using Entry = std::pair<CFilterTicket, Value>;

    RecentList<Entry> entries_;
};

}  // namespace orbelis::xps
