#include "cps/umode/values/command_cipher.h"

#include <algorithm>

#include "common/cipher/padded_ciphers.h"
#include "common/cipher/text_cipher.h"
#include "common/model/capabilities/machine_info.h"
#include "common/stores/job_values.h"

namespace orbelis::render {
namespace {

struct EngineKey {
    std::string_view codeName;
    KeyIds ids;
};

/// The engines that have a key of their own. Both ciphers know the same engines by the same keys, so the tables of the
/// two are this one.
constexpr EngineKey kEngineKeys[] = {
    {"Tarvos1", {.keyId = 1, .modelId = 1}},
    {"Tarvos2", {.keyId = 2}},
};

/// The key id under which the cipher takes the material that it is given.
constexpr KeyIds kOwnKey{.keyId = 0};

/// A code name is compared over the length of the shorter one, so that an empty one takes the first row.
KeyIds BuiltInKey(const Job& job) {
    const KeyIds ofCommandFile{job.commands.keyId, job.commands.modelId};
    if (!FindOption(*job.model.pDeviceOptions, "OpMachine")) return ofCommandFile;
    const std::string_view name = GetEngineCodeName(job.capabilities, *job.model.pDeviceOptions, job.devOption);
    for (const auto& [codeName, ids] : kEngineKeys) {
        if (StartsWithNoCase(name, codeName) || StartsWithNoCase(codeName, name)) return ids;
    }
    return ofCommandFile;
}

PlainText<char> Passphrase(const Job& job) {
    if (!job.capabilities.bEncryptionKey) return {};
    DevOption options = job.devOption;
    ReadUserEncryptionKey(job.userKey, options);
    if (!options.EncryptionKey || options.EncryptionKeyLen <= 0) return {};
    const ByteView stored(options.EncryptionKeyData);
    return TextCipher(job.printer)
        .DecryptUIText(stored.first(std::min<std::size_t>(options.EncryptionKeyLen, stored.size())));
}

Bytes EncryptWithAes(const Job& job, std::string_view value) {
    const PlainText<char> passphrase = Passphrase(job);
    if (passphrase.empty())
        return AesCbcEncrypt(BytesOfText(value), Padding::Add, DefaultKeyMaterial(), BuiltInKey(job));

    CipherKeyRecord material{};
    const ScopeExit wipe([&] { SecureZeroMemory(&material, sizeof material); });
    std::ranges::copy(passphrase.View().substr(0, material.size()), material.begin());
    return AesCbcEncrypt(BytesOfText(value), Padding::Add, material, kOwnKey);
}

Bytes EncryptWithDes(const Job& job, std::string_view value) {
    const auto [keyId, modelId] = BuiltInKey(job);
    return TextCipher(job.printer, {CipherMethod::Des, keyId, modelId}).EncryptUIText(value, SIZE_MAX).value();
}

}  // namespace

Bytes EncryptCommandValue(const Job& job, std::string_view value) {
    const bool aes = job.capabilities.nMachineEncryption == MachineEncryption::Aes;
    return aes ? EncryptWithAes(job, value) : EncryptWithDes(job, value);
}

}  // namespace orbelis::render
