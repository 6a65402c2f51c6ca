// The sections of one model in the device file, VELDRW_D.QPD.
#pragma once

#include "tools/qpdc/section_chain.h"

namespace orbelis::qpdc {

/// The longest texts that the driver's fields hold.
inline constexpr std::size_t kMaxKeyword = qpd::kNameSize - 1;
inline constexpr std::size_t kMaxShortOptionText = 31;
inline constexpr std::size_t kMaxOptionText = 47;
inline constexpr std::size_t kMaxMessageText = 289;

struct ListItem {
    std::string key;
    qpd::TextItem strings;
    Offset record = 0;  ///< 0 in a list of texts, whose items are their own records.

    qpd::OptionHead WithValue(std::int32_t value) const { return {strings.key, strings.label, strings.text, value}; }
};

class DeviceSections : public SectionChain<qpd::SectionHeader, qpd::SectionDescriptor> {
public:
    /// Stores the strings of an item of the current section.
    ListItem MakeItem(const std::string& key, const std::string& text, std::size_t maxText, const Node& origin);

    /// Completes the current section.
    void EndList(const std::vector<ListItem>& items, std::size_t defaultIndex = 0);
    /// The default is the item that the source's `$default` names, else the first one.
    void EndList(const std::vector<ListItem>& items, const Node& source);

    /// Completes a section whose items have no texts.
    void EndTable(const std::vector<Offset>& records, std::size_t defaultIndex = 0);
};

}  // namespace orbelis::qpdc
