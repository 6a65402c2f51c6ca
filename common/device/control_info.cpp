#include "common/device/control_info.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <span>

#include "common/cipher/text_cipher.h"
#include "common/stores/user_auth_store.h"

namespace orbelis {
namespace {

constexpr size_t kItemSize = 5464;
constexpr char kTag[4] = {'Q', 'V', 'C', 'I'};
constexpr double kVersion = 60.09;  // of the device's interface that the copy was written with
constexpr wchar_t kValueName[] = L"ControlInfo";
constexpr size_t kAesBlock = 16;

#pragma pack(push, 1)
struct ControlInfoRecord {
    char tag[4];
    uint32_t zero;
    double version;
    uint32_t renewalCounter;
    char serverName[32];
    uint16_t itemCount;
    uint8_t padding[2];
    uint8_t items[kMaxMiddleServerItems][kItemSize];
    uint8_t tail[50];
    int16_t tailLength;
    uint32_t end;
};
#pragma pack(pop)
static_assert(sizeof(ControlInfoRecord) == 54752);
static_assert(offsetof(ControlInfoRecord, items) == 56 && offsetof(ControlInfoRecord, tail) == 54696);

// A text enciphered in a place of `size` bytes, with its 16-bit cipher length at `lengthAt`.
struct Sealed {
    size_t at;
    size_t size;
    size_t lengthAt;
    size_t maxRead;  // characters that reading keeps
};

constexpr size_t kVariant = 436;

constexpr Sealed Shifted(Sealed field, size_t by) {
    return {field.at + by, field.size, field.lengthAt + by, field.maxRead};
}

constexpr Sealed kName{1, 81, 82, 63}, kDescription{84, 273, 358, 255}, kKey{360, 49, 410, 31},
    kItemTag{414, 17, 432, 7};
constexpr Sealed kLongText{kVariant, 401, kVariant + 402, 255};
constexpr Sealed kShortNumber{kVariant, 17, kVariant + 18, 16};
constexpr size_t kEntriesAt = kVariant + 54, kEntrySize = 200;
constexpr size_t kLinesAt = kVariant + 1, kLineSize = 49, kLineLengthsAt = kVariant + 982;

// The item's fields, in one list for reading and for writing.
template <class Io>
void VisitItem(Io& io, MiddleServerItem& item) {
    io.Byte(0, item.id);
    io.Text(kName, item.name);
    io.Text(kDescription, item.description);
    io.Text(kKey, item.key);
    io.Byte(412, item.role);
    io.Byte(413, item.display);
    io.Text(kItemTag, item.tag);
    io.Byte(434, item.requirement);
    io.Byte(435, item.kind);
    switch (static_cast<ItemKind>(item.kind)) {
        case ItemKind::Text:
            io.Text(kLongText, item.text);
            io.Byte(kVariant + 404, item.inputKind);
            io.Byte(kVariant + 405, item.characterClass);
            io.Byte(kVariant + 406, item.minLength);
            io.Byte(kVariant + 407, item.maxLength);
            break;
        case ItemKind::Number:
            io.Number({kVariant, 33, kVariant + 34, 32}, item.number);
            io.Byte(kVariant + 36, item.inputKind);
            io.Byte(kVariant + 37, item.characterClass);
            io.Word(kVariant + 40, item.minimum);
            io.Word(kVariant + 44, item.maximum);
            break;
        case ItemKind::YesNo:
            io.Number(kShortNumber, item.number);
            if constexpr (Io::kReads) item.number = item.number != 0;
            io.Text({kVariant + 20, 49, kVariant + 70, 31}, item.choices[0]);
            io.Text({kVariant + 72, 49, kVariant + 122, 31}, item.choices[1]);
            break;
        case ItemKind::DateTime:
            io.Number(kShortNumber, item.number);
            for (size_t i = 0; i < item.dateTexts.size(); ++i)
                io.Text({kVariant + 20 + 20 * i, 17, kVariant + 38 + 20 * i, 7}, item.dateTexts[i]);
            io.Byte(kVariant + 140, item.dateKind);
            io.Byte(kVariant + 141, item.dateFlag);
            break;
        case ItemKind::FixedText: io.Text(kLongText, item.text); break;
        case ItemKind::List:
            io.Text({kVariant, 49, kVariant + 50, 31}, item.text);
            io.Byte(kVariant + 52, item.listByte);
            io.Entries(kEntriesAt, item.entries);
            break;
        case ItemKind::Lines:
            io.Lines(item.lines);
            io.Byte(kVariant + 1022, item.listByte);
            io.Entries(kVariant + 1024, item.entries);
            break;
        case ItemKind::Text9:
        case ItemKind::Text10:
            io.Text(kLongText, item.text);
            io.Byte(kVariant + 404, item.inputKind);
            io.Text({kVariant + 406, 49, kVariant + 456, 31}, item.extraKey);
            io.Text({kVariant + 458, 33, kVariant + 492, 15}, item.extraTag);
            io.Byte(kVariant + 494, item.characterClass);
            io.Byte(kVariant + 495, item.minLength);
            io.Byte(kVariant + 496, item.maxLength);
            break;
        default: break;  // nothing more is kept of the others
    }
}

template <class Item>
int16_t LengthAt(Item item, size_t at) {
    int16_t length;
    std::memcpy(&length, item.data() + at, sizeof length);
    return length;
}

// Cut where the cipher still fits, without splitting a character.
std::string_view Fitting(std::string_view text, size_t size) {
    const size_t blocks = size / kAesBlock;
    size_t most = blocks == 0 ? 0 : blocks * kAesBlock - 1;
    if (text.size() <= most) return text;
    while (most > 0 && (static_cast<uint8_t>(text[most]) & 0xC0) == 0x80) --most;
    return text.substr(0, most);
}

std::string_view CutCharacters(std::string_view text, size_t characters) {
    size_t at = 0;
    for (size_t count = 0; at < text.size(); ++at) {
        if ((static_cast<uint8_t>(text[at]) & 0xC0) != 0x80 && count++ == characters) break;
    }
    return text.substr(0, at);
}

struct ItemReader {
    static constexpr bool kReads = true;

