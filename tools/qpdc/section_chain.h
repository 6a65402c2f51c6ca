// A block that is a chain of named sections. The device file and the command file differ in their
// section header and in the descriptor behind it.
#pragma once

#include <cstddef>

#include "tools/qpdc/block.h"
#include "tools/qpdc/field_text.h"
#include "tools/qpdc/source_node.h"

namespace orbelis::qpdc {

template <typename Header, typename Descriptor>
class SectionChain : public Block {
public:
    SectionChain() { Append(qpd::BlockHead{}); }

    /// Starts a section with an empty descriptor. What is appended next lies directly behind that.
    void Begin(const std::string& name, const Node& origin) {
        for (const auto& [taken, place] : places_) {
            if (SameName(taken, name)) origin.Fail("section '" + name + "' is already given at " + place);
        }
        places_.emplace_back(name, origin.Place());

        Header header{};
        CopyInto(header.name, name, origin);
        if (section_ != 0) Overwrite(section_ + offsetof(Header, next), End());
        section_ = Append(header);
        Append(Descriptor{});
    }
    void Begin(const Node& section) { Begin(section.Key(), section); }

    void Describe(const Descriptor& descriptor) { Overwrite(section_ + sizeof(Header), descriptor); }

    /// Appends the map's entries as adjacent name/value items.
    template <typename Item>
    qpd::SettingListHead AppendSettings(const Node& map) {
        std::vector<Item> items;
        for (const Node& setting : map.Items()) {
            Item& item = items.emplace_back();
            CopyInto(item.name, setting.Key(), setting);
            CopyInto(item.value, setting.Text(), setting);
        }
        const Offset first = AppendAll(items);
        return {.count = static_cast<std::uint32_t>(items.size()), .cipherFirst = first, .first = first};
    }

    template <typename Item>
    void AddSettingList(const Node& section) {
        Begin(section);
        const Offset head = Append(AppendSettings<Item>(section));
        Describe({.count = 1, .table = Append(head)});
    }

    Bytes Finish() {
        Overwrite(0, qpd::BlockHead{.length = End()});
        return Contents();
    }

protected:
    Offset CurrentSection() const { return section_; }

private:
    Offset section_ = 0;
    std::vector<std::pair<std::string, std::string>> places_;
};

}  // namespace orbelis::qpdc
