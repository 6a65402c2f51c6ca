#include "common/datafile/sections.h"

#include <ranges>

#include "base/text.h"

namespace orbelis {
namespace {

SectionText ReadTexts(const DataFileReader& file, const qpd::TextItem& item) {
    return {file.ReadDataStringA(item.key), file.ReadDataStringA(item.label), file.ReadDataStringW(item.text),
            item.text != 0};
}

enum class ChainEnd { AtCount, AtKeylessItem };

std::vector<qpd::TextItem> ReadChainedItems(const DataFileReader& file, std::string_view name,
                                            ChainEnd end = ChainEnd::AtCount) {
    const DataFileSection* section = file.FindDataSection(name);
    if (!section || !file.CanHold<qpd::TextItem>(section->count)) return {};
    std::vector<qpd::TextItem> items;
    auto item = file.Read<qpd::TextItem>(section->firstItem);
    for (; item && items.size() < section->count; item = file.Read<qpd::TextItem>(item->next)) {
        if (end == ChainEnd::AtKeylessItem && item->key == 0) break;
        items.push_back(*item);
    }
    return items;
}

std::vector<SectionText> ReadTexts(const DataFileReader& file, const std::vector<qpd::TextItem>& items) {
    std::vector<SectionText> texts;
    texts.reserve(items.size());
    for (const qpd::TextItem& item : items) texts.push_back(ReadTexts(file, item));
    return texts;
}

Setting SettingOf(const auto& item) {
    return {std::string(TextOf(item.name)), std::string(TextOf(item.value))};
}

/// The last place of a group's field belongs to its terminator, even where the file puts a character there.
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
    return std::string(TextOf(field).substr(0, N - 1));
}

template <class Item>
std::vector<Setting> ReadSettingItems(const DataFileReader& file, qpd::Offset first, std::uint32_t count) {
    std::vector<Setting> settings;
    for (const Item& item : file.ReadArray<Item>(first, count)) {
        settings.push_back({FieldText(item.name), FieldText(item.value)});
    }
    return settings;
}

// Item by item, so that a count which runs past the model's data loses only the items that lie beyond it. An item that
// the file cuts off is read as far as it goes; every later one would start further out.
template <class Item>
std::vector<Setting> ReadSettingList(const DataFileReader& file, qpd::Offset first, std::uint32_t count) {
    std::vector<Setting> settings;
    for (std::uint64_t offset = first; settings.size() < count && offset <= UINT32_MAX; offset += sizeof(Item)) {
        const auto item = file.Read<Item>(static_cast<qpd::Offset>(offset));
        if (!item) break;
        settings.push_back(SettingOf(*item));
    }
    return settings;
}

std::optional<std::int32_t> Bound(std::int32_t value) {
    return value == qpd::kNoBound ? std::nullopt : std::optional(value);
}

/// Reads one record after another from an offset of the data file, as far as the file goes; each read fetches only
/// what it asks for.
class DataCursor {
public:
    DataCursor(const DataFileReader& file, qpd::Offset offset) : file_(file), offset_(offset) {}

    std::optional<ByteView> NextBytes(std::uint64_t count) {
        // From where the cursor began, so that a record may run on past the model's end as a single read may.
        if (count > SIZE_MAX - read_) return std::nullopt;
        const ByteView bytes = file_.ReadDataFileAt(offset_, read_ + static_cast<std::size_t>(count));
        if (bytes.size() != read_ + count) return std::nullopt;
        read_ += static_cast<std::size_t>(count);
        return bytes.subspan(bytes.size() - static_cast<std::size_t>(count));
    }

    template <PlainRecord Record>
    std::optional<Record> Next() {
        return RecordOfBytes<Record>(NextBytes(sizeof(Record)));
    }

private:
    const DataFileReader& file_;
    qpd::Offset offset_;
    std::size_t read_ = 0;
};

std::optional<CharacterRule> NextCharacterRule(DataCursor& reader, qpd::CharacterClass characterClass) {
    const auto block = reader.Next<qpd::CharacterBlock>();
    if (!block) return std::nullopt;
    const std::uint64_t unit = characterClass == qpd::CharacterClass::Others ? sizeof(wchar_t) : 1;
    const auto bytes = reader.NextBytes(block->count * unit);
    if (!bytes) return std::nullopt;
    if (characterClass == qpd::CharacterClass::Letters || characterClass == qpd::CharacterClass::Digits) {
        return CharacterRule{block->mode, std::wstring(bytes->begin(), bytes->end())};
    }
    CharacterRule rule{block->mode, {}};
    for (ByteReader codes(*bytes); const auto code = codes.Next<wchar_t>();) rule.characters += *code;
    return rule;
}

}  // namespace

std::optional<std::string> ReadSectionString(const DataFileReader& file, std::string_view name) {
    constexpr std::size_t kMaxLength = 126;
    const DataFileSection* section = file.FindDataSection(name);
    if (!section) return std::nullopt;
    const auto item = file.Read<qpd::TextItem>(section->defaultItem);
    std::string key = item ? file.ReadDataStringA(item->key) : std::string();
    return key.size() <= kMaxLength ? std::optional(std::move(key)) : std::nullopt;
}

std::optional<std::int32_t> ReadDefaultValue(const DataFileReader& file, std::string_view section) {
    const auto item = ReadDefaultItem<qpd::OptionHead>(file, section);
    return item ? std::optional(item->value) : std::nullopt;
}

