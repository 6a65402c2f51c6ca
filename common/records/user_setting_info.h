// UserSettingInfo: what a user last entered for authentication and for the release of a job. The plug-in also stores
// it whole, so its layout is fixed. Members are named as those of DocDMode.
#pragma once

#include "common/records/doc_dmode.h"

namespace orbelis {

#pragma pack(push, 1)
struct UserSettingInfo {
    uint8_t nUserType;
    uint8_t reserved1;
    wchar_t szUserName[81];
    SecretText<162> UserPassword;
    wchar_t szDepartmentName[13];
    SecretText<162> DepartmentPassword;
    int16_t nAuthServer;
    wchar_t SecurePrintId[17];
    SecretText<162> SecPassword;
    SecretText<146> CopyPassword;
    uint8_t nOutputMethod;
    uint8_t reserved867;
    wchar_t BoxFileName[31];
    wchar_t BoxNum[17];
    uint8_t nMiddleServerUserType;
    uint8_t nSingleSignOn;
    uint8_t reserved966[2];
    uint32_t dwSecurityContextId;  // the store keeps 16 bits
    uint8_t MICToken[37];
    char szSSOHostName[256];
    uint8_t reserved1265[3];
};
#pragma pack(pop)
static_assert(sizeof(UserSettingInfo) == 1268);
static_assert(offsetof(UserSettingInfo, SecurePrintId) == 520 && offsetof(UserSettingInfo, nOutputMethod) == 866);

/// Empty, with the first server and the output method of the model's default settings.
UserSettingInfo InitUserSettingInfo(const DocDMode& modelDefault);

/// Neither moves the output method, the box or the host name.
void CopySettingsToUserInfo(UserSettingInfo& info, const DocDMode& settings);
void CopyUserInfoToSettings(DocDMode& settings, const UserSettingInfo& info);

/// Removes all that names or authenticates a person, for a record that other users will get.
void ClearPersonalFields(DocDMode& settings);

}  // namespace orbelis
