// The one front through which every library enciphers the secrets in records, printer data and per-user values.
//
// Nothing secret is ever stored in the clear. The model chooses the cipher of each kind of field: under AES all of them
// take AES with the model's key; under DES the 8-bit texts take DES. Every field that the model's cipher does not cover
// (all of them under CipherMethod::None) takes AES under the built-in UI key. The per-user stores add the system's data
// protection where the model's own cipher does not cover a password (common/stores/protected_value.h). `capacity` is
// the size of the field that is to hold the cipher: when it does not fit there is no result, and never the plain text
// in its place.
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "base/bytes.h"
#include "common/cipher/built_in_secrets.h"
#include "common/cipher/cipher_settings.h"
#include "common/cipher/plain_text.h"
#include "common/records/dev_option.h"

namespace orbelis {

class TextCipher {
public:
    /// That of the thread's current model, with the printer's own key material if the model asks for it.
    explicit TextCipher(HANDLE printer);
    TextCipher(HANDLE printer, const CipherSettings& settings);

    /// For 8-bit texts. DES always gives 72 bytes, keeps 64 characters and loses any '+' at the text's end; AES gives
    /// the length rounded up to the next multiple of 16. A model that names no cipher (method 0) takes AES with the
    /// built-in key, as binary data does, and never keeps the text as it is: no secret is stored in the clear.
    std::optional<Bytes> EncryptUIText(std::string_view text, size_t capacity) const;
    PlainText<char> DecryptUIText(ByteView cipher) const;

    /// For binary data: always AES, with the model's key under an AES model and the built-in UI key otherwise. A cipher
    /// whose length is no multiple of the block is damaged and gives nothing.
    std::optional<Bytes> EncryptUIData(ByteView data, size_t capacity) const;
    PlainBytes DecryptUIData(ByteView cipher) const;

    /// For the middle server's texts, which take AES under every model, as binary data does.
    std::optional<Bytes> EncryptUITextAes(std::string_view text, size_t capacity) const;
    PlainText<char> DecryptUITextAes(ByteView cipher) const;

    /// Enciphers the UTF-16 of a password into its field. False, with the field as it was, when it does not fit.
    template <size_t Capacity>
    bool SetPassword(SecretText<Capacity>& field, std::wstring_view password) const {
        static_assert(sizeof field == Capacity + sizeof field.length, "the length must follow the bytes");
        return SetPassword(BytesOfSecret(field), password);
    }
    template <size_t Capacity>
    PlainText<wchar_t> GetPassword(const SecretText<Capacity>& field) const {
        static_assert(Capacity % kAesBlockSize != 0, "a cipher could not be told from a field written in the clear");
        return GetPassword(BytesOfSecret(field));
    }

    /// The same for a SecretText seen as its bytes, its length included, as a dialog's row sees it. Older versions
    /// left the password of a model without AES as it was, filled up to the whole field. No cipher has that length,
    /// since the fields are not a multiple of the AES block, so such a field is still read.
    bool SetPassword(std::span<uint8_t> field, std::wstring_view password) const;
    PlainText<wchar_t> GetPassword(std::span<const uint8_t> field) const;

    /// Whether binary data takes the model's own cipher, rather than the built-in key that every copy of the driver
    /// holds.
    bool HasOwnDataCipher() const { return method_ == CipherMethod::Aes; }

private:
    static constexpr size_t kAesBlockSize = 16;

    static PlainText<wchar_t> WideTextOf(const PlainBytes& plain);

    template <class Secret>
    static auto BytesOfSecret(Secret& field) {
        using Byte = std::conditional_t<std::is_const_v<Secret>, const uint8_t, uint8_t>;
        return std::span<Byte>(reinterpret_cast<Byte*>(&field), sizeof field);
    }

    // The model's own when it has AES, else AES under the built-in UI key.
    TextCipher WithAes() const;

    CipherMethod method_;
    KeyIds ids_;
    CipherKeyRecord record_;
};

/// The printer's own key material, from its data "InitDataBackup". Nothing when that is missing or too short.
std::optional<CipherKeyRecord> GetUIKeyRecord(HANDLE printer);

/// Gives the printer new random key material, if the current model's key id is 0.
void CreateUIKeyMaterial(HANDLE printer);

/// Stores the passphrase for job encryption. One that cannot be enciphered leaves the old one, as not user-defined.
void SetEncryptedKeyText(HANDLE printer, std::string_view passphrase, bool userDefined, DevOption& options);

}  // namespace orbelis
