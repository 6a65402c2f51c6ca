#include "cpsui/normal/plugin/job/job_user.h"

#include <algorithm>
#include <bit>

#include "base/encoding.h"
#include "common/cipher/text_cipher.h"
#include "common/model/capabilities/authentication.h"
#include "common/model/ui_variants.h"
#include "common/stores/job_values.h"
#include "common/stores/user_auth_store.h"
#include "platform/security.h"

namespace orbelis::plugin {
namespace {

UserAuth MakeUserAuth(const BoundPrinter& printer, const DocDMode& settings, bool simpleAuth) {
    const bool registeredOnly = !printer.AllowsPublicUser();
    UserAuth user = UserAuthOf(settings);
    if (registeredOnly) user.nUserType = kUserRegistered;
    if (registeredOnly || simpleAuth) user.nMiddleServerUserType = kUserRegistered;
    return user;
}

bool IsUserNameEntry(const ModelCapabilities& capabilities, const InterimUIEntry& entry) {
    if (!entry.IsText()) return false;
    return capabilities.bSimpleAuthentication ? entry.role == kInterimRoleUserName
                                              : TextOf(entry.szKey) == capabilities.szUseDefaultLoginControlID;
}

void PutLogonName(const BoundPrinter& printer, InterimUIFields& fields) {
    const auto cipher =
        TextCipher(printer.handle).EncryptUITextAes(ToUtf8(LogonUserName()), sizeof(InterimUIEntry::value));
    const int count = std::clamp<int>(fields.entryCount, 0, std::size(fields.entries));
    for (InterimUIEntry& entry : std::span(fields.entries, count)) {
        if (!cipher || !IsUserNameEntry(printer.capabilities, entry)) continue;
        std::fill(std::ranges::copy(*cipher, entry.value).out, std::end(entry.value), 0);
        entry.length = cipher->size();
    }
}

}  // namespace

void StoreJobUser(const RegistryKey& key, const BoundPrinter& printer, const DocDMode* settings) {
    if (!settings) return WriteUserAuth(key, nullptr, nullptr);
    const bool simpleAuth = IsSimpleAuthEnabled(printer.capabilities, printer.devOption, printer.options);
    const UserAuth user = MakeUserAuth(printer, *settings, simpleAuth);
    const auto entered = kInterimUITmp.Read(printer.handle);
    if (!entered) return WriteUserAuth(key, &user, nullptr);
    auto fields = std::bit_cast<InterimUIFields>(*entered);
    if (simpleAuth) PutLogonName(printer, fields);
    WriteUserAuth(key, &user, &fields);
}

void StoreSecurePrint(const RegistryKey& key, const DocDMode* settings) {
    if (!settings) return WriteUserSettingInfo(key, nullptr);
    UserSettingInfo info{};
    if (!IsUiVariantKey("_DLG_USRSET_TYPE1")) CopyText(info.SecurePrintId, TextOf(settings->SecurePrintId));
    info.SecPassword = settings->SecPassword;
    WriteUserSettingInfo(key, &info);
}

void ReadSingleSignOnValues(HANDLE printer, DocDMode& settings) {
    if (!settings.nSingleSignOn) return;
    if (const auto context = kSecurityContexId.Read(printer)) settings.dwSecurityContextId = *context;
    if (const auto token = kMICToken.Read(printer)) std::ranges::copy(*token, settings.MICToken);
}

}  // namespace orbelis::plugin