    std::span<const uint8_t> item;
    const TextCipher& cipher;

    void Byte(size_t at, uint8_t& field) const { field = item[at]; }
    void Word(size_t at, int32_t& field) const { std::memcpy(&field, item.data() + at, sizeof field); }
    void Text(Sealed place, std::string& field) const {
        const int16_t length = LengthAt(item, place.lengthAt);
        const auto stored = item.subspan(place.at, std::clamp<size_t>(length < 0 ? 0 : length, 0, place.size));
        field = CutCharacters(cipher.DecryptUITextAes(stored).View(), place.maxRead);
    }
    void Number(Sealed place, int32_t& field) const {
        std::string text;
        Text(place, text);
        field = 0;
        std::from_chars(text.data(), text.data() + text.size(), field);
    }
    void Entries(size_t listAt, std::vector<ListEntry>& entries) const {
        entries.resize(std::min<size_t>(item[listAt], kMaxListEntries));
        for (size_t i = 0; i < entries.size(); ++i) {
            const size_t at = listAt + 2 + kEntrySize * i;
            Text({at, 49, at + 50, 31}, entries[i].key);
            Text({at + 52, 145, at + 198, 127}, entries[i].text);
        }
    }
    void Lines(std::vector<std::string>& lines) const {
        lines.resize(std::min<size_t>(item[kVariant], kMaxItemLines));
        for (size_t i = 0; i < lines.size(); ++i)
            Text({kLinesAt + kLineSize * i, kLineSize, kLineLengthsAt + 2 * i, 31}, lines[i]);
    }
};

struct ItemWriter {
    static constexpr bool kReads = false;

    std::span<uint8_t> item;
    const TextCipher& cipher;

