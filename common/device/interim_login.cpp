/*
 * Turns the encrypted entries of an interim login record into the parameter list for a login. Each
 * entry is decrypted with the printer's cipher and written as text according to its kind; under
 * simple authentication the user name and password entries are then replaced. The list holds bare
 * pointers into strings that the same InterimLoginParams owns, so it may be used only while that
 * object lives.
 */
#include "common/device/interim_login.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "base/encoding.h"
#include "common/cipher/text_cipher.h"
#include "common/device/control_info.h"
#include "common/model/capabilities/authentication.h"
#include "common/model/model_context.h"

namespace orbelis {
namespace {

constexpr size_t kMaxItems = 10;

// The stored length is not relied on: -1 becomes 0, and 40 for a 17-byte area becomes 17, so the
// read stays inside the area.
std::string Open(const TextCipher& cipher, const uint8_t* area, size_t size, int16_t length) {
    const size_t stored = std::clamp<int>(length, 0, static_cast<int>(size));
    return std::string(cipher.DecryptUITextAes(ByteView(area, stored)).View());
}

// Text that does not start with a number, or one too large for an int, gives 0; "12ab" gives 12.
int Number(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A number with at least `width` digits, nothing for an empty text.
std::string Field(const std::string& text, int width) {
    if (text.empty()) return {};
    const int number = Number(text);
    // Negated as long long because the lowest int has no positive counterpart. The sign is put
    // back after the padding: "7" at width 2 gives "07", and "-5" gives "-05".
    std::string digits = std::to_string(number < 0 ? -static_cast<long long>(number) : number);
    if (digits.size() < static_cast<size_t>(width)) digits.insert(0, width - digits.size(), '0');
    return (number < 0 ? "-" : "") + digits;
}

std::string WindowsUserName() {
    wchar_t name[257] = {};
    DWORD size = std::size(name);
    return GetUserNameW(name, &size) ? ToUtf8(name) : std::string();
}

// The entry's value as its text, or nothing for the kinds that carry none.
std::optional<std::string> ValueOf(const TextCipher& cipher, const InterimUIEntry& entry) {
    const auto kind = static_cast<ItemKind>(entry.kind);
    switch (kind) {
        case ItemKind::Text:
        case ItemKind::FixedText:
        case ItemKind::Text9:
        case ItemKind::Text10: return Open(cipher, entry.value, sizeof entry.value, entry.length);
        case ItemKind::Number:
        case ItemKind::YesNo: {
            InterimNumberValue number;
            // Copied out instead of cast, since a plain byte area promises no alignment for the
            // structure.
            std::memcpy(&number, entry.value, sizeof number);
            const std::string text = Open(cipher, number.text, 17, number.length);
            if (kind == ItemKind::Number) return std::to_string(Number(text));
            return Number(text) != 0 ? "true" : "false";
        }
        case ItemKind::DateTime: {
            InterimDateTimeValue date;
            std::memcpy(&date, entry.value, sizeof date);
            // The year has its own, differently sized field and goes first. The other six follow
            // in the order FormatInterimDateTime reads them: month, day, hour, minute, zone hours,
            // zone minutes.
            std::string parts[7] = {Open(cipher, date.year, sizeof date.year, date.yearLength)};
            for (size_t i = 0; i < 6; ++i) parts[i + 1] = Open(cipher, date.parts[i].text, 17, date.parts[i].length);
            return FormatInterimDateTime(date.dateKind, parts);
        }
        case ItemKind::List: {
            InterimSelectionValue selection;
            std::memcpy(&selection, entry.value, sizeof selection);
            return Open(cipher, selection.key, 33, selection.length);
        }
        // No value is different from an empty one: the item keeps its name but its value count
        // stays 0.
        default: return std::nullopt;
    }
}

}  // namespace

std::string FormatInterimDateTime(uint8_t dateKind, const std::string (&parts)[7]) {
    const std::string year = Field(parts[0], 4), month = Field(parts[1], 2), day = Field(parts[2], 2),
                      hour = Field(parts[3], 2), minute = Field(parts[4], 2);
    // Each known kind yields seven fields with six commas, and parts the kind does not use stay
    // empty. A date alone gives "2024,03,07,,,,", a time alone ",,,09,05,,".
    switch (dateKind) {
        case 1: return year + "," + month + "," + day + "," + hour + "," + minute + ",,";
        case 2: return year + "," + month + "," + day + ",,,,";
        case 3: return ",,," + hour + "," + minute + ",,";
        case 4: {
            const int hours = Number(parts[5]);
            // The number 0 cannot carry a sign, so a zone less than an hour behind shows its minus
            // only in the text: "-0" and "30" give "00,-30", while "-5" and "30" give "-05,-30".
            const bool behind = hours < 0 || (hours == 0 && parts[5].starts_with('-'));
            const std::string zoneHours = parts[5].empty() ? "" : Field(std::to_string(std::abs(hours)), 2);
            const std::string zoneMinutes = Field(parts[6], 2);
            return year + "," + month + "," + day + "," + hour + "," + minute + "," + (hours < 0 ? "-" : "") +
                   zoneHours + "," + (behind && !zoneMinutes.empty() ? "-" : "") + zoneMinutes;
        }
        default: return {};
    }
}

InterimLoginParams::~InterimLoginParams() {
    // The values may include a decrypted password, so their bytes are overwritten before the
    // strings release them.
    for (auto& value : values_) SecureZeroMemory(value->data(), value->size());
}

std::optional<InterimLoginParams> BuildInterimLoginParams(HANDLE printer, const InterimUIFields& record,
                                                          const DevOption& devOption) {
    const ModelContext& model = CurrentModel();
    const ModelCapabilities& capabilities = *model.pCapabilities;
    const bool simple = IsSimpleAuthEnabled(capabilities, devOption, *model.pDeviceOptions);
    const TextCipher cipher(printer);
    const size_t count = std::clamp<int>(record.entryCount, 0, kMaxItems);

    InterimLoginParams params;
    // The block is sized for exactly the items in use and zeroed, so an item without a value
    // already has a count of 0 and null pointers.
    params.block_.assign(offsetof(OAPIParamList, items) + count * sizeof(OAPIParamItem), 0);
    // Each string gets its own heap object because a short std::string keeps its characters inside
    // itself. Moving the result or growing the vectors then leaves the pointers from c_str()
    // valid. The length is bounded because the field may be full without a terminator.
    params.tail_ = std::make_unique<std::string>(record.szTail, strnlen(record.szTail, sizeof record.szTail));
    auto* list = reinterpret_cast<OAPIParamList*>(params.block_.data());
    list->tail = params.tail_->c_str();
    list->count = static_cast<uint16_t>(count);
    for (size_t i = 0; i < count; ++i) {
        const InterimUIEntry& entry = record.entries[i];
        const std::string key(entry.szKey, strnlen(entry.szKey, sizeof entry.szKey));
        std::optional<std::string> value = ValueOf(cipher, entry);
        if (simple && entry.IsText()) {
            // The first capability picks the entries by their role; only without it does the
            // second pick them by the model's control names. The password becomes an empty text
            // that is still passed as one value, not left out.
            if (capabilities.bSimpleAuthentication) {
                if (entry.role == kInterimRoleUserName) value = WindowsUserName();
                if (entry.role == kInterimRolePassword) value = "";
            } else if (capabilities.bUserAuthentic_NoPassWord) {
                if (key == capabilities.szUseDefaultLoginControlID) value = WindowsUserName();
                if (key == capabilities.szUseDefaultPassWordControlID) value = "";
            }
        }
        params.names_.push_back(std::make_unique<std::string>(key));
        OAPIParamItem& item = list->items[i];
        item.name = params.names_.back()->c_str();
        if (value) {
            params.values_.push_back(std::make_unique<std::string>(std::move(*value)));
            item.valueCount = 1;
            item.values[0] = params.values_.back()->c_str();
        }
    }
    return params;
}

}  // namespace orbelis
