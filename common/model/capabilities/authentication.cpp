#include "common/model/capabilities/authentication.h"

#include "base/text.h"
#include "common/model/ui_variants.h"
#include "generated/text_ids.h"

namespace orbelis {
namespace {

constexpr std::pair<std::string_view, int> kDeviceErrorMessages[] = {
    {"AuthIllegalAccount", kMessageUnknownUser},
    {"AuthAccessDenied", kMessageUserDenied},
    {"AuthIllegalPassword", kMessageWrongPassword},
    {"AuthServerSettingError", kMessageServerSettingsWrong},
    {"AuthDnsServerError", kMessageServerNameUnknown},
    {"AuthServerNotFound", kMessageServerNotFound},
    {"AuthServerAuthFailure", kMessageServerRefused},
    {"AuthServerBusy", kMessageServerBusy},
    {"AuthServerError", kMessageServerRefused},
    {"AuthNotAllowedAuthSetting", kMessageAuthWayRefused},
    {"AuthNotFoundTrack", kMessageUnknownDepartment},
    {"AuthAccessDeniedTrack", kMessageDepartmentDenied},
    {"AuthIllegalPasswordTrack", kMessageWrongDepartmentPassword},
    {"AuthNotAllowedFunctionTrack", kMessageUserNotVerified},
    {"AuthServerErrorTrack", kMessageUserNotVerified},
};

bool AuthenticatesBy(const DevOption& current, const DeviceOptionList& options, std::string_view value) {
    return IsDeviceOptionValue(current, options, "DevUserAuthentication", value);
}

}  // namespace

bool IsUserAuthOn(const ModelCapabilities& capabilities, const DevOption& current, const DeviceOptionList& options,
                  bool useEngine) {
    if (!capabilities.bUserAuthentication || IsDeviceUserAuthDisabled(current, options)) return false;
    const bool needsServer = AuthenticatesBy(current, options, "DevUserAuthentic_InterSV") ||
                             (!useEngine && AuthenticatesBy(current, options, "DevUserAuthentic_EngineandISV"));
    return !needsServer || capabilities.bInterimAuthenticSetting;
}

bool IsAccountTrackOn(const ModelCapabilities& capabilities, const DevOption& current,
                      const DeviceOptionList& options) {
    return capabilities.bAccountTrack &&
           !IsDeviceOptionValue(current, options, "DevAccountTrack", "DevAccountTrack_Dis");
}

bool IsExtServerAuthOn(const ModelCapabilities& capabilities, const DevOption& current, const DeviceOptionList& options,
                       bool useEngine) {
    if (!capabilities.bInterimAuthenticSetting) return false;
    return AuthenticatesBy(current, options, "DevUserAuthentic_InterSV") ||
           (!useEngine && IsUiVariantKey("OTHERTAB_ENABLE") &&
            AuthenticatesBy(current, options, "DevUserAuthentic_EngineandISV"));
}

bool IsDeviceUserAuthDisabled(const DevOption& current, const DeviceOptionList& options) {
    return AuthenticatesBy(current, options, "DevUserAuthentic_Dis");
}

bool IsGeneralServerAuthOn(const DevOption& current, const DeviceOptionList& options) {
    return IsDeviceOptionValue(current, options, "DevUserAuthentication", "DevUserAuthentic_GeneralSV") ||
           IsEngineAndGeneralServerAuthOn(current, options);
}

bool IsEngineAndGeneralServerAuthOn(const DevOption& current, const DeviceOptionList& options) {
    return IsDeviceOptionValue(current, options, "DevUserAuthentication", "DevUserAuthentic_EngineandGSV");
}

bool IsSingleSignOnOn(const DevOption& current, const DeviceOptionList& options) {
    return IsDeviceOptionValue(current, options, "DevSingleSignOn", "DevSSO_Ena");
}

bool OffersSimpleAuth(const ModelCapabilities& capabilities) {
    constexpr int kSimpleAuthenticationType = 2;
    return capabilities.bSimpleAuthentication || (capabilities.bUserAuthentic_NoPassWord &&
                                                  capabilities.nUserAuthentic_NoPassWord == kSimpleAuthenticationType);
}

bool IsSimpleAuthEnabled(const ModelCapabilities& capabilities, const DevOption& current,
                         const DeviceOptionList& options) {
    return OffersSimpleAuth(capabilities) && IsDeviceOptionValue(current, options, "OpSimpleAuth", "EnaOpSimpleAuth");
}

bool OffersAuthUseEngine(const ModelCapabilities& capabilities) {
    return IsUiVariantKey("OTHERTAB_ENABLE") && capabilities.bUserAuthentic_UseEngine &&
           capabilities.nUserAuthentic_UseEngine == 2;
}

int FindAuthErrorMessage(int result, std::string_view deviceErrorName) {
    if (result == 0) return kMessageUserVerified;
    if (result == 1 || result == 6) return kMessageUserNotVerified;
    for (const auto& [name, message] : kDeviceErrorMessages) {
        if (EqualsNoCase(name, deviceErrorName)) return message;
    }
    return kMessageUserNotAsked;
}

}  // namespace orbelis
