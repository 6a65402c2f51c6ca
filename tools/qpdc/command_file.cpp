#include "tools/qpdc/command_file.h"

#include "tools/qpdc/command_group.h"
#include "tools/qpdc/section_chain.h"

namespace orbelis::qpdc {
namespace {

using CommandSections = SectionChain<qpd::CommandSectionHeader, qpd::CommandDescriptor>;

constexpr std::size_t kMaxGroups = 512;

struct SectionKind {
    std::string_view name;
    std::size_t maxText;
};

constexpr SectionKind kSectionKinds[] = {
    {"PJL_StartCommand", kMaxCommandText},
    {"PJL_EndCommand", kMaxCommandText},
    {"BeginPage", 511},
    {"Macro", 255},
    {"Version", 31},
};

std::vector<CommandText> PlainEntries(const Node& group) {
    std::vector<CommandText> entries;
    for (const Node& entry : group.Items()) entries.push_back({entry.Key(), entry.Text(), &entry});
    return entries;
}

Offset AppendGroup(Block& block, const Node& group, const std::vector<CommandText>& entries, std::size_t maxText) {
    std::vector<qpd::CommandEntry> chain;
    for (const auto& [name, text, origin] : entries) {
        if (text.size() > maxText) {
            origin->Fail("'" + name + "' takes " + std::to_string(text.size()) + " bytes; the limit is " +
                         std::to_string(maxText));
        }
        chain.push_back({.textSize = static_cast<std::uint32_t>(text.size() + 1), .text = block.String(text)});
        CopyInto(chain.back().name, name, *origin);
    }
    qpd::GroupItem record{.count = static_cast<std::uint32_t>(chain.size()), .first = block.AppendChain(chain)};
    CopyInto(record.name, group.Key(), group);
    return block.Append(record);
}

void AddGroups(CommandSections& sections, const Node& section) {
    const auto* kind = std::ranges::find(kSectionKinds, section.Key(), &SectionKind::name);
    if (kind == std::end(kSectionKinds)) section.Fail("the command file has no such section");
    const auto entriesOf = kind->name == "PJL_StartCommand" ? StartCommandEntries : PlainEntries;

    sections.Begin(section);
    std::vector<Offset> groups;
    for (const Node& group : section.Items()) {
        if (groups.size() == kMaxGroups) group.Fail("a section has at most 512 groups");
        groups.push_back(AppendGroup(sections, group, entriesOf(group), kind->maxText));
    }
    sections.Describe({static_cast<std::uint32_t>(groups.size()), sections.AppendAll(groups)});
}

}  // namespace

Bytes CompileCommandBlock(const Node& model) {
    CommandSections sections;
    if (const Node* commands = model.Find("commands")) {
        for (const Node& section : commands->Items()) {
            if (section.Key() == "PJL_Encryption") {
                sections.AddSettingList<qpd::SettingItem>(section);
            } else {
                AddGroups(sections, section);
            }
        }
    }
    return sections.Finish();
}

}  // namespace orbelis::qpdc
