#include "common/device/middle_server_list.h"

#include <algorithm>
#include <cstring>

#include "common/exports/open_api.h"

namespace orbelis {
namespace {

constexpr size_t kServerNameSize = 32, kCountAt = 32, kItemsAt = 36, kItemSize = 9032, kTailAt = 903236,
                 kTailSize = 936;
static_assert(kItemsAt + kMaxMiddleServerListItems * kItemSize == kTailAt &&
              kTailAt + kTailSize == kMiddleServerSettingSize);

constexpr size_t kEntryKeySize = 32, kEntryTextSize = 136, kEntrySize = kEntryKeySize + kEntryTextSize;
constexpr size_t kLineSize = 32;

// The kinds' areas; kinds 9 and 10 have the same shape at two places.
constexpr size_t kTextArea = 365, kNumberArea = 628, kYesNoArea = 644, kDateArea = 710, kFixedTextArea = 762,
                 kListArea = 1018, kLinesArea = 4412, kText9Area = 8415, kText10Area = 8723;

// The item's fields, in one list for reading and for writing.
template <class Io>
void VisitItem(Io& io, MiddleServerItem& item) {
    io.Byte(0, item.id);
    io.Text(1, 64, item.name);
    io.Text(65, 256, item.description);
    io.Text(321, 32, item.key);
    io.Byte(353, item.role);
    io.Byte(354, item.display);
    io.Byte(355, item.requirement);
    io.Text(356, 8, item.tag);
    io.Byte(364, item.kind);
    switch (static_cast<ItemKind>(item.kind)) {
        case ItemKind::Text:
            io.Text(kTextArea, 256, item.text);
            io.Byte(kTextArea + 256, item.inputKind);
            io.Byte(kTextArea + 257, item.characterClass);
            io.Byte(kTextArea + 258, item.minLength);
            io.Byte(kTextArea + 259, item.maxLength);
            break;
        case ItemKind::Number:
            io.Word(kNumberArea, item.number);
            io.Byte(kNumberArea + 4, item.inputKind);
            io.Byte(kNumberArea + 5, item.characterClass);
            io.Word(kNumberArea + 8, item.minimum);
            io.Word(kNumberArea + 12, item.maximum);
            break;
        case ItemKind::YesNo:
            io.ByteNumber(kYesNoArea, item.number);
            io.Text(kYesNoArea + 1, 32, item.choices[0]);
            io.Text(kYesNoArea + 33, 32, item.choices[1]);
            break;
        case ItemKind::DateTime:
            io.ShortNumber(kDateArea, item.number);
            for (size_t i = 0; i < item.dateTexts.size(); ++i) io.Text(kDateArea + 2 + 8 * i, 8, item.dateTexts[i]);
            io.Byte(kDateArea + 50, item.dateKind);
            io.Byte(kDateArea + 51, item.dateFlag);
            break;
        case ItemKind::FixedText: io.Text(kFixedTextArea, 256, item.text); break;
        case ItemKind::List:
            io.Text(kListArea, 32, item.text);
            io.Byte(kListArea + 32, item.listByte);
            io.Entries(kListArea + 33, item.entries);
            break;
        case ItemKind::Lines:
            io.Lines(kLinesArea, item.lines);
            io.Byte(kLinesArea + 641, item.listByte);
            io.Entries(kLinesArea + 642, item.entries);
            break;
        case ItemKind::Text9:
        case ItemKind::Text10: {
            const size_t area = item.kind == static_cast<uint8_t>(ItemKind::Text9) ? kText9Area : kText10Area;
            io.Text(area, 256, item.text);
            io.Byte(area + 256, item.inputKind);
            io.Text(area + 257, 32, item.extraKey);
            io.Text(area + 289, 16, item.extraTag);
            io.Byte(area + 305, item.characterClass);
            io.Byte(area + 306, item.minLength);
            io.Byte(area + 307, item.maxLength);
            break;
        }
        default: break;  // kind 8 has no area of its own
    }
}

struct ItemReader {
    ByteReader item;