    void Byte(size_t at, uint8_t field) const { item[at] = field; }
    void Word(size_t at, int32_t field) const { std::memcpy(item.data() + at, &field, sizeof field); }
    void Text(Sealed place, const std::string& field) const {
        const auto sealed = cipher.EncryptUITextAes(Fitting(field, place.size), place.size).value_or(Bytes());
        std::ranges::copy(sealed, item.begin() + place.at);
        const auto length = static_cast<int16_t>(sealed.size());
        std::memcpy(item.data() + place.lengthAt, &length, sizeof length);
    }
    void Number(Sealed place, int32_t field) const { Text(place, std::to_string(field)); }
    void Entries(size_t listAt, const std::vector<ListEntry>& entries) const {
        const size_t count = std::min(entries.size(), kMaxListEntries);
        item[listAt] = static_cast<uint8_t>(count);
        for (size_t i = 0; i < count; ++i) {
            const size_t at = listAt + 2 + kEntrySize * i;
            Text({at, 49, at + 50, 31}, entries[i].key);
            Text({at + 52, 145, at + 198, 127}, entries[i].text);
        }
    }
    void Lines(const std::vector<std::string>& lines) const {
        const size_t count = std::min(lines.size(), kMaxItemLines);
        item[kVariant] = static_cast<uint8_t>(count);
        for (size_t i = 0; i < count; ++i)
            Text({kLinesAt + kLineSize * i, kLineSize, kLineLengthsAt + 2 * i, 31}, lines[i]);
    }
};

std::string PlainName(const char (&name)[32]) {
    return std::string(name, strnlen(name, 31));
}

}  // namespace

bool IsTextKind(uint8_t kind) {
    const auto itemKind = static_cast<ItemKind>(kind);
    return itemKind == ItemKind::Text || itemKind == ItemKind::Text9 || itemKind == ItemKind::Text10;
}

size_t KeptItemCount(int itemCount) {
    return std::clamp<int>(static_cast<int16_t>(itemCount), 0, kMaxMiddleServerItems);
}

std::optional<MiddleServerSettings> ReadControlInfo(HANDLE printer) {
    const RegistryKey key = OpenAuthGroupKey(printer, AuthGroup::MiddleServerSetting);
    StoredValue stored = key.Read(kValueName);
    const auto record = stored.As<ControlInfoRecord>();
    if (!record || stored.bytes.size() != sizeof(ControlInfoRecord)) return std::nullopt;
    if (std::memcmp(record->tag, kTag, sizeof kTag) != 0 || record->version != kVersion) {
        key.DeleteValue(kRenewalFlag.name);
        return std::nullopt;
    }
    const TextCipher cipher(printer);
    MiddleServerSettings settings{.serverName = PlainName(record->serverName), .itemCount = record->itemCount};
    settings.items.resize(KeptItemCount(record->itemCount));
    for (size_t i = 0; i < settings.items.size(); ++i) {
        ItemReader reader{record->items[i], cipher};
        VisitItem(reader, settings.items[i]);
    }
    ItemReader tail{std::span(reinterpret_cast<const uint8_t*>(&*record), sizeof *record), cipher};
    tail.Text({offsetof(ControlInfoRecord, tail), 49, offsetof(ControlInfoRecord, tailLength), 31}, settings.tail);
    return settings;
}

bool WriteControlInfo(HANDLE printer, uint32_t renewalCounter, const MiddleServerSettings& settings) {
    auto record = std::make_unique<ControlInfoRecord>();
    std::memcpy(record->tag, kTag, sizeof kTag);
    record->version = kVersion;
    record->renewalCounter = renewalCounter;
    std::memcpy(record->serverName, settings.serverName.data(), std::min<size_t>(settings.serverName.size(), 31));
    record->itemCount = static_cast<uint16_t>(settings.itemCount);
    const TextCipher cipher(printer);
    for (size_t i = 0; i < std::min(settings.items.size(), kMaxMiddleServerItems); ++i) {
        MiddleServerItem item = settings.items[i];
        ItemWriter writer{record->items[i], cipher};
        VisitItem(writer, item);
    }
    ItemWriter tail{std::span(reinterpret_cast<uint8_t*>(record.get()), sizeof *record), cipher};
    tail.Text({offsetof(ControlInfoRecord, tail), 49, offsetof(ControlInfoRecord, tailLength), 48},
              std::string(CutCharacters(settings.tail, 48)));
    const RegistryKey key = OpenAuthGroupKey(printer, AuthGroup::MiddleServerSetting);
    return key.Write(kValueName, StoredValue::Binary(BytesOfRecord(*record)));
}

void DeleteControlInfo(HANDLE printer) {
    OpenAuthGroupKey(printer, AuthGroup::MiddleServerSetting).DeleteValue(kValueName);
}

}  // namespace orbelis