std::vector<SectionText> ReadTextChain(const DataFileReader& file, std::string_view section) {
    return ReadTexts(file, ReadChainedItems(file, section));
}

std::vector<SectionText> ReadKeyedTextChain(const DataFileReader& file, std::string_view section) {
    return ReadTexts(file, ReadChainedItems(file, section, ChainEnd::AtKeylessItem));
}

std::vector<SectionText> ReadTextTable(const DataFileReader& file, std::string_view section) {
    return ReadTexts(file, ReadSectionItems<qpd::TextItem>(file, section));
}

std::optional<std::wstring> FindItemText(const DataFileReader& file, std::string_view section, std::string_view key) {
    for (const qpd::TextItem& item : ReadChainedItems(file, section)) {
        if (EqualsNoCase(file.ReadDataStringA(item.key), key)) {
            return file.ReadDataStringW(item.text);
        }
    }
    return std::nullopt;
}

std::wstring ReadItemText(const DataFileReader& file, std::string_view section, std::string_view key) {
    return FindItemText(file, section, key).value_or(std::wstring());
}

std::vector<Setting> ReadSettings(const DataFileReader& file, std::string_view name, SettingLayout layout) {
    const DataFileSection* section = file.FindDataSection(name);
    if (!section) return {};
    const qpd::Offset headOffset = file.Read<qpd::Offset>(section->table).value_or(0);
    if (layout == SettingLayout::Cipher) {
        const auto head = file.Read<qpd::CipherListHead>(headOffset);
        return head ? ReadSettingList<qpd::SettingItem>(file, head->first, head->count) : std::vector<Setting>();
    }
    const auto head = file.Read<qpd::SettingListHead>(headOffset);
    if (!head) return {};
    if (layout == SettingLayout::Long) {
        return ReadSettingList<qpd::LongSettingItem>(file, head->first, head->count);
    }
    return ReadSettingList<qpd::SettingItem>(file, head->first, head->count);
}

std::optional<std::string> FindSetting(const std::vector<Setting>& settings, std::string_view name) {
    for (const Setting& setting : std::views::reverse(settings)) {
        if (EqualsNoCase(setting.name, name)) return setting.value;
    }
    return std::nullopt;
}

template <class Item>
std::vector<SettingGroup> ReadSettingGroups(const DataFileReader& file, std::string_view section) {
    std::vector<SettingGroup> groups;
    std::uint32_t total = 0;
    for (const qpd::GroupItem& group : ReadSectionItems<qpd::GroupItem>(file, section)) {
        auto settings = ReadSettingItems<Item>(file, group.first, group.count);
        total += static_cast<std::uint32_t>(settings.size());
        if (!file.CanHold<Item>(total)) return {};
        groups.push_back({FieldText(group.name), std::move(settings)});
    }
    return groups;
}

template std::vector<SettingGroup> ReadSettingGroups<qpd::SettingItem>(const DataFileReader&, std::string_view);
template std::vector<SettingGroup> ReadSettingGroups<qpd::MachineRowItem>(const DataFileReader&, std::string_view);

std::optional<DataRange> ReadRangeAsGiven(const DataFileReader& file, std::string_view name) {
    const DataFileSection* section = file.FindDataSection(name);
    if (!section) return std::nullopt;
    const auto record = file.Read<qpd::RangeRecord>(section->body).value_or(qpd::RangeRecord{});
    return DataRange{record.minimum, record.maximum, record.defaultValue};
}

std::optional<DataRange> ReadRangeSection(const DataFileReader& file, std::string_view name) {
    const auto range = ReadRangeAsGiven(file, name);
    // A maximum below the minimum is damage, not a range; a bound that is left open is neither.
    const bool open = range && (range->minimum == qpd::kNoBound || range->maximum == qpd::kNoBound);
    if (range && !open && range->maximum < range->minimum) return std::nullopt;
    return range;
}

std::optional<DataRange> ReadSizePair(const DataFileReader& file, std::string_view name) {
    const DataFileSection* section = file.FindDataSection(name);
    if (!section) return std::nullopt;
    const auto pair = file.Read<qpd::SizePair>(section->body).value_or(qpd::SizePair{});
    if (pair.maximum < pair.minimum) return std::nullopt;
    return DataRange{static_cast<std::int32_t>(pair.minimum), static_cast<std::int32_t>(pair.maximum)};
}

std::optional<TextLimitRule> ReadTextLimitRule(const DataFileReader& file, std::string_view name) {
    const DataFileSection* section = file.FindDataSection(name);
    if (!section) return std::nullopt;

    DataCursor reader(file, section->body);
    const auto range = reader.Next<qpd::RangeRecord>();
    if (!range) return std::nullopt;
    TextLimitRule rule;
    rule.lengthKind = range->lengthKind;
    rule.minLength = range->minLength;
    rule.maxLength = range->maxLength;
    rule.minimum = Bound(range->minimum);
    rule.maximum = Bound(range->maximum);
    for (std::size_t i = 0; i < rule.characters.size(); ++i) {
        auto characters = NextCharacterRule(reader, static_cast<qpd::CharacterClass>(i));
        if (!characters) return std::nullopt;
        rule.characters[i] = std::move(*characters);
    }
    const auto valueCheck = reader.Next<qpd::ValueCheck>();
    const auto lengthCheck = reader.Next<qpd::LengthCheck>();
    if (!valueCheck || !lengthCheck) return std::nullopt;
    rule.valueCheck = *valueCheck;
    rule.lengthCheck = *lengthCheck;
    return rule;
}

}  // namespace orbelis
