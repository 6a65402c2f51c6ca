#include "tools/qpdc/device_sections.h"

namespace orbelis::qpdc {

ListItem DeviceSections::MakeItem(const std::string& key, const std::string& text, std::size_t maxText,
                                  const Node& origin) {
    const std::u16string wide = ToWide(text, maxText, origin);
    return {
        key,
        {.key = String(CheckKeyword(key, kMaxKeyword, origin)), .label = String(ToLabel(wide)), .text = String(wide)}};
}

// A record keeps its value where a text item keeps its link, and some lists are read both ways.
// So every list gets a chain of text items, beside whatever records its table points to.
void DeviceSections::EndList(const std::vector<ListItem>& items, std::size_t defaultIndex) {
    std::vector<qpd::TextItem> chain;
    std::vector<Offset> records;
    for (const ListItem& item : items) {
        records.push_back(item.record != 0 ? item.record : End() + chain.size() * sizeof item.strings);
        chain.push_back(item.strings);
    }
    Overwrite(CurrentSection() + offsetof(qpd::SectionHeader, firstItem), AppendChain(chain));
    EndTable(records, defaultIndex);
}

void DeviceSections::EndList(const std::vector<ListItem>& items, const Node& source) {
    const Node* const key = source.Find("$default");
    if (!key) return EndList(items);
    const auto found = std::ranges::find(items, key->Text(), &ListItem::key);
    if (found == items.end()) key->Fail("the list has no item '" + key->Text() + "'");
    EndList(items, found - items.begin());
}

void DeviceSections::EndTable(const std::vector<Offset>& records, std::size_t defaultIndex) {
    // Readers take the default item even of an empty list: give them zeros, enough for any record.
    const Offset defaultItem = records.empty() ? Append(qpd::PaperItem{}) : records[defaultIndex];
    Describe({static_cast<std::uint32_t>(records.size()), defaultItem, AppendAll(records)});
}

}  // namespace orbelis::qpdc
