// Readers of whole sections of a data file, one for each kind of section. A section that is missing, or that claims
// more items than the file can hold, reads as empty, except that a setting list gives the items that can be read;
// FindDataSection tells whether it is there. Items come in file order with their spelling kept, and strings are not
// cut: whoever fills a fixed field does that.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/datafile/data_file.h"
#include "common/datafile/layout.h"

namespace orbelis {

/// Whether the file has the section and holds as many records as it claims. A table that the file builds or
/// orders keeps what it has without such a section: the section gives no items, but not because it has none.
template <class Item>
bool HasReadableItems(const DataFileReader& file, std::string_view name) {
    const DataFileSection* section = file.FindDataSection(name);
    return section && file.CanHold<Item>(section->count);
}

/// The records that the section's offset table names, each in its place; nothing for one that cannot be read (an
/// offset of 0, or one outside the model's data).
template <class Item>
std::vector<std::optional<Item>> ReadSectionSlots(const DataFileReader& file, std::string_view name) {
    if (!HasReadableItems<Item>(file, name)) return {};
    const DataFileSection* section = file.FindDataSection(name);
    std::vector<std::optional<Item>> slots;
    slots.reserve(section->count);
    for (const qpd::Offset offset : file.ReadArray<qpd::Offset>(section->table, section->count)) {
        slots.push_back(file.Read<Item>(offset));
    }
    return slots;
}

/// The same; one that cannot be read is all zero.
template <class Item>
std::vector<Item> ReadSectionItems(const DataFileReader& file, std::string_view name) {
    std::vector<Item> items;
    for (const std::optional<Item>& slot : ReadSectionSlots<Item>(file, name)) items.push_back(slot.value_or(Item{}));
    return items;
}

template <class Item>
std::optional<Item> ReadDefaultItem(const DataFileReader& file, std::string_view name) {
    const DataFileSection* section = file.FindDataSection(name);
    return section ? file.Read<Item>(section->defaultItem) : std::nullopt;
}

/// The key of the section's default item (empty when it has none); nothing without the section, or for a key of
/// more than 126 characters.
std::optional<std::string> ReadSectionString(const DataFileReader& file, std::string_view section);

/// The value of the section's default item. Not for papers, which keep theirs elsewhere.
std::optional<std::int32_t> ReadDefaultValue(const DataFileReader& file, std::string_view section);

struct SectionText {
    std::string key;
    std::string label;
    std::wstring text;
    bool hasText = false;  ///< whether the item names a text at all, which may be empty
};

/// The section's texts along the chain that starts in its header.
std::vector<SectionText> ReadTextChain(const DataFileReader& file, std::string_view section);

/// The same, up to the first item whose key offset is 0.
std::vector<SectionText> ReadKeyedTextChain(const DataFileReader& file, std::string_view section);

/// The section's texts through its offset table.
std::vector<SectionText> ReadTextTable(const DataFileReader& file, std::string_view section);

/// The text of the first chained item with that key, whatever its case; nothing when there is none.
std::optional<std::wstring> FindItemText(const DataFileReader& file, std::string_view section, std::string_view key);

/// The same, empty when there is none.
std::wstring ReadItemText(const DataFileReader& file, std::string_view section, std::string_view key);

struct Setting {
    std::string name;
    std::string value;
};

enum class SettingLayout {
    Short,   ///< Values of 32 bytes: "FeatureSetting", "DevInfo", "PaperSizeFigure", "Version".
    Long,    ///< Values of 256 bytes: "RegistryKeySetting", "ConsumSetting", "DLManagerSetting".
    Cipher,  ///< Short items under a shorter head: "UI_Encryption", "PJL_Encryption".
};

/// In file order, up to the item count and no further than the model's data reaches.
std::vector<Setting> ReadSettings(const DataFileReader& file, std::string_view section,
                                  SettingLayout layout = SettingLayout::Short);

/// The value of the last setting of that name, whatever its case.
std::optional<std::string> FindSetting(const std::vector<Setting>& settings, std::string_view name);

struct SettingGroup {
    std::string name;
    std::vector<Setting> settings;
};

/// `Item` is qpd::MachineRowItem for "MachineInfo" and qpd::SettingItem for "ColorSettingCommand". Every name, key and
/// value keeps at most its field's size less one.
template <class Item>
std::vector<SettingGroup> ReadSettingGroups(const DataFileReader& file, std::string_view section);

struct DataRange {
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    std::int32_t defaultValue = 0;
};

/// Nothing without the section; all zero when its record is cut off. The bounds are not checked against each other.
std::optional<DataRange> ReadRangeAsGiven(const DataFileReader& file, std::string_view section);

/// Nothing without the section, and for a maximum below the minimum, which only damage gives; all zero when its record
/// is cut off.
std::optional<DataRange> ReadRangeSection(const DataFileReader& file, std::string_view section);

/// The limits of long-length and large paper, which have no default. Nothing, too, for a maximum below the minimum.
std::optional<DataRange> ReadSizePair(const DataFileReader& file, std::string_view section);

struct CharacterRule {
    qpd::CharacterMode mode = qpd::CharacterMode::Unused;
    /// One element a character; in the double-byte class, its two ANSI bytes with the first one low.
    std::wstring characters;
};

/// What may be typed into one edit control.
struct TextLimitRule {
    qpd::LengthKind lengthKind = qpd::LengthKind::None;
    std::uint32_t minLength = 0;
    std::uint32_t maxLength = 0;
    std::optional<std::int32_t> minimum;
    std::optional<std::int32_t> maximum;
    std::array<CharacterRule, qpd::kCharacterClasses> characters;  ///< By qpd::CharacterClass.
    qpd::ValueCheck valueCheck{};
    qpd::LengthCheck lengthCheck{};
};

/// Nothing without the section, or when the rule is cut off.
std::optional<TextLimitRule> ReadTextLimitRule(const DataFileReader& file, std::string_view section);

}  // namespace orbelis
