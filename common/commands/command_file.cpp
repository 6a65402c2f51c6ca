/*
 * Reads a model's command file into tables of named groups that hold named command texts, and
 * keeps the result with the model. LoadCommandFile does this once per model state; ReadCommandFile
 * has ReadTable fill four tables and then takes the key ids. ReadTable follows offsets and linked
 * entries from the file, within fixed limits, and checks a text before keeping it. Lookups return
 * pointers and views into the tables, valid only while those stay unchanged.
 */
#include "common/commands/command_file.h"

#include <algorithm>
#include <mutex>

#include "common/datafile/sections.h"
#include "common/model/model_registry.h"

namespace orbelis {
namespace {

constexpr std::uint32_t kMaxGroups = 512;
constexpr std::size_t kMaxCommandText = 1023;
constexpr std::size_t kMaxMediaAttributeText = 511;
constexpr std::string_view kValueStart = "%s{";

std::string NameOf(const char (&field)[qpd::kNameSize]) {
    // Leaves the field's last byte out, so a name has at most kNameSize - 1 characters.
    return std::string(TextOf(field).substr(0, qpd::kNameSize - 1));
}

// The names that a command writes into a ticket, name=\"...\" in its text, are XML names, and each has a prefix: a
// namespace macro or a value that is filled in, and then letters, digits, '_', '-' and '.', which may hold more values.
bool IsWrittenName(std::string_view name) {
    // "%s{ns}Page-%s{n}" passes: value, name characters, value, end. "Page" fails here for want of
    // a prefix, and "%s{ns" fails below because its value is never closed.
    if (!name.starts_with(kValueStart)) return false;
    while (!name.empty()) {
        if (name.starts_with(kValueStart)) {
            const std::size_t end = name.find('}');
            if (end == name.npos) return false;
            name.remove_prefix(end + 1);
            continue;
        }
        const char c = name.front();
        const bool nameChar = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                              c == '-' || c == '.';
        if (!nameChar) return false;
        name.remove_prefix(1);
    }
    return true;
}

bool WritesOnlyXmlNames(std::string_view text) {
    constexpr std::string_view kOpen = "name=\\\"", kClose = "\\\"";
    // A name whose closing quote is missing counts as bad; a text without any such name passes.
    for (std::size_t at = text.find(kOpen); at != text.npos; at = text.find(kOpen, at)) {
        at += kOpen.size();
        const std::size_t end = text.find(kClose, at);
        if (end == text.npos || !IsWrittenName(text.substr(at, end - at))) return false;
        at = end + kClose.size();
    }
    return true;
}

std::string ReadText(const DataFileReader& file, const qpd::CommandEntry& entry, std::size_t maxText) {
    // The size includes the terminator. Without this check, 0 - 1 would become a huge length and
    // read up to the limit. A size of 2000 with a limit of 511 reads 511 bytes.
    if (entry.textSize == 0) return {};
    const auto text = AsChars(file.ReadDataFileAt(entry.text, std::min<std::size_t>(entry.textSize - 1, maxText)));
    return std::string(text.substr(0, text.find('\0')));
}

// A table with a name that a ticket cannot carry is damaged, and is not read: the section keeps its default, which is
// no commands.
JobCommandTable ReadTable(const DataFileReader& file, std::string_view name, std::size_t maxText) {
    const DataFileSection* section = file.FindDataSection(name);
    if (!section) return {};

    // No more entries than the file has room for, in case a chain loops.
    std::size_t entriesLeft = file.ModelSize() / sizeof(qpd::CommandEntry);
    JobCommandTable table;
    for (const auto offset : file.ReadArray<qpd::Offset>(section->table, std::min(section->count, kMaxGroups))) {
        const auto head = file.Read<qpd::GroupItem>(offset);
        // An unreadable or nameless group ends the list, but the groups before it are kept.
        if (!head || head->name[0] == 0) break;
        JobCommandGroup& group = table.emplace_back(JobCommandGroup{NameOf(head->name), {}});
        auto entry = file.Read<qpd::CommandEntry>(head->first);
        // All groups share `entriesLeft`; once it is spent, later groups are still listed, but
        // empty.
        for (; entry && entry->name[0] != 0 && group.entries.size() < head->count && entriesLeft > 0; --entriesLeft) {
            std::string text = ReadText(file, *entry, maxText);
            if (!WritesOnlyXmlNames(text)) return {};
            group.entries.push_back({NameOf(entry->name), std::move(text)});
            entry = file.Read<qpd::CommandEntry>(entry->next);
        }
    }
    return table;
}

struct LoadedCommandFile {
    std::once_flag loaded;
    CommandFile commands;
};

}  // namespace

// The match is exact, case included; of entries with the same name the first counts.
const JobCommandEntry* JobCommandGroup::FindCommandEntry(std::string_view entryName) const {
    const auto found = std::ranges::find(entries, entryName, &JobCommandEntry::name);
    return found == entries.end() ? nullptr : &*found;
}

// A missing entry and one with an empty text look alike here; FindCommandEntry tells them apart.
std::string_view JobCommandGroup::Text(std::string_view entryName) const {
    const JobCommandEntry* entry = FindCommandEntry(entryName);
    return entry ? std::string_view(entry->text) : std::string_view();
}

const JobCommandGroup* FindCommandGroup(const JobCommandTable& table, std::string_view name) {
    const auto found = std::ranges::find(table, name, &JobCommandGroup::name);
    return found == table.end() ? nullptr : &*found;
}

CommandFile ReadCommandFile(const DataFileReader& file) {
    CommandFile commands{.beginPage = ReadTable(file, "BeginPage", kMaxMediaAttributeText),
                         .startCommands = ReadTable(file, "PJL_StartCommand", kMaxCommandText),
                         .endCommands = ReadTable(file, "PJL_EndCommand", kMaxCommandText),
                         .versions = ReadTable(file, "Version", kMaxCommandText)};
    for (const auto& [name, value] : ReadSettings(file, "PJL_Encryption", SettingLayout::Cipher)) {
        // An id of 0 or below is passed over and leaves what the field had.
        const int id = LeadingInt(value);
        if (id > 0 && EqualsNoCase(name, "EncKeyID")) commands.keyId = id;
        if (id > 0 && EqualsNoCase(name, "ModelID")) commands.modelId = id;
    }
    return commands;
}

const CommandFile& LoadCommandFile(ModelContext& model) {
    auto& state = model.State<LoadedCommandFile>();
    // Threads that ask at the same time wait for the first. A file that cannot be opened leaves
    // the default commands and is not tried again for this state, whereas an exception leaves the
    // flag unset, so that the next call retries.
    std::call_once(state.loaded, [&] {
        const auto file = OpenDataFile(DriverFilePath(kCommandFileName), model.wszModelName, SectionFormat::Command);
        if (file) state.commands = ReadCommandFile(*file);
    });
    return state.commands;
}

}  // namespace orbelis
