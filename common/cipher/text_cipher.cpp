/*
 * Enciphers and deciphers texts, binary data and password fields with the cipher that the settings
 * name. The constructor fixes method, ids and key record. DES serves only the 8-bit text calls;
 * whatever else is enciphered goes through EncryptUIData and DecryptUIData, which ask WithAes for
 * the object whose key applies. A cipher has to be read under the same settings and printer
 * material as it was written. The free functions at the end read and create that material and fill
 * the job options.
 */
#include "common/cipher/text_cipher.h"

#include <objbase.h>

#include <algorithm>
#include <cstring>

#include "base/encoding.h"
#include "common/cipher/padded_ciphers.h"
#include "common/model/model_context.h"
#include "platform/spooler.h"

namespace orbelis {
namespace {

constexpr wchar_t kKeyMaterialValue[] = L"InitDataBackup";
constexpr size_t kDesTextLength = 64;
constexpr char kDesFiller = '+';

std::optional<Bytes> IfFitting(Bytes cipher, size_t capacity) {
    return cipher.size() <= capacity ? std::optional(std::move(cipher)) : std::nullopt;
}

std::string_view UpToTerminator(ByteView bytes) {
    const std::string_view text = AsChars(bytes);
    return text.substr(0, text.find('\0'));
}

Bytes EncryptTextDes(std::string_view text, KeyIds ids) {
    // The 64 characters and 8 bytes of padding make the fixed 72 bytes; "abc" is followed by 61
    // fillers.
    PlainBytes filled(kDesTextLength, kDesFiller);
    std::ranges::copy(text.substr(0, kDesTextLength), filled.begin());
    return DesEncrypt(filled, Padding::Add, ids);
}

// Only the filler behind the text goes: a '+' that the user typed is part of the password, not its end.
PlainText<char> DecryptTextDes(ByteView cipher, KeyIds ids) {
    // Kept in a local because `text` only points into it.
    const PlainBytes plain = DesDecrypt(cipher, Padding::Add, ids);
    const std::string_view text = UpToTerminator(plain);
    // With nothing but filler the search gives npos, and npos + 1 is 0, so the text is empty.
    return PlainText(text.substr(0, text.find_last_not_of(kDesFiller) + 1));
}

}  // namespace

TextCipher::TextCipher(HANDLE printer) : TextCipher(printer, CurrentModel().cipher) {}

TextCipher::TextCipher(HANDLE printer, const CipherSettings& settings)
    : method_(settings.dwEncryption), ids_{settings.dwEncKeyID, settings.dwModelID}, record_(DefaultKeyMaterial()) {
    // Only key id 0 asks the printer, so other ids may come with a null handle, as in WithAes.
    // Without usable material the default record stays.
    if (ids_.keyId == 0) record_ = GetUIKeyRecord(printer).value_or(record_);
}

std::optional<Bytes> TextCipher::EncryptUIText(std::string_view text, size_t capacity) const {
    if (method_ == CipherMethod::Des) return IfFitting(EncryptTextDes(text, ids_), capacity);
    return EncryptUIData(BytesOfText(text), capacity);
}

PlainText<char> TextCipher::DecryptUIText(ByteView cipher) const {
    if (method_ == CipherMethod::Des) return DecryptTextDes(cipher, ids_);
    return PlainText(UpToTerminator(DecryptUIData(cipher)));
}

std::optional<Bytes> TextCipher::EncryptUIData(ByteView data, size_t capacity) const {
    const TextCipher aes = WithAes();
    return IfFitting(AesCbcEncrypt(data, Padding::Add, aes.record_, aes.ids_), capacity);
}

PlainBytes TextCipher::DecryptUIData(ByteView cipher) const {
    if (cipher.size() % kAesBlockSize != 0) return {};  // damaged: no cipher has that length
    const TextCipher aes = WithAes();
    return AesCbcDecrypt(cipher, aes.record_, aes.ids_);
}

std::optional<Bytes> TextCipher::EncryptUITextAes(std::string_view text, size_t capacity) const {
    return EncryptUIData(BytesOfText(text), capacity);
}

PlainText<char> TextCipher::DecryptUITextAes(ByteView cipher) const {
    return PlainText(UpToTerminator(DecryptUIData(cipher)));
}

bool TextCipher::SetPassword(std::span<uint8_t> field, std::wstring_view password) const {
    if (field.size() < sizeof(int16_t)) return false;
    // The last two bytes hold the length. With 70 bytes before them, 63 bytes of password still
    // fit, as 64 of cipher; 64 would need 80.
    const size_t capacity = field.size() - sizeof(int16_t);
    const auto cipher = EncryptUIData(BytesOfText(password), capacity);
    if (!cipher) return false;
    // The zeros remove what a longer old cipher would leave behind the new one.
    std::fill(std::ranges::copy(*cipher, field.begin()).out, field.begin() + capacity, 0);
    const auto length = static_cast<int16_t>(cipher->size());
    std::memcpy(field.data() + capacity, &length, sizeof length);
    return true;
}

PlainText<wchar_t> TextCipher::GetPassword(std::span<const uint8_t> field) const {
    if (field.size() < sizeof(int16_t)) return {};
    const size_t capacity = field.size() - sizeof(int16_t);
    int16_t length = 0;
    std::memcpy(&length, field.data() + capacity, sizeof length);
    if (length == static_cast<int>(capacity) && capacity % kAesBlockSize != 0)
        return WideTextOf(PlainBytes(field.begin(), field.begin() + capacity));
    // A damaged length is forced into the field: a negative one becomes 0 and gives an empty text,
    // and 100 in a field of 70 becomes 70, which DecryptUIData refuses as no multiple of 16.
    return WideTextOf(DecryptUIData(field.first(std::clamp<int>(length, 0, static_cast<int>(capacity)))));
}

PlainText<wchar_t> TextCipher::WideTextOf(const PlainBytes& plain) {
    const std::wstring_view text = AsWideChars(plain);
    return PlainText(text.substr(0, text.find(L'\0')));
}

TextCipher TextCipher::WithAes() const {
    // The ids keep their defaults, 1 and 0, so the key comes from the built-in tables and no
    // printer is asked.
    return HasOwnDataCipher() ? *this : TextCipher(nullptr, {.dwEncryption = CipherMethod::Aes});
}

// Worked out for the printer that asks, each time: kept once for the process, the first printer's material would
// encipher the secrets of every other printer, whose own material then could not read them.
std::optional<CipherKeyRecord> GetUIKeyRecord(HANDLE printer) {
    constexpr size_t kLeastSize = 42;
    const Bytes stored = ReadPrinterData(printer, kKeyMaterialValue).bytes;
    if (stored.size() < kLeastSize) return std::nullopt;

    std::array<uint8_t, sizeof(CipherKeyRecord) / 2> sums;
    // Pairs the first byte with the last, the second with the last but one, and so on. A sum keeps
    // its low 8 bits: 0xF0 and 0x25 give 0x15.
    for (size_t i = 0; i < sums.size(); ++i) sums[i] = stored[i] + stored[stored.size() - 1 - i];
    CipherKeyRecord record;
    std::ranges::copy(ToHex(sums), record.begin());
    return record;
}

void CreateUIKeyMaterial(HANDLE printer) {
    if (CurrentModel().cipher.dwEncKeyID != 0) return;
    std::array<GUID, 4> material;
    // Nothing is written unless all four GUIDs were made. Their 64 bytes are above the least size
    // that GetUIKeyRecord takes. Texts enciphered under the former material can no longer be read
    // afterwards.
    if (std::ranges::all_of(material, [](GUID& guid) { return SUCCEEDED(CoCreateGuid(&guid)); })) {
        WritePrinterData(printer, kKeyMaterialValue, StoredValue::Binary(BytesOfRecord(material)));
    }
}

void SetEncryptedKeyText(HANDLE printer, std::string_view passphrase, bool userDefined, DevOption& options) {
    constexpr size_t kCapacity = sizeof options.EncryptionKeyData;
    const Bytes cipher =
        TextCipher(printer).EncryptUIText(passphrase.substr(0, kCapacity), kCapacity).value_or(Bytes());
    options.EncryptionKey = userDefined && !cipher.empty();
    if (cipher.empty()) return;
    // The whole field is cleared first, as the new cipher may be shorter than the old.
    std::ranges::fill(options.EncryptionKeyData, 0);
    std::ranges::copy(cipher, options.EncryptionKeyData);
    options.EncryptionKeyLen = static_cast<int16_t>(cipher.size());
}

}  // namespace orbelis