    void Byte(size_t at, uint8_t& field) const { field = item.At<uint8_t>(at).value_or(0); }
    void Word(size_t at, int32_t& field) const { field = item.At<int32_t>(at).value_or(0); }
    void ShortNumber(size_t at, int32_t& field) const { field = item.At<uint16_t>(at).value_or(0); }
    void ByteNumber(size_t at, int32_t& field) const { field = item.At<uint8_t>(at).value_or(0); }
    void Text(size_t at, size_t size, std::string& field) const {
        field.clear();
        if (const auto bytes = item.BytesAt(at, size)) {
            const std::string_view text = AsChars(*bytes);
            field = text.substr(0, text.find('\0'));
        }
    }
    void Entries(size_t at, std::vector<ListEntry>& entries) const {
        entries.resize(std::min<size_t>(item.At<uint8_t>(at).value_or(0), kMaxListEntries));
        for (size_t i = 0; i < entries.size(); ++i) {
            Text(at + 1 + kEntrySize * i, kEntryKeySize, entries[i].key);
            Text(at + 1 + kEntrySize * i + kEntryKeySize, kEntryTextSize, entries[i].text);
        }
    }
    void Lines(size_t at, std::vector<std::string>& lines) const {
        lines.resize(std::min<size_t>(item.At<uint8_t>(at).value_or(0), kMaxItemLines));
        for (size_t i = 0; i < lines.size(); ++i) Text(at + 1 + kLineSize * i, kLineSize, lines[i]);
    }
};

struct ItemWriter {
    std::span<uint8_t> item;

    void Byte(size_t at, uint8_t field) const { item[at] = field; }
    void Word(size_t at, int32_t field) const { std::memcpy(item.data() + at, &field, sizeof field); }
    void ShortNumber(size_t at, int32_t field) const {
        const auto number = static_cast<uint16_t>(field);
        std::memcpy(item.data() + at, &number, sizeof number);
    }
    void ByteNumber(size_t at, int32_t field) const { item[at] = static_cast<uint8_t>(field); }
    void Text(size_t at, size_t size, const std::string& field) const {
        std::memcpy(item.data() + at, field.data(), std::min(field.size(), size - 1));
    }
    void Entries(size_t at, const std::vector<ListEntry>& entries) const {
        const size_t count = std::min(entries.size(), kMaxListEntries);
        item[at] = static_cast<uint8_t>(count);
        for (size_t i = 0; i < count; ++i) {
            Text(at + 1 + kEntrySize * i, kEntryKeySize, entries[i].key);
            Text(at + 1 + kEntrySize * i + kEntryKeySize, kEntryTextSize, entries[i].text);
        }
    }
    void Lines(size_t at, const std::vector<std::string>& lines) const {
        const size_t count = std::min(lines.size(), kMaxItemLines);
        item[at] = static_cast<uint8_t>(count);
        for (size_t i = 0; i < count; ++i) Text(at + 1 + kLineSize * i, kLineSize, lines[i]);
    }
};

}  // namespace

MiddleServerSettings ReadMiddleServerSettingList(ByteView list) {
    const ByteReader reader(list);
    MiddleServerSettings settings;
    ItemReader whole{reader};
    whole.Text(0, kServerNameSize, settings.serverName);
    whole.Text(kTailAt, kTailSize, settings.tail);
    settings.itemCount = reader.At<uint16_t>(kCountAt).value_or(0);
    settings.items.resize(KeptItemCount(settings.itemCount));
    for (size_t i = 0; i < settings.items.size(); ++i) {
        ItemReader item{ByteReader(reader.BytesAt(kItemsAt + kItemSize * i, kItemSize).value_or(ByteView()))};
        VisitItem(item, settings.items[i]);
    }
    return settings;
}

Bytes WriteMiddleServerSettingList(const MiddleServerSettings& settings) {
    Bytes list(kMiddleServerSettingSize);
    const ItemWriter whole{list};
    whole.Text(0, kServerNameSize, settings.serverName);
    whole.Text(kTailAt, kTailSize, settings.tail);
    whole.ShortNumber(kCountAt, settings.itemCount);
    for (size_t i = 0; i < std::min(settings.items.size(), kMaxMiddleServerListItems); ++i) {
        MiddleServerItem item = settings.items[i];
        ItemWriter writer{std::span(list).subspan(kItemsAt + kItemSize * i, kItemSize)};
        VisitItem(writer, item);
    }
    return list;
}

}  // namespace orbelis
