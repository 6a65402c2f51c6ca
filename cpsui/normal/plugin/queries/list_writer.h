// Where the entries of one list of function_lists.h go. Counting and filling run the same code, so they cannot differ.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "base/encoding.h"
#include "cpsui/normal/plugin/plugin_model.h"
#include "cpsui/normal/plugin/queries/function_lists.h"

namespace orbelis::plugin {

class ListWriter {
public:
    /// Only counts when `entries` is null. No more than `room` entries are written; all are counted.
    explicit ListWriter(void* entries, uint32_t room = UINT32_MAX) : entries_(entries), room_(room) {}

    /// `fill` gets the caller's next entry.
    template <class Entry, class Fill>
    void Add(Fill&& fill) {
        if (entries_ && count_ < room_) fill(static_cast<Entry*>(entries_)[count_]);
        ++count_;
    }

    uint32_t Count() const { return count_; }
    uint32_t Written() const { return entries_ ? std::min(count_, room_) : 0; }

private:
    void* entries_;
    uint32_t room_;
    uint32_t count_ = 0;
};

template <std::size_t N>
void PutText(wchar_t (&field)[N], std::wstring_view text) {
    field[text.copy(field, N - 1)] = L'\0';
}

template <std::size_t N>
void PutText(wchar_t (&field)[N], std::string_view utf8) {
    PutText(field, std::wstring_view(FromUtf8(utf8)));
}

/// Writes the position of `value` among `codes`, if it is there.
inline void PutPosition(int32_t& field, int value, std::initializer_list<int> codes) {
    const auto found = std::ranges::find(codes, value);
    if (found != codes.end()) field = found - codes.begin();
}

// From the model and the device options
void ListPapers(const BoundPrinter& printer, ListWriter& list);
void ListOutPapers(const BoundPrinter& printer, ListWriter& list);
void ListHalfPapers(const BoundPrinter& printer, ListWriter& list);
void ListUserPapers(const BoundPrinter& printer, ListWriter& list);
void ListMediaTypes(const BoundPrinter& printer, ListWriter& list);
void ListCustomMedia(const BoundPrinter& printer, ListWriter& list);
void ListTrayPapers(const BoundPrinter& printer, ListWriter& list);

// From the user's stores
void ListWatermarks(const BoundPrinter& printer, ListWriter& list);
void ListForms(const BoundPrinter& printer, ListWriter& list);
void ListInterSheetPages(const BoundPrinter& printer, ListWriter& list);
void ListTabPapers(const BoundPrinter& printer, ListWriter& list);

}  // namespace orbelis::plugin
