#include "common/device/interim_ui_record.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/text.h"
#include "common/stores/user_auth_store.h"

namespace orbelis {
namespace {

constexpr size_t kAesBlock = 16;

template <size_t Size>
int16_t Seal(const TextCipher& cipher, uint8_t (&area)[Size], std::string_view text, size_t used = Size) {
    return SealInterimText(cipher, std::span(area, used), text);
}

void FillDateTime(const TextCipher& cipher, const MiddleServerItem& item, InterimUIEntry& entry) {
    InterimDateTimeValue date{.dateKind = item.dateKind};
    if (item.dateFlag != 1) {
        const auto part = [&](size_t i, int low, int high) {
            return std::to_string(std::clamp(LeadingInt(item.dateTexts[i]), low, high));
        };
        bool behind = false;
        const int halfHour = GetTimezoneHalfHour(item.dateTexts[5], behind);
        const int hours = std::clamp(LeadingInt(item.dateTexts[4]), -12, 13);
        date.yearLength = Seal(cipher, date.year, std::to_string(std::clamp(item.number, 0, 9999)));
        const std::string texts[6] = {part(0, 1, 12),
                                      part(1, 1, 31),
                                      part(2, 0, 23),
                                      part(3, 0, 59),
                                      hours == 0 && behind ? "-0" : std::to_string(hours),
                                      std::to_string(halfHour)};
        for (size_t i = 0; i < std::size(texts); ++i)
            date.parts[i].length = Seal(cipher, date.parts[i].text, texts[i], 17);
    }
    std::memcpy(entry.value, &date, sizeof date);
}

void FillSelection(const TextCipher& cipher, const MiddleServerItem& item, InterimUIEntry& entry) {
    InterimSelectionValue selection{};
    char key[33] = {};
    const auto chosen = std::ranges::find(item.entries, item.text, &ListEntry::key);
    if (chosen != item.entries.end()) {
        std::memcpy(key, chosen->key.data(), std::min<size_t>(chosen->key.size(), 32));
        selection.found = 1;
    }
    selection.length = Seal(cipher, selection.key, std::string_view(key, strnlen(key, sizeof key)), 33);
    std::memcpy(entry.value, &selection, sizeof selection);
}

void FillText(const TextCipher& cipher, const MiddleServerItem& item, InterimUIEntry& entry) {
    entry.length = Seal(cipher, entry.value, item.text);
}

void FillNumber(const TextCipher& cipher, const MiddleServerItem& item, InterimUIEntry& entry) {
    InterimNumberValue number{};
    number.length = Seal(cipher, number.text, std::to_string(item.number), 17);
    std::memcpy(entry.value, &number, sizeof number);
}

// How each kind of item keeps its default in the entry's value. A kind without a row (the lines) keeps only the
// entry's head.
struct KindValue {
    ItemKind kind;
    void (*fill)(const TextCipher&, const MiddleServerItem&, InterimUIEntry&);
};

constexpr KindValue kKindValues[] = {
    {ItemKind::Text, FillText},         {ItemKind::Number, FillNumber},  {ItemKind::YesNo, FillNumber},
    {ItemKind::DateTime, FillDateTime}, {ItemKind::FixedText, FillText}, {ItemKind::List, FillSelection},
    {ItemKind::Text9, FillText},        {ItemKind::Text10, FillText},
};

void FillEntry(const TextCipher& cipher, const MiddleServerItem& item, InterimUIEntry& entry) {
    std::memcpy(entry.szKey, item.key.data(), std::min(item.key.size(), sizeof entry.szKey));
    entry.kind = item.kind;
    entry.role = item.role;
    const auto row = std::ranges::find(kKindValues, static_cast<ItemKind>(item.kind), &KindValue::kind);
    if (row != std::end(kKindValues)) row->fill(cipher, item, entry);
}

}  // namespace

int16_t SealInterimText(const TextCipher& cipher, std::span<uint8_t> area, std::string_view text) {
    std::ranges::fill(area, 0);
    // Padding always adds to the last block, so the cipher of n bytes takes (n / 16 + 1) blocks.
    const size_t blocks = area.size() / kAesBlock;
    size_t most = blocks == 0 ? 0 : blocks * kAesBlock - 1;
    if (text.size() > most) {
        while (most > 0 && (static_cast<uint8_t>(text[most]) & 0xC0) == 0x80) --most;
        text = text.substr(0, most);
    }
    const Bytes sealed = cipher.EncryptUITextAes(text, area.size()).value_or(Bytes());
    std::ranges::copy(sealed, area.begin());
    return static_cast<int16_t>(sealed.size());
}

int GetTimezoneHalfHour(std::string_view text, bool& negative) {
    const int minutes = LeadingInt(text);
    const bool half = (minutes >= 16 && minutes <= 45) || (minutes >= -45 && minutes <= -16);
    if (half && minutes < 0) negative = true;
    return half ? 30 : 0;
}

InterimUIFields BuildInterimUIRecord(const TextCipher& cipher, const MiddleServerSettings& settings) {
    InterimUIFields record{};
    std::memcpy(record.szServerName, settings.serverName.data(), std::min<size_t>(settings.serverName.size(), 31));
    std::memcpy(record.szTail, settings.tail.data(), std::min(settings.tail.size(), sizeof record.szTail));
    const size_t count = std::min(settings.items.size(), std::size(record.entries));
    record.entryCount = static_cast<int16_t>(count);
    for (size_t i = 0; i < count; ++i) FillEntry(cipher, settings.items[i], record.entries[i]);
    return record;
}

bool StoreInterimUIInfo(HANDLE printer, const MiddleServerSettings& settings) {
    if (settings.items.empty()) return true;
    InterimUIFields fields = BuildInterimUIRecord(TextCipher(printer), settings);
    InterimUIRecord record;
    static_assert(sizeof record == sizeof fields);
    std::memcpy(record.data(), &fields, sizeof fields);
    SecureZeroMemory(&fields, sizeof fields);
    const bool written = kInterimUI.Write(printer, record) && kInterimUITmp.Write(printer, record);
    SecureZeroMemory(record.data(), record.size());
    return written;
}

}  // namespace orbelis
