// The pattern that all option lists of the device data file share.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "common/datafile/sections.h"
#include "common/model/option_table.h"

namespace orbelis {

/// Some lists keep their texts shorter than kMaxOptionTextLength.
inline constexpr std::size_t kShortOptionTextLength = 31;

/// An item of which only the head is read.
struct PlainItem {
    qpd::OptionHead head;
};

/// The list always ends before the first entry that is left without a keyword.
enum class ListEnd {
    AtEmptyKeyword,  ///< and no item after it is read
    AfterLastItem,   ///< but every item is read, for what `finish` takes from it
};

/// Makes an entry with keyword, text and value of each item, and lets `finish(entry, item)` do the
/// rest.
template <class Entry, class Item>
std::vector<Entry> ReadOptionList(const DataFileReader& file, std::string_view section, std::size_t maxTextLength,
                                  ListEnd end, auto finish) {
    std::vector<Entry> list;
    bool ended = false;
    for (const Item& item : ReadSectionItems<Item>(file, section)) {
        Entry entry;
        entry.szKeyword = file.ReadDataStringA(item.head.key).substr(0, kMaxKeywordLength);
        entry.szText = file.ReadDataStringW(item.head.text).substr(0, maxTextLength);
        entry.nValue = item.head.value;
        finish(entry, item);
        ended |= entry.szKeyword.empty();
        if (ended && end == ListEnd::AtEmptyKeyword) break;
        if (!ended) list.push_back(std::move(entry));
    }
    return list;
}

template <class Entry, class Item>
std::vector<Entry> ReadOptionList(const DataFileReader& file, std::string_view section, std::size_t maxTextLength,
                                  auto finish) {
    return ReadOptionList<Entry, Item>(file, section, maxTextLength, ListEnd::AtEmptyKeyword, finish);
}

/// A list of nothing but keywords, texts and values.
template <class Entry = OptionRecord>
std::vector<Entry> ReadOptionList(const DataFileReader& file, std::string_view section) {
    return ReadOptionList<Entry, PlainItem>(file, section, kMaxOptionTextLength, [](Entry&, const PlainItem&) {});
}

/// Gives each entry its position as its value.
template <class Entry>
void NumberByPosition(std::vector<Entry>& list) {
    int position = 0;
    for (OptionRecord& entry : list) entry.nValue = position++;
}

}  // namespace orbelis
