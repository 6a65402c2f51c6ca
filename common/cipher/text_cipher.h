// The one front through which every library enciphers the secrets in records, printer data and per-user values.
//
// The model chooses the method. Under CipherMethod::None nothing is hidden, and under DES only 8-bit texts are; the
// per-user stores then protect what they keep (common/stores/protected_value.h). `capacity` is the size of the field
// that is to hold the cipher: when it does not fit there is no result, and never the plain text in its place.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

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

    /// For 8-bit texts. DES always gives 72 bytes, keeps 64 characters and loses any '+' at the text's end.
    std::optional<Bytes> EncryptUIText(std::string_view text, size_t capacity) const;
    PlainText<char> DecryptUIText(ByteView cipher) const;

    /// For binary data. Without AES it stays as it is, filled up with zeros to `capacity`.
    std::optional<Bytes> EncryptUIData(ByteView data, size_t capacity) const;
    PlainBytes DecryptUIData(ByteView cipher) const;

    /// For the middle server's texts, which a DES model enciphers with AES too.
    std::optional<Bytes> EncryptUITextAes(std::string_view text, size_t capacity) const;
    PlainText<char> DecryptUITextAes(ByteView cipher) const;

    /// Enciphers the UTF-16 of a password into its field. False, with the field as it was, when it does not fit.
    template <size_t Capacity>
    bool SetPassword(SecretText<Capacity>& field, std::wstring_view password) const {
        const auto cipher = EncryptUIData(BytesOfText(password), Capacity);
        return cipher && field.Assign(*cipher);
    }
    template <size_t Capacity>
    PlainText<wchar_t> GetPassword(const SecretText<Capacity>& field) const {
        return WideTextOf(DecryptUIData(field.Stored()));
    }

    /// Whether EncryptUIData hides anything.
    bool EnciphersData() const { return method_ == CipherMethod::Aes; }

private:
    static PlainText<wchar_t> WideTextOf(const PlainBytes& plain);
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
