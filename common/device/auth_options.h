// What the device's authentication capability means for the device options, and the login that a session makes with
// the user and department of the job's settings.
#pragma once

#include <windows.h>

#include <optional>

#include "common/cipher/cipher_settings.h"
#include "common/device/oapi_session.h"
#include "common/exports/device_link.h"
#include "common/model/capabilities/device_options.h"
#include "common/records/doc_dmode.h"

namespace orbelis {

/// The AuthCode of the method that the device option "DevUserAuthentication" says, as GetSessionAuthMethod gives it.
int GetEffectiveDevUserAuthMode(const ModelCapabilities& capabilities, const DevOption& current,
                                const DeviceOptionList& options);

/// Mirrors the session's capability into "DevUserAuthentication", "DevAccountTrack", "DevPublicUser" and
/// "DevSingleSignOn". False when the capability names neither an authentication nor an account track.
bool ApplyAuthCapabilityToOptions(const OAPISession& session, const ModelCapabilities& capabilities,
                                  const DeviceOptionList& options, DevOption& current, bool* changed);

bool IsSingleSignOnEnabled(const ModelCapabilities& capabilities, const DevOption& current,
                           const DeviceOptionList& options);

/// Whether the job's secret fields need the device's key.
bool IsJobKeyNeeded(const ModelCapabilities& capabilities, const DevOption& current, const DeviceOptionList& options,
                    const DocDMode& settings, bool useEngine);

struct SettingsLogin {
    HANDLE printer = nullptr;
    const ModelCapabilities* capabilities = nullptr;
    const DeviceOptionList* options = nullptr;
    const DevOption* current = nullptr;
    const DocDMode* settings = nullptr;
    const CipherSettings* cipher = nullptr;  ///< null: the model's own
    bool interim = false;                    ///< the middle server authenticates
    bool useEngine = false;
    /// What the job's user's login tells the device of the password (SimpleLoginValue), where the caller sends it.
    std::optional<uint32_t> simpleLogin = {};
    /// The settings record that the login's choices are written back to, where the caller keeps one (the same as
    /// `settings`); may be null.
    DocDMode* updatedSettings = nullptr;
};

/// The login of `settings` with `devOption` for the model bound to the calling thread; the middle server
/// authenticates as the options and `useEngine` say.
SettingsLogin ModelLogin(HANDLE printer, const DevOption& devOption, const DocDMode& settings, bool useEngine);

/// What OAPISessionLoginFromSettings answers in mode 0 when no login applies: the device allows no public user and
/// the settings name no registered one, or no values were kept for the middle server's user. No data call may follow,
/// as after a refused login.
inline constexpr int kNoLoginPossible = -1;

/// Logs in with the job's user (mode 1) or, where the device allows it, as a public user (mode 0). Nothing when no
/// login call could be made (the device gave no access, or, in mode 1, the middle server's values are missing); else
/// the call's result (0 when the device accepted it), also in the session, or kNoLoginPossible.
std::optional<int> OAPISessionLoginFromSettings(int mode, OAPISession& session, const SettingsLogin& login);

/// The login before the user's boxes are listed. A registered user logs in with the job's user, a middle server's
/// with the values entered for it, anyone else as a public user; with user authentication off, a user of account
/// track logs in as a registered user without a name. The password is sent only while `simpleLogin` is 1 (the device
/// asks for a full login), the department's only while account track is on; `simpleLogin` and `singleSignOn` go to
/// the device as they are.
std::optional<int> OAPISessionLoginForUserSetting(OAPISession& session, const SettingsLogin& login,
                                                  uint32_t* simpleLogin, const void* singleSignOn);

}  // namespace orbelis
