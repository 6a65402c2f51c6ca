// One option of a feature, as the device data file gives it.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/datafile/data_file.h"

namespace orbelis {

struct CTicketOptionItem {
    std::string keyword;
    std::string label = {};
    std::optional<int> value = {};  ///< what DocDMode holds for it
    std::string schemaName = {};    ///< begins with a namespace macro
    std::string schemaName2 = {};   ///< of a paper, the name under full bleed
};

using OptionItems = std::vector<CTicketOptionItem>;

/// `record` is any record of the file that begins with a key and a label.
CTicketOptionItem ReadOptionItem(const DataFileReader& file, const auto& record, std::optional<int> value) {
    CTicketOptionItem item{file.ReadDataStringA(record.key), file.ReadDataStringA(record.label), value};
    if (item.label.empty()) item.label = item.keyword;
    return item;
}

/// The first element of `list` whose `member` equals `wanted`, or null.
template <class List, class Member, class Wanted>
auto* FindBy(List& list, Member member, const Wanted& wanted) {
    const auto found = std::ranges::find_if(list, [&](const auto& each) { return each.*member == wanted; });
    return found == std::end(list) ? nullptr : &*found;
}

}  // namespace orbelis
