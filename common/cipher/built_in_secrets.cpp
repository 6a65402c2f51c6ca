#include "common/cipher/built_in_secrets.h"

#include <algorithm>
#include <span>

#include "generated/secret_settings.h"

namespace orbelis {
namespace {

// A setting with another number of digits, or with anything but digits, does not compile.
template <size_t Size>
consteval std::array<uint8_t, Size> FromHex(std::string_view digits) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    if (digits.size() != 2 * Size || digits.find_first_not_of(kDigits) != digits.npos) throw "malformed key";
    std::array<uint8_t, Size> bytes{};
    for (size_t i = 0; i < digits.size(); ++i)
        bytes[i / 2] = static_cast<uint8_t>(bytes[i / 2] << 4 | kDigits.find(digits[i]));
    return bytes;
}

template <class Key>
struct KeyRow {
    consteval KeyRow(int32_t keyId, int32_t modelId, std::string_view digits)
        : ids{keyId, modelId}, key(FromHex<sizeof(Key)>(digits)) {}

    KeyIds ids;
    Key key;
};

constexpr KeyRow<DesKey> kDesRows[] = {ORBELIS_DES_KEYS};
constexpr KeyRow<CipherKeyRecord> kAesRows[] = {ORBELIS_AES_KEYS};

// The row of this key id ends a table, and its key is the default.
constexpr int32_t kEndKeyId = -1;

template <class Key, size_t Count>
consteval bool EndsWithItsOnlyEndRow(const KeyRow<Key> (&rows)[Count]) {
    for (size_t row = 0; row < Count; ++row) {
        if ((rows[row].ids.keyId == kEndKeyId) != (row + 1 == Count)) return false;
    }
    return true;
}
static_assert(EndsWithItsOnlyEndRow(kDesRows) && EndsWithItsOnlyEndRow(kAesRows),
              "a key table ends with its one row of key id -1");

// A model id is looked for among the rows of its key id alone, which must therefore stand together.
template <class Key, size_t Count>
consteval bool KeepsEachKeyIdTogether(const KeyRow<Key> (&rows)[Count]) {
    for (size_t row = 1; row < Count; ++row) {
        if (rows[row].ids.keyId == rows[row - 1].ids.keyId) continue;
        for (size_t earlier = 0; earlier < row; ++earlier) {
            if (rows[earlier].ids.keyId == rows[row].ids.keyId) return false;
        }
    }
    return true;
}
static_assert(KeepsEachKeyIdTogether(kDesRows) && KeepsEachKeyIdTogether(kAesRows),
              "the rows of one key id stand next to each other");

// The last row is the default. With the rows of each key id together, the first row that matches is the first among
// those of its key id.
template <class Key>
Key Choose(std::span<const KeyRow<Key>> rows, KeyIds ids) {
    const auto matches = [&](const KeyRow<Key>& row) {
        return row.ids.keyId == ids.keyId && (ids.modelId == 0 || row.ids.modelId == ids.modelId);
    };
    return std::find_if(rows.begin(), rows.end() - 1, matches)->key;
}

}  // namespace

DesKey DesKeyFor(KeyIds ids) {
    return Choose<DesKey>(kDesRows, ids);
}

CipherKeyRecord AesKeyMaterialFor(KeyIds ids) {
    return Choose<CipherKeyRecord>(kAesRows, ids);
}

CipherKeyRecord DefaultKeyMaterial() {
    constexpr std::string_view kMaterial = ORBELIS_DEFAULT_KEY_MATERIAL;
    CipherKeyRecord record;
    static_assert(kMaterial.size() == record.size());
    std::ranges::copy(kMaterial, record.begin());
    return record;
}

std::string_view DefaultSnmpCommunity() {
    return ORBELIS_DEFAULT_SNMP_COMMUNITY;
}

}  // namespace orbelis
